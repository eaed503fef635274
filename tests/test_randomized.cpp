// Every control driven for thousands of random steps: setters with extreme and ordinary
// arguments, resizes, mouse sequences, and a real paint on the screen after each step.
//
// The run passes when nothing crashes, no sanitizer reports (in the sanitizer build) and no
// single paint takes longer than kPaintBound. The seed is printed first; PWX_RANDOM_SEED=<n>
// repeats a run exactly, PWX_RANDOM_STEPS=<n> changes its length.

#include "randomized.h"
#include "wxtest.h"

#include <pwx/angularmeter.h>
#include <pwx/angularregulator.h>
#include <pwx/bmpcheckbox.h>
#include <pwx/bmpswitcher.h>
#include <pwx/events.h>
#include <pwx/lcdclock.h>
#include <pwx/lcddisplay.h>
#include <pwx/linearmeter.h>
#include <pwx/linearregulator.h>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/font.h>
#include <wx/weakref.h>

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <iterator>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

using pwxtest::Dice;
using pwxtest::Subject;

// Generous: a paint that takes this long is hanging, not slow. The slowest honest paints, a
// dial laying out hundreds of labels in a large font after a setting changed, take close to a
// second, and a few times that under the sanitizers on a loaded machine.
constexpr auto kPaintBound = std::chrono::seconds(10);
// Taken by each control on its own: with the eight rows of kSubjects a default run makes 8 * 2000
// = 16000 steps.
constexpr int kDefaultSteps = 2000;

// Called once per control. Without the variable each control draws its own seed, so repeating a
// failure takes the seed printed for that control; with it, all controls start from the same
// number. Text that is no number reads as 0, which is a seed like another.
unsigned SeedFromEnvironment()
{
    if ( const char* seed = std::getenv("PWX_RANDOM_SEED") )
        return static_cast<unsigned>(std::strtoul(seed, nullptr, 10));
    return std::random_device{}();
}

// A count of zero or less, or text that atoi() reads as 0, skips the loop: the control is then
// only created and shown once.
int StepsFromEnvironment()
{
    if ( const char* steps = std::getenv("PWX_RANDOM_STEPS") )
        return std::atoi(steps);
    return kDefaultSteps;
}

// The sizes a sizer or a splitter can leave a control at, and sizes past what the toolkit can
// keep a picture of; the whole window is repainted after, siblings and all.
void ExtremeSizeStep(Dice& dice, wxWindow* window)
{
    static const wxSize kSizes[] = {wxSize(0, 60),        wxSize(60, 0),        wxSize(0, 0),
                                    wxSize(30000, 30000), wxSize(40000, 40000), wxSize(70000, 100)};
    // Between() is used with both ends included, hence the size less one: six sizes give an index
    // from 0 to 5.
    window->SetSize(kSizes[dice.Between(0, std::size(kSizes) - 1)]);
    // Refresh() only marks the parent invalid; Update() paints it before returning. This paint is
    // over before the test starts its clock, so it is not part of the measured time.
    window->GetParent()->Refresh();
    window->GetParent()->Update();
}

// Colours and bitmaps lent to the controls: they outlive every subject.
const wxColour* LentColour(Dice& dice)
{
    // Static, because the setters are handed addresses of these elements: in a plain local array
    // they would dangle as soon as this function returned.
    static const wxColour colours[] = {
        *wxRED, *wxGREEN, *wxBLUE, *wxWHITE, *wxBLACK, wxColour(82, 150, 243), wxColour(1, 2, 3)};
    // One draw in eight gives null; the other seven share seven colours, so with even dice null
    // and each colour come up 1/8 of the time.
    if ( dice.Between(0, 7) == 0 )
        return nullptr;
    return &colours[dice.Between(0, std::size(colours) - 1)];
}

// A quarter of the draws give the null font and a quarter a bold italic one of 1 to 72 points.
// Draws 2 and 3 both land in the default, so half the time it is the plain 8 point font.
wxFont AnyFont(Dice& dice)
{
    const wxFontFamily families[] = {wxFONTFAMILY_MODERN, wxFONTFAMILY_SWISS, wxFONTFAMILY_ROMAN,
                                     wxFONTFAMILY_DEFAULT};
    switch ( dice.Between(0, 3) )
    {
        case 0: return wxNullFont;
        case 1:
            return wxFont(dice.Between(1, 72), families[dice.Between(0, 3)], wxFONTSTYLE_ITALIC,
                          wxFONTWEIGHT_BOLD);
        default: return wxFont(8, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    }
}

// A picture of a random size, or an empty one; a new object each time, for the controls that
// take ownership.
wxBitmap* NewBitmap(Dice& dice)
{
    // One in six is a bitmap without pixels. That is not the same as a null pointer, which the
    // callers mix in themselves.
    if ( dice.Between(0, 5) == 0 )
        return new wxBitmap();
    return new wxBitmap(dice.Between(1, 90), dice.Between(1, 90), 24);
}

// Drives the LCD display. Like the other subjects that hold a plain pointer, it does not own its
// window: the parent does, and the pointer must not be followed once a handler has removed the
// control.
class LCDSubject : public Subject
{
public:
    explicit LCDSubject(wxWindow* parent)
        : m_display(new pwxLCDDisplay(parent, wxPoint(10, 10), wxSize(150, 40)))
    {
    }
    wxWindow* Window() const override { return m_display; }

    void Step(Dice& dice) override
    {
        // Both the first case and the default set the value, once as arbitrary text and once as a
        // formatted number, so half the steps change what is shown.
        switch ( dice.Between(0, 3) )
        {
            case 0: m_display->SetValue(dice.Text()); break;
            case 1: m_display->SetNumberDigits(dice.Count()); break;
            case 2: m_display->SetBackgroundColour(dice.Colour()); break;
            default: m_display->SetValue(wxString::Format("%d", dice.Int())); break;
        }
    }

private:
    pwxLCDDisplay* m_display;
};

// Drives the clock, which is already running when the first step comes, so its own ticks mix with
// the values the steps set.
class ClockSubject : public Subject
{
public:
    explicit ClockSubject(wxWindow* parent)
        : m_clock(new pwxLCDClock(parent, wxPoint(10, 10), wxSize(140, 40)))
    {
        m_clock->SetNumberDigits(8);
        m_clock->Start();
    }
    wxWindow* Window() const override { return m_clock; }

    void Step(Dice& dice) override
    {
        switch ( dice.Between(0, 4) )
        {
            case 0: m_clock->SetNumberDigits(dice.Count()); break;
            case 1: m_clock->SetValue(dice.Text()); break;
            case 2: m_clock->Start(); break;
            // Half the time the date is a default-constructed, invalid wxDateTime; otherwise the
            // integer is taken as seconds since 1970.
            case 3:
                m_clock->ShowTime(dice.Coin() ? wxDateTime()
                                              : wxDateTime(static_cast<time_t>(dice.Int())));
                break;
            // A tick is delivered by the event loop, which does not run between steps by itself.
            // With true, a call made while another yield is in progress returns quietly instead of
            // asserting.
            default: wxTheApp->Yield(true); break;  // lets a tick arrive
        }
    }

private:
    pwxLCDClock* m_clock;
};

// Drives the dial. Its settings are drawn without regard to one another, so they may contradict
// each other, and the next paint has to cope with whatever is left.
class AngularMeterSubject : public Subject
{
public:
    explicit AngularMeterSubject(wxWindow* parent)
        : m_meter(new pwxAngularMeter(parent, wxID_ANY, "", wxPoint(10, 10), wxSize(200, 200), 0))
    {
    }
    wxWindow* Window() const override { return m_meter; }

    void Step(Dice& dice) override
    {
        switch ( dice.Between(0, 8) )
        {
            // The two ends are separate draws, so the range may come reversed or with both ends
            // equal; the angle range below is drawn the same way.
            case 0: m_meter->SetValueRange(dice.Int(), dice.Int()); break;
            case 1: m_meter->SetAngleRange(dice.Int(), dice.Int()); break;
            // From -3 to 14, so negative counts and zero are tried as well as ordinary ones.
            case 2: m_meter->SetSectorCount(dice.Between(-3, 14)); break;
            // The index is drawn independently of the count above: with two sectors set, index 9
            // or -1 may still be given a colour.
            case 3: m_meter->SetSectorColour(dice.Between(-3, 14), dice.Colour()); break;
            case 4: m_meter->SetTickCount(dice.Count()); break;
            case 5: m_meter->SetNeedleColour(dice.Colour()); break;
            case 6: m_meter->SetLabelFont(AnyFont(dice)); break;
            case 7: m_meter->ShowValueText(dice.Coin()); break;
            default: m_meter->SetValue(dice.Int()); break;
        }
    }

private:
    pwxAngularMeter* m_meter;
};

// Drives the linear meter, whose colours are passed as pointers into the array of LentColour(),
// null among them.
class LinearMeterSubject : public Subject
{
public:
    explicit LinearMeterSubject(wxWindow* parent)
        : m_meter(new pwxLinearMeter(parent, wxID_ANY, "", wxPoint(10, 10), wxSize(50, 200), 0))
    {
    }
    wxWindow* Window() const override { return m_meter; }

    void Step(Dice& dice) override
    {
        // Cases 0 to 11 each take one draw in fourteen; 12 and 13 both fall to the default, so
        // setting the value is twice as likely as any other call.
        switch ( dice.Between(0, 13) )
        {
            case 0: m_meter->SetValueRange(dice.Int(), dice.Int()); break;
            case 1: m_meter->SetHorizontal(dice.Coin()); break;
            case 2: m_meter->SetBarColour(LentColour(dice)); break;
            case 3: m_meter->SetFillColour(LentColour(dice)); break;
            case 4: m_meter->SetLimitsTextColour(LentColour(dice)); break;
            case 5: m_meter->SetValueTextColour(LentColour(dice)); break;
            case 6: m_meter->SetBorderColour(LentColour(dice)); break;
            case 7: m_meter->SetTagColour(LentColour(dice)); break;
            case 8: m_meter->SetLabelFont(AnyFont(dice)); break;
            case 9: m_meter->ShowValueText(dice.Coin()); break;
            case 10: m_meter->ShowLimits(dice.Coin()); break;
            // No case here takes tags away, so the calls add up over a run until a removal
            // replaces the control with a new one.
            case 11: m_meter->AddTag(dice.Int()); break;
            default: m_meter->SetValue(dice.Int()); break;
        }
    }

private:
    pwxLinearMeter* m_meter;
};

// Drives the knob through its setters only; the mouse part of a step does not come from here but
// from what the test runs around Step().
class AngularRegulatorSubject : public Subject
{
public:
    explicit AngularRegulatorSubject(wxWindow* parent)
        : m_knob(new pwxAngularRegulator(parent, 2050, "", wxPoint(10, 10), wxSize(100, 100),
                                         wxNO_BORDER))
    {
    }
    wxWindow* Window() const override { return m_knob; }

    void Step(Dice& dice) override
    {
        // Draws 9 and 10 both reach the default, so two steps in eleven set the value.
        switch ( dice.Between(0, 10) )
        {
            case 0: m_knob->SetValueRange(dice.Int(), dice.Int()); break;
            case 1: m_knob->SetAngleRange(dice.Int(), dice.Int()); break;
            case 2: m_knob->SetExternalCircleColour(LentColour(dice)); break;
            case 3: m_knob->SetInternalCircleColour(LentColour(dice)); break;
            case 4: m_knob->SetKnobBorderColour(LentColour(dice)); break;
            case 5: m_knob->SetKnobColour(LentColour(dice)); break;
            case 6: m_knob->SetTagColour(LentColour(dice)); break;
            case 7: m_knob->SetLimitsColour(LentColour(dice)); break;
            case 8: m_knob->AddTag(dice.Int()); break;
            default: m_knob->SetValue(dice.Int()); break;
        }
    }

private:
    pwxAngularRegulator* m_knob;
};

// Drives the slider with the same kind of calls as the linear meter, in another order of cases: a
// given draw does not mean the same call in both.
class LinearRegulatorSubject : public Subject
{
public:
    explicit LinearRegulatorSubject(wxWindow* parent)
        : m_slide(new pwxLinearRegulator(parent, 2049, "", wxPoint(10, 10), wxSize(50, 200),
                                         wxNO_BORDER))
    {
    }
    wxWindow* Window() const override { return m_slide; }

    void Step(Dice& dice) override
    {
        switch ( dice.Between(0, 13) )
        {
            case 0: m_slide->SetValueRange(dice.Int(), dice.Int()); break;
            case 1: m_slide->SetHorizontal(dice.Coin()); break;
            case 2: m_slide->ShowValueText(dice.Coin()); break;
            case 3: m_slide->ShowLimits(dice.Coin()); break;
            case 4: m_slide->SetLabelFont(AnyFont(dice)); break;
            case 5: m_slide->SetBarColour(LentColour(dice)); break;
            case 6: m_slide->SetFillColour(LentColour(dice)); break;
            case 7: m_slide->SetBorderColour(LentColour(dice)); break;
            case 8: m_slide->SetLimitsTextColour(LentColour(dice)); break;
            case 9: m_slide->SetValueTextColour(LentColour(dice)); break;
            case 10: m_slide->SetTagColour(LentColour(dice)); break;
            case 11: m_slide->AddTag(dice.Int()); break;
            default: m_slide->SetValue(dice.Int()); break;
        }
    }

private:
    pwxLinearRegulator* m_slide;
};

// Drives the switcher. It starts without any bitmap, so SetState() and NextState() may be called
// while there is nothing to show.
class SwitcherSubject : public Subject
{
public:
    explicit SwitcherSubject(wxWindow* parent)
        : m_switcher(new pwxBmpSwitcher(parent, wxID_ANY, "", wxPoint(10, 10), wxSize(60, 60), 0))
    {
    }
    wxWindow* Window() const override { return m_switcher; }

    void Step(Dice& dice) override
    {
        switch ( dice.Between(0, 3) )
        {
            case 0:
                // The switcher owns what it is given, null included.
                m_switcher->AddBitmap(dice.Between(0, 5) == 0 ? nullptr : NewBitmap(dice));
                break;
            // The state is any integer, unrelated to how many bitmaps have been added so far.
            case 1: m_switcher->SetState(dice.Int()); break;
            case 2: m_switcher->SetBackgroundColour(dice.Colour()); break;
            default: m_switcher->NextState(); break;
        }
    }

private:
    pwxBmpSwitcher* m_switcher;
};

// Drives the check box. Unlike the other controls it borrows its bitmaps, so this subject owns
// them, and it needs the dice already in its constructor to choose them.
class CheckBoxSubject : public Subject
{
public:
    explicit CheckBoxSubject(Dice& dice, wxWindow* parent)
    {
        // Null, empty and odd-sized pictures among the four, kept by the subject as an owner
        // keeps what it lends.
        for ( auto& bitmap : m_bitmaps )
        {
            // Each picture stays null one time in five. Of the rest NewBitmap() leaves one in six
            // empty, so about 2/3 have pixels (4/5 * 5/6) and 2/15 are empty.
            if ( dice.Between(0, 4) != 0 )
                bitmap.reset(NewBitmap(dice));
        }
        m_box = new pwxBmpCheckBox(parent, 2048, "", m_bitmaps[0].get(), m_bitmaps[1].get(),
                                   m_bitmaps[2].get(), m_bitmaps[3].get(), wxPoint(10, 10),
                                   wxSize(83, 30), wxNO_BORDER);
    }
    // The box goes first, as its bitmaps must outlive it; unless an owner has deleted it.
    ~CheckBoxSubject() override { delete m_box.get(); }
    // Gives null once the box has been deleted, as the weak reference clears itself.
    wxWindow* Window() const override { return m_box; }

    void Step(Dice& dice) override
    {
        // Real pen styles mixed with integers that name none, as the setter is handed a plain int.
        static const int kPenStyles[] = {wxPENSTYLE_SOLID,
                                         wxPENSTYLE_DOT,
                                         wxPENSTYLE_LONG_DASH,
                                         wxPENSTYLE_TRANSPARENT,
                                         wxPENSTYLE_INVALID,
                                         -1,
                                         0,
                                         INT_MAX,
                                         9999};
        switch ( dice.Between(0, 2) )
        {
            case 0: m_box->ShowHoverFrame(dice.Coin()); break;
            case 1:
                m_box->SetHoverFrameStyle(kPenStyles[dice.Between(0, std::size(kPenStyles) - 1)]);
                break;
            default: m_box->SetBackgroundColour(dice.Colour()); break;
        }
    }

private:
    std::unique_ptr<wxBitmap> m_bitmaps[4];
    // Weak, because a handler may delete the box before the subject goes. The destructor then
    // deletes null, which does nothing, instead of deleting the box twice.
    wxWeakRef<pwxBmpCheckBox> m_box;
};

// One row of the test's parameters: a name and a way to make the subject. It is a factory rather
// than a finished subject because the test calls it again whenever a control has been removed.
struct SubjectKind
{
    // Becomes part of the test's name, so it must be unique among the rows and hold only letters,
    // digits and underscores. The text is not copied; string literals last long enough.
    const char* name;
    std::function<std::unique_ptr<Subject>(Dice& dice, wxWindow* parent)> create;
};

// GoogleTest finds this by argument type and prints the name where it would otherwise dump the
// bytes of the struct.
void PrintTo(const SubjectKind& kind, std::ostream* os)
{
    *os << kind.name;
}

// Makes a row for a subject that is constructed from the parent alone; the dice are ignored.
// CheckBoxSubject needs them, so its row spells out its own lambda.
template <class T>
SubjectKind Kind(const char* name)
{
    return {name, [](Dice&, wxWindow* p) { return std::make_unique<T>(p); }};
}

// Built during static initialisation, before the toolkit is up, which works because the rows hold
// only functions: no window is made until a test calls create. A new control joins the run with a
// row here.
const SubjectKind kSubjects[] = {
    Kind<AngularMeterSubject>("AngularMeter"),
    Kind<LinearMeterSubject>("LinearMeter"),
    Kind<AngularRegulatorSubject>("AngularRegulator"),
    Kind<LinearRegulatorSubject>("LinearRegulator"),
    Kind<LCDSubject>("LCDDisplay"),
    Kind<ClockSubject>("LCDClock"),
    {"BmpCheckBox", [](Dice& d, wxWindow* p) { return std::make_unique<CheckBoxSubject>(d, p); }},
    Kind<SwitcherSubject>("BmpSwitcher"),
};

class Randomized : public testing::TestWithParam<SubjectKind>
{};

// Now and then the owner deletes the control, or destroys it, from its handler of whatever the
// control sends during the next step.
std::vector<std::unique_ptr<pwxtest::RemovingOwner>> MaybeRemovingOwners(Dice& dice,
                                                                         wxWindow* owner)
{
    std::vector<std::unique_ptr<pwxtest::RemovingOwner>> owners;
    // One step in twenty, so about 100 of the default 2000; the other steps get an empty list and
    // no handler.
    if ( dice.Between(0, 19) != 0 )
        return owners;
    const pwxtest::Removal removal =
        dice.Coin() ? pwxtest::Removal::Delete : pwxtest::Removal::Destroy;
    const wxEventType sent[] = {pwxEVT_BMPCHECKBOX_CLICK, wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW,
                                pwxEVT_LINEARREG_CHANGE, pwxEVT_ANGULARREG_CHANGE};
    // One owner for each event type, all with the same way of removing, since it is not known
    // which of these events the step will cause.
    for ( wxEventType type : sent )
        owners.push_back(std::make_unique<pwxtest::RemovingOwner>(owner, type, removal));
    return owners;
}

TEST_P(Randomized, SurvivesAnySequenceOfCallsSizesAndMouseEvents)
{
    const unsigned seed = SeedFromEnvironment();
    const int steps = StepsFromEnvironment();
    // Printed and flushed before any control exists, so that the seed is not lost in a buffer when
    // the run crashes.
    std::printf("%s: PWX_RANDOM_SEED=%u PWX_RANDOM_STEPS=%d\n", GetParam().name, seed, steps);
    std::fflush(stdout);
    // The property is an int, so a seed above INT_MAX is recorded as negative: 4294967295 shows as
    // -1. The line printed above has it unsigned.
    RecordProperty("seed", static_cast<int>(seed));

    // This one generator feeds creation, steps, removals and sizes in turn. A draw added or taken
    // out anywhere shifts all later ones, so an old seed then gives a different run.
    Dice dice(seed);
    // Declared before the subject so that it is destroyed after it: the check box's subject
    // deletes its box while the parent still exists.
    pwxtest::TestFrame frame(wxSize(400, 300));
    new wxButton(frame.Parent(), wxID_ANY, "Sibling", wxPoint(300, 260));
    std::unique_ptr<Subject> subject = GetParam().create(dice, frame.Parent());
    ASSERT_TRUE(frame.ShowAndWaitForPaint(subject->Window()));

    int removals = 0;
    for ( int step = 0; step < steps; ++step )
    {
        {
            // Kept in the inner block, so the owners are gone before the resize and the timed
            // paint below, which both count on the subject's window being there.
            const auto owners = MaybeRemovingOwners(dice, frame.Parent());
            // The subject's own pointer may dangle after a removal and cannot be asked; the weak
            // reference turns null when the window is destroyed.
            const wxWeakRef<wxWindow> alive(subject->Window());
            pwxtest::RandomStep(dice, *subject);
            if ( !alive.get() )
            {
                ++removals;
                // The new subject is built before the old one is released. The replacement starts
                // with fresh settings, while the dice carry on from where they were.
                subject = GetParam().create(dice, frame.Parent());
                pwxtest::Pump();
            }
        }
        // The size is left in place, so the timed paint and the following steps meet it too, until
        // something resizes the control again.
        if ( dice.Between(0, 19) == 0 )
            ExtremeSizeStep(dice, subject->Window());

        // A steady clock, as a change of the system time during a paint would otherwise spoil the
        // measurement.
        const auto start = std::chrono::steady_clock::now();
        // Without this there might be nothing invalid, and Update() would return without painting;
        // with it the paint happens inside the measured span.
        subject->Window()->Refresh();
        subject->Window()->Update();
        const auto took = std::chrono::steady_clock::now() - start;
        ASSERT_LT(took, kPaintBound) << "paint after step " << step << ", seed " << seed;
        // A failed check inside a helper does not end this function, so it is looked for here. The
        // run stops at the first step that failed, with the step and seed to repeat it.
        if ( HasFatalFailure() || HasNonfatalFailure() )
            FAIL() << "after step " << step << ", seed " << seed;
    }
    // Recorded only when all steps were made; it tells how often a handler really removed the
    // control, as an armed step may send none of the events.
    RecordProperty("removals", removals);
}

INSTANTIATE_TEST_SUITE_P(EveryControl, Randomized, testing::ValuesIn(kSubjects),
                         [](const testing::TestParamInfo<SubjectKind>& row) {
                             // Names each test after its control instead of its index, so that one
                             // can be picked with a filter such as *LCDClock.
                             return std::string(row.param.name);
                         });

}  // namespace
