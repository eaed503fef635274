#ifndef PWX_LINEARREGULATOR_H
#define PWX_LINEARREGULATOR_H

#include <pwx/events.h>
#include <pwx/pointerdrag.h>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/control.h>
#include <wx/font.h>

#include <array>
#include <memory>

class wxDC;

/// Geometry of the slide regulator: the track, the bar, the pointer mapping and the marks, as
/// plain arithmetic on sizes and numbers. Paint and the mouse handler use these functions and
/// nothing else, so what is drawn and what the pointer hits cannot disagree.
///
/// The track is the inside of a 1-pixel outline. Positions along it are counted in pixels from
/// the near end: the x coordinate when the track runs left to right, the distance up from the
/// bottom edge (height - y) when it runs bottom to top.
namespace pwx::slide {

/// Pixels of track between the outline's two ends: width - 2 or height - 2.
int TrackLength(const wxSize& size, bool horizontal);

/// Pixels per unit of value. A range whose maximum is not above its minimum gives 0, which puts
/// every value at the near end (see pwxLinearRegulator).
double Scale(int trackLength, int min, int max);

/// The bar length SetValue gives @a value: (value - min) s rounded up, kept within the track
/// (0 .. @a trackLength) so that a value outside the range fills or empties the track.
int BarLength(int value, int min, double s, int trackLength);

/// The position along the track of the pointer at @a point, in a control of @a size.
int PointerPosition(const wxPoint& point, const wxSize& size, bool horizontal);

/// The extent of the control along the track (its width or its height); positions from
/// limit - 1 on lie beyond the track's far end.
int PointerLimit(const wxSize& size, bool horizontal);

/// Whether the pointer position @a p lies on the track, whose extent is @a limit.
bool IsOnTrack(int p, int limit);

/// The value at the track position @a p: min + floor(p / s), with s = (limit - 2) / (max - min).
/// Dividing by s, rather than multiplying by its reciprocal, decides the steps' exact edges.
/// The range must not be empty. A track without length (@a limit of 2 or less: a control two
/// pixels long has the one position 0) gives min.
int ValueAt(int p, int limit, int min, int max);

/// The bar, inside the outline of a client area of @a client. A vertical bar always ends on the
/// row above the bottom outline; it reaches the top of the track only when @a atMaximum, so a
/// bar one pixel short of full still looks short of the maximum. Empty when the length is 0.
wxRect BarRect(const wxSize& client, bool horizontal, int barLength, bool atMaximum);

/// Where the tag @a tag lies along the track: (tag - min) s rounded down.
int TagPosition(int tag, int min, double s);

/// A tag's tick, which rises from the bottom edge (horizontal) or points in from the right
/// edge (vertical), and the top-left corner of its label.
struct TagMark
{
    wxPoint from;
    wxPoint to;
    wxPoint label;
};

/// The tick and label of a tag at track position @a p whose label measures @a labelExtent.
TagMark TagMarkAt(const wxSize& client, bool horizontal, int p, const wxSize& labelExtent);

/// Top-left corners of the minimum's and the maximum's labels: at the near and far ends of the
/// track, centred across it.
struct LimitLabels
{
    wxPoint min;
    wxPoint max;
};

LimitLabels LimitLabelsAt(const wxSize& client, bool horizontal, const wxSize& minExtent,
                          const wxSize& maxExtent);

/// Top-left corner of the current value's number, centred in the client area.
wxPoint ValueTextAt(const wxSize& client, const wxSize& extent);

} // namespace pwx::slide

/// A slide regulator: a track with a bar whose length shows the value, set by dragging with the
/// left mouse button. The track runs left to right or bottom to top, with the minimum at the
/// near end. It can show the value as a number in its middle, the minimum and maximum as
/// labels at the track's ends, and tag marks with labels.
///
/// While the left button is held after a press inside the control, every pointer position on
/// the track sets the value (the step under the pointer), makes the bar end exactly at the
/// pointer, requests a repaint and then sends pwxEVT_LINEARREG_CHANGE (15402; a wxCommandEvent
/// with the control's identifier and the control as event object, carrying no value) to the
/// control's own handler, from where it reaches the parent: the owner reads the new value.
/// The event is sent for every accepted position, also when the value did not change.
/// Positions beyond the track's ends change nothing, and nor does any position while the value
/// lies above the maximum; other mouse events change nothing either, and the pointer is not
/// captured (see pwx/pointerdrag.h).
/// SetValue sets the value and the bar without sending an event.
///
/// Values, ranges and tags are in value units; lengths, positions and sizes in pixels. Only
/// SetValue and the pointer request a repaint; every other setter is seen at the next paint.
///
/// The colours are borrowed: the control keeps the pointers, so each colour must outlive every
/// paint. The label font is copied. The control owns its off-screen picture, made once at
/// construction with the construction size, which the pointer mapping also keeps using; the
/// bar, the marks and the picture follow the client size.
///
/// Choices where the arithmetic would otherwise be undefined:
/// - A range whose maximum is not above its minimum has no steps: the pointer sets nothing and
///   sends nothing, SetValue gives no bar, and every tag lies at the near end.
/// - A bar that would be longer than the track (a value above the maximum) fills the track;
///   one below the minimum shows no bar.
/// - The tag table holds kMaxTags tags; AddTag ignores any tag beyond that.
/// - The picture and the pointer mapping keep the construction size when the window is resized
///   later; the bar and the marks follow the client size. A window grown beyond the
///   construction size shows the picture in its top-left part only.
/// - A size whose width or height is not positive (wxDefaultSize, for instance) is taken as
///   kDefaultSize in that direction.
/// - The default constructor makes a control without a window: it keeps the defaults, accepts
///   the setters and SetValue (which then uses no client size: the bar stays 0), and may be
///   destroyed; it never paints.
class pwxLinearRegulator : public wxControl
{
public:
    /// Capacity of the tag table.
    static constexpr int kMaxTags = 10;
    /// The size taken for a non-positive width or height.
    static const wxSize kDefaultSize;

    /// No window (for creation by class name); there is no separate creation step.
    pwxLinearRegulator();
    /// Creates the control as a child of @a parent; @a label is not used. Range 0 .. 100,
    /// horizontal, value text and limit labels shown; green bar on white in a red outline.
    /// The window's background colour (never seen: the picture covers the window) is fixed
    /// at the theme's colour of the moment, which spares every paint a look-up in the theme
    /// and a paint of the parent under the control.
    pwxLinearRegulator(wxWindow* parent, wxWindowID id, const wxString& label,
                       const wxPoint& pos, const wxSize& size, long style);
    ~pwxLinearRegulator() override;

    /// Sets the value and the bar from it, for the client size and direction of the moment,
    /// and requests a repaint; sends no event. The value is used as given, outside the range
    /// too (the bar then fills or empties the track).
    void SetValue(int value);
    /// The value last set, by SetValue or by the pointer.
    int GetValue() const { return m_currentValue; }
    /// Stores the range of the track, in value units; no repaint, not clamped. The limit labels
    /// and the tags follow at the next paint; the bar is not recomputed until the next SetValue
    /// or drag.
    void SetValueRange(int min, int max);

    /// true: the track runs left to right; false: bottom to top. Stored for the next paint; the
    /// bar keeps the length of the last SetValue or drag until the next one.
    void SetHorizontal(bool on) { m_horizontal = on; }
    /// Whether the value is drawn as a number in the middle; seen at the next paint.
    void ShowValueText(bool show) { m_showValueText = show; }
    /// Whether the minimum and maximum are drawn at the track's ends; seen at the next paint.
    void ShowLimits(bool show) { m_showLimits = show; }
    /// The font of the limit labels, and of the tag labels when the limits are shown; copied,
    /// seen at the next paint. A font that is not IsOk() leaves the DC's own font.
    void SetLabelFont(const wxFont& font) { m_labelFont = font; }

    /// The colours are borrowed: each must outlive every paint. A null pointer gives the role
    /// its default colour back, so the control never dereferences a colour it was not given.
    /// No repaint: the new colour, like a change made through the lent pointer, shows at the
    /// next paint. Defaults: green bar, white fill, red border and value text, black limit
    /// labels and tags.
    void SetBarColour(const wxColour* colour);
    void SetFillColour(const wxColour* colour);
    void SetBorderColour(const wxColour* colour);
    void SetLimitsTextColour(const wxColour* colour);
    void SetValueTextColour(const wxColour* colour);
    void SetTagColour(const wxColour* colour);

    /// Adds a tag mark with its label at @a value, in value units; drawn at the next paint, no
    /// repaint. A tag outside the range is drawn off the track's end, where the window may not
    /// show it. Ignored once kMaxTags are held.
    void AddTag(int value);
    int GetTagCount() const { return m_tagCount; }

    /// The bar's length in pixels along the track, 0 .. track length.
    int GetBarLength() const { return m_barLength; }

    /// Composes the whole picture of a client area of @a client, as a paint does before copying
    /// it to the window, into any DC (the control's own off-screen bitmap when it paints). The bar
    /// is the one of the last SetValue or drag, whatever @a client is. Needs a control with a
    /// window.
    void Draw(wxDC& dc, const wxSize& client) const;

    /// Composes the picture in the control's off-screen bitmap exactly as a paint does before
    /// its Blit, and returns that bitmap. Unless the value is shown as text, the picture is
    /// copied together from kept pictures of the whole face: one with an empty track, one with
    /// a full bar, and one whose bar has the bar's end all along (the pen's rounded corners
    /// shade the two pixels at the end). They are drawn again whenever anything they show has
    /// changed: the size, the direction, a colour (also one changed through the pointer the
    /// control borrows), the range, the font, the limits or the tags. The result is the
    /// picture Draw gives, pixel for pixel. The bitmap stays the control's. Without a window
    /// there is no bitmap: returns wxNullBitmap and draws nothing.
    const wxBitmap& Compose();

    /// The theme's font and colours, asked of the theme once when the control is made: a
    /// control of the toolkit asks again each time a paint opens its context, at a cost
    /// comparable to composing the whole picture.
    wxVisualAttributes GetDefaultAttributes() const override { return m_themeAttributes; }

private:
    void OnMouse(wxMouseEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    void UpdateFromPointer();

    /// Everything of the picture but the bar and the value's text.
    struct FaceKey
    {
        wxSize client;
        bool horizontal;
        bool showLimits;
        int valueMin;
        int valueMax;
        wxColour bar;
        wxColour fill;
        wxColour border;
        wxColour limitsText;
        wxColour tag;
        wxFont labelFont;
        std::array<int, kMaxTags> tags;
        int tagCount;

        bool operator==(const FaceKey& other) const;
    };
    FaceKey CurrentFaceKey(const wxSize& client) const;
    wxRect CurrentBarRect(const wxSize& client) const;
    bool CanComposeFromFaces(const wxSize& client, const wxRect& bar) const;
    void UpdateFaces(const wxSize& client);
    wxBitmap BarEndsFace(const wxSize& client) const;

    void DrawPicture(wxDC& dc, const wxSize& client, const wxRect& bar, bool valueText) const;
    void DrawMarks(wxDC& dc, const wxSize& client) const;
    void DrawTrack(wxDC& dc, const wxSize& client) const;
    void DrawBar(wxDC& dc, const wxRect& bar) const;
    void DrawValueText(wxDC& dc, const wxSize& client) const;
    void DrawLimits(wxDC& dc, const wxSize& client) const;
    void DrawTags(wxDC& dc, const wxSize& client) const;

    pwx::PointerState m_pointerState = pwx::PointerState::Outside;
    int m_valueMax = 100;
    int m_valueMin = 0;
    int m_barLength = 0;               // pixels along the track
    int m_currentValue = 0;
    int m_tagCount = 0;
    std::array<int, kMaxTags> m_tags{};
    bool m_horizontal = true;
    bool m_showValueText = true;
    bool m_showLimits = true;
    wxPoint m_lastPointer;             // client coordinates of the last pointer event used
    wxSize m_size;                     // construction size: the pointer mapping uses it
    std::unique_ptr<wxBitmap> m_buffer;  // the picture is composed here, then blitted
    const wxColour* m_barColour;
    const wxColour* m_fillColour;
    const wxColour* m_borderColour;
    const wxColour* m_limitsTextColour;
    const wxColour* m_valueTextColour;
    const wxColour* m_tagColour;
    wxFont m_labelFont;                // not set: the DC's own font is used
    std::unique_ptr<wxBitmap> m_emptyFace;  // the picture without a bar
    std::unique_ptr<wxBitmap> m_fullFace;   // the picture with the whole track as the bar
    std::unique_ptr<wxBitmap> m_endsFace;   // the full bar with its far end's shading all along
    FaceKey m_faceKey{};                    // what both show
    wxVisualAttributes m_themeAttributes;  // the theme's, as they were at creation

    wxDECLARE_DYNAMIC_CLASS(pwxLinearRegulator);
    wxDECLARE_EVENT_TABLE();
};

#endif // PWX_LINEARREGULATOR_H
