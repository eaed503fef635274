#ifndef PWX_KEYBOARD_H
#define PWX_KEYBOARD_H

/// @file
/// The value a key or a turn of the wheel asks of a regulator, and how an input control turns
/// its keyboard use on and off. Keys (the numeric keypad's alike): Up and Right one step towards
/// the maximum, Down and Left one towards the minimum, Page Up and Page Down a page, Home the
/// minimum, End the maximum; every value asked for is held within the range.

#include <wx/defs.h>
#include <wx/window.h>

class wxKeyEvent;
class wxMouseEvent;

#include <algorithm>
#include <optional>
#include <pwx/export.h>

namespace pwx::keyboard {

/// The page of a range of @a min .. @a max when the host sets none: a tenth of it, at least 1
/// and at most 10^9.
inline int DefaultPageSize(int min, int max)
{
    // In double: the difference of the extremes does not fit an int.
    const double tenth = (static_cast<double>(max) - min) / 10;
    return tenth >= 1 ? static_cast<int>(std::min(tenth, 1e9)) : 1;
}

/// @a value moved by @a delta and held within @a min .. @a max; the range must not be empty.
inline int Clamped(long long value, long long delta, int min, int max)
{
    return static_cast<int>(std::clamp<long long>(value + delta, min, max));
}

/// The value the key @a keyCode asks for, from @a value in the non-empty range @a min .. @a max
/// with pages of @a page; none for a key the regulators do not use.
inline std::optional<int> ValueForKey(int keyCode, int value, int min, int max, int page)
{
    switch ( keyCode )
    {
        case WXK_UP:
        case WXK_RIGHT:
        case WXK_NUMPAD_UP:
        case WXK_NUMPAD_RIGHT: return Clamped(value, 1, min, max);
        case WXK_DOWN:
        case WXK_LEFT:
        case WXK_NUMPAD_DOWN:
        case WXK_NUMPAD_LEFT: return Clamped(value, -1, min, max);
        case WXK_PAGEUP:
        case WXK_NUMPAD_PAGEUP: return Clamped(value, page, min, max);
        case WXK_PAGEDOWN:
        case WXK_NUMPAD_PAGEDOWN: return Clamped(value, -static_cast<long long>(page), min, max);
        case WXK_HOME:
        case WXK_NUMPAD_HOME: return min;
        case WXK_END:
        case WXK_NUMPAD_END: return max;
        default: return std::nullopt;
    }
}

/// The wheel's turns in whole notches: the parts of a notch a fine wheel reports add up.
class PWX_EXPORT WheelNotches
{
public:
    /// The whole notches a turn of @a rotation completes, @a delta a notch (GetWheelRotation(),
    /// GetWheelDelta()), positive away from the user; 0 for a @a delta below 1.
    int Take(int rotation, int delta)
    {
        if ( delta <= 0 )
            return 0;
        m_rotation += rotation;
        const long long notches = m_rotation / delta;
        m_rotation -= notches * delta;
        return static_cast<int>(notches);
    }

private:
    long long m_rotation = 0;  // left over from earlier turns, less than a notch
};

/// What the keys and the wheel move: a regulator's value, its range and the page of its keys.
struct PWX_EXPORT Setting
{
    /// The value a key or notch counts from.
    int value;
    int min;  ///< below max: an empty range takes no keys
    /// The upper end of the range, which a key or notch never passes.
    int max;
    int page;  ///< value units of Page Up and Page Down
};

/// The value the key-down @a event asks of @a setting (ValueForKey()); none, and the event
/// skipped on to the parent, for a key not used or without a @a setting (no keys taken now).
PWX_EXPORT std::optional<int> ValueForKeyEvent(wxKeyEvent& event,
                                               const std::optional<Setting>& setting);

/// The value the wheel @a event asks of @a setting: moved one unit per notch it completes in
/// @a wheel, towards the maximum away from the user, held within the range; none without a
/// whole notch. None, the event skipped on to the parent and @a wheel left alone, for the
/// horizontal axis or without a @a setting (no wheel taken now).
PWX_EXPORT std::optional<int>
ValueForWheelEvent(wxMouseEvent& event, const std::optional<Setting>& setting, WheelNotches& wheel);

/// Has the parent of @a window ask its children again which are Tab stops
/// (AcceptsFocusFromKeyboard()), leaving the order as it is; nothing without siblings.
inline void RenewTabOrder(wxWindow& window)
{
    if ( wxWindow* previous = window.GetPrevSibling() )
        window.MoveAfterInTabOrder(previous);
    else if ( wxWindow* next = window.GetNextSibling() )
        window.MoveBeforeInTabOrder(next);
}

/// Makes @a window, whose keyboard use the host turned on or off (@a enable), take the focus
/// and be a Tab stop as its AcceptsFocus() now says, and repaints it for its focus indicator.
/// Nothing before the window is made.
PWX_EXPORT void ApplyKeyboardUse(wxWindow& window, bool enable);

/// Gives the focus to an enabled @a window that AcceptsFocus() on a left press (@a event, a
/// double click's included), as a click on a stock control does; nothing for other events or
/// before the window is made. Call it before the press changes anything: a handler of the
/// change may delete the control.
PWX_EXPORT void TakeFocusOnPress(wxWindow& window, const wxMouseEvent& event);

#ifdef __WXMSW__
/// wxMSW: makes a window's answer to WM_GETDLGCODE (@a message, answered by the toolkit in
/// @a result where @a handled) ask for the arrow keys, and with them Page Up and Page Down,
/// which the parent's dialog navigation takes before the window sees them otherwise, as GTK
/// does not; Tab still moves the focus. Returns @a handled.
PWX_EXPORT bool WantArrowKeys(WXUINT message, bool handled, WXLRESULT* result);
#endif

}  // namespace pwx::keyboard

#endif  // PWX_KEYBOARD_H
