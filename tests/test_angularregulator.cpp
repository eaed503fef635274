#include <pwx/angularregulator.h>

#include "pixelbounds.h"
#include "recordingdc.h"
#include "wxtest.h"

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace ar = pwx::angularregulator;
using ar::Dial;
using pwx::detail::PaintHooks;
using pwxtest::DrawCall;
using pwxtest::PixelAt;

namespace {

constexpr int kId = 2050;
const wxSize kDemoSize(100, 100);
// Centre and radius in pixels. It is the dial that DialFor yields for kDemoSize, so the geometry
// tests and the control tests can share their expected numbers.
const Dial kDemoDial{50, 50, 50};
// The arc spans 215 - -45 = 260 degrees over 151 units, about 1.72 degrees per unit. Value 40
// therefore lies at -45 + 40 * 1.7219 = 23.9 degrees.
const double kDemoK = 260.0 / 151;  // degrees per unit: -45 .. 215 over 0 .. 151

const wxColour kRing(82, 150, 243);
const wxColour kKnob(181, 209, 246);
const wxColour kBlue(0, 0, 255);
const wxColour kWhite(255, 255, 255);
const wxColour kBlack(0, 0, 0);
const wxColour kLightGrey(192, 192, 192);

using Knob = pwxtest::RefreshRecorder<pwxAngularRegulator>;

// The demo's set-up of its knob, in the demo's order, with the value set last.
void ConfigureAsInTheDemo(pwxAngularRegulator* knob)
{
    // These two are static because the setters taking a pointer make the knob read the caller's
    // colour object later on, so it has to outlive the call. The stock colours such as wxBLUE live
    // as long as the library does.
    static const wxColour ring(82, 150, 243);
    static const wxColour pale(181, 209, 246);
    knob->SetValueRange(0, 151);
    knob->SetAngleRange(-45, 215);
    knob->SetExternalCircleColour(&ring);
    knob->SetInternalCircleColour(wxBLUE);
    knob->SetTagColour(wxWHITE);
    knob->SetKnobBorderColour(wxLIGHT_GREY);
    knob->SetKnobColour(&pale);
    knob->AddTag(40);
    knob->AddTag(100);
    // The value goes last because setting the ranges does not move the knob. Only this call places
    // it by the new ranges, at (25, 64) for the value 0.
    knob->SetValue(0);
}

}  // namespace

// Geometry.

TEST(KnobDial, IsCentredWithItsRadiiFromTheHeight)
{
    const Dial square = ar::DialFor(kDemoSize);
    EXPECT_EQ(square.cx, 50);
    EXPECT_EQ(square.cy, 50);
    EXPECT_EQ(square.r, 50);
    EXPECT_EQ(square.KnobRadius(), 28);

    // An odd size shows the integer halving: 201 / 2 gives 100 and 81 / 2 gives 40. The radius
    // comes from the height, so the extra width leaves room at both sides.
    const Dial wide = ar::DialFor(wxSize(201, 81));
    EXPECT_EQ(wide.cx, 100);
    EXPECT_EQ(wide.cy, 40);
    EXPECT_EQ(wide.r, 40);
}

TEST(KnobDial, BoundsItsCirclesByTheRadiusAndTheRingWidth)
{
    EXPECT_EQ(ar::OuterCircleRect(kDemoDial), wxRect(0, 0, 100, 100));
    EXPECT_EQ(ar::InnerCircleRect(kDemoDial), wxRect(10, 10, 80, 80));
    // Centre (100, 40) and radius 40 put the left edge of the outer circle at 100 - 40 = 60. The
    // inner rectangle is inset by 10 on each side, so its extent shrinks by 20, from 80 to 60.
    const Dial wide = ar::DialFor(wxSize(201, 81));
    EXPECT_EQ(ar::OuterCircleRect(wide), wxRect(60, 0, 80, 80));
    EXPECT_EQ(ar::InnerCircleRect(wide), wxRect(70, 10, 60, 60));
}

// One pointer position on the demo dial with the results of the three stages it passes through:
// the direction in degrees, the unrounded value, and the whole value after the range check.
struct PointerCase
{
    wxPoint point;
    double degrees;
    double pointerValue;
    bool accepted;
    // Compared only when accepted is true, so the row past the end of the arc can carry any number
    // here.
    int value;
};

void PrintTo(const PointerCase& c, std::ostream* os)
{
    *os << "pointer at " << c.point.x << "," << c.point.y;
}

class KnobPointer : public testing::TestWithParam<PointerCase>
{};

// Runs the same chain a press takes: direction, unrounded value, acceptance, rounding. Straight
// left is 0 degrees, so (0 + 45) / 1.7219 = 26.13, which is in the range and rounds up to 27.
TEST_P(KnobPointer, MapsTheDirectionFromTheCentreToAValue)
{
    const PointerCase& c = GetParam();
    const double degrees = ar::PointerDegrees(kDemoDial, c.point);
    EXPECT_NEAR(degrees, c.degrees, 1e-9);
    // The tolerance of 0.005 matches the two decimals the expected values are written with.
    const double value = ar::PointerValue(degrees, -45, kDemoK);
    EXPECT_NEAR(value, c.pointerValue, 0.005);
    EXPECT_EQ(ar::IsAccepted(value, 0, 151), c.accepted);
    if ( c.accepted )
    {
        EXPECT_EQ(ar::ValueFor(value), c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(
    DemoDial, KnobPointer,
    testing::Values(PointerCase{{10, 50}, 0, 26.13, true, 27},       // straight left
                    PointerCase{{50, 10}, 90, 78.40, true, 79},      // straight up
                    PointerCase{{90, 50}, 180, 130.67, true, 131},   // straight right
                    PointerCase{{50, 50}, 180, 130.67, true, 131},   // the centre counts as right
                    PointerCase{{0, 50}, 0, 26.13, true, 27},        // the distance plays no part
                    PointerCase{{50, 90}, 270, 182.94, false, 0}));  // below: past the end

// A negative start angle puts part of the arc just below a full turn, while the pointer's
// direction is given from 0 to 360. For 330 degrees the wrap gives 330 - 360 = -30, and (-30 + 45)
// / 1.7219 = 8.71, which rounds up to 9.
TEST(KnobPointer, CountsTheDirectionsBelowTheStartFromTheStartOfTheArc)
{
    // From start + 360 = 315 degrees up to a full turn.
    const double at330 = ar::PointerValue(330, -45, kDemoK);
    EXPECT_NEAR(at330, 8.71, 0.005);
    EXPECT_EQ(ar::ValueFor(at330), 9);
    // 315 degrees is the start of the arc itself: 315 - 360 + 45 = 0. It must give exactly the
    // minimum, for a value even slightly below 0 would be refused.
    EXPECT_DOUBLE_EQ(ar::PointerValue(315, -45, kDemoK), 0.0);
    EXPECT_TRUE(ar::IsAccepted(ar::PointerValue(315, -45, kDemoK), 0, 151));

    // Between the end (215) and start + 360 (315) the value lies past the maximum.
    for ( double degrees : {215.5, 250.0, 314.9} )
        EXPECT_FALSE(ar::IsAccepted(ar::PointerValue(degrees, -45, kDemoK), 0, 151)) << degrees;
}

// The wrap applies only to an arc that starts below 0. Here 350 degrees gives (350 - 10) / 1.8 =
// 188.89, past the maximum of 100, and 5 degrees gives (5 - 10) / 1.8 = -2.78, below the minimum,
// so both are outside.
TEST(KnobPointer, DoesNotWrapWhenTheStartAngleIsNotNegative)
{
    // 350 degrees on an arc from 10 to 190 lies after its end, not before its start.
    const double k = 180.0 / 100;
    EXPECT_NEAR(ar::PointerValue(350, 10, k), 188.89, 0.005);
    EXPECT_LT(ar::PointerValue(5, 10, k), 0.0);
}

// Compared exactly, not within a tolerance. A result a rounding error above 151 would be refused
// by the range check, and the knob could then never be dragged to its maximum.
TEST(KnobPointer, TheEndAngleGivesExactlyTheMaximum)
{
    const double value = ar::PointerValue(215, -45, kDemoK);
    EXPECT_EQ(value, 151.0);
    EXPECT_TRUE(ar::IsAccepted(value, 0, 151));
    EXPECT_EQ(ar::ValueFor(value), 151);
}

// Rounding goes up to the next whole value and leaves whole values alone, so 26.01 becomes 27 and
// 27.0 stays 27. For a negative input, up means towards zero: -0.5 becomes 0.
TEST(KnobPointer, RoundsAcceptedValuesUp)
{
    EXPECT_EQ(ar::ValueFor(26.01), 27);
    EXPECT_EQ(ar::ValueFor(27.0), 27);
    EXPECT_EQ(ar::ValueFor(0.0), 0);
    EXPECT_EQ(ar::ValueFor(-0.5), 0);
}

// Both bounds belong to the range. The check is made on the unrounded value, so 9.999 is refused
// although it would round up to 10. NaN has to be refused as well, since it compares false with
// any bound and has no whole value.
TEST(KnobPointer, AcceptsOnlyValuesWithinTheRange)
{
    EXPECT_TRUE(ar::IsAccepted(10.0, 10, 20));
    EXPECT_TRUE(ar::IsAccepted(20.0, 10, 20));
    EXPECT_FALSE(ar::IsAccepted(9.999, 10, 20));
    EXPECT_FALSE(ar::IsAccepted(20.001, 10, 20));
    EXPECT_FALSE(ar::IsAccepted(std::nan(""), 10, 20));
}

TEST(KnobPlacement, PutsTheKnobAtTheStartAndTheEndOfTheDemoArc)
{
    // The angle is normalised before use: value 0 lies at -45 degrees and comes back as 315. The
    // knob's centre is 28 * 0.7071 = 19.8 pixels left of and below the dial's centre, at (30.2,
    // 69.8), which truncates to (30, 69). The rectangle starts 5 pixels before that, at (25, 64).
    const double atZero = ar::KnobRadiansFor(0, -45, kDemoK);
    EXPECT_DOUBLE_EQ(atZero, pwx::DegreesToRadians(315));
    EXPECT_EQ(ar::KnobRect(ar::KnobCentre(kDemoDial, atZero)), wxRect(25, 64, 10, 10));

    // At 215 degrees the centre is (50 + 22.9, 50 + 16.1), truncated to (72, 66), which puts the
    // rectangle at (67, 61).
    const double atMax = ar::KnobRadiansFor(151, -45, kDemoK);
    EXPECT_EQ(ar::KnobRect(ar::KnobCentre(kDemoDial, atMax)), wxRect(67, 61, 10, 10));
}

TEST(KnobMarks, LimitMarksRunInwardsFromTheEdgeAtBothEndsOfTheArc)
{
    // A negative start angle is raised by a full turn, while a start from 0 up is used as it is.
    EXPECT_EQ(ar::StartLimitDegrees(-45), 315);
    EXPECT_EQ(ar::StartLimitDegrees(10), 10);

    // A mark runs from the dial's edge inwards. At 315 degrees the edge point is (50 - 35.36, 50 +
    // 35.36) = (14.64, 85.36), and dropping the fractions gives (14, 85).
    const ar::Mark start = ar::LimitMark(kDemoDial, 315);
    EXPECT_EQ(start.from, wxPoint(14, 85));
    EXPECT_EQ(start.to, wxPoint(19, 80));
    const ar::Mark end = ar::LimitMark(kDemoDial, 215);
    EXPECT_EQ(end.from, wxPoint(90, 78));
    EXPECT_EQ(end.to, wxPoint(85, 74));
}

TEST(KnobMarks, TagMarksLieAtTheirValues)
{
    // Value 40 lies at 23.9 degrees, where the offsets from the centre are 45.7 and 20.2. They
    // lose their fractions before they are subtracted, so the mark starts at (50 - 45, 50 - 20) =
    // (5, 30).
    const ar::Mark forty = ar::TagMark(kDemoDial, 40, -45, kDemoK);
    EXPECT_EQ(forty.from, wxPoint(5, 30));
    EXPECT_EQ(forty.to, wxPoint(11, 33));
    const ar::Mark hundred = ar::TagMark(kDemoDial, 100, -45, kDemoK);
    EXPECT_EQ(hundred.from, wxPoint(80, 11));
    EXPECT_EQ(hundred.to, wxPoint(75, 16));
}

// Pins the two ways of truncating, so that they are not merged by accident. In x the limit mark
// truncates 50 - 35.36 = 14.64 to 14, while the tag mark truncates the offset to 35 first and gets
// 15. In y both arrive at 85.
TEST(KnobMarks, ATagMarkCanLieAPixelOffTheLimitMarkAtTheSameAngle)
{
    // Value 0 sits on the start limit; the two truncations differ in x there.
    const ar::Mark tag = ar::TagMark(kDemoDial, 0, -45, kDemoK);
    const ar::Mark limit = ar::LimitMark(kDemoDial, 315);
    EXPECT_EQ(tag.from, wxPoint(15, 85));
    EXPECT_EQ(limit.from, wxPoint(14, 85));
}

// Zero stands for a range that cannot be mapped, so the placing of values multiplies by 0 and
// stays at the start angle instead of dividing by an empty span.
TEST(KnobRange, AnEmptyOrReversedRangeHasNoDegreesPerUnit)
{
    EXPECT_DOUBLE_EQ(ar::DegreesPerUnit(0, 151, -45, 215), kDemoK);
    EXPECT_EQ(ar::DegreesPerUnit(5, 5, -45, 215), 0.0);
    EXPECT_EQ(ar::DegreesPerUnit(151, 0, -45, 215), 0.0);
    // INT_MAX - INT_MIN does not fit in an int, so the span has to be taken in a wider type. The
    // result is tiny, 260 / 4294967295 degrees, but finite and not 0.
    EXPECT_TRUE(std::isfinite(ar::DegreesPerUnit(INT_MIN, INT_MAX, -45, 215)));
}

// The control.

class KnobControl : public testing::Test
{
protected:
    KnobControl()
        : m_knob(new Knob(m_frame.Parent(), kId, "Focus me", wxPoint(0, 0), kDemoSize, wxNO_BORDER))
    {
        ConfigureAsInTheDemo(m_knob);
        // The set-up ends with SetValue, which asks for a repaint. Clearing the record lets a test
        // count only what it causes itself.
        m_knob->ClearRefreshes();
    }

    // Dispatches one mouse event and returns whether it was handled. The flag left tells whether
    // the event reports the left button as held, apart from the event's type, so a motion can be
    // sent with the button down or up.
    bool Send(wxEventType type, int x, int y, bool left)
    {
        return pwxtest::SendMouse(m_knob, type, x, y, left);
    }
    // A press counts only after the pointer has entered the window, so tests send this before
    // Press.
    void Enter() { Send(wxEVT_ENTER_WINDOW, 0, 0, false); }
    void Press(int x, int y) { Send(wxEVT_LEFT_DOWN, x, y, true); }
    void Drag(int x, int y) { Send(wxEVT_MOTION, x, y, true); }

    // Draws the whole face on a recording context and returns the drawing calls in order. It needs
    // neither a paint event nor a visible window.
    std::vector<DrawCall> Record()
    {
        pwxtest::RecordingDC dc(kDemoSize);
        PaintHooks::Draw(*m_knob, dc);
        return dc.GetCalls();
    }

    // Declared before the knob because members are initialised in this order and the knob's
    // constructor argument needs the frame's parent window.
    pwxtest::TestFrame m_frame;
    // Not deleted here: as a child window it belongs to its parent and goes when the parent is
    // destroyed.
    Knob* m_knob;
};

TEST_F(KnobControl, IsADynamicallyCreatableControl)
{
    const wxClassInfo* info = m_knob->GetClassInfo();
    EXPECT_STREQ(info->GetClassName(), L"pwxAngularRegulator");
    EXPECT_STREQ(info->GetBaseClassName1(), L"wxControl");
    EXPECT_TRUE(info->IsDynamic());
    EXPECT_NE(wxDynamicCast(m_knob, wxControl), nullptr);
    EXPECT_EQ(m_knob->GetId(), kId);
    EXPECT_EQ(m_knob->GetSize(), kDemoSize);

    // Creation by class name goes through the default constructor, which makes an object without a
    // native window. No parent owns such an object, so the test deletes it itself.
    wxObject* made = wxCreateDynamicObject("pwxAngularRegulator");
    ASSERT_NE(made, nullptr);
    auto* windowless = wxDynamicCast(made, pwxAngularRegulator);
    ASSERT_NE(windowless, nullptr);
    EXPECT_EQ(windowless->GetHandle(), nullptr) << "the default constructor creates no window";
    delete windowless;
}

TEST_F(KnobControl, TakesTheParentsBackground)
{
    m_frame.Parent()->SetBackgroundColour(wxColour(10, 20, 30));
    // A second knob is needed because the background is taken at construction, and the fixture's
    // knob was made before the parent got this colour.
    auto* other = new pwxAngularRegulator(m_frame.Parent(), wxID_ANY, "", wxPoint(0, 0), kDemoSize,
                                          wxNO_BORDER);
    EXPECT_EQ(other->GetBackgroundColour(), wxColour(10, 20, 30));
}

TEST_F(KnobControl, SetValueMovesTheKnobAndSetsTheValueWithoutAnEvent)
{
    // Counted at the parent, which the change event reaches by propagating upwards from the knob.
    pwxtest::EventCounter changes(m_frame.Parent(), pwxEVT_ANGULARREG_CHANGE);
    EXPECT_EQ(m_knob->GetKnobRect(), wxRect(25, 64, 10, 10));
    EXPECT_EQ(m_knob->GetValue(), 0) << "nothing set yet";

    m_knob->SetValue(151);
    EXPECT_EQ(m_knob->GetKnobRect(), wxRect(67, 61, 10, 10));
    EXPECT_EQ(m_knob->GetValue(), 151);

    Enter();
    Press(50, 10);
    // Straight up is 90 degrees: (90 + 45) / 1.7219 = 78.4, rounded up to 79. The drag's result
    // must not stick, so the SetValue that follows has to replace it.
    ASSERT_EQ(m_knob->GetValue(), 79);
    m_knob->SetValue(100);
    EXPECT_EQ(m_knob->GetValue(), 100) << "SetValue after a drag";
    EXPECT_EQ(changes.GetCount(), 1) << "SetValue sends nothing";

    // Three repaints: one for SetValue(151), one for the press and one for SetValue(100). Entering
    // the window asks for none.
    ASSERT_EQ(m_knob->GetRefreshes().size(), 3u);
    EXPECT_TRUE(m_knob->GetRefreshes().back().eraseBackground);
    EXPECT_TRUE(m_knob->GetRefreshes().back().wholeWindow);

    m_knob->SetValue(-20);
    // SetValue does not clamp. Only input from the pointer is held to the range.
    EXPECT_EQ(m_knob->GetValue(), -20) << "used as given, outside the range too";
}

// An owner can change several settings and pay for one repaint, by calling SetValue at the end.
// Until then the old knob rectangle stays, even though the new ranges would place the value
// elsewhere.
TEST_F(KnobControl, SettersOtherThanSetValueDoNotRepaint)
{
    m_knob->SetValueRange(0, 10);
    m_knob->SetAngleRange(0, 180);
    m_knob->SetExternalCircleColour(wxRED);
    m_knob->SetInternalCircleColour(wxRED);
    m_knob->SetKnobBorderColour(wxRED);
    m_knob->SetKnobColour(wxRED);
    m_knob->SetTagColour(wxRED);
    m_knob->SetLimitsColour(wxRED);
    m_knob->AddTag(5);
    EXPECT_TRUE(m_knob->GetRefreshes().empty());
    EXPECT_EQ(m_knob->GetKnobRect(), wxRect(25, 64, 10, 10)) << "the knob stays until SetValue";
}

// The knob follows the pointer's angle itself, not the angle of the rounded value. Value 27 would
// lie at -45 + 27 * 1.7219 = 1.5 degrees, whereas a press straight left puts the knob at exactly
// 0.
TEST_F(KnobControl, FollowsTheDirectionExactlyWhileTheValueMovesInSteps)
{
    Enter();
    Press(10, 50);
    EXPECT_EQ(m_knob->GetValue(), 27);
    // The knob sits on the pointer's direction (0 degrees: straight left), not on 27's.
    EXPECT_EQ(m_knob->GetKnobRect(), wxRect(50 - 28 - 5, 50 - 5, 10, 10));

    Drag(90, 50);
    EXPECT_EQ(m_knob->GetValue(), 131);
    EXPECT_EQ(m_knob->GetKnobRect(), wxRect(50 + 28 - 5, 50 - 5, 10, 10));
}

TEST_F(KnobControl, IgnoresDirectionsOutsideTheArcButStillRepaints)
{
    pwxtest::EventCounter changes(m_frame.Parent(), pwxEVT_ANGULARREG_CHANGE);
    Enter();
    Press(90, 50);
    const wxRect knob = m_knob->GetKnobRect();
    m_knob->ClearRefreshes();

    // (270 + 45) / 1.7219 = 182.9 lies past 151, so the value, the knob and the event count stay
    // as the press left them. The repaint is still asked for.
    Drag(50, 90);  // straight down: 270 degrees, past the end of the arc
    EXPECT_EQ(m_knob->GetValue(), 131);
    EXPECT_EQ(m_knob->GetKnobRect(), knob);
    EXPECT_EQ(changes.GetCount(), 1);
    ASSERT_EQ(m_knob->GetRefreshes().size(), 1u);
    EXPECT_TRUE(m_knob->GetRefreshes().front().eraseBackground);
}

// An event stands for an accepted pointer position, not for a changed value. An owner who wants
// changes only has to compare the values.
TEST_F(KnobControl, SendsAnEventForEveryAcceptedPositionEvenWithinOneStep)
{
    pwxtest::EventCounter changes(m_frame.Parent(), pwxEVT_ANGULARREG_CHANGE, kId);
    Enter();
    Press(10, 50);
    // One pixel up at a distance of 40 is 1.4 degrees: (1.4 + 45) / 1.7219 = 26.97, which still
    // rounds up to 27.
    Drag(10, 49);  // a degree and a half further: still 27
    Drag(11, 49);
    EXPECT_EQ(m_knob->GetValue(), 27);
    EXPECT_EQ(changes.GetCount(), 3);
    EXPECT_EQ(changes.GetLastId(), kId);
    EXPECT_EQ(changes.GetLastObject(), m_knob);
}

// What an owner's handler learns from the change event alone: the new value, from GetInt(),
// and who sent it.
TEST_F(KnobControl, EachChangeCarriesTheNewValueToTheParent)
{
    struct Seen
    {
        int value;
        int id;
        wxObject* object;
        bool command;
    };
    std::vector<Seen> seen;
    // Kept in a named variable because Unbind finds a functor by its identity, so the same object
    // has to be passed to Bind and Unbind.
    const auto record = [&seen](wxCommandEvent& event) {
        seen.push_back(
            {event.GetInt(), event.GetId(), event.GetEventObject(), event.IsCommandEvent()});
        // Skipping lets the event travel on as if this handler had not been there.
        event.Skip();
    };
    m_frame.Parent()->Bind(pwxEVT_ANGULARREG_CHANGE, record);

    // Pointer positions on the demo's dial and the value each sets; 0 for one past the arc.
    const struct
    {
        wxEventType type;
        wxPoint at;
        int value;
    } steps[] = {{wxEVT_LEFT_DOWN, {50, 10}, 79},
                 {wxEVT_MOTION, {10, 50}, 27},
                 {wxEVT_MOTION, {90, 50}, 131},
                 {wxEVT_MOTION, {50, 90}, 0},  // straight down: no event
                 {wxEVT_MOTION, {10, 49}, 27}};
    Enter();
    std::vector<int> expected;
    for ( const auto& step : steps )
    {
        Send(step.type, step.at.x, step.at.y, true);
        if ( step.value != 0 )
            expected.push_back(step.value);
        // Checked after each step and fatal, so that the next line reads the last entry only when
        // the number of events is right. For the step past the arc, that entry is still the one
        // before it, and the knob's value must match it too.
        ASSERT_EQ(seen.size(), expected.size()) << step.at.x << "," << step.at.y;
        EXPECT_EQ(seen.back().value, m_knob->GetValue());
    }
    // The handler refers to the local vector, while the parent window outlives this function, so
    // the connection is undone here.
    m_frame.Parent()->Unbind(pwxEVT_ANGULARREG_CHANGE, record);

    for ( std::size_t i = 0; i < seen.size(); ++i )
    {
        EXPECT_EQ(seen[i].value, expected[i]) << i;
        EXPECT_EQ(seen[i].id, kId);
        EXPECT_EQ(seen[i].object, m_knob);
        EXPECT_TRUE(seen[i].command);
    }
    m_knob->SetValue(12);
    EXPECT_EQ(seen.size(), expected.size()) << "SetValue sends nothing";
}

// The pointer state machine, driven by dispatched mouse events.
struct MouseStep
{
    wxEventType type;
    wxPoint at;
    bool left;
};

// A scripted sequence and the outcome expected at its end. The name becomes part of the test's
// name, so it has to be unique and made of letters and digits only.
struct StateCase
{
    const char* name;
    std::vector<MouseStep> steps;
    int value;   // after the steps
    int events;  // change events sent
};

void PrintTo(const StateCase& c, std::ostream* os)
{
    *os << c.name;
}

// Takes the parameter interface rather than TestWithParam, since the fixture already derives from
// testing::Test and a second such base would make it ambiguous.
class KnobPointerStates : public KnobControl, public testing::WithParamInterface<StateCase>
{};

// The rows spell out the rules of a drag: entering arms the knob, a press then starts the drag,
// and releasing or leaving ends it. While it lasts, an event with the left button held moves the
// value. Events that change nothing are still consumed.
TEST_P(KnobPointerStates, FollowTheDragRules)
{
    pwxtest::EventCounter changes(m_frame.Parent(), pwxEVT_ANGULARREG_CHANGE);
    for ( const MouseStep& step : GetParam().steps )
        EXPECT_TRUE(Send(step.type, step.at.x, step.at.y, step.left)) << "every event is consumed";
    EXPECT_EQ(m_knob->GetValue(), GetParam().value);
    EXPECT_EQ(changes.GetCount(), GetParam().events);
}

// Pointer positions and their values on the demo dial.
const wxPoint kLeft(10, 50);   // 27
const wxPoint kUp(50, 10);     // 79
const wxPoint kRight(90, 50);  // 131

INSTANTIATE_TEST_SUITE_P(
    Rows, KnobPointerStates,
    testing::Values(
        StateCase{"APressBeforeTheEnterIsIgnored", {{wxEVT_LEFT_DOWN, kLeft, true}}, 0, 0},
        StateCase{"APressInsideSetsTheValue",
                  {{wxEVT_ENTER_WINDOW, kLeft, false}, {wxEVT_LEFT_DOWN, kLeft, true}},
                  27,
                  1},
        StateCase{"AMotionWithTheButtonHeldDrags",
                  {{wxEVT_ENTER_WINDOW, kLeft, false},
                   {wxEVT_LEFT_DOWN, kLeft, true},
                   {wxEVT_MOTION, kUp, true}},
                  79,
                  2},
        StateCase{"AMotionWithoutAPressDoesNothing",
                  {{wxEVT_ENTER_WINDOW, kLeft, false}, {wxEVT_MOTION, kUp, true}},
                  0,
                  0},
        StateCase{"ReleasingEndsTheDrag",
                  {{wxEVT_ENTER_WINDOW, kLeft, false},
                   {wxEVT_LEFT_DOWN, kLeft, true},
                   {wxEVT_LEFT_UP, kLeft, false},
                   {wxEVT_MOTION, kUp, true}},
                  27,
                  1},
        StateCase{"LeavingEndsTheDragAndComingBackDoesNotResumeIt",
                  {{wxEVT_ENTER_WINDOW, kLeft, false},
                   {wxEVT_LEFT_DOWN, kLeft, true},
                   {wxEVT_LEAVE_WINDOW, kUp, true},
                   {wxEVT_ENTER_WINDOW, kUp, true},
                   {wxEVT_MOTION, kRight, true}},
                  27,
                  1},
        StateCase{"ANewPressAfterComingBackDragsAgain",
                  {{wxEVT_ENTER_WINDOW, kLeft, false},
                   {wxEVT_LEFT_DOWN, kLeft, true},
                   {wxEVT_LEAVE_WINDOW, kUp, true},
                   {wxEVT_ENTER_WINDOW, kUp, false},
                   {wxEVT_LEFT_DOWN, kRight, true}},
                  131,
                  2},
        StateCase{"OtherButtonsWithTheLeftHeldActAsMotion",
                  {{wxEVT_ENTER_WINDOW, kLeft, false},
                   {wxEVT_LEFT_DOWN, kLeft, true},
                   {wxEVT_RIGHT_DOWN, kUp, true},
                   {wxEVT_MIDDLE_DCLICK, kRight, true},
                   {wxEVT_MOUSEWHEEL, kUp, true}},
                  79,
                  4},
        StateCase{"OtherButtonsAloneDoNothing",
                  {{wxEVT_ENTER_WINDOW, kLeft, false},
                   {wxEVT_RIGHT_DOWN, kUp, false},
                   {wxEVT_MIDDLE_DCLICK, kUp, false},
                   {wxEVT_MOUSEWHEEL, kUp, false}},
                  0,
                  0},
        StateCase{"ADoubleClickPressesAsAPressDoes",
                  {{wxEVT_ENTER_WINDOW, kLeft, false},
                   {wxEVT_LEFT_DOWN, kLeft, true},
                   {wxEVT_LEFT_UP, kLeft, false},
                   {wxEVT_LEFT_DCLICK, kUp, true},
                   {wxEVT_LEFT_UP, kUp, false},
                   {wxEVT_MOTION, kRight, true}},
                  79,
                  2},
        StateCase{"AMotionWithoutTheButtonWhileDraggingDoesNothing",
                  {{wxEVT_ENTER_WINDOW, kLeft, false},
                   {wxEVT_LEFT_DOWN, kLeft, true},
                   {wxEVT_MOTION, kUp, false}},
                  27,
                  1}),
    [](const testing::TestParamInfo<StateCase>& row) { return row.param.name; });

// The loop sends each kind with the button up and down, one after another without a reset, so
// later kinds meet whatever state the earlier ones left behind.
TEST_F(KnobControl, ConsumesEveryKindOfMouseEventInEveryState)
{
    for ( wxEventType kind : pwxtest::EveryMouseEventType() )
    {
        for ( bool left : {false, true} )
            EXPECT_TRUE(Send(kind, 30, 30, left)) << kind;
    }
}

// Events reaching the owner.
namespace {

// An owner that listens through a static event table and notes what the knob reports while the
// handler runs. Reading the state inside the handler is what shows the order of the steps within
// one change.
class TableOwner : public wxPanel
{
public:
    explicit TableOwner(wxWindow* parent)
        : wxPanel(parent, wxID_ANY)
    {
    }

    // Set after construction, since the knob needs this panel as its parent. The handler uses it
    // unchecked, so it must be set before an event is sent.
    pwxAngularRegulator* knob = nullptr;
    int changes = 0;
    // The start value -1 lies outside the demo's range, so it cannot be mistaken for a value that
    // was delivered.
    int valueSeen = -1;
    wxRect knobSeen;
    wxObject* objectSeen = nullptr;

private:
    void OnChange(wxCommandEvent& event)
    {
        ++changes;
        valueSeen = knob->GetValue();
        knobSeen = knob->GetKnobRect();
        objectSeen = event.GetEventObject();
    }

    wxDECLARE_EVENT_TABLE();
};

wxBEGIN_EVENT_TABLE(TableOwner, wxPanel)
    EVT_ANGULARREG_CHANGE(kId, TableOwner::OnChange)
wxEND_EVENT_TABLE()

}  // namespace

// Fixes the order of one change: the value is stored, the event is sent, and then the knob is
// moved. A handler therefore reads 131 from GetValue but still gets the old rectangle, and the new
// one is in place once the dispatch returns.
TEST(KnobEvents, ReachTheOwnersEventTableWithTheNewValueBeforeTheKnobMoves)
{
    pwxtest::TestFrame frame;
    auto* owner = new TableOwner(frame.Parent());
    owner->knob = new pwxAngularRegulator(owner, kId, "", wxPoint(0, 0), kDemoSize, wxNO_BORDER);
    ConfigureAsInTheDemo(owner->knob);

    pwxtest::SendMouse(owner->knob, wxEVT_ENTER_WINDOW, 0, 0, false);
    pwxtest::SendMouse(owner->knob, wxEVT_LEFT_DOWN, 90, 50, true);

    EXPECT_EQ(owner->changes, 1);
    EXPECT_EQ(owner->valueSeen, 131);
    EXPECT_EQ(owner->knobSeen, wxRect(25, 64, 10, 10)) << "the knob still at the start";
    EXPECT_EQ(owner->objectSeen, owner->knob);
    EXPECT_EQ(owner->knob->GetKnobRect(), wxRect(73, 45, 10, 10)) << "moved afterwards";
}

TEST(KnobEvents, CanBeBoundByTheOwner)
{
    pwxtest::TestFrame frame;
    auto* knob =
        new pwxAngularRegulator(frame.Parent(), kId, "", wxPoint(0, 0), kDemoSize, wxNO_BORDER);
    ConfigureAsInTheDemo(knob);
    int type = 0;
    int id = 0;
    frame.Parent()->Bind(pwxEVT_ANGULARREG_CHANGE, [&](wxCommandEvent& event) {
        type = event.GetEventType();
        id = event.GetId();
    });

    pwxtest::SendMouse(knob, wxEVT_ENTER_WINDOW, 0, 0, false);
    pwxtest::SendMouse(knob, wxEVT_LEFT_DOWN, 50, 10, true);
    // The event type is a fixed number and not one drawn at run time, so the test pins it.
    EXPECT_EQ(type, 15403);
    EXPECT_EQ(id, kId);
}

// An owner may delete the knob, or Destroy() it, from its handler of the change: the knob
// touches nothing of itself afterwards (the sanitizer build reports it if it does). An owner
// that keeps it sees the knob move as usual.
TEST(KnobRemovedByItsOwner, IsLeftAloneAfterTheChange)
{
    using pwxtest::Removal;
    for ( Removal removal : {Removal::Keep, Removal::Delete, Removal::Destroy} )
    {
        SCOPED_TRACE(testing::PrintToString(removal));
        pwxtest::TestFrame frame;
        auto* knob =
            new pwxAngularRegulator(frame.Parent(), kId, "", wxPoint(0, 0), kDemoSize, wxNO_BORDER);
        ConfigureAsInTheDemo(knob);
        // Turns null when the knob is destroyed, which lets the test ask about the knob without
        // touching memory that may be gone.
        const wxWeakRef<pwxAngularRegulator> alive(knob);
        pwxtest::RemovingOwner owner(frame.Parent(), pwxEVT_ANGULARREG_CHANGE, removal);

        EXPECT_TRUE(pwxtest::SendMouse(knob, wxEVT_ENTER_WINDOW, 0, 0, false));
        EXPECT_TRUE(pwxtest::SendMouse(knob, wxEVT_LEFT_DOWN, 90, 50, true));
        EXPECT_EQ(owner.GetCount(), 1);
        EXPECT_EQ(owner.GetLastId(), kId);
        // Compares addresses only. In the two removing cases the knob no longer exists at this
        // point.
        EXPECT_EQ(owner.GetLastObject(), static_cast<wxObject*>(knob));
        if ( removal != Removal::Keep )
        {
            EXPECT_EQ(alive.get(), nullptr) << "gone at once, Destroy() too";
            // Nothing below may run for a knob that was removed, for the raw pointer dangles.
            // Destroy() on a child window deletes it at once, unlike on a top-level window, where
            // deletion is put off.
            continue;
        }
        ASSERT_NE(alive.get(), nullptr);
        EXPECT_EQ(knob->GetValue(), 131);
        EXPECT_EQ(knob->GetKnobRect(), wxRect(73, 45, 10, 10));
        // The owner kept the knob, so the drag the press began goes on: this motion is accepted
        // and counted as the second change.
        EXPECT_TRUE(pwxtest::SendMouse(knob, wxEVT_MOTION, 10, 50, true));
        EXPECT_EQ(owner.GetCount(), 2);
        EXPECT_EQ(knob->GetValue(), 27);
    }
}

// Drawing.
TEST_F(KnobControl, DrawsRingDiscLimitsTagsAndKnobInThatOrder)
{
    const std::vector<DrawCall> calls = Record();
    ASSERT_EQ(calls.size(), 8u);

    EXPECT_EQ(calls[0].kind, DrawCall::Clear);

    const DrawCall& outer = calls[1];
    EXPECT_EQ(outer.kind, DrawCall::Ellipse);
    EXPECT_EQ(outer.rect, wxRect(0, 0, 100, 100));
    EXPECT_EQ(outer.penColour, kBlack);
    EXPECT_EQ(outer.penWidth, 1);
    EXPECT_EQ(outer.brushColour, kRing);

    const DrawCall& inner = calls[2];
    EXPECT_EQ(inner.kind, DrawCall::Ellipse);
    EXPECT_EQ(inner.rect, wxRect(10, 10, 80, 80));
    EXPECT_EQ(inner.penColour, kBlack);
    EXPECT_EQ(inner.brushColour, kBlue);

    const std::vector<wxPoint> lines[] = {
        {{14, 85}, {19, 80}}, {{90, 78}, {85, 74}}, {{5, 30}, {11, 33}}, {{80, 11}, {75, 16}}};
    for ( size_t i = 0; i < 4; ++i )
    {
        const DrawCall& line = calls[3 + i];
        EXPECT_EQ(line.kind, DrawCall::Line) << i;
        EXPECT_EQ(line.points, lines[i]) << i;
        EXPECT_EQ(line.penColour, i < 2 ? kBlack : kWhite) << i;
        EXPECT_EQ(line.penWidth, i < 2 ? 2 : 1) << i;
        EXPECT_EQ(line.penStyle, wxPENSTYLE_SOLID) << i;
    }

    const DrawCall& knob = calls[7];
    EXPECT_EQ(knob.kind, DrawCall::Ellipse);
    EXPECT_EQ(knob.rect, wxRect(25, 64, 10, 10));
    EXPECT_EQ(knob.penColour, kLightGrey);
    EXPECT_EQ(knob.brushColour, kKnob);
    EXPECT_EQ(knob.brushStyle, wxBRUSHSTYLE_SOLID);
}

// The knob keeps its construction defaults: ring, disc and knob are light grey, limits and knob
// border are black. Without tags the two tag lines drop out, which leaves six calls and moves the
// knob to index 5.
TEST(KnobDrawing, DrawsNoTagMarksWithoutTagsAndUsesTheStockDefaults)
{
    pwxtest::TestFrame frame;
    auto* knob = new pwxAngularRegulator(frame.Parent(), wxID_ANY, "", wxPoint(0, 0), kDemoSize,
                                         wxNO_BORDER);
    pwxtest::RecordingDC dc(kDemoSize);
    PaintHooks::Draw(*knob, dc);
    const std::vector<DrawCall> calls = dc.GetCalls();
    ASSERT_EQ(calls.size(), 6u);  // clear, two circles, two limits, knob
    EXPECT_EQ(calls[1].brushColour, kLightGrey);
    EXPECT_EQ(calls[2].brushColour, kLightGrey);
    EXPECT_EQ(calls[3].penColour, kBlack);
    EXPECT_EQ(calls[5].penColour, kBlack);
    EXPECT_EQ(calls[5].brushColour, kLightGrey);
}

TEST_F(KnobControl, PaintsTheFaceIntoABitmap)
{
    m_frame.Parent()->SetBackgroundColour(wxColour(200, 100, 50));
    m_knob->SetBackgroundColour(wxColour(200, 100, 50));
    // The bitmap starts black, so the corner pixel shows that the drawing itself fills the
    // background.
    const wxImage image = pwxtest::PaintOffScreen(
        kDemoSize, *wxBLACK, [this](wxDC& dc) { PaintHooks::Draw(*m_knob, dc); });
    EXPECT_EQ(PixelAt(image, 2, 2), wxColour(200, 100, 50)) << "corner outside the ring";
    EXPECT_EQ(PixelAt(image, 50, 5), kRing) << "the ring, top";
    EXPECT_EQ(PixelAt(image, 50, 40), kBlue) << "the disc";
    // (30, 69) is the middle of the knob's rectangle (25, 64, 10, 10), away from its border.
    EXPECT_EQ(PixelAt(image, 30, 69), kKnob) << "inside the knob";
}

TEST_F(KnobControl, PaintsOnTheScreenAndConsumesTheErase)
{
    ASSERT_TRUE(m_frame.ShowAndWaitForPaint(m_knob));
    const wxImage image = pwxtest::CaptureClient(m_knob);
    EXPECT_EQ(PixelAt(image, 50, 5), kRing);
    EXPECT_EQ(PixelAt(image, 50, 40), kBlue);
    EXPECT_EQ(PixelAt(image, 30, 69), kKnob);

    // ProcessEvent returns false for an event that is skipped or has no handler. A true here means
    // the knob swallows the erase, so no default erasing happens before its own paint.
    wxEraseEvent erase(m_knob->GetId());
    erase.SetEventObject(m_knob);
    EXPECT_TRUE(m_knob->GetEventHandler()->ProcessEvent(erase)) << "erase is handled, not skipped";
}

// Inputs that would otherwise be undefined.
TEST_F(KnobControl, AnEmptyRangeTakesNoPointerInputAndPlacesValuesAtTheStart)
{
    pwxtest::EventCounter changes(m_frame.Parent(), pwxEVT_ANGULARREG_CHANGE);
    for ( const auto& range : {std::pair<int, int>{5, 5}, {151, 0}} )
    {
        m_knob->SetValueRange(range.first, range.second);
        m_knob->SetValue(77);
        EXPECT_EQ(m_knob->GetKnobRect(), wxRect(25, 64, 10, 10)) << range.first;

        Enter();
        Press(50, 10);
        Drag(10, 50);
        // Ends the pointer state of this round, so that the second range starts from the same
        // point as the first.
        Send(wxEVT_LEAVE_WINDOW, 0, 0, false);
        EXPECT_EQ(m_knob->GetValue(), 77) << "the pointer set nothing";
        EXPECT_EQ(m_knob->GetKnobRect(), wxRect(25, 64, 10, 10));
    }
    EXPECT_EQ(changes.GetCount(), 0);

    // Every tag mark lies on the start angle.
    const std::vector<DrawCall> lines = [this] {
        pwxtest::RecordingDC dc(kDemoSize);
        PaintHooks::Draw(*m_knob, dc);
        return dc.CallsOf(DrawCall::Line);
    }();
    // Two limits and the two tags of the demo. The tags 40 and 100 fall on the same line because
    // the range left by the loop has no degrees per unit.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].points, lines[3].points);
}

// The range 0 to 151 is sound here, but the arc has no extent, which gives 0 degrees per unit too.
// Even a press on the single angle of the arc is refused, and the value stays at 0.
TEST_F(KnobControl, AnArcOfNoDegreesTakesNoPointerInput)
{
    m_knob->SetAngleRange(90, 90);
    Enter();
    Press(50, 10);  // exactly on the arc's one angle
    Drag(10, 50);
    EXPECT_EQ(m_knob->GetValue(), 0);
}

// The demo has put in two tags already, so 18 of the 30 fit and the others are dropped silently.
// The lines drawn are the 20 tags and the two limits.
TEST_F(KnobControl, KeepsTwentyTagsAndDropsTheRest)
{
    for ( int i = 0; i < 30; ++i )
        m_knob->AddTag(i * 5);
    EXPECT_EQ(m_knob->GetTagCount(), pwxAngularRegulator::kMaxTags);
    pwxtest::RecordingDC dc(kDemoSize);
    PaintHooks::Draw(*m_knob, dc);
    EXPECT_EQ(dc.CallsOf(DrawCall::Line).size(), 2u + 20u);
}

// An object from the default constructor has no window and hence no size, yet setters, mouse
// events and the picture must cope. The range of 10 over 180 degrees makes 18 degrees per unit, so
// 180 degrees gives exactly 10.
TEST(KnobWithoutWindow, AcceptsItsOperationsAndCanBeDestroyed)
{
    auto* knob = new pwxAngularRegulator();
    EXPECT_EQ(knob->GetHandle(), nullptr);
    knob->SetValueRange(0, 10);
    knob->SetAngleRange(0, 180);
    knob->SetKnobColour(wxRED);
    for ( int i = 0; i < 25; ++i )
        knob->AddTag(i);
    knob->SetValue(5);
    pwxtest::SendMouse(knob, wxEVT_ENTER_WINDOW, 0, 0, false);
    pwxtest::SendMouse(knob, wxEVT_LEFT_DOWN, 0, 0, true);
    // The pointer is on the centre of a 0 x 0 dial, which counts as 180 degrees: the end.
    EXPECT_EQ(knob->GetValue(), 10);
    EXPECT_FALSE(PaintHooks::Composed(*knob).IsOk()) << "there is no bitmap to compose into";
    // Without a window there is no parent that would delete it.
    delete knob;
}

TEST(KnobSize, ADefaultSizeIsTakenAsOneHundredSquare)
{
    pwxtest::TestFrame frame;
    auto* knob = new pwxAngularRegulator(frame.Parent(), wxID_ANY, "", wxPoint(0, 0), wxDefaultSize,
                                         wxNO_BORDER);
    EXPECT_EQ(knob->GetSize(), wxSize(100, 100));
    knob->SetValueRange(0, 151);
    knob->SetAngleRange(-45, 215);
    knob->SetValue(0);
    EXPECT_EQ(knob->GetKnobRect(), wxRect(25, 64, 10, 10));
}

// The kept picture of the face. A paint composes the knob over a picture of everything else
// that it keeps between paints; it must give exactly what drawing everything gives (on Windows,
// where it is drawn smoothed, the same within the blends of its edges).

namespace {

// The picture Draw gives, in a bitmap like the control's own.
wxImage DrawnStraight(pwxAngularRegulator* knob, const wxSize& size)
{
    // The depth -1 asks for the display's own depth, so that its colours can be compared exactly
    // with those of the control's picture.
    wxBitmap bitmap(size.x, size.y, -1);
    {
        // The context lives in a scope of its own because a bitmap has to be released from its
        // memory context before it is converted to an image.
        wxMemoryDC dc(bitmap);
        PaintHooks::Draw(*knob, dc);
    }
    return bitmap.ConvertToImage();
}

// Empty when @a composed, the knob's picture, is what Draw() gives at @a size, else how it
// departs from it. Where the toolkit draws without anti-aliasing (Windows' GDI), a paint draws
// the face and the knob smoothed (kSmoothing) and departs from the plain drawing wherever two
// colours meet: there it must blend the colours that meet (CompareAsBlends()), and match the
// drawing everywhere else. Elsewhere it is the drawing, pixel for pixel.
std::string DepartureFromTheDrawing(pwxAngularRegulator* knob, const wxImage& composed,
                                    const wxSize& size)
{
    const wxImage drawn = DrawnStraight(knob, size);
    if ( pwx::detail::kSmoothing == 1 )
        return pwxtest::FirstDifference(composed, drawn);
    const pwxtest::EdgeDeparture d = pwxtest::CompareAsBlends(drawn, composed);
    if ( d.Holds() )
        return {};
    return std::to_string(d.faults) + " pixels past the blends, first " + d.first;
}

// A window size and one change of settings. Each change touches something the face is drawn from,
// to see whether the kept picture is replaced when it no longer fits.
struct KnobFaceCase
{
    const char* name;
    wxSize size;
    // Applied after a first paint with the demo's settings, so that the kept picture must be
    // drawn again.
    std::function<void(pwxAngularRegulator*)> change;
};

void PrintTo(const KnobFaceCase& c, std::ostream* os)
{
    *os << c.name;
}

// At namespace scope because the cases lend their addresses to a knob, which reads them again at
// later drawings.
const wxColour kOrange(255, 128, 0);
const wxColour kDarkGreen(0, 100, 0);

const KnobFaceCase kKnobFaceCases[] = {
    {"Demo", kDemoSize, [](pwxAngularRegulator*) {}},
    {"ExternalCircleColour", kDemoSize,
     [](pwxAngularRegulator* k) { k->SetExternalCircleColour(&kOrange); }},
    {"InternalCircleColour", kDemoSize,
     [](pwxAngularRegulator* k) { k->SetInternalCircleColour(&kDarkGreen); }},
    {"TagColour", kDemoSize, [](pwxAngularRegulator* k) { k->SetTagColour(&kOrange); }},
    {"LimitsColour", kDemoSize, [](pwxAngularRegulator* k) { k->SetLimitsColour(&kOrange); }},
    {"KnobColour", kDemoSize, [](pwxAngularRegulator* k) { k->SetKnobColour(&kOrange); }},
    {"KnobBorderColour", kDemoSize,
     [](pwxAngularRegulator* k) { k->SetKnobBorderColour(&kDarkGreen); }},
    {"Background", kDemoSize,
     [](pwxAngularRegulator* k) { k->SetBackgroundColour(wxColour(200, 100, 50)); }},
    {"ValueRange", kDemoSize, [](pwxAngularRegulator* k) { k->SetValueRange(0, 60); }},
    {"EmptyRange", kDemoSize, [](pwxAngularRegulator* k) { k->SetValueRange(5, 5); }},
    {"AngleRange", kDemoSize, [](pwxAngularRegulator* k) { k->SetAngleRange(0, 180); }},
    {"MoreTags", kDemoSize,
     [](pwxAngularRegulator* k) {
         k->AddTag(0);
         k->AddTag(151);
     }},
    {"Smaller", wxSize(60, 60), [](pwxAngularRegulator*) {}},
    {"WiderThanHigh", wxSize(140, 100), [](pwxAngularRegulator*) {}},
};

}  // namespace

class KnobFacePicture : public testing::TestWithParam<KnobFaceCase>
{};

TEST_P(KnobFacePicture, IsTheStraightforwardDrawingPixelForPixel)
{
    const KnobFaceCase& c = GetParam();
    pwxtest::TestFrame frame;
    auto* knob =
        new pwxAngularRegulator(frame.Parent(), kId, "", wxPoint(0, 0), c.size, wxNO_BORDER);
    ConfigureAsInTheDemo(knob);
    PaintHooks::Compose(*knob);
    c.change(knob);
    // The ends of the range, values beyond them, and the tags' values.
    for ( int value : {0, 1, 40, 75, 100, 150, 151, 152, -30, 400} )
    {
        knob->SetValue(value);
        const wxImage composed = PaintHooks::Composed(*knob).ConvertToImage();
        EXPECT_EQ(DepartureFromTheDrawing(knob, composed, c.size), "") << "value " << value;
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, KnobFacePicture, testing::ValuesIn(kKnobFaceCases),
                         [](const testing::TestParamInfo<KnobFaceCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(KnobControl, DrawsTheFaceAgainWhenALentColourChangesInPlace)
{
    wxColour ring(82, 150, 243);
    m_knob->SetExternalCircleColour(&ring);
    PaintHooks::Compose(*m_knob);
    ring = kOrange;
    const wxImage composed = PaintHooks::Composed(*m_knob).ConvertToImage();
    EXPECT_EQ(PixelAt(composed, 50, 5), kOrange) << "the ring, top";
    EXPECT_EQ(DepartureFromTheDrawing(m_knob, composed, kDemoSize), "");
}

// GDI alone draws every edge of the face in pixels of one colour or the other; a knob's picture
// blends them on every port, as cairo's drawing does: where the outer and the inner circle run
// at a slant, along the slanted limit and tag marks, and around the knob, pixels of colours
// between the two that meet there, of none of the face's own colours.

namespace {

struct EdgeCase
{
    const char* name;
    wxRect area;  // in the demo's knob, at the value 30
    int blends;   // at the least
};

void PrintTo(const EdgeCase& c, std::ostream* os)
{
    *os << c.name;
}

const EdgeCase kEdgeCases[] = {
    // The circle of radius 50 about (50, 50) runs through (15, 15).
    {"OuterCircle", wxRect(10, 10, 10, 10), 12},
    // The circle of radius 40 about (50, 50) runs through (22, 22).
    {"InnerCircle", wxRect(18, 18, 8, 8), 8},
    {"LimitMark", wxRect(12, 78, 10, 10), 16},
    {"TagMark", wxRect(4, 28, 9, 7), 10},
    {"Knob", wxRect(14, 38, 16, 16), 30},
};

class KnobEdges : public testing::TestWithParam<EdgeCase>
{};

}  // namespace

TEST_P(KnobEdges, AreAntiAliased)
{
    const EdgeCase& c = GetParam();
    pwxtest::TestFrame frame;
    auto* knob =
        new pwxAngularRegulator(frame.Parent(), kId, "", wxPoint(0, 0), kDemoSize, wxNO_BORDER);
    ConfigureAsInTheDemo(knob);
    knob->SetValue(30);
    ASSERT_TRUE(wxRect(14, 38, 16, 16).Contains(knob->GetKnobRect().Inflate(1)));
    const wxImage composed = PaintHooks::Composed(*knob).ConvertToImage();
    const wxColour own[] = {
        knob->GetBackgroundColour(), kBlack, kRing, kBlue, kWhite, kLightGrey, kKnob};
    int blends = 0;
    for ( int y = c.area.GetTop(); y <= c.area.GetBottom(); ++y )
        for ( int x = c.area.GetLeft(); x <= c.area.GetRight(); ++x )
            if ( std::find(std::begin(own), std::end(own), PixelAt(composed, x, y)) ==
                 std::end(own) )
                ++blends;
    EXPECT_GE(blends, c.blends);
}

INSTANTIATE_TEST_SUITE_P(Parts, KnobEdges, testing::ValuesIn(kEdgeCases),
                         [](const testing::TestParamInfo<EdgeCase>& row) {
                             return std::string(row.param.name);
                         });

// The best size: the size a window gets from wxDefaultSize, and what a sizer gives it.

namespace {

// The style and the size asked for at construction, with the window size they must lead to. A
// component of -1 is filled from the best size, so (-1, 60) becomes (100, 60), while a given
// component is kept.
struct BestSizeCase
{
    const char* name;
    long style;
    wxSize requested;
    wxSize size;  // the window's
};

void PrintTo(const BestSizeCase& c, std::ostream* os)
{
    *os << c.name;
}

const BestSizeCase kBestSizeCases[] = {
    {"DefaultWithoutBorder", wxNO_BORDER, wxDefaultSize, wxSize(100, 100)},
    {"DefaultWithTheThemesBorder", 0, wxDefaultSize, wxSize(100, 100)},
    {"DefaultWidth", wxNO_BORDER, wxSize(-1, 60), wxSize(100, 60)},
    {"DefaultHeight", wxNO_BORDER, wxSize(70, -1), wxSize(70, 100)},
    {"Given", wxNO_BORDER, wxSize(60, 60), wxSize(60, 60)},
};

}  // namespace

class KnobBestSize : public testing::TestWithParam<BestSizeCase>
{};

// The best size counts the whole window, border included, so a knob with the theme's border is
// still 100 x 100 outside and has a little less room for its face.
TEST_P(KnobBestSize, IsTheDemoSizeAsAWholeWindowAndFillsADefaultSize)
{
    const BestSizeCase& c = GetParam();
    pwxtest::TestFrame frame;
    auto* knob =
        new pwxAngularRegulator(frame.Parent(), kId, "", wxPoint(0, 0), c.requested, c.style);
    EXPECT_EQ(knob->GetBestSize(), pwxAngularRegulator::kDefaultSize);
    EXPECT_EQ(knob->GetSize(), c.size);
    // A border is taken from the client area, where the face is drawn.
    EXPECT_EQ(knob->GetClientSize(), c.size - knob->GetWindowBorderSize());
}

INSTANTIATE_TEST_SUITE_P(Requests, KnobBestSize, testing::ValuesIn(kBestSizeCases),
                         [](const testing::TestParamInfo<BestSizeCase>& row) {
                             return std::string(row.param.name);
                         });

// The sizer adds no proportion or expand flag, so each knob keeps its minimum: the best size for
// the one made with the default size, the construction size for the other.
TEST(KnobBestSize, IsWhatASizerGivesAKnobOfTheDefaultSize)
{
    pwxtest::TestFrame frame;
    auto* fromDefault = new pwxAngularRegulator(frame.Parent(), wxID_ANY, "", wxDefaultPosition,
                                                wxDefaultSize, wxNO_BORDER);
    auto* given = new pwxAngularRegulator(frame.Parent(), wxID_ANY, "", wxDefaultPosition,
                                          wxSize(60, 60), wxNO_BORDER);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(fromDefault);
    sizer->Add(given);
    frame.Parent()->SetSizer(sizer);
    frame.Parent()->Layout();
    EXPECT_EQ(fromDefault->GetSize(), wxSize(100, 100));
    EXPECT_EQ(given->GetSize(), wxSize(60, 60)) << "the size given at creation is kept";
    fromDefault->SetValueRange(0, 151);
    fromDefault->SetAngleRange(-45, 215);
    fromDefault->SetValue(0);
    EXPECT_EQ(fromDefault->GetKnobRect(), wxRect(25, 64, 10, 10)) << "the demo's knob";
}

// The true background: outside the ring the parent's own pixels show on the screen.

namespace {

const wxColour kParentLater(200, 30, 60);
const wxColour kOwnBackground(20, 160, 90);

// Empty when every pixel of @a screen is where it belongs: each pixel the face draws on (one
// that differs from @a faceBackground in @a face) is the face's, and each other one is
// @a behind, the colour that must show there. Else the first pixel that is not.
std::string FirstMisplacedPixel(const wxImage& screen, const wxImage& face,
                                const wxColour& faceBackground, const wxColour& behind)
{
    // Comes first because the loops take their bounds from the face and read the screen at the
    // same positions.
    if ( screen.GetSize() != face.GetSize() )
        return "the sizes differ";
    for ( int y = 0; y < face.GetHeight(); ++y )
    {
        for ( int x = 0; x < face.GetWidth(); ++x )
        {
            const wxColour drawn = PixelAt(face, x, y);
            // The face's background colour works as a mask: where the drawing left it, the colour
            // behind is expected, otherwise the drawn pixel itself.
            const wxColour expected = drawn != faceBackground ? drawn : behind;
            if ( PixelAt(screen, x, y) != expected )
                return wxString::Format("first at (%d, %d): %s instead of %s", x, y,
                                        PixelAt(screen, x, y).GetAsString(wxC2S_CSS_SYNTAX),
                                        expected.GetAsString(wxC2S_CSS_SYNTAX))
                    .ToStdString();
        }
    }
    return {};
}

// Runs @a cause, then the event loop until @a window has been painted again and the rest of
// its top-level window with it.
bool PaintedAfter(wxWindow* window, const std::function<void()>& cause)
{
    // Starts counting before the cause runs, so a paint that happens while the cause is still
    // running counts too.
    pwxtest::EventCounter paints(window, wxEVT_PAINT);
    cause();
    // The result is false if no paint arrives while waiting. The short pump afterwards lets the
    // paints of the other windows finish before a caller reads pixels.
    const bool painted = pwxtest::PumpUntil([&paints] { return paints.GetCount() > 0; });
    pwxtest::Pump(20);
    return painted;
}

}  // namespace

class KnobBackground : public testing::TestWithParam<wxSize>
{};

TEST_P(KnobBackground, ShowsTheParentsOwnPixelsOutsideTheRing)
{
    const wxSize size = GetParam();
    pwxtest::TestFrame frame(wxSize(300, 200));
    wxWindow* parent = frame.Parent();
    auto* knob = new pwxAngularRegulator(parent, kId, "", wxPoint(20, 20), size, wxNO_BORDER);
    ConfigureAsInTheDemo(knob);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(knob));
    const wxColour taken = knob->GetBackgroundColour();

    // The theme may paint the parent in another colour than the one it reports and the knob
    // took: what it paints shows.
    const wxColour themed = PixelAt(pwxtest::ReadClient(parent), 5, 5);
    // The composed picture is filled with the knob's own background colour outside the face, which
    // is why that colour is passed along as the mask.
    const wxImage face = PaintHooks::Composed(*knob).ConvertToImage();
    EXPECT_EQ(FirstMisplacedPixel(pwxtest::ReadClient(knob), face, taken, themed), "");

    // A colour the parent is given after the knob was made.
    ASSERT_TRUE(PaintedAfter(knob, [parent] {
        parent->SetBackgroundColour(kParentLater);
        parent->Refresh();
    }));
    EXPECT_EQ(FirstMisplacedPixel(pwxtest::ReadClient(knob), face, taken, kParentLater), "");
}

// Once a colour is set on the knob itself, the parent's no longer shows through. The same colour
// is passed as mask and as the colour behind, so the whole screen has to equal the composed face.
TEST_P(KnobBackground, PaintsAColourGivenToTheKnobItself)
{
    const wxSize size = GetParam();
    pwxtest::TestFrame frame(wxSize(300, 200));
    wxWindow* parent = frame.Parent();
    auto* knob = new pwxAngularRegulator(parent, kId, "", wxPoint(20, 20), size, wxNO_BORDER);
    ConfigureAsInTheDemo(knob);
    knob->SetBackgroundColour(kOwnBackground);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(knob));
    ASSERT_TRUE(PaintedAfter(knob, [parent] {
        parent->SetBackgroundColour(kParentLater);
        parent->Refresh();
    }));
    const wxImage face = PaintHooks::Composed(*knob).ConvertToImage();
    EXPECT_EQ(FirstMisplacedPixel(pwxtest::ReadClient(knob), face, kOwnBackground, kOwnBackground),
              "");
    EXPECT_EQ(PixelAt(pwxtest::ReadClient(knob), 1, 1), kOwnBackground);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, KnobBackground, testing::Values(kDemoSize, wxSize(140, 100), wxSize(100, 140)),
    [](const testing::TestParamInfo<wxSize>& row) {
        return wxString::Format("%dx%d", row.param.x, row.param.y).ToStdString();
    });

// The corners stay the parent's in every state of the knob: greyed, focused, mirrored.

namespace {

struct KnobStateCase
{
    const char* name;
    bool rightToLeft;  // the parent lays its children out right to left
    bool disabled;
    bool focused;
    wxSize size = kDemoSize;  // a small dial runs its knob outside the disc
};

void PrintTo(const KnobStateCase& c, std::ostream* os)
{
    *os << c.name;
}

// Empty when each pixel of @a screen that @a plain has of the colour @a behind is still of it,
// those within @a spared apart; else the first that is not.
std::string FirstCoveredCorner(const wxImage& screen, const wxImage& plain, const wxColour& behind,
                               const std::vector<wxRect>& spared = {})
{
    if ( screen.GetSize() != plain.GetSize() )
        return "the sizes differ";
    for ( int y = 0; y < plain.GetHeight(); ++y )
        for ( int x = 0; x < plain.GetWidth(); ++x )
        {
            const bool isSpared = std::any_of(spared.begin(), spared.end(),
                                              [&](const wxRect& r) { return r.Contains(x, y); });
            if ( !isSpared && PixelAt(plain, x, y) == behind && PixelAt(screen, x, y) != behind )
                return wxString::Format("first at (%d, %d): %s", x, y,
                                        PixelAt(screen, x, y).GetAsString(wxC2S_CSS_SYNTAX))
                    .ToStdString();
        }
    return {};
}

class KnobCorners : public testing::TestWithParam<KnobStateCase>
{};

}  // namespace

TEST_P(KnobCorners, ShowTheParentsPixelsInEveryState)
{
    const KnobStateCase& c = GetParam();
    pwxtest::TestFrame frame(wxSize(300, 200));
    wxWindow* parent = frame.Parent();
    if ( c.rightToLeft )
        parent->SetLayoutDirection(wxLayout_RightToLeft);
    auto* knob = new pwxAngularRegulator(parent, kId, "", wxPoint(20, 20), c.size, wxNO_BORDER);
    ConfigureAsInTheDemo(knob);
    knob->SetValue(30);
    auto* other = new wxButton(parent, wxID_ANY, "other", wxPoint(150, 150));
    ASSERT_TRUE(frame.ShowAndWaitForPaint(knob));
    pwxtest::Pump(20);
    // The theme may paint the parent in another colour than the one it reports and the knob
    // took as its background: a corner covered by the knob's own colour shows as a box.
    const wxColour behind = PixelAt(pwxtest::ReadClient(parent), 5, 5);
    const wxImage plain = pwxtest::ReadClient(knob);
    ASSERT_EQ(PixelAt(plain, 1, 1), behind);

    std::vector<wxRect> indicator;
    if ( c.focused )
    {
        knob->EnableKeyboard();
        pwxtest::EventCounter focused(knob, wxEVT_SET_FOCUS);
        knob->SetFocus();
        ASSERT_TRUE(pwxtest::PumpUntil([&] { return focused.GetCount() > 0; }, 1000));
        indicator = pwx::detail::FocusIndicatorStrips(c.size);
    }
    if ( c.disabled )
        knob->Disable();
    pwxtest::Pump(50);
    const wxImage shown = pwxtest::ReadClient(knob);
    EXPECT_EQ(FirstCoveredCorner(shown, plain, behind, indicator), "");
    EXPECT_GT(pwxtest::DifferentPixels(shown, plain), 0) << "greyed, or the indicator shown";

    // Back to the plain state: exactly the knob's first screen.
    knob->Enable();
    if ( c.focused )
    {
        other->SetFocus();
        ASSERT_TRUE(pwxtest::PumpUntil([&] { return other->HasFocus(); }, 1000));
    }
    pwxtest::Pump(50);
    EXPECT_EQ(pwxtest::FirstDifference(pwxtest::ReadClient(knob), plain), "");
    EXPECT_EQ(pwxtest::FirstDifference(pwxtest::CaptureClient(knob), plain), "")
        << "repainted whole";
}

INSTANTIATE_TEST_SUITE_P(
    States, KnobCorners,
    testing::Values(KnobStateCase{"Disabled", false, true, false},
                    KnobStateCase{"Focused", false, false, true},
                    KnobStateCase{"RightToLeftDisabled", true, true, false},
                    KnobStateCase{"RightToLeftFocused", true, false, true},
                    KnobStateCase{"SmallDialDisabled", false, true, false, wxSize(24, 24)}),
    [](const testing::TestParamInfo<KnobStateCase>& row) { return std::string(row.param.name); });

// The face follows the client size.

namespace {

// A new client size and the rectangles it must give. For 150 x 90 the centre is (75, 45) and the
// radius 45, so the outer circle starts at x = 75 - 45 = 30, and the inner one is 10 further in on
// each side.
struct ResizedCase
{
    wxSize size;
    wxRect outer;
    wxRect inner;
    // For 150 x 150 the knob's centre runs on a radius of 53, 22 less than the dial's as at the
    // demo size. At 315 degrees that is 37.5 left and below: (37.5, 112.5), truncated to (37,
    // 112), less 5 gives (32, 107).
    wxRect knob;  // at the value 0
};

void PrintTo(const ResizedCase& c, std::ostream* os)
{
    *os << c.size.x << " x " << c.size.y;
}

// The demo's knob made at its size and resized: 1.5 times, wider than high, higher than wide.
const ResizedCase kResizedCases[] = {
    {{150, 150}, {0, 0, 150, 150}, {10, 10, 130, 130}, {32, 107, 10, 10}},
    {{210, 150}, {30, 0, 150, 150}, {40, 10, 130, 130}, {62, 107, 10, 10}},
    {{150, 90}, {30, 0, 90, 90}, {40, 10, 70, 70}, {53, 56, 10, 10}},
};

}  // namespace

class KnobResized : public KnobControl, public testing::WithParamInterface<ResizedCase>
{};

TEST_P(KnobResized, DrawsItsFaceOnTheDialOfTheNewClientSize)
{
    const ResizedCase& c = GetParam();
    m_knob->SetSize(c.size);
    EXPECT_EQ(m_knob->GetKnobRect(), c.knob);

    pwxtest::RecordingDC dc(c.size);
    PaintHooks::Draw(*m_knob, dc);
    const std::vector<DrawCall> ellipses = dc.CallsOf(DrawCall::Ellipse);
    ASSERT_EQ(ellipses.size(), 3u);
    EXPECT_EQ(ellipses[0].rect, c.outer);
    EXPECT_EQ(ellipses[1].rect, c.inner);
    EXPECT_EQ(ellipses[2].rect, c.knob);
    const std::vector<DrawCall> lines = dc.CallsOf(DrawCall::Line);
    ASSERT_EQ(lines.size(), 4u);
    const Dial dial = ar::DialFor(c.size);
    const ar::Mark hundred = ar::TagMark(dial, 100, -45, kDemoK);
    EXPECT_EQ(lines[3].points, (std::vector<wxPoint>{hundred.from, hundred.to}));

    const wxImage composed = PaintHooks::Composed(*m_knob).ConvertToImage();
    EXPECT_EQ(composed.GetSize(), c.size) << "the picture follows the client size";
    EXPECT_EQ(DepartureFromTheDrawing(m_knob, composed, c.size), "");

    // Back at the construction size, the face is the one it was made with.
    m_knob->SetSize(kDemoSize);
    EXPECT_EQ(m_knob->GetKnobRect(), wxRect(25, 64, 10, 10));
    EXPECT_EQ(Record().size(), 8u);
}

INSTANTIATE_TEST_SUITE_P(Sizes, KnobResized, testing::ValuesIn(kResizedCases));

TEST(KnobResizedOnTheScreen, RepaintsItsWholeFaceWithItsTagsInsideTheNewSize)
{
    pwxtest::TestFrame frame(wxSize(300, 250));
    auto* knob =
        new pwxAngularRegulator(frame.Parent(), kId, "", wxPoint(10, 10), kDemoSize, wxNO_BORDER);
    ConfigureAsInTheDemo(knob);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(knob));

    // The resize alone repaints: nothing else asks for it.
    const wxSize larger(150, 150);
    ASSERT_TRUE(PaintedAfter(knob, [knob, larger] { knob->SetSize(larger); }));
    const wxImage screen = pwxtest::ReadClient(knob);
    ASSERT_EQ(screen.GetSize(), larger);
    const wxImage face = PaintHooks::Composed(*knob).ConvertToImage();
    const wxColour parent = PixelAt(pwxtest::ReadClient(frame.Parent()), 5, 5);
    EXPECT_EQ(FirstMisplacedPixel(screen, face, knob->GetBackgroundColour(), parent), "")
        << "the part the old size covered is painted anew too";

    // Beyond the old size: the ring at the right and at the bottom, the disc, the tag marks.
    EXPECT_EQ(PixelAt(screen, 145, 75), kRing);
    EXPECT_EQ(PixelAt(screen, 75, 145), kRing);
    EXPECT_EQ(PixelAt(screen, 75, 120), kBlue);
    EXPECT_EQ(PixelAt(screen, 37, 112), kKnob) << "the knob at the start of the arc";
    const Dial dial = ar::DialFor(larger);
    for ( int tag : {40, 100} )
    {
        // The white mark over the ring: a light pixel at the middle of its stroke.
        const ar::Mark mark = ar::TagMark(dial, tag, -45, kDemoK);
        const wxPoint middle((mark.from.x + mark.to.x) / 2, (mark.from.y + mark.to.y) / 2);
        int lightest = 0;
        for ( int dy = -1; dy <= 1; ++dy )
        {
            for ( int dx = -1; dx <= 1; ++dx )
                lightest = std::max<int>(lightest, screen.GetRed(middle.x + dx, middle.y + dy));
        }
        // Only the red part is looked at. The ring has 82 and the disc 0, so a value above 150
        // within a pixel of the middle can come only from the white stroke, even if its edges are
        // blended.
        EXPECT_GT(lightest, 150) << "tag " << tag << " near " << middle.x << ", " << middle.y;
    }
}

// Measured from the old centre (50, 50), the press at (140, 75) would lie at 195.5 degrees and
// give 140. From the new centre it is straight right, at 180 degrees, and gives 131.
TEST_F(KnobControl, MapsAPressToTheValueUnderThePointerAtTheResizedDial)
{
    const wxSize larger(150, 150);
    m_knob->SetSize(larger);
    const Dial dial = ar::DialFor(larger);
    struct PointerPress
    {
        wxPoint at;
        int value;
    };
    // Right, up and left of the new centre; the old one lies elsewhere from each.
    for ( const PointerPress& press :
          {PointerPress{{140, 75}, 131}, PointerPress{{75, 20}, 79}, PointerPress{{20, 75}, 27}} )
    {
        SCOPED_TRACE(testing::Message() << "press at " << press.at.x << ", " << press.at.y);
        Enter();
        Press(press.at.x, press.at.y);
        // Releasing ends the drag, so each press is judged on its own and not as the continuation
        // of the one before.
        Send(wxEVT_LEFT_UP, press.at.x, press.at.y, false);
        EXPECT_EQ(m_knob->GetValue(), press.value);
        const double degrees = ar::PointerDegrees(dial, press.at);
        EXPECT_EQ(m_knob->GetValue(), ar::ValueFor(ar::PointerValue(degrees, -45, kDemoK)));
        // The knob is expected at the pointer's own angle, not at the angle of the rounded value.
        EXPECT_EQ(m_knob->GetKnobRect(),
                  ar::KnobRect(ar::KnobCentre(dial, ar::PointerRadians(dial, press.at))));
    }
}

// Knobs of the same face share one picture of it; a knob whose look changes moves to another.

namespace {

// A demo knob at @a x of @a frame, shown and painted.
Knob* ShownDemoKnob(pwxtest::TestFrame& frame, int x)
{
    auto* knob = new Knob(frame, wxID_ANY, "", wxPoint(x, 10), kDemoSize, wxNO_BORDER);
    ConfigureAsInTheDemo(knob);
    knob->SetValue(60);
    return knob;
}

// Refresh only marks the window as out of date; Update makes the paint happen before the call
// returns, so the screen can be read straight afterwards.
void Repaint(wxWindow* window)
{
    window->Refresh();
    window->Update();
}

}  // namespace

TEST(KnobSharing, KnobsOfOneFaceShareItAndAChangedOneMovesToItsOwn)
{
    pwxtest::TestFrame frame(wxSize(400, 140));
    Knob* first = ShownDemoKnob(frame, 10);
    Knob* second = ShownDemoKnob(frame, 130);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(second));
    Repaint(first);
    Repaint(second);
    EXPECT_EQ(pwx::detail::SharingHooks::FaceHolders(*first), 2);
    EXPECT_EQ(pwx::detail::SharingHooks::FaceHolders(*second), 2);
    const wxImage firstBefore = pwxtest::ReadClient(first);
    EXPECT_EQ(pwxtest::DifferentPixels(firstBefore, pwxtest::ReadClient(second)), 0);

    // A setting of the second only: the first keeps its face and its screen.
    const wxColour ring(200, 40, 40);
    second->SetExternalCircleColour(ring);
    second->AddTag(120);
    Repaint(second);
    Repaint(first);
    EXPECT_EQ(pwx::detail::SharingHooks::FaceHolders(*first), 1);
    EXPECT_EQ(pwx::detail::SharingHooks::FaceHolders(*second), 1);
    EXPECT_EQ(pwxtest::DifferentPixels(pwxtest::ReadClient(first), firstBefore), 0);

    // The changed one shows the face of a knob made with those settings from the start, and
    // shares it with that one.
    auto* fresh = new Knob(frame, wxID_ANY, "", wxPoint(250, 10), kDemoSize, wxNO_BORDER);
    ConfigureAsInTheDemo(fresh);
    fresh->SetExternalCircleColour(ring);
    fresh->AddTag(120);
    fresh->SetValue(60);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(fresh));
    Repaint(fresh);
    EXPECT_EQ(pwx::detail::SharingHooks::FaceHolders(*fresh), 2);
    EXPECT_EQ(pwxtest::DifferentPixels(pwxtest::ReadClient(second), pwxtest::ReadClient(fresh)), 0);
    EXPECT_GT(pwxtest::DifferentPixels(pwxtest::ReadClient(second), firstBefore), 0);

    // One of two that share destroyed: the other paints as before.
    const wxImage freshBefore = pwxtest::ReadClient(fresh);
    second->Destroy();
    pwxtest::Pump(20);
    fresh->SetValue(61);
    fresh->SetValue(60);
    Repaint(fresh);
    EXPECT_EQ(pwx::detail::SharingHooks::FaceHolders(*fresh), 1);
    EXPECT_EQ(pwxtest::DifferentPixels(pwxtest::ReadClient(fresh), freshBefore), 0);
    EXPECT_EQ(
        DepartureFromTheDrawing(fresh, PaintHooks::Composed(*fresh).ConvertToImage(), kDemoSize),
        "");
}

// Every setting that changes the face decides which knobs share one: a knob that differs from
// another in any of them shows its own face, not the one the other drew first.

namespace {

struct FaceSettingCase
{
    const char* name;
    // Applied to the second knob only, after the demo's settings.
    std::function<void(pwxAngularRegulator*)> apply;
    // Applied to the plain knob, where the setting is one of those it has too.
    std::function<void(pwxAngularRegulator*)> plain = nullptr;
};

void PrintTo(const FaceSettingCase& c, std::ostream* os)
{
    *os << c.name;
}

// The demo's knob at @a x of @a frame, with @a apply, shown and painted.
pwxAngularRegulator* PaintedKnob(pwxtest::TestFrame& frame, int x,
                                 const std::function<void(pwxAngularRegulator*)>& apply)
{
    auto* knob =
        new pwxAngularRegulator(frame, wxID_ANY, "", wxPoint(x, 10), kDemoSize, wxNO_BORDER);
    ConfigureAsInTheDemo(knob);
    if ( apply )
        apply(knob);
    knob->SetValue(60);
    if ( !frame.ShowAndWaitForPaint(knob) )
        return nullptr;
    Repaint(knob);
    return knob;
}

// The screen of a knob of the demo's settings and @a apply, made when no other knob is there
// to share a face with.
wxImage ScreenOfAKnobAlone(const std::function<void(pwxAngularRegulator*)>& apply)
{
    pwxtest::TestFrame frame(wxSize(400, 140));
    pwxAngularRegulator* knob = PaintedKnob(frame, 130, apply);
    return knob ? pwxtest::ReadClient(knob) : wxImage();
}

const wxColour kOtherColour(200, 40, 40);

const FaceSettingCase kFaceSettingCases[] = {
    // As many tags as the plain knob has, the last at another value.
    {"TagsOfOtherValues", [](pwxAngularRegulator* k) { k->AddTag(120); },
     [](pwxAngularRegulator* k) { k->AddTag(110); }},
    {"ExternalCircleColour",
     [](pwxAngularRegulator* k) { k->SetExternalCircleColour(kOtherColour); }},
    {"InternalCircleColour",
     [](pwxAngularRegulator* k) { k->SetInternalCircleColour(kOtherColour); }},
    {"LimitsColour", [](pwxAngularRegulator* k) { k->SetLimitsColour(kOtherColour); }},
    {"TagColour", [](pwxAngularRegulator* k) { k->SetTagColour(kOtherColour); }},
    {"KnobColour", [](pwxAngularRegulator* k) { k->SetKnobColour(kOtherColour); }},
    {"KnobBorderColour", [](pwxAngularRegulator* k) { k->SetKnobBorderColour(kOtherColour); }},
    {"ValueRange", [](pwxAngularRegulator* k) { k->SetValueRange(0, 120); }},
    {"AngleRange", [](pwxAngularRegulator* k) { k->SetAngleRange(-20, 200); }},
    {"Background", [](pwxAngularRegulator* k) { k->SetBackgroundColour(kOwnBackground); }},
};

class KnobFaceSettings : public testing::TestWithParam<FaceSettingCase>
{};

}  // namespace

TEST_P(KnobFaceSettings, KnobsThatDifferInItShowEachTheirOwnFace)
{
    const wxImage alone = ScreenOfAKnobAlone(GetParam().apply);
    ASSERT_TRUE(alone.IsOk());

    pwxtest::TestFrame frame(wxSize(400, 140));
    // The plain knob paints first, so that its face is there to be taken.
    pwxAngularRegulator* plain = PaintedKnob(frame, 10, GetParam().plain);
    ASSERT_NE(plain, nullptr);
    const wxImage plainScreen = pwxtest::ReadClient(plain);
    pwxAngularRegulator* changed = PaintedKnob(frame, 130, GetParam().apply);
    ASSERT_NE(changed, nullptr);
    Repaint(plain);

    EXPECT_GT(pwxtest::DifferentPixels(alone, plainScreen), 0) << "the setting shows";
    EXPECT_EQ(pwxtest::FirstDifference(pwxtest::ReadClient(changed), alone), "");
    EXPECT_EQ(pwxtest::FirstDifference(pwxtest::ReadClient(plain), plainScreen), "");
}

INSTANTIATE_TEST_SUITE_P(Settings, KnobFaceSettings, testing::ValuesIn(kFaceSettingCases),
                         [](const testing::TestParamInfo<FaceSettingCase>& row) {
                             return std::string(row.param.name);
                         });

// A new value repaints only the old and the new knob, and the screen shows what a full repaint
// shows.

namespace {

// A situation in which repainting only part of the window could go wrong. The fields with defaults
// let a row name only what sets it apart.
struct PartialKnobCase
{
    const char* name;
    bool parentBehind;         // the corners show the parent (a shaped copy)
    bool rightToLeft = false;  // in a right-to-left window, which mirrors what it paints
    wxSize size = kDemoSize;   // a small dial runs its knob outside the disc
    bool focused = false;      // keys take it, and the focus indicator is shown
};

void PrintTo(const PartialKnobCase& c, std::ostream* os)
{
    *os << c.name;
}

class KnobPartialRepaint : public ::testing::TestWithParam<PartialKnobCase>
{
protected:
    // Returns a knob that is shown and fully painted, or null if no paint arrived. It reports by
    // its result because the ASSERT macros of googletest need a function returning void, so each
    // caller checks for null.
    Knob* MakeShown(pwxtest::TestFrame& frame)
    {
        const PartialKnobCase& c = GetParam();
        auto* knob = new Knob(frame, wxID_ANY, "", wxPoint(10, 10), c.size, wxNO_BORDER);
        ConfigureAsInTheDemo(knob);
        knob->SetValue(75);
        // A colour of its own stops the knob from showing the parent in its corners.
        if ( !c.parentBehind )
            knob->SetBackgroundColour(wxColour(0, 200, 200));
        if ( c.rightToLeft )
            knob->SetLayoutDirection(wxLayout_RightToLeft);
        if ( c.focused )
            knob->EnableKeyboard();
        if ( !frame.ShowAndWaitForPaint(knob) )
            return nullptr;
        // Focus is taken only after the window is shown, since a hidden window cannot have it. The
        // pump and the repaint then bring the focus indicator to the screen before a test starts
        // comparing.
        if ( c.focused )
            knob->SetFocus();
        pwxtest::Pump(20);
        Repaint(knob);
        return knob;
    }
};

}  // namespace

// Each step starts from the screen the one before left behind, so pixels that a partial repaint
// missed would show up. The values past the limits put the knob on angles outside the arc, and the
// last step returns to the starting value of 75.
TEST_P(KnobPartialRepaint, EachNewValueLeavesTheScreenAsAFullRepaintDoes)
{
    pwxtest::TestFrame frame(wxSize(260, 260));
    Knob* knob = MakeShown(frame);
    ASSERT_NE(knob, nullptr);

    // Small and large steps both ways, to the limits and past them, and back. A small step
    // moves the knob a few pixels at most.
    const std::vector<pwxtest::ValueStep> steps = {
        {76, true}, {74, true},   {73, true},   {151, false}, {150, true}, {400, false}, {0, false},
        {1, true},  {-50, false}, {120, false}, {119, true},  {9, false},  {75, false}};
    EXPECT_EQ(pwxtest::ValueStepsDifference(*knob, steps, [&](int value) { knob->SetValue(value); },
                                            {1, 1}),
              "");
}

TEST_P(KnobPartialRepaint, TheDragAndTheKeysRepaintOnlyTheKnobToo)
{
    const PartialKnobCase& c = GetParam();
    pwxtest::TestFrame frame(wxSize(260, 260));
    Knob* knob = MakeShown(frame);
    ASSERT_NE(knob, nullptr);
    // Positions are taken from the centre of the case's own size. On the 40 x 40 dial some lie
    // outside the window, which does no harm: only the direction counts and the events are
    // dispatched directly.
    const wxPoint centre(c.size.x / 2, c.size.y / 2);
    // Under a right-to-left layout the toolkit counts the pointer's x from the right.
    const auto x = [&](int dx) { return c.rightToLeft ? centre.x - dx : centre.x + dx; };
    const std::function<void()> moves[] = {
        [&] { pwxtest::SendMouse(knob, wxEVT_ENTER_WINDOW, 0, 0, false); },
        [&] { pwxtest::SendMouse(knob, wxEVT_LEFT_DOWN, x(-30), centre.y, true); },
        [&] { pwxtest::SendMouse(knob, wxEVT_MOTION, x(-30), centre.y - 3, true); },
        [&] { pwxtest::SendMouse(knob, wxEVT_MOTION, x(20), centre.y - 20, true); },
        [&] { pwxtest::SendMouse(knob, wxEVT_MOTION, centre.x, centre.y + 30, true); },
        [&] { pwxtest::SendMouse(knob, wxEVT_LEFT_UP, centre.x, centre.y + 30, false); },
    };
    int i = 0;
    for ( const auto& move : moves )
    {
        knob->ClearRefreshes();
        move();
        // A move may ask for no repaint at all, as entering does, so an empty record passes. What
        // is ruled out is a repaint of the whole window.
        for ( const pwxtest::RefreshCall& call : knob->GetRefreshes() )
            EXPECT_FALSE(call.wholeWindow) << "move " << i;
        EXPECT_EQ(pwxtest::PartialRepaintDifference(knob), "") << "move " << i;
        ++i;
    }
    knob->EnableKeyboard();
    for ( const int code : {WXK_UP, WXK_PAGEDOWN, WXK_END, WXK_LEFT} )
    {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.SetEventObject(knob);
        knob->ClearRefreshes();
        knob->GetEventHandler()->ProcessEvent(key);
        // Stricter than for the mouse: each key must move the value and so ask for a repaint. The
        // last accepted direction was 135 degrees, (135 + 45) / 1.7219 = 104.5, which leaves the
        // value at 105 with room on both sides.
        ASSERT_FALSE(knob->GetRefreshes().empty()) << code;
        for ( const pwxtest::RefreshCall& call : knob->GetRefreshes() )
            EXPECT_FALSE(call.wholeWindow) << code;
        EXPECT_EQ(pwxtest::PartialRepaintDifference(knob), "") << code;
    }
}

// Most setters ask for no repaint, so after one of them the screen still shows the old face. A
// partial repaint would then mix old and new, and the next SetValue has to renew the whole window.
TEST_P(KnobPartialRepaint, ASettingChangedBeforeTheValueRepaintsTheWholeFace)
{
    pwxtest::TestFrame frame(wxSize(260, 260));
    Knob* knob = MakeShown(frame);
    ASSERT_NE(knob, nullptr);
    const std::function<void()> settings[] = {
        [&] { knob->AddTag(20); },
        [&] { knob->SetKnobColour(*wxRED); },
        [&] { knob->SetKnobBorderColour(*wxBLUE); },
        [&] { knob->SetInternalCircleColour(*wxGREEN); },
        [&] { knob->SetBackgroundColour(wxColour(90, 90, 20)); },
        [&] { knob->SetValueRange(0, 300); },
        [&] { knob->Disable(); },
        [&] { knob->SetSize(wxSize(120, 110)); },
    };
    int value = 70;
    for ( const auto& change : settings )
    {
        change();
        // Drops what the change itself may have asked for, so the check below sees only the
        // repaint that SetValue wants.
        knob->ClearRefreshes();
        // Counts on from 70, so each round sets a value that differs from the one before, the
        // first after the starting 75 included. The changes add up from round to round.
        knob->SetValue(++value);
        ASSERT_FALSE(knob->GetRefreshes().empty()) << value;
        EXPECT_TRUE(knob->GetRefreshes().back().wholeWindow) << value;
        EXPECT_EQ(pwxtest::PartialRepaintDifference(knob), "") << value;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KnobPartialRepaint,
    ::testing::Values(PartialKnobCase{"parentBehind", true}, PartialKnobCase{"ownColour", false},
                      PartialKnobCase{"rightToLeft", true, true},
                      PartialKnobCase{"smallDial", true, false, wxSize(40, 40)},
                      PartialKnobCase{"focused", true, false, kDemoSize, true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });
