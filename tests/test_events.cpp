/*
 * Checks that the three control events reach their handlers by event type and sender identifier.
 * Send builds a command event and hands it straight to an owner, with no control involved.
 * Delivery is tried through a static event table, a lambda bound at run time and the test counter.
 */
#include <pwx/events.h>

#include "wxtest.h"

#include <gtest/gtest.h>

namespace {

constexpr int kSenderId = 4711;

// An owner that routes all three events through a static event table, as the demo panel does.
class TableOwner : public wxEvtHandler
{
public:
    int checkBoxClicks = 0;
    int linearChanges = 0;
    int angularChanges = 0;

private:
    void OnCheckBox(wxCommandEvent&) { ++checkBoxClicks; }
    void OnLinear(wxCommandEvent&) { ++linearChanges; }
    void OnAngular(wxCommandEvent&) { ++angularChanges; }

    wxDECLARE_EVENT_TABLE();
};

wxBEGIN_EVENT_TABLE(TableOwner, wxEvtHandler)
    EVT_BMPCHECKBOX_CLICK(kSenderId, TableOwner::OnCheckBox)
    EVT_LINEARREG_CHANGE(kSenderId, TableOwner::OnLinear)
    EVT_ANGULARREG_CHANGE(kSenderId, TableOwner::OnAngular)
wxEND_EVENT_TABLE()

void Send(wxEvtHandler& owner, wxEventType type, int id)
{
    wxCommandEvent event(type, id);
    // ProcessEvent runs a matching handler before it returns, so counts can be read at once
    // without an event loop.
    owner.ProcessEvent(event);
}

}  // namespace

TEST(EventTypes, KeepTheirFixedValues)
{
    EXPECT_EQ(pwxEVT_BMPCHECKBOX_CLICK, 15401);
    EXPECT_EQ(pwxEVT_LINEARREG_CHANGE, 15402);
    EXPECT_EQ(pwxEVT_ANGULARREG_CHANGE, 15403);
}

TEST(EventTypes, ReachAStaticEventTableByTypeAndIdentifier)
{
    TableOwner owner;
    Send(owner, pwxEVT_BMPCHECKBOX_CLICK, kSenderId);
    // Sent twice so that the expected counts 1, 2 and 0 differ and a row wired to the wrong
    // handler shows.
    Send(owner, pwxEVT_LINEARREG_CHANGE, kSenderId);
    Send(owner, pwxEVT_LINEARREG_CHANGE, kSenderId);
    Send(owner, pwxEVT_ANGULARREG_CHANGE, kSenderId + 1);  // another sender: no row matches

    EXPECT_EQ(owner.checkBoxClicks, 1);
    EXPECT_EQ(owner.linearChanges, 2);
    EXPECT_EQ(owner.angularChanges, 0);
}

TEST(EventTypes, CanBeBoundAtRunTime)
{
    wxEvtHandler owner;
    int changes = 0;
    owner.Bind(
        pwxEVT_ANGULARREG_CHANGE, [&changes](wxCommandEvent&) { ++changes; }, kSenderId);

    Send(owner, pwxEVT_ANGULARREG_CHANGE, kSenderId);
    // Same identifier, other type: the binding must ignore it.
    Send(owner, pwxEVT_LINEARREG_CHANGE, kSenderId);

    EXPECT_EQ(changes, 1);
}

TEST(EventTypes, AreCountedByTheTestCounter)
{
    wxEvtHandler owner;
    pwxtest::EventCounter counter(&owner, pwxEVT_LINEARREG_CHANGE, kSenderId);

    Send(owner, pwxEVT_LINEARREG_CHANGE, kSenderId);
    // Differs only in identifier, so neither the count nor the last identifier may change.
    Send(owner, pwxEVT_LINEARREG_CHANGE, kSenderId + 1);

    EXPECT_EQ(counter.GetCount(), 1);
    EXPECT_EQ(counter.GetLastId(), kSenderId);
}
