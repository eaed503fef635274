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

/// Geometry of the knob, as plain arithmetic on sizes and numbers: paint and the mouse handler
/// use these functions alone, so what is drawn and what the pointer hits cannot disagree.
/// Angles are dial angles (pwx/dialangle.h): 0 degrees points left, 90 up, growing clockwise.
namespace pwx::angularregulator {

/// The dial of a client area. Every radius derives from the height: a client area wider than
/// high shows the dial centred, with empty space at both sides.
struct PWX_EXPORT Dial
{
    int cx;  ///< centre, width / 2
    int cy;  ///< centre, height / 2
    int r;   ///< outer radius, height / 2

    /// The knob runs on this circle.
    int KnobRadius() const { return r - kKnobInset; }
    /// Width of the ring between the two circles.
    static constexpr int kRingWidth = 10;
    /// How far inside the outer edge the knob's circle lies.
    static constexpr int kKnobInset = 22;
    /// Length of the limit and tag marks, inwards from the outer edge.
    static constexpr int kMarkLength = 7;
    /// Diameter of the knob.
    static constexpr int kKnobSize = 10;
};

/// The dial of a client area of @a client.
PWX_EXPORT Dial DialFor(const wxSize& client);

/// The bounding box of the outer circle (the ring's outside edge) of @a dial.
PWX_EXPORT wxRect OuterCircleRect(const Dial& dial);
/// The bounding box of the inner circle (the disc inside the ring) of @a dial.
PWX_EXPORT wxRect InnerCircleRect(const Dial& dial);

/// Degrees of dial per unit of value; 0 for a range whose maximum is not above its minimum.
PWX_EXPORT double DegreesPerUnit(int min, int max, int startAngle, int endAngle);

/// The dial angle from the centre to @a point, in degrees in [0, 360); the distance plays no
/// part, and the centre itself counts as 180 (pointing right).
PWX_EXPORT double PointerDegrees(const Dial& dial, const wxPoint& point);

/// The same direction in radians, in [0, 2 pi): where an accepted pointer puts the knob.
PWX_EXPORT double PointerRadians(const Dial& dial, const wxPoint& point);

/// The unrounded value of the dial angle @a degrees, counted from @a startAngle in steps of
/// @a k degrees (not 0). With a negative start angle, the directions from start + 360 up to
/// 360 count from the start of the arc.
PWX_EXPORT double PointerValue(double degrees, int startAngle, double k);

/// Whether a pointer value lies in the range; only then does the pointer set the value.
PWX_EXPORT bool IsAccepted(double pointerValue, int min, int max);

/// The value an accepted pointer value sets: rounded up to the next whole number.
PWX_EXPORT int ValueFor(double pointerValue);

/// Where SetValue(@a value) places the knob, in radians: value k + start + 360 degrees.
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

/// The angle the limit mark of @a startAngle is drawn at: a full turn added when negative.
PWX_EXPORT int StartLimitDegrees(int startAngle);

/// The tag mark of the value @a tag. Each offset from the centre is truncated before it is
/// added to the centre, so a tag mark can lie one pixel off a limit mark at the same angle.
PWX_EXPORT Mark TagMark(const Dial& dial, int tag, int startAngle, double k);

}  // namespace pwx::angularregulator

/// A rotary knob: a ring around a disc, limit marks at the ends of the arc, optional tag marks,
/// and a small round knob that the user turns with the left mouse button.
///
/// The value v sits at the dial angle start + v k, k being the arc over (max - min): the minimum
/// is not subtracted. Angles are in degrees, values, ranges and tags in value units, sizes in
/// client pixels. Dragging (pwx/pointerdrag.h) repaints at every position; one whose direction
/// maps into the range sets the value to that number rounded up and sends
/// pwxEVT_ANGULARREG_CHANGE (a wxCommandEvent with the control's id and object, the new value
/// in GetInt()), even when the value stays, then moves the knob to the pointer's exact
/// direction. Other directions send nothing, nor does SetValue. The owner may delete the
/// control in its handler of the change.
///
/// Colours given by reference are copied; given by pointer they are borrowed and must outlive
/// every paint. Settings other than SetValue show at the next paint; a new value repaints only
/// around the knob, and the screen equals a full repaint. The dial is DialFor(client) at each
/// paint and pointer event, so it follows a resize. Like knobs share one face. The corners
/// outside the dial show the parent's pixels while the control keeps the parent's colour.
///
/// An empty range (max <= min) or an arc of 0 degrees maps no direction to a value (the pointer
/// sets and sends nothing) and places every value at the start angle. A client area without
/// width or height, or past pwx::detail::CanHoldPicture(), paints nothing.
class PWX_EXPORT pwxAngularRegulator : public pwx::detail::SelfPainted<wxControl>
{
public:
    /// Capacity of the tag table.
    static constexpr int kMaxTags = 20;
    /// The best size, taken for a width or height of -1: the size the face is laid out for.
    static const wxSize kDefaultSize;

    /// No window until Create(). It takes the setters, SetValue and mouse events (as on a
    /// 0 x 0 dial) and may be destroyed, but never paints. A window made by wxControl::Create
    /// instead paints on the toolkit's default background, without the parent's look.
    pwxAngularRegulator();
    /// The default constructor, then Create(); a null @a parent leaves the control without a
    /// window, and the caller's to delete.
    pwxAngularRegulator(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                        const wxSize& size, long style);
    /// Makes the window, as the constructor does; settings given before count. @a label is not
    /// used. The background takes the parent's colour. A side of @a size of -1 takes the best
    /// size, one below -1 counts as 0. False, and no window, for a null @a parent or when the
    /// toolkit makes none. Call it once.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                const wxSize& size, long style);
    ~pwxAngularRegulator() override;

    /// Sets the value and places the knob at its angle, outside the range too (beyond the
    /// limit marks); repaints, sends no event.
    void SetValue(int value);
    /// The value last set, by SetValue, the pointer or the keys (0 before any).
    int GetValue() const { return m_currentValue; }
    /// Stores the range the pointer may set, not clamped. The knob moves at the next SetValue
    /// or pointer event, the tag marks at the next paint.
    void SetValueRange(int min, int max);
    /// Stores the dial angles of the ends of the arc. The limit and tag marks move at the next
    /// paint, the knob at the next SetValue or pointer event.
    void SetAngleRange(int startAngle, int endAngle);
    /// The range and the angles as last stored (0..100 and -45..225 degrees by default: the arc
    /// open at the bottom).
    /// @{
    int GetMin() const { return m_valueMin; }
    int GetMax() const { return m_valueMax; }
    int GetStartAngle() const { return m_startAngle; }
    int GetEndAngle() const { return m_endAngle; }
    /// @}

    /// The colours of the face, shown at the next paint. A null pointer, or a colour that is not
    /// IsOk(), gives the role its default back: light grey circles and knob, black knob border,
    /// tags and limits.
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

    /// Adds a tag mark at @a value, drawn where its angle points, at the next paint. Ignored
    /// once kMaxTags are held.
    void AddTag(int value);
    /// The tags added so far, at most kMaxTags.
    int GetTagCount() const { return m_tagCount; }

    /// The knob's 10 x 10 bounding box now, in client pixels, on the dial of the client area now.
    wxRect GetKnobRect() const;

    /// Keys and wheel, off by default (the knob is then no Tab stop). Enabled, the knob is a Tab
    /// stop, takes the focus on a press, and while it has it the keys of pwx/keyboard.h and the
    /// wheel (a notch away from the user: one unit up) move the value from GetValue() within the
    /// range. A change sends pwxEVT_ANGULARREG_CHANGE as a drag does, then moves the knob; no
    /// change, an empty range or a 0-degree arc sends nothing. The focus shows as a dotted
    /// rectangle inside the edges. A disabled knob takes no keys; turned off, keys and wheel go
    /// on to the parent and the focus stays.
    void EnableKeyboard(bool enable = true);
    /// Whether EnableKeyboard() last turned the keys and the wheel on.
    bool IsKeyboardEnabled() const { return m_keyboard; }
    /// The value units of Page Up and Page Down; not positive: the default, a tenth of the
    /// range (at least 1), following the range.
    void SetPageSize(int units) { m_pageSize = units > 0 ? units : 0; }
    /// The page in use: the size set, or the default the range gives now.
    int GetPageSize() const;
    /// A Tab stop, and a window that takes the focus at all, only with the keyboard enabled.
    bool AcceptsFocus() const override { return m_keyboard; }
    /// The same once the window is made; true while the toolkit makes it (told no then, GTK
    /// would refuse the window the focus for good).
    bool AcceptsFocusFromKeyboard() const override { return m_keyboard || !IsWindowMade(); }

protected:
    /// kDefaultSize less the border the style asks for (none with wxNO_BORDER).
    wxSize DoGetBestClientSize() const override;
    /// Repaints on every change of IsEnabled(), the parent's included: a disabled knob shows its
    /// face greyed and refuses the pointer; enabled again, its pixels are as before.
    void DoEnable(bool enable) override;

private:
    // The pictures the control keeps and what it knows of its last paint (in the .cpp).
    struct Pictures;

    friend struct pwx::detail::PaintHooks;
    friend struct pwx::detail::SharingHooks;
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
    // Stores a value a key or the wheel gives, sends the change and moves the knob.
    void TakeKeyValue(int value);
    // What keys and wheel move now; none while they may change nothing.
    std::optional<pwx::keyboard::Setting> KeySetting() const;

    // The steps of a paint (pwx::detail::PaintHooks), at the client size.
    void Draw(wxDC& dc) const;
    void Compose();
    const wxBitmap& Picture();
    void PaintTo(wxDC& window, const wxSize& client) override;
    // Brings the shared face up to the settings, at @a scale; false where there is none.
    bool RenewFace(double scale);
    // The shared face and the knob over it, copied to @a window; false where there is no face.
    bool PaintOverFace(wxDC& window, const wxSize& client, bool shaped);

    // Returns at once when the owner deleted the control in its handler of the change.
    void UpdateFromPointer();
    void PlaceKnob(double radians);
    double DegreesPerUnit() const;
    // The client size (0 x 0 without a window) and its dial: all geometry uses them.
    wxSize FaceSize() const;
    pwx::angularregulator::Dial CurrentDial() const;
    // Gives the buffer the shape a paint copies while the parent shows behind the face.
    void UpdateShape();
    // Where the knob's drawing may touch the face, within the client area.
    wxRect KnobArea() const;
    // Whether KnobArea() lies wholly within the disc the face's shape holds.
    bool KnobAreaWithinDisc() const;
    // Repaints where the knob was shown and where it is, or the whole window when needed.
    void RefreshKnob();
    // Draws the face for the settings into @a face, a blank picture, with its shape.
    void DrawSharedFace(pwx::detail::KeptPicture& face) const;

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
    bool m_keyboard = false;  // keys and wheel are used, and the knob is a Tab stop
    int m_pageSize = 0;       // value units of a page; 0: a tenth of the range
    pwx::keyboard::WheelNotches m_wheel;
    bool m_focused = false;                // between a focus event and the loss of the focus
    std::unique_ptr<Pictures> m_pictures;  // never null

    wxDECLARE_DYNAMIC_CLASS(pwxAngularRegulator);
    wxDECLARE_EVENT_TABLE();
};

#endif  // PWX_ANGULARREGULATOR_H
