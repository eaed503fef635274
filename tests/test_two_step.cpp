// Two-step creation of every control: a default-constructed control given its window by its
// own Create() paints the same pixels on the screen as one made in one step with the same
// settings, and behaves alike; each control is made by its class name and is of its class; and
// a window made by the toolkit's own Create on a default-constructed control paints without a
// crash (the sanitizer build tells what a bad access there would be).

#include "wxtest.h"

#include <pwx/angularmeter.h>
#include <pwx/angularregulator.h>
#include <pwx/bmpcheckbox.h>
#include <pwx/bmpswitcher.h>
#include <pwx/lcdclock.h>
#include <pwx/lcddisplay.h>
#include <pwx/linearmeter.h>
#include <pwx/linearregulator.h>

#include <wx/bmpbndl.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>

#include "../demo/images/reset_green.xpm"
#include "../demo/images/reset_orange.xpm"
#include "../demo/images/submit_green.xpm"
#include "../demo/images/submit_orange.xpm"
#include "../demo/images/switcher_green.xpm"
#include "../demo/images/switcher_red.xpm"

using pwxtest::PixelAt;

namespace {

// The check box's four pictures, lent to every check box the tests make: they outlive them.
struct CheckBoxPictures
{
    wxBitmap pressed{submit_green_xpm};
    wxBitmap released{reset_green_xpm};
    wxBitmap pressedOver{submit_orange_xpm};
    wxBitmap releasedOver{reset_orange_xpm};
};

CheckBoxPictures& Pictures()
{
    static CheckBoxPictures pictures;
    return pictures;
}

// How one control is made in each form, set up, and checked for its basic behaviour.
struct TwoStepCase
{
    const char* className;
    const wxClassInfo* classInfo;
    const char* baseClassName;  // the wx class it derives from
    // The window-making constructor.
    std::function<wxWindow*(wxWindow* parent)> makeInOneStep;
    // The control's own Create() on a default-constructed control, with the same arguments.
    std::function<bool(wxWindow* control, wxWindow* parent)> create;
    // The toolkit's own Create (wxControl's or wxWindow's) on a default-constructed control.
    std::function<bool(wxWindow* control, wxWindow* parent)> createInherited;
    // Settings a host gives after creation, the same for both forms.
    std::function<void(wxWindow* control)> configure;
    // Drives the control as a user or a host would and checks the outcome; null for none.
    std::function<void(wxWindow* control)> behave;
};

void PrintTo(const TwoStepCase& c, std::ostream* os)
{
    *os << c.className;
}

// A default-constructed control of the case's class, made by class name.
wxWindow* MakeByName(const TwoStepCase& c)
{
    return dynamic_cast<wxWindow*>(wxCreateDynamicObject(c.className));
}

// The number of distinct colours in @a image: a face shows more than one.
size_t ColourCount(const wxImage& image)
{
    std::set<unsigned long> colours;
    for ( int y = 0; y < image.GetHeight(); ++y )
        for ( int x = 0; x < image.GetWidth(); ++x )
            colours.insert(PixelAt(image, x, y).GetRGB());
    return colours.size();
}

constexpr int kPressX = 10;  // a press this far in from the left, half-way down
const wxSize kInheritedSize(wxDefaultSize);

// A press at the left middle of @a control, after the pointer entered, followed by the release.
void Press(wxWindow* control)
{
    const int y = control->GetClientSize().y / 2;
    pwxtest::SendMouse(control, wxEVT_ENTER_WINDOW, kPressX, y, false);
    pwxtest::SendMouse(control, wxEVT_LEFT_DOWN, kPressX, y, true);
    pwxtest::SendMouse(control, wxEVT_LEFT_UP, kPressX, y, false);
}

void ExpectAPressSends(wxWindow* control, wxEventType type)
{
    pwxtest::EventCounter changes(control, type);
    Press(control);
    EXPECT_EQ(changes.GetCount(), 1);
    EXPECT_EQ(changes.GetLastObject(), control);
}

const TwoStepCase kCases[] = {
    {"pwxAngularMeter", wxCLASSINFO(pwxAngularMeter), "wxWindow",
     [](wxWindow* parent) {
         return new pwxAngularMeter(parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0);
     },
     [](wxWindow* control, wxWindow* parent) {
         return static_cast<pwxAngularMeter*>(control)->Create(parent, wxID_ANY, "",
                                                               wxDefaultPosition, wxDefaultSize, 0);
     },
     [](wxWindow* control, wxWindow* parent) {
         return control->wxWindow::Create(parent, wxID_ANY, wxDefaultPosition, kInheritedSize);
     },
     [](wxWindow* control) {
         auto* meter = static_cast<pwxAngularMeter*>(control);
         meter->SetSectorCount(3);
         meter->SetSectorColour(1, *wxBLUE);
         meter->SetSectorColour(2, *wxRED);
         meter->SetTickCount(5);
         meter->SetValue(150);
     },
     [](wxWindow* control) {
         auto* meter = static_cast<pwxAngularMeter*>(control);
         meter->SetValue(110);
         EXPECT_EQ(meter->GetNeedleOffset(), 110.0);
     }},
    {"pwxLinearMeter", wxCLASSINFO(pwxLinearMeter), "wxWindow",
     [](wxWindow* parent) {
         return new pwxLinearMeter(parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0);
     },
     [](wxWindow* control, wxWindow* parent) {
         return static_cast<pwxLinearMeter*>(control)->Create(parent, wxID_ANY, "",
                                                              wxDefaultPosition, wxDefaultSize, 0);
     },
     [](wxWindow* control, wxWindow* parent) {
         return control->wxWindow::Create(parent, wxID_ANY, wxDefaultPosition, kInheritedSize);
     },
     [](wxWindow* control) {
         auto* meter = static_cast<pwxLinearMeter*>(control);
         meter->AddTag(30);
         meter->SetValue(60);
     },
     [](wxWindow* control) {
         auto* meter = static_cast<pwxLinearMeter*>(control);
         meter->SetValue(100);
         EXPECT_GT(meter->GetBarLength(), 0) << "a full bar across the client area";
     }},
    {"pwxAngularRegulator", wxCLASSINFO(pwxAngularRegulator), "wxControl",
     [](wxWindow* parent) {
         return new pwxAngularRegulator(parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0);
     },
     [](wxWindow* control, wxWindow* parent) {
         return static_cast<pwxAngularRegulator*>(control)->Create(
             parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0);
     },
     [](wxWindow* control, wxWindow* parent) {
         return static_cast<wxControl*>(control)->wxControl::Create(
             parent, wxID_ANY, wxDefaultPosition, kInheritedSize);
     },
     [](wxWindow* control) {
         auto* knob = static_cast<pwxAngularRegulator*>(control);
         knob->AddTag(50);
         knob->SetValue(70);
     },
     [](wxWindow* control) { ExpectAPressSends(control, pwxEVT_ANGULARREG_CHANGE); }},
    {"pwxLinearRegulator", wxCLASSINFO(pwxLinearRegulator), "wxControl",
     [](wxWindow* parent) {
         return new pwxLinearRegulator(parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0);
     },
     [](wxWindow* control, wxWindow* parent) {
         return static_cast<pwxLinearRegulator*>(control)->Create(
             parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0);
     },
     [](wxWindow* control, wxWindow* parent) {
         return static_cast<wxControl*>(control)->wxControl::Create(
             parent, wxID_ANY, wxDefaultPosition, kInheritedSize);
     },
     [](wxWindow* control) {
         auto* slide = static_cast<pwxLinearRegulator*>(control);
         slide->AddTag(25);
         slide->SetValue(40);
     },
     [](wxWindow* control) { ExpectAPressSends(control, pwxEVT_LINEARREG_CHANGE); }},
    {"pwxLCDDisplay", wxCLASSINFO(pwxLCDDisplay), "wxWindow",
     [](wxWindow* parent) { return new pwxLCDDisplay(parent, wxDefaultPosition, wxDefaultSize); },
     [](wxWindow* control, wxWindow* parent) {
         return static_cast<pwxLCDDisplay*>(control)->Create(parent, wxDefaultPosition,
                                                             wxDefaultSize);
     },
     [](wxWindow* control, wxWindow* parent) {
         return control->wxWindow::Create(parent, wxID_ANY, wxDefaultPosition, kInheritedSize);
     },
     [](wxWindow* control) { static_cast<pwxLCDDisplay*>(control)->SetValue("12.3-4"); },
     [](wxWindow* control) {
         auto* lcd = static_cast<pwxLCDDisplay*>(control);
         const wxImage before = pwxtest::CaptureClient(lcd);
         lcd->SetValue("888888");
         EXPECT_GT(pwxtest::DifferentPixels(before, pwxtest::CaptureClient(lcd)), 0)
             << "new text shows";
     }},
    {"pwxLCDClock", wxCLASSINFO(pwxLCDClock), "pwxLCDDisplay",
     [](wxWindow* parent) { return new pwxLCDClock(parent, wxDefaultPosition, wxDefaultSize); },
     [](wxWindow* control, wxWindow* parent) {
         return static_cast<pwxLCDClock*>(control)->Create(parent, wxDefaultPosition,
                                                           wxDefaultSize);
     },
     [](wxWindow* control, wxWindow* parent) {
         return control->wxWindow::Create(parent, wxID_ANY, wxDefaultPosition, kInheritedSize);
     },
     [](wxWindow* control) {
         auto* clock = static_cast<pwxLCDClock*>(control);
         clock->SetNumberDigits(8);
         clock->ShowTime(wxDateTime(12, 34, 56));
     },
     [](wxWindow* control) {
         auto* clock = static_cast<pwxLCDClock*>(control);
         clock->ShowTime(wxDateTime(1, 2, 3));
         EXPECT_EQ(clock->GetValue(), "01:02:03");
         clock->Start();
         EXPECT_TRUE(clock->IsRunning());
     }},
    {"pwxBmpCheckBox", wxCLASSINFO(pwxBmpCheckBox), "wxControl",
     [](wxWindow* parent) {
         CheckBoxPictures& p = Pictures();
         return new pwxBmpCheckBox(parent, wxID_ANY, "", &p.pressed, &p.released, &p.pressedOver,
                                   &p.releasedOver, wxDefaultPosition, wxDefaultSize, 0);
     },
     [](wxWindow* control, wxWindow* parent) {
         CheckBoxPictures& p = Pictures();
         return static_cast<pwxBmpCheckBox*>(control)->Create(
             parent, wxID_ANY, "", &p.pressed, &p.released, &p.pressedOver, &p.releasedOver,
             wxDefaultPosition, wxDefaultSize, 0);
     },
     [](wxWindow* control, wxWindow* parent) {
         return static_cast<wxControl*>(control)->wxControl::Create(
             parent, wxID_ANY, wxDefaultPosition, kInheritedSize);
     },
     [](wxWindow* control) {
         static_cast<pwxBmpCheckBox*>(control)->SetHoverFrameStyle(wxPENSTYLE_SOLID);
     },
     [](wxWindow* control) {
         auto* box = static_cast<pwxBmpCheckBox*>(control);
         pwxtest::EventCounter clicks(box, pwxEVT_BMPCHECKBOX_CLICK);
         Press(box);
         EXPECT_TRUE(box->IsPressed());
         EXPECT_EQ(clicks.GetCount(), 1);
     }},
    {"pwxBmpSwitcher", wxCLASSINFO(pwxBmpSwitcher), "wxWindow",
     [](wxWindow* parent) {
         return new pwxBmpSwitcher(parent, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0);
     },
     [](wxWindow* control, wxWindow* parent) {
         return static_cast<pwxBmpSwitcher*>(control)->Create(parent, wxID_ANY, "",
                                                              wxDefaultPosition, wxDefaultSize, 0);
     },
     [](wxWindow* control, wxWindow* parent) {
         return control->wxWindow::Create(parent, wxID_ANY, wxDefaultPosition, kInheritedSize);
     },
     [](wxWindow* control) {
         auto* switcher = static_cast<pwxBmpSwitcher*>(control);
         switcher->AddBitmap(wxBitmapBundle(wxBitmap(switcher_red_xpm)));
         switcher->AddBitmap(wxBitmapBundle(wxBitmap(switcher_green_xpm)));
         switcher->SetSize(switcher->GetBestSize());
     },
     [](wxWindow* control) {
         auto* switcher = static_cast<pwxBmpSwitcher*>(control);
         const wxImage first = pwxtest::CaptureClient(switcher);
         switcher->NextState();
         EXPECT_EQ(switcher->GetState(), 1);
         EXPECT_GT(pwxtest::DifferentPixels(first, pwxtest::CaptureClient(switcher)), 0)
             << "the second picture";
     }},
};

// The parent's colour at creation, unlike the theme's, and the one it is given afterwards:
// where a face leaves its background to the parent, the later colour shows.
const wxColour kParentColour(200, 100, 50);
const wxColour kLaterParentColour(50, 100, 200);

// A control in a frame of its own, shown and painted: the frame and the control go together.
struct Shown
{
    Shown() { frame->Parent()->SetBackgroundColour(kParentColour); }

    std::unique_ptr<pwxtest::TestFrame> frame = std::make_unique<pwxtest::TestFrame>();
    wxWindow* control = nullptr;

    bool Show() { return frame->ShowAndWaitForPaint(control); }
    // Gives the parent its later colour, after the control took its look.
    void RecolourParent() { frame->Parent()->SetBackgroundColour(kLaterParentColour); }
};

class TwoStep : public testing::TestWithParam<TwoStepCase>
{};

TEST_P(TwoStep, CreatePaintsTheSamePixelsAsTheOneStepConstructor)
{
    const TwoStepCase& c = GetParam();
    Shown oneStep;
    oneStep.control = c.makeInOneStep(oneStep.frame->Parent());
    c.configure(oneStep.control);
    oneStep.RecolourParent();
    ASSERT_TRUE(oneStep.Show());
    const wxImage expected = pwxtest::CaptureClient(oneStep.control);
    const wxSize expectedSize = oneStep.control->GetSize();
    oneStep.frame.reset();

    Shown twoStep;
    twoStep.control = MakeByName(c);
    ASSERT_NE(twoStep.control, nullptr);
    ASSERT_TRUE(c.create(twoStep.control, twoStep.frame->Parent()));
    c.configure(twoStep.control);
    twoStep.RecolourParent();
    ASSERT_TRUE(twoStep.Show());
    const wxImage painted = pwxtest::CaptureClient(twoStep.control);

    EXPECT_EQ(twoStep.control->GetSize(), expectedSize);
    EXPECT_GT(ColourCount(expected), 1u) << "the one-step form painted a face";
    ASSERT_EQ(painted.GetSize(), expected.GetSize());
    EXPECT_EQ(pwxtest::DifferentPixels(painted, expected), 0)
        << "every pixel as the one-step form's";
}

TEST_P(TwoStep, CreateBehavesAsTheOneStepConstructor)
{
    const TwoStepCase& c = GetParam();
    if ( !c.behave )
        GTEST_SKIP() << "no behaviour beyond the paint";
    Shown twoStep;
    twoStep.control = MakeByName(c);
    ASSERT_TRUE(c.create(twoStep.control, twoStep.frame->Parent()));
    c.configure(twoStep.control);
    ASSERT_TRUE(twoStep.Show());
    c.behave(twoStep.control);
}

TEST_P(TwoStep, CreateRefusesANullParentAndMakesNoWindow)
{
    const TwoStepCase& c = GetParam();
    std::unique_ptr<wxWindow> control(MakeByName(c));
    ASSERT_NE(control, nullptr);
    EXPECT_FALSE(c.create(control.get(), nullptr));
    EXPECT_EQ(control->GetHandle(), nullptr);
}

TEST_P(TwoStep, IsMadeByClassNameAsAnObjectOfItsClass)
{
    const TwoStepCase& c = GetParam();
    std::unique_ptr<wxObject> object(wxCreateDynamicObject(c.className));
    ASSERT_NE(object, nullptr);
    EXPECT_STREQ(wxString(object->GetClassInfo()->GetClassName()).utf8_str(), c.className);
    EXPECT_TRUE(object->IsKindOf(c.classInfo));
    EXPECT_STREQ(wxString(c.classInfo->GetBaseClassName1()).utf8_str(), c.baseClassName);
    EXPECT_TRUE(object->IsKindOf(wxCLASSINFO(wxWindow)));
    auto* window = dynamic_cast<wxWindow*>(object.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetHandle(), nullptr) << "no window before Create()";
    // Each class knows only itself and its bases.
    for ( const TwoStepCase& other : kCases )
    {
        const bool base = other.classInfo == c.classInfo || c.classInfo->IsKindOf(other.classInfo);
        EXPECT_EQ(object->IsKindOf(other.classInfo), base) << other.className;
    }
}

TEST_P(TwoStep, TheToolkitsOwnCreatePaintsWithoutACrash)
{
    const TwoStepCase& c = GetParam();
    Shown inherited;
    inherited.control = MakeByName(c);
    ASSERT_TRUE(c.createInherited(inherited.control, inherited.frame->Parent()));
    ASSERT_TRUE(inherited.Show());
    const wxImage first = pwxtest::CaptureClient(inherited.control);
    EXPECT_EQ(first.GetSize(), inherited.control->GetClientSize());
    // Set up, resized and painted again, as a host would go on using it.
    c.configure(inherited.control);
    inherited.control->SetSize(wxSize(kInheritedSize.x + 30, kInheritedSize.y + 20));
    pwxtest::Pump();
    pwxtest::CaptureClient(inherited.control);
    for ( wxEventType type : pwxtest::EveryMouseEventType() )
        pwxtest::SendMouse(inherited.control, type, kPressX, 10, type == wxEVT_LEFT_DOWN);
    pwxtest::CaptureClient(inherited.control);
}

INSTANTIATE_TEST_SUITE_P(EveryControl, TwoStep, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TwoStepCase>& param) {
                             return std::string(param.param.className);
                         });

}  // namespace
