#include "linearmeterfaces.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>

namespace pwx::detail {

namespace {

// The corners at the moving end of a bar that is @a horizontal, as Corners() numbers them.
std::array<size_t, 2> MovingCorners(bool horizontal)
{
    return horizontal ? std::array<size_t, 2>{1, 3} : std::array<size_t, 2>{0, 1};
}

// Anti-aliasing smears a glyph or a line end up to a pixel past the box it measures; two
// drawings whose boxes, each grown by this much, stay apart touch no pixel in common.
constexpr int kMarkMargin = 1;

// How far past a moving end of the bar its drawing may reach: the rounded corner pixels lie
// just inside it.
constexpr int kBandMargin = 2;

// The model of the bar's corners: a bar of 4 x 4 pixels with a pixel of fill around it.
constexpr int kCornersSize = 6;
const wxRect kCornersBar(1, 1, 4, 4);

// The corners of @a bar: top left, top right, bottom left, bottom right.
std::array<wxPoint, 4> Corners(const wxRect& bar)
{
    return {bar.GetTopLeft(), bar.GetTopRight(), bar.GetBottomLeft(), bar.GetBottomRight()};
}

// Where the marks of each look that some meter shows lie, found by the key of its empty face:
// the meters that share the faces share them too, and only the one that draws the faces
// measures them.
using MarksTable = LookTable<LinearMeterFaceKey, const std::vector<wxRect>>;

#ifdef __WXMSW__
// How much of a pixel cairo's pen of one pixel covers at a corner of a rectangle and at an end
// of a line, in the alpha it composes with: of its 4 x 4 samples, the round join leaves out
// one and the round cap two.
constexpr int kCornerAlpha = 15 * 255 / 16;
constexpr int kEndAlpha = 14 * 255 / 16;

// @a a times @a b over 255, rounded as pixman rounds it.
int Times(int a, int b)
{
    const int t = a * b + 128;
    return ((t >> 8) + t) >> 8;
}

// What cairo composes of @a pen at @a alpha over @a under.
wxColour Covering(const wxColour& pen, const wxColour& under, int alpha)
{
    const auto channel = [alpha](int p, int u) {
        return static_cast<unsigned char>(std::min(255, Times(p, alpha) + Times(u, 255 - alpha)));
    };
    return wxColour(channel(pen.Red(), under.Red()), channel(pen.Green(), under.Green()),
                    channel(pen.Blue(), under.Blue()));
}

// What each of @a points shows in @a dc; not ok where a point lies outside the picture.
template <size_t N>
std::array<wxColour, N> PixelsAt(wxDC& dc, const std::array<wxPoint, N>& points)
{
    std::array<wxColour, N> pixels;
    for ( size_t i = 0; i < N; ++i )
    {
        if ( !dc.GetPixel(points[i], &pixels[i]) )
            pixels[i] = wxColour();
    }
    return pixels;
}

// Gives each of @a points the colour of @a pen composed at @a alpha over what it showed before
// the drawing, @a under (a point of no colour is left as drawn).
template <size_t N>
void Cover(wxDC& dc, const std::array<wxPoint, N>& points, const std::array<wxColour, N>& under,
           const wxColour& pen, int alpha)
{
    const wxPen selected = dc.GetPen();
    for ( size_t i = 0; i < N; ++i )
    {
        if ( !under[i].IsOk() )
            continue;
        // A pen made for the pixel: a blend is no colour of the meter's, and the toolkit's
        // list would keep a pen for each for good.
        dc.SetPen(wxPen(Covering(pen, under[i], alpha)));
        dc.DrawPoint(points[i]);
    }
    dc.SetPen(selected);
}
#endif

}  // namespace

void DrawRoundedRectangle(wxDC& dc, const wxRect& rect, const wxColour& pen)
{
#ifdef __WXMSW__
    if ( rect.width >= 2 && rect.height >= 2 )
    {
        const std::array<wxPoint, 4> corners = Corners(rect);
        std::array<wxColour, 4> under = PixelsAt(dc, corners);
        // Cairo fills the rectangle from its corner point and strokes it half a pixel in: the
        // fill covers the top left corner pixel whole, and the pen's join lies over it there.
        const wxBrush& brush = dc.GetBrush();
        if ( under[0].IsOk() && brush.IsOk() && !brush.IsTransparent() )
            under[0] = brush.GetColour();
        dc.DrawRectangle(rect);
        Cover(dc, corners, under, pen, kCornerAlpha);
        return;
    }
#else
    (void)pen;
#endif
    dc.DrawRectangle(rect);
}

void DrawRoundedLine(wxDC& dc, const wxPoint& from, const wxPoint& to, const wxColour& pen)
{
#ifdef __WXMSW__
    if ( from != to && (from.x == to.x || from.y == to.y) )
    {
        const std::array<wxPoint, 2> ends = {from, to};
        const std::array<wxColour, 2> under = PixelsAt(dc, ends);
        dc.DrawLine(from, to);
        Cover(dc, ends, under, pen, kEndAlpha);
        return;
    }
#else
    (void)pen;
#endif
    dc.DrawLine(from, to);
}

bool LinearMeterLook::operator==(const LinearMeterLook& other) const
{
    return client == other.client && horizontal == other.horizontal && valueMin == other.valueMin &&
           valueMax == other.valueMax && tagCount == other.tagCount &&
           std::equal(tags.begin(), tags.begin() + tagCount, other.tags.begin()) &&
           showLimits == other.showLimits && fill == other.fill && border == other.border &&
           bar == other.bar && limitsText == other.limitsText && tag == other.tag &&
           font == other.font && hostFont == other.hostFont;
}

bool LinearMeterFaceKey::operator==(const LinearMeterFaceKey& other) const
{
    return kind == other.kind && size == other.size && mix == other.mix &&
           (look == other.look || *look == *other.look);
}

void LinearMeterFaces::Update(const LinearMeterLook& look, const wxSize& size, const Steps& draw)
{
    if ( m_look && m_size == size && *m_look == look && IsOk() )
        return;
    m_look.reset();
    const auto shared = std::make_shared<const LinearMeterLook>(look);
    m_buffered = false;
    m_client = look.client;
    m_horizontal = look.horizontal;

    // The faces of the corners at the bar's moving end, which each paint copies.
    const std::array<wxColour, 4> mixes = CornerMixes(look);
    const std::array<size_t, 2> moving = MovingCorners(m_horizontal);
    for ( size_t i = 0; i < moving.size(); ++i )
    {
        if ( !MakeCornerFace(m_corners[i], shared, size, mixes[moving[i]], draw) )
            return;
    }

    // Each in a fresh context, as the straightforward paint starts; the value text, left out,
    // selects no font, so the labels get the font they get there.
    const LinearMeterFaceKey emptyKey{shared, size, LinearMeterFaceKey::kEmpty, wxColour()};
    m_marks.reset();
    auto marks = std::make_shared<std::vector<wxRect>>();
    if ( m_empty.Renew(emptyKey) )
    {
        // The meter that draws the face measures the marks while it draws them.
        KeptPicture& empty = m_empty.Picture();
        empty.Make(size);
        if ( !empty.IsOk() )
            return;
        draw.frame(empty.FreshDrawing());
        draw.marks(empty.Drawing(), marks.get());
    }
    else if ( (m_marks = MarksTable::Find(emptyKey)) == nullptr )
    {
        // Not to be had from the meters that show the face: measured as the drawing measures
        // them, in a fresh context of its own.
        wxBitmap probe(1, 1, -1);
        wxMemoryDC measure(probe);
        draw.marks(measure, marks.get());
    }
    if ( !m_marks )
    {
        for ( wxRect& mark : *marks )
            mark.Inflate(kMarkMargin);
        m_marks = MarksTable::Add(emptyKey,
                                  std::make_unique<const std::vector<wxRect>>(std::move(*marks)));
    }

    if ( m_full.Renew({shared, size, LinearMeterFaceKey::kFull, wxColour()}) )
    {
        // Where the bar lies it covers the frame, border included.
        KeptPicture& fullFace = m_full.Picture();
        fullFace.Make(size);
        if ( !fullFace.IsOk() )
            return;
        wxDC& full = fullFace.FreshDrawing();
        full.SetBackground(SolidBrush(look.bar));
        full.Clear();
        draw.marks(full, nullptr);

        // The corners at the bar's fixed end never move: the full face takes them once, from
        // faces held only for that.
        const wxRect fixedEnd = pwx::linearmeter::BarRect(
            m_horizontal, std::max(2, pwx::linearmeter::InnerLength(m_horizontal, m_client) - 1),
            look.valueMin, look.valueMax, m_client);
        const std::array<wxPoint, 4> corners = Corners(fixedEnd);
        const std::array<size_t, 2> fixed =
            m_horizontal ? std::array<size_t, 2>{0, 2} : std::array<size_t, 2>{2, 3};
        for ( size_t i : fixed )
        {
            Face face;
            if ( !MakeCornerFace(face, shared, size, mixes[i], draw) )
                return;
            CopyCorner(full, corners[i], face);
        }
    }
    if ( !IsOk() )
        return;
    m_look = shared;
    m_size = size;
}

bool LinearMeterFaces::IsOk() const
{
    return m_marks && m_empty.IsOk() && m_full.IsOk() &&
           std::all_of(m_corners.begin(), m_corners.end(),
                       [](const Face& corner) { return corner.IsOk(); });
}

std::array<wxColour, 4> LinearMeterFaces::CornerMixes(const LinearMeterLook& look)
{
    // The bar's outline rounds its corners, so each corner pixel mixes the bar with the fill
    // under it. A small bar drawn over the fill gives the four mixes; a face in each of them,
    // with the labels and tags over it as over the bar, gives every corner pixel wherever the
    // bar ends, under a label or not.
    std::array<wxColour, 4> mixes;
    wxBitmap model(kCornersSize, kCornersSize, -1);
    {
        wxMemoryDC dc(model);
        dc.SetBackground(SolidBrush(look.fill));
        dc.Clear();
        dc.SetPen(SolidPen(look.bar));
        dc.SetBrush(SolidBrush(look.bar));
        DrawRoundedRectangle(dc, kCornersBar, look.bar);
    }
    const wxImage image = model.ConvertToImage();
    const std::array<wxPoint, 4> at = Corners(kCornersBar);
    for ( size_t i = 0; i < at.size(); ++i )
        mixes[i] = wxColour(image.GetRed(at[i].x, at[i].y), image.GetGreen(at[i].x, at[i].y),
                            image.GetBlue(at[i].x, at[i].y));
    return mixes;
}

bool LinearMeterFaces::MakeCornerFace(Face& face,
                                      const std::shared_ptr<const LinearMeterLook>& look,
                                      const wxSize& size, const wxColour& mix, const Steps& draw)
{
    // Corners of the same mix find the same face: the first draws it, the others take it.
    if ( face.Renew({look, size, LinearMeterFaceKey::kCorner, mix}) )
    {
        // Filled as an image rather than with a brush: the mixes are no colours of the
        // meter's, and the toolkit's list would keep a brush for each for good.
        wxImage plain(size);
        plain.SetRGB(wxRect(size), mix.Red(), mix.Green(), mix.Blue());
        KeptPicture& picture = face.Picture();
        picture.Adopt(std::make_unique<wxBitmap>(plain, -1));
        if ( picture.IsOk() )
            draw.marks(picture.Drawing(), nullptr);
    }
    return face.IsOk();
}

bool LinearMeterFaces::CanShow(const wxRect& bar) const
{
    if ( !IsOk() )
        return false;
    if ( bar.width == 0 || bar.height == 0 )
        return true;
    if ( bar.width < 2 || bar.height < 2 )
        return false;
    const wxRect inside = wxRect(1, 1, m_client.x - 2, m_client.y - 2).Intersect(wxRect(m_size));
    return inside.Contains(bar);
}

bool LinearMeterFaces::CanDrawOver(const wxRect& bar) const
{
    if ( !IsOk() || bar.width <= 0 || bar.height <= 0 || (bar.width != 1 && bar.height != 1) )
        return false;
    const wxRect inside = wxRect(1, 1, m_client.x - 2, m_client.y - 2).Intersect(wxRect(m_size));
    return inside.Contains(bar) && !Touches(bar);
}

bool LinearMeterFaces::Touches(const wxRect& box) const
{
    const wxRect grown = wxRect(box).Inflate(kMarkMargin);
    return std::any_of(m_marks->begin(), m_marks->end(),
                       [&](const wxRect& mark) { return mark.Intersects(grown); });
}

void LinearMeterFaces::CopyTo(wxDC& dc, const wxRect& bar, const wxRect& text)
{
    // Where the buffer may differ from the new copy: all of it, or across the bar from each of
    // its old ends to the new one, with a margin for the rounded corners there, and the old
    // and the new text box.
    std::array<wxRect, 4> areas;
    size_t count = 0;
    if ( !m_buffered )
        areas[count++] = wxRect(m_size);
    else
    {
        // The ends along the axis, the lower first; an empty bar has none to speak of, but the
        // bands from where it lies still cover what a longer one drew.
        auto ends = [this](const wxRect& r) {
            return m_horizontal ? std::array<int, 2>{r.x, r.x + r.width}
                                : std::array<int, 2>{r.y, r.y + r.height};
        };
        const std::array<int, 2> from = ends(m_bufferedBar);
        const std::array<int, 2> to = ends(bar);
        for ( size_t i = 0; i < 2; ++i )
        {
            if ( from[i] == to[i] )
                continue;
            const int low = std::min(from[i], to[i]) - kBandMargin;
            const int high = std::max(from[i], to[i]) + kBandMargin;
            areas[count++] = m_horizontal ? wxRect(low, 0, high - low, m_size.y)
                                          : wxRect(0, low, m_size.x, high - low);
        }
        if ( !m_bufferedText.IsEmpty() )
            areas[count++] = m_bufferedText;
        if ( !text.IsEmpty() )
            areas[count++] = text;
    }

    // One copy of their union: each copy costs the toolkit far more than the pixels it moves.
    wxRect area;
    for ( size_t i = 0; i < count; ++i )
        area = area.IsEmpty() ? areas[i] : area.Union(areas[i]);
    CopyWithin(dc, bar, area);
    m_buffered = true;
    m_bufferedBar = bar;
    m_bufferedText = text;
}

void LinearMeterFaces::CopyWithin(wxDC& dc, const wxRect& bar, const wxRect& area)
{
    const wxRect clipped = wxRect(area).Intersect(wxRect(m_size));
    const bool hasBar = bar.width != 0 && bar.height != 0;
    if ( !clipped.IsEmpty() )
    {
        dc.Blit(clipped.x, clipped.y, clipped.width, clipped.height, &m_empty.Picture().DC(),
                clipped.x, clipped.y, wxCOPY, false);
        const wxRect inBar = hasBar ? wxRect(bar).Intersect(clipped) : wxRect();
        if ( !inBar.IsEmpty() )
            dc.Blit(inBar.x, inBar.y, inBar.width, inBar.height, &m_full.Picture().DC(), inBar.x,
                    inBar.y, wxCOPY, false);
    }
    if ( hasBar )
    {
        // The full face has those of the fixed end already. A corner outside the area has
        // nothing to change there.
        const std::array<wxPoint, 4> corners = Corners(bar);
        const std::array<size_t, 2> moving = MovingCorners(m_horizontal);
        for ( size_t i = 0; i < moving.size(); ++i )
        {
            if ( clipped.Contains(corners[moving[i]]) )
                CopyCorner(dc, corners[moving[i]], m_corners[i]);
        }
    }
}

void LinearMeterFaces::CopyCorner(wxDC& dc, const wxPoint& at, Face& face)
{
    dc.Blit(at.x, at.y, 1, 1, &face.Picture().DC(), at.x, at.y, wxCOPY, false);
}

const void* LinearMeterFaces::EmptyFace()
{
    return m_empty.IsOk() ? &m_empty.Picture() : nullptr;
}

}  // namespace pwx::detail
