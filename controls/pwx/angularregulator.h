#ifndef PWX_ANGULARREGULATOR_H
#define PWX_ANGULARREGULATOR_H

#include <pwx/detail/facecolour.h>
#include <pwx/detail/painting.h>
#include <pwx/dialangle.h>
#include <pwx/events.h>
#include <pwx/keyboard.h>
#include <pwx/pointerdrag.h>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/control.h>
#include <wx/region.h>

#include <array>
#include <memory>
#include <pwx/export.h>

class wxDC;
class wxImage;

/// Geometry of the knob regulator: the dial, the pointer mapping and the marks, as plain
/// arithmetic on sizes and numbers. Paint and the mouse handler use these functions and nothing
/// else, so what is drawn and what the pointer hits cannot disagree.
///
/// Angles are dial angles (see pwx/dialangle.h): 0 degrees points left, 90 up, growing clockwise.
namespace pwx::angularregulator {

/// The dial of a control of a given size. Every radius derives from the height, so a control
/// wider than high shows its dial centred with empty space at both sides.
struct PWX_EXPORT Dial
{
    int cx;  ///< centre, width / 2
    int cy;  ///< centre, height / 2
    int r;   ///< outer radius, height / 2

    /// The knob runs on this circle.
    int KnobRadius() const { return r - kKnobInset; }
    /// The ring between the two circles is this many pixels wide.
    static constexpr int kRingWidth = 10;
    /// The knob's circle lies this far inside the outer edge.
    static constexpr int kKnobInset = 22;
    /// Limit and tag marks run inwards from the outer edge over this many pixels.
    static constexpr int kMarkLength = 7;
    /// Diameter of the knob.
    static constexpr int kKnobSize = 10;
};

/// The dial of a client area of @a size.
PWX_EXPORT Dial DialFor(const wxSize& size);

/// The bounding box of the outer circle (the ring's outside edge) of @a dial.
PWX_EXPORT wxRect OuterCircleRect(const Dial& dial);
/// The bounding box of the inner circle (the disc inside the ring) of @a dial.
PWX_EXPORT wxRect InnerCircleRect(const Dial& dial);

/// Degrees of dial per unit of value. A range whose maximum is not above its minimum has no
/// arc to spread over and gives 0 (see pwxAngularRegulator).
PWX_EXPORT double DegreesPerUnit(int min, int max, int startAngle, int endAngle);

/// The dial angle of the direction from the centre to @a point, in degrees in [0, 360).
/// The distance plays no part; a point on the centre counts as 180 (pointing right).
PWX_EXPORT double PointerDegrees(const Dial& dial, const wxPoint& point);

/// The same direction in radians, in [0, 2 pi): where an accepted pointer puts the knob.
PWX_EXPORT double PointerRadians(const Dial& dial, const wxPoint& point);

/// The unrounded value of the dial angle @a degrees, counted from @a startAngle in steps of
/// @a k degrees. With a negative start angle, the directions from start + 360 up to 360 count
/// from the start of the arc. @a k must not be 0.
PWX_EXPORT double PointerValue(double degrees, int startAngle, double k);

/// Whether a pointer value lies in the range; only then does the pointer set the value.
PWX_EXPORT bool IsAccepted(double pointerValue, int min, int max);

/// The value an accepted pointer value sets: rounded up to the next whole number.
PWX_EXPORT int ValueFor(double pointerValue);

/// Where SetValue(@a value) places the knob, in radians: value k + start + 360 degrees (the
/// full turn added changes no direction).
PWX_EXPORT double KnobRadiansFor(int value, int startAngle, double k);

/// The knob's centre for the knob angle @a radians, before any truncation.
PWX_EXPORT DialPoint KnobCentre(const Dial& dial, double radians);

/// The knob's bounding box around @a centre, each coordinate of the centre truncated.
PWX_EXPORT wxRect KnobRect(const DialPoint& centre);

/// A radial stroke from the outer edge inwards.
struct PWX_EXPORT Mark
{
    /// The end on the dial's radius.
    wxPoint from;
    /// Dial::kMarkLength pixels nearer the centre; as a line's last point it is not drawn.
    wxPoint to;
};

/// The limit mark at the dial angle @a degrees; each end point is truncated as a whole.
PWX_EXPORT Mark LimitMark(const Dial& dial, int degrees);

/// The angle at which the limit mark of @a startAngle is drawn: one full turn added when it
/// is negative.
PWX_EXPORT int StartLimitDegrees(int startAngle);

/// The tag mark of the value @a tag. Each offset from the centre is truncated before it is
/// taken from the centre, so a tag mark can lie one pixel off a limit mark at the same angle.
PWX_EXPORT Mark TagMark(const Dial& dial, int tag, int startAngle, double k);

}  // namespace pwx::angularregulator

/// A rotary knob: a ring around a disc, two limit marks at the ends of the usable arc, optional
/// tag marks, and a small round knob that the user turns with the left mouse button.
///
/// The value v sits at the dial angle start + v k, where k is the arc divided by the range
/// (maximum - minimum); the minimum is not subtracted. While the left button is held after a
/// press inside the control (a double click counts as a press: see pwx/pointerdrag.h), every
/// pointer position requests a repaint, and one whose direction
/// maps to a value within the range sets the value to that number rounded up, moves the knob to
/// the pointer's exact direction and sends pwxEVT_ANGULARREG_CHANGE (15403; a wxCommandEvent with
/// the control's identifier, the control as event object and the new value in GetInt()) to the
/// control's own handler, from where it reaches the parent. The event is sent before the knob
/// moves, with the new value already stored, and for every accepted position, also when the
/// value did not change. Other directions leave value and knob alone and send nothing. Other
/// mouse events change nothing; the pointer is not captured (see pwx/pointerdrag.h). SetValue
/// sets the value and moves the knob to it without sending an event: GetValue reports the value
/// last set, by SetValue or by the pointer (0 before either). The owner may delete the control,
/// or Destroy() it, in a handler of the change: the control touches nothing of itself once the
/// event returns.
///
/// Angles are dial angles in degrees (pwx/dialangle.h: 0 left, 90 up, growing clockwise); values,
/// ranges and tags are in value units; sizes and rectangles in pixels of the client area.
///
/// A colour given by reference is copied; one given by pointer is borrowed: the control keeps
/// the pointer, so that colour must outlive every paint. Only SetValue, the pointer and the
/// keys request a repaint; every other setter is seen at the next paint. While the window shows
/// the face of the settings in force (its colours, range, angles, tags, size, scale, enabled
/// state and focus indicator as they are now), such a repaint covers only the knob where the
/// window shows it and where it is now, each with a margin of a few pixels for its outline;
/// anything else (the first paint, a setting changed since, a resize, a theme or scale change)
/// repaints the whole window. Either way the screen then shows exactly what a repaint of the
/// whole window shows.
///
/// The face follows the client area: the dial, the marks, the knob and the pointer mapping are
/// those of DialFor(client size) as it is at each paint and each pointer event, so a control
/// resized by the host or a sizer repaints its whole face at the new size (a resize repaints the
/// whole window) and a press maps to the value under the pointer there. A client area wider than
/// high keeps the dial's radius from the height, centred (see Dial). The best size is
/// kDefaultSize as a whole window; a border the style asks for is taken from its client area.
/// The control owns its off-screen pictures, made at the client size and at the screen's scale
/// (pwx::detail::PictureScale: twice the pixels on a screen the toolkit doubles, so that the
/// circles' edges are drawn at the screen's own resolution), and made again when either changes.
/// The picture of the face without the knob is shared by every knob of the process with the
/// same settings, background and size: a page of like knobs keeps one face between them, and
/// a knob whose settings change moves to the face of its new settings (drawn, or taken from a
/// knob that shows it), leaving the others theirs. Each knob keeps only a picture of its knob's
/// area; the whole picture is composed for a paint that needs it (a greyed face, a mirrored
/// one, a knob outside the disc) and dropped after it.
///
/// Outside the outer circle the face shows the background. While the control keeps the colour
/// it took from its parent, a paint leaves those pixels to the parent, so that whatever the
/// parent paints there shows (its theme's true colour, a colour it was given later, a picture);
/// only the pixels the face draws on, its anti-aliased edge included, are copied. A colour the
/// host gives the control itself (SetBackgroundColour) is painted there as given.
///
/// Choices where the arithmetic would otherwise be undefined:
/// - Before the owner sets them, the range is 0 .. 100 and the arc runs from -45 to 225 degrees
///   (open at the bottom), with the knob at the start of the arc.
/// - A range whose maximum is not above its minimum, or an arc of 0 degrees, maps no direction
///   to a value: the pointer sets nothing and sends nothing (the dial is still repainted), and
///   SetValue and the tag marks place every value at the start angle.
/// - The tag table holds kMaxTags tags; AddTag ignores any tag beyond that.
/// - A size whose width or height is -1 (wxDefaultSize, for instance) takes the best size
///   (kDefaultSize) in that direction; one below -1 counts as 0.
/// - A client area without width or height (as a sizer or a splitter may leave it) paints
///   nothing. A client area past what a picture can hold (pwx::detail::CanHoldPicture: a side
///   over 32767 pixels, or an area over half a billion) leaves the control without its
///   picture: it paints nothing, and the rest of the window is drawn as ever.
/// - The default constructor makes a control without a window: it keeps the defaults above,
///   accepts the setters, SetValue and mouse events (as on a 0 x 0 dial, whose centre counts as
///   pointing right) and may be destroyed; it never paints until Create() gives it a window.
///   A window made by the toolkit's own Create (wxControl::Create) instead paints the face on
///   the toolkit's default background, without the parent's look.
class PWX_EXPORT pwxAngularRegulator : public pwx::detail::SelfPainted<wxControl>
{
public:
    /// Capacity of the tag table.
    static constexpr int kMaxTags = 20;
    /// The best size, taken for a non-positive width or height: the demo's knob, for which the
    /// ring, the marks and the knob's circle are laid out.
    static const wxSize kDefaultSize;

    /// No window: Create() makes it (two-step creation, or creation by class name).
    pwxAngularRegulator();
    /// Creates the control as a child of @a parent: the default constructor, then Create().
    /// The toolkit makes no child window without a parent: a null @a parent gives the control
    /// the default constructor makes, without a window, and the caller's to delete.
    pwxAngularRegulator(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                        const wxSize& size, long style);
    /// Makes the window of a default-constructed control, as the constructor with the same
    /// arguments does: the control then paints and behaves exactly as one made in one step,
    /// settings given before the call included. @a label is not used. The background takes the
    /// parent's colour, and the corners outside the dial show the parent's own pixels on the
    /// screen (see above). @a size takes the best size where it is -1. False, and no
    /// window, for a null @a parent or when the toolkit makes none. Call it once.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                const wxSize& size, long style);
    ~pwxAngularRegulator() override;

    /// Sets the value, places the knob at its dial angle and requests a repaint; no event is
    /// sent. The value is used as given, outside the range too, so the knob can stand beyond
    /// the limit marks.
    void SetValue(int value);
    /// The value last set, by SetValue or by the pointer (0 before either).
    int GetValue() const { return m_currentValue; }
    /// Stores the range the pointer may set, in value units; no repaint, not clamped. The knob
    /// stays where it is until the next SetValue or pointer event; the tag marks move at the next
    /// paint.
    void SetValueRange(int min, int max);
    /// Stores the dial angles of the start and the end of the arc, in degrees; no repaint. The
    /// limit marks and tags move at the next paint, the knob at the next SetValue or pointer event.
    void SetAngleRange(int startAngle, int endAngle);
    /// The range and the angles as last stored (0..100 and -45..225 degrees by default).
    /// @{
    int GetMin() const { return m_valueMin; }
    int GetMax() const { return m_valueMax; }
    int GetStartAngle() const { return m_startAngle; }
    int GetEndAngle() const { return m_endAngle; }
    /// @}

    /// A colour given by reference is copied (a temporary will do); one given by pointer is
    /// borrowed and must outlive every paint. A null pointer, or a colour given by reference
    /// that is not IsOk(), gives the role its default colour back, so the control never
    /// dereferences a colour it was not given. No repaint: the new colour, like a change made
    /// through the lent pointer, shows at the next paint. Defaults: light grey circles and
    /// knob; black knob border, tags and limits.
    /// @{
    void SetExternalCircleColour(const wxColour* colour);
    void SetExternalCircleColour(const wxColour& colour);
    void SetInternalCircleColour(const wxColour* colour);
    void SetInternalCircleColour(const wxColour& colour);
    void SetKnobBorderColour(const wxColour* colour);
    void SetKnobBorderColour(const wxColour& colour);
    void SetKnobColour(const wxColour* colour);
    void SetKnobColour(const wxColour& colour);
    void SetTagColour(const wxColour* colour);
    void SetTagColour(const wxColour& colour);
    void SetLimitsColour(const wxColour* colour);
    void SetLimitsColour(const wxColour& colour);
    /// @}

    /// Adds a tag mark at @a value, in value units; drawn at the next paint, no repaint. A tag
    /// outside the range is drawn where its angle points. Ignored once kMaxTags are held.
    void AddTag(int value);
    /// The tags added so far, at most kMaxTags.
    int GetTagCount() const { return m_tagCount; }

    /// Where the knob is drawn now: its 10 x 10 bounding box in client pixels, on the dial of the
    /// client size as it is now.
    wxRect GetKnobRect() const;

    /// Keyboard and wheel use, off by default: the knob then takes the mouse alone, as ever,
    /// and is no Tab stop. Enabled, it is a Tab stop (it accepts the focus, also from the
    /// keyboard, and from a press of the left button, as a stock control does) and, while it
    /// has the focus, Up and Right turn it one unit towards the maximum, Down and Left one unit
    /// towards the minimum, Page Up and Page Down a page, Home and End to the limits (see
    /// pwx/keyboard.h); a notch of the wheel over it is one unit, away from the user towards
    /// the maximum. Each value is held within the range and counts
    /// from GetValue(). A key or notch that changes the value stores it (GetValue() reports
    /// it), sends pwxEVT_ANGULARREG_CHANGE as a drag does (the same type, identifier and event
    /// object, the new value stored and the knob not yet moved), then places the knob at the
    /// value's angle and requests a repaint; one that changes nothing sends nothing, as do all
    /// of them with an empty range or an arc of 0 degrees. While it has the focus the face shows
    /// a dotted rectangle inside its edges (pwx::detail::DrawFocusIndicator). A disabled knob
    /// takes no keys and no wheel, and its face is greyed (see DoEnable()). Disabling the
    /// keyboard use leaves the focus where it is, but keys and wheel go on to the parent.
    void EnableKeyboard(bool enable = true);
    /// Whether EnableKeyboard() last turned the keys and the wheel on.
    bool IsKeyboardEnabled() const { return m_keyboard; }
    /// The value units Page Up and Page Down move the knob by; a size that is not positive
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
    /// The client area of a kDefaultSize window: the size the face is designed for, less the
    /// border the style asks for (none with wxNO_BORDER).
    wxSize DoGetBestClientSize() const override;
    /// Repaints the face on every change of IsEnabled(), the parent's included: a disabled
    /// knob shows its face greyed (the composed picture, pwx::detail::KeptPicture::SetGreyed),
    /// an enabled one exactly as ever. The pointer's input is refused while disabled.
    void DoEnable(bool enable) override;

private:
    friend struct pwx::detail::PaintHooks;
    friend struct pwx::detail::SharingHooks;
    long FaceHolders() const { return m_face.Holders(); }

    void OnMouse(wxMouseEvent& event);
    // With the keyboard enabled, the keys of pwx/keyboard.h and the wheel; others go on.
    void OnKeyDown(wxKeyEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnFocusChange(wxFocusEvent& event);
    // Takes @a value as a key or the wheel gives it: stores it, sends the change, moves the
    // knob; nothing when it is the value already.
    void TakeKeyValue(int value);
    // What keys and wheel move now; none while they may change nothing.
    std::optional<pwx::keyboard::Setting> KeySetting() const;

    // The steps of a paint (see pwx::detail::PaintHooks), all at the client size.
    // Draw() draws the whole picture straightforwardly into any DC. Compose() composes it in
    // the off-screen bitmap: everything but the knob comes from a picture kept between paints,
    // drawn again whenever anything it shows has changed (the background, a colour, also one
    // changed through the pointer the control borrows, the range, the angles or the tags), so
    // that the result is the picture Draw() gives, pixel for pixel, the background colour in
    // the corners included. Without a window there is no bitmap: Compose() and PaintTo() draw
    // nothing and Picture() is wxNullBitmap. PaintTo() copies at most @a client of the
    // picture; while ShowsParentBehind(), only what FaceShape() holds of it. A paint keeps no
    // picture of the whole face: it copies the shared face and the knob over it from a
    // picture of the knob's area (PaintOverFace()), or, for a face greyed, mirrored or with
    // the knob outside the disc it is shaped by, composes the whole picture for that paint.
    void Draw(wxDC& dc) const;
    void Compose();
    const wxBitmap& Picture();
    void PaintTo(wxDC& window, const wxSize& client) override;
    // Brings the shared face up to the settings, at @a scale; false where there is none.
    bool RenewFace(double scale);
    // Copies the shared face into @a window, shaped by it when @a shaped, and the knob over
    // it, composed over that part of the face in m_knobSprite; false, having drawn nothing,
    // where no face can be made.
    bool PaintOverFace(wxDC& window, const wxSize& client, bool shaped);

    // Returns at once when the owner deleted the control in its handler of the change.
    void UpdateFromPointer();
    void PlaceKnob(double radians);
    double DegreesPerUnit() const;
    // The client size (0 x 0 without a window) and its dial: all geometry uses them.
    wxSize FaceSize() const;
    pwx::angularregulator::Dial CurrentDial() const;
    // Gives the buffer the shape a paint copies while the parent shows behind the face: what
    // the face covers, and the knob where it runs outside the disc.
    void UpdateShape();
    // Where the knob's drawing may touch the face: its box with a margin, within the client
    // area.
    wxRect KnobArea() const;
    // Whether all of KnobArea() lies within the face's own shape (the disc), so that a paint
    // may copy the shaped face and then the knob's picture over it.
    bool KnobAreaWithinDisc() const;
    // After the knob moved: repaints the area of the knob the window shows and of the knob
    // now, or the whole window when it may show anything else than the face of now.
    void RefreshKnob();

    /// Everything of the face that does not move with the knob.
    struct FaceKey
    {
        wxColour background;
        wxColour externalCircle;
        wxColour internalCircle;
        wxColour limits;
        wxColour tag;
        int valueMin;
        int valueMax;
        int startAngle;
        int endAngle;
        std::array<int, kMaxTags> tags;
        int tagCount;
        wxSize size;   // logical
        double scale;  // device pixels per logical pixel

        bool operator==(const FaceKey& other) const;
    };
    FaceKey CurrentFaceKey() const;
    // Draws the face for the current settings into @a face, a blank picture of the client
    // size, and gives it the shape a paint copies while the parent shows behind it.
    void DrawSharedFace(pwx::detail::KeptPicture& face) const;

    /// What the last paint put on the window: the face, the knob's look, how it was copied,
    /// and where the knob's drawing lay.
    struct Shown
    {
        FaceKey face;
        wxColour knobBorder;
        wxColour knob;
        bool shaped;
        bool greyed;
        bool focus;
        wxRect knobArea;
    };

    void DrawFace(wxDC& dc) const;
    void DrawBackground(wxDC& dc) const;
    void DrawCircles(wxDC& dc) const;
    void DrawLimits(wxDC& dc) const;
    void DrawTags(wxDC& dc) const;
    void DrawKnob(wxDC& dc) const;

    pwx::PointerTracker m_pointerState;  // outside, inside or dragging
    int m_valueMin = 0;
    int m_valueMax = 100;
    int m_startAngle = -45;       // degrees; the value 0 lies here
    int m_endAngle = 225;         // degrees
    double m_pointerValue = 0.0;  // unrounded value of the last pointer position
    double m_knobAngle = 0.0;     // radians
    int m_currentValue = 0;
    wxPoint m_lastPointer;  // client coordinates of the last pointer event used
    pwx::detail::FaceColour m_externalCircleColour;
    pwx::detail::FaceColour m_internalCircleColour;
    pwx::detail::FaceColour m_knobBorderColour;
    pwx::detail::FaceColour m_knobColour;
    pwx::detail::FaceColour m_tagColour;
    pwx::detail::FaceColour m_limitsColour;
    std::array<int, kMaxTags> m_tags{};
    int m_tagCount = 0;
    pwx::detail::KeptPicture m_buffer;      // the whole picture, composed for a paint or on request
    pwx::detail::KeptPicture m_knobSprite;  // KnobArea() of the picture, the knob drawn over it
    // The picture without the knob, shared by every knob of the same face; it carries the
    // face's shape (what it covers and the disc).
    pwx::detail::SharedPicture<FaceKey> m_face;
    // The face last painted under the knob, and where the knob's drawing lay over it (empty:
    // anywhere).
    std::unique_ptr<FaceKey> m_composedFace;
    wxRect m_composedKnob;
    std::unique_ptr<Shown> m_shown;  // what the window shows; none before the first paint
    bool m_faceShapeStale = true;    // the face changed since the buffer's shape was found
    wxRect m_shapeKnob;              // the knob's box the shape holds, when outside the disc
    bool m_keyboard = false;         // keys and wheel are used, and the knob is a Tab stop
    int m_pageSize = 0;              // value units of a page; 0: a tenth of the range
    pwx::keyboard::WheelNotches m_wheel;
    bool m_focused = false;  // between a focus event and the loss of the focus

    wxDECLARE_DYNAMIC_CLASS(pwxAngularRegulator);
    wxDECLARE_EVENT_TABLE();
};

#endif  // PWX_ANGULARREGULATOR_H
