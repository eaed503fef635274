// The two forms of every colour setter of the bar, the slide and the knob: a colour given by
// reference is kept as a copy, one given by pointer is lent and followed. The sanitizer build
// reports a colour that a control reads after its owner is gone.

#include "recordingdc.h"
#include "wxtest.h"

#include <pwx/angularregulator.h>
#include <pwx/linearmeter.h>
#include <pwx/linearregulator.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using pwxtest::DrawCall;
using pwxtest::RecordingDC;

// One colour role of one control, reached through both of its setters.
struct Role
{
    // Reaches the setter that takes a pointer. The colour pointed to has to outlive the drawings
    // made after the call, because the control goes back to it when it paints.
    std::function<void(const wxColour*)> lend;
    // Reaches the setter that takes a reference. The argument may die as soon as the call returns,
    // which is what the tests put to the proof.
    std::function<void(const wxColour&)> keep;
};

// The control with the role, made fresh in a parent, and how to draw it.
struct Subject
{
    // Its two functions hold the control by a plain pointer, like draw below, so neither may be
    // called once the parent window has taken the control down with it.
    Role role;
    std::function<void(wxDC&)> draw;
};

// A row holds a recipe, not a control: make is called by the fixture with a parent of its own, so
// that no test sees a colour set by another.
struct RoleCase
{
    // Ends up in the test's name, so it has to be unique in the table and made of letters, digits
    // and underscores, as GoogleTest demands.
    const char* name;
    std::function<Subject(wxWindow* parent)> make;
};

// GoogleTest finds this by the argument's type and prints the name where it would otherwise dump
// the bytes of the struct.
void PrintTo(const RoleCase& c, std::ostream* os)
{
    *os << c.name;
}

// Both overloads of one setter, told apart by the types of the member function pointers.
template <class Control>
Role RoleOf(Control* control, void (Control::*lend)(const wxColour*),
            void (Control::*keep)(const wxColour&))
{
    // Both lambdas copy the control's pointer and the member function pointer, not references to
    // the parameters, so the Role stays usable after this function has returned.
    return {[control, lend](const wxColour* c) { (control->*lend)(c); },
            [control, keep](const wxColour& c) { (control->*keep)(c); }};
}

// Each control with every part that has a colour role showing: limits, value text, a tag.
pwxLinearMeter* MakeBar(wxWindow* parent, std::function<void(wxDC&)>& draw)
{
    // The size is tall and narrow to suit the vertical layout chosen next, and is repeated in the
    // draw function, which is handed its size instead of asking the control.
    auto* bar = new pwxLinearMeter(parent, wxID_ANY, "", wxPoint(0, 0), wxSize(50, 200), 0);
    bar->SetHorizontal(false);
    bar->ShowLimits(true);
    bar->ShowValueText(true);
    // Without a tag nothing would be drawn in the tag colour, and the rows for that role would
    // fail for want of a drawing call.
    bar->AddTag(40);
    // Gives the bar some length, so that the bar colour has a part to show in.
    bar->SetValue(30);
    // Draws straight into the context given, with no paint event, so the tests that use it need no
    // frame on the screen.
    draw = [bar](wxDC& dc) { pwx::detail::PaintHooks::Draw(*bar, dc, wxSize(50, 200)); };
    return bar;
}

pwxLinearRegulator* MakeSlide(wxWindow* parent, std::function<void(wxDC&)>& draw)
{
    // Set up part for part like the bar above, so that the slide's six roles are each put to use
    // by one drawing.
    auto* slide =
        new pwxLinearRegulator(parent, wxID_ANY, "", wxPoint(0, 0), wxSize(50, 200), wxNO_BORDER);
    slide->SetHorizontal(false);
    slide->ShowLimits(true);
    slide->ShowValueText(true);
    slide->AddTag(40);
    slide->SetValue(30);
    draw = [slide](wxDC& dc) { pwx::detail::PaintHooks::Draw(*slide, dc, wxSize(50, 200)); };
    return slide;
}

pwxAngularRegulator* MakeKnob(wxWindow* parent, std::function<void(wxDC&)>& draw)
{
    auto* knob =
        new pwxAngularRegulator(parent, wxID_ANY, "", wxPoint(0, 0), wxSize(100, 100), wxNO_BORDER);
    // The tag colour needs a mark to be drawn in.
    knob->AddTag(40);
    knob->SetValue(30);
    draw = [knob](wxDC& dc) { pwx::detail::PaintHooks::Draw(*knob, dc); };
    return knob;
}

template <class Control>
using Maker = Control* (*)(wxWindow*, std::function<void(wxDC&)>&);

// The table names the same setter twice in a row. The parameter types tell the two apart: the
// first argument resolves to the overload taking a pointer, the second to the one taking a
// reference. Naming Control explicitly fixes those types.
template <class Control>
RoleCase Case(const char* name, Maker<Control> make, void (Control::*lend)(const wxColour*),
              void (Control::*keep)(const wxColour&))
{
    return {name, [make, lend, keep](wxWindow* parent) {
                Subject subject;
                // This call both returns the control and fills in subject.draw, so it has to come
                // before the role is built.
                Control* control = make(parent, subject.draw);
                subject.role = RoleOf(control, lend, keep);
                return subject;
            }};
}

// Six roles for each of three controls, 18 rows, each run through every ColourRole test. A new
// colour setter is covered only once it has a row here.
const std::vector<RoleCase>& RoleCases()
{
    using Bar = pwxLinearMeter;
    using Slide = pwxLinearRegulator;
    using Knob = pwxAngularRegulator;
    // Built on the first call and kept for the whole run, so the reference returned stays valid.
    static const std::vector<RoleCase> cases = {
        Case<Bar>("BarBar", MakeBar, &Bar::SetBarColour, &Bar::SetBarColour),
        Case<Bar>("BarFill", MakeBar, &Bar::SetFillColour, &Bar::SetFillColour),
        Case<Bar>("BarLimitsText", MakeBar, &Bar::SetLimitsTextColour, &Bar::SetLimitsTextColour),
        Case<Bar>("BarValueText", MakeBar, &Bar::SetValueTextColour, &Bar::SetValueTextColour),
        Case<Bar>("BarBorder", MakeBar, &Bar::SetBorderColour, &Bar::SetBorderColour),
        Case<Bar>("BarTag", MakeBar, &Bar::SetTagColour, &Bar::SetTagColour),
        Case<Slide>("SlideBar", MakeSlide, &Slide::SetBarColour, &Slide::SetBarColour),
        Case<Slide>("SlideFill", MakeSlide, &Slide::SetFillColour, &Slide::SetFillColour),
        Case<Slide>("SlideBorder", MakeSlide, &Slide::SetBorderColour, &Slide::SetBorderColour),
        Case<Slide>("SlideLimitsText", MakeSlide, &Slide::SetLimitsTextColour,
                    &Slide::SetLimitsTextColour),
        Case<Slide>("SlideValueText", MakeSlide, &Slide::SetValueTextColour,
                    &Slide::SetValueTextColour),
        Case<Slide>("SlideTag", MakeSlide, &Slide::SetTagColour, &Slide::SetTagColour),
        Case<Knob>("KnobExternalCircle", MakeKnob, &Knob::SetExternalCircleColour,
                   &Knob::SetExternalCircleColour),
        Case<Knob>("KnobInternalCircle", MakeKnob, &Knob::SetInternalCircleColour,
                   &Knob::SetInternalCircleColour),
        Case<Knob>("KnobKnobBorder", MakeKnob, &Knob::SetKnobBorderColour,
                   &Knob::SetKnobBorderColour),
        Case<Knob>("KnobKnob", MakeKnob, &Knob::SetKnobColour, &Knob::SetKnobColour),
        Case<Knob>("KnobTag", MakeKnob, &Knob::SetTagColour, &Knob::SetTagColour),
        Case<Knob>("KnobLimits", MakeKnob, &Knob::SetLimitsColour, &Knob::SetLimitsColour),
    };
    return cases;
}

// Colours no control uses by default.
const wxColour kFirst(1, 2, 3);
// Differs from kFirst in each channel, so that one can't be taken for the other.
const wxColour kSecond(4, 5, 6);

// Whether any drawing call of @a draw was made with @a colour as pen, brush or text colour.
bool Draws(const std::function<void(wxDC&)>& draw, const wxColour& colour)
{
    // A fresh context for each question, so that calls from an earlier drawing don't count.
    RecordingDC dc;
    draw(dc);
    for ( const DrawCall& call : dc.GetCalls() )
    {
        // The three colours are compared whatever the kind of call, so a colour that is merely
        // selected while something else is drawn counts as well.
        if ( call.penColour == colour || call.brushColour == colour ||
             call.textForeground == colour )
            return true;
    }
    return false;
}

// The colours of every drawing call, in order.
std::vector<std::string> ColoursOf(const std::function<void(wxDC&)>& draw)
{
    // Records kind and colours but no positions or texts. The colours are written in HTML form, so
    // kFirst reads "#010203" in a failure message.
    RecordingDC dc;
    draw(dc);
    std::vector<std::string> colours;
    for ( const DrawCall& call : dc.GetCalls() )
    {
        colours.push_back(pwxtest::KindName(call.kind) + " " +
                          call.penColour.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() + " " +
                          call.brushColour.GetAsString(wxC2S_HTML_SYNTAX).ToStdString() + " " +
                          call.textForeground.GetAsString(wxC2S_HTML_SYNTAX).ToStdString());
    }
    return colours;
}

class ColourRole : public testing::TestWithParam<RoleCase>
{
protected:
    // Uses m_frame to make the subject, which works only because m_frame is declared, and so
    // built, before m_subject. Swapping the two members would hand make a frame not yet
    // constructed.
    ColourRole()
        : m_subject(GetParam().make(m_frame.Parent()))
    {
    }

    pwxtest::TestFrame m_frame;
    Subject m_subject;
};

}  // namespace

TEST_P(ColourRole, KeepsATemporaryGivenByReference)
{
    // If the control drew kFirst from the start, the checks below would pass without the setter
    // having done anything.
    ASSERT_FALSE(Draws(m_subject.draw, kFirst));
    {
        // The inner block ends this colour's life before the next drawing; a control that had
        // stored its address would then read a dead object.
        const wxColour local(kFirst);
        m_subject.role.keep(local);
    }
    EXPECT_TRUE(Draws(m_subject.draw, kFirst)) << "after the local colour given is gone";
    // Here the argument dies at the end of the statement itself, with no named object at all.
    m_subject.role.keep(wxColour(kSecond.Red(), kSecond.Green(), kSecond.Blue()));
    EXPECT_TRUE(Draws(m_subject.draw, kSecond)) << "after the temporary given is gone";
}

TEST_P(ColourRole, KeepsACopyButFollowsALentColour)
{
    wxColour colour(kFirst);
    m_subject.role.keep(colour);
    // Only the test's object changes and no setter is called, so a change in the drawing could
    // come from nothing but a pointer kept by the control.
    colour = kSecond;
    EXPECT_TRUE(Draws(m_subject.draw, kFirst));
    EXPECT_FALSE(Draws(m_subject.draw, kSecond)) << "a copy does not follow the host's object";

    // Put back to kFirst first, so that the drawing can show kSecond only by following the later
    // change.
    colour = kFirst;
    m_subject.role.lend(&colour);
    colour = kSecond;
    EXPECT_TRUE(Draws(m_subject.draw, kSecond)) << "a lent colour is followed";
    EXPECT_FALSE(Draws(m_subject.draw, kFirst));

    // Also leaves the control with no hold on the local colour, which ends before the control
    // does.
    m_subject.role.keep(kFirst);
    colour = kSecond;
    EXPECT_FALSE(Draws(m_subject.draw, kSecond)) << "kept again, the lent object is let go";
}

TEST_P(ColourRole, AnInvalidColourByReferenceGivesTheDefaultBack)
{
    // Taken before any setter is called, so this is the look with the control's own colours.
    const std::vector<std::string> defaults = ColoursOf(m_subject.draw);
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(defaults.empty());
    // Moves the role off its default first, so that the invalid colour has something to undo. The
    // second round does the same for a default-constructed colour.
    m_subject.role.keep(kFirst);
    m_subject.role.keep(wxNullColour);
    EXPECT_EQ(ColoursOf(m_subject.draw), defaults);
    m_subject.role.keep(kFirst);
    m_subject.role.keep(wxColour());
    EXPECT_EQ(ColoursOf(m_subject.draw), defaults);
}

INSTANTIATE_TEST_SUITE_P(EveryPointerSetter, ColourRole, testing::ValuesIn(RoleCases()),
                         [](const testing::TestParamInfo<RoleCase>& row) {
                             // Becomes the last part of the test's name, as in
                             // EveryPointerSetter/ColourRole.KeepsATemporaryGivenByReference/BarBar.
                             return std::string(row.param.name);
                         });

// The arguments hosts pass today each pick one overload without ambiguity: pointers (a stock
// colour, a pointer variable, an address, null) are lent, objects are kept.
TEST(ColourSetterArguments, PickTheOverloadTheirTypeSays)
{
    pwxtest::TestFrame frame;
    std::function<void(wxDC&)> draw;
    pwxLinearMeter* bar = MakeBar(frame.Parent(), draw);

    bar->SetBarColour(wxRED);
    EXPECT_TRUE(Draws(draw, *wxRED));
    bar->SetBarColour(*wxBLUE);
    EXPECT_TRUE(Draws(draw, *wxBLUE));
    bar->SetBarColour(wxColour(1, 2, 3));
    EXPECT_TRUE(Draws(draw, kFirst));

    wxColour colour(kFirst);
    bar->SetBarColour(&colour);
    colour = kSecond;
    EXPECT_TRUE(Draws(draw, kSecond)) << "&colour is lent";
    const wxColour* lent = &colour;
    // The object holds kSecond at this moment and is changed only after the call, so the check
    // sees whether the new pointer is followed. The next pair repeats this with the starting value
    // swapped.
    bar->SetBarColour(lent);
    colour = kFirst;
    EXPECT_TRUE(Draws(draw, kFirst)) << "a const wxColour* is lent";
    wxColour* mutableLent = &colour;
    bar->SetBarColour(mutableLent);
    colour = kSecond;
    EXPECT_TRUE(Draws(draw, kSecond)) << "a wxColour* is lent";
    // Copies kSecond. The change to kFirst after it must leave the drawing alone.
    bar->SetBarColour(colour);
    colour = kFirst;
    EXPECT_TRUE(Draws(draw, kSecond)) << "a wxColour variable is kept";

    // Replaces the copy of kSecond kept above, so the bar falls back to its default green.
    bar->SetBarColour(nullptr);
    EXPECT_TRUE(Draws(draw, *wxGREEN)) << "null is the pointer form: the default";
    EXPECT_FALSE(Draws(draw, kSecond));
}
