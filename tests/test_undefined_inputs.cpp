// What each control does with the inputs whose outcome would otherwise be undefined: null
// colours and fonts, sizes left to the toolkit, counts and angles far beyond any real dial.
// The behaviours are stated in the controls' headers.

#include "recordingdc.h"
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

#include <climits>
#include <cmath>
#include <functional>

namespace {

using pwxtest::DrawCall;
using pwxtest::RecordingDC;

// The colours every call of a drawing was made with, in order.
struct CallColours
{
    DrawCall::Kind kind;
    wxColour pen;
    wxColour brush;
    wxColour text;
    // Every field has to match, the kind included, so comparing two lists also fails when the
    // calls differ in order or number, not only in colour.
    bool operator==(const CallColours& o) const
    {
        return kind == o.kind && pen == o.pen && brush == o.brush && text == o.text;
    }
};

// gtest finds this by argument-dependent lookup when a comparison fails, and so shows each call's
// kind and colours instead of the object's raw bytes.
void PrintTo(const CallColours& c, std::ostream* os)
{
    *os << pwxtest::KindName(c.kind) << " pen " << c.pen.GetAsString(wxC2S_HTML_SYNTAX) << " brush "
        << c.brush.GetAsString(wxC2S_HTML_SYNTAX) << " text "
        << c.text.GetAsString(wxC2S_HTML_SYNTAX);
}

// Keeps one entry for each recorded call and leaves out everything but its kind and colours, so
// two drawings compare equal here even if their coordinates or strings differ.
std::vector<CallColours> ColoursOf(const RecordingDC& dc)
{
    std::vector<CallColours> colours;
    for ( const DrawCall& call : dc.GetCalls() )
        colours.push_back({call.kind, call.penColour, call.brushColour, call.textForeground});
    return colours;
}

// One control for the null-colour test. The two functions that make() fills in hold a plain
// pointer to a control owned by the parent, so they may be called only while that parent's frame
// lives.
struct NullColourCase
{
    const char* control;
    // Creates the control in @a parent and returns how to draw it and how to give every
    // colour role the colour passed (null included).
    std::function<void(wxWindow* parent, std::function<void(wxDC&)>& draw,
                       std::function<void(const wxColour*)>& setAll)>
        make;
};

void PrintTo(const NullColourCase& c, std::ostream* os)
{
    *os << c.control;
}

const NullColourCase kNullColourCases[] = {
    {"LinearMeter",
     [](wxWindow* parent, std::function<void(wxDC&)>& draw,
        std::function<void(const wxColour*)>& setAll) {
         auto* m = new pwxLinearMeter(parent, wxID_ANY, "", wxPoint(0, 0), wxSize(50, 200), 0);
         // The tag and the value come before any drawing, so that the tag and value colours have
         // something to show on. The fresh and the reset control both get them here, which leaves
         // the colours as their only difference.
         m->AddTag(40);
         m->SetValue(30);
         // The drawing goes straight to the given DC at a fixed size, so the control need not be
         // shown or receive a paint event.
         draw = [m](wxDC& dc) { pwx::detail::PaintHooks::Draw(*m, dc, wxSize(50, 200)); };
         setAll = [m](const wxColour* c) {
             m->SetBarColour(c);
             m->SetFillColour(c);
             m->SetLimitsTextColour(c);
             m->SetValueTextColour(c);
             m->SetBorderColour(c);
             m->SetTagColour(c);
         };
     }},
    {"LinearRegulator",
     [](wxWindow* parent, std::function<void(wxDC&)>& draw,
        std::function<void(const wxColour*)>& setAll) {
         auto* r = new pwxLinearRegulator(parent, wxID_ANY, "", wxPoint(0, 0), wxSize(50, 200),
                                          wxNO_BORDER);
         r->AddTag(40);
         r->SetValue(30);
         draw = [r](wxDC& dc) { pwx::detail::PaintHooks::Draw(*r, dc, wxSize(50, 200)); };
         setAll = [r](const wxColour* c) {
             r->SetBarColour(c);
             r->SetFillColour(c);
             r->SetBorderColour(c);
             r->SetLimitsTextColour(c);
             r->SetValueTextColour(c);
             r->SetTagColour(c);
         };
     }},
    {"AngularRegulator",
     [](wxWindow* parent, std::function<void(wxDC&)>& draw,
        std::function<void(const wxColour*)>& setAll) {
         auto* r = new pwxAngularRegulator(parent, wxID_ANY, "", wxPoint(0, 0), wxSize(100, 100),
                                           wxNO_BORDER);
         r->AddTag(40);
         r->SetValue(30);
         // Unlike the two linear controls, this one is drawn without a size being passed.
         draw = [r](wxDC& dc) { pwx::detail::PaintHooks::Draw(*r, dc); };
         setAll = [r](const wxColour* c) {
             r->SetExternalCircleColour(c);
             r->SetInternalCircleColour(c);
             r->SetKnobBorderColour(c);
             r->SetKnobColour(c);
             r->SetTagColour(c);
             r->SetLimitsColour(c);
         };
     }},
};

// Empty on purpose: the class only ties the parameter type to the TEST_P and the instantiation
// below.
class NullColour : public testing::TestWithParam<NullColourCase>
{};

// Makes the same control twice: one keeps the colours it was created with, the other has every
// role changed and then reset with null. Both are drawn into recorders and the colours compared
// call by call, so no default colour is written down in the test.
TEST_P(NullColour, GivesEveryRoleItsDefaultColourBack)
{
    pwxtest::TestFrame frame;
    std::function<void(wxDC&)> drawFresh, drawReset;
    // make() fills in both functions, so the fresh control needs a place for its setter too.
    // Calling that one would spoil the reference.
    std::function<void(const wxColour*)> unusedSetter, setAll;
    GetParam().make(frame.Parent(), drawFresh, unusedSetter);
    GetParam().make(frame.Parent(), drawReset, setAll);

    // The odd colour has to be set first. If null came straight after creation, a setter that
    // ignored null would pass as well, since the defaults would still be in place.
    const wxColour odd(1, 2, 3);
    setAll(&odd);
    setAll(nullptr);

    RecordingDC fresh, reset;
    drawFresh(fresh);
    drawReset(reset);
    // Two empty recordings would compare equal, so this makes sure that something was drawn before
    // the colours are compared.
    ASSERT_FALSE(fresh.GetCalls().empty());
    EXPECT_EQ(ColoursOf(reset), ColoursOf(fresh));
}

INSTANTIATE_TEST_SUITE_P(ControlsThatBorrowColours, NullColour, testing::ValuesIn(kNullColourCases),
                         [](const testing::TestParamInfo<NullColourCase>& row) {
                             // The control's name becomes the last part of the test's name, so it
                             // must be unique in the table and made of letters, digits or
                             // underscores.
                             return std::string(row.param.control);
                         });

TEST(NullFont, LeavesTheDialsLabelsInItsDefaultFont)
{
    pwxtest::TestFrame frame;
    auto* meter = new pwxAngularMeter(frame, wxID_ANY, "", wxPoint(0, 0), wxSize(200, 200), 0);
    meter->SetTickCount(3);
    // This font differs in size, family, style and weight from an ordinary label font, so if the
    // null font below were ignored, the labels would show it.
    meter->SetLabelFont(wxFont(20, wxFONTFAMILY_ROMAN, wxFONTSTYLE_ITALIC, wxFONTWEIGHT_BOLD));
    meter->SetLabelFont(wxNullFont);

    RecordingDC dc(wxSize(200, 200));
    pwx::detail::PaintHooks::Draw(*meter, dc, wxSize(200, 200));
    const std::vector<DrawCall> labels = dc.CallsOf(DrawCall::RotatedText);
    // Three ticks should give three labels. Checking the count first keeps the loop below from
    // passing over an empty list.
    ASSERT_EQ(labels.size(), 3u);
    for ( const DrawCall& label : labels )
        EXPECT_EQ(label.font, *wxSWISS_FONT);
}

// A control created at the toolkit's default size, shown and painted.
struct DefaultSizeCase
{
    const char* control;
    // The parent owns the control returned, so the test never deletes it.
    std::function<wxWindow*(wxWindow* parent)> create;
    // The size it should get; wxDefaultSize: whatever the toolkit gives. A function, since the
    // controls' own constants may not be initialised yet when this table is.
    std::function<wxSize()> expected;
};

void PrintTo(const DefaultSizeCase& c, std::ostream* os)
{
    *os << c.control;
}

const DefaultSizeCase kDefaultSizeCases[] = {
    {"AngularMeter",
     [](wxWindow* p) {
         return new pwxAngularMeter(p, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0);
     },
     [] { return pwxAngularMeter::kDefaultSize; }},
    {"LinearMeter",
     [](wxWindow* p) {
         return new pwxLinearMeter(p, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0);
     },
     [] { return pwxLinearMeter::kDefaultSize; }},
    {"AngularRegulator",
     [](wxWindow* p) {
         return new pwxAngularRegulator(p, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0);
     },
     [] { return pwxAngularRegulator::kDefaultSize; }},
    {"LinearRegulator",
     [](wxWindow* p) {
         return new pwxLinearRegulator(p, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0);
     },
     [] { return pwxLinearRegulator::kDefaultSize; }},
    {"LCDDisplay",
     [](wxWindow* p) { return new pwxLCDDisplay(p, wxDefaultPosition, wxDefaultSize); },
     [] { return wxDefaultSize; }},
    {"LCDClock", [](wxWindow* p) { return new pwxLCDClock(p, wxDefaultPosition, wxDefaultSize); },
     [] { return wxDefaultSize; }},
    {"BmpSwitcher",
     [](wxWindow* p) {
         return new pwxBmpSwitcher(p, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0);
     },
     [] { return wxDefaultSize; }},
    {"BmpCheckBox",
     [](wxWindow* p) {
         // All four pictures are null, so the check box has to get a size and paint with nothing
         // to show.
         return new pwxBmpCheckBox(p, wxID_ANY, "", nullptr, nullptr, nullptr, nullptr,
                                   wxDefaultPosition, wxDefaultSize, 0);
     },
     [] { return wxDefaultSize; }},
};

class DefaultSize : public testing::TestWithParam<DefaultSizeCase>
{};

TEST_P(DefaultSize, GivesTheControlASizeAndPaintsWithoutFault)
{
    pwxtest::TestFrame frame(wxSize(400, 300));
    wxWindow* control = GetParam().create(frame.Parent());
    ASSERT_TRUE(frame.ShowAndWaitForPaint(control));
    // Here wxDefaultSize (-1, -1) marks a case without a fixed expectation. No real control has
    // that size, so comparing against it would fail every time.
    if ( GetParam().expected() != wxDefaultSize )
    {
        EXPECT_EQ(control->GetSize(), GetParam().expected());
    }

    // A paint at this size, and at sizes it was not made for; wx assertions fail the test.
    for ( const wxSize& size : {control->GetSize(), wxSize(0, 0), wxSize(300, 250)} )
    {
        // The list of sizes is built once before the loop, so its first entry stays the size the
        // control was shown at. Zero by zero tries a paint with no area, and 300 x 250 still fits
        // the 400 x 300 frame. Update() asks for the paint now instead of leaving it to the event
        // loop.
        control->SetSize(size);
        control->Refresh();
        control->Update();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryControl, DefaultSize, testing::ValuesIn(kDefaultSizeCases),
                         [](const testing::TestParamInfo<DefaultSizeCase>& row) {
                             return std::string(row.param.control);
                         });

TEST(DialExtremes, LaysOutAtMostOneTickADegree)
{
    using pwx::angularmeter::Ticks;
    const wxSize client(200, 200);
    EXPECT_EQ(Ticks(INT_MAX, 0, 100, -20, 200, client).size(),
              static_cast<size_t>(pwx::angularmeter::kMaxTicks));
    // One above the limit is the smallest count that has to be cut, so an off-by-one in the cap
    // shows here where INT_MAX would hide it.
    EXPECT_EQ(Ticks(pwx::angularmeter::kMaxTicks + 1, 0, 100, -20, 200, client).size(),
              static_cast<size_t>(pwx::angularmeter::kMaxTicks));
    EXPECT_EQ(Ticks(9, 0, 135, -20, 200, client).size(), 9u) << "ordinary counts as given";
}

TEST(DialExtremes, KeepsEverySectorWithinOneTurn)
{
    using pwx::angularmeter::Sectors;
    // The first two ranges are 4294967295 degrees wide, forwards and backwards, which does not fit
    // in a 32-bit int. The third is only 1000 degrees wide but lies far from zero, and the last is
    // exactly two turns.
    const struct
    {
        int start;
        int end;
    } ranges[] = {{INT_MIN, INT_MAX}, {INT_MAX, INT_MIN}, {-1000000000, -999999000}, {0, 720}};
    for ( const auto& range : ranges )
    {
        for ( const auto& sector : Sectors(3, range.start, range.end) )
        {
            EXPECT_GT(sector.arcStart, -360.0) << range.start << ".." << range.end;
            EXPECT_LT(sector.arcStart, 360.0) << range.start << ".." << range.end;
            // The absolute value is taken because a range may run backwards, which makes the sweep
            // negative.
            EXPECT_LE(std::abs(sector.arcEnd - sector.arcStart), 360.0)
                << range.start << ".." << range.end;
        }
    }
    // Within a turn nothing moves: the default arc's one pie is exactly the toolkit's -20..200.
    const auto pies = Sectors(1, -20, 200);
    ASSERT_EQ(pies.size(), 1u);
    // Exact comparison is fine here, as small whole numbers have exact floating-point values.
    EXPECT_EQ(pies[0].arcStart, -20.0);
    EXPECT_EQ(pies[0].arcEnd, 200.0);
}

TEST(DialExtremes, PaintsTheWidestAnglesAndMostTicksPromptly)
{
    pwxtest::TestFrame frame(wxSize(300, 300));
    auto* meter = new pwxAngularMeter(frame, wxID_ANY, "", wxPoint(0, 0), wxSize(200, 200), 0);
    // Both ranges are wider than an int can hold, so a plain int subtraction of their ends would
    // overflow. The value is set after its range, when INT_MAX is already the upper limit.
    meter->SetAngleRange(INT_MIN, INT_MAX);
    meter->SetValueRange(INT_MIN, INT_MAX);
    meter->SetSectorCount(10);
    meter->SetTickCount(INT_MAX);
    meter->SetValue(INT_MAX);
    // Hanging here is the failure; the test's time limit turns it into one.
    ASSERT_TRUE(frame.ShowAndWaitForPaint(meter));
}

}  // namespace

namespace {

TEST(PointerFarOutside, MapsWithoutOverflowAndChangesNothingOnTheSlide)
{
    const wxSize size(50, 200);
    // Beyond int either way: the nearest int, which lies beyond the track all the same.
    namespace geometry = pwx::linearregulator;
    EXPECT_EQ(geometry::PointerPosition(false, wxPoint(25, INT_MIN), size), INT_MAX);
    EXPECT_EQ(geometry::PointerPosition(false, wxPoint(25, INT_MAX), size), 200 - INT_MAX);
    EXPECT_FALSE(geometry::IsOnTrack(INT_MAX, geometry::PointerLimit(false, size)));

    pwxtest::TestFrame frame;
    auto* slide = new pwxLinearRegulator(frame, wxID_ANY, "", wxPoint(0, 0), size, wxNO_BORDER);
    slide->SetHorizontal(false);
    // The starting value differs from the 50 expected at the end, so the result also proves that
    // the press was taken.
    slide->SetValue(40);
    pwxtest::SendMouse(slide, wxEVT_ENTER_WINDOW, 25, 100, false);
    // The press at y = 100 lies 200 - 100 = 100 pixels above the bottom, half of the height, which
    // the slide reads as 50.
    pwxtest::SendMouse(slide, wxEVT_LEFT_DOWN, 25, 100, true);
    // The button is held during these moves, so they form a drag: first far out on both axes, then
    // far below, then far above. None may move the value.
    for ( const wxPoint& outside :
          {wxPoint(INT_MIN, INT_MIN), wxPoint(25, INT_MAX), wxPoint(25, INT_MIN)} )
        pwxtest::SendMouse(slide, wxEVT_MOTION, outside.x, outside.y, true);
    EXPECT_EQ(slide->GetValue(), 50) << "the press at p = 100, nothing since";
}

TEST(PointerFarOutside, StillHasADirectionOnTheKnob)
{
    pwxtest::TestFrame frame;
    auto* knob =
        new pwxAngularRegulator(frame, wxID_ANY, "", wxPoint(0, 0), wxSize(100, 100), wxNO_BORDER);
    // The 260 degrees from -45 to 215 share 151 units, about 1.7 degrees each, so a direction only
    // slightly off level would already miss the 131 expected below.
    knob->SetValueRange(0, 151);
    knob->SetAngleRange(-45, 215);
    pwxtest::SendMouse(knob, wxEVT_ENTER_WINDOW, 50, 50, false);
    // Far to the right, level with the centre: straight right, as (90, 50) is.
    pwxtest::SendMouse(knob, wxEVT_LEFT_DOWN, INT_MAX, 50, true);
    EXPECT_EQ(knob->GetValue(), 131);
    // Far up and to the left: a direction like any other, no fault.
    pwxtest::SendMouse(knob, wxEVT_MOTION, INT_MIN, INT_MIN, true);
    EXPECT_GE(knob->GetValue(), 0);
}

TEST(SwitcherExtremes, StepsFromTheLastIntToTheFirstPicture)
{
    pwxtest::TestFrame frame(wxSize(100, 100));
    auto* switcher = new pwxBmpSwitcher(frame, wxID_ANY, "", wxPoint(0, 0), wxSize(60, 60), 0);
    for ( int i = 0; i < 3; ++i )
        switcher->AddBitmap(new wxBitmap(60, 60, 24));
    ASSERT_TRUE(frame.ShowAndWaitForPaint(switcher));  // the paint counts the pictures
    // One more than INT_MAX does not fit in an int, so the step to the next picture cannot be a
    // plain increment.
    switcher->SetState(INT_MAX);
    switcher->NextState();
    // Wrapping by remainder would not give this: 2147483648 divided by 3 leaves 2. The expected 0
    // is a restart at the first picture.
    EXPECT_EQ(switcher->GetState(), 0);
}

}  // namespace
