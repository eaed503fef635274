#include "pixelbounds.h"

#include <algorithm>
#include <cstdlib>

namespace pwxtest {

namespace {

const unsigned char* At(const wxImage& image, int x, int y)
{
    return image.GetData() + 3 * (static_cast<size_t>(y) * static_cast<size_t>(image.GetWidth()) +
                                  static_cast<size_t>(x));
}

std::string Text(const unsigned char* rgb)
{
    return std::to_string(rgb[0]) + "," + std::to_string(rgb[1]) + "," + std::to_string(rgb[2]);
}

}  // namespace

bool IsEdgePixel(const wxImage& reference, int x, int y)
{
    const unsigned char* centre = At(reference, x, y);
    for ( int ny = std::max(0, y - 1); ny <= std::min(reference.GetHeight() - 1, y + 1); ++ny )
    {
        for ( int nx = std::max(0, x - 1); nx <= std::min(reference.GetWidth() - 1, x + 1); ++nx )
        {
            const unsigned char* p = At(reference, nx, ny);
            if ( p[0] != centre[0] || p[1] != centre[1] || p[2] != centre[2] )
                return true;
        }
    }
    return false;
}

EdgeDeparture CompareAtEdges(const wxImage& reference, const wxImage& actual, int bound)
{
    EdgeDeparture departure;
    if ( reference.GetSize() != actual.GetSize() )
    {
        departure.faults = 1;
        departure.first = "the sizes differ";
        return departure;
    }
    for ( int y = 0; y < reference.GetHeight(); ++y )
    {
        for ( int x = 0; x < reference.GetWidth(); ++x )
        {
            const unsigned char* r = At(reference, x, y);
            const unsigned char* a = At(actual, x, y);
            const int difference =
                std::max({std::abs(r[0] - a[0]), std::abs(r[1] - a[1]), std::abs(r[2] - a[2])});
            if ( difference == 0 )
                continue;
            ++departure.differing;
            departure.worst = std::max(departure.worst, difference);
            const bool edge = IsEdgePixel(reference, x, y);
            if ( edge && difference <= bound )
                continue;
            if ( departure.faults++ == 0 )
                departure.first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                                  Text(a) + " for " + Text(r) +
                                  (edge ? ", past the bound" : ", off the edge");
        }
    }
    return departure;
}

EdgeDeparture CompareAsBlends(const wxImage& reference, const wxImage& actual, const wxImage& under,
                              int reach, int slack)
{
    EdgeDeparture departure;
    const bool hasUnder = under.IsOk() && under.GetSize() == reference.GetSize();
    if ( reference.GetSize() != actual.GetSize() )
    {
        departure.faults = 1;
        departure.first = "the sizes differ";
        return departure;
    }
    for ( int y = 0; y < reference.GetHeight(); ++y )
    {
        for ( int x = 0; x < reference.GetWidth(); ++x )
        {
            const unsigned char* r = At(reference, x, y);
            const unsigned char* a = At(actual, x, y);
            const int difference =
                std::max({std::abs(r[0] - a[0]), std::abs(r[1] - a[1]), std::abs(r[2] - a[2])});
            if ( difference == 0 )
                continue;
            ++departure.differing;
            departure.worst = std::max(departure.worst, difference);
            int low[3] = {255, 255, 255};
            int high[3] = {0, 0, 0};
            for ( int ny = std::max(0, y - reach);
                  ny <= std::min(reference.GetHeight() - 1, y + reach); ++ny )
            {
                for ( int nx = std::max(0, x - reach);
                      nx <= std::min(reference.GetWidth() - 1, x + reach); ++nx )
                {
                    const unsigned char* p = At(reference, nx, ny);
                    for ( int c = 0; c < 3; ++c )
                    {
                        low[c] = std::min(low[c], static_cast<int>(p[c]));
                        high[c] = std::max(high[c], static_cast<int>(p[c]));
                    }
                }
            }
            const bool edge = low[0] != high[0] || low[1] != high[1] || low[2] != high[2];
            for ( int ny = std::max(0, y - reach);
                  hasUnder && ny <= std::min(reference.GetHeight() - 1, y + reach); ++ny )
            {
                for ( int nx = std::max(0, x - reach);
                      nx <= std::min(reference.GetWidth() - 1, x + reach); ++nx )
                {
                    const unsigned char* p = At(under, nx, ny);
                    for ( int c = 0; c < 3; ++c )
                    {
                        low[c] = std::min(low[c], static_cast<int>(p[c]));
                        high[c] = std::max(high[c], static_cast<int>(p[c]));
                    }
                }
            }
            bool blend = edge;
            for ( int c = 0; c < 3; ++c )
                blend = blend && a[c] >= low[c] - slack && a[c] <= high[c] + slack;
            if ( blend )
                continue;
            if ( departure.faults++ == 0 )
                departure.first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                                  Text(a) + " for " + Text(r) +
                                  (edge ? ", no blend of its neighbours" : ", off the edge");
        }
    }
    return departure;
}

}  // namespace pwxtest
