#ifndef PWX_LCDDISPLAY_H
#define PWX_LCDDISPLAY_H

#include "pwx/detail/painting.h"

#include <wx/window.h>
#include <wx/colour.h>
#include <wx/string.h>

#include <array>
#include <memory>
#include <vector>
#include <pwx/export.h>

class wxDC;

/// Layout and shapes of the seven-segment read-out, in logical units: a read-out of n cells is
/// Width(n) x Height() units, scaled uniformly to the client area. Paint uses these functions
/// and nothing else, so a test of them is a test of what is drawn.
namespace pwx::lcddisplay {

/// Segment bits of a character's pattern: bit k lights segment k.
enum Segment : int
{
    Top = 0,
    UpperLeft = 1,
    UpperRight = 2,
    LowerLeft = 3,
    LowerRight = 4,
    Bottom = 5,
    Middle = 6,
    SegmentCount = 7
};

/// Paint draws at most this many cells; a larger digit count is kept as given but painted as
/// this many cells.
constexpr int kMaxPaintedDigits = 1024;

/// Sizes of one digit cell: segment length L, thickness T (also the decimal point's diameter)
/// and spacing S (the outer margin and part of the gap between cells).
struct PWX_EXPORT Geometry
{
    /// L, in logical units.
    int segmentLength = 40;
    /// T, in logical units.
    int segmentThickness = 10;
    /// S, in logical units.
    int spacing = 5;

    /// Distance between the origins of neighbouring cells, S + T + L.
    int Pitch() const { return spacing + segmentThickness + segmentLength; }
    /// Logical width of a read-out with @a digits cells, P x n + S. Counts outside
    /// 0..kMaxPaintedDigits are taken as the nearest end of that range.
    int Width(int digits) const;
    /// Logical height, 2 x (S + L).
    int Height() const { return 2 * (spacing + segmentLength); }
    /// Top-left corner of cell @a cell, counted from the right (cell 0 is the rightmost).
    wxPoint CellOrigin(int cell, int digits) const;
    /// The corners of segment @a segment relative to the cell origin, in drawing order.
    std::vector<wxPoint> SegmentCorners(Segment segment) const;
    /// Bounding box of the decimal point relative to the cell origin.
    wxRect DecimalPoint() const;
    /// Bounding box of the upper (@a lower false) or lower colon dot relative to the cell origin.
    wxRect ColonDot(bool lower) const;
};

/// How the logical read-out is mapped onto a client area: uniform scale, then a device origin
/// that centres it in the direction with room to spare.
struct PWX_EXPORT Fit
{
    /// Client pixels per unit of the geometry; 0 when there is nothing to draw.
    double scale;
    /// Where the read-out's corner lands in the client area, in pixels.
    wxPoint origin;
};

/// Each side of a client area is held within [0, kMaxClientSide] before it is fitted.
constexpr int kMaxClientSide = 1 << 24;

/// The best size's scale, two fifths of a pixel per unit: the default segment length,
/// thickness and spacing (40, 10, 5) come out as whole pixels (16, 4, 2).
/// @{
constexpr int kBestScaleNumerator = 2;
constexpr int kBestScaleDenominator = 5;
/// @}

/// The client size at which a read-out of @a digits cells is drawn at the best scale
/// (kBestScaleNumerator / kBestScaleDenominator), each side rounded up: (22 n + 2) x 36 for n
/// cells of the default geometry. Counts outside 0..kMaxPaintedDigits are taken as Width()
/// takes them.
PWX_EXPORT wxSize BestClientSize(const Geometry& geometry, int digits);

/// The scale is the smaller of the two axis ratios; the origin centres the scaled read-out,
/// each coordinate truncated toward zero. A client area without width or height (or with a
/// negative one) gives a scale of 0: nothing to draw.
PWX_EXPORT Fit FitToClient(const Geometry& geometry, int digits, const wxSize& client);

/// The segment pattern of @a ch; characters the read-out cannot show give 0 (all unlit).
/// Case matters: "A" is a letter, "a" is blank.
PWX_EXPORT unsigned char SegmentPattern(wxUniChar ch);

/// @a text with a space put between every two adjacent full stops, so that each full stop of a
/// run after the first lights the decimal point of a blank cell of its own ("1..5" -> "1. .5").
PWX_EXPORT wxString SeparateFullStops(const wxString& text);

/// What one cell shows.
struct PWX_EXPORT Cell
{
    wxUniChar ch;  ///< the character; ':' draws the colon
    bool point;    ///< decimal point lit
    /// The same character and point, so that a layout can be compared whole.
    bool operator==(const Cell& other) const { return ch == other.ch && point == other.point; }
};

/// Distributes @a text over @a digits cells, right-aligned. Element 0 is the rightmost cell.
/// A full stop lights the decimal point of the character in front of it and takes no cell of
/// its own; a leading full stop is lost; cells left of the text show spaces; when the text is
/// longer than the read-out only its rightmost characters appear. A count of 0 or less gives no
/// cells; a count above kMaxPaintedDigits gives kMaxPaintedDigits cells.
PWX_EXPORT std::vector<Cell> LayoutCells(const wxString& text, int digits);

// The paint's own, defined in the library: a cell's colours and the kept pictures of the cells.
struct Colours;
class CellPictures;

}  // namespace pwx::lcddisplay

/// A row of seven-segment digit cells, in the manner of a green LCD read-out.
///
/// The owner sets the text and the number of cells; the control takes no input and sends no
/// events. Digits, a space, '-', 'r', 'o', '^' and the letters A B C D E F H have segment shapes,
/// other characters show as blank cells; a full stop lights the decimal point of the character in
/// front of it and a colon takes a cell of its own with two lit dots. The text is right-aligned.
///
/// The read-out keeps its proportions: it is scaled uniformly to fit the client area, centred
/// in it, inside a sunken border. A client area without width or height paints nothing; a very
/// large one still shows the whole read-out. Like read-outs (clocks included) share one set of
/// cell pictures. The best client size is pwx::lcddisplay::BestClientSize() for the number of
/// cells (134 x 36 for six) and follows SetNumberDigits(). The read-out never mirrors: under a
/// right-to-left layout its cells stand in the text's order, left to right, and its own layout
/// direction stays wxLayout_LeftToRight.
///
/// Lit (0, 255, 0) and unlit (0, 64, 0) segments are fixed; the background, which also outlines
/// the segments, is the window's background colour at each paint: black from construction, an
/// owner may change it with SetBackgroundColour(). The control owns its hold on the cell
/// pictures of its look and nothing else.
class PWX_EXPORT pwxLCDDisplay : public wxWindow
{
public:
    /// Creates the read-out as a child of @a parent, identifier wxID_ANY, with a sunken border
    /// and a black background: six cells, empty text. @a size is in pixels and also the
    /// smallest a sizer gives it; a side of -1 takes the best size. It paints when the system
    /// asks. A null @a parent gives a read-out without a window (GetHandle() null) that keeps
    /// its settings, never paints and is the caller's to delete (or Destroy()).
    pwxLCDDisplay(wxWindow* parent, const wxPoint& pos, const wxSize& size);
    /// No window, the defaults above, as one made without a parent until Create().
    pwxLCDDisplay();
    /// Makes the window of a default-constructed read-out, as the constructor does: it then
    /// paints exactly as one made in one step, settings given before the call included. False,
    /// and no window, for a null @a parent or when the toolkit makes none. Call it once.
    bool Create(wxWindow* parent, const wxPoint& pos, const wxSize& size);
    ~pwxLCDDisplay() override;

    /// Sets the number of cells, kept as given, and repaints without erase; a count that
    /// changes the best size tells the sizers (InvalidateBestSize()). A count of 0 or less
    /// shows only the background; one above pwx::lcddisplay::kMaxPaintedDigits paints that many.
    void SetNumberDigits(int digits);
    /// The count as last set, not held to the painted range.
    int GetNumberDigits() const { return m_digits; }

    /// Sets the text shown, copied, and repaints without erase. Any text is accepted and read
    /// only when painting (pwx::lcddisplay::LayoutCells()).
    void SetValue(const wxString& text);
    /// The text as last set, before any interpretation.
    const wxString& GetValue() const { return m_value; }

    /// Keeps the read-out's own layout left to right whatever @a dir is: a number is not
    /// mirrored. Its place in a right-to-left parent mirrors as any child's does.
    void SetLayoutDirection(wxLayoutDirection dir) override;

    /// Never takes the focus, so is never a Tab stop (the clock inherits this).
    bool AcceptsFocus() const override { return false; }
    /// Refuses the focus when asked, as GTK does: wxMSW gives it to any window asked.
    void SetFocus() override {}

    /// Repaints what is invalid now, as wxWindow::Update() does, without first waiting for the
    /// X server (pwx::detail::UpdateWithoutWaiting()).
    void Update() override
    {
        if ( !pwx::detail::UpdateWithoutWaiting(*this) )
            wxWindow::Update();
    }

    /// A size below zero counts as zero (pwx::detail::NonNegativeSize()).
    void SetMinSize(const wxSize& size) override
    {
        wxWindow::SetMinSize(pwx::detail::NonNegativeSize(size));
    }
    /// A size below zero counts as zero (pwx::detail::NonNegativeSize()).
    void SetMaxSize(const wxSize& size) override
    {
        wxWindow::SetMaxSize(pwx::detail::NonNegativeSize(size));
    }

protected:
    /// Gives the read-out @a digits cells unless its host has set a number of cells
    /// (SetNumberDigits()): a default of a kind of read-out, such as the clock's whole time.
    /// Requests no repaint.
    void SetDefaultNumberDigits(int digits);
    /// The best client size of this read-out were it to have @a digits cells.
    wxSize BestClientSizeFor(int digits) const;
    /// BestClientSizeFor() the number of cells.
    wxSize DoGetBestClientSize() const override;
    /// A side below zero counts as zero (pwx::detail::NonNegativeSize()).
    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override;
    /// A side below zero counts as zero (pwx::detail::NonNegativeSize()).
    void DoSetClientSize(int width, int height) override;

private:
    friend struct pwx::detail::PaintHooks;

    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

    // The cells for a client area of @a client as vectors, into any DC; no background.
    void Draw(wxDC& dc, const wxSize& client) const;
    // The window's paint: Draw()'s cells, copied from the kept cell pictures; no background.
    void PaintTo(wxDC& window, const wxSize& client);

    pwx::lcddisplay::Colours CurrentColours() const;
    void DrawCell(wxDC& dc, const wxPoint& origin, const pwx::lcddisplay::Cell& cell,
                  const pwx::lcddisplay::Colours& colours) const;
    void DrawColon(wxDC& dc, const wxPoint& origin, const pwx::lcddisplay::Colours& colours) const;

    pwx::lcddisplay::Geometry m_geometry;  // segment length, thickness and spacing; fixed
    int m_digits;
    bool m_digitsSet = false;  // the host has called SetNumberDigits()
    wxString m_value;
    wxColour m_litColour;
    wxColour m_unlitColour;
    // The hold on the cell pictures of its look; made by the first paint that keeps pictures.
    std::unique_ptr<pwx::lcddisplay::CellPictures> m_pictures;

    wxDECLARE_DYNAMIC_CLASS(pwxLCDDisplay);
    wxDECLARE_EVENT_TABLE();
};

#endif  // PWX_LCDDISPLAY_H
