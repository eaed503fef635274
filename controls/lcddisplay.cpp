#include "pwx/lcddisplay.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace pwx::lcddisplay {

namespace {

struct PatternEntry
{
    wxChar ch;
    unsigned char pattern;
};

// Bit k lights segment k (see Segment).
constexpr PatternEntry kPatterns[] = {
    {'0', 0x3F}, {'1', 0x14}, {'2', 0x6D}, {'3', 0x75}, {'4', 0x56}, {'5', 0x73},
    {'6', 0x7B}, {'7', 0x15}, {'8', 0x7F}, {'9', 0x77}, {' ', 0x00}, {'-', 0x40},
    {'r', 0x48}, {'o', 0x78}, {'^', 0x47}, {'A', 0x5F}, {'B', 0x7A}, {'C', 0x2B},
    {'D', 0x7C}, {'E', 0x6B}, {'F', 0x4B}, {'H', 0x5E},
};

int PaintedDigits(int digits)
{
    return std::clamp(digits, 0, kMaxPaintedDigits);
}

wxRect OffsetBy(const wxRect& rect, const wxPoint& origin)
{
    return wxRect(rect.GetPosition() + origin, rect.GetSize());
}

} // namespace

int Geometry::Width(int digits) const
{
    return Pitch() * PaintedDigits(digits) + spacing;
}

wxPoint Geometry::CellOrigin(int cell, int digits) const
{
    return wxPoint(Width(digits) - Pitch() * (cell + 1), spacing);
}

std::vector<wxPoint> Geometry::SegmentCorners(Segment segment) const
{
    const int L = segmentLength;
    const int T = segmentThickness;
    const int h = segmentThickness / 2;

    switch ( segment )
    {
        case Top:
            return {{0, 0}, {L, 0}, {L - T, T}, {T, T}};
        case UpperLeft:
            return {{0, 0}, {0, L}, {T, L - h}, {T, T}};
        case UpperRight:
            return {{L - T, T}, {L, 0}, {L, L}, {L - T, L - h}};
        case LowerLeft:
            return {{0, L}, {0, 2 * L}, {T, 2 * L - T}, {T, L - h + T}};
        case LowerRight:
            return {{L - T, L + h}, {L, L}, {L, 2 * L}, {L - T, 2 * L - T}};
        case Bottom:
            return {{T, 2 * L - T}, {L - T, 2 * L - T}, {L, 2 * L}, {0, 2 * L}};
        case Middle:
            return {{0, L}, {T, L - h}, {L - T, L - h}, {L, L}, {L - T, L - h + T}, {T, L - h + T}};
        case SegmentCount:
            break;
    }
    return {};
}

wxRect Geometry::DecimalPoint() const
{
    const int L = segmentLength;
    const int T = segmentThickness;
    // Just right of the digit body, its bottom level with the body's bottom.
    return wxRect(L + 1, 2 * L - T, T, T);
}

wxRect Geometry::ColonDot(bool lower) const
{
    const int L = segmentLength;
    const int T = segmentThickness;
    // Centred across the body, at one and three quarters of its height.
    return wxRect(L / 2 - T, L / 2 - T + (lower ? L : 0), 2 * T, 2 * T);
}

Fit FitToClient(const Geometry& geometry, int digits, const wxSize& client)
{
    const double width = geometry.Width(digits);
    const double height = geometry.Height();
    const double sx = client.x / width;
    const double sy = client.y / height;
    const double scale = std::min(sx, sy);
    return {scale, wxPoint(static_cast<int>((client.x - width * scale) * 0.5),
                           static_cast<int>((client.y - height * scale) * 0.5))};
}

unsigned char SegmentPattern(wxUniChar ch)
{
    for ( const PatternEntry& entry : kPatterns )
    {
        if ( ch == entry.ch )
            return entry.pattern;
    }
    return 0x00;
}

wxString SeparateFullStops(const wxString& text)
{
    wxString separated;
    separated.reserve(text.length());
    wxUniChar previous = ' ';
    for ( wxUniChar ch : text )
    {
        if ( ch == '.' && previous == '.' )
            separated += ' ';
        separated += ch;
        previous = ch;
    }
    return separated;
}

std::vector<Cell> LayoutCells(const wxString& text, int digits)
{
    const int count = PaintedDigits(digits);

    // Each cell consumes at most one character and one full stop of the separated text, so
    // only the tail can ever be shown. Cutting it before separating changes nothing shown:
    // the one character that could be affected by the cut lies beyond what is read.
    const size_t needed = 2 * static_cast<size_t>(count) + 2;
    const wxString tail = text.length() > needed ? text.Right(needed) : text;
    const wxString separated = SeparateFullStops(tail);
    const std::vector<wxUniChar> chars(separated.begin(), separated.end());

    std::vector<Cell> cells;
    cells.reserve(count);
    const long last = static_cast<long>(chars.size()) - 1;
    for ( long j = last; static_cast<int>(cells.size()) < count; --j )
    {
        const wxUniChar ch = j >= 0 ? chars[j] : wxUniChar(' ');
        if ( ch == '.' )
            continue;
        const bool point = j >= 0 && j < last && chars[j + 1] == '.';
        cells.push_back({ch, point});
    }
    return cells;
}

} // namespace pwx::lcddisplay

namespace {

// Beyond this many cells the pictures are not kept: the cells are then a few pixels wide, and a
// cache per cell would cost more to look after than the drawing it saves.
constexpr size_t kMaxPicturedCells = 64;
// The total area of the kept pictures, in pixels. Every content of every cell of a read-out a
// few hundred pixels high fits; a larger one starts again from no pictures when it runs out.
constexpr long kPictureBudget = 1L << 21;
// A cell whose picture would take more than this share of the budget is always drawn.
constexpr long kLargestPicture = kPictureBudget / 16;

// What a cell shows, as an index: the segment pattern in the low seven bits and the decimal
// point above them, or the colon. Characters with the same pattern share a picture.
constexpr int kColonContent = 256;
constexpr int kContentCount = 257;

int ContentOf(const pwx::lcddisplay::Cell& cell)
{
    if ( cell.ch == ':' )
        return kColonContent;
    return pwx::lcddisplay::SegmentPattern(cell.ch) | (cell.point ? 0x80 : 0);
}

// Everything any cell draws, relative to its origin in logical units, with room for the
// outline and the rounding of the scale.
wxRect LogicalCellExtent(const pwx::lcddisplay::Geometry& geometry)
{
    const int L = geometry.segmentLength;
    wxRect extent(0, 0, L + 1, 2 * L + 1);
    extent.Union(geometry.DecimalPoint());
    extent.Union(geometry.ColonDot(false));
    extent.Union(geometry.ColonDot(true));
    return extent.Inflate(2);
}

} // namespace

// The pixels a cell can touch at one place, found by drawing it there.
struct pwxLCDDisplay::CellBox
{
    bool known = false;
    bool bounded = false;  // the pixels touched lie in rect; otherwise they are unknown
    wxRect rect;           // in client pixels; empty when the cell touches none
};

struct pwxLCDDisplay::CellPictures
{
    struct Place
    {
        std::array<CellBox, 2> boxes;       // of a digit cell, of a colon cell
        std::vector<wxBitmap> pictures;     // by ContentOf; null until first shown
    };

    // What the pictures were drawn for.
    wxSize client;
    int digits = 0;
    Colours colours;

    std::vector<Place> places;  // by cell, 0 the rightmost
    long area = 0;              // pixels of all pictures kept
};

wxBEGIN_EVENT_TABLE(pwxLCDDisplay, wxWindow)
    EVT_PAINT(pwxLCDDisplay::OnPaint)
    EVT_SIZE(pwxLCDDisplay::OnSize)
wxEND_EVENT_TABLE()

pwxLCDDisplay::pwxLCDDisplay(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : wxWindow(parent, wxID_ANY, pos, size, wxSUNKEN_BORDER),
      m_digits(6),
      m_litColour(0, 255, 0),
      m_unlitColour(0, 64, 0)
{
    SetBackgroundColour(wxColour(0, 0, 0));
}

pwxLCDDisplay::~pwxLCDDisplay() = default;

void pwxLCDDisplay::SetNumberDigits(int digits)
{
    m_digits = digits;
    Refresh(false);
}

void pwxLCDDisplay::SetValue(const wxString& text)
{
    m_value = text;
    Refresh(false);
}

void pwxLCDDisplay::OnPaint(wxPaintEvent& WXUNUSED(event))
{
    wxPaintDC dc(this);
    Paint(dc, GetClientSize());
}

void pwxLCDDisplay::OnSize(wxSizeEvent& event)
{
    // A new size means a new scale and centring: what was drawn before lies elsewhere now.
    Refresh(true);
    event.Skip();
}

void pwxLCDDisplay::Draw(wxDC& dc, const wxSize& clientSize) const
{
    const pwx::lcddisplay::Fit fit = pwx::lcddisplay::FitToClient(m_geometry, m_digits, clientSize);
    // A zero scale would make the DC's transformation singular; nothing would be visible anyway.
    if ( !(fit.scale > 0.0) )
        return;

    dc.SetUserScale(fit.scale, fit.scale);
    dc.SetDeviceOrigin(fit.origin.x, fit.origin.y);

    const Colours colours = CurrentColours();
    const std::vector<pwx::lcddisplay::Cell> cells = pwx::lcddisplay::LayoutCells(m_value, m_digits);
    for ( size_t i = 0; i < cells.size(); ++i )
        DrawCell(dc, m_geometry.CellOrigin(static_cast<int>(i), m_digits), cells[i], colours);
}

void pwxLCDDisplay::Paint(wxDC& dc, const wxSize& clientSize)
{
    const pwx::lcddisplay::Fit fit = pwx::lcddisplay::FitToClient(m_geometry, m_digits, clientSize);
    if ( !(fit.scale > 0.0) )
        return;

    const std::vector<pwx::lcddisplay::Cell> cells = pwx::lcddisplay::LayoutCells(m_value, m_digits);
    if ( cells.size() > kMaxPicturedCells )
    {
        Draw(dc, clientSize);
        return;
    }

    CellPictures& pictures = PicturesFor(clientSize);
    pictures.places.resize(cells.size());

    // Cells are drawn from the right. A picture replaces every pixel of its box, so it may
    // stand for the cell only where no cell drawn before it touched that box; the cell to the
    // left of a meeting is drawn over its neighbour instead, exactly as Draw does it.
    int leftOfDrawnCells = INT_MAX;
    bool scaled = false;
    wxBitmap scratch;  // made by the first cell that needs it
    for ( size_t i = 0; i < cells.size(); ++i )
    {
        const pwx::lcddisplay::Cell& cell = cells[i];
        const wxPoint origin = m_geometry.CellOrigin(static_cast<int>(i), m_digits);
        CellPictures::Place& place = pictures.places[i];
        CellBox& box = place.boxes[cell.ch == ':' ? 1 : 0];
        if ( !box.known )
            box = FindCellBox(scratch, clientSize, fit, origin, cell.ch == ':');

        if ( box.bounded && box.rect.IsEmpty() )
            continue;

        const wxBitmap* picture = nullptr;
        if ( box.bounded && box.rect.GetRight() < leftOfDrawnCells )
            picture = KeptPicture(pictures, i, scratch, fit, origin, cell, box.rect);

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
        else
        {
            if ( !scaled )
            {
                dc.SetUserScale(fit.scale, fit.scale);
                dc.SetDeviceOrigin(fit.origin.x, fit.origin.y);
                scaled = true;
            }
            DrawCell(dc, origin, cell, pictures.colours);
        }

        leftOfDrawnCells = box.bounded ? std::min(leftOfDrawnCells, box.rect.GetLeft()) : INT_MIN;
    }
}

pwxLCDDisplay::Colours pwxLCDDisplay::CurrentColours() const
{
    return {GetBackgroundColour(), m_litColour, m_unlitColour};
}

pwxLCDDisplay::CellPictures& pwxLCDDisplay::PicturesFor(const wxSize& clientSize)
{
    const Colours colours = CurrentColours();
    if ( !m_pictures )
        m_pictures = std::make_unique<CellPictures>();
    CellPictures& pictures = *m_pictures;
    // Compared at every paint rather than reset by the setters, so that no change of what the
    // cells look like can be missed, the background colour that wxWindow sets included.
    if ( pictures.client != clientSize || pictures.digits != m_digits ||
         pictures.colours.outline != colours.outline || pictures.colours.lit != colours.lit ||
         pictures.colours.unlit != colours.unlit )
    {
        pictures = CellPictures();
        pictures.client = clientSize;
        pictures.digits = m_digits;
        pictures.colours = colours;
    }
    return pictures;
}

void pwxLCDDisplay::DrawAlone(wxBitmap& scratch, const wxSize& clientSize,
                              const pwx::lcddisplay::Fit& fit, const wxPoint& origin,
                              const pwx::lcddisplay::Cell& cell, const wxColour& ground,
                              const Colours& colours) const
{
    // A bitmap of the client's size under the read-out's own transformation: a cell drawn on a
    // smaller bitmap moved by whole pixels comes out a step different here and there, since
    // the device offset takes part in the rounding.
    if ( !scratch.IsOk() )
        scratch.Create(clientSize, 24);
    wxMemoryDC dc(scratch);
    dc.SetBackground(*wxTheBrushList->FindOrCreateBrush(ground, wxBRUSHSTYLE_SOLID));
    dc.Clear();
    dc.SetUserScale(fit.scale, fit.scale);
    dc.SetDeviceOrigin(fit.origin.x, fit.origin.y);
    DrawCell(dc, origin, cell, colours);
}

pwxLCDDisplay::CellBox pwxLCDDisplay::FindCellBox(wxBitmap& scratch, const wxSize& clientSize,
                                                  const pwx::lcddisplay::Fit& fit,
                                                  const wxPoint& origin, bool colon) const
{
    // An area that surely holds the cell, within the client area, since nothing beyond it is
    // ever seen.
    const wxRect extent = LogicalCellExtent(m_geometry);
    const int left =
        static_cast<int>(std::floor(fit.origin.x + fit.scale * (origin.x + extent.GetLeft()))) - 2;
    const int top =
        static_cast<int>(std::floor(fit.origin.y + fit.scale * (origin.y + extent.GetTop()))) - 2;
    const int right = static_cast<int>(
        std::ceil(fit.origin.x + fit.scale * (origin.x + extent.GetRight() + 1))) + 2;
    const int bottom = static_cast<int>(
        std::ceil(fit.origin.y + fit.scale * (origin.y + extent.GetBottom() + 1))) + 2;
    const wxRect client(clientSize);
    const wxRect area = wxRect(left, top, right - left, bottom - top).Intersect(client);

    CellBox box;
    box.known = true;
    box.bounded = true;
    if ( area.IsEmpty() )
        return box;

    // Every part white on black: any pixel the cell touches at all comes out non-black.
    const Colours white = {*wxWHITE, *wxWHITE, *wxWHITE};
    DrawAlone(scratch, clientSize, fit, origin, pwx::lcddisplay::Cell{colon ? ':' : '8', !colon},
              *wxBLACK, white);

    const wxImage image = scratch.ConvertToImage();
    int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
    for ( int y = area.GetTop(); y <= area.GetBottom(); ++y )
    {
        const unsigned char* rgb = image.GetData() + 3 * (y * clientSize.x + area.x);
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
    box.rect = wxRect(minX, minY, maxX - minX + 1, maxY - minY + 1);
    return box;
}

const wxBitmap* pwxLCDDisplay::KeptPicture(CellPictures& pictures, size_t index,
                                           wxBitmap& scratch, const pwx::lcddisplay::Fit& fit,
                                           const wxPoint& origin, const pwx::lcddisplay::Cell& cell,
                                           const wxRect& box) const
{
    CellPictures::Place& place = pictures.places[index];
    const long area = box.width * static_cast<long>(box.height);
    if ( area > kLargestPicture )
        return nullptr;

    if ( place.pictures.empty() )
        place.pictures.resize(kContentCount);
    const int content = ContentOf(cell);
    if ( place.pictures[content].IsOk() )
        return &place.pictures[content];

    if ( pictures.area + area > kPictureBudget )
    {
        for ( CellPictures::Place& other : pictures.places )
            other.pictures.clear();
        pictures.area = 0;
        place.pictures.resize(kContentCount);
    }

    DrawAlone(scratch, pictures.client, fit, origin, cell, pictures.colours.outline,
              pictures.colours);
    place.pictures[content] = scratch.GetSubBitmap(box);
    pictures.area += area;
    return &place.pictures[content];
}

void pwxLCDDisplay::DrawCell(wxDC& dc, const wxPoint& origin, const pwx::lcddisplay::Cell& cell,
                             const Colours& colours) const
{
    if ( cell.ch == ':' )
    {
        DrawColon(dc, origin, colours);
        return;
    }

    // The outline in the background colour is what separates neighbouring segments, which
    // share whole edges in the geometry.
    const wxPen& outline = *wxThePenList->FindOrCreatePen(colours.outline, 1, wxPENSTYLE_SOLID);
    const wxBrush& lit = *wxTheBrushList->FindOrCreateBrush(colours.lit, wxBRUSHSTYLE_SOLID);
    const wxBrush& unlit = *wxTheBrushList->FindOrCreateBrush(colours.unlit, wxBRUSHSTYLE_SOLID);

    const unsigned char pattern = pwx::lcddisplay::SegmentPattern(cell.ch);
    for ( int k = 0; k < pwx::lcddisplay::SegmentCount; ++k )
    {
        const std::vector<wxPoint> corners =
            m_geometry.SegmentCorners(static_cast<pwx::lcddisplay::Segment>(k));
        dc.SetPen(outline);
        dc.SetBrush(pattern & (1 << k) ? lit : unlit);
        dc.DrawPolygon(static_cast<int>(corners.size()), corners.data(), origin.x, origin.y,
                       wxODDEVEN_RULE);
    }

    dc.SetPen(outline);
    dc.SetBrush(cell.point ? lit : unlit);
    dc.DrawEllipse(pwx::lcddisplay::OffsetBy(m_geometry.DecimalPoint(), origin));
}

void pwxLCDDisplay::DrawColon(wxDC& dc, const wxPoint& origin, const Colours& colours) const
{
    dc.SetPen(*wxThePenList->FindOrCreatePen(colours.outline, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxTheBrushList->FindOrCreateBrush(colours.lit, wxBRUSHSTYLE_SOLID));
    dc.DrawEllipse(pwx::lcddisplay::OffsetBy(m_geometry.ColonDot(false), origin));
    dc.DrawEllipse(pwx::lcddisplay::OffsetBy(m_geometry.ColonDot(true), origin));
}
