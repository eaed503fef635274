/*
 * Compares two images pixel by pixel and sorts each difference into allowed or a fault. Both
 * comparisons run through EachDifference, which walks and counts, and asks the judge it is given
 * only about pixels that differ. The judge returns null to accept a pixel, or the reason that ends
 * the message of the first fault. One judge limits the size of the difference beside a colour
 * change, the other holds each channel to the range of nearby colours.
 */
#include "pixelbounds.h"

#include <algorithm>
#include <cstdlib>

namespace pwxtest {

namespace {

// wxImage keeps packed RGB rows, so in an image 10 wide pixel (2, 1) starts at byte 36. Nothing
// checks the range: callers clamp x and y first.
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

namespace {

// Walks the pixels where @a actual differs from @a reference, counting them and the largest
// difference of a channel; @a judge(x, y, r, a) tells of each whether it departs from the bound
// (then why: empty where it holds), and the first that does is named.
template <typename Judge>
EdgeDeparture EachDifference(const wxImage& reference, const wxImage& actual, Judge judge)
{
    EdgeDeparture departure;
    // Must come before the walk, which takes its limits from the reference alone and would read
    // outside a smaller actual image.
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
            const char* why = judge(x, y, r, a, difference);
            // The count goes up for every fault, but the text is written only while it was still
            // 0.
            if ( why && departure.faults++ == 0 )
                departure.first = "(" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                                  Text(a) + " for " + Text(r) + why;
        }
    }
    return departure;
}

// Widens @a low..@a high, channel by channel, by the colours of @a image within @a reach of
// (@a x, @a y).
void WidenByNeighbours(const wxImage& image, int x, int y, int reach, int low[3], int high[3])
{
    for ( int ny = std::max(0, y - reach); ny <= std::min(image.GetHeight() - 1, y + reach); ++ny )
    {
        for ( int nx = std::max(0, x - reach); nx <= std::min(image.GetWidth() - 1, x + reach);
              ++nx )
        {
            const unsigned char* p = At(image, nx, ny);
            for ( int c = 0; c < 3; ++c )
            {
                low[c] = std::min(low[c], static_cast<int>(p[c]));
                high[c] = std::max(high[c], static_cast<int>(p[c]));
            }
        }
    }
}

}  // namespace

EdgeDeparture CompareAtEdges(const wxImage& reference, const wxImage& actual, int bound)
{
    return EachDifference(reference, actual,
                          [&](int x, int y, const unsigned char*, const unsigned char*,
                              int difference) -> const char* {
                              // The bound is inclusive: at an edge with bound 32, a difference of
                              // 32 holds and 33 is a fault.
                              const bool edge = IsEdgePixel(reference, x, y);
                              if ( edge && difference <= bound )
                                  return nullptr;
                              return edge ? ", past the bound" : ", off the edge";
                          });
}

EdgeDeparture CompareAsBlends(const wxImage& reference, const wxImage& actual, const wxImage& under,
                              int reach, int slack)
{
    const bool hasUnder = under.IsOk() && under.GetSize() == reference.GetSize();
    return EachDifference(
        reference, actual,
        [&](int x, int y, const unsigned char*, const unsigned char* a, int) -> const char* {
            // The range starts inside out, so the first pixel visited, at the latest the pixel
            // itself, sets both ends.
            int low[3] = {255, 255, 255};
            int high[3] = {0, 0, 0};
            WidenByNeighbours(reference, x, y, reach, low, high);
            // Taken before the colours of under are added: they may widen the range, but cannot
            // turn a flat area of the reference into an edge.
            const bool edge = low[0] != high[0] || low[1] != high[1] || low[2] != high[2];
            if ( hasUnder )
                WidenByNeighbours(under, x, y, reach, low, high);
            bool blend = edge;
            // Where pure red meets white, red spans 255..255 and green 0..255; with slack 16, a
            // red of 239 passes and 238 fails.
            for ( int c = 0; c < 3; ++c )
                blend = blend && a[c] >= low[c] - slack && a[c] <= high[c] + slack;
            if ( blend )
                return nullptr;
            return edge ? ", no blend of its neighbours" : ", off the edge";
        });
}

}  // namespace pwxtest
