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
struct LinearRegulatorLook;
}  // namespace pwx::detail

/// The slide regulator's geometry: scale, bar, pointer mapping and tag positions, in plain numbers
/// and sizes. Paint and the mouse handler use these alone, so what is drawn and what the pointer
/// hits cannot disagree. The track is the inside of a 1-pixel outline, placed (with the value
/// text, the limit labels and the tags' strokes and labels) by the bar meter's functions in
/// pwx::linearmeter; what is the slide's alone is here. Positions along the track are pixels
/// from the near end: x when the track runs left to right, height - y when bottom to top.
namespace pwx::linearregulator {

/// Pixels per unit of value. A range whose maximum is not above its minimum gives 0, which puts
/// every value at the near end (see pwxLinearRegulator).
PWX_EXPORT double Scale(int trackLength, int min, int max);

/// The bar length SetValue gives @a value: (value - min) s rounded up, kept within the track
/// (0 .. @a trackLength) so that a value outside the range fills or empties the track.
PWX_EXPORT int BarLength(int value, int min, double s, int trackLength);

/// The position along the track of the pointer at @a point, in a client area of @a client.
PWX_EXPORT int PointerPosition(bool horizontal, const wxPoint& point, const wxSize& client);

/// The extent of the client area along the track (its width or its height); positions from
/// limit - 1 on lie beyond the track's far end.
PWX_EXPORT int PointerLimit(bool horizontal, const wxSize& client);

/// Whether the pointer position @a p lies on the track, whose extent is @a limit.
PWX_EXPORT bool IsOnTrack(int p, int limit);

/// The value at the track position @a p: min + floor(p / s), with s = (limit - 2) / (max - min)
/// (divided by s, not multiplied by its reciprocal: that decides the steps' exact edges). The
/// range must not be empty. A track without length (@a limit of 2 or less) gives min.
PWX_EXPORT int ValueAt(int p, int limit, int min, int max);

/// The bar inside the outline of a client area of @a client: pwx::linearmeter::BarRect, except
/// that a bar of length 0 is the empty wxRect(). A vertical bar always ends on the row above the
/// bottom outline and reaches the top of the track only when @a atMaximum, so a bar one pixel
/// short of full still looks short of the maximum. The control passes true for a value at or
/// above the maximum: a value above it fills the whole track (see BarLength) as the maximum does.
PWX_EXPORT wxRect BarRect(bool horizontal, int barLength, bool atMaximum, const wxSize& client);

/// Where the tag @a tag lies along the track: (tag - min) s rounded down.
PWX_EXPORT int TagPosition(int tag, int min, double s);

}  // namespace pwx::linearregulator

/// A slide regulator: a track with a bar whose length shows the value, set by dragging with the
/// left mouse button. The track runs left to right or bottom to top, the minimum at the near end;
/// it can show the value in its middle, the limits at its ends and up to kMaxTags tag marks.
///
/// While the left button is held after a press inside the control (see pwx/pointerdrag.h), each
/// pointer position on the track sets the value of the step under it, ends the bar exactly at the
/// pointer, repaints and then sends pwxEVT_LINEARREG_CHANGE (15402; a wxCommandEvent from the
/// control, with its identifier and the new value in GetInt()), also when the value did not
/// change. Positions beyond the track's ends change nothing, nor does any while the value lies
/// above the maximum; the pointer is not captured. A handler of the change may delete the
/// control. SetValue() sends no event; keys and the wheel are off until EnableKeyboard().
///
/// Values, ranges and tags are in value units; lengths and sizes in logical pixels. A new value
/// repaints only what moves (the screen then equals a full repaint); every other setter shows at
/// the next paint; a resize recomputes the bar and repaints the whole face. A colour given by
/// reference is copied, one given by pointer is borrowed and must outlive every paint. Slides of
/// the same look and size share one face. A range whose maximum is not above its minimum has no
/// steps: the pointer sets nothing, SetValue() gives no bar and every tag lies at the near end. A
/// client area without width or height, or past what a picture can hold, paints nothing. Right to
/// left, the face is not mirrored and the bar still ends under the pointer.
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
    /// outline. Such a control accepts every setter and SetValue() (the bar stays 0), never
    /// paints, and may be destroyed.
    pwxLinearRegulator();
    /// Creates the control as a child of @a parent: the default constructor, then Create(). A
    /// width or height of -1 in @a size is taken from the best size, one below -1 counts as 0.
    /// A null @a parent makes no window: the control is the caller's to delete.
    pwxLinearRegulator(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                       const wxSize& size, long style);
    /// Makes the window of a default-constructed control, as the constructor with the same
    /// arguments does; its bar follows the client size from the next SetValue(). @a label is not
    /// used. The background colour (never seen: the picture covers the window) is fixed at the
    /// theme's colour of the moment. Call it once. False, and no window, for a null @a parent or
    /// when the toolkit makes none. A window made by wxControl::Create instead paints on the
    /// toolkit's default background.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                const wxSize& size, long style);
    ~pwxLinearRegulator() override;

    /// Sets the value and the bar from it, for the client size and direction of the moment, and
    /// repaints what moves; sends no event. Any int is used as given: above the maximum the bar
    /// fills the track as at the maximum, below the minimum there is none.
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
    /// change invalidates the best size (kDefaultSize or kDefaultVerticalSize).
    void SetHorizontal(bool on);
    /// Whether the value is drawn as a number in the middle; seen at the next paint.
    void ShowValueText(bool show) { m_showValueText = show; }
    /// Whether the minimum and maximum are drawn at the track's ends; seen at the next paint.
    void ShowLimits(bool show) { m_showLimits = show; }
    /// The font of the limit labels, and of the tag labels when the limits are shown; copied,
    /// seen at the next paint. A font that is not IsOk() leaves the DC's own font; one too large
    /// to draw (past pwx::detail::kMaxTextPixels) is drawn at the largest size that can be. The
    /// value text is in the window's font where the host set one (SetFont()), else in the DC's,
    /// and in the window's foreground colour until SetValueTextColour() gives it one.
    void SetLabelFont(const wxFont& font) { m_labelFont = font; }

    /// A colour given by reference is copied (a temporary will do); one given by pointer is
    /// borrowed and must outlive every paint. A null pointer, or a reference that is not IsOk(),
    /// gives the role its default back. No repaint: the new colour, like a change made through
    /// the lent pointer, shows at the next paint. Defaults: green bar, white fill, red border
    /// and value text, black limit labels and tags.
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

    /// Turns keyboard and wheel use on or off (off by default: the slide takes the mouse alone
    /// and is no Tab stop). On, it is a Tab stop, takes the focus from a press of the left button
    /// and, while focused, shows a dotted focus rectangle inside its outline and takes the keys of
    /// pwx/keyboard.h: Up and Right towards the maximum, Down and Left towards the minimum (also
    /// right to left, the face not being mirrored), Page Up and Page Down by a page, Home and End
    /// to the limits; a wheel notch over it, away from the user, is one unit towards the
    /// maximum. Values are held within the range. A key or notch that changes the value sets it
    /// as SetValue() does, repaints and then sends pwxEVT_LINEARREG_CHANGE as a drag does; one
    /// that changes nothing sends nothing, as do all with an empty range or while disabled.
    /// Turned off, the focus stays where it is, but keys and wheel go on to the parent.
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
    /// slide shows its face greyed and refuses the pointer; an enabled one shows it as ever.
    void DoEnable(bool enable) override;

private:
    friend struct pwx::detail::PaintHooks;
    friend struct pwx::detail::SharingHooks;
    struct Pictures;
    // How many slides, this one included, hold its face; 0 before its first paint.
    long FaceHolders() const;

    void OnMouse(wxMouseEvent& event);
    // With the keyboard enabled, the keys of pwx/keyboard.h and the wheel; others go on.
    void OnKeyDown(wxKeyEvent& event);
#ifdef __WXMSW__
    // The arrows and Page Up and Down reach the control, not the dialog navigation.
    bool MSWHandleMessage(WXLRESULT* result, WXUINT message, WXWPARAM wParam,
                          WXLPARAM lParam) override;
#endif
    void OnWheel(wxMouseEvent& event);
    void OnFocusChange(wxFocusEvent& event);
    // Sets the value a key or the wheel gives, repaints and then sends the change, if it differs.
    void TakeKeyValue(int value);
    // What keys and wheel move now; none while they may change nothing.
    std::optional<pwx::keyboard::Setting> KeySetting() const;
    // Recomputes the bar for the new client size and repaints.
    void OnSize(wxSizeEvent& event);
    // kDefaultSize or kDefaultVerticalSize by the orientation, less the border.
    wxSize DoGetBestClientSize() const override;

    void UpdateFromPointer();

    // The whole picture drawn straightforwardly into @a dc, without the faces; needs a window.
    void Draw(wxDC& dc, const wxSize& client) const;
    // Composes the client area's picture in the buffer as a paint does; none without a window.
    void Compose();
    // The buffer as the last Compose() left it, or composed now; wxNullBitmap without a window.
    const wxBitmap& Picture();
    // Paints the face into @a window, keeping no picture of its own between paints.
    void PaintTo(wxDC& window, const wxSize& client) override;
    // Paints straight from the shared faces where they show the face exactly; false, drawing
    // nothing, where not.
    bool PaintFromFaces(wxDC& window, const wxSize& client);

    wxRect CurrentBarRect(const wxSize& client) const;
    // Everything of the picture of a client area of @a client but the bar and the value text.
    pwx::detail::LinearRegulatorLook Look(const wxSize& client) const;
    // Brings the shared faces up to @a look, drawn for a client area of @a client.
    void UpdateFaces(const pwx::detail::LinearRegulatorLook& look, const wxSize& client);
    // Repaints the bar's moving ends and the value text, or the whole window when needed.
    void RefreshBar();
    // Where the value text of @a value lies when drawn with the font of @a dc.
    wxRect ValueTextArea(wxDC& dc, int value, const wxSize& client) const;
    // The host's colour for the value text, else the window's foreground where set, else default.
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
    wxPoint m_lastPointer;  // client coordinates of the last pointer event used
    pwx::detail::FaceColour m_barColour;
    pwx::detail::FaceColour m_fillColour;
    pwx::detail::FaceColour m_borderColour;
    pwx::detail::FaceColour m_limitsTextColour;
    pwx::detail::FaceColour m_valueTextColour;
    bool m_hasValueTextColour = false;  // the host gave the value text a colour
    pwx::detail::FaceColour m_tagColour;
    wxFont m_labelFont;       // not set: the DC's own font is used
    bool m_keyboard = false;  // keys and wheel are used, and the slide is a Tab stop
    int m_pageSize = 0;       // value units of a page; 0: a tenth of the range
    pwx::keyboard::WheelNotches m_wheel;
    bool m_focused = false;                // between a focus event and the loss of the focus
    std::unique_ptr<Pictures> m_pictures;  // what the paints keep between them

    wxDECLARE_DYNAMIC_CLASS(pwxLinearRegulator);
    wxDECLARE_EVENT_TABLE();
};

#endif  // PWX_LINEARREGULATOR_H
