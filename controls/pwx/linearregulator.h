#ifndef PWX_LINEARREGULATOR_H
#define PWX_LINEARREGULATOR_H

#include <pwx/detail/facecolour.h>
#include <pwx/detail/painting.h>
#include <pwx/events.h>
#include <pwx/keyboard.h>
#include <pwx/linearmeter.h>
#include <pwx/pointerdrag.h>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/control.h>
#include <wx/font.h>

#include <array>
#include <memory>
#include <pwx/export.h>

class wxDC;

namespace pwx::detail {
class LinearRegulatorFaces;
struct LinearRegulatorLook;
struct LinearRegulatorShown;
}  // namespace pwx::detail

/// Geometry of the slide regulator: the scale, the bar, the pointer mapping and the tags'
/// positions, as plain arithmetic on sizes and numbers. Paint and the mouse handler use these
/// functions and nothing else, so what is drawn and what the pointer hits cannot disagree.
///
/// The track is the inside of a 1-pixel outline, as the bar meter's bar lies inside its
/// border: its length, the value text, the limit labels and the tags' strokes and labels are
/// placed by the bar meter's own functions (pwx::linearmeter::InnerLength, ValueTextOrigin,
/// MinimumLabelOrigin, MaximumLabelOrigin, TagStrokeAt, TagLabelOrigin). What is the slide's
/// alone is here: the bar is held within the track, and a tag lies at its value rounded down.
///
/// Positions along the track are counted in pixels from the near end: the x coordinate when the
/// track runs left to right, the distance up from the bottom edge (height - y) when it runs
/// bottom to top.
namespace pwx::linearregulator {

/// Pixels per unit of value. A range whose maximum is not above its minimum gives 0, which puts
/// every value at the near end (see pwxLinearRegulator).
PWX_EXPORT double Scale(int trackLength, int min, int max);

/// The bar length SetValue gives @a value: (value - min) s rounded up, kept within the track
/// (0 .. @a trackLength) so that a value outside the range fills or empties the track.
PWX_EXPORT int BarLength(int value, int min, double s, int trackLength);

/// The position along the track of the pointer at @a point, in a control of @a size.
PWX_EXPORT int PointerPosition(bool horizontal, const wxPoint& point, const wxSize& size);

/// The extent of the control along the track (its width or its height); positions from
/// limit - 1 on lie beyond the track's far end.
PWX_EXPORT int PointerLimit(bool horizontal, const wxSize& size);

/// Whether the pointer position @a p lies on the track, whose extent is @a limit.
PWX_EXPORT bool IsOnTrack(int p, int limit);

/// The value at the track position @a p: min + floor(p / s), with s = (limit - 2) / (max - min).
/// Dividing by s, rather than multiplying by its reciprocal, decides the steps' exact edges.
/// The range must not be empty. A track without length (@a limit of 2 or less: a control two
/// pixels long has the one position 0) gives min.
PWX_EXPORT int ValueAt(int p, int limit, int min, int max);

/// The bar, inside the outline of a client area of @a client: the bar meter's bar
/// (pwx::linearmeter::BarRect), except that a bar of length 0 is the empty wxRect(). A
/// vertical bar always ends on the row above the bottom outline; it reaches the top of the
/// track only when @a atMaximum, so a bar one pixel short of full still looks short of the
/// maximum. The control passes true for a value at or above the maximum: a value above it
/// has the whole track as its bar (see BarLength), and fills it as the maximum does.
PWX_EXPORT wxRect BarRect(bool horizontal, int barLength, bool atMaximum, const wxSize& client);

/// Where the tag @a tag lies along the track: (tag - min) s rounded down.
PWX_EXPORT int TagPosition(int tag, int min, double s);

}  // namespace pwx::linearregulator

/// A slide regulator: a track with a bar whose length shows the value, set by dragging with the
/// left mouse button. The track runs left to right or bottom to top, with the minimum at the
/// near end. It can show the value as a number in its middle, the minimum and maximum as
/// labels at the track's ends, and tag marks with labels.
///
/// While the left button is held after a press inside the control (a double click counts as a
/// press: see pwx/pointerdrag.h), every pointer position on
/// the track sets the value (the step under the pointer), makes the bar end exactly at the
/// pointer, requests a repaint and then sends pwxEVT_LINEARREG_CHANGE (15402; a wxCommandEvent
/// with the control's identifier, the control as event object and the new value in GetInt())
/// to the control's own handler, from where it reaches the parent.
/// The event is sent for every accepted position, also when the value did not change.
/// Positions beyond the track's ends change nothing, and nor does any position while the value
/// lies above the maximum; other mouse events change nothing either, and the pointer is not
/// captured (see pwx/pointerdrag.h).
/// SetValue sets the value and the bar without sending an event. The owner may delete the
/// control, or Destroy() it, in a handler of the change: the event is the last thing the control
/// does with a pointer position.
///
/// Values, ranges and tags are in value units; lengths, positions and sizes in pixels. Only
/// SetValue, the pointer and the keys request a repaint; every other setter is seen at the next
/// paint. While the window shows the look in force (every setting, the size, the scale and the
/// enabled state as they are now) and no focus indicator, such a repaint covers only the bands
/// across the track between the old and the new ends of the bar, a few pixels wider, and the
/// old and the new value text where it is shown; anything else (the first paint, a setting
/// changed since, a resize, a theme or scale change, the focus indicator shown) repaints the
/// whole window. Either way the screen then shows exactly what a repaint of the whole window
/// shows. The faces the slide copies its picture from (the track without and with the whole
/// bar, its labels and tags) are shared by every slide of the process with the same look and
/// size, fonts compared by value; a slide whose look changes moves to the faces of its new
/// look, leaving the others theirs.
///
/// A colour given by reference is copied; one given by pointer is borrowed: the control keeps
/// the pointer, so that colour must outlive every paint. The label font is copied. The control
/// owns its off-screen picture and kept faces, which follow the client size and are made at the
/// screen's scale (pwx::detail::PictureScale: twice the device pixels under GDK_SCALE=2; every
/// position and size here stays logical).
///
/// Choices where the arithmetic would otherwise be undefined:
/// - A range whose maximum is not above its minimum has no steps: the pointer sets nothing and
///   sends nothing, SetValue gives no bar, and every tag lies at the near end.
/// - A bar that would be longer than the track (a value above the maximum) fills the track,
///   every row or column of it as at the maximum; one below the minimum shows no bar.
/// - The tag table holds kMaxTags tags; AddTag ignores any tag beyond that.
/// - A resize repaints the whole face at the new size: the picture, the marks and the pointer
///   mapping follow the client size, and the bar is recomputed from the value for the new
///   track as SetValue gives it.
/// - A size whose width or height is -1 (wxDefaultSize, for instance) is taken from the best
///   size (kDefaultSize at creation, when the track is horizontal); one below -1 counts as 0.
/// - Right to left (SetLayoutDirection(wxLayout_RightToLeft) on the control or its parent):
///   the face is not mirrored, so that the value, the labels and the tags read as ever and the
///   minimum stays at the left; the toolkit reports the pointer's x from the right edge then,
///   and the control counts it from the left again, so the bar ends under the pointer.
/// - A client area without width or height (as a sizer or a splitter may leave it) paints
///   nothing. A construction size past what a picture can hold (pwx::detail::CanHoldPicture:
///   a side over 32767 pixels, or an area over half a billion) leaves the control without its
///   picture: it paints nothing, and the rest of the window is drawn as ever.
/// - The default constructor makes a control without a window: it keeps the defaults, accepts
///   the setters and SetValue (which then uses no client size: the bar stays 0), and may be
///   destroyed; it never paints.
class PWX_EXPORT pwxLinearRegulator : public pwx::detail::SelfPainted<wxControl>
{
public:
    /// Capacity of the tag table.
    static constexpr int kMaxTags = pwx::linearmeter::kMaxTags;
    /// The best (window) size while horizontal, the size the face is designed for, and so the
    /// size taken for a non-positive width or height at creation, when the track is horizontal.
    static const wxSize kDefaultSize;
    /// The best size while vertical: the demo's 50 x 200, wide enough for three-digit tag
    /// labels beside their strokes.
    static const wxSize kDefaultVerticalSize;

    /// No window: Create() makes it (two-step creation, or creation by class name). Range
    /// 0 .. 100, horizontal, value text and limit labels shown; green bar on white in a red
    /// outline.
    pwxLinearRegulator();
    /// Creates the control as a child of @a parent: the default constructor, then Create().
    /// The toolkit makes no child window without a parent: a null @a parent gives the control
    /// the default constructor makes, without a window, and the caller's to delete.
    pwxLinearRegulator(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                       const wxSize& size, long style);
    /// Makes the window of a default-constructed control, as the constructor with the same
    /// arguments does: the control then paints and behaves exactly as one made in one step,
    /// its bar following the client size from the first SetValue() after the call. @a label is
    /// not used. The window's background colour (never seen: the picture covers the window) is
    /// fixed at the theme's colour of the moment, which spares every paint a look-up in the
    /// theme and a paint of the parent under the control. False, and no window, for a null
    /// @a parent or when the toolkit makes none. Call it once. A window made by the toolkit's
    /// own Create (wxControl::Create) instead paints on the toolkit's default background and
    /// keeps no picture until its first paint.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                const wxSize& size, long style);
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
    /// The range as last stored (0..100 by default).
    /// @{
    int GetMin() const { return m_valueMin; }
    int GetMax() const { return m_valueMax; }
    /// @}

    /// true: the track runs left to right; false: bottom to top. Stored for the next paint; the
    /// bar keeps the length of the last SetValue or drag until the next one (or a resize). A
    /// change of orientation changes the best size (kDefaultSize or kDefaultVerticalSize;
    /// InvalidateBestSize() is called) for a sizer's next layout.
    void SetHorizontal(bool on);
    /// Whether the value is drawn as a number in the middle; seen at the next paint.
    void ShowValueText(bool show) { m_showValueText = show; }
    /// Whether the minimum and maximum are drawn at the track's ends; seen at the next paint.
    void ShowLimits(bool show) { m_showLimits = show; }
    /// The font of the limit labels, and of the tag labels when the limits are shown; copied,
    /// seen at the next paint. A font that is not IsOk() leaves the DC's own font. A font too
    /// large to draw (past pwx::detail::kMaxTextPixels) is drawn at the largest size that can
    /// be. The value text is in the window's own font where the host gave it one (SetFont()),
    /// else in the DC's, and in the window's foreground colour (SetForegroundColour()) until
    /// SetValueTextColour() gives it one.
    void SetLabelFont(const wxFont& font) { m_labelFont = font; }

    /// A colour given by reference is copied (a temporary will do); one given by pointer is
    /// borrowed and must outlive every paint. A null pointer, or a colour given by reference
    /// that is not IsOk(), gives the role its default colour back, so the control never
    /// dereferences a colour it was not given. No repaint: the new colour, like a change made
    /// through the lent pointer, shows at the next paint. Defaults: green bar, white fill, red
    /// border and value text, black limit labels and tags.
    /// @{
    void SetBarColour(const wxColour* colour);
    void SetBarColour(const wxColour& colour);
    void SetFillColour(const wxColour* colour);
    void SetFillColour(const wxColour& colour);
    void SetBorderColour(const wxColour* colour);
    void SetBorderColour(const wxColour& colour);
    void SetLimitsTextColour(const wxColour* colour);
    void SetLimitsTextColour(const wxColour& colour);
    void SetValueTextColour(const wxColour* colour);
    void SetValueTextColour(const wxColour& colour);
    void SetTagColour(const wxColour* colour);
    void SetTagColour(const wxColour& colour);
    /// @}

    /// Adds a tag mark with its label at @a value, in value units; drawn at the next paint, no
    /// repaint. A tag outside the range is drawn off the track's end, where the window may not
    /// show it. Ignored once kMaxTags are held.
    void AddTag(int value);
    /// The tags added so far, at most kMaxTags.
    int GetTagCount() const { return m_tagCount; }

    /// The bar's length in pixels along the track, 0 .. track length.
    int GetBarLength() const { return m_barLength; }

    /// Keyboard and wheel use, off by default: the slide then takes the mouse alone, as ever,
    /// and is no Tab stop. Enabled, it is a Tab stop (it accepts the focus, also from the
    /// keyboard, and from a press of the left button, as a stock control does) and, while it
    /// has the focus, the keys move the value (see pwx/keyboard.h) in either orientation
    /// alike: the track runs left to right or bottom to top, so Up and
    /// Right point towards the maximum, Down and Left towards the minimum (under a right to
    /// left layout too, where the face is not mirrored); Page Up and Page Down move a page,
    /// Home and End go to the limits. A notch of the wheel over it is one unit, away from the
    /// user towards the maximum. Each value is held within the range and counts from
    /// GetValue(). A key or notch that changes the value sets it and the bar as SetValue does,
    /// requests a repaint and then sends pwxEVT_LINEARREG_CHANGE as a drag does (the same
    /// type, identifier and event object); one that changes nothing sends nothing, as do all
    /// of them with an empty range. While it has the focus the face shows a dotted rectangle
    /// inside its outline (pwx::detail::DrawFocusIndicator). A disabled slide takes no keys
    /// and no wheel, and its face is greyed (see DoEnable()). Disabling the keyboard use
    /// leaves the focus where it is, but keys and wheel go on to the parent.
    void EnableKeyboard(bool enable = true);
    /// Whether EnableKeyboard() last turned the keys and the wheel on.
    bool IsKeyboardEnabled() const { return m_keyboard; }
    /// The value units Page Up and Page Down move the slide by; a size that is not positive
    /// gives the default back: a tenth of the range, at least 1, following the range.
    void SetPageSize(int units) { m_pageSize = units > 0 ? units : 0; }
    /// The page in use: the size set, or the default the range gives now.
    int GetPageSize() const;
    /// A Tab stop, and a window that takes the focus at all, only with the keyboard enabled.
    bool AcceptsFocus() const override { return m_keyboard; }
    /// The same once the window is made. While the toolkit makes it, true: told no then, it
    /// would refuse the window the focus for good, enabled later or not (as GTK does).
    bool AcceptsFocusFromKeyboard() const override { return m_keyboard || !IsWindowMade(); }

protected:
    /// Repaints the face on every change of IsEnabled(), the parent's included: a disabled
    /// slide shows its face greyed (the composed picture, pwx::detail::KeptPicture::SetGreyed),
    /// an enabled one exactly as ever. The pointer's input is refused while disabled.
    void DoEnable(bool enable) override;

private:
    friend struct pwx::detail::PaintHooks;
    friend struct pwx::detail::SharingHooks;
    long FaceHolders() const;

    void OnMouse(wxMouseEvent& event);
    // With the keyboard enabled, the keys of pwx/keyboard.h and the wheel; others go on.
    void OnKeyDown(wxKeyEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnFocusChange(wxFocusEvent& event);
    // Takes @a value as a key or the wheel gives it: sets it and the bar, repaints and sends
    // the change, as the last thing it does; nothing when it is the value already.
    void TakeKeyValue(int value);
    // What keys and wheel move now; none while they may change nothing.
    std::optional<pwx::keyboard::Setting> KeySetting() const;
    // Recomputes the bar for the new client size and repaints.
    void OnSize(wxSizeEvent& event);
    // kDefaultSize or kDefaultVerticalSize by the orientation, less the border.
    wxSize DoGetBestClientSize() const override;

    void UpdateFromPointer();

    // The whole picture of a client area of @a client, drawn straightforwardly into @a dc, as
    // a paint would without the kept faces. The bar is the one of the last SetValue or drag,
    // whatever @a client is. Needs a control with a window.
    void Draw(wxDC& dc, const wxSize& client) const;
    // Composes the picture of the client area in the off-screen bitmap, exactly as a paint
    // does before its copy to the window. Unless the value is shown as text, it is copied
    // together from kept faces drawn again only when anything they show has changed. Without
    // a window there is no bitmap, and nothing is composed.
    void Compose();
    // The off-screen bitmap as the last Compose() left it, or composed now when a paint has
    // dropped it; wxNullBitmap without a window.
    const wxBitmap& Picture();
    // Paints the face into @a window: straight from the shared faces where they show it
    // exactly, else composed in a picture made for this paint only (greyed, with the focus
    // indicator, the value text, right to left, a scale above 1) and copied. Keeps no picture
    // of its own between paints.
    void PaintTo(wxDC& window, const wxSize& client) override;
    // Paints the face straight into @a window from the shared faces, where they show it
    // exactly; false, having drawn nothing, where not.
    bool PaintFromFaces(wxDC& window, const wxSize& client);

    wxRect CurrentBarRect(const wxSize& client) const;
    // Everything of the picture of a client area of @a client but the bar and the value text.
    pwx::detail::LinearRegulatorLook Look(const wxSize& client) const;
    // Brings the shared faces up to @a look, drawn for a client area of @a client.
    void UpdateFaces(const pwx::detail::LinearRegulatorLook& look, const wxSize& client);
    // After the bar or the value changed: repaints the bar's moving ends and the value text,
    // or the whole window when it may show anything else than the look of now.
    void RefreshBar();
    // Where the value text of @a value lies when drawn with the font of @a dc.
    wxRect ValueTextArea(wxDC& dc, int value, const wxSize& client) const;
    // The value text's colour: the host's for it, else the window's foreground colour where
    // the host set one, else the default.
    wxColour ValueTextColour() const;

    void DrawMarks(wxDC& dc, const wxSize& client) const;
    void DrawTrack(wxDC& dc, const wxSize& client) const;
    void DrawBar(wxDC& dc, const wxRect& bar) const;
    void DrawValueText(wxDC& dc, const wxSize& client) const;
    void DrawLimits(wxDC& dc, const wxSize& client) const;
    void DrawTags(wxDC& dc, const wxSize& client) const;

    pwx::PointerTracker m_pointer;  // outside, inside or dragging
    int m_valueMax = 100;
    int m_valueMin = 0;
    int m_barLength = 0;  // pixels along the track
    int m_currentValue = 0;
    int m_tagCount = 0;
    std::array<int, kMaxTags> m_tags{};
    bool m_horizontal = true;
    bool m_showValueText = true;
    bool m_showLimits = true;
    wxPoint m_lastPointer;              // client coordinates of the last pointer event used
    pwx::detail::KeptPicture m_buffer;  // composed on request, dropped by a paint
    pwx::detail::FaceColour m_barColour;
    pwx::detail::FaceColour m_fillColour;
    pwx::detail::FaceColour m_borderColour;
    pwx::detail::FaceColour m_limitsTextColour;
    pwx::detail::FaceColour m_valueTextColour;
    bool m_hasValueTextColour = false;  // the host gave the value text a colour
    pwx::detail::FaceColour m_tagColour;
    wxFont m_labelFont;  // not set: the DC's own font is used
    // The picture without the bar and with the whole track as the bar, kept between paints.
    std::unique_ptr<pwx::detail::LinearRegulatorFaces> m_faces;
    // What the window shows; none before the first paint.
    std::unique_ptr<pwx::detail::LinearRegulatorShown> m_shown;
    wxRect m_valueTextArea;  // where the last composed picture has the value text
    // The look and the bar the buffer holds as copied from the faces; no look when it holds
    // anything else.
    std::unique_ptr<pwx::detail::LinearRegulatorLook> m_composedLook;
    wxRect m_composedBar;
    bool m_keyboard = false;  // keys and wheel are used, and the slide is a Tab stop
    int m_pageSize = 0;       // value units of a page; 0: a tenth of the range
    pwx::keyboard::WheelNotches m_wheel;
    bool m_focused = false;  // between a focus event and the loss of the focus

    wxDECLARE_DYNAMIC_CLASS(pwxLinearRegulator);
    wxDECLARE_EVENT_TABLE();
};

#endif  // PWX_LINEARREGULATOR_H
