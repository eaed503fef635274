// Every control made without a parent: the toolkit makes no child window without one, so the
// control stays without a window, as the default constructor of the input controls leaves
// them. Its operations are accepted and its destruction is clean; a toolkit assertion fails the
// test, and the sanitizer build adds what a crash or a leak would tell.

#include "wxtest.h"

#include <pwx/angularmeter.h>
#include <pwx/angularregulator.h>
#include <pwx/bmpcheckbox.h>
#include <pwx/bmpswitcher.h>
#include <pwx/lcdclock.h>
#include <pwx/lcddisplay.h>
#include <pwx/linearmeter.h>
#include <pwx/linearregulator.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Lent to the check box, which must not outlive them.
wxBitmap& LentBitmap()
{
    // Built on the first call, inside a test, when the toolkit is already running, and shared by
    // every later call.
    static wxBitmap bitmap(8, 8, 24);
    return bitmap;
}

// One row of the suite. Both tests call make for a new control, which they own and must destroy
// themselves because no parent will, and then hand that same control to use.
struct WithoutParentCase
{
    const char* control;
    std::function<wxWindow*()> make;
    // Calls the control's setters and value operations and checks what they stored.
    std::function<void(wxWindow*)> use;
};

// googletest finds this by argument-dependent lookup and names the row in its output, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const WithoutParentCase& c, std::ostream* os)
{
    *os << c.control;
}

// The table is filled before main runs, so it holds only names and lambdas. What needs the toolkit
// (controls, stock colours, fonts) is touched only when a test calls a lambda.
const WithoutParentCase kCases[] = {
    {"AngularMeter",
     [] { return new pwxAngularMeter(nullptr, wxID_ANY, "", wxPoint(0, 0), wxSize(200, 200), 0); },
     [](wxWindow* w) {
         // The static_cast holds because a row's use is only given the window that the same row's
         // make returned.
         auto* meter = static_cast<pwxAngularMeter*>(w);
         meter->SetValueRange(0, 100);
         meter->SetAngleRange(0, 180);
         meter->SetSectorCount(3);
         meter->SetSectorColour(1, *wxBLUE);
         meter->SetTickCount(5);
         meter->SetNeedleColour(*wxBLUE);
         meter->SetLabelFont(*wxNORMAL_FONT);
         meter->ShowValueText(false);
         meter->SetValue(50);
         EXPECT_EQ(meter->GetValue(), 50);
         // 50 is half of 0 to 100, and half of 0 to 180 degrees is 90. The offset follows from the
         // stored numbers and needs no window, unlike the bar lengths below.
         EXPECT_EQ(meter->GetNeedleOffset(), 90.0);
     }},
    {"LinearMeter",
     [] { return new pwxLinearMeter(nullptr, wxID_ANY, "", wxPoint(0, 0), wxSize(200, 30), 0); },
     [](wxWindow* w) {
         auto* meter = static_cast<pwxLinearMeter*>(w);
         meter->SetValueRange(0, 10);
         meter->SetHorizontal(false);
         meter->SetBarColour(wxBLUE);
         meter->SetLabelFont(*wxNORMAL_FONT);
         meter->ShowLimits(false);
         meter->AddTag(5);
         meter->SetValue(7);
         EXPECT_EQ(meter->GetValue(), 7);
         EXPECT_EQ(meter->GetBarLength(), 0) << "no client area to fill";
     }},
    {"AngularRegulator",
     [] {
         return new pwxAngularRegulator(nullptr, wxID_ANY, "", wxPoint(0, 0), wxSize(100, 100), 0);
     },
     [](wxWindow* w) {
         auto* knob = static_cast<pwxAngularRegulator*>(w);
         knob->SetValueRange(0, 10);
         knob->SetAngleRange(0, 180);
         knob->SetKnobColour(wxRED);
         knob->AddTag(3);
         knob->SetValue(5);
         EXPECT_EQ(knob->GetTagCount(), 1);
         EXPECT_EQ(knob->GetValue(), 5);
     }},
    {"LinearRegulator",
     [] {
         return new pwxLinearRegulator(nullptr, wxID_ANY, "", wxPoint(0, 0), wxSize(200, 30), 0);
     },
     [](wxWindow* w) {
         auto* slide = static_cast<pwxLinearRegulator*>(w);
         slide->SetValueRange(0, 10);
         slide->SetHorizontal(false);
         slide->SetBarColour(wxBLUE);
         slide->AddTag(3);
         slide->SetValue(5);
         EXPECT_EQ(slide->GetValue(), 5);
         EXPECT_EQ(slide->GetBarLength(), 0) << "no client area to fill";
     }},
    {"LCDDisplay", [] { return new pwxLCDDisplay(nullptr, wxPoint(0, 0), wxSize(150, 40)); },
     [](wxWindow* w) {
         auto* lcd = static_cast<pwxLCDDisplay*>(w);
         lcd->SetNumberDigits(8);
         lcd->SetValue("12.34");
         EXPECT_EQ(lcd->GetNumberDigits(), 8);
         EXPECT_EQ(lcd->GetValue(), "12.34");
     }},
    {"LCDClock", [] { return new pwxLCDClock(nullptr, wxPoint(0, 0), wxSize(150, 40)); },
     [](wxWindow* w) {
         auto* clock = static_cast<pwxLCDClock*>(w);
         clock->SetNumberDigits(8);
         clock->Start();
         // Timer ticks arrive through the event loop, so the test has to run events while it
         // waits.
         EXPECT_TRUE(pwxtest::PumpUntil([clock] { return !clock->GetValue().empty(); }))
             << "the first tick shows the time";
         // No events run between this line and the check, so a tick of the running clock cannot
         // put the current time in its place.
         clock->ShowTime(wxDateTime(1, wxDateTime::Jan, 2020, 12, 34, 56));
         EXPECT_EQ(clock->GetValue(), "12:34:56");
         // Destroyed with its timer running.
     }},
    {"BmpSwitcher",
     [] { return new pwxBmpSwitcher(nullptr, wxID_ANY, "", wxPoint(0, 0), wxSize(60, 60), 0); },
     [](wxWindow* w) {
         auto* switcher = static_cast<pwxBmpSwitcher*>(w);
         switcher->AddBitmap(new wxBitmap(8, 8, 24));
         switcher->AddBitmap(new wxBitmap(8, 8, 24));
         switcher->SetState(1);
         // Two bitmaps have the indices 0 and 1, so this steps from the last one to 2.
         switcher->NextState();
         EXPECT_EQ(switcher->GetBitmapCount(), 2);
         EXPECT_EQ(switcher->GetState(), 2) << "kept as set, never brought into the list";
         EXPECT_EQ(switcher->GetStateCount(), 0) << "never painted, so no states counted";
     }},
    {"BmpCheckBox",
     [] {
         // One bitmap is lent by pointer for all four of the box's pictures.
         wxBitmap* b = &LentBitmap();
         return new pwxBmpCheckBox(nullptr, wxID_ANY, "", b, b, b, b, wxPoint(0, 0), wxSize(83, 30),
                                   0);
     },
     [](wxWindow* w) {
         auto* box = static_cast<pwxBmpCheckBox*>(w);
         box->ShowHoverFrame(false);
         box->SetHoverFrameStyle(wxPENSTYLE_SOLID);
         EXPECT_FALSE(box->IsPressed());
     }},
};

class WithoutParent : public testing::TestWithParam<WithoutParentCase>
{};

TEST_P(WithoutParent, CreatesNoWindowAcceptsItsOperationsAndIsDeletedCleanly)
{
    wxWindow* control = GetParam().make();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->GetHandle(), nullptr) << "no window";
    EXPECT_EQ(control->GetParent(), nullptr);
    GetParam().use(control);
    // Ticks and paints that the operations might have asked for, had they reached a window.
    pwxtest::Pump(20);
    // Comes after the pump, so that whatever the event loop delivers finds the control still
    // there.
    delete control;
}

TEST_P(WithoutParent, CanAlsoBeDestroyedTheToolkitsWay)
{
    wxWindow* control = GetParam().make();
    GetParam().use(control);
    // Destroy deletes a window that is not top-level at once, so the pointer must not be used
    // after this line.
    EXPECT_TRUE(control->Destroy());
    // An idle round also frees what waits on the toolkit's list of objects to delete, so leftovers
    // of this control come up here and not in a later test.
    wxTheApp->ProcessIdle();
}

INSTANTIATE_TEST_SUITE_P(EveryControl, WithoutParent, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<WithoutParentCase>& row) {
                             // This becomes the end of the test's name, so each row's control must
                             // be unique and hold only letters, digits and underscores.
                             return std::string(row.param.control);
                         });

}  // namespace
