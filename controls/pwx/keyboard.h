#ifndef PWX_KEYBOARD_H
#define PWX_KEYBOARD_H

/// @file
/// The keyboard and wheel use shared by the two regulators, as plain arithmetic on values and
/// key codes: which value a key or a turn of the wheel asks for. The regulators call these and
/// nothing else, so the tests can check every key without a window.
///
/// Keys (those of the numeric keypad alike): Up and Right one step towards the maximum, Down
/// and Left one step towards the minimum, Page Up and Page Down a page, Home the minimum, End
/// the maximum. Every value asked for is held within the range.
///
/// The regulators' handlers of key-down and wheel events are ValueForKeyEvent() and
/// ValueForWheelEvent(): they read the event, say which value it asks for and let go on to the
/// parent what the regulator does not use. The regulators and the check box turn their
/// keyboard use on and off through ApplyKeyboardUse().

#include <wx/defs.h>
#include <wx/window.h>

class wxKeyEvent;
class wxMouseEvent;

#include <algorithm>
#include <optional>
#include <pwx/export.h>

namespace pwx::keyboard {

/// The page of a range of @a min .. @a max when the host sets none: a tenth of it, at least 1.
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

/// The value the key @a keyCode asks for, from @a value in the range @a min .. @a max (which
/// must not be empty) with pages of @a page; none for a key the regulators do not use.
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

/// The wheel's turns, counted in whole notches: a wheel of finer resolution reports parts of a
/// notch, which add up until they make one.
class PWX_EXPORT WheelNotches
{
public:
    /// Takes a turn of @a rotation in units of which @a delta make a notch (wxMouseEvent's
    /// GetWheelRotation() and GetWheelDelta()); the whole notches it completes, positive away
    /// from the user.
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

/// The value the key-down @a event asks of @a setting (ValueForKey()). None for a key the
/// regulators do not use and for any key while there is no @a setting (the regulator takes no
/// keys now); the event is then skipped, so that it goes on to the parent.
PWX_EXPORT std::optional<int> ValueForKeyEvent(wxKeyEvent& event,
                                               const std::optional<Setting>& setting);

/// The value the wheel @a event asks of @a setting: the value moved by the whole notches it
/// completes in @a wheel, one unit each, away from the user towards the maximum, held within
/// the range. None when it completes no notch. None too, and the event skipped so that it goes
/// on to the parent, for a turn of the horizontal axis and for any turn while there is no
/// @a setting (the regulator takes no wheel now); such a turn leaves @a wheel alone.
PWX_EXPORT std::optional<int>
ValueForWheelEvent(wxMouseEvent& event, const std::optional<Setting>& setting, WheelNotches& wheel);

/// Has the parent of @a window ask its children again which of them are Tab stops
/// (AcceptsFocusFromKeyboard()), as after a change of it: GTK keeps the order of Tab stops the
/// toolkit gave it once, at the first idle time after the children were made, and is given it
/// anew after a move in the Tab order. The move is to where @a window is already. A window
/// without siblings has no order to renew.
inline void RenewTabOrder(wxWindow& window)
{
    if ( wxWindow* previous = window.GetPrevSibling() )
        window.MoveAfterInTabOrder(previous);
    else if ( wxWindow* next = window.GetNextSibling() )
        window.MoveBeforeInTabOrder(next);
}

/// Makes a window of an input control whose keyboard use the host turns on or off (@a enable)
/// take the focus, and be a Tab stop, as its AcceptsFocus() now says: the toolkit asks
/// AcceptsFocus() once, when the window is made, and the parent asks AcceptsFocusFromKeyboard()
/// once for its order of Tab stops, so both are told again; then the face is repainted, for
/// its focus indicator. Nothing before @a window is made: the toolkit then asks as it makes it.
PWX_EXPORT void ApplyKeyboardUse(wxWindow& window, bool enable);

/// Gives the focus to @a window on a press of the left button (@a event, a double click's
/// included) while it accepts the focus (AcceptsFocus(): a regulator with its keyboard enabled)
/// and is enabled, as a click on a stock control does: the keys then go to the control the user
/// clicked, not to the one that had the focus before. Nothing for other events, or before
/// @a window is made. Call it before the press changes anything: an owner may delete the
/// control in a handler of the change.
PWX_EXPORT void TakeFocusOnPress(wxWindow& window, const wxMouseEvent& event);

}  // namespace pwx::keyboard

#endif  // PWX_KEYBOARD_H
