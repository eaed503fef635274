#ifndef PWX_LINEARMETERFACES_H
#define PWX_LINEARMETERFACES_H

// The bar meter's kept faces: what a paint shows with the bar and the value text left out,
// drawn once for the settings in force, and copied together with the bar at each paint.

#include <pwx/detail/painting.h>
#include <pwx/linearmeter.h>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class wxDC;

namespace pwx::detail {

// dc.DrawRectangle(@a rect) with the pen (one pixel wide, of colour @a pen) and the brush
// selected, as GTK draws it on every port: cairo's pen rounds its joins, and so leaves a
// sixteenth of each corner pixel to what lay under it. Windows' GDI draws the corners square;
// there they are blended afterwards. A rectangle thinner than two pixels keeps the toolkit's
// drawing.
void DrawRoundedRectangle(wxDC& dc, const wxRect& rect, const wxColour& pen);
// dc.DrawLine(@a from, @a to), a line along a row or a column, with the pen (one pixel wide,
// of colour @a pen) selected, as GTK draws it on every port: cairo draws both end points and
// rounds the line's caps, which leaves an eighth of each end pixel to what lay under it. GDI
// leaves the last point out and ends the line square; there the ends are blended afterwards.
void DrawRoundedLine(wxDC& dc, const wxPoint& from, const wxPoint& to, const wxColour& pen);

// Everything a bar meter's paint draws that no value changes. The colours are held by value:
// the meter borrows them, and they may change behind it.
struct LinearMeterLook
{
    wxSize client;
    bool horizontal;
    int valueMin;
    int valueMax;
    std::array<int, pwx::linearmeter::kMaxTags> tags;
    int tagCount;
    bool showLimits;
    wxColour fill;
    wxColour border;
    wxColour bar;
    wxColour limitsText;
    wxColour tag;
    wxFont font;
    wxFont hostFont;  // the window's, where the host set it: the context's font for the marks

    bool operator==(const LinearMeterLook& other) const;
};

// What a paint of the window showed, by which a new value needs only the bar's ends and the
// value text repainted: the look, the value text's colour (when shown) and the bar's rectangle.
struct LinearMeterShown
{
    LinearMeterLook look;
    double scale;
    bool valueText;
    wxColour valueTextColour;
    int value;
    wxRect bar;
};

// Which of the bar meter's faces a picture is, and for what: the look, the picture's size and,
// for a corner face, the mix of the bar with the fill it is laid on.
struct LinearMeterFaceKey
{
    enum Kind
    {
        kEmpty,
        kFull,
        kCorner
    };
    // Held once by all the keys of a meter's faces: each holder of a face keeps its key.
    std::shared_ptr<const LinearMeterLook> look;
    wxSize size;
    Kind kind;
    wxColour mix;  // of a corner face; unset for the others

    bool operator==(const LinearMeterFaceKey& other) const;
};

// Three kinds of face, each the size of the meter's picture: over the fill (with the frame),
// over the bar colour everywhere, and over each mix of the bar with the fill that the bar's
// rounded corners show. A paint copies the first, then the bar's rectangle from the second,
// then the bar's two moving corners from the corner faces. Meters of the same look and size
// share every one of them (SharedPicture), and where the marks lie. Each face keeps its
// context selected between paints: a paint only reads them, and making a context costs about
// as much as the copy.
class LinearMeterFaces
{
public:
    // The meter's own drawing steps that the faces are made of.
    struct Steps
    {
        // The fill and the border.
        std::function<void(wxDC& dc)> frame;
        // The limits and the tags, as shown, giving the rectangles they cover to @a marks
        // when it is not null.
        std::function<void(wxDC& dc, std::vector<wxRect>* marks)> marks;
    };

    // Draws the faces (or takes those another meter drew) at @a size (a picture of scale 1)
    // unless they show @a look at it already.
    void Update(const LinearMeterLook& look, const wxSize& size, const Steps& draw);

    // Whether the faces can show @a bar, of the client area they show: a bar of two pixels or
    // more either way inside the border fills its rectangle exactly but for its corners, and
    // so does its copy from the full face; an empty bar shows nothing of it. Thinner bars,
    // bars of negative length and bars that reach the border are not theirs to show.
    bool CanShow(const wxRect& bar) const;
    // Whether @a bar, a pixel thin (drawn as a line, which no copy of the full face gives),
    // may be drawn over the empty face: inside the border, and touching neither the limits
    // nor the tags, which are drawn after the bar.
    bool CanDrawOver(const wxRect& bar) const;
    // Whether a drawing inside @a box could touch a pixel of the limits or the tags.
    bool Touches(const wxRect& box) const;
    // Copies the faces with @a bar, one CanShow() accepts, into @a dc, the meter's buffer,
    // leaving @a text (the box the value text is laid in next, with the reach of its ink;
    // empty for none) as the face shows it. A buffer that holds the last copy, and what was
    // laid over it in its text box, gets back only where the bar's ends moved and the two
    // text boxes lie.
    void CopyTo(wxDC& dc, const wxRect& bar, const wxRect& text);
    // Records that the buffer holds anything else (made anew, or drawn straightforwardly):
    // the next CopyTo() copies the faces whole.
    void DrewOverAnywhere() { m_buffered = false; }
    // Copies the faces with @a bar, one CanShow() accepts, into @a dc within @a area only:
    // the window's own context, clipped to what a paint must cover, which holds nothing of
    // the faces before. Leaves what CopyTo() records of its buffer as it was.
    void CopyWithin(wxDC& dc, const wxRect& bar, const wxRect& area);

    // The face over the fill, by identity (null without one): for the tests, which check that
    // meters of the same look share it.
    const void* EmptyFace();

private:
    using Face = SharedPicture<LinearMeterFaceKey>;

    // Whether every face is there.
    bool IsOk() const;
    // The mix of the bar with the fill in each corner of the bar, as Corners() numbers them.
    static std::array<wxColour, 4> CornerMixes(const LinearMeterLook& look);
    // Has @a face hold the corner face of @a mix, drawing it when no meter has it; whether it
    // does.
    static bool MakeCornerFace(Face& face, const std::shared_ptr<const LinearMeterLook>& look,
                               const wxSize& size, const wxColour& mix, const Steps& draw);
    static void CopyCorner(wxDC& dc, const wxPoint& at, Face& face);

    // What the faces show, and at what size; null when they may show anything.
    std::shared_ptr<const LinearMeterLook> m_look;
    wxSize m_size;
    wxSize m_client;  // the client area the faces show
    bool m_horizontal = true;
    Face m_empty;
    Face m_full;
    // Of the two corners at the bar's moving end (those the paints copy), in the order of
    // Corners(); corners of the same mix hold the same picture. The full face has those of
    // the fixed end.
    std::array<Face, 2> m_corners;
    // What the faces draw over the bar, with a margin: shared, as the faces are.
    std::shared_ptr<const std::vector<wxRect>> m_marks;
    // What the buffer holds: the last CopyTo()'s bar and text box, when m_buffered.
    bool m_buffered = false;
    wxRect m_bufferedBar;
    wxRect m_bufferedText;
};

}  // namespace pwx::detail

#endif  // PWX_LINEARMETERFACES_H
