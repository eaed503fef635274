#ifndef PWX_BMPCHECKBOX_H
#define PWX_BMPCHECKBOX_H

#include "pwx/detail/facebitmap.h"
#include "pwx/detail/painting.h"
#include "pwx/keyboard.h"

#include <wx/bmpbndl.h>
#include <wx/control.h>
#include <wx/pen.h>

#include <array>
#include <memory>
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

/// A two-state push button drawn from four bitmaps.
///
/// Shows `pressed` or `released` (after IsPressed()) while the mouse is away, their "over"
/// variants while it is over, and while the left button is held the look the release will give;
/// a red hover frame (dotted by default) marks it while the mouse is over it. A disabled box is
/// greyed and takes no input. A bitmap is drawn at the top-left corner at its logical size with
/// its mask (one of another size is ignored): a larger one is cut off.
///
/// A click (left press and release over the box; a double click's second press counts; a press
/// dragged off is abandoned), or Space with EnableKeyboard(), flips IsPressed() and then sends
/// pwxEVT_BMPCHECKBOX_CLICK (15401): a wxCommandEvent with the box's identifier and object,
/// GetInt() 1 pressed and 0 not. The mouse entering and leaving goes on to the parent and its
/// ancestors as a copy of the wxMouseEvent (wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW), identifier
/// and object the box's. A handler may delete the box.
///
/// Bitmaps given as pointers are lent: they must outlive the box, a change shows at the next
/// paint, and each covers its logical size at any scale. Bundles are kept by value and drawn at
/// the screen's scale. A null, empty or not IsOk() bitmap, or one over 32767 pixels a side,
/// shows the background: the parent's pixels while the box keeps the parent's colour, else its
/// own colour. An empty client area, or one too large for a picture, paints nothing.
class PWX_EXPORT pwxBmpCheckBox : public pwx::detail::SelfPainted<wxControl>
{
public:
    /// No window and no bitmaps: a Create() overload makes the window (two-step creation).
    pwxBmpCheckBox();
    /// The label is not used. The bitmaps are lent (see the class comment); @a pos and @a size
    /// are in logical pixels, a side of -1 taking the best size and a given size kept, also as
    /// the minimum in a sizer. A null @a parent makes no window and keeps no bitmaps: the box
    /// then takes its setters and mouse events, never paints, and is the caller's to delete.
    pwxBmpCheckBox(wxWindow* parent, wxWindowID id, const wxString& label, wxBitmap* pressed,
                   wxBitmap* released, wxBitmap* pressedOver, wxBitmap* releasedOver,
                   const wxPoint& pos, const wxSize& size, long style);
    /// The same with bundles, kept by value; a wxBitmap given by value makes a bundle of its own.
    pwxBmpCheckBox(wxWindow* parent, wxWindowID id, const wxString& label,
                   const wxBitmapBundle& pressed, const wxBitmapBundle& released,
                   const wxBitmapBundle& pressedOver, const wxBitmapBundle& releasedOver,
                   const wxPoint& pos, const wxSize& size, long style);
    /// Makes the window of a default-constructed box, which then is as one made in one step;
    /// call it once. False, no window and no bitmaps kept, for a null @a parent or when the
    /// toolkit makes none. (wxControl::Create instead makes a box without bitmaps.)
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, wxBitmap* pressed,
                wxBitmap* released, wxBitmap* pressedOver, wxBitmap* releasedOver,
                const wxPoint& pos, const wxSize& size, long style);
    /// The same with bundles, as the constructor with bundles.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label,
                const wxBitmapBundle& pressed, const wxBitmapBundle& released,
                const wxBitmapBundle& pressedOver, const wxBitmapBundle& releasedOver,
                const wxPoint& pos, const wxSize& size, long style);
    ~pwxBmpCheckBox() override;

    /// The flag each click inverts; false at construction, and only a click changes it. The
    /// click's handler already reads the new flag.
    bool IsPressed() const { return m_pressed; }
    /// Where the mouse is, as far as the box has seen: Held while a click's handler runs, then
    /// Over, or Away if the pointer left meanwhile (a message box, say), a leave then sent.
    pwx::bmpcheckbox::MouseState GetMouseState() const { return m_mouseState; }

    /// Whether the hover frame is drawn (it is by default); seen at the next paint.
    void ShowHoverFrame(bool show);
    /// The hover frame's wxPenStyle (wxPENSTYLE_DOT by default), unchecked; seen at the next
    /// paint. The styles that need a stipple bitmap or dashes of their own
    /// (wxPENSTYLE_USER_DASH), and a value that names no style, draw a solid frame.
    void SetHoverFrameStyle(int penStyle);

    /// Keyboard use, off by default (the box is then no Tab stop). Enabled, the box is a Tab
    /// stop, and Space pressed and released while it has the focus toggles it as a click does
    /// (the mouse state left alone); the focus shows as a dotted rectangle inside the edges.
    void EnableKeyboard(bool enable = true);
    /// Whether EnableKeyboard() last turned the Space key on.
    bool IsKeyboardEnabled() const { return m_keyboard; }
    /// A Tab stop, and a window that takes the focus at all, only with the keyboard enabled.
    bool AcceptsFocus() const override { return m_keyboard; }
    /// The same once the window is made; true while the toolkit makes it, which would otherwise
    /// refuse the window the focus for good.
    bool AcceptsFocusFromKeyboard() const override { return m_keyboard || !IsWindowMade(); }

protected:
    /// The largest logical width and height among the four bitmaps, as drawn; wxDefaultSize
    /// without any usable bitmap.
    wxSize DoGetBestClientSize() const override;
    /// Without a usable bitmap, the best size of a plain window of the toolkit's, as on GTK
    /// (wxMSW's controls would answer a fixed 100 x 80).
    wxSize DoGetBestSize() const override;
    /// Repaints on every change of IsEnabled(), the parent's included: greyed while disabled.
    void DoEnable(bool enable) override;

private:
    friend struct pwx::detail::PaintHooks;
    struct Buffer;

    // The steps both Create() overloads take once the bitmaps are chosen.
    bool Build(wxWindow* parent, wxWindowID id, pwx::detail::FaceBitmap pressed,
               pwx::detail::FaceBitmap released, pwx::detail::FaceBitmap pressedOver,
               pwx::detail::FaceBitmap releasedOver, const wxPoint& pos, const wxSize& size,
               long style);

    void OnMouse(wxEvent& event);
    void OnKey(wxKeyEvent& event);
    void OnFocusChange(wxFocusEvent& event);
    bool TakesKeys() const;

    // Each returns false when the owner deleted the box in its handler.
    bool Forward(const wxEvent& event);
    bool SendClick();
    bool IsPointerOver() const;

    // The background colour, then DrawFace(): the off-screen drawing, never the parent's pixels.
    void Draw(wxDC& dc, const wxSize& client) const;
    void DrawFace(wxDC& dc, const wxSize& client) const;
    void PaintTo(wxDC& window, const wxSize& client) override;
    void Compose(pwx::detail::KeptPicture& picture, const wxSize& client) const;
    // The face as a paint now shows it (ungreyed), kept until the next paint; for the tests.
    const wxBitmap& Picture();
    pwx::bmpcheckbox::Face CurrentFace() const;
    const pwx::detail::FaceBitmap& BitmapFor(pwx::bmpcheckbox::Face face) const;

    bool m_pressed = false;
    pwx::bmpcheckbox::MouseState m_mouseState = pwx::bmpcheckbox::Away;
    // The mouse state the last repaint request was made for.
    pwx::bmpcheckbox::MouseState m_lastRefreshed = pwx::bmpcheckbox::Away;
    bool m_hoverFrame = true;
    int m_hoverFrameStyle = wxPENSTYLE_DOT;
    pwx::detail::FaceBitmap m_pressedBitmap;  // each lent, or a bundle kept
    pwx::detail::FaceBitmap m_releasedBitmap;
    pwx::detail::FaceBitmap m_pressedOverBitmap;
    pwx::detail::FaceBitmap m_releasedOverBitmap;
    std::unique_ptr<Buffer> m_buffer;  // only what Picture() composed; a paint keeps none
    bool m_keyboard = false;           // Space toggles, and the box is a Tab stop
    bool m_focused = false;            // between a focus event and the loss of the focus
    bool m_spaceDown = false;          // Space went down while the box had the focus

    wxDECLARE_DYNAMIC_CLASS(pwxBmpCheckBox);
    wxDECLARE_EVENT_TABLE();
};

#endif  // PWX_BMPCHECKBOX_H
