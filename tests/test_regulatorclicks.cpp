// Clicks on the knob and the slide as a user makes them: the real pointer (wxUIActionSimulator)
// under the X server, quick second clicks that the toolkit reports as double clicks, and the
// focus a click takes.
#include <pwx/angularregulator.h>
#include <pwx/events.h>
#include <pwx/linearregulator.h>

#include "wxtest.h"

#include <wx/button.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

constexpr int kId = 3120;

// One regulator as the table below drives it: how it is made, where a click sets which value,
// and the type of its change.
struct Regulator
{
    const char* name;
    std::function<wxControl*(wxWindow* parent)> make;
    std::function<void(wxControl*)> enableKeyboard;
    std::function<int(wxControl*)> value;
    std::function<void(wxControl*, int)> setValue;
    wxEventType change;
    wxPoint spot;  // a click here sets spotValue
    int spotValue;
};

void PrintTo(const Regulator& r, std::ostream* os)
{
    *os << r.name;
}

pwxAngularRegulator* AsKnob(wxControl* c)
{
    return static_cast<pwxAngularRegulator*>(c);
}

pwxLinearRegulator* AsSlide(wxControl* c)
{
    return static_cast<pwxLinearRegulator*>(c);
}

const Regulator kRegulators[] = {
    // The demo's knob: the left of the dial is 27 of 0 .. 151 over -45 .. 215 degrees.
    {"Knob",
     [](wxWindow* parent) -> wxControl* {
         auto* knob = new pwxAngularRegulator(parent, kId, "", wxPoint(20, 20), wxSize(100, 100),
                                              wxNO_BORDER);
         knob->SetValueRange(0, 151);
         knob->SetAngleRange(-45, 215);
         return knob;
     },
     [](wxControl* c) { AsKnob(c)->EnableKeyboard(); },
     [](wxControl* c) { return AsKnob(c)->GetValue(); },
     [](wxControl* c, int v) { AsKnob(c)->SetValue(v); }, pwxEVT_ANGULARREG_CHANGE, wxPoint(10, 50),
     27},
    // A 200 x 30 slide of 0 .. 100: x 50 lies on the step floor(50 / 1.98).
    {"Slide",
     [](wxWindow* parent) -> wxControl* {
         return new pwxLinearRegulator(parent, kId, "", wxPoint(20, 20), wxSize(200, 30),
                                       wxNO_BORDER);
     },
     [](wxControl* c) { AsSlide(c)->EnableKeyboard(); },
     [](wxControl* c) { return AsSlide(c)->GetValue(); },
     [](wxControl* c, int v) { AsSlide(c)->SetValue(v); }, pwxEVT_LINEARREG_CHANGE, wxPoint(50, 15),
     25},
};

class RegulatorClicks : public testing::TestWithParam<Regulator>
{
protected:
    void SetUp() override
    {
        m_button = new wxButton(m_frame.Parent(), wxID_ANY, "other", wxPoint(20, 200));
        m_control = GetParam().make(m_frame.Parent());
        ASSERT_TRUE(m_frame.ShowAndWaitForPaint(m_control));
        // Onto the control, so that it has seen the pointer enter before the first press.
        MoveTo(GetParam().spot);
    }

    void MoveTo(const wxPoint& at)
    {
        m_sim.MouseMove(m_control->ClientToScreen(at));
        pwxtest::PumpUntil([&] { return wxGetMousePosition() == m_control->ClientToScreen(at); },
                           1000);
        pwxtest::Pump(20);
    }

    // A press and a release of the left button where the pointer is, pumped until the control
    // has seen the release.
    void Click()
    {
        pwxtest::EventCounter released(m_control, wxEVT_LEFT_UP);
        m_sim.MouseDown();
        m_sim.MouseUp();
        pwxtest::PumpUntil([&] { return released.GetCount() > 0; }, 1000);
    }

    pwxtest::TestFrame m_frame{wxSize(300, 260)};
    wxButton* m_button = nullptr;
    wxControl* m_control = nullptr;
    wxUIActionSimulator m_sim;
};

}  // namespace

TEST_P(RegulatorClicks, AQuickSecondClickCountsAsAPressAsStockControlsHaveIt)
{
    const Regulator& r = GetParam();
    pwxtest::EventCounter changes(m_frame.Parent(), r.change);
    pwxtest::EventCounter doubleClicks(m_control, wxEVT_LEFT_DCLICK);

    Click();
    EXPECT_EQ(r.value(m_control), r.spotValue);
    EXPECT_EQ(changes.GetCount(), 1);
    // Moved away by the host between the two clicks: the second click brings it back.
    r.setValue(m_control, 0);
    Click();
    ASSERT_EQ(doubleClicks.GetCount(), 1) << "the toolkit reports the second click so";
    EXPECT_EQ(r.value(m_control), r.spotValue);
    EXPECT_EQ(changes.GetCount(), 2);

    // The double click's release ends the drag as a release does: the pointer moved with the
    // button up sets nothing.
    MoveTo(r.spot + wxPoint(20, -5));
    EXPECT_EQ(r.value(m_control), r.spotValue);
    EXPECT_EQ(changes.GetCount(), 2);
}

TEST_P(RegulatorClicks, AClickTakesTheFocusWhenTheKeyboardIsEnabled)
{
    const Regulator& r = GetParam();
    r.enableKeyboard(m_control);
    m_button->SetFocus();
    ASSERT_TRUE(pwxtest::PumpUntil([&] { return wxWindow::FindFocus() == m_button; }, 1000));

    Click();
    EXPECT_TRUE(pwxtest::PumpUntil([&] { return wxWindow::FindFocus() == m_control; }, 1000))
        << "the focus stayed on the button";
    EXPECT_FALSE(m_button->HasFocus());

    // The keys now go to the control that was clicked.
    pwxtest::EventCounter released(m_control, wxEVT_KEY_UP);
    m_sim.Char(WXK_RIGHT);
    pwxtest::PumpUntil([&] { return released.GetCount() > 0; }, 1000);
    EXPECT_EQ(r.value(m_control), r.spotValue + 1);
}

TEST_P(RegulatorClicks, AClickLeavesTheFocusAloneWithoutTheKeyboard)
{
    m_button->SetFocus();
    ASSERT_TRUE(pwxtest::PumpUntil([&] { return wxWindow::FindFocus() == m_button; }, 1000));
    Click();
    pwxtest::Pump(50);
    EXPECT_EQ(GetParam().value(m_control), GetParam().spotValue);
    EXPECT_EQ(wxWindow::FindFocus(), m_button) << "a control that takes no keys takes no focus";
}

INSTANTIATE_TEST_SUITE_P(Regulators, RegulatorClicks, testing::ValuesIn(kRegulators),
                         [](const testing::TestParamInfo<Regulator>& row) {
                             return std::string(row.param.name);
                         });
