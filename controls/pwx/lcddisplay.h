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

/// Layout and shapes of the seven-segment read-out, in logical units.
///
/// The read-out is drawn in a fixed logical space of Width(n) x Height() units that the control
/// scales uniformly to its client area, so everything here is independent of the window size.
/// Paint uses these functions and nothing else, so a test of them is a test of what is drawn.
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

/// Paint draws at most this many cells. A larger digit count is kept as given but painted as this
/// many cells: beyond it the cells of any real window are far below a pixel wide, and an unbounded
/// count would make a single paint run for hours.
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

/// Each side of a client area is held within [0, kMaxClientSide] before it is fitted: 16
/// million pixels lie far past any window, and the origin of any size then fits an int.
constexpr int kMaxClientSide = 1 << 24;

/// The read-out's best size is the logical read-out at two fifths of a pixel per unit: the
/// default segment length, thickness and spacing (40, 10, 5) then come out as whole pixels
/// (16, 4, 2), and six cells take 134 x 36 pixels, near the demo's 150 x 40 window.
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

// The paint's own: the colours of a cell and the kept pictures of the cells.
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
/// The read-out keeps its proportions at any size: it is scaled uniformly to fit the client area
/// and centred in it, and drawn straight to the window over the background colour, which the
/// window's ordinary erase provides and which also outlines the segments. Every cell paints all
/// of its segments, so changing the text needs no erase; a resize erases and repaints the whole
/// client area. Its best client size is that of its cells at two fifths of a pixel per unit
/// of the geometry (pwx::lcddisplay::BestClientSize: 134 x 36 for six cells), so a read-out
/// made with wxDefaultSize, or laid out by a sizer, shows its cells at that size; it follows
/// SetNumberDigits.
///
/// A read-out never mirrors: under a right-to-left layout (asked of the control, or of its
/// parent before or after the control was made) the cells stand in the text's order, left to
/// right, each glyph as in a left-to-right one, as numbers are written in every language. Its
/// own layout direction stays wxLayout_LeftToRight.
///
/// A cell's picture depends only on its content, its place and the colours, so the paint keeps
/// the picture of each (place, content) it has drawn and copies it instead of drawing the
/// segments again. Drawn into a memory context the pixels are exactly those the segments give
/// there. On the screen the window's paint context rounds the anti-aliased edges a little
/// differently from a picture's, so the read-out differs from its segments drawn straight to
/// the window at edge pixels only (pixels next to one of another colour): by at most 32 of 255
/// in a channel (up to 17 seen), and on a screen of scale 2, where the two contexts round a
/// few edge pixels further apart, by at most 64 (up to 57 seen); solid interiors are equal.
/// Where the pixels of neighbouring cells would meet (a read-out a few pixels wide), the later
/// cell is drawn as vectors over the earlier one, as without the pictures. The pictures are made again when the size, the number
/// of cells, a colour or the screen's scale has changed, and their number and total area are
/// bounded. Read-outs of the same look (client size, number of cells, colours and screen scale,
/// clocks included) keep one set of pictures between them: the first to show a cell draws its
/// picture, the others copy that one, so a page of like read-outs costs little more than their
/// windows. A change of one read-out's look takes it to the pictures of its new look and leaves
/// the others' as they were; the pictures of a look go with the last read-out that shows it. The pictures are made in the window's device pixels (twice as many on each side on
/// a screen of scale 2, pwx::detail::PictureScale) while the layout stays in logical pixels,
/// so the cells are as sharp there as their vectors. A client area without width or height
/// paints nothing; one past what a picture can hold (pwx::detail::CanHoldPicture: a side over
/// 32767 device pixels, or an area over half a billion) keeps no pictures and draws every cell
/// as vectors, so it still shows the whole read-out.
///
/// The colours are the control's own, kept by value: lit segments (0, 255, 0) and unlit ones
/// (0, 64, 0) are fixed, and the background, black from construction, is the window's background
/// colour, which an owner may change with SetBackgroundColour; a paint picks up whatever it is
/// then. The control owns its hold on the cell pictures of its look, shared as above, and
/// nothing else.
class PWX_EXPORT pwxLCDDisplay : public wxWindow
{
public:
    /// Creates the read-out as a child of @a parent, identifier wxID_ANY, with a sunken border
    /// and a black background: six cells, empty text. The size is in pixels and is also the
    /// smallest a sizer gives it; wxDefaultSize, or a side of -1, takes the best size (see
    /// the class comment) for that side. It does not paint until the system asks.
    ///
    /// The toolkit makes no child window without a parent: with a null @a parent the read-out
    /// is made without a window (GetHandle() is null). It keeps its defaults, accepts its
    /// setters, never paints, and is the caller's to delete (or Destroy()).
    pwxLCDDisplay(wxWindow* parent, const wxPoint& pos, const wxSize& size);
    /// No window, the defaults above: Create() makes the window (two-step creation, or creation
    /// by class name). Until then the read-out is as one made without a parent.
    pwxLCDDisplay();
    /// Makes the window of a default-constructed read-out, as the constructor with the same
    /// arguments does (which is the default constructor, then this): the read-out then paints
    /// exactly as one made in one step, settings given before the call included. False, and
    /// no window, for a null @a parent or when the toolkit makes none. Call it once.
    bool Create(wxWindow* parent, const wxPoint& pos, const wxSize& size);
    ~pwxLCDDisplay() override;

    /// Sets the number of cells; the value is kept as given. Requests a repaint without erase;
    /// a count that changes the best size lets the sizers know (InvalidateBestSize()).
    /// A count of 0 or less shows no cells, only the background; a count above
    /// pwx::lcddisplay::kMaxPaintedDigits is painted as that many cells.
    void SetNumberDigits(int digits);
    /// The count as last set, not held to the painted range.
    int GetNumberDigits() const { return m_digits; }

    /// Sets the text shown, copied; any text is accepted and interpreted only when painting
    /// (see pwx::lcddisplay::LayoutCells). Requests a repaint without erase.
    void SetValue(const wxString& text);
    /// The text as last set, before any interpretation.
    const wxString& GetValue() const { return m_value; }

    /// Keeps the read-out's own layout left to right whatever @a dir is: a number is not
    /// mirrored. The read-out's place in a right-to-left parent is the parent's, and mirrors
    /// as any child's does.
    void SetLayoutDirection(wxLayoutDirection dir) override;

    /// Shows and takes no input: never takes the focus, so never a Tab stop (the clock, a
    /// read-out too, inherits this).
    bool AcceptsFocus() const override { return false; }

    /// Repaints what is invalid now, as wxWindow::Update() does, without the toolkit's wait for
    /// the X server first (pwx::detail::UpdateWithoutWaiting()): the cells are finished
    /// pictures, and nothing a paint does waits on what was sent before it.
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

    // Draws the cells as a paint of a client area of @a clientSize does, into any DC, the
    // segments as vectors. Leaves the DC's user scale and device origin set for the read-out
    // and fills no background. A client area without width or height draws nothing.
    void Draw(wxDC& dc, const wxSize& clientSize) const;
    // Paints the cells as the window's paint does, with the same pixels as Draw: copies of the
    // kept cell pictures, made on first use, and the vector drawing where cells would meet.
    // Like Draw it fills no background.
    void PaintTo(wxDC& window, const wxSize& clientSize);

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
    std::unique_ptr<pwx::lcddisplay::CellPictures> m_pictures;  // made by the first paint that
                                                                // keeps pictures; holds the
                                                                // set of its look

    wxDECLARE_DYNAMIC_CLASS(pwxLCDDisplay);
    wxDECLARE_EVENT_TABLE();
};

#endif  // PWX_LCDDISPLAY_H
