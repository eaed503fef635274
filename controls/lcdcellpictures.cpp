#include "lcdcellpictures.h"

#include "pwx/detail/painting.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#ifdef __WXMSW__
#include <wx/msw/wrapwin.h>
#endif

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace pwx::lcddisplay {

namespace {

// The total area of the kept pictures, in pixels. Every content of every cell of a read-out a
// few hundred pixels high fits; a larger one starts again from no pictures when it runs out.
constexpr long kPictureBudget = 1L << 21;
// A cell whose picture would take more than this share of the budget is always drawn.
constexpr long kLargestPicture = kPictureBudget / 16;

// What a cell shows, as an index: the segment pattern in the low seven bits and the decimal
// point above them, or the colon. Characters with the same pattern share a picture.
constexpr size_t kColonContent = 256;
constexpr size_t kContentCount = 257;

size_t ContentOf(const Cell& cell)
{
    if ( cell.ch == ':' )
        return kColonContent;
    return static_cast<size_t>(SegmentPattern(cell.ch)) | (cell.point ? 0x80U : 0U);
}

// Everything any cell draws, relative to its origin in logical units, with room for the
// outline and the rounding of the scale.
wxRect LogicalCellExtent(const Geometry& geometry)
{
    const int L = geometry.segmentLength;
    wxRect extent(0, 0, L + 1, 2 * L + 1);
    extent.Union(geometry.DecimalPoint());
    extent.Union(geometry.ColonDot(false));
    extent.Union(geometry.ColonDot(true));
    return extent.Inflate(2);
}

// The device pixels that a rectangle of logical pixels covers, at @a scale.
wxRect ToDevice(const wxRect& rect, double scale)
{
    if ( scale == 1.0 )
        return rect;
    const int left = static_cast<int>(std::floor(rect.x * scale));
    const int top = static_cast<int>(std::floor(rect.y * scale));
    const int right = static_cast<int>(std::ceil((rect.x + rect.width) * scale));
    const int bottom = static_cast<int>(std::ceil((rect.y + rect.height) * scale));
    return wxRect(left, top, right - left, bottom - top);
}

// The whole logical pixels that hold a rectangle of device pixels: a picture is copied at a
// logical position, so its box starts and ends on one. What it takes in beyond the cell's own
// pixels is background, which the erase gives there too.
wxRect ToLogical(const wxRect& rect, double scale)
{
    if ( scale == 1.0 )
        return rect;
    const int left = static_cast<int>(std::floor(rect.x / scale));
    const int top = static_cast<int>(std::floor(rect.y / scale));
    const int right = static_cast<int>(std::ceil((rect.x + rect.width) / scale));
    const int bottom = static_cast<int>(std::ceil((rect.y + rect.height) / scale));
    return wxRect(left, top, right - left, bottom - top);
}

}  // namespace

bool CellLook::operator==(const CellLook& other) const
{
    return geometry.segmentLength == other.geometry.segmentLength &&
           geometry.segmentThickness == other.geometry.segmentThickness &&
           geometry.spacing == other.geometry.spacing && client == other.client &&
           digits == other.digits && colours == other.colours && scale == other.scale &&
           smoothing == other.smoothing;
}

CellPictures::CellPictures(const Geometry& geometry, DrawCell drawCell, const void* sharedBy,
                           int smoothing)
    : m_geometry(geometry)
    , m_drawCell(std::move(drawCell))
    , m_sharedBy(sharedBy)
    , m_smoothing(std::max(1, smoothing))
{
}

CellPictures::~CellPictures() = default;

void CellPictures::Paint(wxDC& dc, const std::vector<Cell>& cells, int digits, const wxSize& client,
                         const Fit& fit, const Colours& colours, double pictureScale)
{
    Renew(CellLook{m_geometry, client, digits, colours, pictureScale, m_smoothing});
    std::vector<Place>& places = m_set->places;
    if ( places.size() < cells.size() )
        places.resize(cells.size());

    // Cells are drawn from the right. A picture replaces every pixel of its box, so it may
    // stand for the cell only where no cell drawn before it touched that box; the cell to the
    // left of a meeting is drawn over its neighbour instead, exactly as the drawing without
    // pictures does it.
    int leftOfDrawnCells = INT_MAX;
    bool scaled = false;
    detail::KeptPicture scratch;  // made by the first cell that needs it
    for ( size_t i = 0; i < cells.size(); ++i )
    {
        const Cell& cell = cells[i];
        const wxPoint origin = m_geometry.CellOrigin(static_cast<int>(i), digits);
        Place& place = places[i];
        CellBox& box = place.boxes[cell.ch == ':' ? 1 : 0];
        if ( !box.known )
            box = FindCellBox(scratch, fit, origin, cell.ch == ':');

        if ( box.bounded && box.rect.IsEmpty() )
            continue;

        const wxBitmap* picture = nullptr;
        if ( box.bounded && box.rect.GetRight() < leftOfDrawnCells )
            picture = PictureOf(place, scratch, fit, origin, cell, box.rect);

        if ( picture )
        {
            if ( scaled )
            {
                dc.SetUserScale(1.0, 1.0);
                dc.SetDeviceOrigin(0, 0);
                scaled = false;
            }
            dc.DrawBitmap(*picture, box.rect.x, box.rect.y, false);
        }
        else if ( m_smoothing > 1 && box.bounded )
        {
            // Drawn over its neighbour as the vectors would be, but smoothed like the pictures
            // beside it: a sprite blends its edges with what the neighbour left there. Only
            // cells a few pixels wide meet, so the sprite made at each paint is small.
            const wxRect area = box.rect;
            const std::unique_ptr<wxBitmap> sprite = detail::SmoothSprite(
                area.GetSize(), m_set->look.scale,
                [&](wxDC& large) {
                    DrawInArea(large, fit, origin, cell, m_set->look.colours, area);
                },
                m_smoothing);
            if ( sprite->IsOk() )
            {
                if ( scaled )
                {
                    dc.SetUserScale(1.0, 1.0);
                    dc.SetDeviceOrigin(0, 0);
                    scaled = false;
                }
                dc.DrawBitmap(*sprite, area.x, area.y, false);
            }
        }
        else
        {
            if ( !scaled )
            {
                dc.SetUserScale(fit.scale, fit.scale);
                dc.SetDeviceOrigin(fit.origin.x, fit.origin.y);
                scaled = true;
            }
            m_drawCell(dc, origin, cell, m_set->look.colours);
        }

        leftOfDrawnCells = box.bounded ? std::min(leftOfDrawnCells, box.rect.GetLeft()) : INT_MIN;
    }
}

void CellPictures::Renew(const CellLook& look)
{
    // Compared at every paint rather than reset by the read-out's setters, so that no change of
    // what the cells look like can be missed, the background colour that wxWindow sets
    // included, nor a move to a screen of another scale.
    if ( m_set && m_set->look == look )
        return;
    m_set.reset();
    const SetKey key{m_sharedBy, look};
    if ( m_sharedBy && (m_set = SharedSets::Find(key)) != nullptr )
        return;
    auto set = std::make_unique<Set>();
    set->look = look;
    set->sharedBy = m_sharedBy;
    m_set =
        m_sharedBy ? SharedSets::Add(key, std::move(set)) : std::shared_ptr<Set>(std::move(set));
}

bool CellPictures::DrawAlone(detail::KeptPicture& scratch, const Fit& fit, const wxPoint& origin,
                             const Cell& cell, const wxColour& ground, const Colours& colours) const
{
    // A bitmap of the client's size under the read-out's own transformation: a cell drawn on a
    // smaller bitmap moved by whole pixels comes out a step different here and there, since
    // the device offset takes part in the rounding.
    if ( !scratch.IsOk() )
        scratch.Make(m_set->look.client, 24, m_set->look.scale);
    // A client area past what a picture can hold has none: its cells are drawn every time.
    if ( !scratch.IsOk() )
        return false;
    wxMemoryDC& dc = scratch.FreshDC();
    dc.SetBackground(detail::SolidBrush(ground));
    dc.Clear();
    dc.SetUserScale(fit.scale, fit.scale);
    dc.SetDeviceOrigin(fit.origin.x, fit.origin.y);
    m_drawCell(dc, origin, cell, colours);
    return true;
}

CellPictures::CellBox CellPictures::FindCellBox(detail::KeptPicture& scratch, const Fit& fit,
                                                const wxPoint& origin, bool colon) const
{
    // An area that surely holds the cell, within the client area, since nothing beyond it is
    // ever seen.
    const wxRect extent = LogicalCellExtent(m_geometry);
    const int left =
        static_cast<int>(std::floor(fit.origin.x + fit.scale * (origin.x + extent.GetLeft()))) - 2;
    const int top =
        static_cast<int>(std::floor(fit.origin.y + fit.scale * (origin.y + extent.GetTop()))) - 2;
    const int right =
        static_cast<int>(std::ceil(fit.origin.x + fit.scale * (origin.x + extent.GetRight() + 1))) +
        2;
    const int bottom = static_cast<int>(std::ceil(
                           fit.origin.y + fit.scale * (origin.y + extent.GetBottom() + 1))) +
                       2;
    // Read back in device pixels: at scale 2 a cell touches pixels that half a logical pixel
    // would not show.
    const wxRect client(detail::DeviceSize(m_set->look.client, m_set->look.scale));
    const wxRect area = ToDevice(wxRect(left, top, right - left, bottom - top), m_set->look.scale)
                            .Intersect(client);

    CellBox box;
    box.known = true;
    box.bounded = true;
    if ( area.IsEmpty() )
        return box;

    // Every part white on black: any pixel the cell touches at all comes out non-black. A cell
    // whose pixels cannot be read back is unbounded, and so always drawn.
    const Colours white = {*wxWHITE, *wxWHITE, *wxWHITE};
    const Cell widest{colon ? ':' : '8', !colon};
    // A cell too large for a picture of its own is drawn as vectors at every paint: drawn
    // smoothed to find its box, or laid over its neighbour as a sprite, it would cost the
    // drawing of many times its pixels at every paint.
    if ( m_smoothing > 1 && area.width * static_cast<long>(area.height) > kLargestPicture )
    {
        box.bounded = false;
        return box;
    }
    // A smoothed cell touches the pixels its edges cover in part as well; it is drawn on its
    // own area alone, where the image read back starts.
    wxImage image;
    wxPoint imageOrigin(0, 0);
    if ( m_smoothing > 1 )
    {
        const wxRect logical = ToLogical(area, m_set->look.scale);
        image = DrawnSmoothly(fit, origin, widest, *wxBLACK, white, logical).ConvertToImage();
        imageOrigin = ToDevice(logical, m_set->look.scale).GetPosition();
    }
    else if ( DrawAlone(scratch, fit, origin, widest, *wxBLACK, white) )
        image = scratch.Bitmap().ConvertToImage();
    if ( !image.IsOk() )
    {
        box.bounded = false;
        return box;
    }
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for ( int y = area.GetTop(); y <= area.GetBottom(); ++y )
    {
        const unsigned char* rgb =
            image.GetData() + 3 * (static_cast<ptrdiff_t>(y - imageOrigin.y) * image.GetWidth() +
                                   area.x - imageOrigin.x);
        for ( int x = area.GetLeft(); x <= area.GetRight(); ++x, rgb += 3 )
        {
            if ( rgb[0] | rgb[1] | rgb[2] )
            {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
        }
    }
    if ( minX > maxX )
        return box;  // touches nothing

    // A touched pixel on an edge of the area that is not the client's may have touched
    // neighbours outside it.
    if ( (minX == area.GetLeft() && area.GetLeft() > 0) ||
         (minY == area.GetTop() && area.GetTop() > 0) ||
         (maxX == area.GetRight() && area.GetRight() < client.GetRight()) ||
         (maxY == area.GetBottom() && area.GetBottom() < client.GetBottom()) )
    {
        box.bounded = false;
        return box;
    }
    box.rect = ToLogical(wxRect(minX, minY, maxX - minX + 1, maxY - minY + 1), m_set->look.scale)
                   .Intersect(wxRect(m_set->look.client));
    return box;
}

const wxBitmap* CellPictures::PictureOf(Place& place, detail::KeptPicture& scratch, const Fit& fit,
                                        const wxPoint& origin, const Cell& cell, const wxRect& box)
{
    const wxRect device = ToDevice(box, m_set->look.scale);
    const long area = device.width * static_cast<long>(device.height);
    if ( area > kLargestPicture )
        return nullptr;

    if ( place.pictures.empty() )
        place.pictures.resize(kContentCount);
    const size_t content = ContentOf(cell);
    if ( place.pictures[content].IsOk() )
        return &place.pictures[content];

    if ( m_set->area + area > kPictureBudget )
    {
        for ( Place& other : m_set->places )
            other.pictures.clear();
        m_set->area = 0;
        place.pictures.resize(kContentCount);
    }

    if ( m_smoothing > 1 )
    {
        wxBitmap picture =
            DrawnSmoothly(fit, origin, cell, m_set->look.colours.outline, m_set->look.colours, box);
        if ( !picture.IsOk() )
            return nullptr;
        place.pictures[content] = picture;
    }
    else
    {
        if ( !DrawAlone(scratch, fit, origin, cell, m_set->look.colours.outline,
                        m_set->look.colours) )
            return nullptr;
        // The toolkit takes the rectangle in logical pixels, whatever the scale of the picture,
        // and keeps that scale in the part it gives.
        place.pictures[content] = scratch.Bitmap().GetSubBitmap(box);
    }
    m_set->area += area;
    return &place.pictures[content];
}

void CellPictures::DrawInArea(wxDC& dc, const Fit& fit, const wxPoint& origin, const Cell& cell,
                              const Colours& colours, const wxRect& area) const
{
    // The large context maps a logical pixel of the area onto its scale's worth of pixels;
    // the read-out's own scale and origin go on top of that. The origin is handed to the
    // toolkit as the drawing without pictures hands it, so that it rounds the cell's place
    // alike: GDI's toolkit moves a drawing by its device origin in whole logical units.
    double largeX = 1.0;
    double largeY = 1.0;
    dc.GetUserScale(&largeX, &largeY);
    const wxPoint before = dc.GetDeviceOrigin();
    const wxPoint fitted(wxRound(fit.origin.x * largeX), wxRound(fit.origin.y * largeY));
    const wxPoint shift(wxRound(area.x * largeX), wxRound(area.y * largeY));
    dc.SetUserScale(fit.scale * largeX, fit.scale * largeY);
#ifdef __WXMSW__
    // The area's corner goes to GDI's own viewport, in device pixels, where the rounding in
    // logical units would move the cell by part of a pixel.
    dc.SetDeviceOrigin(before.x + fitted.x, before.y + fitted.y);
    ::OffsetViewportOrgEx(static_cast<HDC>(dc.GetHDC()), -shift.x, -shift.y, nullptr);
#else
    dc.SetDeviceOrigin(before.x + fitted.x - shift.x, before.y + fitted.y - shift.y);
#endif
    m_drawCell(dc, origin, cell, colours);
}

wxBitmap CellPictures::DrawnSmoothly(const Fit& fit, const wxPoint& origin, const Cell& cell,
                                     const wxColour& ground, const Colours& colours,
                                     const wxRect& area) const
{
    detail::KeptPicture picture;
    picture.Make(area.GetSize(), 24, m_set->look.scale);
    if ( !picture.IsOk() )
        return wxBitmap();
    detail::DrawSmoothed(
        picture,
        [&](wxDC& dc, detail::FaceLayer layer) {
            if ( layer == detail::FaceLayer::Text )
                return;  // a cell has none
            // Cleared before the area is moved into place: the toolkit clears what the
            // viewport's corner shows.
            dc.SetBackground(detail::SolidBrush(ground));
            dc.Clear();
            DrawInArea(dc, fit, origin, cell, colours, area);
        },
        m_smoothing);
    return picture.Bitmap();
}

}  // namespace pwx::lcddisplay
