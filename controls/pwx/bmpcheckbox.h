#ifndef PWX_BMPCHECKBOX_H
#define PWX_BMPCHECKBOX_H

#include "pwx/detail/facebitmap.h"
#include "pwx/detail/painting.h"
#include "pwx/keyboard.h"

#include <wx/bmpbndl.h>
#include <wx/control.h>
#include <wx/pen.h>

#include <array>
#include <pwx/export.h>

class wxBitmap;
class wxDC;

/// The check box's state machine and the choice of its picture, apart from any window.
namespace pwx::bmpcheckbox {

/// Where the mouse is with respect to the control.
enum MouseState : int
{
    Away = 0,  ///< not over the control
    Over = 1,  ///< over it, the left button not held from a press inside it
    Held = 2   ///< the left button went down over it and has not been released
};

/// What the control does on a transition, besides changing its mouse state.
enum class Action
{
    None,
    ForwardEnter,  ///< pass the enter notification on to the parent
    ForwardLeave,  ///< pass the leave notification on to the parent
    Click          ///< toggle the pressed flag and send the click event
};

/// A row of the state table: what one mouse event leads to.
struct PWX_EXPORT Transition
{
    MouseState state;  ///< the mouse state afterwards
    /// What the control does besides.
    Action action;
};

/// The row of the state table that a mouse event of @a type matches in @a state. A left double
/// click is a press: the toolkit reports the second of two quick presses so, without a press
/// of its own. Events that match no row (motion, the wheel, the middle and right buttons, a
/// release that did not start with a press inside) leave the state as it is and do nothing.
PWX_EXPORT Transition Next(MouseState state, wxEventType type);

/// The four pictures, named after when they are shown.
enum class Face
{
    Pressed,      ///< pressed, the mouse away
    Released,     ///< released, the mouse away
    PressedOver,  ///< pressed with the mouse over; released and held
    ReleasedOver  ///< released with the mouse over; pressed and held
};

/// What the control shows.
struct PWX_EXPORT Look
{
    /// Which of the four pictures.
    Face face;
    bool frameAllowed;  ///< the hover frame may be drawn
};

/// The picture for @a state and the @a pressed flag. While the button is held the control
/// shows the look it will have after the release.
PWX_EXPORT Look ChooseLook(MouseState state, bool pressed);

/// One line of the hover frame, as the toolkit draws a line: its last point is not drawn.
struct PWX_EXPORT Line
{
    /// The first point, drawn.
    wxPoint from;
    /// The last point, not drawn.
    wxPoint to;
    /// The same two points, so that a frame can be compared whole.
    bool operator==(const Line& other) const { return from == other.from && to == other.to; }
};

/// The four lines of the hover frame around a client area of @a client: left, top, bottom,
/// right. The top and bottom lines end at x = width; a line's last point is not drawn.
PWX_EXPORT std::array<Line, 4> HoverFrameLines(const wxSize& client);

}  // namespace pwx::bmpcheckbox

/// A two-state push button drawn entirely from four bitmaps.
///
/// Each completed click (left button pressed and released over the control) inverts the pressed
/// flag and sends pwxEVT_BMPCHECKBOX_CLICK (15401; a wxCommandEvent with the control's identifier,
/// the control as event object and the new state in GetInt(): 1 pressed, 0 not, as IsPressed()
/// then says) through the control's own handler to the parent. The receiver runs while the
/// control still counts the button as held, after the flag has flipped. Every press counts, the
/// second of two quick ones too (which the toolkit reports as a double click): two quick clicks
/// toggle twice, as with the toolkit's own check box. A press dragged off the control is
/// abandoned: coming back with the button down does not revive it. The mouse entering and
/// leaving the control is passed on to the parent, and on up to its ancestors as a command
/// event would be, as a copy of the wxMouseEvent of type wxEVT_ENTER_WINDOW or
/// wxEVT_LEAVE_WINDOW (positions in the control's coordinates) with the control's identifier
/// and the control as event object, once the mouse state has changed. So a parent's handler
/// of those types with the usual wxMouseEvent& (or a wxEvent&) receives an object of the class
/// it expects; GetEventObject() tells the control's notifications from the parent's own. (A
/// wxCommandEvent& handler, which Bind() refuses for these types and only an untyped table
/// entry such as EVT_COMMAND can attach, would not: take a wxEvent& there.)
/// After the click event has been processed the mouse state is "over", unless the pointer was
/// over the control when the click was sent and is no longer: the receiver showed a message box,
/// say, and the user closed it elsewhere, where the control may hear of no leave. The state is
/// then "away", as after a leave, and the leave notification is passed on (unless a leave that
/// arrived meanwhile was passed on already). Mouse events that a host makes up while the
/// pointer is elsewhere are taken as they come.
/// Every change of the mouse state requests a repaint; other mouse events change nothing.
/// The mouse events go on (skipped) to the toolkit's default processing, except one whose
/// click, enter or leave notification made the owner delete the control, or Destroy() it:
/// that one counts as handled, since the toolkit's processing of a skipped event would reach
/// into the deleted window, and the control touches nothing of itself after the notification.
///
/// The pictures depend on the pressed flag and on the mouse: pressed and released bitmaps while
/// the mouse is away, their "over" variants while it is over the control, and while the button
/// is held the look the control will have after the release. A red frame in the hover frame
/// style (dotted by default) can mark the control while the mouse is over it. A bitmap is drawn
/// at the top-left corner at its own (logical) size, with its mask: a larger one is cut off, a
/// smaller one leaves the background showing around it.
///
/// The bitmaps come in one of two forms. Given as pointers, they belong to the caller and must
/// outlive the control; it keeps only the pointers, so a change to a bitmap shows at the next
/// paint, and on a screen of scale 2 each is drawn at its own logical size (a plain 1x bitmap
/// so covers twice its pixels). Given as wxBitmapBundle objects, they are kept by value and the
/// host need keep nothing alive; each paint draws the bundle's bitmap for the screen's device
/// pixels, so a bundle of a 1x and a 2x image shows the 2x image's own pixels on a screen of
/// scale 2 and exactly what the pointer form of its 1x image shows on an ordinary one. A null
/// pointer, an empty bundle or a bitmap that is not IsOk() (and every bitmap of a
/// default-constructed control) shows the background instead. So does a picture larger than
/// any picture can be (a side over 32767 logical or device pixels), which is not drawn. A mask
/// of another size than its bitmap is ignored: the bitmap is drawn whole, as if it had none. A
/// bitmap whose pixels do not divide by its scale factor is drawn over whole logical pixels,
/// from its top left (a 33 x 33 bitmap of scale 2 covers 16 x 16); the best size counts what
/// is drawn (pwx::detail::DrawnSize()).
///
/// The background: while the control keeps the colour it took from its parent at construction,
/// what the face leaves to it (a bitmap's transparent pixels, the area past a smaller bitmap,
/// the gaps of a dotted frame) shows the parent's own pixels on the screen, whatever the parent
/// paints there (its theme's colour, a colour set later, a picture). Once the host gives the
/// control a background colour of its own, that colour is painted there. The off-screen Draw()
/// always fills with the background colour.
///
/// The best size (what wxDefaultSize at construction, and a sizer, give it) is the size of its
/// bitmaps: the largest width and the largest height among the four; without any usable bitmap
/// it is left to the toolkit. A size given at construction is kept, and is also its minimum
/// size in a sizer, as with the toolkit's own controls.
///
/// The control keeps no picture of its own: beside the window, what it holds are the four
/// pointers (or bundles). Each paint draws the face straight into the toolkit's paint context,
/// which is double-buffered already, at the screen's device resolution, each pixel once, so
/// nothing flickers; the toolkit never erases the window. A bitmap is drawn from a copy made
/// for the paint (pwx::detail::DrawFaceBitmap), so that the toolkit's drawing copy of its
/// pixels goes with the paint rather than staying in the host's bitmap. A greyed face, one
/// whose bitmap is larger than the client area and one in a right-to-left window (which shows
/// the same face as a left-to-right one) are composed in a picture of the client size made for
/// the paint. A resize repaints the whole face (so the hover frame runs along the new
/// edges). A client area without area paints nothing. Nor does a client area past what a
/// picture can hold (pwx::detail::CanHoldPicture: a side over 32767 pixels, or an area over
/// half a billion): the rest of the window is drawn as ever, and a return to a smaller size
/// paints again.
class PWX_EXPORT pwxBmpCheckBox : public pwx::detail::SelfPainted<wxControl>
{
public:
    /// Creates no window and sets no bitmaps: one of the Create() overloads makes the window
    /// (two-step creation, or creation by class name).
    pwxBmpCheckBox();
    /// The label is not used; @a pos and @a size are in (logical) pixels, and wxDefaultSize, or
    /// a side of -1, takes the best size (see the class comment). The bitmaps are lent: @a pressed
    /// and @a released are shown while the mouse is away, @a pressedOver and @a releasedOver
    /// while it is over the control. The toolkit makes no child window without a parent: a
    /// null @a parent gives the control the default constructor makes, without a window and
    /// without bitmaps (those given are not kept), and the caller's to delete. Its setters and
    /// mouse events are accepted; it never paints.
    pwxBmpCheckBox(wxWindow* parent, wxWindowID id, const wxString& label, wxBitmap* pressed,
                   wxBitmap* released, wxBitmap* pressedOver, wxBitmap* releasedOver,
                   const wxPoint& pos, const wxSize& size, long style);
    /// The same with bundles, kept by value: on a screen of scale 2 each state shows its
    /// bundle's 2x bitmap (see the class comment). A wxBitmap given by value makes a bundle of
    /// its own.
    pwxBmpCheckBox(wxWindow* parent, wxWindowID id, const wxString& label,
                   const wxBitmapBundle& pressed, const wxBitmapBundle& released,
                   const wxBitmapBundle& pressedOver, const wxBitmapBundle& releasedOver,
                   const wxPoint& pos, const wxSize& size, long style);
    /// Makes the window of a default-constructed control, as the constructor with the same
    /// arguments does (which is the default constructor, then this): the control then paints
    /// and behaves exactly as one made in one step. False, and no window, for a null @a parent
    /// (the bitmaps given are then not kept) or when the toolkit makes none. Call it once. A
    /// window made by the toolkit's own Create (wxControl::Create) instead has no bitmaps and
    /// shows the toolkit's default background.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, wxBitmap* pressed,
                wxBitmap* released, wxBitmap* pressedOver, wxBitmap* releasedOver,
                const wxPoint& pos, const wxSize& size, long style);
    /// The same with bundles, as the constructor with bundles.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label,
                const wxBitmapBundle& pressed, const wxBitmapBundle& released,
                const wxBitmapBundle& pressedOver, const wxBitmapBundle& releasedOver,
                const wxPoint& pos, const wxSize& size, long style);
    ~pwxBmpCheckBox() override;

    /// The flag each click inverts; false at construction, and only a click changes it.
    bool IsPressed() const { return m_pressed; }
    /// Where the mouse is, as far as the control has seen.
    pwx::bmpcheckbox::MouseState GetMouseState() const { return m_mouseState; }

    /// Whether the hover frame is drawn (it is by default); stored without a repaint, seen at
    /// the next paint.
    void ShowHoverFrame(bool show);
    /// The hover frame's pen style, a wxPenStyle value (wxPENSTYLE_DOT by default), handed to
    /// the toolkit unchecked; stored without a repaint, seen at the next paint. The frame's
    /// pen has no stipple bitmap, so a style that draws with one (wxPENSTYLE_STIPPLE,
    /// wxPENSTYLE_STIPPLE_MASK, wxPENSTYLE_STIPPLE_MASK_OPAQUE) draws a solid frame.
    void SetHoverFrameStyle(int penStyle);

    /// Keyboard use, off by default: the box then takes the mouse alone, as ever, and is no
    /// Tab stop. Enabled, it is a Tab stop (it accepts the focus, also from the keyboard) and,
    /// while it has the focus, the Space key pressed and released over it toggles it exactly
    /// as a click does: the pressed flag flips and pwxEVT_BMPCHECKBOX_CLICK is sent alike
    /// (the mouse state is left as it is). While it has the focus the face shows a dotted
    /// rectangle inside its edges (pwx::detail::DrawFocusIndicator), inside the hover frame.
    /// A disabled box takes no keys, and its face is greyed (see DoEnable()).
    void EnableKeyboard(bool enable = true);
    /// Whether EnableKeyboard() last turned the Space key on.
    bool IsKeyboardEnabled() const { return m_keyboard; }
    /// A Tab stop, and a window that takes the focus at all, only with the keyboard enabled.
    bool AcceptsFocus() const override { return m_keyboard; }
    /// The same once the window is made. While the toolkit makes it, true: told no then, it
    /// would refuse the window the focus for good, enabled later or not (as GTK does).
    bool AcceptsFocusFromKeyboard() const override { return m_keyboard || !IsWindowMade(); }

protected:
    /// The largest width and height among the four bitmaps (their logical sizes); wxDefaultSize
    /// without any usable bitmap.
    wxSize DoGetBestClientSize() const override;
    /// Repaints the face on every change of IsEnabled(), the parent's included: a disabled box
    /// shows its face greyed (the composed picture, pwx::detail::KeptPicture::SetGreyed), an
    /// enabled one exactly as ever. The mouse's input is refused while disabled.
    void DoEnable(bool enable) override;

private:
    friend struct pwx::detail::PaintHooks;

    // The steps both Create() overloads take, in order, once the bitmaps are chosen.
    bool Build(wxWindow* parent, wxWindowID id, pwx::detail::FaceBitmap pressed,
               pwx::detail::FaceBitmap released, pwx::detail::FaceBitmap pressedOver,
               pwx::detail::FaceBitmap releasedOver, const wxPoint& pos, const wxSize& size,
               long style);

    // Takes the common base: it also sees first the enter and leave notifications that the
    // control forwards, and would see any event a host sends of the mouse event types.
    void OnMouse(wxEvent& event);
    // With the keyboard enabled, Space down and then up toggles; other keys go on.
    void OnKey(wxKeyEvent& event);
    void OnFocusChange(wxFocusEvent& event);
    bool TakesKeys() const;

    // Each returns false when the owner deleted the control in its handler. Forward() passes a
    // copy of @a event on.
    bool Forward(const wxEvent& event);
    bool SendClick();
    // Whether the real pointer is over the client area now.
    bool IsPointerOver() const;

    // Composes the face for a client area of @a client, in logical pixels, into @a dc: the
    // background colour, then DrawFace().
    void Draw(wxDC& dc, const wxSize& client) const;
    // The chosen bitmap (for the scale of @a dc) and the hover frame.
    void DrawFace(wxDC& dc, const wxSize& client) const;
    // Paints the face straight into @a window, or, greyed, with a bitmap larger than the client
    // area or right to left, composes it in a picture made for the paint and copies that.
    void PaintTo(wxDC& window, const wxSize& client) override;
    // Composes the face in @a picture at the client size and the window's scale, its free
    // pixels transparent while the parent shows behind.
    void Compose(pwx::detail::KeptPicture& picture, const wxSize& client) const;
    // The face as a paint now shows it (ungreyed), composed on request for the tests and kept
    // until the next paint; a paint keeps no picture.
    const wxBitmap& Picture();
    pwx::bmpcheckbox::Face CurrentFace() const;
    const pwx::detail::FaceBitmap& BitmapFor(pwx::bmpcheckbox::Face face) const;

    bool m_pressed = false;
    pwx::bmpcheckbox::MouseState m_mouseState = pwx::bmpcheckbox::Away;
    pwx::bmpcheckbox::MouseState m_lastRefreshed = pwx::bmpcheckbox::Away;  // at the last
                                                                            // repaint decision
    bool m_hoverFrame = true;
    int m_hoverFrameStyle = wxPENSTYLE_DOT;
    pwx::detail::FaceBitmap m_pressedBitmap;       // lent, or a bundle kept
    pwx::detail::FaceBitmap m_releasedBitmap;      // lent, or a bundle kept
    pwx::detail::FaceBitmap m_pressedOverBitmap;   // lent, or a bundle kept
    pwx::detail::FaceBitmap m_releasedOverBitmap;  // lent, or a bundle kept
    pwx::detail::KeptPicture m_picture;            // only what Picture() composed
    bool m_keyboard = false;                       // Space toggles, and the box is a Tab stop
    bool m_focused = false;    // between a focus event and the loss of the focus
    bool m_spaceDown = false;  // Space went down while the box had the focus

    wxDECLARE_DYNAMIC_CLASS(pwxBmpCheckBox);
    wxDECLARE_EVENT_TABLE();
};

#endif  // PWX_BMPCHECKBOX_H
