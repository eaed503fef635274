// The demo's construction, use and destruction. Its worth is in the sanitizer build, where a
// double delete, a use after free or a leak of the panel's own objects (the shared font, the
// check-box images, the switcher's discs, the controls it deletes itself) fails the run.
#include "frame.h"
#include "ids.h"

#include <pwx/angularregulator.h>
#include <pwx/bmpcheckbox.h>
#include <pwx/bmpswitcher.h>
#include <pwx/lcdclock.h>
#include <pwx/linearregulator.h>

#include "wxtest.h"

#include <wx/button.h>
#include <wx/slider.h>

#include <gtest/gtest.h>

namespace {

template <class T>
T* FindChild(wxWindow* panel)
{
    for ( wxWindow* child : panel->GetChildren() )
    {
        if ( auto* found = dynamic_cast<T*>(child) )
            return found;
    }
    return nullptr;
}

// Uses every control of the panel the way a user would, so that each has painted and run its
// handlers before the frame goes.
void Exercise(wxFrame* frame)
{
    wxWindow* panel = frame->FindWindow("panel");
    ASSERT_NE(panel, nullptr);

    auto* slider = FindChild<wxSlider>(panel);
    ASSERT_NE(slider, nullptr);
    for ( int position : {0, 151, 30} )
    {
        wxScrollEvent scroll(wxEVT_SCROLL_THUMBTRACK, slider->GetId(), position, wxVERTICAL);
        scroll.SetEventObject(slider);
        slider->GetEventHandler()->ProcessEvent(scroll);
        pwxtest::Pump(10);
    }

    // A drag across each regulator, from a press inside to a release outside.
    for ( wxWindow* regulator : {static_cast<wxWindow*>(FindChild<pwxLinearRegulator>(panel)),
                                 static_cast<wxWindow*>(FindChild<pwxAngularRegulator>(panel))} )
    {
        ASSERT_NE(regulator, nullptr);
        pwxtest::SendMouse(regulator, wxEVT_ENTER_WINDOW, 5, 5, false);
        pwxtest::SendMouse(regulator, wxEVT_LEFT_DOWN, 25, 60, true);
        for ( int y = 60; y < 140; y += 10 )
            pwxtest::SendMouse(regulator, wxEVT_MOTION, 25 + y / 4, y, true);
        pwxtest::SendMouse(regulator, wxEVT_LEFT_UP, 25, 150, false);
        pwxtest::SendMouse(regulator, wxEVT_LEAVE_WINDOW, -5, 150, false);
        pwxtest::Pump(20);
    }

    auto* button = FindChild<wxButton>(panel);
    ASSERT_NE(button, nullptr);
    for ( int click = 0; click < 4; ++click )
    {
        wxCommandEvent toggle(wxEVT_BUTTON, Ostrel_ToggleBitmap);
        toggle.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(toggle);
        pwxtest::Pump(20);
    }

    auto* box = FindChild<pwxBmpCheckBox>(panel);
    ASSERT_NE(box, nullptr);
    pwxtest::MessageBoxRecorder recorder;
    for ( wxEventType type :
          {wxEVT_ENTER_WINDOW, wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEAVE_WINDOW} )
    {
        pwxtest::SendMouse(box, type, 40, 15, type == wxEVT_LEFT_DOWN);
        pwxtest::Pump(10);
    }
    EXPECT_EQ(recorder.GetShown().size(), 1u);

    auto* clock = FindChild<pwxLCDClock>(panel);
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(pwxtest::PumpUntil([clock] { return !clock->GetValue().empty(); }, 1500));
}

void CloseAndWait(wxFrame* frame)
{
    wxCommandEvent quit(wxEVT_MENU, Ostrel_Quit);
    frame->GetEventHandler()->ProcessEvent(quit);
    EXPECT_TRUE(pwxtest::PumpUntil([frame] { return wxTopLevelWindows.Find(frame) == nullptr; }));
}

}  // namespace

TEST(DemoLifetime, BuildsUsesAndTearsDownTheDemoWithoutMemoryFaults)
{
    // A second frame first, closed while the clocks of both run, then the main one.
    auto* extra = new OstrelFrame("extra", wxPoint(0, 0), wxSize(700, 585), wxDEFAULT_FRAME_STYLE);
    extra->Show();
    pwxtest::Pump(100);
    Exercise(extra);
    CloseAndWait(extra);

    auto* main = wxDynamicCast(wxTheApp->GetTopWindow(), wxFrame);
    ASSERT_NE(main, nullptr);
    Exercise(main);
    CloseAndWait(main);
}
