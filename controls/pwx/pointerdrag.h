#ifndef PWX_POINTERDRAG_H
#define PWX_POINTERDRAG_H

/// @file
/// The pointer tracking shared by the two regulators.
///
/// A regulator follows the pointer from a left-button press inside it to the release, while the
/// pointer stays inside: the pointer is not captured, so leaving the window ends a drag even with
/// the button held, and coming back with it held does not resume it. A press counts only once the
/// window has seen the pointer enter. A double click is a press (IsLeftPress()), as on stock
/// sliders.

#include <wx/event.h>
#include <pwx/export.h>

namespace pwx {

/// Where the pointer is as far as a regulator knows; the numbers are part of the meaning.
enum class PointerState : int
{
    Outside = 0,
    Inside = 1,
    Dragging = 2
};

/// What a regulator does with one mouse event.
struct PWX_EXPORT PointerStep
{
    /// The state after the event.
    PointerState next;
    bool update;  ///< record the pointer position and map it to a value
};

/// Whether an event of @a type is a press of the left button: a plain one or a double click
/// (which the toolkit reports instead of the second press; its release is a plain one).
inline bool IsLeftPress(wxEventType type)
{
    return type == wxEVT_LEFT_DOWN || type == wxEVT_LEFT_DCLICK;
}

/// The step for a mouse event of @a type, with the left button held or not, in @a state: the
/// first rule below that applies. While dragging, every event with the button held but a leave
/// acts as a motion.
inline PointerStep NextPointerStep(PointerState state, wxEventType type, bool leftIsDown)
{
    if ( state == PointerState::Outside && type == wxEVT_ENTER_WINDOW )
        return {PointerState::Inside, false};
    if ( state != PointerState::Outside && type == wxEVT_LEAVE_WINDOW )
        return {PointerState::Outside, false};
    if ( state == PointerState::Inside && IsLeftPress(type) )
        return {PointerState::Dragging, true};
    if ( state == PointerState::Dragging && leftIsDown )
        return {PointerState::Dragging, true};
    if ( state == PointerState::Dragging && type == wxEVT_LEFT_UP )
        return {PointerState::Inside, false};
    return {state, false};
}

/// The pointer as one regulator follows it, event by event, by the rules above.
class PWX_EXPORT PointerTracker
{
public:
    /// Takes one mouse event: true when the regulator is to map the pointer's position to a value.
    bool Follow(const wxMouseEvent& event)
    {
        const PointerStep step = NextPointerStep(m_state, event.GetEventType(), event.LeftIsDown());
        m_state = step.next;
        return step.update;
    }
    /// Where the pointer is after the last event followed; Outside before the first.
    PointerState GetState() const { return m_state; }

private:
    PointerState m_state = PointerState::Outside;
};

}  // namespace pwx

#endif  // PWX_POINTERDRAG_H
