#include "pwx/keyboard.h"

#include "pwx/pointerdrag.h"

#include <wx/event.h>

namespace pwx::keyboard {

std::optional<int> ValueForKeyEvent(wxKeyEvent& event, const std::optional<Setting>& setting)
{
    const std::optional<int> value = setting
                                         ? ValueForKey(event.GetKeyCode(), setting->value,
                                                       setting->min, setting->max, setting->page)
                                         : std::nullopt;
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
    if ( notches == 0 )
        return std::nullopt;
    return Clamped(setting->value, notches, setting->min, setting->max);
}

void ApplyKeyboardUse(wxWindow& window, bool enable)
{
    if ( !window.GetHandle() )
        return;
    window.SetCanFocus(enable);
    RenewTabOrder(window);
    window.Refresh();
}

void TakeFocusOnPress(wxWindow& window, const wxMouseEvent& event)
{
    if ( !IsLeftPress(event.GetEventType()) || !window.GetHandle() || !window.IsEnabled() ||
         !window.AcceptsFocus() || window.HasFocus() )
        return;
    window.SetFocus();
}

}  // namespace pwx::keyboard
