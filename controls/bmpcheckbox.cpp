#include "pwx/bmpcheckbox.h"

#include "pwx/detail/sending.h"
#include "pwx/events.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/pen.h>

#include <memory>
#include <utility>

namespace pwx::bmpcheckbox {

Transition Next(MouseState state, wxEventType type)
{
    if ( state == Away && type == wxEVT_ENTER_WINDOW )
        return {Over, Action::ForwardEnter};
    // The toolkit reports the second of two quick presses as a double click, with no press
    // of its own: it is a press all the same, and its release completes a click.
    if ( state == Over && (type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK) )
        return {Held, Action::None};
    if ( (state == Over || state == Held) && type == wxEVT_LEAVE_WINDOW )
        return {Away, Action::ForwardLeave};
    if ( state == Held && type == wxEVT_LEFT_UP )
        return {Over, Action::Click};
    return {state, Action::None};
}

Look ChooseLook(MouseState state, bool pressed)
{
    switch ( state )
    {
        case Over: return {pressed ? Face::PressedOver : Face::ReleasedOver, true};
        case Held: return {pressed ? Face::ReleasedOver : Face::PressedOver, true};
        case Away: break;
    }
    return {pressed ? Face::Pressed : Face::Released, false};
}

std::array<Line, 4> HoverFrameLines(const wxSize& client)
{
    const int w = client.x;
    const int h = client.y;
    return {{{{0, 0}, {0, h - 1}},
             {{0, 0}, {w, 0}},
             {{0, h - 1}, {w, h - 1}},
             {{w - 1, 0}, {w - 1, h - 1}}}};
}

}  // namespace pwx::bmpcheckbox

using pwx::bmpcheckbox::Action;
using pwx::bmpcheckbox::Face;
using pwx::detail::FaceBitmap;

namespace {

const wxColour kHoverFrameColour(255, 0, 0);

// The frame's pen comes from the toolkit's list by colour, width and style alone, so it has
// neither the stipple bitmap that the stipple styles draw with nor the dashes of
// wxPENSTYLE_USER_DASH: GTK (Cairo) draws those as a solid line, as it does a value that names
// no style, and wxMSW asserts at the paint for the masked stipples and for such a value, and
// makes no pen at all for user dashes without dashes (GDI). Each is drawn as the solid frame
// GTK draws, before either toolkit sees it.
wxPenStyle HoverFramePenStyle(int penStyle)
{
    switch ( penStyle )
    {
        case wxPENSTYLE_SOLID:
        case wxPENSTYLE_DOT:
        case wxPENSTYLE_LONG_DASH:
        case wxPENSTYLE_SHORT_DASH:
        case wxPENSTYLE_DOT_DASH:
        case wxPENSTYLE_TRANSPARENT:
        case wxPENSTYLE_BDIAGONAL_HATCH:
        case wxPENSTYLE_CROSSDIAG_HATCH:
        case wxPENSTYLE_FDIAGONAL_HATCH:
        case wxPENSTYLE_CROSS_HATCH:
        case wxPENSTYLE_HORIZONTAL_HATCH:
        case wxPENSTYLE_VERTICAL_HATCH: return static_cast<wxPenStyle>(penStyle);
        default: return wxPENSTYLE_SOLID;
    }
}

}  // namespace

// Only the tests ask for a picture (PaintHooks::Picture()): a paint composes in none of its
// own, so the box holds this only between such a request and the next paint.
struct pwxBmpCheckBox::Buffer
{
    pwx::detail::KeptPicture picture;
};

// Every mouse event goes to the one handler, whatever the identifier.
#define PWX_EVT_CHECKBOX_MOUSE(type) wx__DECLARE_EVT0(type, wxEventHandler(pwxBmpCheckBox::OnMouse))

wxIMPLEMENT_DYNAMIC_CLASS(pwxBmpCheckBox, wxControl);

wxBEGIN_EVENT_TABLE(pwxBmpCheckBox, wxControl)
    PWX_EVT_CHECKBOX_MOUSE(wxEVT_LEFT_DOWN)
    PWX_EVT_CHECKBOX_MOUSE(wxEVT_LEFT_UP)
    PWX_EVT_CHECKBOX_MOUSE(wxEVT_MIDDLE_DOWN)
    PWX_EVT_CHECKBOX_MOUSE(wxEVT_MIDDLE_UP)
    PWX_EVT_CHECKBOX_MOUSE(wxEVT_RIGHT_DOWN)
    PWX_EVT_CHECKBOX_MOUSE(wxEVT_RIGHT_UP)
    PWX_EVT_CHECKBOX_MOUSE(wxEVT_MOTION)
    PWX_EVT_CHECKBOX_MOUSE(wxEVT_LEFT_DCLICK)
    PWX_EVT_CHECKBOX_MOUSE(wxEVT_MIDDLE_DCLICK)
    PWX_EVT_CHECKBOX_MOUSE(wxEVT_RIGHT_DCLICK)
    PWX_EVT_CHECKBOX_MOUSE(wxEVT_ENTER_WINDOW)
    PWX_EVT_CHECKBOX_MOUSE(wxEVT_LEAVE_WINDOW)
    PWX_EVT_CHECKBOX_MOUSE(wxEVT_MOUSEWHEEL)
    EVT_KEY_DOWN(pwxBmpCheckBox::OnKey)
    EVT_KEY_UP(pwxBmpCheckBox::OnKey)
    EVT_SET_FOCUS(pwxBmpCheckBox::OnFocusChange)
    EVT_KILL_FOCUS(pwxBmpCheckBox::OnFocusChange)
wxEND_EVENT_TABLE()

pwxBmpCheckBox::pwxBmpCheckBox() = default;

pwxBmpCheckBox::pwxBmpCheckBox(wxWindow* parent, wxWindowID id, const wxString& label,
                               wxBitmap* pressed, wxBitmap* released, wxBitmap* pressedOver,
                               wxBitmap* releasedOver, const wxPoint& pos, const wxSize& size,
                               long style)
{
    Create(parent, id, label, pressed, released, pressedOver, releasedOver, pos, size, style);
}

pwxBmpCheckBox::pwxBmpCheckBox(wxWindow* parent, wxWindowID id, const wxString& label,
                               const wxBitmapBundle& pressed, const wxBitmapBundle& released,
                               const wxBitmapBundle& pressedOver,
                               const wxBitmapBundle& releasedOver, const wxPoint& pos,
                               const wxSize& requestedSize, long style)
{
    const wxSize size = pwx::detail::NonNegativeSize(requestedSize);
    Create(parent, id, label, pressed, released, pressedOver, releasedOver, pos, size, style);
}

bool pwxBmpCheckBox::Create(wxWindow* parent, wxWindowID id, const wxString& WXUNUSED(label),
                            wxBitmap* pressed, wxBitmap* released, wxBitmap* pressedOver,
                            wxBitmap* releasedOver, const wxPoint& pos, const wxSize& size,
                            long style)
{
    return Build(parent, id, FaceBitmap(pressed), FaceBitmap(released), FaceBitmap(pressedOver),
                 FaceBitmap(releasedOver), pos, size, style);
}

bool pwxBmpCheckBox::Create(wxWindow* parent, wxWindowID id, const wxString& WXUNUSED(label),
                            const wxBitmapBundle& pressed, const wxBitmapBundle& released,
                            const wxBitmapBundle& pressedOver, const wxBitmapBundle& releasedOver,
                            const wxPoint& pos, const wxSize& size, long style)
{
    return Build(parent, id, FaceBitmap(pressed), FaceBitmap(released), FaceBitmap(pressedOver),
                 FaceBitmap(releasedOver), pos, size, style);
}

bool pwxBmpCheckBox::Build(wxWindow* parent, wxWindowID id, FaceBitmap pressed, FaceBitmap released,
                           FaceBitmap pressedOver, FaceBitmap releasedOver, const wxPoint& pos,
                           const wxSize& size, long style)
{
    // The toolkit makes no child without a parent: the box stays as the default constructor
    // leaves it, without a window and without bitmaps.
    if ( !parent )
        return false;
    // A resize repaints the whole face: the hover frame runs along the edges.
    if ( !wxControl::Create(parent, id, pos, size, style | wxFULL_REPAINT_ON_RESIZE,
                            wxDefaultValidator) )
        return false;
    TakeParentLook(*parent);
    m_pressedBitmap = std::move(pressed);
    m_releasedBitmap = std::move(released);
    m_pressedOverBitmap = std::move(pressedOver);
    m_releasedOverBitmap = std::move(releasedOver);
    // Now that the bitmaps tell the best size: a size left to the toolkit takes it.
    SetInitialSize(size);
    Refresh(true);
    m_pressed = false;
    m_mouseState = m_lastRefreshed = pwx::bmpcheckbox::Away;
    m_hoverFrame = true;
    m_hoverFrameStyle = wxPENSTYLE_DOT;
    return true;
}

pwxBmpCheckBox::~pwxBmpCheckBox() = default;

void pwxBmpCheckBox::ShowHoverFrame(bool show)
{
    m_hoverFrame = show;
}

void pwxBmpCheckBox::SetHoverFrameStyle(int penStyle)
{
    m_hoverFrameStyle = penStyle;
}

wxSize pwxBmpCheckBox::DoGetBestClientSize() const
{
    const wxSize largest =
        pwx::detail::LargestOf(m_pressedBitmap.GetSize(), m_releasedBitmap.GetSize(),
                               m_pressedOverBitmap.GetSize(), m_releasedOverBitmap.GetSize());
    return pwx::detail::HasArea(largest) ? largest : wxDefaultSize;
}

// Asked only when DoGetBestClientSize() tells no size. GTK's wxControl gives a window of wx's
// own the best size of wxWindow's, wxMSW's the size it gives a native control that tells none
// (DEFAULT_ITEM_WIDTH x DEFAULT_ITEM_HEIGHT): the box takes wxWindow's on both.
wxSize pwxBmpCheckBox::DoGetBestSize() const
{
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): skipping wxMSW's wxControl is the point
    return wxControlBase::DoGetBestSize();
}

// The box keeps no picture of its own: beside the window it holds the four pointers (or
// bundles). A bitmap is drawn from a copy made for the paint (DrawFaceBitmap), so that the
// toolkit's drawing copy of its pixels goes with the paint rather than staying in the host's
// bitmap. A client area past what a picture can hold (a side over 32767 pixels, or an area over
// half a billion) paints nothing, the rest of the window drawn as ever, and a return to a smaller
// size paints again.
void pwxBmpCheckBox::PaintTo(wxDC& window, const wxSize& client)
{
    m_buffer.reset();
    if ( !pwx::detail::CanHoldPicture(client, pwx::detail::PictureScale(*this)) )
        return;

    // The toolkit's paint context is double-buffered already: the face goes straight into it,
    // at the screen's device resolution, each pixel once, so nothing flickers. A greyed face
    // is read back whole (KeptPicture::SetGreyed, so that enabling again shows the pixels
    // drawn), a bitmap larger than the client area is cut off at its edges, and a right-to-left
    // context would mirror where the bitmap goes (the face is the same either way): those are
    // composed in a picture of the client size made for the paint.
    if ( !IsEnabled() || !pwx::detail::FitsIn(BitmapFor(CurrentFace()).GetSize(), client) ||
         window.GetLayoutDirection() == wxLayout_RightToLeft )
    {
        pwx::detail::KeptPicture picture;
        Compose(picture, client);
        picture.SetGreyed(!IsEnabled());
        if ( ShowsParentBehind() )
            pwx::detail::PaintParentBehind(window, wxRect(client));
        picture.CopyTo(window, client);
    }
    else
    {
        pwx::detail::PaintFaceBackground(window, client, ShowsParentBehind(),
                                         GetBackgroundColour());
        DrawFace(window, client);
    }
    if ( TakesKeys() && m_focused )
        pwx::detail::DrawFocusIndicator(window, client, GetBackgroundColour());
}

// At the client size and the window's scale.
void pwxBmpCheckBox::Compose(pwx::detail::KeptPicture& picture, const wxSize& client) const
{
    if ( !picture.Fit(client, pwx::detail::kFaceBufferDepth, pwx::detail::PictureScale(*this)) )
        return;
    // What the face leaves to the parent stays transparent, and the copy lays the face over
    // what the parent painted.
    wxDC& memory =
        pwx::detail::ClearFaceBuffer(picture, ShowsParentBehind(), GetBackgroundColour());
    DrawFace(memory, client);
}

const wxBitmap& pwxBmpCheckBox::Picture()
{
    if ( !m_buffer )
        m_buffer = std::make_unique<Buffer>();
    Compose(m_buffer->picture, GetClientSize());
    return m_buffer->picture.Bitmap();
}

Face pwxBmpCheckBox::CurrentFace() const
{
    return pwx::bmpcheckbox::ChooseLook(m_mouseState, m_pressed).face;
}

// Always over the background colour: off the screen there are no parent's pixels to show.
void pwxBmpCheckBox::Draw(wxDC& dc, const wxSize& client) const
{
    dc.SetBackground(pwx::detail::SolidBrush(GetBackgroundColour()));
    dc.Clear();
    DrawFace(dc, client);
}

// The chosen bitmap, for the scale of @a dc, and the hover frame.
void pwxBmpCheckBox::DrawFace(wxDC& dc, const wxSize& client) const
{
    const pwx::bmpcheckbox::Look look = pwx::bmpcheckbox::ChooseLook(m_mouseState, m_pressed);
    if ( const wxBitmap* bitmap = BitmapFor(look.face).At(dc.GetContentScaleFactor()) )
        pwx::detail::DrawFaceBitmap(dc, *bitmap);

    if ( m_hoverFrame && look.frameAllowed )
    {
        dc.SetPen(*wxThePenList->FindOrCreatePen(kHoverFrameColour, 1,
                                                 HoverFramePenStyle(m_hoverFrameStyle)));
        for ( const pwx::bmpcheckbox::Line& line : pwx::bmpcheckbox::HoverFrameLines(client) )
            dc.DrawLine(line.from, line.to);
    }
}

// Takes the common base: it also sees first the enter and leave notifications that the box
// forwards, and would see any event a host sends of the mouse event types. Every change of the
// mouse state requests a repaint; other mouse events change nothing. The events go on
// (skipped) to the toolkit's default processing, except one whose notification made the owner
// delete the box, or Destroy() it: the toolkit's processing of a skipped event would reach
// into the deleted window, so that one counts as handled.
void pwxBmpCheckBox::OnMouse(wxEvent& event)
{
    const pwx::bmpcheckbox::Transition next =
        pwx::bmpcheckbox::Next(m_mouseState, event.GetEventType());
    switch ( next.action )
    {
        case Action::None: m_mouseState = next.state; break;
        case Action::ForwardEnter:
        case Action::ForwardLeave:
            // The state changes first, so that this handler, which sees the forwarded event
            // before the parent does, makes no transition for it.
            m_mouseState = next.state;
            if ( !Forward(event) )
                return;  // deleted by its owner: not even skipped (see SendAlive)
            break;
        case Action::Click:
        {
            const bool pointerWasOver = IsPointerOver();
            // The receiver reads the new flag while the button still counts as held.
            m_pressed = !m_pressed;
            if ( !SendClick() )
                return;
            // A leave that arrived while the receiver ran has been passed on already.
            const bool leftMeanwhile = m_mouseState == pwx::bmpcheckbox::Away;
            m_mouseState = next.state;
            // A receiver that showed a message box let the user take the pointer away, and
            // the box may hear of no leave: where the pointer really is now decides.
            if ( pointerWasOver && !IsPointerOver() )
            {
                m_mouseState = pwx::bmpcheckbox::Away;
                wxMouseEvent leave(wxEVT_LEAVE_WINDOW);
                leave.SetPosition(ScreenToClient(wxGetMousePosition()));
                if ( !leftMeanwhile && !Forward(leave) )
                    return;
            }
            break;
        }
    }

    if ( m_mouseState != m_lastRefreshed )
        Refresh(true);
    m_lastRefreshed = m_mouseState;
    event.Skip();
}

// Whether the real pointer is over the client area now. Mouse events that a host makes up
// while the pointer is elsewhere are still taken as they come: only a click asks this.
bool pwxBmpCheckBox::IsPointerOver() const
{
    return IsShownOnScreen() && GetClientRect().Contains(ScreenToClient(wxGetMousePosition()));
}

bool pwxBmpCheckBox::Forward(const wxEvent& event)
{
    // A copy of the mouse event, not a command event: the toolkit's type tags say that these
    // types carry a wxMouseEvent, and a handler bound to them with a wxMouseEvent& is called
    // with the event cast to that class. The copy goes on to the parent as a command event
    // would; a mouse event by itself stops at the window it happened in. Its positions stay in
    // the box's coordinates. (A wxCommandEvent& handler, which Bind() refuses for these types
    // and only an untyped table entry such as EVT_COMMAND can attach, would get the wrong
    // class: such a handler takes a wxEvent&.)
    const auto* mouse = dynamic_cast<const wxMouseEvent*>(&event);
    wxMouseEvent notification = mouse ? *mouse : wxMouseEvent(event.GetEventType());
    notification.SetId(GetId());
    notification.SetEventObject(this);
    notification.ResumePropagation(wxEVENT_PROPAGATE_MAX);
    return pwx::detail::SendAlive(*this, notification);
}

bool pwxBmpCheckBox::SendClick()
{
    wxCommandEvent click(pwxEVT_BMPCHECKBOX_CLICK, GetId());
    click.SetEventObject(this);
    click.SetInt(m_pressed ? 1 : 0);
    return pwx::detail::SendAlive(*this, click);
}

const FaceBitmap& pwxBmpCheckBox::BitmapFor(Face face) const
{
    switch ( face )
    {
        case Face::Pressed: return m_pressedBitmap;
        case Face::Released: return m_releasedBitmap;
        case Face::PressedOver: return m_pressedOverBitmap;
        case Face::ReleasedOver: break;
    }
    return m_releasedOverBitmap;
}

void pwxBmpCheckBox::EnableKeyboard(bool enable)
{
    m_keyboard = enable;
    m_spaceDown = false;
    pwx::keyboard::ApplyKeyboardUse(*this, enable);
}

void pwxBmpCheckBox::DoEnable(bool enable)
{
    SelfPainted<wxControl>::DoEnable(enable);
    m_spaceDown = false;
    if ( GetHandle() )
        Refresh();
}

bool pwxBmpCheckBox::TakesKeys() const
{
    return m_keyboard && GetHandle() && IsEnabled();
}

// With the keyboard enabled, Space down and then up toggles; other keys go on.
void pwxBmpCheckBox::OnKey(wxKeyEvent& event)
{
    if ( !TakesKeys() || event.GetKeyCode() != WXK_SPACE )
    {
        event.Skip();
        return;
    }
    // As a click toggles at the release of a press that began over the box.
    if ( event.GetEventType() == wxEVT_KEY_DOWN )
    {
        m_spaceDown = true;
        return;
    }
    if ( !m_spaceDown )
        return;
    m_spaceDown = false;
    m_pressed = !m_pressed;
    if ( !SendClick() )
        return;  // deleted by its owner
    Refresh(true);
}

void pwxBmpCheckBox::OnFocusChange(wxFocusEvent& event)
{
    m_focused = event.GetEventType() == wxEVT_SET_FOCUS;
    m_spaceDown = false;
    Refresh(true);
    event.Skip();
}
