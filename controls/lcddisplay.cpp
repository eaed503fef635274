#include "pwx/lcddisplay.h"

#include "lcdcellpictures.h"

#include <wx/dcclient.h>

#include <algorithm>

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

// Beyond kMaxPaintedDigits the cells of any real window are far below a pixel wide, and an
// unbounded count would make a single paint run for hours.
int PaintedDigits(int digits)
{
    return std::clamp(digits, 0, kMaxPaintedDigits);
}

wxRect OffsetBy(const wxRect& rect, const wxPoint& origin)
{
    return wxRect(rect.GetPosition() + origin, rect.GetSize());
}

}  // namespace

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
        case Top: return {{0, 0}, {L, 0}, {L - T, T}, {T, T}};
        case UpperLeft: return {{0, 0}, {0, L}, {T, L - h}, {T, T}};
        case UpperRight: return {{L - T, T}, {L, 0}, {L, L}, {L - T, L - h}};
        case LowerLeft: return {{0, L}, {0, 2 * L}, {T, 2 * L - T}, {T, L - h + T}};
        case LowerRight: return {{L - T, L + h}, {L, L}, {L, 2 * L}, {L - T, 2 * L - T}};
        case Bottom: return {{T, 2 * L - T}, {L - T, 2 * L - T}, {L, 2 * L}, {0, 2 * L}};
        case Middle:
            return {{0, L}, {T, L - h}, {L - T, L - h}, {L, L}, {L - T, L - h + T}, {T, L - h + T}};
        case SegmentCount: break;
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

// Two fifths of a pixel per unit gives six cells of the default geometry 134 x 36 pixels, near
// the demo's 150 x 40 window.
wxSize BestClientSize(const Geometry& geometry, int digits)
{
    const auto side = [](int units) {
        return (units * kBestScaleNumerator + kBestScaleDenominator - 1) / kBestScaleDenominator;
    };
    return wxSize(side(geometry.Width(digits)), side(geometry.Height()));
}

Fit FitToClient(const Geometry& geometry, int digits, const wxSize& client)
{
    // 16 million pixels a side lie far past any window, and the origin of any size held to
    // them fits an int.
    const wxSize heldClient(std::clamp(client.x, 0, kMaxClientSide),
                            std::clamp(client.y, 0, kMaxClientSide));
    const double width = geometry.Width(digits);
    const double height = geometry.Height();
    const double sx = heldClient.x / width;
    const double sy = heldClient.y / height;
    const double scale = std::min(sx, sy);
    return {scale, wxPoint(static_cast<int>((heldClient.x - width * scale) * 0.5),
                           static_cast<int>((heldClient.y - height * scale) * 0.5))};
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
    cells.reserve(static_cast<size_t>(count));
    const long last = static_cast<long>(chars.size()) - 1;
    for ( long j = last; static_cast<int>(cells.size()) < count; --j )
    {
        const wxUniChar ch = j >= 0 ? chars[static_cast<size_t>(j)] : wxUniChar(' ');
        if ( ch == '.' )
            continue;
        const bool point = j >= 0 && j < last && chars[static_cast<size_t>(j + 1)] == '.';
        cells.push_back({ch, point});
    }
    return cells;
}

}  // namespace pwx::lcddisplay

using pwx::lcddisplay::Cell;
using pwx::lcddisplay::Colours;

namespace {

// Names the read-outs' own drawing of a cell to the cell pictures: every read-out (and clock)
// draws a cell of one look alike, so they all share the pictures of that look.
constexpr char kReadOutCells = 0;

}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(pwxLCDDisplay, wxWindow);

wxBEGIN_EVENT_TABLE(pwxLCDDisplay, wxWindow)
    EVT_PAINT(pwxLCDDisplay::OnPaint)
    EVT_SIZE(pwxLCDDisplay::OnSize)
wxEND_EVENT_TABLE()

pwxLCDDisplay::pwxLCDDisplay(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : pwxLCDDisplay()
{
    Create(parent, pos, size);
}

pwxLCDDisplay::pwxLCDDisplay()
    : m_digits(6)
    , m_litColour(0, 255, 0)
    , m_unlitColour(0, 64, 0)
{
    SetBackgroundColour(wxColour(0, 0, 0));
}

void pwxLCDDisplay::DoSetSize(int x, int y, int width, int height, int sizeFlags)
{
    const wxSize size = pwx::detail::NonNegativeSize(wxSize(width, height));
    wxWindow::DoSetSize(x, y, size.x, size.y, sizeFlags);
}

void pwxLCDDisplay::DoSetClientSize(int width, int height)
{
    const wxSize client = pwx::detail::NonNegativeSize(wxSize(width, height));
    wxWindow::DoSetClientSize(client.x, client.y);
}

bool pwxLCDDisplay::Create(wxWindow* parent, const wxPoint& pos, const wxSize& requestedSize)
{
    const wxSize size = pwx::detail::NonNegativeSize(requestedSize);
    // The toolkit makes no child without a parent: the read-out stays without a window.
    if ( !parent )
        return false;
    if ( !wxWindow::Create(parent, wxID_ANY, pos, size, wxSUNKEN_BORDER) )
        return false;
    // A child of a right-to-left parent is made right-to-left itself; the read-out is set back.
    SetLayoutDirection(wxLayout_LeftToRight);
    SetInitialSize(size);
    return true;
}

pwxLCDDisplay::~pwxLCDDisplay() = default;

void pwxLCDDisplay::SetNumberDigits(int digits)
{
    const wxSize before = DoGetBestClientSize();
    const bool moved =
        pwx::lcddisplay::PaintedDigits(digits) != pwx::lcddisplay::PaintedDigits(m_digits);
    m_digits = digits;
    m_digitsSet = true;
    if ( DoGetBestClientSize() != before )
        InvalidateBestSize();
    // Another count of cells means another scale and centring: what the old cells drew lies
    // partly where nothing is drawn now. GTK erases before every paint anyway; Windows erases
    // only where asked.
    Refresh(moved);
}

void pwxLCDDisplay::SetDefaultNumberDigits(int digits)
{
    if ( m_digitsSet )
        return;
    const wxSize before = DoGetBestClientSize();
    m_digits = digits;
    if ( DoGetBestClientSize() != before )
        InvalidateBestSize();
}

void pwxLCDDisplay::SetLayoutDirection(wxLayoutDirection WXUNUSED(dir))
{
    // A number reads left to right in every language. A right-to-left window's paint context
    // mirrors the whole drawing, and the toolkit's context cannot be set back: told
    // left-to-right it keeps mirroring the places and only mirrors the pictures as well.
    if ( GetHandle() )
        wxWindow::SetLayoutDirection(wxLayout_LeftToRight);
}

wxSize pwxLCDDisplay::BestClientSizeFor(int digits) const
{
    return pwx::lcddisplay::BestClientSize(m_geometry, digits);
}

wxSize pwxLCDDisplay::DoGetBestClientSize() const
{
    return BestClientSizeFor(m_digits);
}

// Every cell paints all of its segments and its point, lit or not, over whatever the window
// showed: a new text needs no erase, unless a colon, which paints its two dots alone, takes the
// place of another character. GTK erases before every paint anyway; Windows erases only where
// asked, and showed the unlit segments of the cell before around a clock's colons.
void pwxLCDDisplay::SetValue(const wxString& text)
{
    // Laid out only for a text with a colon: a host feeding plain numbers pays nothing more.
    bool colonOverCell = false;
    if ( text.Find(':') != wxNOT_FOUND )
    {
        const std::vector<Cell> before = pwx::lcddisplay::LayoutCells(m_value, m_digits);
        const std::vector<Cell> after = pwx::lcddisplay::LayoutCells(text, m_digits);
        for ( size_t i = 0; i < after.size() && !colonOverCell; ++i )
            colonOverCell = after[i].ch == ':' && before[i].ch != ':';
    }
    m_value = text;
    Refresh(colonOverCell);
}

// The read-out is drawn straight to the window over the background colour, which the window's
// ordinary erase provides (the text's repaints ask for none; a resize does). Update() skips
// the toolkit's wait for the X server: the cells are finished pictures, and nothing a paint
// does waits on what was sent before it.
void pwxLCDDisplay::OnPaint(wxPaintEvent& WXUNUSED(event))
{
    wxPaintDC dc(this);
    PaintTo(dc, GetClientSize());
}

void pwxLCDDisplay::OnSize(wxSizeEvent& event)
{
    // A new size means a new scale and centring: what was drawn before lies elsewhere now, so
    // the whole client area is erased and repainted.
    Refresh(true);
    event.Skip();
}

// Leaves the DC's user scale and device origin set for the read-out.
void pwxLCDDisplay::Draw(wxDC& dc, const wxSize& client) const
{
    const pwx::lcddisplay::Fit fit = pwx::lcddisplay::FitToClient(m_geometry, m_digits, client);
    // A zero scale would make the DC's transformation singular; nothing would be visible anyway.
    if ( !(fit.scale > 0.0) )
        return;

    dc.SetUserScale(fit.scale, fit.scale);
    dc.SetDeviceOrigin(fit.origin.x, fit.origin.y);

    const Colours colours = CurrentColours();
    const std::vector<Cell> cells = pwx::lcddisplay::LayoutCells(m_value, m_digits);
    for ( size_t i = 0; i < cells.size(); ++i )
        DrawCell(dc, m_geometry.CellOrigin(static_cast<int>(i), m_digits), cells[i], colours);
}

// A cell's picture depends only on its content, its place and the look (client size, number of
// cells, colours, scale), so the paint keeps the picture of each (place, content) it has drawn
// and copies it instead of drawing the segments again. Drawn into a memory context the pixels
// are exactly Draw()'s. On the screen the window's paint context rounds the anti-aliased edges a
// little differently from a picture's, so the read-out differs from Draw() straight to the
// window at edge pixels only (pixels next to one of another colour): by at most 32 of 255 in a
// channel (up to 17 seen), and at scale 2, where the two contexts round a few edge pixels further
// apart, by at most 64 (up to 57 seen); solid interiors are equal. Where the pixels of
// neighbouring cells would meet (a read-out a few pixels wide), the later cell is drawn as
// vectors over the earlier one, as Draw() does.
//
// Windows' GDI draws without anti-aliasing, and outlines a segment with a pen of one pixel at
// any scale: there the pictures are drawn at pwx::detail::kSmoothing times their pixels and
// averaged, so the slanted segment ends, the points and the colons blend as cairo's do, and a
// cell drawn over its neighbour is laid over it as a smoothed sprite. Draw() stays GDI's own
// drawing, from which the pictures then differ by blends at the edges only, where the segments
// are three pixels thick or more; below that GDI's outline covers whole segments that the
// pictures keep. A read-out of more than kMaxPicturedCells cells is drawn as Draw() draws it.
//
// The pictures are made again when the look changes, and their number and total area are
// bounded. Read-outs and clocks of one look keep one set between them: the first to show a cell
// draws its picture and the others copy that one, so a page of like read-outs costs little more
// than their windows; a read-out whose look changes moves to the set of its new look and leaves
// the others' as they were, and a set goes with the last read-out that shows its look. The
// pictures are made in the window's device pixels (pwx::detail::PictureScale()) while the
// layout stays in logical pixels, so the cells are as sharp as their vectors. A client area past
// what a picture can hold (pwx::detail::CanHoldPicture(): a side over 32767 device pixels, or an
// area over half a billion) keeps no pictures and draws every cell as vectors, as a read-out of
// more than kMaxPicturedCells cells does.
void pwxLCDDisplay::PaintTo(wxDC& window, const wxSize& client)
{
    const pwx::lcddisplay::Fit fit = pwx::lcddisplay::FitToClient(m_geometry, m_digits, client);
    if ( !(fit.scale > 0.0) )
        return;

    const std::vector<Cell> cells = pwx::lcddisplay::LayoutCells(m_value, m_digits);
    if ( cells.size() > pwx::lcddisplay::kMaxPicturedCells )
    {
        Draw(window, client);
        return;
    }

    if ( !m_pictures )
    {
        m_pictures = std::make_unique<pwx::lcddisplay::CellPictures>(
            m_geometry,
            [this](wxDC& dc, const wxPoint& origin, const Cell& cell, const Colours& colours) {
                DrawCell(dc, origin, cell, colours);
            },
            &kReadOutCells);
    }
    m_pictures->Paint(window, cells, m_digits, client, fit, CurrentColours(),
                      pwx::detail::PictureScale(*this));
}

Colours pwxLCDDisplay::CurrentColours() const
{
    return {GetBackgroundColour(), m_litColour, m_unlitColour};
}

void pwxLCDDisplay::DrawCell(wxDC& dc, const wxPoint& origin, const Cell& cell,
                             const Colours& colours) const
{
    if ( cell.ch == ':' )
    {
        DrawColon(dc, origin, colours);
        return;
    }

    // The outline in the background colour is what separates neighbouring segments, which
    // share whole edges in the geometry.
    const wxPen& outline = pwx::detail::SolidPen(colours.outline);
    const wxBrush& lit = pwx::detail::SolidBrush(colours.lit);
    const wxBrush& unlit = pwx::detail::SolidBrush(colours.unlit);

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
    dc.SetPen(pwx::detail::SolidPen(colours.outline));
    dc.SetBrush(pwx::detail::SolidBrush(colours.lit));
    dc.DrawEllipse(pwx::lcddisplay::OffsetBy(m_geometry.ColonDot(false), origin));
    dc.DrawEllipse(pwx::lcddisplay::OffsetBy(m_geometry.ColonDot(true), origin));
}
