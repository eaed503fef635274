#ifndef PWX_DETAIL_SENDING_H
#define PWX_DETAIL_SENDING_H

/// @file
/// How a control sends its own events when its owner may delete it from the handler. Not a
/// stable API: hosts use the controls' own headers; this one may change with any release.

#include <wx/event.h>
#include <wx/weakref.h>
#include <wx/window.h>

namespace pwx::detail {

/// Sends @a event through @a self's handlers (and on to the parent, for a command event) and
/// says whether @a self is still there afterwards. An owner may delete the control, or
/// Destroy() it (which deletes a child window at once), from any handler of the event; after
/// false the caller touches nothing of the control. A mouse handler that gets false returns
/// without skipping its mouse event: wx goes on dispatching a skipped event through the
/// window's own tables and handler chain, while it leaves the window alone once the event has
/// been handled.
inline bool SendAlive(wxWindow& self, wxEvent& event)
{
    const wxWeakRef<wxWindow> alive(&self);
    self.GetEventHandler()->ProcessEvent(event);
    return alive.get() != nullptr;
}

}  // namespace pwx::detail

#endif  // PWX_DETAIL_SENDING_H
