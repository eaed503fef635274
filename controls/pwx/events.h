#ifndef PWX_EVENTS_H
#define PWX_EVENTS_H

/// @file
/// Command event types sent by the input controls.
///
/// The values are part of the widget set's interface (an owner may compare GetEventType() with
/// the number), so they are fixed rather than allocated by wxNewEventType(), whose result depends
/// on how many types the program allocated before. No built-in wxWidgets type reaches this range.
///
/// Each event is a plain wxCommandEvent carrying the sender's window identifier, the sender as
/// event object and the new state in GetInt(): the regulators' new value, the check box's 1 for
/// pressed and 0 for not. A handler needs no pointer to the control:
/// @code
///   slide->Bind(pwxEVT_LINEARREG_CHANGE,
///               [](wxCommandEvent& e) { wxLogMessage("%d", e.GetInt()); });
/// @endcode
///
/// Owners can use either an event table:
/// @code
///   EVT_LINEARREG_CHANGE(MyRegulatorId, MyPanel::OnRegulator)
/// @endcode
/// or Bind():
/// @code
///   Bind(pwxEVT_LINEARREG_CHANGE, &MyPanel::OnRegulator, this, MyRegulatorId);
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
// The table entries must name the event type objects above: an entry built on a literal
// number compiles, but the table keeps a reference to the type and would never match.
#define EVT_BMPCHECKBOX_CLICK(id, fn) \
    wx__DECLARE_EVT1(pwxEVT_BMPCHECKBOX_CLICK, id, wxCommandEventHandler(fn))
#define EVT_LINEARREG_CHANGE(id, fn) \
    wx__DECLARE_EVT1(pwxEVT_LINEARREG_CHANGE, id, wxCommandEventHandler(fn))
#define EVT_ANGULARREG_CHANGE(id, fn) \
    wx__DECLARE_EVT1(pwxEVT_ANGULARREG_CHANGE, id, wxCommandEventHandler(fn))
/// @}

#endif  // PWX_EVENTS_H
