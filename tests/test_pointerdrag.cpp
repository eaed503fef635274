// The regulators' drag rules: every state meets every kind of mouse event the regulators' event
// tables route to them, with the left button released and held. Plain functions of a state and
// an event, so no toolkit start and no display.
#include <pwx/pointerdrag.h>

#include <wx/event.h>

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <utility>
#include <vector>

namespace pwx {

// Failure messages name the states rather than print their bytes.
void PrintTo(PointerState state, std::ostream* os)
{
    switch ( state )
    {
        case PointerState::Outside: *os << "Outside"; return;
        case PointerState::Inside: *os << "Inside"; return;
        case PointerState::Dragging: *os << "Dragging"; return;
    }
    *os << "PointerState(" << static_cast<int>(state) << ")";
}

}  // namespace pwx

namespace {

using pwx::NextPointerStep;
using pwx::PointerState;
using pwx::PointerStep;

// Every mouse event kind a regulator's handler is given (its event table takes all of them).
const std::vector<std::pair<wxEventType, const char*>>& MouseEventKinds()
{
    static const std::vector<std::pair<wxEventType, const char*>> kinds = {
        {wxEVT_ENTER_WINDOW, "enter"},        {wxEVT_LEAVE_WINDOW, "leave"},
        {wxEVT_LEFT_DOWN, "left down"},       {wxEVT_LEFT_UP, "left up"},
        {wxEVT_LEFT_DCLICK, "left dclick"},   {wxEVT_MIDDLE_DOWN, "middle down"},
        {wxEVT_MIDDLE_UP, "middle up"},       {wxEVT_MIDDLE_DCLICK, "middle dclick"},
        {wxEVT_RIGHT_DOWN, "right down"},     {wxEVT_RIGHT_UP, "right up"},
        {wxEVT_RIGHT_DCLICK, "right dclick"}, {wxEVT_AUX1_DOWN, "aux1 down"},
        {wxEVT_AUX1_UP, "aux1 up"},           {wxEVT_AUX1_DCLICK, "aux1 dclick"},
        {wxEVT_AUX2_DOWN, "aux2 down"},       {wxEVT_AUX2_UP, "aux2 up"},
        {wxEVT_AUX2_DCLICK, "aux2 dclick"},   {wxEVT_MOTION, "motion"},
        {wxEVT_MOUSEWHEEL, "wheel"},          {wxEVT_MAGNIFY, "magnify"}};
    return kinds;
}

const char* NameOf(wxEventType type)
{
    for ( const auto& kind : MouseEventKinds() )
    {
        if ( kind.first == type )
            return kind.second;
    }
    return "unlisted event";
}

// What a row expects: where the pointer state goes and whether the position is taken.
const PointerStep kToOutside{PointerState::Outside, false};
const PointerStep kToInside{PointerState::Inside, false};
const PointerStep kStillDragging{PointerState::Dragging, false};  // nothing taken
const PointerStep kDrag{PointerState::Dragging, true};            // position taken and mapped

struct StepRow
{
    PointerState state;
    wxEventType type;
    PointerStep released;  // with the left button up
    PointerStep held;      // with the left button held
};

constexpr PointerState kOutside = PointerState::Outside;
constexpr PointerState kInside = PointerState::Inside;
constexpr PointerState kDragging = PointerState::Dragging;

// Outside, only an enter counts: a press before it is ignored. Inside, a leave goes out and a
// left press, or the double click the toolkit reports for a quick second one, starts a drag
// that takes the position at once. While dragging, a leave ends the
// drag whatever the button, any other event with the left button held acts as a motion (a
// release reported with the button still held too), and a release ends the drag in place.
const StepRow kRows[] = {
    // state   event                released        held
    {kOutside, wxEVT_ENTER_WINDOW, kToInside, kToInside},
    {kOutside, wxEVT_LEAVE_WINDOW, kToOutside, kToOutside},
    {kOutside, wxEVT_LEFT_DOWN, kToOutside, kToOutside},
    {kOutside, wxEVT_LEFT_UP, kToOutside, kToOutside},
    {kOutside, wxEVT_LEFT_DCLICK, kToOutside, kToOutside},
    {kOutside, wxEVT_MIDDLE_DOWN, kToOutside, kToOutside},
    {kOutside, wxEVT_MIDDLE_UP, kToOutside, kToOutside},
    {kOutside, wxEVT_MIDDLE_DCLICK, kToOutside, kToOutside},
    {kOutside, wxEVT_RIGHT_DOWN, kToOutside, kToOutside},
    {kOutside, wxEVT_RIGHT_UP, kToOutside, kToOutside},
    {kOutside, wxEVT_RIGHT_DCLICK, kToOutside, kToOutside},
    {kOutside, wxEVT_AUX1_DOWN, kToOutside, kToOutside},
    {kOutside, wxEVT_AUX1_UP, kToOutside, kToOutside},
    {kOutside, wxEVT_AUX1_DCLICK, kToOutside, kToOutside},
    {kOutside, wxEVT_AUX2_DOWN, kToOutside, kToOutside},
    {kOutside, wxEVT_AUX2_UP, kToOutside, kToOutside},
    {kOutside, wxEVT_AUX2_DCLICK, kToOutside, kToOutside},
    {kOutside, wxEVT_MOTION, kToOutside, kToOutside},
    {kOutside, wxEVT_MOUSEWHEEL, kToOutside, kToOutside},
    {kOutside, wxEVT_MAGNIFY, kToOutside, kToOutside},

    {kInside, wxEVT_ENTER_WINDOW, kToInside, kToInside},
    {kInside, wxEVT_LEAVE_WINDOW, kToOutside, kToOutside},
    {kInside, wxEVT_LEFT_DOWN, kDrag, kDrag},
    {kInside, wxEVT_LEFT_UP, kToInside, kToInside},
    {kInside, wxEVT_LEFT_DCLICK, kDrag, kDrag},
    {kInside, wxEVT_MIDDLE_DOWN, kToInside, kToInside},
    {kInside, wxEVT_MIDDLE_UP, kToInside, kToInside},
    {kInside, wxEVT_MIDDLE_DCLICK, kToInside, kToInside},
    {kInside, wxEVT_RIGHT_DOWN, kToInside, kToInside},
    {kInside, wxEVT_RIGHT_UP, kToInside, kToInside},
    {kInside, wxEVT_RIGHT_DCLICK, kToInside, kToInside},
    {kInside, wxEVT_AUX1_DOWN, kToInside, kToInside},
    {kInside, wxEVT_AUX1_UP, kToInside, kToInside},
    {kInside, wxEVT_AUX1_DCLICK, kToInside, kToInside},
    {kInside, wxEVT_AUX2_DOWN, kToInside, kToInside},
    {kInside, wxEVT_AUX2_UP, kToInside, kToInside},
    {kInside, wxEVT_AUX2_DCLICK, kToInside, kToInside},
    {kInside, wxEVT_MOTION, kToInside, kToInside},
    {kInside, wxEVT_MOUSEWHEEL, kToInside, kToInside},
    {kInside, wxEVT_MAGNIFY, kToInside, kToInside},

    {kDragging, wxEVT_ENTER_WINDOW, kStillDragging, kDrag},
    {kDragging, wxEVT_LEAVE_WINDOW, kToOutside, kToOutside},
    {kDragging, wxEVT_LEFT_DOWN, kStillDragging, kDrag},
    {kDragging, wxEVT_LEFT_UP, kToInside, kDrag},
    {kDragging, wxEVT_LEFT_DCLICK, kStillDragging, kDrag},
    {kDragging, wxEVT_MIDDLE_DOWN, kStillDragging, kDrag},
    {kDragging, wxEVT_MIDDLE_UP, kStillDragging, kDrag},
    {kDragging, wxEVT_MIDDLE_DCLICK, kStillDragging, kDrag},
    {kDragging, wxEVT_RIGHT_DOWN, kStillDragging, kDrag},
    {kDragging, wxEVT_RIGHT_UP, kStillDragging, kDrag},
    {kDragging, wxEVT_RIGHT_DCLICK, kStillDragging, kDrag},
    {kDragging, wxEVT_AUX1_DOWN, kStillDragging, kDrag},
    {kDragging, wxEVT_AUX1_UP, kStillDragging, kDrag},
    {kDragging, wxEVT_AUX1_DCLICK, kStillDragging, kDrag},
    {kDragging, wxEVT_AUX2_DOWN, kStillDragging, kDrag},
    {kDragging, wxEVT_AUX2_UP, kStillDragging, kDrag},
    {kDragging, wxEVT_AUX2_DCLICK, kStillDragging, kDrag},
    {kDragging, wxEVT_MOTION, kStillDragging, kDrag},
    {kDragging, wxEVT_MOUSEWHEEL, kStillDragging, kDrag},
    {kDragging, wxEVT_MAGNIFY, kStillDragging, kDrag},
};

}  // namespace

TEST(PointerDragRules, TheTableHasOneRowForEveryStateAndMouseEvent)
{
    std::set<std::pair<PointerState, wxEventType>> seen;
    for ( const StepRow& row : kRows )
    {
        EXPECT_TRUE(seen.insert({row.state, row.type}).second)
            << testing::PrintToString(row.state) << " / " << NameOf(row.type) << " twice";
    }
    for ( PointerState state : {kOutside, kInside, kDragging} )
    {
        for ( const auto& kind : MouseEventKinds() )
        {
            EXPECT_EQ(seen.count({state, kind.first}), 1u)
                << testing::PrintToString(state) << " / " << kind.second << " has no row";
        }
    }
}

TEST(PointerDragRules, EveryStateAndMouseEventStepsAsTheTableSays)
{
    for ( const StepRow& row : kRows )
    {
        for ( bool leftIsDown : {false, true} )
        {
            const PointerStep expected = leftIsDown ? row.held : row.released;
            const PointerStep step = NextPointerStep(row.state, row.type, leftIsDown);
            SCOPED_TRACE(testing::Message()
                         << testing::PrintToString(row.state) << ", " << NameOf(row.type)
                         << ", left " << (leftIsDown ? "held" : "released"));
            EXPECT_EQ(step.next, expected.next);
            EXPECT_EQ(step.update, expected.update);
        }
    }
}

// The tracker, fed the toolkit's own event objects: the button comes from the event, not from
// the event's kind.
namespace {

wxMouseEvent Mouse(wxEventType type, bool leftIsDown)
{
    wxMouseEvent event(type);
    event.m_leftDown = leftIsDown;
    return event;
}

struct TrackedStep
{
    wxEventType type;
    bool leftIsDown;
    bool update;  // what Follow returns
    PointerState after;
};

void ExpectFollows(const std::vector<TrackedStep>& steps)
{
    pwx::PointerTracker tracker;
    EXPECT_EQ(tracker.GetState(), kOutside) << "a new tracker has seen no enter";
    int index = 0;
    for ( const TrackedStep& step : steps )
    {
        SCOPED_TRACE(testing::Message() << "step " << index++ << ": " << NameOf(step.type)
                                        << (step.leftIsDown ? ", left held" : ""));
        EXPECT_EQ(tracker.Follow(Mouse(step.type, step.leftIsDown)), step.update);
        EXPECT_EQ(tracker.GetState(), step.after);
    }
}

}  // namespace

TEST(PointerTracker, FollowsADragFromThePressToTheRelease)
{
    ExpectFollows({
        {wxEVT_LEFT_DOWN, true, false, kOutside},  // before any enter: ignored
        {wxEVT_ENTER_WINDOW, false, false, kInside},
        {wxEVT_LEFT_DOWN, true, true, kDragging},
        {wxEVT_MOTION, true, true, kDragging},
        {wxEVT_MOUSEWHEEL, true, true, kDragging},  // held: as a motion
        {wxEVT_MOTION, false, false, kDragging},    // the release not seen yet
        {wxEVT_LEFT_UP, false, false, kInside},
        {wxEVT_MOTION, true, false, kInside},
        {wxEVT_LEAVE_WINDOW, false, false, kOutside},
    });
}

TEST(PointerTracker, LeavingEndsADragAndComingBackHeldDoesNotResumeIt)
{
    ExpectFollows({
        {wxEVT_ENTER_WINDOW, false, false, kInside},
        {wxEVT_LEFT_DOWN, true, true, kDragging},
        {wxEVT_LEAVE_WINDOW, true, false, kOutside},
        {wxEVT_MOTION, true, false, kOutside},
        {wxEVT_ENTER_WINDOW, true, false, kInside},
        {wxEVT_MOTION, true, false, kInside},
        {wxEVT_LEFT_UP, false, false, kInside},
        {wxEVT_LEFT_DOWN, true, true, kDragging},  // a new press drags again
        {wxEVT_LEFT_UP, false, false, kInside},
        {wxEVT_LEFT_DCLICK, true, true, kDragging},  // a quick one too
        {wxEVT_MOTION, true, true, kDragging},
        {wxEVT_LEFT_UP, false, false, kInside},
    });
}
