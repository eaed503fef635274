#include "pwx/keyboard.h"

#include "pwx/pointerdrag.h"

#include <wx/event.h>

#ifdef __WXMSW__
#include <wx/msw/wrapwin.h>
#endif

namespace pwx::keyboard {

std::optional<int> ValueForKeyEvent(wxKeyEvent& event, const std::optional<Setting>& setting)
{
    const std::optional<int> value = setting
                                         ? ValueForKey(event.GetKeyCode(), setting->value,
                                                       setting->min, setting->max, setting->page)
                                         : std::nullopt;
    // Without a setting no key gives a value, so every key goes on to other handlers.
    if ( !value )
        event.Skip();
    return value;
}

std::optional<int> ValueForWheelEvent(wxMouseEvent& event, const std::optional<Setting>& setting,
                                      WheelNotches& wheel)
{
    if ( !setting || event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL )
    {
        event.Skip();
        return std::nullopt;
    }
    const int notches = wheel.Take(event.GetWheelRotation(), event.GetWheelDelta());
    // Not skipped, unlike above: a vertical turn that yields no notch still counts as handled.
    if ( notches == 0 )
        return std::nullopt;
    return Clamped(setting->value, notches, setting->min, setting->max);
}

// The toolkit asks AcceptsFocus() once, when the window is made, and the parent asks
// AcceptsFocusFromKeyboard() once for its order of Tab stops: both are told again. GTK keeps
// the order of Tab stops the toolkit gave it at the first idle time after the children were
// made, and is given it anew only after a move in the Tab order: RenewTabOrder() moves the
// window to where it is already. Before the window is made the toolkit asks as it makes it.
void ApplyKeyboardUse(wxWindow& window, bool enable)
{
    // Before the window exists this does nothing, so the caller's own flag, such as m_keyboard,
    // has to hold the choice.
    if ( !window.GetHandle() )
        return;
    window.SetCanFocus(enable);
    RenewTabOrder(window);
    window.Refresh();
}

// The keys then go to the control the user clicked, not to the one that had the focus before.
void TakeFocusOnPress(wxWindow& window, const wxMouseEvent& event)
{
    if ( !IsLeftPress(event.GetEventType()) || !window.GetHandle() || !window.IsEnabled() ||
         !window.AcceptsFocus() || window.HasFocus() )
        return;
    window.SetFocus();
}

#ifdef __WXMSW__
// The message goes only to the window with the focus: a regulator keeps the arrows while it has
// the focus, as on GTK, whether or not its keys are on (turned off, it skips them on to the
// parent, and the focus stays). A window of wx's own class has its answer from the toolkit,
// which already asks for the characters.
bool WantArrowKeys(WXUINT message, bool handled, WXLRESULT* result)
{
    if ( message == WM_GETDLGCODE && handled )
        *result |= DLGC_WANTARROWS;
    return handled;
}
#endif

}  // namespace pwx::keyboard
