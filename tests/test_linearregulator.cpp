/*
 * Checks a slide control at rising levels: its geometry functions on plain numbers, its value, bar
 * and events under dispatched mouse input, its recorded draw calls, and its pixels in bitmaps and
 * on the screen. A press runs from pointer position to value and bar length, then to a repaint
 * request, then to the change event, and the tests read each stage back through getters, a refresh
 * recorder and event counters. Many tests share one set-up, a vertical 50 x 200 slide over 0 ..
 * 100. Two orders matter throughout: the value is set after the other settings, because SetValue
 * computes the bar, and an enter event comes before a press. The later tests take a plain Draw as
 * the reference for what the control composes from kept pictures or repaints in part.
 */
#include <pwx/linearregulator.h>

#include "recordingdc.h"
#include "wxtest.h"

#include <wx/dcmemory.h>
#include <wx/panel.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <string>

using pwx::detail::PaintHooks;
using pwxtest::DrawCall;
using pwxtest::PixelAt;
using pwxtest::RecordingDC;

namespace {

// An explicit id, so that the event table and the counters below can pick out this slide's events
// by it.
constexpr int kId = 2049;
const wxSize kDemoSize(50, 200);
const double kDemoScale = 1.98;  // 198 pixels of track over 0 .. 100

// The colours the drawing tests expect of a slide whose colours were never set: a green bar, a
// white track and a red outline, with red for the value text and black for the limits, the ticks
// and the tag labels.
const wxColour kGreen(0, 255, 0);
const wxColour kWhite(255, 255, 255);
const wxColour kRed(255, 0, 0);
const wxColour kBlack(0, 0, 0);

using Slide = pwxtest::RefreshRecorder<pwxLinearRegulator>;

const wxFont& LabelFont()
{
    // Made on the first call and not at namespace scope, because a wxFont needs the toolkit to be
    // initialised, which it is not yet while globals are constructed.
    static const wxFont font(8, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    return font;
}

// The demo's set-up of its slide, in the demo's order, with the value set last.
void ConfigureAsInTheDemo(pwxLinearRegulator* slide)
{
    slide->SetLabel("Test");
    slide->SetLabelFont(LabelFont());
    slide->SetHorizontal(false);
    slide->ShowValueText(false);
    slide->AddTag(30);
    slide->AddTag(80);
    // Set any earlier, the value would be measured against the wrong track. Before
    // SetHorizontal(false) the track is the 48 pixels of the width, so 10 would give ceil(4.8) = 5
    // pixels, and the later setters would not correct it. Here it gives ceil(19.8) = 20.
    slide->SetValue(10);
}

// The size a text has in the recording DC's fixed metrics.
wxSize Extent(const wxString& text)
{
    // Every character has the same width here, so expected label positions can be calculated
    // without measuring a real font. "100" is three characters and so three widths.
    return wxSize(RecordingDC::kCharWidth * static_cast<int>(text.length()),
                  RecordingDC::kCharHeight);
}

}  // namespace

// Geometry.

TEST(SlideGeometry, TheTrackIsTheInsideOfTheOutline)
{
    // One pixel of outline at each end comes off the length: 200 - 2 = 198 down the height, 50 - 2
    // = 48 across the width.
    EXPECT_EQ(pwx::linearmeter::InnerLength(false, kDemoSize), 198);
    EXPECT_EQ(pwx::linearmeter::InnerLength(true, kDemoSize), 48);
    EXPECT_DOUBLE_EQ(pwx::linearregulator::Scale(198, 0, 100), kDemoScale);
    // The scale is the track divided by the whole range, not by the maximum: 198 / (100 - -100) =
    // 0.99.
    EXPECT_DOUBLE_EQ(pwx::linearregulator::Scale(198, -100, 100), 0.99);
}

struct BarCase
{
    // The value goes in; the other two fields are what must come out: the bar's length in pixels,
    // and then the rectangle made from that length.
    int value;
    int length;
    wxRect rect;  // vertical, in the demo's 50 x 200 at the maximum 100
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the same namespace
// as the type. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const BarCase& c, std::ostream* os)
{
    *os << "value " << c.value;
}

class SlideBar : public testing::TestWithParam<BarCase>
{};

// The length is (value - minimum) x scale, rounded up and held within 0 and the track: 30 x 1.98 =
// 59.4 gives 60, while 150 x 1.98 = 297 is cut to 198. The rectangle is then built from that
// length, so an error in the first step shows up in both checks.
TEST_P(SlideBar, IsTheValueTimesTheScaleRoundedUp)
{
    const BarCase& c = GetParam();
    const int length = pwx::linearregulator::BarLength(c.value, 0, kDemoScale, 198);
    EXPECT_EQ(length, c.length);
    // The control's own rule: at the maximum, and above it, where the track holds the bar.
    EXPECT_EQ(pwx::linearregulator::BarRect(false, length, c.value >= 100, kDemoSize), c.rect);
}

// Below the maximum a vertical bar starts at row 200 - length and is one row shorter than its
// length, since row 199 belongs to the outline: length 20 covers rows 180 .. 198, which is 19
// rows. The maximum is a case of its own. The same rule would begin at row 2 for length 198, and
// the rectangle has to begin at row 1 to close the track.
INSTANTIATE_TEST_SUITE_P(
    DemoSlide, SlideBar,
    testing::Values(BarCase{10, 20, {1, 180, 48, 19}},   // rows 180 .. 198
                    BarCase{30, 60, {1, 140, 48, 59}},   // a pixel past the tag at 59
                    BarCase{100, 198, {1, 1, 48, 198}},  // the full track, rows 1 .. 198
                    BarCase{0, 0, {}},                   // no bar
                    BarCase{150, 198, {1, 1, 48, 198}},  // above the maximum: the full track
                    BarCase{-20, 0, {}}));               // below the minimum: no bar

// Unlike the vertical bar, a horizontal one is exactly as wide as its length, since it begins at
// column 1, just inside the outline: 50 pixels cover columns 1 .. 50. Its height is the 30 pixels
// less the two outline rows.
TEST(SlideGeometry, AHorizontalBarGrowsFromTheLeftEdgeOfTheTrack)
{
    EXPECT_EQ(pwx::linearregulator::BarRect(true, 50, false, wxSize(200, 30)),
              wxRect(1, 1, 50, 28));
    EXPECT_EQ(pwx::linearregulator::BarRect(true, 198, true, wxSize(200, 30)),
              wxRect(1, 1, 198, 28));
}

TEST(SlideGeometry, BarLengthsStayDefinedForAnyValueAndRange)
{
    // INT_MAX - INT_MIN is 2^32 - 1, which does not fit an int, so the difference has to be taken
    // in a wider type before it is scaled and limited.
    EXPECT_EQ(pwx::linearregulator::BarLength(INT_MAX, INT_MIN, kDemoScale, 198), 198);
    EXPECT_EQ(pwx::linearregulator::BarLength(INT_MIN, INT_MAX, kDemoScale, 198), 0);
    // An empty range would divide by zero and a reversed one would give a negative scale. Both
    // must come back as exactly 0, and the last check shows that a scale of 0 in turn gives a bar
    // of length 0, whatever the value.
    EXPECT_EQ(pwx::linearregulator::Scale(198, 5, 5), 0.0);
    EXPECT_EQ(pwx::linearregulator::Scale(198, 100, 0), 0.0);
    EXPECT_EQ(pwx::linearregulator::BarLength(50, 5, 0.0, 198), 0);
}

struct PointerCase
{
    // A point in client coordinates, whether it counts as on the track, and the value it maps to.
    // The value is compared only where onTrack is true, so the 0 in the other rows is a filler.
    wxPoint point;
    bool onTrack;
    int value;
};

void PrintTo(const PointerCase& c, std::ostream* os)
{
    *os << "pointer at " << c.point.x << "," << c.point.y;
}

class SlidePointer : public testing::TestWithParam<PointerCase>
{};

// The position is the height less y, so it counts up from the bottom edge, and the value is the
// minimum plus position / scale rounded down. At y = 100 the position is 100, and 100 / 1.98 =
// 50.5 gives 50.
TEST_P(SlidePointer, MapsTheDistanceFromTheBottomToAStep)
{
    const PointerCase& c = GetParam();
    const int p = pwx::linearregulator::PointerPosition(false, c.point, kDemoSize);
    EXPECT_EQ(p, 200 - c.point.y);
    const int limit = pwx::linearregulator::PointerLimit(false, kDemoSize);
    EXPECT_EQ(pwx::linearregulator::IsOnTrack(p, limit), c.onTrack);
    // ValueAt is asked only for positions that IsOnTrack accepts, which is the order a caller has
    // to keep as well.
    if ( c.onTrack )
    {
        EXPECT_EQ(pwx::linearregulator::ValueAt(p, limit, 0, 100), c.value);
    }
}

// The rows sit on both sides of each edge. Positions 0 .. 198 are accepted, 199 and -1 are not.
// Positions 100 and 99 fall in the same step, because 99 / 1.98 is exactly 50, the lower edge of
// that step.
INSTANTIATE_TEST_SUITE_P(DemoSlide, SlidePointer,
                         testing::Values(PointerCase{{25, 2}, true, 100},   // p = 198
                                         PointerCase{{25, 100}, true, 50},  // p = 100
                                         PointerCase{{25, 101}, true, 50},  // p = 99, same step
                                         PointerCase{{25, 199}, true, 0},   // p = 1
                                         PointerCase{{25, 200}, true, 0},   // p = 0
                                         PointerCase{{25, 1}, false, 0},    // p = 199 = H - 1
                                         PointerCase{{25, 0}, false, 0},
                                         PointerCase{{25, 201}, false, 0}));  // p = -1

// A horizontal position is x itself, without the reversal that the vertical one needs. The last
// line moves the minimum: 100 / 1.98 = 50.5 gives 50 steps, and -50 + 50 is 0.
TEST(SlidePointer, AHorizontalTrackRunsFromXZeroToTwoShortOfTheWidth)
{
    const wxSize size(200, 30);
    const int limit = pwx::linearregulator::PointerLimit(true, size);
    EXPECT_EQ(pwx::linearregulator::PointerPosition(true, wxPoint(0, 15), size), 0);
    EXPECT_EQ(pwx::linearregulator::ValueAt(0, limit, 0, 100), 0);
    EXPECT_EQ(pwx::linearregulator::ValueAt(198, limit, 0, 100), 100);
    EXPECT_TRUE(pwx::linearregulator::IsOnTrack(198, limit));
    EXPECT_FALSE(pwx::linearregulator::IsOnTrack(199, limit));
    EXPECT_EQ(pwx::linearregulator::ValueAt(100, limit, -50, 50), 0);
}

// The second argument is the full extent including the outline, so 5 means a track of 3 pixels.
// Replacing the division by a multiplication with the inverse scale would round to 96 here.
TEST(SlidePointer, DividesByTheScaleAtAStepsExactEdge)
{
    // 3 pixels over 97 units: 3 / (3 / 97) is 97, but 3 x (97 / 3) comes out below it.
    EXPECT_EQ(pwx::linearregulator::ValueAt(3, 5, 0, 97), 97);
}

TEST(SlidePointer, TheOnePositionOfATrackWithoutLengthIsTheMinimum)
{
    // Two pixels along the track leave position 0 on it and a scale of 0 / range.
    ASSERT_TRUE(pwx::linearregulator::IsOnTrack(0, 2));
    // The scale is 0 here, so 0 / 0 must be avoided rather than rounded. The answer has to be the
    // minimum, also where the range is as wide as an int allows.
    EXPECT_EQ(pwx::linearregulator::ValueAt(0, 2, -5, 5), -5);
    EXPECT_EQ(pwx::linearregulator::ValueAt(0, 2, INT_MIN, INT_MAX), INT_MIN);
}

TEST(SlidePointer, ARangeWiderThanIntCountsItsStepsWithoutOverflow)
{
    // 198 pixels over 2^32 - 1 units: the far end is 2^32 - 1 steps from INT_MIN.
    EXPECT_EQ(pwx::linearregulator::ValueAt(198, 200, INT_MIN, INT_MAX), INT_MAX);
    // Half of 2^32 - 1 steps is 2147483647.5, rounded down to 2147483647, and INT_MIN plus that is
    // -1. The step count itself is still inside an int here, but the full count in the line above
    // is not, so the sum has to be made in a wider type.
    EXPECT_EQ(pwx::linearregulator::ValueAt(99, 200, INT_MIN, INT_MAX), -1);
}

// Tags round down where bars round up, so 30 x 1.98 = 59.4 puts the tag at 59 while the bar of
// value 30 is 60 long and just passes it. A far-off tag is held at 2^20, which keeps the
// coordinates calculated from it well within an int.
TEST(SlideMarks, TagsLieAtTheirValueTimesTheScaleRoundedDown)
{
    EXPECT_EQ(pwx::linearregulator::TagPosition(30, 0, kDemoScale), 59);
    EXPECT_EQ(pwx::linearregulator::TagPosition(80, 0, kDemoScale), 158);
    EXPECT_EQ(pwx::linearregulator::TagPosition(INT_MAX, INT_MIN, kDemoScale), 1 << 20);

    const pwx::linearmeter::TagStroke vertical =
        pwx::linearmeter::TagStrokeAt(false, 59, kDemoSize);
    // Row 141 is 200 - 59. The tick starts at 50 - 2 = 48, just inside the outline, and runs 8
    // pixels inwards. The label ends 10 pixels from the right edge, 50 - 12 - 10 = 28, and is
    // centred on the tick, 141 - 10 / 2 = 136.
    EXPECT_EQ(vertical.from, wxPoint(48, 141));
    EXPECT_EQ(vertical.to, wxPoint(40, 141));
    EXPECT_EQ(pwx::linearmeter::TagLabelOrigin(false, 59, wxSize(12, 10), kDemoSize),
              wxPoint(28, 136));

    const pwx::linearmeter::TagStroke horizontal =
        pwx::linearmeter::TagStrokeAt(true, 59, wxSize(200, 30));
    // The horizontal column is 59 + 1, as the track begins one pixel in from the left. The tick
    // rises from the bottom, 30 - 2 = 28, and the label is centred over it: 60 - 12 / 2 = 54.
    EXPECT_EQ(horizontal.from, wxPoint(60, 28));
    EXPECT_EQ(horizontal.to, wxPoint(60, 20));
    EXPECT_EQ(pwx::linearmeter::TagLabelOrigin(true, 59, wxSize(12, 10), wxSize(200, 30)),
              wxPoint(54, 10));
}

// Each label keeps 5 pixels from its end of the slide: the vertical minimum begins at 200 - 10 - 5
// = 185 and the horizontal maximum at 200 - 18 - 5 = 177. Vertically the minimum is at the bottom,
// horizontally at the left.
TEST(SlideMarks, LimitLabelsSitAtTheEndsCentredAcrossTheTrack)
{
    EXPECT_EQ(pwx::linearmeter::MinimumLabelOrigin(false, wxSize(6, 10), kDemoSize),
              wxPoint(22, 185));
    EXPECT_EQ(pwx::linearmeter::MaximumLabelOrigin(false, wxSize(18, 10), kDemoSize),
              wxPoint(16, 5));

    // The odd text height of 11 fixes how the centring rounds. Both halves are cut separately, 30
    // / 2 - 11 / 2 = 15 - 5 = 10, where halving the difference, (30 - 11) / 2, would give 9.
    EXPECT_EQ(pwx::linearmeter::MinimumLabelOrigin(true, wxSize(6, 11), wxSize(200, 30)),
              wxPoint(5, 10));
    EXPECT_EQ(pwx::linearmeter::MaximumLabelOrigin(true, wxSize(18, 11), wxSize(200, 30)),
              wxPoint(177, 10));

    EXPECT_EQ(pwx::linearmeter::ValueTextOrigin(wxSize(12, 11), wxSize(200, 30)), wxPoint(94, 10));
}

// The control.

class SlideControl : public testing::Test
{
protected:
    SlideControl()
        : m_slide(
              new Slide(m_frame.Parent(), kId, "Focus me", wxPoint(0, 0), kDemoSize, wxNO_BORDER))
    {
        ConfigureAsInTheDemo(m_slide);
        // The set-up asks for repaints of its own. They are dropped here so that each test counts
        // only what it causes itself.
        m_slide->ClearRefreshes();
    }

    // Goes through the slide's normal event handling and returns whether the event was consumed.
    // The left flag is the state of the button during the event, which a motion needs in order to
    // count as a drag.
    bool Send(wxEventType type, int x, int y, bool left)
    {
        return pwxtest::SendMouse(m_slide, type, x, y, left);
    }
    // Has to come before Press: a slide that the pointer has not entered ignores the button.
    void Enter() { Send(wxEVT_ENTER_WINDOW, 0, 0, false); }
    void Press(int y) { Send(wxEVT_LEFT_DOWN, 25, y, true); }
    void Drag(int y) { Send(wxEVT_MOTION, 25, y, true); }

    std::vector<DrawCall> Record()
    {
        // The context has the same size as the size handed to Draw, and its text metrics are
        // fixed, so the recorded positions do not depend on the fonts of the machine.
        RecordingDC dc(kDemoSize);
        PaintHooks::Draw(*m_slide, dc, kDemoSize);
        return dc.GetCalls();
    }

    // The frame is declared first because the constructor makes the slide as a child inside it.
    // The slide is held by a plain pointer and not deleted here, since a parent window destroys
    // its children.
    pwxtest::TestFrame m_frame;
    Slide* m_slide;
};

TEST_F(SlideControl, IsADynamicallyCreatableControl)
{
    const wxClassInfo* info = m_slide->GetClassInfo();
    EXPECT_STREQ(info->GetClassName(), L"pwxLinearRegulator");
    EXPECT_STREQ(info->GetBaseClassName1(), L"wxControl");
    EXPECT_TRUE(info->IsDynamic());
    EXPECT_EQ(m_slide->GetId(), kId);
    EXPECT_EQ(m_slide->GetSize(), kDemoSize);

    // Creation by name goes through the wxWidgets class registry and uses the default constructor.
    wxObject* made = wxCreateDynamicObject("pwxLinearRegulator");
    ASSERT_NE(made, nullptr);
    auto* windowless = wxDynamicCast(made, pwxLinearRegulator);
    ASSERT_NE(windowless, nullptr);
    EXPECT_EQ(windowless->GetHandle(), nullptr) << "the default constructor creates no window";
    // With neither a window nor a parent, nothing else would free the object, so it is deleted by
    // hand.
    delete windowless;
}

// The counter listens on the parent, where an owner would receive the event, and must stay at 0:
// only the pointer and the keys are the user's doing, and a program that sets a value already
// knows it. The one repaint asked for covers the whole window; SlidePartialRepaint covers the
// slides that have already been shown.
TEST_F(SlideControl, SetValueSetsValueAndBarAndRepaintsWithoutAnEvent)
{
    pwxtest::EventCounter changes(m_frame.Parent(), pwxEVT_LINEARREG_CHANGE);
    EXPECT_EQ(m_slide->GetValue(), 10);
    EXPECT_EQ(m_slide->GetBarLength(), 20);

    m_slide->SetValue(30);
    EXPECT_EQ(m_slide->GetValue(), 30);
    EXPECT_EQ(m_slide->GetBarLength(), 60);
    EXPECT_EQ(changes.GetCount(), 0);
    ASSERT_EQ(m_slide->GetRefreshes().size(), 1u);
    EXPECT_TRUE(m_slide->GetRefreshes().front().eraseBackground);
    EXPECT_TRUE(m_slide->GetRefreshes().front().wholeWindow);
}

// Settings take effect at the next SetValue or paint. The bar shows it: for the range 0 .. 50 on
// the 48 pixels of the width, value 10 would need ceil(9.6) = 10 pixels, yet the length stays 20.
// A caller that changes the range or the orientation has to set the value again.
TEST_F(SlideControl, SettersOtherThanSetValueDoNotRepaint)
{
    m_slide->SetValueRange(0, 50);
    m_slide->SetHorizontal(true);
    m_slide->ShowValueText(true);
    m_slide->ShowLimits(false);
    m_slide->SetLabelFont(*wxNORMAL_FONT);
    m_slide->SetBarColour(wxBLUE);
    m_slide->SetFillColour(wxBLUE);
    m_slide->SetBorderColour(wxBLUE);
    m_slide->SetLimitsTextColour(wxBLUE);
    m_slide->SetValueTextColour(wxBLUE);
    m_slide->SetTagColour(wxBLUE);
    m_slide->AddTag(10);
    EXPECT_TRUE(m_slide->GetRefreshes().empty());
    EXPECT_EQ(m_slide->GetBarLength(), 20) << "not recomputed for the new range";
}

// The bar takes its length from the pointer position and not from the rounded value. Going from y
// = 100 to 101 moves the position from 100 to 99, so the bar shrinks by a pixel while both
// positions map to 50. The event goes out for the second one although the value did not change, so
// a handler may see the same value twice.
TEST_F(SlideControl, TheBarFollowsThePointerToThePixelWhileTheValueMovesInSteps)
{
    pwxtest::EventCounter changes(m_frame.Parent(), pwxEVT_LINEARREG_CHANGE, kId);
    Enter();
    Press(100);
    EXPECT_EQ(m_slide->GetValue(), 50);
    EXPECT_EQ(m_slide->GetBarLength(), 100);
    Drag(101);
    EXPECT_EQ(m_slide->GetValue(), 50);
    EXPECT_EQ(m_slide->GetBarLength(), 99);
    EXPECT_EQ(changes.GetCount(), 2) << "an event for every accepted position";
    EXPECT_EQ(changes.GetLastObject(), m_slide);
    EXPECT_EQ(m_slide->GetRefreshes().size(), 2u);
}

// What an owner's handler learns from the change event alone: the new value, from GetInt(),
// and who sent it.
TEST_F(SlideControl, EachChangeCarriesTheNewValueToTheParent)
{
    struct Seen
    {
        int value;
        int id;
        wxObject* object;
        bool command;
    };
    std::vector<Seen> seen;
    // Unbind looks for the very functor that was given to Bind, so the lambda is kept in a
    // variable and that variable is passed to both. Skip() lets the event travel on to other
    // handlers.
    const auto record = [&seen](wxCommandEvent& event) {
        seen.push_back(
            {event.GetInt(), event.GetId(), event.GetEventObject(), event.IsCommandEvent()});
        event.Skip();
    };
    m_frame.Parent()->Bind(pwxEVT_LINEARREG_CHANGE, record);

    // Pointer heights on the demo's vertical track and the value each sets; -1 for none.
    const struct
    {
        wxEventType type;
        int y;
        int value;
    } steps[] = {{wxEVT_LEFT_DOWN, 100, 50},
                 {wxEVT_MOTION, 2, 100},
                 {wxEVT_MOTION, 1, -1},  // beyond the far end: no event
                 {wxEVT_MOTION, 101, 50}};
    Enter();
    std::vector<int> expected;
    for ( const auto& step : steps )
    {
        Send(step.type, 25, step.y, true);
        if ( step.value != -1 )
            expected.push_back(step.value);
        // The sizes are compared before the last entry is read, so a missing first event ends the
        // test instead of reading from an empty vector. After the step beyond the end no entry is
        // added, and the last one, 100, must still be the slide's value.
        ASSERT_EQ(seen.size(), expected.size()) << step.y;
        EXPECT_EQ(seen.back().value, m_slide->GetValue());
    }
    m_frame.Parent()->Unbind(pwxEVT_LINEARREG_CHANGE, record);

    for ( std::size_t i = 0; i < seen.size(); ++i )
    {
        EXPECT_EQ(seen[i].value, expected[i]) << i;
        EXPECT_EQ(seen[i].id, kId);
        EXPECT_EQ(seen[i].object, m_slide);
        EXPECT_TRUE(seen[i].command);
    }
    m_slide->SetValue(12);
    EXPECT_EQ(seen.size(), expected.size()) << "SetValue sends nothing";
}

// A press does two separate things: it starts the drag, and it sets the value if its position is
// on the track. At y = 1 only the first happens, so the next motion to y = 2 sets 100 without
// another press.
TEST_F(SlideControl, PositionsBeyondTheEndsChangeNothingButThePressStillStartsADrag)
{
    pwxtest::EventCounter changes(m_frame.Parent(), pwxEVT_LINEARREG_CHANGE);
    Enter();
    Press(1);  // p = 199: beyond the far end
    EXPECT_EQ(m_slide->GetValue(), 10);
    EXPECT_EQ(m_slide->GetBarLength(), 20);
    EXPECT_EQ(changes.GetCount(), 0);
    EXPECT_TRUE(m_slide->GetRefreshes().empty());

    Drag(2);  // the drag is on: p = 198
    EXPECT_EQ(m_slide->GetValue(), 100);
    EXPECT_EQ(changes.GetCount(), 1);
}

// A value of 150 can only come from SetValue, and the pointer must not pull it back into the
// range. The press is still remembered: after SetValue(100) the motion alone, with no new press,
// sets 50.
TEST_F(SlideControl, IgnoresThePointerWhileTheValueLiesAboveTheMaximum)
{
    pwxtest::EventCounter changes(m_frame.Parent(), pwxEVT_LINEARREG_CHANGE);
    m_slide->SetValue(150);
    Enter();
    Press(100);
    Drag(150);
    EXPECT_EQ(m_slide->GetValue(), 150);
    EXPECT_EQ(changes.GetCount(), 0);

    m_slide->SetValue(100);  // exactly the maximum still takes the pointer
    Drag(100);
    EXPECT_EQ(m_slide->GetValue(), 50);
    EXPECT_EQ(changes.GetCount(), 1);
}

// The pointer state machine, driven by dispatched mouse events.
struct MouseStep
{
    // The kind of event, its height on the vertical track, and whether the left button is down
    // during it. The x coordinate is 25 in every step.
    wxEventType type;
    int y;
    bool left;
};

struct StateCase
{
    // Also used as the test's name in the suite, so it has to be unique and may hold only letters,
    // digits and underscores.
    const char* name;
    std::vector<MouseStep> steps;
    int value;   // after the steps; the demo starts at 10
    int events;  // change events sent
};

void PrintTo(const StateCase& c, std::ostream* os)
{
    *os << c.name;
}

class SlidePointerStates : public SlideControl, public testing::WithParamInterface<StateCase>
{};

// Each row starts from a new slide at value 10, as the fixture is built again for each test. The
// event count matters besides the value, because a step that sets the same value again, or sets
// one that a later step overwrites, would not show in the value alone.
TEST_P(SlidePointerStates, FollowTheDragRules)
{
    pwxtest::EventCounter changes(m_frame.Parent(), pwxEVT_LINEARREG_CHANGE);
    for ( const MouseStep& step : GetParam().steps )
        EXPECT_TRUE(Send(step.type, 25, step.y, step.left)) << "every event is consumed";
    EXPECT_EQ(m_slide->GetValue(), GetParam().value);
    EXPECT_EQ(changes.GetCount(), GetParam().events);
}

// Two conditions decide: the pointer is inside, and a press has started a drag that neither a
// release nor a leave has ended. A motion needs the drag and the held button together. In the row
// with the other buttons, the heights 100, 199, 150 and 2 give the values 50, 0, 25 and 100, so
// four events. A button held while coming back does not count as a press.
INSTANTIATE_TEST_SUITE_P(
    Rows, SlidePointerStates,
    testing::Values(
        StateCase{"APressBeforeTheEnterIsIgnored", {{wxEVT_LEFT_DOWN, 100, true}}, 10, 0},
        StateCase{"APressInsideSetsTheValue",
                  {{wxEVT_ENTER_WINDOW, 100, false}, {wxEVT_LEFT_DOWN, 100, true}},
                  50,
                  1},
        StateCase{"AMotionWithTheButtonHeldDrags",
                  {{wxEVT_ENTER_WINDOW, 100, false},
                   {wxEVT_LEFT_DOWN, 100, true},
                   {wxEVT_MOTION, 2, true}},
                  100,
                  2},
        StateCase{"AMotionWithoutAPressDoesNothing",
                  {{wxEVT_ENTER_WINDOW, 100, false}, {wxEVT_MOTION, 2, true}},
                  10,
                  0},
        StateCase{"ReleasingEndsTheDrag",
                  {{wxEVT_ENTER_WINDOW, 100, false},
                   {wxEVT_LEFT_DOWN, 100, true},
                   {wxEVT_LEFT_UP, 100, false},
                   {wxEVT_MOTION, 2, true}},
                  50,
                  1},
        StateCase{"LeavingEndsTheDragAndComingBackDoesNotResumeIt",
                  {{wxEVT_ENTER_WINDOW, 100, false},
                   {wxEVT_LEFT_DOWN, 100, true},
                   {wxEVT_LEAVE_WINDOW, 100, true},
                   {wxEVT_ENTER_WINDOW, 150, true},
                   {wxEVT_MOTION, 2, true}},
                  50,
                  1},
        StateCase{"ANewPressAfterComingBackDragsAgain",
                  {{wxEVT_ENTER_WINDOW, 100, false},
                   {wxEVT_LEFT_DOWN, 100, true},
                   {wxEVT_LEAVE_WINDOW, 100, true},
                   {wxEVT_ENTER_WINDOW, 150, false},
                   {wxEVT_LEFT_DOWN, 2, true}},
                  100,
                  2},
        StateCase{"OtherButtonsWithTheLeftHeldActAsMotion",
                  {{wxEVT_ENTER_WINDOW, 100, false},
                   {wxEVT_LEFT_DOWN, 100, true},
                   {wxEVT_RIGHT_DOWN, 199, true},
                   {wxEVT_MIDDLE_DCLICK, 150, true},
                   {wxEVT_MOUSEWHEEL, 2, true}},
                  100,
                  4},
        StateCase{"OtherButtonsAloneDoNothing",
                  {{wxEVT_ENTER_WINDOW, 100, false},
                   {wxEVT_RIGHT_DOWN, 2, false},
                   {wxEVT_MIDDLE_DCLICK, 2, false},
                   {wxEVT_MOUSEWHEEL, 2, false}},
                  10,
                  0},
        StateCase{"ADoubleClickPressesAsAPressDoes",
                  {{wxEVT_ENTER_WINDOW, 100, false},
                   {wxEVT_LEFT_DOWN, 100, true},
                   {wxEVT_LEFT_UP, 100, false},
                   {wxEVT_LEFT_DCLICK, 2, true},
                   {wxEVT_LEFT_UP, 2, false},
                   {wxEVT_MOTION, 100, true}},
                  100,
                  2},
        StateCase{"AMotionWithoutTheButtonWhileDraggingDoesNothing",
                  {{wxEVT_ENTER_WINDOW, 100, false},
                   {wxEVT_LEFT_DOWN, 100, true},
                   {wxEVT_MOTION, 2, false}},
                  50,
                  1}),
    [](const testing::TestParamInfo<StateCase>& row) { return row.param.name; });

// The slide is not reset between the events, so what one kind leaves behind is the state the next
// one meets. Each kind is sent with the left button up and then down.
TEST_F(SlideControl, ConsumesEveryKindOfMouseEventInEveryState)
{
    for ( wxEventType kind : pwxtest::EveryMouseEventType() )
    {
        for ( bool left : {false, true} )
            EXPECT_TRUE(Send(kind, 25, 100, left)) << kind;
    }
}

// Events reaching the owner.
namespace {

// An owner that receives the change through a static event table. It copies the slide's state
// while the handler runs, because the test is about what is already in place at that moment and
// not about what holds after the press. The starting values of -1 can be told from real results.
class TableOwner : public wxPanel
{
public:
    explicit TableOwner(wxWindow* parent)
        : wxPanel(parent, wxID_ANY)
    {
    }

    Slide* slide = nullptr;
    int changes = 0;
    int valueSeen = -1;
    int barSeen = -1;
    size_t refreshesSeen = 0;
    wxObject* objectSeen = nullptr;

private:
    // The slide pointer must be set before the first event arrives, as the handler reads through
    // it without a check.
    void OnChange(wxCommandEvent& event)
    {
        ++changes;
        valueSeen = slide->GetValue();
        barSeen = slide->GetBarLength();
        refreshesSeen = slide->GetRefreshes().size();
        objectSeen = event.GetEventObject();
    }

    wxDECLARE_EVENT_TABLE();
};

wxBEGIN_EVENT_TABLE(TableOwner, wxPanel)
    EVT_LINEARREG_CHANGE(kId, TableOwner::OnChange)
wxEND_EVENT_TABLE()

}  // namespace

TEST(SlideEvents, ReachTheOwnersEventTableAfterValueBarAndRepaintRequest)
{
    pwxtest::TestFrame frame;
    auto* owner = new TableOwner(frame.Parent());
    // The slide is a child of the owner, so the change, a command event, travels up from the slide
    // to its parent's table without any Bind.
    owner->slide = new Slide(owner, kId, "", wxPoint(0, 0), kDemoSize, wxNO_BORDER);
    ConfigureAsInTheDemo(owner->slide);
    owner->slide->ClearRefreshes();

    pwxtest::SendMouse(owner->slide, wxEVT_ENTER_WINDOW, 0, 0, false);
    pwxtest::SendMouse(owner->slide, wxEVT_LEFT_DOWN, 25, 100, true);

    EXPECT_EQ(owner->changes, 1);
    EXPECT_EQ(owner->valueSeen, 50);
    EXPECT_EQ(owner->barSeen, 100);
    // The count was taken inside the handler. It would be 0 if the slide sent the event first and
    // asked for the repaint afterwards.
    EXPECT_EQ(owner->refreshesSeen, 1u) << "the repaint is requested before the event";
    EXPECT_EQ(owner->objectSeen, owner->slide);
}

TEST(SlideEvents, CanBeBoundByTheOwner)
{
    pwxtest::TestFrame frame;
    auto* slide =
        new pwxLinearRegulator(frame.Parent(), kId, "", wxPoint(0, 0), kDemoSize, wxNO_BORDER);
    ConfigureAsInTheDemo(slide);
    int type = 0;
    int id = 0;
    frame.Parent()->Bind(pwxEVT_LINEARREG_CHANGE, [&](wxCommandEvent& event) {
        type = event.GetEventType();
        id = event.GetId();
    });

    pwxtest::SendMouse(slide, wxEVT_ENTER_WINDOW, 0, 0, false);
    pwxtest::SendMouse(slide, wxEVT_LEFT_DOWN, 25, 2, true);
    // Compared with the plain number, because a comparison with the event constant would hold
    // whatever number it had.
    EXPECT_EQ(type, 15402);
    EXPECT_EQ(id, kId);
}

// An owner may delete the slide, or Destroy() it, from its handler of the change: the slide
// touches nothing of itself afterwards (the sanitizer build reports it if it does). An owner
// that keeps it sees the bar follow as usual.
TEST(SlideRemovedByItsOwner, IsLeftAloneAfterTheChange)
{
    using pwxtest::Removal;
    // Each way of removal gets a new frame and slide, so nothing that was deleted in one round is
    // used in the next.
    for ( Removal removal : {Removal::Keep, Removal::Delete, Removal::Destroy} )
    {
        SCOPED_TRACE(testing::PrintToString(removal));
        pwxtest::TestFrame frame;
        auto* slide =
            new pwxLinearRegulator(frame.Parent(), kId, "", wxPoint(0, 0), kDemoSize, wxNO_BORDER);
        ConfigureAsInTheDemo(slide);
        // A wxWeakRef turns null when its object is destroyed, so it can say whether the slide
        // still exists without reading through the plain pointer.
        const wxWeakRef<pwxLinearRegulator> alive(slide);
        pwxtest::RemovingOwner owner(frame.Parent(), pwxEVT_LINEARREG_CHANGE, removal);

        EXPECT_TRUE(pwxtest::SendMouse(slide, wxEVT_ENTER_WINDOW, 0, 0, false));
        // The removal happens inside this call: the press sets the value and sends the change, and
        // the handler deletes the slide before the slide's own mouse handler has returned. The
        // event must still be reported as consumed.
        EXPECT_TRUE(pwxtest::SendMouse(slide, wxEVT_LEFT_DOWN, 25, 100, true));
        EXPECT_EQ(owner.GetCount(), 1);
        EXPECT_EQ(owner.GetLastId(), kId);
        EXPECT_EQ(owner.GetLastObject(), static_cast<wxObject*>(slide));
        // After a removal nothing may be read through slide any more, so these rounds end here.
        // Only the kept slide goes on to the getters and to the second drag step.
        if ( removal != Removal::Keep )
        {
            EXPECT_EQ(alive.get(), nullptr) << "gone at once, Destroy() too";
            continue;
        }
        ASSERT_NE(alive.get(), nullptr);
        EXPECT_EQ(slide->GetValue(), 50);
        EXPECT_EQ(slide->GetBarLength(), 100);
        EXPECT_TRUE(pwxtest::SendMouse(slide, wxEVT_MOTION, 25, 2, true));
        EXPECT_EQ(owner.GetCount(), 2);
        EXPECT_EQ(slide->GetValue(), 100);
    }
}

// Drawing.
TEST_F(SlideControl, DrawsTrackBarLimitsAndTagsAsInTheDemo)
{
    const std::vector<DrawCall> calls = Record();
    // Nine calls in painting order: the clear, the track, the bar, two limits, and a tick with its
    // label for each of the two tags. The order is part of the result, since later calls paint
    // over earlier ones: the bar must not cover the labels and ticks.
    ASSERT_EQ(calls.size(), 9u);

    EXPECT_EQ(calls[0].kind, DrawCall::Clear);
    EXPECT_EQ(calls[0].brushColour, kWhite);

    const DrawCall& track = calls[1];
    EXPECT_EQ(track.kind, DrawCall::Rectangle);
    EXPECT_EQ(track.rect, wxRect(0, 0, 50, 200));
    EXPECT_EQ(track.penColour, kRed);
    EXPECT_EQ(track.penWidth, 1);
    EXPECT_EQ(track.brushColour, kWhite);

    const DrawCall& bar = calls[2];
    EXPECT_EQ(bar.kind, DrawCall::Rectangle);
    EXPECT_EQ(bar.rect, wxRect(1, 180, 48, 19));
    EXPECT_EQ(bar.penColour, kGreen);
    EXPECT_EQ(bar.brushColour, kGreen);

    // The limits, in the label font.
    const wxPoint limits[] = {{22, 185}, {16, 5}};
    const char* const limitTexts[] = {"0", "100"};
    for ( size_t i = 0; i < 2; ++i )
    {
        const DrawCall& text = calls[3 + i];
        EXPECT_EQ(text.kind, DrawCall::Text) << i;
        EXPECT_EQ(text.text, limitTexts[i]);
        EXPECT_EQ(text.rect.GetPosition(), limits[i]);
        EXPECT_EQ(text.textForeground, kBlack);
        EXPECT_EQ(text.font, LabelFont());
        EXPECT_EQ(text.backgroundMode, wxBRUSHSTYLE_TRANSPARENT);
    }

    // The tags: a tick pointing in from the right edge, the label left of it.
    const struct
    {
        // The rows are 200 - 59 = 141 for the value 30 and 200 - 158 = 42 for the value 80.
        int row;
        const char* text;
    } tags[] = {{141, "30"}, {42, "80"}};
    for ( size_t i = 0; i < 2; ++i )
    {
        // Ticks and labels alternate after the first five calls, so tag i has its tick at 5 + 2i
        // and its label right after it.
        const DrawCall& tick = calls[5 + 2 * i];
        const DrawCall& label = calls[6 + 2 * i];
        EXPECT_EQ(tick.kind, DrawCall::Line);
        EXPECT_EQ(tick.points, (std::vector<wxPoint>{{48, tags[i].row}, {40, tags[i].row}}));
        EXPECT_EQ(tick.penColour, kBlack);
        EXPECT_EQ(label.kind, DrawCall::Text);
        EXPECT_EQ(label.text, tags[i].text);
        EXPECT_EQ(label.rect.GetPosition(),
                  wxPoint(50 - Extent(tags[i].text).x - 10, tags[i].row - 5));
        EXPECT_EQ(label.font, LabelFont());
    }
}

// Nothing but the value is set, so this fixes the defaults: horizontal, the range 0 .. 100, the
// value text and the limits shown, no tags. The value text is drawn before the two limits, and
// "42", 12 pixels wide, is centred at 100 - 6 = 94.
TEST(SlideDrawing, ShowsTheValueInTheMiddleAndItsDefaultsWhenNotConfigured)
{
    pwxtest::TestFrame frame;
    auto* slide = new pwxLinearRegulator(frame.Parent(), wxID_ANY, "", wxPoint(0, 0),
                                         wxSize(200, 30), wxNO_BORDER);
    slide->SetValue(42);
    RecordingDC dc(wxSize(200, 30));
    PaintHooks::Draw(*slide, dc, wxSize(200, 30));

    const std::vector<DrawCall> rects = dc.CallsOf(DrawCall::Rectangle);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[1].rect, wxRect(1, 1, 84, 28));  // ceil(42 x 1.98)

    const std::vector<DrawCall> texts = dc.CallsOf(DrawCall::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "42");
    EXPECT_EQ(texts[0].rect.GetPosition(), wxPoint(94, 10));
    EXPECT_EQ(texts[0].textForeground, kRed);
    EXPECT_EQ(texts[1].rect.GetPosition(), wxPoint(5, 10));
    EXPECT_EQ(texts[2].rect.GetPosition(), wxPoint(177, 10));
}

// It is the drawing of the limits that selects the label font, and the tags then use whatever font
// is selected. With the limits hidden that step is missing, and the labels come out in the font
// the context had before.
TEST_F(SlideControl, TagLabelsUseTheDCsFontWhenTheLimitsAreHidden)
{
    m_slide->ShowLimits(false);
    const std::vector<DrawCall> texts = [this] {
        RecordingDC dc(kDemoSize);
        PaintHooks::Draw(*m_slide, dc, kDemoSize);
        return dc.CallsOf(DrawCall::Text);
    }();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "30");
    EXPECT_NE(texts[0].font, LabelFont());
}

// The value text is written before the label font is selected. Drawing it after the limits would
// give it their font, which the recorded calls and the two pixel comparisons would both notice.
TEST(SlideDrawing, TheValueTextIsInTheContextsOwnFontWhateverTheLabelFont)
{
    const wxSize client(200, 30);
    pwxtest::TestFrame frame;
    auto* slide =
        new pwxLinearRegulator(frame.Parent(), wxID_ANY, "", wxPoint(0, 0), client, wxNO_BORDER);
    slide->SetLabelFont(LabelFont());
    slide->SetValue(42);

    RecordingDC dc(client);
    // The context's own font, read before the drawing could select another.
    const wxFont contextFont = dc.GetFont();
    ASSERT_NE(contextFont, LabelFont());
    PaintHooks::Draw(*slide, dc, client);
    const std::vector<DrawCall> texts = dc.CallsOf(DrawCall::Text);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "42");
    EXPECT_EQ(texts[0].font, contextFont);
    EXPECT_EQ(texts[1].font, LabelFont()) << "the limits";

    // In pixels: the number as a fresh context writes it in its own font, over the track.
    const wxPoint origin =
        pwx::linearmeter::ValueTextOrigin(pwxtest::DefaultFontExtent("42"), client);
    // The same text is checked in both ways to the screen: as Draw paints it and as the control
    // composes its picture.
    const wxImage drawn = pwxtest::PaintOffScreen(
        client, *wxBLACK, [&](wxDC& target) { PaintHooks::Draw(*slide, target, client); });
    EXPECT_EQ(pwxtest::DefaultFontTextDifference(drawn, "42", origin, kRed, kWhite), "");
    const wxImage composed = PaintHooks::Composed(*slide).ConvertToImage();
    EXPECT_EQ(pwxtest::DefaultFontTextDifference(composed, "42", origin, kRed, kWhite), "");
}

TEST_F(SlideControl, TagsFollowTheClientSizeNotTheConstructionSize)
{
    // From 50 x 200 to 75 x 300: 298 pixels of track, 2.98 a unit. The tags 30 and 80 lie at
    // floor(89.4) and floor(238.4), rows 211 and 62, where the construction size would have
    // put them on rows 241 and 142.
    m_slide->SetSize(75, 300);
    ASSERT_EQ(m_slide->GetClientSize(), wxSize(75, 300));
    RecordingDC dc(wxSize(75, 300));
    PaintHooks::Draw(*m_slide, dc, m_slide->GetClientSize());
    const std::vector<DrawCall> strokes = dc.CallsOf(DrawCall::Line);
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0].points, (std::vector<wxPoint>{{73, 211}, {65, 211}}));
    EXPECT_EQ(strokes[1].points, (std::vector<wxPoint>{{73, 62}, {65, 62}}));

    const wxImage composed = PaintHooks::Composed(*m_slide).ConvertToImage();
    ASSERT_EQ(composed.GetSize(), wxSize(75, 300));
    // Column 69 lies in the middle of the ticks, which run from 73 to 65, and clear of the bar,
    // which at value 10 reaches up only to row 270.
    for ( int row : {211, 62} )
        EXPECT_EQ(PixelAt(composed, 69, row), kBlack) << "a tag on row " << row;
    for ( int row : {241, 142} )
        EXPECT_EQ(PixelAt(composed, 69, row), kWhite) << "no tag on row " << row;
}

TEST_F(SlideControl, PaintsTheBarIntoABitmap)
{
    const wxImage image = pwxtest::PaintOffScreen(
        kDemoSize, *wxBLACK, [this](wxDC& dc) { PaintHooks::Draw(*m_slide, dc, kDemoSize); });
    // The bar covers rows 180 .. 198. Column 10 is left of the label "0", which is centred in the
    // 50 pixels, so the pixel shows the bar and no text.
    EXPECT_EQ(PixelAt(image, 10, 190), kGreen) << "the bar, beside the minimum's label";
    EXPECT_EQ(PixelAt(image, 10, 175), kWhite) << "the track above it";
    EXPECT_EQ(PixelAt(image, 10, 100), kWhite);
    EXPECT_EQ(PixelAt(image, 0, 100), kRed) << "the outline";
}

TEST_F(SlideControl, PaintsOnTheScreenAndConsumesTheErase)
{
    ASSERT_TRUE(m_frame.ShowAndWaitForPaint(m_slide));
    m_slide->SetValue(50);
    const wxImage image = pwxtest::CaptureClient(m_slide);
    // Value 50 gives a bar of 99 pixels from row 101 down, so row 110 is inside it and row 90 is
    // above it.
    EXPECT_EQ(PixelAt(image, 25, 110), kGreen);
    EXPECT_EQ(PixelAt(image, 25, 90), kWhite);

    wxEraseEvent erase(m_slide->GetId());
    erase.SetEventObject(m_slide);
    // A handled erase keeps the toolkit from filling the background itself before each paint,
    // which would show as flicker.
    EXPECT_TRUE(m_slide->GetEventHandler()->ProcessEvent(erase)) << "erase is handled, not skipped";
}

// Inputs that would otherwise be undefined.
TEST_F(SlideControl, AnEmptyOrReversedRangeTakesNoPointerInputAndShowsNoBar)
{
    pwxtest::EventCounter changes(m_frame.Parent(), pwxEVT_LINEARREG_CHANGE);
    for ( const auto& range : {std::pair<int, int>{0, 0}, {100, 0}} )
    {
        m_slide->SetValueRange(range.first, range.second);
        m_slide->SetValue(range.second);
        EXPECT_EQ(m_slide->GetBarLength(), 0) << range.first;
        Enter();
        Press(100);
        Drag(50);
        // Ends the drag, so that the second round starts with the same pointer state as the first.
        Send(wxEVT_LEAVE_WINDOW, 0, 0, false);
        EXPECT_EQ(m_slide->GetValue(), range.second);
    }
    EXPECT_EQ(changes.GetCount(), 0);

    // The tags lie at the near end.
    RecordingDC dc(kDemoSize);
    PaintHooks::Draw(*m_slide, dc, kDemoSize);
    const std::vector<DrawCall> lines = dc.CallsOf(DrawCall::Line);
    ASSERT_EQ(lines.size(), 2u);
    // The scale is 0, so a tag lies at position 0 whatever its value, which is row 200 - 0.
    EXPECT_EQ(lines[0].points.front(), wxPoint(48, 200));
}

// The set-up has already added two tags, so eight of the fifteen are accepted and the others are
// dropped without an error. The recorded calls confirm it: five for the clear, track, bar and
// limits, and two for each of the ten tags.
TEST_F(SlideControl, KeepsTenTagsAndDropsTheRest)
{
    for ( int i = 0; i < 15; ++i )
        m_slide->AddTag(i * 5);
    EXPECT_EQ(m_slide->GetTagCount(), pwxLinearRegulator::kMaxTags);
    EXPECT_EQ(Record().size(), 5u + 2u * 10u);
}

// Without a window the size is 0 x 0, so there is no length for a bar and no position for the
// pointer, yet the value itself is stored. Twelve tags also run past the limit of ten in this
// state.
TEST(SlideWithoutWindow, AcceptsItsOperationsAndCanBeDestroyed)
{
    auto* slide = new pwxLinearRegulator();
    EXPECT_EQ(slide->GetHandle(), nullptr);
    slide->SetValueRange(0, 10);
    slide->SetHorizontal(false);
    for ( int i = 0; i < 12; ++i )
        slide->AddTag(i);
    slide->SetValue(5);
    EXPECT_EQ(slide->GetValue(), 5);
    EXPECT_EQ(slide->GetBarLength(), 0);
    pwxtest::SendMouse(slide, wxEVT_ENTER_WINDOW, 0, 0, false);
    pwxtest::SendMouse(slide, wxEVT_LEFT_DOWN, 0, 0, true);
    EXPECT_EQ(slide->GetValue(), 5) << "a 0 x 0 track has no position on it";
    EXPECT_FALSE(PaintHooks::Composed(*slide).IsOk()) << "there is no bitmap to compose into";
    delete slide;
}

// wxDefaultSize is a request for the control's own size and must not be used as a length. The bar
// at the maximum shows that the resolved width is what the track is measured from, less its two
// outline pixels.
TEST(SlideSize, ADefaultSizeIsTakenAsTheDefaultSlideSize)
{
    pwxtest::TestFrame frame;
    auto* slide = new pwxLinearRegulator(frame.Parent(), wxID_ANY, "", wxPoint(0, 0), wxDefaultSize,
                                         wxNO_BORDER);
    EXPECT_EQ(slide->GetSize(), pwxLinearRegulator::kDefaultSize);
    slide->SetValue(100);
    EXPECT_EQ(slide->GetBarLength(), pwxLinearRegulator::kDefaultSize.x - 2);
}

TEST_F(SlideControl, FollowsTheClientSizeForThePointerAndTheBarAfterAResize)
{
    m_slide->SetSize(50, 100);
    m_slide->SetValue(100);
    EXPECT_EQ(m_slide->GetBarLength(), 98) << "the bar fills the smaller track";

    Enter();
    Press(50);  // p = 100 - 50 on the new height: floor(50 / 0.98)
    // The scale is now 98 / 100, and 50 / 0.98 = 51.02 is rounded down. With the old height the
    // position would have been 150.
    EXPECT_EQ(m_slide->GetValue(), 51);
    EXPECT_EQ(m_slide->GetBarLength(), 50);
}

// The kept pictures of the face. Unless it shows the value as text, a paint copies the picture
// together from kept pictures of the empty and the full track; it must give exactly what
// drawing everything gives.

namespace {

// The picture Draw gives, in a bitmap like the control's own.
wxImage DrawnStraight(pwxLinearRegulator* slide, const wxSize& size)
{
    wxBitmap bitmap(size.x, size.y, -1);
    {
        // The inner scope ends the context first: a bitmap has to be released by its wxMemoryDC
        // before it can be read or converted.
        wxMemoryDC dc(bitmap);
        PaintHooks::Draw(*slide, dc, slide->GetClientSize());
    }
    return bitmap.ConvertToImage();
}

// Empty when both pictures are equal within @a area, else where they first differ.
std::string FirstDifference(const wxImage& a, const wxImage& b, const wxSize& area)
{
    // Goes row by row, so the reported pixel is the topmost difference and the leftmost within
    // that row. Both images must be at least as large as the area.
    for ( int y = 0; y < area.y; ++y )
    {
        for ( int x = 0; x < area.x; ++x )
        {
            if ( PixelAt(a, x, y) != PixelAt(b, x, y) )
                return wxString::Format("first at (%d, %d)", x, y).ToStdString();
        }
    }
    return {};
}

// Compares the part of the picture that a paint copies to the window.
std::string ComposedDifference(pwxLinearRegulator* slide, const wxSize& size)
{
    // After a resize the client and the given size may differ, and only their common part is
    // compared: 40 x 120 when the slide has shrunk from 50 x 200, and 50 x 200 when it has grown
    // to 60 x 260.
    const wxSize client = slide->GetClientSize();
    const wxSize copied(std::min(client.x, size.x), std::min(client.y, size.y));
    return FirstDifference(PaintHooks::Composed(*slide).ConvertToImage(),
                           DrawnStraight(slide, size), copied);
}

struct SlideFaceCase
{
    const char* name;
    wxSize size;
    // Applied after a first paint with the demo's settings, so that the kept pictures must be
    // drawn again.
    std::function<void(pwxLinearRegulator*)> change;
};

void PrintTo(const SlideFaceCase& c, std::ostream* os)
{
    *os << c.name;
}

// Handed to the setters by address. A slide reads such a lent colour again when it paints, so
// these have to live longer than any slide that uses them.
const wxColour kOrange(255, 128, 0);
const wxColour kDarkBlue(0, 0, 120);

// Each row changes one thing that the kept pictures depend on. A new setting that alters the face
// needs a row here, since a picture that is wrongly kept shows up only when that setting changes
// after a first paint.
const SlideFaceCase kSlideFaceCases[] = {
    {"Demo", kDemoSize, [](pwxLinearRegulator*) {}},
    {"BarColour", kDemoSize, [](pwxLinearRegulator* s) { s->SetBarColour(&kOrange); }},
    {"FillColour", kDemoSize, [](pwxLinearRegulator* s) { s->SetFillColour(&kDarkBlue); }},
    {"BorderColour", kDemoSize, [](pwxLinearRegulator* s) { s->SetBorderColour(&kDarkBlue); }},
    {"LimitsTextColour", kDemoSize,
     [](pwxLinearRegulator* s) { s->SetLimitsTextColour(&kOrange); }},
    {"TagColour", kDemoSize, [](pwxLinearRegulator* s) { s->SetTagColour(&kOrange); }},
    {"ValueRange", kDemoSize, [](pwxLinearRegulator* s) { s->SetValueRange(-50, 150); }},
    {"EmptyRange", kDemoSize, [](pwxLinearRegulator* s) { s->SetValueRange(7, 7); }},
    {"LabelFont", kDemoSize,
     [](pwxLinearRegulator* s) {
         s->SetLabelFont(wxFont(12, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
     }},
    {"NoLabelFont", kDemoSize, [](pwxLinearRegulator* s) { s->SetLabelFont(wxFont()); }},
    {"LimitsHidden", kDemoSize, [](pwxLinearRegulator* s) { s->ShowLimits(false); }},
    {"MoreTags", kDemoSize,
     [](pwxLinearRegulator* s) {
         // The two ends and a value between them: 0 lies at position 0, 55 at floor(108.9) = 108
         // and 100 at 198.
         s->AddTag(0);
         s->AddTag(55);
         s->AddTag(100);
     }},
    {"Horizontal", kDemoSize, [](pwxLinearRegulator* s) { s->SetHorizontal(true); }},
    {"HorizontalWide", wxSize(200, 30), [](pwxLinearRegulator* s) { s->SetHorizontal(true); }},
    {"ValueText", kDemoSize,
     [](pwxLinearRegulator* s) {
         s->ShowValueText(true);
         s->SetValueTextColour(&kDarkBlue);
     }},
    {"Shrunk", kDemoSize, [](pwxLinearRegulator* s) { s->SetSize(40, 120); }},
    {"Grown", kDemoSize, [](pwxLinearRegulator* s) { s->SetSize(60, 260); }},
};

}  // namespace

class SlideFacePicture : public testing::TestWithParam<SlideFaceCase>
{};

TEST_P(SlideFacePicture, IsTheStraightforwardDrawingPixelForPixel)
{
    const SlideFaceCase& c = GetParam();
    pwxtest::TestFrame frame;
    auto* slide =
        new pwxLinearRegulator(frame.Parent(), kId, "", wxPoint(0, 0), c.size, wxNO_BORDER);
    ConfigureAsInTheDemo(slide);
    // Fills the kept pictures with the demo's look before the change. Without this call they would
    // be drawn for the first time after it, and a picture that was not renewed would go unnoticed.
    PaintHooks::Compose(*slide);
    c.change(slide);
    // Both ends, one step in, the tags' values, and values beyond both ends.
    for ( int value : {0, 1, 2, 30, 50, 80, 99, 100, 101, 150, -7, -60} )
    {
        // Follows the change in every round, because the bar is not recomputed by setters such as
        // SetValueRange.
        slide->SetValue(value);
        EXPECT_EQ(ComposedDifference(slide, c.size), "") << "value " << value;
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, SlideFacePicture, testing::ValuesIn(kSlideFaceCases),
                         [](const testing::TestParamInfo<SlideFaceCase>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(SlideControl, ComposesEveryBarThePointerCanSetAsTheStraightforwardDrawing)
{
    Enter();
    Press(199);
    // Covers each bar length from 1 to 198, also those that no whole value has, since a dragged
    // bar follows the pointer. The last two heights, 1 and 0, are beyond the end and leave the
    // full bar. The check is an ASSERT because one fault would probably repeat at the lengths
    // after it.
    for ( int y = 199; y >= 0; --y )
    {
        Drag(y);
        ASSERT_EQ(ComposedDifference(m_slide, kDemoSize), "") << "bar " << m_slide->GetBarLength();
    }
}

// At the maximum the bar has the one extra row or column that closes the track. A value above it
// has the same length of 198, so length alone does not tell that the extra pixel is due, and
// values such as 101 have to take the same path as 100. INT_MAX checks that the scaling does not
// overflow on the way.
TEST(SlideAboveTheMaximum, FillsTheWholeTrackAsTheMaximumDoes)
{
    const struct
    {
        bool horizontal;
        wxSize size;
        wxPoint farEnd;  // the track's last pixel along its axis, clear of the labels
    } cases[] = {{false, kDemoSize, {10, 1}}, {true, wxSize(200, 30), {198, 3}}};
    for ( const auto& c : cases )
    {
        SCOPED_TRACE(c.horizontal ? "horizontal" : "vertical");
        pwxtest::TestFrame frame;
        auto* slide =
            new pwxLinearRegulator(frame.Parent(), kId, "", wxPoint(0, 0), c.size, wxNO_BORDER);
        slide->SetHorizontal(c.horizontal);
        slide->ShowValueText(false);
        slide->SetValue(100);
        const wxImage full = PaintHooks::Composed(*slide).ConvertToImage();
        EXPECT_EQ(PixelAt(full, c.farEnd.x, c.farEnd.y), kGreen) << "at the maximum";
        for ( int value : {101, 150, INT_MAX} )
        {
            slide->SetValue(value);
            const wxImage drawn = DrawnStraight(slide, c.size);
            EXPECT_EQ(PixelAt(drawn, c.farEnd.x, c.farEnd.y), kGreen) << value;
            EXPECT_EQ(FirstDifference(PaintHooks::Composed(*slide).ConvertToImage(), full, c.size),
                      "")
                << value;
        }
    }
}

// No setter is called after the colour changes, so the slide gets no notice of it. The kept
// pictures therefore have to be matched by the colour's present value; comparing the pointer would
// find it unchanged and show the old white.
TEST_F(SlideControl, DrawsTheFaceAgainWhenALentColourChangesInPlace)
{
    wxColour fill(255, 255, 255);
    m_slide->SetFillColour(&fill);
    PaintHooks::Compose(*m_slide);
    fill = kDarkBlue;
    EXPECT_EQ(PixelAt(PaintHooks::Composed(*m_slide).ConvertToImage(), 25, 100), kDarkBlue);
    EXPECT_EQ(ComposedDifference(m_slide, kDemoSize), "");
}

// The best size, a face that follows the size, and a right-to-left layout, through the real
// pointer and the screen.

namespace {

// Presses the real left button at @a screen and lets the events arrive.
void PressAt(const wxPoint& screen)
{
    // The pointer is moved first and the events are pumped, so that the slide receives its enter
    // event before the button goes down; without it the press would be ignored.
    wxUIActionSimulator sim;
    sim.MouseMove(screen);
    pwxtest::Pump(50);
    sim.MouseDown();
    pwxtest::Pump(50);
    sim.MouseUp();
    pwxtest::Pump(50);
}

}  // namespace

TEST(SlideBestSize, IsTheFaceOfEachOrientationWithOrWithoutABorder)
{
    pwxtest::TestFrame frame(wxSize(400, 300));
    for ( long style : {long(wxNO_BORDER), 0L} )
    {
        SCOPED_TRACE(style == 0 ? "default border" : "no border");
        auto* slide =
            new pwxLinearRegulator(frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, style);
        EXPECT_EQ(slide->GetSize(), wxSize(200, 30)) << "wxDefaultSize gives the horizontal face";
        slide->SetHorizontal(false);
        // wxWindow keeps a best size once it has been worked out, so a change of orientation has
        // to discard it. Going back to horizontal afterwards checks the same in the other
        // direction.
        EXPECT_EQ(slide->GetBestSize(), wxSize(50, 200)) << "the best size is asked again";
        slide->SetHorizontal(true);
        EXPECT_EQ(slide->GetBestSize(), wxSize(200, 30));
    }
}

TEST(SlideResized, RepaintsItsWholeFaceAndMapsAPressAtTheNewSize)
{
    pwxtest::TestFrame frame(wxSize(120, 340), true);
    auto* slide =
        new pwxLinearRegulator(frame.Parent(), kId, "", wxPoint(0, 0), kDemoSize, wxNO_BORDER);
    ConfigureAsInTheDemo(slide);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(slide));

    const wxSize grown(75, 300);
    slide->SetSize(grown);
    // SetSize alone, without a new SetValue, must recompute the bar: 10 x 2.98 = 29.8 gives 30
    // pixels where the old height gave 20.
    EXPECT_EQ(slide->GetBarLength(), pwx::linearregulator::BarLength(10, 0, 2.98, 298));
    // A press 100 pixels above the bottom edge: the value and bar the new geometry gives.
    PressAt(slide->ClientToScreen(wxPoint(37, 200)));
    // The position is 300 - 200 = 100, and 100 / 2.98 = 33.56 gives the value 33. The bar stays at
    // the pointer's 100 pixels and not at the 99 that the value 33 alone would give.
    EXPECT_EQ(slide->GetValue(), pwx::linearregulator::ValueAt(100, 300, 0, 100));
    EXPECT_EQ(slide->GetBarLength(), 100);

    slide->Update();
    pwxtest::Pump(20);
    const wxImage screen = pwxtest::ReadClient(slide);
    ASSERT_EQ(screen.GetSize(), grown);
    EXPECT_EQ(pwxtest::DifferentPixels(screen, DrawnStraight(slide, grown)), 0);
    // The bar ends under the pointer, the outline closes at the new edges, and the maximum's
    // label lies at the new top.
    EXPECT_EQ(PixelAt(screen, 37, 200), kGreen);
    EXPECT_EQ(PixelAt(screen, 37, 198), kWhite);
    EXPECT_EQ(PixelAt(screen, 74, 150), kRed);
    EXPECT_EQ(PixelAt(screen, 20, 299), kRed);
    // The strokes of a real font are not known in advance, so any pixel that is not white in the
    // label's top rows counts. At value 33 the bar is far below, so nothing else is drawn there
    // inside the outline.
    bool labelInk = false;
    for ( int y = pwx::linearmeter::kLimitMargin; y < pwx::linearmeter::kLimitMargin + 6; ++y )
        for ( int x = 25; x < 50; ++x )
            labelInk = labelInk || PixelAt(screen, x, y) != kWhite;
    EXPECT_TRUE(labelInk);
}

TEST(SlideRightToLeft, EndsTheBarUnderTheRealPointerAndShowsTheFaceUnmirrored)
{
    pwxtest::TestFrame frame(wxSize(300, 60), true);
    frame.Parent()->SetLayoutDirection(wxLayout_RightToLeft);
    auto* slide = new pwxLinearRegulator(frame.Parent(), kId, "", wxPoint(10, 10), wxSize(200, 30),
                                         wxNO_BORDER);
    slide->SetLabelFont(LabelFont());
    slide->AddTag(70);
    slide->SetValue(0);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(slide));
    ASSERT_EQ(slide->GetLayoutDirection(), wxLayout_RightToLeft);

    // Where the slide lies on the screen, found from the screen itself: the toolkit's own
    // coordinates are mirrored under this layout. The frame is laid out left to right.
    const wxImage panel = pwxtest::ReadClient(frame.Parent());
    // Walks along row 25, which crosses the slide's rows 10 .. 39, until it meets the red outline.
    // Stopping at the panel's width keeps the reading inside the image, and the ASSERT then tells
    // a missing slide from a found one.
    int left = 0;
    while ( left < panel.GetWidth() && PixelAt(panel, left, 25) != kRed )
        ++left;
    ASSERT_LT(left, panel.GetWidth());
    const wxPoint origin = frame->ClientToScreen(wxPoint(left, 10));

    // A press 50 pixels from the slide's left edge, where the minimum is.
    PressAt(origin + wxPoint(50, 15));
    // Position 50 counts from the physical left edge even under this layout: 50 / 1.98 = 25.25
    // gives 25. A mirrored reading would take the position near 150 and give about 75.
    EXPECT_EQ(slide->GetValue(), pwx::linearregulator::ValueAt(50, 200, 0, 100));
    EXPECT_EQ(slide->GetBarLength(), 50);

    slide->Update();
    pwxtest::Pump(20);
    const wxImage screen =
        pwxtest::ReadClient(frame.Parent()).GetSubImage(wxRect(left, 10, 200, 30));
    EXPECT_EQ(PixelAt(screen, 50, 15), kGreen) << "the bar ends under the pointer";
    EXPECT_EQ(PixelAt(screen, 52, 15), kWhite);
    // The whole face as drawn left to right: the value text and the labels not mirrored.
    EXPECT_EQ(pwxtest::DifferentPixels(screen, DrawnStraight(slide, wxSize(200, 30))), 0);
}

// Slides of the same look share their faces; a slide whose look changes moves to others.

namespace {

void Repaint(wxWindow* window)
{
    // Refresh only marks the window as needing a paint; Update carries it out at once, so the
    // screen can be read straight afterwards.
    window->Refresh();
    window->Update();
}

// A demo slide at @a x of @a frame, with a font of its own equal to the demo's.
Slide* DemoSlideAt(pwxtest::TestFrame& frame, int x)
{
    auto* slide = new Slide(frame, wxID_ANY, "", wxPoint(x, 10), kDemoSize, wxNO_BORDER);
    ConfigureAsInTheDemo(slide);
    // A separately made font, equal to the one from LabelFont() but not a copy of it. Slides can
    // then share faces only if the fonts are compared by what they describe and not by identity.
    slide->SetLabelFont(wxFont(8, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    slide->SetValue(40);
    return slide;
}

}  // namespace

// Follows the holder count of the faces: 2 while two slides look the same, 1 for each after one
// has changed, 2 again when a third slide is made with the changed settings, and 1 when its
// partner is destroyed. The counts are read after repainting, since a setter by itself does not
// repaint.
TEST(SlideSharing, SlidesOfOneLookShareTheirFacesAndAChangedOneMovesToItsOwn)
{
    pwxtest::TestFrame frame(wxSize(260, 240));
    Slide* first = DemoSlideAt(frame, 10);
    Slide* second = DemoSlideAt(frame, 80);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(second));
    Repaint(first);
    Repaint(second);
    EXPECT_EQ(pwx::detail::SharingHooks::FaceHolders(*first), 2) << "equal fonts of their own";
    EXPECT_EQ(pwx::detail::SharingHooks::FaceHolders(*second), 2);
    const wxImage firstBefore = pwxtest::ReadClient(first);
    EXPECT_EQ(pwxtest::DifferentPixels(firstBefore, pwxtest::ReadClient(second)), 0);

    // A setting of the second only: the first keeps its faces and its screen.
    second->SetBarColour(wxColour(200, 40, 200));
    second->AddTag(60);
    Repaint(second);
    Repaint(first);
    EXPECT_EQ(pwx::detail::SharingHooks::FaceHolders(*first), 1);
    EXPECT_EQ(pwx::detail::SharingHooks::FaceHolders(*second), 1);
    EXPECT_EQ(pwxtest::DifferentPixels(pwxtest::ReadClient(first), firstBefore), 0);

    // The changed one shows what a slide made with those settings from the start shows.
    Slide* fresh = DemoSlideAt(frame, 150);
    fresh->SetBarColour(wxColour(200, 40, 200));
    fresh->AddTag(60);
    fresh->SetValue(40);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(fresh));
    Repaint(fresh);
    EXPECT_EQ(pwx::detail::SharingHooks::FaceHolders(*fresh), 2);
    EXPECT_EQ(pwxtest::DifferentPixels(pwxtest::ReadClient(second), pwxtest::ReadClient(fresh)), 0);
    EXPECT_GT(pwxtest::DifferentPixels(pwxtest::ReadClient(second), firstBefore), 0);

    // One of two that share destroyed: the other paints as before, at other values too.
    const wxImage freshBefore = pwxtest::ReadClient(fresh);
    // Destroying one holder must not take the faces from the other. The values 0 and 100 use the
    // empty and the full track each as a whole, 77 uses both, and the closing 40 brings back the
    // picture saved before.
    second->Destroy();
    pwxtest::Pump(20);
    for ( const int value : {0, 77, 100, 40} )
    {
        fresh->SetValue(value);
        Repaint(fresh);
        EXPECT_EQ(pwxtest::FirstDifference(PaintHooks::Composed(*fresh).ConvertToImage(),
                                           DrawnStraight(fresh, kDemoSize)),
                  "")
            << value;
    }
    EXPECT_EQ(pwx::detail::SharingHooks::FaceHolders(*fresh), 1);
    EXPECT_EQ(pwxtest::DifferentPixels(pwxtest::ReadClient(fresh), freshBefore), 0);
}

// Every setting that changes the faces decides which slides share them: a slide that differs
// from another in any of them shows its own faces, not those the other drew first.

namespace {

struct SlideFaceSettingCase
{
    // Names the test, and tells in a failure which setting was left out when the faces were
    // matched.
    const char* name;
    // Applied to the second slide only, after the demo's settings.
    std::function<void(pwxLinearRegulator*)> apply;
    // Applied to the plain slide, where the setting is one of those it has too.
    std::function<void(pwxLinearRegulator*)> plain = nullptr;
};

void PrintTo(const SlideFaceSettingCase& c, std::ostream* os)
{
    *os << c.name;
}

// The demo's slide at @a x of @a frame, with @a apply, shown and painted.
pwxLinearRegulator* PaintedSlide(pwxtest::TestFrame& frame, int x,
                                 const std::function<void(pwxLinearRegulator*)>& apply)
{
    auto* slide =
        new pwxLinearRegulator(frame, wxID_ANY, "", wxPoint(x, 10), kDemoSize, wxNO_BORDER);
    ConfigureAsInTheDemo(slide);
    if ( apply )
        apply(slide);
    // Set after apply, so that a changed range is used for the bar: at 0 .. 120 the value 40 needs
    // ceil(66) = 66 pixels instead of ceil(79.2) = 80.
    slide->SetValue(40);
    // The null result lets the caller end its test with an ASSERT, which cannot be used in a
    // function that returns a value.
    if ( !frame.ShowAndWaitForPaint(slide) )
        return nullptr;
    slide->Refresh();
    slide->Update();
    return slide;
}

// The screen of a slide of the demo's settings and @a apply, made when no other slide is there
// to share faces with.
wxImage ScreenOfASlideAlone(const std::function<void(pwxLinearRegulator*)>& apply)
{
    // The frame ends with this function and takes its slide along, so its faces are not left for
    // the slides that the test makes afterwards. When the slide could not be shown, an invalid
    // image is returned, which the caller has to check with IsOk().
    pwxtest::TestFrame frame(wxSize(300, 240));
    pwxLinearRegulator* slide = PaintedSlide(frame, 150, apply);
    return slide ? pwxtest::ReadClient(slide) : wxImage();
}

const wxColour kOtherColour(200, 40, 200);

// One row for each setting that has to be part of the comparison between looks. The first row
// gives both slides three tags, 30, 80 and then 60 or 50, so comparing only the number of tags
// would wrongly let them share.
const SlideFaceSettingCase kSlideFaceSettingCases[] = {
    // As many tags as the plain slide has, the last at another value.
    {"TagsOfOtherValues", [](pwxLinearRegulator* s) { s->AddTag(60); },
     [](pwxLinearRegulator* s) { s->AddTag(50); }},
    {"BarColour", [](pwxLinearRegulator* s) { s->SetBarColour(kOtherColour); }},
    {"FillColour", [](pwxLinearRegulator* s) { s->SetFillColour(kOtherColour); }},
    {"BorderColour", [](pwxLinearRegulator* s) { s->SetBorderColour(kOtherColour); }},
    {"LimitsTextColour", [](pwxLinearRegulator* s) { s->SetLimitsTextColour(kOtherColour); }},
    {"TagColour", [](pwxLinearRegulator* s) { s->SetTagColour(kOtherColour); }},
    {"ValueRange", [](pwxLinearRegulator* s) { s->SetValueRange(0, 120); }},
    {"LimitsHidden", [](pwxLinearRegulator* s) { s->ShowLimits(false); }},
    {"LabelFont",
     [](pwxLinearRegulator* s) {
         s->SetLabelFont(wxFont(12, wxFONTFAMILY_ROMAN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
     }},
    {"ValueTextShown", [](pwxLinearRegulator* s) { s->ShowValueText(true); }},
};

class SlideFaceSettings : public testing::TestWithParam<SlideFaceSettingCase>
{};

}  // namespace

// The reference is taken while no other slide exists. The plain slide then paints before the
// changed one, which is when faces could be taken over by mistake, and it is painted once more at
// the end to show that the changed slide did not alter the plain one's faces either.
TEST_P(SlideFaceSettings, SlidesThatDifferInItShowEachTheirOwnFace)
{
    const wxImage alone = ScreenOfASlideAlone(GetParam().apply);
    ASSERT_TRUE(alone.IsOk());

    pwxtest::TestFrame frame(wxSize(300, 240));
    // The plain slide paints first, so that its faces are there to be taken.
    pwxLinearRegulator* plain = PaintedSlide(frame, 10, GetParam().plain);
    ASSERT_NE(plain, nullptr);
    const wxImage plainScreen = pwxtest::ReadClient(plain);
    pwxLinearRegulator* changed = PaintedSlide(frame, 150, GetParam().apply);
    ASSERT_NE(changed, nullptr);
    plain->Refresh();
    plain->Update();

    // Guards the test itself: if the setting made no visible difference, the two comparisons below
    // would pass even with wrongly shared faces.
    EXPECT_GT(pwxtest::DifferentPixels(alone, plainScreen), 0) << "the setting shows";
    EXPECT_EQ(pwxtest::FirstDifference(pwxtest::ReadClient(changed), alone), "");
    EXPECT_EQ(pwxtest::FirstDifference(pwxtest::ReadClient(plain), plainScreen), "");
}

INSTANTIATE_TEST_SUITE_P(Settings, SlideFaceSettings, testing::ValuesIn(kSlideFaceSettingCases),
                         [](const testing::TestParamInfo<SlideFaceSettingCase>& row) {
                             return std::string(row.param.name);
                         });

// A new value repaints only the bar's moving ends and the value text, and the screen shows
// what a full repaint shows.

namespace {

struct PartialSlideCase
{
    // The case's name, then the orientation and whether the value text is shown. The text adds a
    // second area to repaint besides the end of the bar.
    const char* name;
    bool horizontal;
    bool valueText;
    bool rightToLeft = false;
    bool focused = false;  // keys take it, and the focus indicator is shown, whose dotted
                           // lines every band of the bar crosses: it repaints all
};

void PrintTo(const PartialSlideCase& c, std::ostream* os)
{
    *os << c.name;
}

class SlidePartialRepaint : public ::testing::TestWithParam<PartialSlideCase>
{
protected:
    // Both orientations have a track of 198 pixels, so the same steps move the bar by the same
    // amounts in every case.
    wxSize Size() const { return GetParam().horizontal ? wxSize(200, 30) : kDemoSize; }

    Slide* MakeShown(pwxtest::TestFrame& frame)
    {
        const PartialSlideCase& c = GetParam();
        auto* slide = new Slide(frame, wxID_ANY, "", wxPoint(10, 10), Size(), wxNO_BORDER);
        ConfigureAsInTheDemo(slide);
        slide->SetHorizontal(c.horizontal);
        slide->ShowValueText(c.valueText);
        if ( c.rightToLeft )
            slide->SetLayoutDirection(wxLayout_RightToLeft);
        if ( c.focused )
            slide->EnableKeyboard();
        // Comes after the orientation, for the bar's sake, and before the slide is shown, so the
        // first paint already has the value 50.
        slide->SetValue(50);
        if ( !frame.ShowAndWaitForPaint(slide) )
            return nullptr;
        // Only a window that is shown can take the focus, so this waits for the first paint.
        if ( c.focused )
            slide->SetFocus();
        pwxtest::Pump(20);
        // A complete paint to start from. A partial repaint is right only if everything outside it
        // is already up to date on the screen.
        Repaint(slide);
        return slide;
    }
};

}  // namespace

TEST_P(SlidePartialRepaint, EachNewValueLeavesTheScreenAsAFullRepaintDoes)
{
    pwxtest::TestFrame frame(wxSize(260, 260));
    Slide* slide = MakeShown(frame);
    ASSERT_NE(slide, nullptr);
    // Small and large steps both ways, to the limits and past them, and back. A small step
    // moves the bar's end a few pixels at most; a focused slide repaints whole.
    const std::vector<pwxtest::ValueStep> steps = {
        {51, true},  {49, true},   {48, true},    {100, false}, {99, true},
        {100, true}, {400, false}, {0, false},    {1, true},    {0, true},
        {-50, true}, {80, false},  {-100, false}, {9, false},   {50, false}};
    pwxtest::RepaintsAsked asked;
    asked.wholeWindow = GetParam().focused;
    EXPECT_EQ(pwxtest::ValueStepsDifference(
                  *slide, steps, [&](int value) { slide->SetValue(value); }, asked),
              "");
}

TEST_P(SlidePartialRepaint, TheDragAndTheKeysRepaintOnlyTheMovingPartsToo)
{
    const PartialSlideCase& c = GetParam();
    pwxtest::TestFrame frame(wxSize(260, 260));
    Slide* slide = MakeShown(frame);
    ASSERT_NE(slide, nullptr);
    const wxSize size = Size();
    // A position along the track, @a p pixels from its start, in the toolkit's coordinates.
    const auto at = [&](int p) {
        // Vertical positions count up from the bottom edge. Under a right-to-left layout the
        // toolkit mirrors x, so the distance is taken from the width to reach the same physical
        // place.
        if ( !c.horizontal )
            return wxPoint(size.x / 2, size.y - p);
        return wxPoint(c.rightToLeft ? size.x - p : p, size.y / 2);
    };
    // The positions 60, 62, 20 and 150 give a short step, a long step back and a long one forward.
    // Entering and releasing belong to the sequence because the drag needs them, but they need not
    // ask for a repaint, so an empty list of refreshes is accepted in this loop.
    const std::function<void()> moves[] = {
        [&] { pwxtest::SendMouse(slide, wxEVT_ENTER_WINDOW, 0, 0, false); },
        [&] { pwxtest::SendMouse(slide, wxEVT_LEFT_DOWN, at(60).x, at(60).y, true); },
        [&] { pwxtest::SendMouse(slide, wxEVT_MOTION, at(62).x, at(62).y, true); },
        [&] { pwxtest::SendMouse(slide, wxEVT_MOTION, at(20).x, at(20).y, true); },
        [&] { pwxtest::SendMouse(slide, wxEVT_MOTION, at(150).x, at(150).y, true); },
        [&] { pwxtest::SendMouse(slide, wxEVT_LEFT_UP, at(150).x, at(150).y, false); },
    };
    int i = 0;
    for ( const auto& move : moves )
    {
        slide->ClearRefreshes();
        move();
        for ( const pwxtest::RefreshCall& call : slide->GetRefreshes() )
            EXPECT_EQ(call.wholeWindow, c.focused) << "move " << i;
        EXPECT_EQ(pwxtest::PartialRepaintDifference(slide), "") << "move " << i;
        ++i;
    }
    // Called only now for the cases without focus. The keys are handed straight to the event
    // handler, so these slides react to them without having the focus, no focus indicator appears,
    // and the repaints stay partial.
    slide->EnableKeyboard();
    for ( const int code : {WXK_UP, WXK_PAGEDOWN, WXK_END, WXK_LEFT, WXK_HOME} )
    {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.SetEventObject(slide);
        slide->ClearRefreshes();
        slide->GetEventHandler()->ProcessEvent(key);
        // Here, unlike in the drag above, every key must ask for a repaint; otherwise the loop
        // over the refreshes would pass without checking anything.
        ASSERT_FALSE(slide->GetRefreshes().empty()) << code;
        for ( const pwxtest::RefreshCall& call : slide->GetRefreshes() )
            EXPECT_EQ(call.wholeWindow, c.focused) << code;
        EXPECT_EQ(pwxtest::PartialRepaintDifference(slide), "") << code;
    }
}

// The setters do not repaint, so after one of them the screen is out of date everywhere the
// setting shows. The next SetValue has to notice this and ask for the whole window, even though
// the value moves by only one; painting just the bar's end would leave a mixture of old and new.
TEST_P(SlidePartialRepaint, ASettingChangedBeforeTheValueRepaintsTheWholeFace)
{
    const PartialSlideCase& c = GetParam();
    pwxtest::TestFrame frame(wxSize(260, 260));
    Slide* slide = MakeShown(frame);
    ASSERT_NE(slide, nullptr);
    std::vector<std::function<void()>> settings = {
        [&] { slide->SetBarColour(wxCYAN); },
        [&] { slide->SetFillColour(wxLIGHT_GREY); },
        [&] { slide->AddTag(20); },
        [&] { slide->ShowValueText(!c.valueText); },
        [&] { slide->ShowLimits(false); },
        [&] { slide->SetValueRange(0, 300); },
        [&] { slide->SetLabelFont(*wxNORMAL_FONT); },
        [&] { slide->Disable(); },
        [&] { slide->SetSize(Size() + wxSize(10, 10)); },
    };
    if ( c.valueText )  // the colour of a hidden text changes nothing on the screen
        settings.insert(settings.begin(), [&] { slide->SetValueTextColour(wxBLACK); });
    int value = 40;
    for ( const auto& change : settings )
    {
        change();
        slide->ClearRefreshes();
        // A different value each time, 41, 42 and so on, so that the call always has a real change
        // to show.
        slide->SetValue(++value);
        ASSERT_FALSE(slide->GetRefreshes().empty()) << value;
        EXPECT_TRUE(slide->GetRefreshes().back().wholeWindow) << value;
        EXPECT_EQ(pwxtest::PartialRepaintDifference(slide), "") << value;
    }
}

// The text case under the right-to-left layout is horizontal, since mirroring acts on x. The last
// row leaves rightToLeft false and sets focused, the one case in which whole repaints are expected
// throughout.
INSTANTIATE_TEST_SUITE_P(Cases, SlidePartialRepaint,
                         ::testing::Values(PartialSlideCase{"vertical", false, false},
                                           PartialSlideCase{"verticalText", false, true},
                                           PartialSlideCase{"horizontalText", true, true},
                                           PartialSlideCase{"horizontal", true, false},
                                           PartialSlideCase{"horizontalRightToLeft", true, true,
                                                            true},
                                           PartialSlideCase{"focused", false, true, false, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });
