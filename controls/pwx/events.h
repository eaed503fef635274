#ifndef PWX_EVENTS_H
#define PWX_EVENTS_H

/// @file
/// The command event types the input controls send, each a plain wxCommandEvent with the
/// sender's identifier, the sender as event object and the new state in GetInt(): a regulator's
/// value, the check box's 1 pressed and 0 not. The values are fixed, not wxNewEventType()'s, so
/// that an owner may compare GetEventType() with the number; no wxWidgets type reaches them.
/// @code
///   Bind(pwxEVT_LINEARREG_CHANGE, &MyPanel::OnRegulator, this, MyRegulatorId);
///   EVT_LINEARREG_CHANGE(MyRegulatorId, MyPanel::OnRegulator)  // in an event table
/// @endcode

#include <wx/event.h>

/// A completed click on a pwxBmpCheckBox, after its state has flipped.
inline const wxEventTypeTag<wxCommandEvent> pwxEVT_BMPCHECKBOX_CLICK(15401);
/// A pointer event accepted by a pwxLinearRegulator.
inline const wxEventTypeTag<wxCommandEvent> pwxEVT_LINEARREG_CHANGE(15402);
/// A pointer event accepted by a pwxAngularRegulator.
inline const wxEventTypeTag<wxCommandEvent> pwxEVT_ANGULARREG_CHANGE(15403);

/// Event-table entries, as wx's own EVT_BUTTON(id, fn): @a fn, a member taking a
/// wxCommandEvent&, handles the event of that type from the window @a id (wxID_ANY: any).
/// @{
// Built on the type objects: a table keeps a reference to the type, and a literal would
// never match.
#define EVT_BMPCHECKBOX_CLICK(id, fn) \
    wx__DECLARE_EVT1(pwxEVT_BMPCHECKBOX_CLICK, id, wxCommandEventHandler(fn))
#define EVT_LINEARREG_CHANGE(id, fn) \
    wx__DECLARE_EVT1(pwxEVT_LINEARREG_CHANGE, id, wxCommandEventHandler(fn))
#define EVT_ANGULARREG_CHANGE(id, fn) \
    wx__DECLARE_EVT1(pwxEVT_ANGULARREG_CHANGE, id, wxCommandEventHandler(fn))
/// @}

#endif  // PWX_EVENTS_H
