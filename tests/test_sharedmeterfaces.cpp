// Meters of the same look and size share the pictures of their static faces. Sharing must stay
// invisible: a meter whose setting changes shows the face of its new setting, exactly as a
// meter made with it, and leaves every other meter's screen as it was; a meter destroyed takes
// nothing from the others that shared its face.

#include <pwx/angularmeter.h>
#include <pwx/linearmeter.h>

#include "wxtest.h"

#include <metersettings.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const wxFont& LabelFont()
{
    static const wxFont font(8, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    return font;
}

const wxFont& LargeFont()
{
    static const wxFont font(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
    return font;
}

// The two meters behind one interface: made with the demo's settings at @a size, with a value
// given, and with a setting of a case changed.
struct MeterKind
{
    const char* name;
    wxSize size;
    std::function<wxWindow*(wxWindow* parent, const wxPoint& at)> make;
    std::function<void(wxWindow* meter, int value)> setValue;
    std::function<const void*(wxWindow* meter)> face;
};

wxWindow* MakeDial(wxWindow* parent, const wxPoint& at)
{
    auto* meter = new pwxAngularMeter(parent, wxID_ANY, "", at, wxSize(200, 200), 0);
    ostrel::ConfigureDemoDial(*meter, LabelFont(), 75);
    return meter;
}

wxWindow* MakeBar(wxWindow* parent, const wxPoint& at)
{
    auto* meter = new pwxLinearMeter(parent, wxID_ANY, "", at, wxSize(50, 200), 0);
    ostrel::ConfigureDemoBar(*meter, LabelFont(), 75);
    return meter;
}

const MeterKind kDial{
    "dial", wxSize(200, 200), MakeDial,
    [](wxWindow* m, int value) { static_cast<pwxAngularMeter*>(m)->SetValue(value); },
    [](wxWindow* m) { return pwx::detail::SharedFaceOf(*static_cast<pwxAngularMeter*>(m)); }};

const MeterKind kBar{
    "bar", wxSize(50, 200), MakeBar,
    [](wxWindow* m, int value) { static_cast<pwxLinearMeter*>(m)->SetValue(value); },
    [](wxWindow* m) { return pwx::detail::SharedFaceOf(*static_cast<pwxLinearMeter*>(m)); }};

// A setting changed, the meter it applies to, and whether it changes the static face (else
// only the moving parts: the needle, the value text).
struct SharedCase
{
    const char* name;
    const MeterKind* kind;
    std::function<void(wxWindow* meter)> change;
    bool staticFace = true;
};

void PrintTo(const SharedCase& c, std::ostream* os)
{
    *os << c.name;
}

pwxAngularMeter& Dial(wxWindow* m)
{
    return *static_cast<pwxAngularMeter*>(m);
}

pwxLinearMeter& Bar(wxWindow* m)
{
    return *static_cast<pwxLinearMeter*>(m);
}

const std::vector<SharedCase>& Cases()
{
    static const std::vector<SharedCase> cases = {
        {"dialSectorColour", &kDial,
         [](wxWindow* m) { Dial(m).SetSectorColour(1, wxColour(200, 30, 30)); }},
        {"dialFont", &kDial, [](wxWindow* m) { Dial(m).SetLabelFont(LargeFont()); }},
        {"dialTicks", &kDial, [](wxWindow* m) { Dial(m).SetTickCount(4); }},
        {"dialNeedleColour", &kDial,
         [](wxWindow* m) { Dial(m).SetNeedleColour(wxColour(0, 0, 120)); }, false},
        {"dialOwnBackground", &kDial,
         [](wxWindow* m) { Dial(m).SetBackgroundColour(wxColour(90, 90, 90)); }},
        {"barBarColour", &kBar, [](wxWindow* m) { Bar(m).SetBarColour(wxColour(200, 30, 30)); }},
        {"barFillColour", &kBar,
         [](wxWindow* m) { Bar(m).SetFillColour(wxColour(250, 250, 200)); }},
        {"barFont", &kBar, [](wxWindow* m) { Bar(m).SetLabelFont(LargeFont()); }},
        {"barTag", &kBar, [](wxWindow* m) { Bar(m).AddTag(120); }},
        {"barValueTextColour", &kBar,
         [](wxWindow* m) { Bar(m).SetValueTextColour(wxColour(0, 0, 0)); }, false},
    };
    return cases;
}

class SharedMeterFaces : public ::testing::TestWithParam<SharedCase>
{};

// Side by side in a frame that holds four of them, none covering another.
wxPoint Slot(const MeterKind& kind, int i)
{
    return wxPoint(5 + i * (kind.size.x + 5), 5);
}

wxSize FrameFor(const MeterKind& kind)
{
    return wxSize(5 + 4 * (kind.size.x + 5), kind.size.y + 10);
}

TEST_P(SharedMeterFaces, MetersOfOneLookShareTheirFaceAndAChangeMovesOnlyTheChangedOne)
{
    const SharedCase& c = GetParam();
    const MeterKind& kind = *c.kind;
    pwxtest::TestFrame frame(FrameFor(kind));
    wxWindow* changed = kind.make(frame, Slot(kind, 0));
    wxWindow* other = kind.make(frame, Slot(kind, 1));
    // Made with the setting from the start, and painted before the changed one takes it.
    wxWindow* reference = kind.make(frame, Slot(kind, 2));
    c.change(reference);
    kind.setValue(reference, 40);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(reference));
    kind.setValue(changed, 40);
    kind.setValue(other, 40);
    pwxtest::Pump();

    ASSERT_NE(kind.face(changed), nullptr);
    EXPECT_EQ(kind.face(changed), kind.face(other));
    EXPECT_EQ(kind.face(changed) == kind.face(reference), !c.staticFace);
    const wxImage otherBefore = pwxtest::CaptureClient(other);

    // The first value after the change repaints the whole face, from the new setting's.
    c.change(changed);
    kind.setValue(changed, 41);
    kind.setValue(reference, 41);
    pwxtest::Pump();
    EXPECT_EQ(pwxtest::FirstDifference(pwxtest::CaptureClient(changed),
                                       pwxtest::CaptureClient(reference)),
              "");
    EXPECT_EQ(kind.face(changed), kind.face(reference));
    EXPECT_EQ(kind.face(changed) == kind.face(other), !c.staticFace);
    EXPECT_EQ(pwxtest::FirstDifference(pwxtest::CaptureClient(other), otherBefore), "");

    // The values after it repaint only what they move, over the face it took.
    for ( int value : {90, 7, 151} )
    {
        kind.setValue(changed, value);
        EXPECT_EQ(pwxtest::PartialRepaintDifference(changed), "") << value;
        kind.setValue(reference, value);
        pwxtest::Pump();
        EXPECT_EQ(
            pwxtest::FirstDifference(pwxtest::ReadClient(changed), pwxtest::ReadClient(reference)),
            "")
            << value;
    }
}

TEST_P(SharedMeterFaces, AMeterDestroyedLeavesTheOthersItsFace)
{
    const SharedCase& c = GetParam();
    const MeterKind& kind = *c.kind;
    pwxtest::TestFrame frame(FrameFor(kind));
    // The first to paint draws the face; the one left takes it.
    wxWindow* first = kind.make(frame, Slot(kind, 0));
    c.change(first);
    kind.setValue(first, 60);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(first));
    wxWindow* left = kind.make(frame, Slot(kind, 1));
    c.change(left);
    kind.setValue(left, 60);
    pwxtest::Pump();
    const void* face = kind.face(left);
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(face, kind.face(first));
    const wxImage before = pwxtest::CaptureClient(left);

    delete first;
    pwxtest::Pump();
    EXPECT_EQ(pwxtest::FirstDifference(pwxtest::CaptureClient(left), before), "");
    kind.setValue(left, 120);
    EXPECT_EQ(pwxtest::PartialRepaintDifference(left), "");

    // A meter of the same look made now takes the face the one left holds.
    wxWindow* later = kind.make(frame, Slot(kind, 2));
    c.change(later);
    kind.setValue(later, 120);
    pwxtest::Pump();
    EXPECT_EQ(kind.face(later), face);
    EXPECT_EQ(pwxtest::FirstDifference(pwxtest::CaptureClient(later), pwxtest::CaptureClient(left)),
              "");
}

INSTANTIATE_TEST_SUITE_P(Cases, SharedMeterFaces, ::testing::ValuesIn(Cases()),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Meters of another size draw faces of their own.
TEST(SharedMeterFaces, MetersOfAnotherSizeKeepFacesOfTheirOwn)
{
    for ( const MeterKind* kind : {&kDial, &kBar} )
    {
        pwxtest::TestFrame frame(FrameFor(*kind));
        wxWindow* one = kind->make(frame, Slot(*kind, 0));
        wxWindow* two = kind->make(frame, Slot(*kind, 1));
        wxWindow* larger = kind->make(frame, Slot(*kind, 2));
        larger->SetSize(kind->size + wxSize(4, 4));
        ASSERT_TRUE(frame.ShowAndWaitForPaint(larger)) << kind->name;
        pwxtest::Pump();
        ASSERT_NE(kind->face(one), nullptr) << kind->name;
        EXPECT_EQ(kind->face(one), kind->face(two)) << kind->name;
        EXPECT_NE(kind->face(larger), kind->face(one)) << kind->name;
    }
}

}  // namespace
