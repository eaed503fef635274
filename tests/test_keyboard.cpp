// The keyboard and the wheel on the input controls, the focus of every control, and the look of
// a disabled input control: real keys (wxUIActionSimulator) and real wheel notches (xdotool,
// through the X server's test extension) under the X server, read back from the screen.
#include <pwx/angularmeter.h>
#include <pwx/angularregulator.h>
#include <pwx/bmpcheckbox.h>
#include <pwx/bmpswitcher.h>
#include <pwx/events.h>
#include <pwx/keyboard.h>
#include <pwx/lcdclock.h>
#include <pwx/lcddisplay.h>
#include <pwx/linearmeter.h>
#include <pwx/linearregulator.h>

#include "wxtest.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#ifdef __WXMSW__
#include <wx/msw/wrapwin.h>
#endif

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

using pwxtest::PixelAt;

namespace {

// Given to the regulators and the check box under test, so that GetLastId can show that a change
// or click event carries its sender's id.
constexpr int kId = 4711;

}  // namespace

// ---------------------------------------------------------------------------------------------
// The arithmetic of pwx/keyboard.h.

TEST(KeyboardKeys, AskForTheValueOfEachKeyHeldWithinTheRange)
{
    // Each row moves from by a step of 1 or by page, or jumps to a bound, with the result held in
    // min .. max. Page Up from 9 with a page of 3 would reach 12 and is expected as 10; Up from
    // -50 gives -49 and is expected as 0. The two rows at the ends of int expect a bound where a
    // plain int sum would overflow.
    const struct
    {
        const char* name;
        int key;
        int from;
        int min;
        int max;
        int page;
        // Empty for a key that asks for no value at all. That differs from a key that asks for the
        // value already held: Up at 10 expects 10, not an empty result.
        std::optional<int> expected;
    } cases[] = {
        {"Up", WXK_UP, 5, 0, 10, 3, 6},
        {"Right", WXK_RIGHT, 5, 0, 10, 3, 6},
        {"Down", WXK_DOWN, 5, 0, 10, 3, 4},
        {"Left", WXK_LEFT, 5, 0, 10, 3, 4},
        {"Page Up", WXK_PAGEUP, 5, 0, 10, 3, 8},
        {"Page Down", WXK_PAGEDOWN, 5, 0, 10, 3, 2},
        {"Home", WXK_HOME, 5, 0, 10, 3, 0},
        {"End", WXK_END, 5, 0, 10, 3, 10},
        {"keypad Up", WXK_NUMPAD_UP, 5, 0, 10, 3, 6},
        {"keypad Left", WXK_NUMPAD_LEFT, 5, 0, 10, 3, 4},
        {"keypad Page Down", WXK_NUMPAD_PAGEDOWN, 5, 0, 10, 3, 2},
        {"keypad End", WXK_NUMPAD_END, 5, -7, 10, 3, 10},
        {"keypad Home", WXK_NUMPAD_HOME, 5, -7, 10, 3, -7},
        {"Up at the maximum", WXK_UP, 10, 0, 10, 3, 10},
        {"Down at the minimum", WXK_DOWN, 0, 0, 10, 3, 0},
        {"Page Up a step short of the maximum", WXK_PAGEUP, 9, 0, 10, 3, 10},
        {"Page Down a step above the minimum", WXK_PAGEDOWN, 1, 0, 10, 3, 0},
        {"Up from below the range", WXK_UP, -50, 0, 10, 3, 0},
        {"Down from above the range", WXK_DOWN, 50, 0, 10, 3, 10},
        {"Page Up at the end of int", WXK_PAGEUP, INT_MAX - 1, INT_MIN, INT_MAX, INT_MAX, INT_MAX},
        {"Page Down at the end of int", WXK_PAGEDOWN, INT_MIN + 1, INT_MIN, INT_MAX, INT_MAX,
         INT_MIN},
        {"Tab", WXK_TAB, 5, 0, 10, 3, std::nullopt},
        {"Space", WXK_SPACE, 5, 0, 10, 3, std::nullopt},
        {"a letter", 'A', 5, 0, 10, 3, std::nullopt},
    };
    for ( const auto& c : cases )
        EXPECT_EQ(pwx::keyboard::ValueForKey(c.key, c.from, c.min, c.max, c.page), c.expected)
            << c.name;
}

TEST(KeyboardPage, IsATenthOfTheRangeAndAtLeastOne)
{
    // The division rounds down and the result is raised to 1 where it would be 0: 19 / 10 is 1,
    // and 5 / 10 is 0 and so becomes 1. In the last row the width of the range is 4294967295,
    // which does not fit in a 32-bit int, so the difference has to be taken in a wider type.
    const struct
    {
        int min;
        int max;
        int page;
    } cases[] = {
        {0, 100, 10}, {-50, 50, 10}, {0, 19, 1},
        {0, 5, 1},    {0, 0, 1},     {INT_MIN, INT_MAX, 429496729},
    };
    for ( const auto& c : cases )
        EXPECT_EQ(pwx::keyboard::DefaultPageSize(c.min, c.max), c.page) << c.min << " .. " << c.max;
}

TEST(KeyboardWheel, CountsWholeNotchesAndKeepsWhatIsLeftOfOne)
{
    // The rows are one sequence, not separate cases, because the remainder of a turn goes into the
    // next. The 60 that gives 0 is kept and makes 120 with the following 60, hence 1; then -30
    // gives 0 and -90 completes -120, hence -1. A delta of 0 must count no notch rather than be
    // divided by.
    const struct
    {
        int rotation;
        int delta;
        int notches;
    } turns[] = {
        {120, 120, 1}, {-240, 120, -2}, {60, 120, 0}, {60, 120, 1},
        {-30, 120, 0}, {-90, 120, -1},  {50, 0, 0},   {360, 120, 3},
    };
    // One object serves all the rows; a new one for each turn would lose the part of a notch left
    // over from the turn before.
    pwx::keyboard::WheelNotches wheel;
    int turn = 0;
    for ( const auto& t : turns )
        EXPECT_EQ(wheel.Take(t.rotation, t.delta), t.notches) << "turn " << turn++;
}

TEST(KeyboardEvents, GoOnToTheParentExactlyWhenTheRegulatorUsesNone)
{
    // The value held, the minimum, the maximum and the page, as the expected values show: Up gives
    // 6, Page Down 5 - 3 = 2 and End 10.
    const pwx::keyboard::Setting setting{5, 0, 10, 3};
    const struct
    {
        const char* what;
        int code;
        bool takesKeys;
        std::optional<int> value;  // none: the event goes on
    } keys[] = {
        {"Up", WXK_UP, true, 6},
        {"Page Down", WXK_PAGEDOWN, true, 2},
        {"End", WXK_END, true, 10},
        {"a letter", 'Q', true, std::nullopt},
        {"Tab", WXK_TAB, true, std::nullopt},
        {"Up, taking no keys", WXK_UP, false, std::nullopt},
    };
    for ( const auto& k : keys )
    {
        SCOPED_TRACE(k.what);
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = k.code;
        // An empty setting stands for a regulator that takes no keys at the moment, so even Up has
        // to be passed on.
        const auto taken = k.takesKeys ? std::optional(setting) : std::nullopt;
        EXPECT_EQ(pwx::keyboard::ValueForKeyEvent(event, taken), k.value);
        // A skipped event continues to the parent in wxWidgets. A key that yields a value must
        // therefore stay unskipped, or the parent would act on it too, and one that yields none
        // must be skipped, or Tab and the host's own keys would be swallowed.
        EXPECT_EQ(event.GetSkipped(), !k.value);
    }

    // Half notches, so that a turn the regulator leaves alone shows in the next one's count.
    const struct
    {
        const char* what;
        wxMouseWheelAxis axis;
        bool takesKeys;
        std::optional<int> value;
        // Kept apart from value because the two do not follow from each other for the wheel: the
        // first half notch yields no value yet is used up, so it must not reach the parent as
        // well.
        bool skipped;
    } turns[] = {
        {"half a notch away", wxMOUSE_WHEEL_VERTICAL, true, std::nullopt, false},
        {"sideways", wxMOUSE_WHEEL_HORIZONTAL, true, std::nullopt, true},
        {"away, taking no wheel", wxMOUSE_WHEEL_VERTICAL, false, std::nullopt, true},
        {"the other half away", wxMOUSE_WHEEL_VERTICAL, true, 6, false},
    };
    // Shared by the four turns of 60. Only the first and the last may be counted, 60 + 60 = 120,
    // one notch from 5 to 6. If the sideways turn or the one not taken were added, the last turn
    // would find another remainder and the values would no longer match.
    pwx::keyboard::WheelNotches wheel;
    for ( const auto& t : turns )
    {
        SCOPED_TRACE(t.what);
        wxMouseEvent event(wxEVT_MOUSEWHEEL);
        event.m_wheelAxis = t.axis;
        event.m_wheelRotation = 60;
        event.m_wheelDelta = 120;
        const auto taken = t.takesKeys ? std::optional(setting) : std::nullopt;
        EXPECT_EQ(pwx::keyboard::ValueForWheelEvent(event, taken, wheel), t.value);
        EXPECT_EQ(event.GetSkipped(), t.skipped);
    }
}

// ---------------------------------------------------------------------------------------------
// Real keys and notches.

namespace {

// What differs between the two regulators in these tests.
template <class Control>
struct Regulator;

// The typed tests below are written once against these static members. Shown reads what the
// control's face currently displays, and ShownFor works out what it should display for a value, so
// comparing them finds a value that changed without its face following.
template <>
struct Regulator<pwxAngularRegulator>
{
    static const wxEventTypeTag<wxCommandEvent>& Change() { return pwxEVT_ANGULARREG_CHANGE; }
    static wxSize Size() { return wxSize(100, 100); }
    // Where the face shows the value: the knob's box.
    static wxRect Shown(const pwxAngularRegulator& knob) { return knob.GetKnobRect(); }
    // Where it shows @a value in the default range and arc.
    static wxRect ShownFor(const pwxAngularRegulator& knob, int value)
    {
        namespace ar = pwx::angularregulator;
        // The range 0 .. 100 and the arc -45 .. 225 are written out rather than read from the
        // knob, so ShownFor holds only while a test leaves both at their defaults. The start angle
        // appears again in the next statement and has to agree with this one.
        const double k = ar::DegreesPerUnit(0, 100, -45, 225);
        return ar::KnobRect(
            ar::KnobCentre(ar::DialFor(knob.GetClientSize()), ar::KnobRadiansFor(value, -45, k)));
    }
};

template <>
struct Regulator<pwxLinearRegulator>
{
    static const wxEventTypeTag<wxCommandEvent>& Change() { return pwxEVT_LINEARREG_CHANGE; }
    static wxSize Size() { return wxSize(200, 30); }
    // Where the face shows the value: the bar, by its length.
    static wxRect Shown(const pwxLinearRegulator& slide)
    {
        // The length becomes the width of a rectangle one pixel high, so that the slide and the
        // knob both answer with a wxRect and the tests can compare either with the same code.
        return wxRect(0, 0, slide.GetBarLength(), 1);
    }
    static wxRect ShownFor(const pwxLinearRegulator& slide, int value)
    {
        // Worked out from the client size and the default range 0 .. 100, not from the slide's own
        // bar length, which is the thing being checked.
        const int length = pwx::linearmeter::InnerLength(true, slide.GetClientSize());
        return wxRect(0, 0,
                      pwx::linearregulator::BarLength(
                          value, 0, pwx::linearregulator::Scale(length, 0, 100), length),
                      1);
    }
};

// The client area as the screen shows it after a synchronous repaint, in device pixels.
wxImage Capture(wxWindow* window)
{
    // Refresh only marks the window as needing a repaint; Update carries the repaint out now.
    // Without it the pixels read next could still be those of the state before.
    window->Refresh();
    window->Update();
    return pwxtest::ReadClientDevicePixels(window);
}

// The pixels where @a a and @a b differ that lie off the band where the focus indicator runs,
// one logical pixel either side of its line, in images of @a scale device pixels per logical
// pixel.
int DifferingOffTheIndicator(const wxImage& a, const wxImage& b, double scale)
{
    const int w = a.GetWidth();
    const int h = a.GetHeight();
    const int bandStart = static_cast<int>((pwx::detail::kFocusInset - 1) * scale);
    const int bandEnd = static_cast<int>((pwx::detail::kFocusInset + 2) * scale);
    int count = 0;
    for ( int y = 0; y < h; ++y )
        for ( int x = 0; x < w; ++x )
        {
            const int fromEdge = std::min({x, y, w - 1 - x, h - 1 - y});
            const bool onBand = fromEdge >= bandStart && fromEdge < bandEnd;
            count += !onBand && PixelAt(a, x, y) != PixelAt(b, x, y);
        }
    return count;
}

// A notch of the real wheel where the pointer is. On X, button 4 turns away from the user, 5
// towards; the toolkit's input simulator has no wheel, so on Windows the notch is sent as the
// mouse's own input, a positive delta away.
void TurnWheel(bool away)
{
#ifdef __WXMSW__
    INPUT notch{};
    notch.type = INPUT_MOUSE;
    notch.mi.dwFlags = MOUSEEVENTF_WHEEL;
    notch.mi.mouseData = static_cast<DWORD>(away ? WHEEL_DELTA : -WHEEL_DELTA);
    ASSERT_EQ(SendInput(1, &notch, sizeof(notch)), 1u) << "the wheel's notch was not taken";
#else
    const int status = std::system(away ? "xdotool click 4" : "xdotool click 5");
    ASSERT_EQ(status, 0) << "xdotool (installed by scripts/setup.sh) sends the wheel's notches";
#endif
}

// A parent with a button before the control under test and one after it, in Tab order.
class KeyboardHost
{
public:
    // Tab follows the order in which the windows were created, so the order of calls matters:
    // construct the host, create the control on Parent(), then call Show, which adds the second
    // button.
    KeyboardHost()
        : m_frame(wxSize(400, 300))
    {
        m_before = new wxButton(m_frame.Parent(), wxID_ANY, "before", wxPoint(10, 250));
    }

    wxWindow* Parent() const { return m_frame.Parent(); }
    wxButton* Before() const { return m_before; }
    // Null until Show has run.
    wxButton* After() const { return m_after; }

    // Makes the button after @a control, shows the frame and moves the pointer onto the
    // frame, away from the controls: without a window manager the keys go to the window
    // under the pointer.
    bool Show(wxWindow* control)
    {
        m_after = new wxButton(m_frame.Parent(), wxID_ANY, "after", wxPoint(200, 250));
        // The keys and captures need a window that is really on the screen, so this waits until
        // the control itself has been painted.
        if ( !m_frame.ShowAndWaitForPaint(control) )
            return false;
        // The simulator works in screen coordinates, hence the conversion from the frame's client
        // area.
        m_sim.MouseMove(m_frame->ClientToScreen(wxPoint(390, 200)));
        pwxtest::Pump(50);
        return true;
    }

    // Gives @a window the focus; false when it does not take it.
    static bool Focus(wxWindow* window)
    {
        // The toolkit counts a focus asked for as given at once: the event says it arrived.
        const bool had = window->HasFocus();
        // Bound before SetFocus so that the event cannot slip by uncounted. A window that already
        // had the focus gets no new event, which is why that is noted first: otherwise the wait
        // would run its full second and report failure.
        pwxtest::EventCounter focused(window, wxEVT_SET_FOCUS);
        window->SetFocus();
        const bool arrived =
            had || pwxtest::PumpUntil([&] { return focused.GetCount() > 0; }, 1000);
        pwxtest::Pump(20);
        return arrived;
    }

    // Presses and releases @a key, then pumps until @a receiver (the window with the focus)
    // has seen the release and @a done holds.
    bool Press(int key, wxWindow* receiver, const std::function<bool()>& done)
    {
        // Counts from this moment on, so the release of an earlier key cannot be taken for this
        // one's.
        pwxtest::EventCounter released(receiver, wxEVT_KEY_UP);
        m_sim.Char(key);
        // Both conditions are needed. For a key that should change nothing, done holds from the
        // start, and only the release shows that the key has arrived; for one that does change
        // something, done also waits for its effect.
        const bool arrived = pwxtest::PumpUntil([&] { return released.GetCount() > 0 && done(); });
        // A little more time after the expected result, so that a surplus second event would be in
        // the counters when the caller checks them.
        pwxtest::Pump(10);
        return arrived;
    }

    // Presses Tab from @a from and says where the focus went.
    wxWindow* TabFrom(wxWindow* from)
    {
        // Null tells a focus that could not be given from one that Tab then moved.
        if ( !Focus(from) )
            return nullptr;
        m_sim.Char(WXK_TAB);
        // The outcome of the wait is deliberately not needed: if the focus stays put for a second,
        // the window returned is from itself and the caller's comparison fails.
        pwxtest::PumpUntil([&] { return wxWindow::FindFocus() != from; }, 1000);
        return wxWindow::FindFocus();
    }

    // Moves the pointer over @a window's client point @a point.
    void PointAt(wxWindow* window, const wxPoint& point)
    {
        m_sim.MouseMove(window->ClientToScreen(point));
        pwxtest::Pump(50);
    }

private:
    pwxtest::TestFrame m_frame;
    // The buttons, like the controls under test, are children of the frame's parent window.
    // wxWidgets destroys children with their parent, so nothing here deletes them.
    wxButton* m_before;
    wxButton* m_after = nullptr;
    wxUIActionSimulator m_sim;
};

}  // namespace

template <class Control>
class RegulatorKeyboard : public testing::Test
{
protected:
    // Runs before each test for each of the two types, with the host and its first button already
    // built. A fatal failure here keeps the test body from running, so the bodies can rely on a
    // control that is shown. The keyboard use is left at its default, off.
    void SetUp() override
    {
        m_control = new Control(m_host.Parent(), kId, "", wxPoint(20, 20),
                                Regulator<Control>::Size(), wxNO_BORDER);
        ASSERT_TRUE(m_host.Show(m_control));
    }

    KeyboardHost m_host;
    Control* m_control = nullptr;
};

using Regulators = testing::Types<pwxAngularRegulator, pwxLinearRegulator>;
// The name generator is GoogleTest's own default, given because the macro's variadic tail may
// not stay empty in standard C++.
TYPED_TEST_SUITE(RegulatorKeyboard, Regulators, testing::internal::DefaultNameGenerator);

// Plays a sequence of real keys in which each step starts from the value the step before left, and
// checks the value, the event and the face after each one.
TYPED_TEST(RegulatorKeyboard, EachKeySetsTheValueHeldInTheRangeAndSendsOneChangeLikeADrag)
{
    using Traits = Regulator<TypeParam>;
    TypeParam* control = this->m_control;
    EXPECT_FALSE(control->IsKeyboardEnabled()) << "off by default";
    // Has to come before the focus is asked for: a regulator without keyboard use refuses it.
    control->EnableKeyboard();
    ASSERT_TRUE(KeyboardHost::Focus(control));

    // Counted at the parent, since a command event travels up from the control and that is where
    // an owner would normally handle it.
    pwxtest::EventCounter changes(this->m_host.Parent(), Traits::Change());
    // INT_MIN lies outside the range, so an event that was never seen cannot pass for a correct
    // value.
    int valueInEvent = INT_MIN;
    int valueCarried = INT_MIN;
    wxRect shownInEvent;
    // Runs while the event is being handled and so records what an owner's handler would find at
    // that moment, which may differ from the state once the key is done.
    changes.OnEach([&](wxEvent& event) {
        EXPECT_EQ(event.GetEventType(), Traits::Change());
        valueInEvent = control->GetValue();
        valueCarried = static_cast<wxCommandEvent&>(event).GetInt();
        shownInEvent = Traits::Shown(*control);
    });
    // From 0 in the default range 0 .. 100, whose page is 10.
    const struct
    {
        const char* key;
        int code;
        int value;
    } steps[] = {
        {"Right", WXK_RIGHT, 1},
        {"Up", WXK_UP, 2},
        {"Page Up", WXK_PAGEUP, 12},
        {"Page Down", WXK_PAGEDOWN, 2},
        {"Left", WXK_LEFT, 1},
        {"Down", WXK_DOWN, 0},
        {"Down at the minimum", WXK_DOWN, 0},
        {"Page Down", WXK_PAGEDOWN, 0},
        {"End", WXK_END, 100},
        {"Up at the maximum", WXK_UP, 100},
        {"Page Up", WXK_PAGEUP, 100},
        {"Page Down", WXK_PAGEDOWN, 90},
        {"Home", WXK_HOME, 0},
        {"Home again", WXK_HOME, 0},
        {"a letter", 'Q', 0},
    };
    // The expected total so far; value is what the previous step left. Right takes 0 to 1 and
    // raises the total to 1, while Down at 0 leaves both as they are.
    int sent = 0;
    int value = 0;
    for ( const auto& step : steps )
    {
        SCOPED_TRACE(step.key);
        const bool changed = step.value != value;
        // Has to be read before the key is pressed, to be compared with what the face showed
        // during the event.
        const wxRect shownBefore = Traits::Shown(*control);
        sent += changed;
        ASSERT_TRUE(
            this->m_host.Press(step.code, control, [&] { return changes.GetCount() == sent; }));
        // Checked again although the wait already required it: Press pumps on for a moment
        // afterwards, and a second change sent in that time would show here.
        EXPECT_EQ(changes.GetCount(), sent) << "one change per key that changes the value";
        EXPECT_EQ(control->GetValue(), step.value);
        EXPECT_EQ(Traits::Shown(*control), Traits::ShownFor(*control, step.value));
        if ( changed )
        {
            EXPECT_EQ(changes.GetLastId(), kId);
            EXPECT_EQ(changes.GetLastObject(), control);
            EXPECT_EQ(valueInEvent, step.value) << "the new value is there for the owner";
            EXPECT_EQ(valueCarried, step.value) << "and the event carries it";
            // Asserted for the knob alone; nothing is claimed here about when the slide's bar
            // changes its length.
            if ( std::is_same_v<TypeParam, pwxAngularRegulator> )
            {
                EXPECT_EQ(shownInEvent, shownBefore) << "the knob moves after the event, as a drag";
            }
        }
        value = step.value;
    }
}

// The arrows and pages are the regulator's, Tab is still the parent's, both ways.
TYPED_TEST(RegulatorKeyboard, TabStillMovesTheFocusOnWithTheKeyboardEnabled)
{
    this->m_control->EnableKeyboard();
    EXPECT_EQ(this->m_host.TabFrom(this->m_control), this->m_host.After());
    ASSERT_TRUE(KeyboardHost::Focus(this->m_control));
    wxUIActionSimulator sim;
    sim.Char(WXK_TAB, wxMOD_SHIFT);
    pwxtest::PumpUntil([&] { return wxWindow::FindFocus() != this->m_control; }, 1000);
    EXPECT_EQ(wxWindow::FindFocus(), this->m_host.Before());
}

TYPED_TEST(RegulatorKeyboard, PagesAreTheSizeSetOrATenthOfTheRange)
{
    using Traits = Regulator<TypeParam>;
    TypeParam* control = this->m_control;
    control->EnableKeyboard();
    ASSERT_TRUE(KeyboardHost::Focus(control));
    pwxtest::EventCounter changes(this->m_host.Parent(), Traits::Change());
    // The rows share one control, so the second also shows that 0 brings back the default after a
    // page of 7 was set. A negative size counts as the default too, and a range of 5 gets a page
    // of 1.
    const struct
    {
        int min;
        int max;
        int pageSize;  // set; 0 for the default
        int page;      // what a page then is
    } cases[] = {{0, 100, 7, 7}, {0, 100, 0, 10}, {0, 100, -3, 10}, {0, 500, 0, 50}, {0, 5, 0, 1}};
    int sent = 0;
    for ( const auto& c : cases )
    {
        SCOPED_TRACE(testing::Message()
                     << c.min << " .. " << c.max << ", page size " << c.pageSize);
        control->SetValueRange(c.min, c.max);
        control->SetPageSize(c.pageSize);
        EXPECT_EQ(control->GetPageSize(), c.page);
        // Waits for the value rather than for an event, because Home sends no change when the
        // value is at the minimum already, as in the first row.
        ASSERT_TRUE(
            this->m_host.Press(WXK_HOME, control, [&] { return control->GetValue() == c.min; }));
        // Read only after Home, whose change, if there was one, must not be counted as the page's.
        sent = changes.GetCount();
        // In each row the minimum plus the page lies within the range, so the page moves the value
        // in full and sends exactly one change.
        ASSERT_TRUE(this->m_host.Press(WXK_PAGEUP, control,
                                       [&] { return changes.GetCount() == sent + 1; }));
        EXPECT_EQ(control->GetValue(), c.min + c.page);
    }
}

TYPED_TEST(RegulatorKeyboard, EachNotchOfTheWheelIsOneStepHeldInTheRange)
{
    using Traits = Regulator<TypeParam>;
    TypeParam* control = this->m_control;
    control->EnableKeyboard();
    // So narrow a range meets both limits within a few notches: 1, 2, held at 2, then 1, 0, held
    // at 0. The final notch away gives 1 at once, so the notch spent at the minimum is not owed.
    control->SetValueRange(0, 2);
    pwxtest::EventCounter changes(this->m_host.Parent(), Traits::Change());
    // A notch at a limit sends no change, so the wheel event itself is the only sign that it has
    // arrived.
    pwxtest::EventCounter notches(control, wxEVT_MOUSEWHEEL);
    // The wheel goes to the window under the pointer, with the focus or without it.
    this->m_host.PointAt(control, wxPoint(control->GetClientSize().x / 2, 3));
    const struct
    {
        bool away;
        int value;
    } turns[] = {{true, 1}, {true, 2}, {true, 2}, {false, 1}, {false, 0}, {false, 0}, {true, 1}};
    int sent = 0;
    int value = 0;
    for ( const auto& turn : turns )
    {
        SCOPED_TRACE(testing::Message() << "to " << turn.value);
        sent += turn.value != value;
        // Taken before the wheel turns, so that the wait below is for this notch and not satisfied
        // by an earlier one.
        const int seen = notches.GetCount();
        TurnWheel(turn.away);
        ASSERT_TRUE(pwxtest::PumpUntil(
            [&] { return notches.GetCount() > seen && changes.GetCount() == sent; }));
        pwxtest::Pump(10);
        EXPECT_EQ(changes.GetCount(), sent);
        EXPECT_EQ(control->GetValue(), turn.value);
        EXPECT_EQ(changes.GetLastObject(), control);
        value = turn.value;
    }
}

// Goes through three states in turn, off, on and off again, the last with the focus still on the
// control.
TYPED_TEST(RegulatorKeyboard, WithoutTheKeyboardItIsNoTabStopAndIgnoresKeysAndWheel)
{
    using Traits = Regulator<TypeParam>;
    TypeParam* control = this->m_control;
    EXPECT_FALSE(control->AcceptsFocus());
    EXPECT_FALSE(control->AcceptsFocusFromKeyboard());
    // The control lies between the two buttons in Tab order, so reaching the second from the first
    // proves that it was passed over.
    EXPECT_EQ(this->m_host.TabFrom(this->m_host.Before()), this->m_host.After());
    {
        pwxtest::EventCounter focused(control, wxEVT_SET_FOCUS);
        control->SetFocus();
        // An event that should not come cannot be waited for, so the test gives it a fixed time to
        // turn up.
        pwxtest::Pump(100);
        EXPECT_EQ(focused.GetCount(), 0) << "nor does it take the focus it is given";
    }

    control->EnableKeyboard();
    EXPECT_TRUE(control->AcceptsFocusFromKeyboard());
    // This also leaves the focus on the control, which the keys sent further down depend on.
    EXPECT_EQ(this->m_host.TabFrom(this->m_host.Before()), control) << "a Tab stop now";

    // The keys still reach it once the keyboard use ends with the focus on it.
    control->EnableKeyboard(false);
    EXPECT_FALSE(control->AcceptsFocus());
    pwxtest::EventCounter changes(this->m_host.Parent(), Traits::Change());
    // Each of these keys would raise the value from 0 if it were used, so one that got through
    // could not go unnoticed. The condition is trivially true: only the release is awaited.
    for ( int key : {WXK_UP, WXK_END, WXK_PAGEUP} )
        ASSERT_TRUE(this->m_host.Press(key, control, [] { return true; })) << key;
    pwxtest::EventCounter notches(control, wxEVT_MOUSEWHEEL);
    this->m_host.PointAt(control, wxPoint(control->GetClientSize().x / 2, 3));
    TurnWheel(true);
    // Makes sure the notch has reached the control; otherwise the unchanged value below would
    // prove nothing.
    ASSERT_TRUE(pwxtest::PumpUntil([&] { return notches.GetCount() > 0; }));
    pwxtest::Pump(20);
    EXPECT_EQ(control->GetValue(), 0);
    EXPECT_EQ(changes.GetCount(), 0);
}

TYPED_TEST(RegulatorKeyboard, ADisabledRegulatorIgnoresKeysAndWheel)
{
    using Traits = Regulator<TypeParam>;
    TypeParam* control = this->m_control;
    control->EnableKeyboard();
    // The focus is given while the control can still take it, and the control is disabled
    // afterwards.
    ASSERT_TRUE(KeyboardHost::Focus(control));
    control->Disable();
    pwxtest::EventCounter changes(this->m_host.Parent(), Traits::Change());

    // The real keys: the toolkit sends them nowhere near a disabled window.
    wxUIActionSimulator sim;
    // Sent without Press, which would wait for a key release at the control that a disabled window
    // does not get.
    for ( int key : {WXK_UP, WXK_END, WXK_PAGEUP} )
        sim.Char(key);
    this->m_host.PointAt(control, wxPoint(control->GetClientSize().x / 2, 3));
    TurnWheel(true);
    pwxtest::Pump(200);
    // And the same events dispatched to the control itself, as a host might.
    wxKeyEvent key(wxEVT_KEY_DOWN);
    // ProcessEvent goes around the toolkit's own filtering, so this exercises the control's
    // handling while disabled. End would set 100 and the full notch below would add a step, so
    // either would show in the value.
    key.m_keyCode = WXK_END;
    key.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(key);
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.m_wheelRotation = 120;
    wheel.m_wheelDelta = 120;
    wheel.SetEventObject(control);
    control->GetEventHandler()->ProcessEvent(wheel);

    EXPECT_EQ(control->GetValue(), 0);
    EXPECT_EQ(changes.GetCount(), 0);
}

namespace {

pwxBmpCheckBox* MakeCheckBox(wxWindow* parent)
{
    return pwxtest::MakeSolidCheckBox(parent, kId, wxPoint(20, 20));
}

}  // namespace

TEST(CheckBoxKeyboard, SpaceTogglesLikeAClickOnlyWithTheKeyboardEnabled)
{
    KeyboardHost host;
    pwxBmpCheckBox* box = MakeCheckBox(host.Parent());
    ASSERT_TRUE(host.Show(box));
    EXPECT_FALSE(box->IsKeyboardEnabled());
    EXPECT_FALSE(box->AcceptsFocus());
    EXPECT_EQ(host.TabFrom(host.Before()), host.After()) << "no Tab stop by default";

    // Switched on after the control has been shown, so the Tab order has to take it up at run
    // time.
    box->EnableKeyboard();
    EXPECT_EQ(host.TabFrom(host.Before()), box) << "a Tab stop with the keyboard";
    pwxtest::EventCounter clicks(host.Parent(), pwxEVT_BMPCHECKBOX_CLICK);
    bool pressedInEvent = false;
    // Neither 0 nor 1, the two states an event can carry, so a click event that never came is
    // noticed.
    int carried = -1;
    clicks.OnEach([&](wxEvent& event) {
        pressedInEvent = box->IsPressed();
        carried = static_cast<wxCommandEvent&>(event).GetInt();
    });
    const struct
    {
        const char* key;
        int code;
        bool pressed;
        // The total so far, not the clicks of this step: it stays at 1 through Return and the
        // letter.
        int clicks;
    } steps[] = {
        {"Space", WXK_SPACE, true, 1},     {"Return", WXK_RETURN, true, 1},
        {"a letter", 'X', true, 1},        {"Space again", WXK_SPACE, false, 2},
        {"and again", WXK_SPACE, true, 3},
    };
    for ( const auto& step : steps )
    {
        SCOPED_TRACE(step.key);
        ASSERT_TRUE(host.Press(step.code, box, [&] { return clicks.GetCount() == step.clicks; }));
        EXPECT_EQ(box->IsPressed(), step.pressed);
        EXPECT_EQ(clicks.GetCount(), step.clicks);
        // For a key that sends nothing, this and the checks after it still see the last click,
        // which remains right because the state has not changed since.
        EXPECT_EQ(clicks.GetLastId(), kId);
        EXPECT_EQ(clicks.GetLastObject(), box);
        EXPECT_EQ(pressedInEvent, box->IsPressed()) << "sent after the flag flipped";
        EXPECT_EQ(carried, box->IsPressed() ? 1 : 0) << "the event carries the state";
    }

    // The Space still reaches it once the keyboard use ends with the focus on it.
    box->EnableKeyboard(false);
    ASSERT_TRUE(host.Press(WXK_SPACE, box, [] { return true; }));
    // Still pressed from the third Space of the table; a toggle here would have released it and
    // sent a fourth click.
    EXPECT_TRUE(box->IsPressed());
    EXPECT_EQ(clicks.GetCount(), 3);
}

namespace {

struct DisplayOnlyControl
{
    const char* name;
    std::function<wxWindow*(wxWindow*)> make;
};

const DisplayOnlyControl kDisplayOnlyControls[] = {
    {"dial meter",
     [](wxWindow* p) {
         return new pwxAngularMeter(p, wxID_ANY, "", wxPoint(20, 20), wxSize(100, 100), 0);
     }},
    {"bar meter",
     [](wxWindow* p) {
         return new pwxLinearMeter(p, wxID_ANY, "", wxPoint(20, 20), wxSize(200, 30), 0);
     }},
    {"read-out",
     [](wxWindow* p) { return new pwxLCDDisplay(p, wxPoint(20, 20), wxSize(120, 40)); }},
    {"clock", [](wxWindow* p) { return new pwxLCDClock(p, wxPoint(20, 20), wxSize(120, 40)); }},
    {"switcher",
     [](wxWindow* p) {
         return new pwxBmpSwitcher(p, wxID_ANY, "", wxPoint(20, 20), wxSize(40, 40), 0);
     }},
};

}  // namespace

TEST(DisplayOnlyControls, AreNeverTabStops)
{
    for ( const auto& c : kDisplayOnlyControls )
    {
        SCOPED_TRACE(c.name);
        KeyboardHost host;
        wxWindow* control = c.make(host.Parent());
        ASSERT_TRUE(host.Show(control));
        EXPECT_FALSE(control->AcceptsFocus());
        EXPECT_FALSE(control->AcceptsFocusFromKeyboard());
        EXPECT_EQ(host.TabFrom(host.Before()), host.After());
    }
}

// Neither asked for the focus nor clicked does a display-only control take it: it stays where
// it was (wxMSW gives the focus to any window asked, and to a clicked one that accepts it).
TEST(DisplayOnlyControls, RefuseTheFocusAskedForOrClicked)
{
    for ( const auto& c : kDisplayOnlyControls )
    {
        SCOPED_TRACE(c.name);
        KeyboardHost host;
        wxWindow* control = c.make(host.Parent());
        ASSERT_TRUE(host.Show(control));
        ASSERT_TRUE(KeyboardHost::Focus(host.Before()));
        pwxtest::EventCounter focused(control, wxEVT_SET_FOCUS);
        control->SetFocus();
        pwxtest::Pump(100);
        EXPECT_EQ(wxWindow::FindFocus(), host.Before()) << "asked for";
        wxUIActionSimulator sim;
        host.PointAt(control, wxPoint(control->GetClientSize().x / 2, 3));
        sim.MouseClick();
        pwxtest::Pump(100);
        EXPECT_EQ(wxWindow::FindFocus(), host.Before()) << "clicked";
        EXPECT_EQ(focused.GetCount(), 0);
    }
}

// ---------------------------------------------------------------------------------------------
// What the face shows: the focus indicator and the disabled look, for each input control.

namespace {

// The input controls are handled as plain wxWindow here, so each row brings its own way to make
// one and to switch its keyboard on. The second function casts to the concrete class and may be
// given only a window made by the same row.
struct InputControl
{
    const char* name;
    std::function<wxWindow*(wxWindow*)> make;
    std::function<void(wxWindow*)> enableKeyboard;
};

const InputControl kInputControls[] = {
    {"knob",
     [](wxWindow* p) -> wxWindow* {
         return new pwxAngularRegulator(p, kId, "", wxPoint(20, 20), wxSize(100, 100), wxNO_BORDER);
     },
     [](wxWindow* w) { static_cast<pwxAngularRegulator*>(w)->EnableKeyboard(); }},
    {"slide",
     [](wxWindow* p) -> wxWindow* {
         auto* slide =
             new pwxLinearRegulator(p, kId, "", wxPoint(20, 20), wxSize(200, 30), wxNO_BORDER);
         slide->SetValue(60);
         return slide;
     },
     [](wxWindow* w) { static_cast<pwxLinearRegulator*>(w)->EnableKeyboard(); }},
    // The demo's: painted from its shared faces, not composed, while it shows no value text.
    {"slide without value text",
     [](wxWindow* p) -> wxWindow* {
         auto* slide =
             new pwxLinearRegulator(p, kId, "", wxPoint(20, 20), wxSize(50, 200), wxNO_BORDER);
         slide->SetHorizontal(false);
         slide->ShowValueText(false);
         slide->AddTag(30);
         slide->AddTag(80);
         slide->SetValue(40);
         return slide;
     },
     [](wxWindow* w) { static_cast<pwxLinearRegulator*>(w)->EnableKeyboard(); }},
    // Mirrored by the toolkit's context: its paints compose the whole picture.
    {"knob right to left",
     [](wxWindow* p) -> wxWindow* {
         auto* knob =
             new pwxAngularRegulator(p, kId, "", wxPoint(20, 20), wxSize(100, 100), wxNO_BORDER);
         knob->SetLayoutDirection(wxLayout_RightToLeft);
         knob->SetValue(30);
         return knob;
     },
     [](wxWindow* w) { static_cast<pwxAngularRegulator*>(w)->EnableKeyboard(); }},
    {"check box", [](wxWindow* p) -> wxWindow* { return MakeCheckBox(p); },
     [](wxWindow* w) { static_cast<pwxBmpCheckBox*>(w)->EnableKeyboard(); }},
};

// The screen of @a control once the repaints it asked for have happened, without one asked
// for here: what the user sees after a change.
wxImage ShownAfterPaints(wxWindow* control)
{
    pwxtest::Pump(50);
    return pwxtest::ReadClientDevicePixels(control);
}

}  // namespace

TEST(InputControlFocus, DrawsItsIndicatorOnlyWhileFocusedWithTheKeyboard)
{
    for ( const InputControl& c : kInputControls )
    {
        SCOPED_TRACE(c.name);
        KeyboardHost host;
        wxWindow* control = c.make(host.Parent());
        ASSERT_TRUE(host.Show(control));
        const double scale = pwx::detail::PictureScale(*control);
        const wxImage plain = Capture(control);

        c.enableKeyboard(control);
        EXPECT_EQ(pwxtest::DifferentPixels(Capture(control), plain), 0) << "enabled, not focused";
        ASSERT_TRUE(KeyboardHost::Focus(control));
        const int side = control->GetClientSize().x + control->GetClientSize().y;
        // The indicator's dots may blend a shade otherwise when GTK paints them: the shape
        // is what must be there.
        const wxImage shownFocused = ShownAfterPaints(control);
        EXPECT_GT(pwxtest::DifferentPixels(shownFocused, plain), side / 2 * scale)
            << "shown at once";
        EXPECT_EQ(DifferingOffTheIndicator(shownFocused, plain, scale), 0);
        const wxImage focused = Capture(control);
        EXPECT_GT(pwxtest::DifferentPixels(focused, plain), side / 2 * scale)
            << "a dotted rectangle";
        EXPECT_EQ(DifferingOffTheIndicator(focused, plain, scale), 0) << "only there";

        ASSERT_TRUE(KeyboardHost::Focus(host.After()));
        EXPECT_EQ(pwxtest::DifferentPixels(ShownAfterPaints(control), plain), 0)
            << "gone with the focus at once";
        EXPECT_EQ(pwxtest::DifferentPixels(Capture(control), plain), 0) << "gone with the focus";
    }
}

TEST(InputControlDisabled, GreysTheFaceAndShowsItAgainExactlyWhenEnabled)
{
    const struct
    {
        const char* name;
        bool parent;  // the parent is disabled, rather than the control
    } ways[] = {{"the control", false}, {"its parent", true}};
    for ( const InputControl& c : kInputControls )
        for ( const auto& way : ways )
        {
            SCOPED_TRACE(testing::Message() << c.name << ", disabling " << way.name);
            KeyboardHost host;
            wxWindow* control = c.make(host.Parent());
            ASSERT_TRUE(host.Show(control));
            wxWindow* disabled = way.parent ? host.Parent() : control;
            const wxImage plain = Capture(control);

            disabled->Disable();
            EXPECT_FALSE(control->IsEnabled());
            const wxImage grey = ShownAfterPaints(control);
            EXPECT_EQ(pwxtest::FirstDifference(grey, Capture(control)), "")
                << "greyed as a whole repaint greys it";
            int greyed = 0;
            int coloured = 0;
            for ( int y = 0; y < grey.GetHeight(); ++y )
                for ( int x = 0; x < grey.GetWidth(); ++x )
                {
                    const wxColour before = PixelAt(plain, x, y);
                    const wxColour after = PixelAt(grey, x, y);
                    if ( before == after )
                        continue;
                    ++greyed;
                    coloured += after.Red() != after.Green() || after.Green() != after.Blue();
                    // Lighter: the grey is at least as bright as the colour's brightness.
                    EXPECT_GE(after.GetLuminance() + 0.01, before.GetLuminance()) << x << ", " << y;
                }
            EXPECT_GT(greyed, grey.GetWidth() * grey.GetHeight() / 4) << "most of the face";
            EXPECT_EQ(coloured, 0) << "what changed is grey";

            disabled->Enable();
            EXPECT_EQ(pwxtest::DifferentPixels(ShownAfterPaints(control), plain), 0)
                << "exactly as before";
            EXPECT_EQ(pwxtest::DifferentPixels(Capture(control), plain), 0)
                << "exactly as before, repainted whole";
        }
}
