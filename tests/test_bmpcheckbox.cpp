#include <pwx/bmpcheckbox.h>
#include <pwx/detail/painting.h>
#include <pwx/events.h>

#include "recordingdc.h"
#include "wxtest.h"

#include <wx/bmpbndl.h>
#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

using pwx::bmpcheckbox::Action;
using pwx::bmpcheckbox::Face;
using pwx::bmpcheckbox::MouseState;
using pwxtest::DrawCall;
using pwxtest::PixelAt;
using pwxtest::SendMouse;

namespace bcb = pwx::bmpcheckbox;

// The state table, row by row.
struct TransitionCase
{
    MouseState state;
    wxEventType type;
    // Equal to the starting state wherever the table has no matching row, so that such a pair is
    // tested as "stay and do nothing".
    MouseState next;
    Action action;
};

TEST(CheckBoxStateTable, MatchesEveryRowAndLeavesEverythingElseAlone)
{
    const TransitionCase rows[] = {
        {bcb::Away, wxEVT_ENTER_WINDOW, bcb::Over, Action::ForwardEnter},
        {bcb::Over, wxEVT_LEFT_DOWN, bcb::Held, Action::None},
        {bcb::Over, wxEVT_LEAVE_WINDOW, bcb::Away, Action::ForwardLeave},
        {bcb::Held, wxEVT_LEAVE_WINDOW, bcb::Away, Action::ForwardLeave},
        {bcb::Held, wxEVT_LEFT_UP, bcb::Over, Action::Click},
        {bcb::Over, wxEVT_LEFT_DCLICK, bcb::Held, Action::None},  // the second quick press
        // No row matches.
        {bcb::Away, wxEVT_LEFT_DOWN, bcb::Away, Action::None},
        {bcb::Away, wxEVT_LEFT_UP, bcb::Away, Action::None},
        {bcb::Away, wxEVT_LEAVE_WINDOW, bcb::Away, Action::None},
        {bcb::Over, wxEVT_ENTER_WINDOW, bcb::Over, Action::None},
        {bcb::Over, wxEVT_LEFT_UP, bcb::Over, Action::None},
        {bcb::Away, wxEVT_LEFT_DCLICK, bcb::Away, Action::None},
        {bcb::Held, wxEVT_ENTER_WINDOW, bcb::Held, Action::None},
        {bcb::Held, wxEVT_LEFT_DOWN, bcb::Held, Action::None},
        {bcb::Held, wxEVT_LEFT_DCLICK, bcb::Held, Action::None},
    };
    for ( const TransitionCase& row : rows )
    {
        const bcb::Transition next = bcb::Next(row.state, row.type);
        EXPECT_EQ(next.state, row.next) << "from " << row.state << " on " << row.type;
        EXPECT_EQ(next.action, row.action) << "from " << row.state << " on " << row.type;
    }

    const wxEventType others[] = {wxEVT_MOTION,        wxEVT_MOUSEWHEEL,  wxEVT_MIDDLE_DOWN,
                                  wxEVT_MIDDLE_UP,     wxEVT_RIGHT_DOWN,  wxEVT_RIGHT_UP,
                                  wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DCLICK};
    for ( MouseState state : {bcb::Away, bcb::Over, bcb::Held} )
    {
        for ( wxEventType type : others )
        {
            const bcb::Transition next = bcb::Next(state, type);
            EXPECT_EQ(next.state, state) << type;
            EXPECT_EQ(next.action, Action::None) << type;
        }
    }
}

// The look follows from the mouse state and the flag together. Over shows the flag as it is, Held
// shows the opposite one, as a preview of what the release will bring, and Away rules out the
// hover frame.
TEST(CheckBoxLook, ChoosesTheBitmapRowByRow)
{
    const struct
    {
        MouseState state;
        bool pressed;
        Face face;
        bool frame;
    } rows[] = {
        {bcb::Away, true, Face::Pressed, false},     {bcb::Away, false, Face::Released, false},
        {bcb::Over, true, Face::PressedOver, true},  {bcb::Over, false, Face::ReleasedOver, true},
        {bcb::Held, true, Face::ReleasedOver, true},  // the look after the release
        {bcb::Held, false, Face::PressedOver, true},
    };
    for ( const auto& row : rows )
    {
        const bcb::Look look = bcb::ChooseLook(row.state, row.pressed);
        EXPECT_EQ(look.face, row.face) << row.state << " " << row.pressed;
        // Only permission for the frame comes from here. Whether it is drawn also depends on the
        // control's own switch, which ShowHoverFrame() sets.
        EXPECT_EQ(look.frameAllowed, row.frame) << row.state << " " << row.pressed;
    }
}

// Pins the end points in the order left, top, bottom, right. wxDC::DrawLine() leaves out the end
// point, so the horizontal lines run to x = 83 to cover columns 0 to 82. The vertical ones stop
// before y = 29, and the bottom line fills those two corner pixels.
TEST(CheckBoxHoverFrame, RunsAlongTheEdgesOfAn83By30Area)
{
    const std::array<bcb::Line, 4> expected = {
        {{{0, 0}, {0, 29}}, {{0, 0}, {83, 0}}, {{0, 29}, {83, 29}}, {{82, 0}, {82, 29}}}};
    EXPECT_EQ(bcb::HoverFrameLines(wxSize(83, 30)), expected);
}

namespace {

// Size of the control and of its four bitmaps, so a bitmap covers the whole client area. The last
// column is 82, the last row 29, and (41, 15) is a point well inside, away from the hover frame.
const wxSize kSize(83, 30);
// This colour and the four below all differ, so one pixel is enough to tell which bitmap, or the
// bare background, is showing.
const wxColour kBackground(10, 20, 30);
const wxColour kPressed(200, 0, 0);
const wxColour kReleased(0, 200, 0);
const wxColour kPressedOver(0, 0, 200);
const wxColour kReleasedOver(200, 200, 0);
constexpr int kId = 4711;

// Returns a bitmap of kSize filled with one colour, owned by the caller. The memory DC ends with
// the function, so the bitmap is no longer selected into it when the control comes to draw it.
std::unique_ptr<wxBitmap> SolidBitmap(const wxColour& colour)
{
    auto bitmap = std::make_unique<wxBitmap>(kSize.x, kSize.y, 24);
    wxMemoryDC dc(*bitmap);
    dc.SetBackground(wxBrush(colour));
    dc.Clear();
    return bitmap;
}

using Recorder = pwxtest::RefreshRecorder<pwxBmpCheckBox>;

}  // namespace

// Gives each test a fresh control, away and released, on a coloured parent, with a different
// colour for each of the four faces. The helpers move it by mouse events alone, so a test gets
// into a state the same way a user would.
class CheckBoxControl : public testing::Test
{
protected:
    CheckBoxControl()
        : m_pressed(SolidBitmap(kPressed))
        , m_released(SolidBitmap(kReleased))
        , m_pressedOver(SolidBitmap(kPressedOver))
        , m_releasedOver(SolidBitmap(kReleasedOver))
    {
        // Set before the control is made, since the first test expects the new control to report
        // this very colour as its background.
        m_frame.Parent()->SetBackgroundColour(kBackground);
        // The bitmaps go in the order pressed, released, pressed-over, released-over. Swapping two
        // of them would still compile, and would show only in the tests that look at colours.
        m_box = new Recorder(m_frame, kId, "ignored", m_pressed.get(), m_released.get(),
                             m_pressedOver.get(), m_releasedOver.get(), wxPoint(10, 10), kSize,
                             wxNO_BORDER);
        // Drops whatever was recorded while the control was being made, so that the tests count
        // only the repaints they cause themselves.
        m_box->ClearRefreshes();
    }

    // Sends one event at (20, 10), inside the client area. The button flag is what the event
    // claims about the left button, and it has to suit the event type: true for a press, false
    // after the release.
    void Send(wxEventType type, bool leftDown = false) { SendMouse(m_box, type, 20, 10, leftDown); }

    // A whole click from outside to outside.
    void Click()
    {
        // Over has to come first: a press in the Away state has no row in the table and would be
        // lost. The release flips the flag, and leaving brings the control back to Away, where
        // Reach() wants it.
        Send(wxEVT_ENTER_WINDOW);
        Send(wxEVT_LEFT_DOWN, true);
        Send(wxEVT_LEFT_UP);
        Send(wxEVT_LEAVE_WINDOW);
    }

    // Drives the control, away and released, into @a state with the flag @a pressed, by the mouse.
    void Reach(MouseState state, bool pressed)
    {
        // The click goes first because it ends in Away, from where the remaining steps start. For
        // Held with the flag set, that is the four events of the click, then an enter, then a
        // press.
        if ( pressed )
            Click();
        if ( state != bcb::Away )
            Send(wxEVT_ENTER_WINDOW);
        if ( state == bcb::Held )
            Send(wxEVT_LEFT_DOWN, true);
        // These check the helper itself. A failed ASSERT returns from this function and marks the
        // test as failed, but the caller goes on with its next line.
        ASSERT_EQ(m_box->GetMouseState(), state);
        ASSERT_EQ(m_box->IsPressed(), pressed);
    }

    void ReturnToAwayAndReleased()
    {
        // Leaving comes before the click, as it drops a press that is still held without flipping
        // the flag. Held and pressed thus becomes Away and pressed, and the one click then clears
        // the flag.
        if ( m_box->GetMouseState() != bcb::Away )
            Send(wxEVT_LEAVE_WINDOW);
        if ( m_box->IsPressed() )
            Click();
        ASSERT_FALSE(m_box->IsPressed());
    }

    // Composes the face into a recording DC and returns the calls in the order they were made. The
    // list is returned by value because the DC holding it ends here. No window needs to be shown
    // for it.
    std::vector<DrawCall> Draw(const wxSize& client = kSize)
    {
        pwxtest::RecordingDC dc(client);
        pwx::detail::PaintHooks::Draw(*m_box, dc, client);
        return dc.GetCalls();
    }

    // The bitmaps outlive the frame and so the control.
    std::unique_ptr<wxBitmap> m_pressed, m_released, m_pressedOver, m_releasedOver;
    pwxtest::TestFrame m_frame;
    // Owned by its parent window, which deletes its children, so the fixture holds a plain pointer
    // and does not delete it.
    Recorder* m_box;
};

TEST_F(CheckBoxControl, StartsReleasedAndAwayWithTheParentsBackground)
{
    EXPECT_FALSE(m_box->IsPressed());
    EXPECT_EQ(m_box->GetMouseState(), bcb::Away);
    EXPECT_EQ(m_box->GetId(), kId);
    EXPECT_EQ(m_box->GetBackgroundColour(), kBackground);
    EXPECT_EQ(m_box->GetSize(), kSize);
    EXPECT_TRUE(m_box->HasFlag(wxNO_BORDER));
    // The control has to be a wxControl both for C++ and for the toolkit's own class information,
    // which the next two lines ask by name.
    EXPECT_NE(dynamic_cast<wxControl*>(m_box), nullptr);
    // The toolkit keeps class names as wide strings here, hence the L literals: EXPECT_STREQ
    // compares text only between strings of the same character type.
    EXPECT_STREQ(m_box->GetClassInfo()->GetClassName(), L"pwxBmpCheckBox");
    EXPECT_STREQ(m_box->GetClassInfo()->GetBaseClassName1(), L"wxControl");
}

// Walks one click through step by step and checks the state after each event, then what the parent
// received and how often the control asked for a repaint.
TEST_F(CheckBoxControl, AClickGoesAwayOverHeldOverAwayAndTogglesOnce)
{
    pwxtest::EventCounter clicks(m_frame.Parent(), pwxEVT_BMPCHECKBOX_CLICK);
    // Mouse events do not travel up to a parent by themselves in wxWidgets, so an enter or leave
    // counted here is one the control has sent on.
    pwxtest::EventCounter enters(m_frame.Parent(), wxEVT_ENTER_WINDOW);
    pwxtest::EventCounter leaves(m_frame.Parent(), wxEVT_LEAVE_WINDOW);

    const struct
    {
        wxEventType type;
        bool leftDown;
        MouseState state;
    } steps[] = {{wxEVT_ENTER_WINDOW, false, bcb::Over},
                 {wxEVT_LEFT_DOWN, true, bcb::Held},
                 {wxEVT_LEFT_UP, false, bcb::Over},
                 {wxEVT_LEAVE_WINDOW, false, bcb::Away}};
    for ( const auto& step : steps )
    {
        // False means the event was skipped rather than consumed, although the control has acted
        // on it. The default processing still needs it, for instance to set the focus.
        EXPECT_FALSE(SendMouse(m_box, step.type, 20, 10, step.leftDown))
            << "the mouse event goes on to the default processing";
        EXPECT_EQ(m_box->GetMouseState(), step.state) << step.type;
    }

    EXPECT_TRUE(m_box->IsPressed());
    EXPECT_EQ(clicks.GetCount(), 1);
    EXPECT_EQ(enters.GetCount(), 1);
    EXPECT_EQ(leaves.GetCount(), 1);
    for ( const pwxtest::EventCounter* counter : {&clicks, &enters, &leaves} )
    {
        // The id and the object are the control's, so a parent with several boxes can tell which
        // one an event is about.
        EXPECT_EQ(counter->GetLastId(), kId);
        EXPECT_EQ(counter->GetLastObject(), m_box);
    }

    // Away, Over, Held, Over, Away makes four changes. The flag flips along with the release, and
    // that must not add a fifth repaint.
    ASSERT_EQ(m_box->GetRefreshes().size(), 4u) << "one repaint per change of the mouse state";
    for ( const pwxtest::RefreshCall& call : m_box->GetRefreshes() )
    {
        EXPECT_TRUE(call.eraseBackground);
        EXPECT_TRUE(call.wholeWindow);
    }
}

// Fixes the order within a release: the flag flips, the click goes out, and only then does the
// state move from Held to Over. A handler may therefore trust IsPressed(), but still finds
// GetMouseState() at Held.
TEST_F(CheckBoxControl, SendsTheClickWhileHeldAfterTheFlagHasFlipped)
{
    pwxtest::EventCounter clicks(m_frame.Parent(), pwxEVT_BMPCHECKBOX_CLICK, kId);
    std::vector<std::pair<MouseState, bool>> seen;
    clicks.OnEach([&](wxEvent& event) {
        EXPECT_NE(dynamic_cast<wxCommandEvent*>(&event), nullptr);
        // Read at the moment of the event. After Click() has returned, the state is Away again and
        // would tell nothing about the order.
        seen.emplace_back(m_box->GetMouseState(), m_box->IsPressed());
    });

    Click();
    Click();
    const std::vector<std::pair<MouseState, bool>> expected = {{bcb::Held, true},
                                                               {bcb::Held, false}};
    EXPECT_EQ(seen, expected);
}

// What an owner's handler learns from the click event alone: the new state, from GetInt().
TEST_F(CheckBoxControl, EachClickCarriesTheNewStateToTheParent)
{
    struct Seen
    {
        int state;
        int id;
        wxObject* object;
    };
    std::vector<Seen> seen;
    const auto record = [&seen](wxCommandEvent& event) {
        seen.push_back({event.GetInt(), event.GetId(), event.GetEventObject()});
        // Skipping leaves the event to other handlers, so this one watches without using it up.
        event.Skip();
    };
    m_frame.Parent()->Bind(pwxEVT_BMPCHECKBOX_CLICK, record);
    // Three clicks from the released state: on, off and on again. The middle one shows that the
    // event carries the new flag and not just the fact of a click.
    for ( int expected : {1, 0, 1} )
    {
        Click();
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().state, expected);
        EXPECT_EQ(seen.back().state, m_box->IsPressed() ? 1 : 0);
        EXPECT_EQ(seen.back().id, kId);
        EXPECT_EQ(seen.back().object, m_box);
    }
    // The handler refers to the local vector, while the frame lives on until the fixture ends.
    // Unbind() has to be given the same object as Bind(), because the toolkit finds a functor by
    // its address.
    m_frame.Parent()->Unbind(pwxEVT_BMPCHECKBOX_CLICK, record);
    EXPECT_EQ(seen.size(), 3u);
}

// Here the order is the other way round from the click: the state changes first and the
// notification follows, so a handler sees Over on entering and Away on leaving.
TEST_F(CheckBoxControl, ForwardsEnterAndLeaveToTheParentOnceTheStateHasChanged)
{
    pwxtest::EventCounter enters(m_frame.Parent(), wxEVT_ENTER_WINDOW);
    pwxtest::EventCounter leaves(m_frame.Parent(), wxEVT_LEAVE_WINDOW);
    std::vector<MouseState> states;
    auto check = [&](wxEvent& event) {
        EXPECT_NE(dynamic_cast<wxMouseEvent*>(&event), nullptr) << "the mouse event's class";
        states.push_back(m_box->GetMouseState());
    };
    enters.OnEach(check);
    leaves.OnEach(check);

    Send(wxEVT_ENTER_WINDOW);
    Send(wxEVT_LEAVE_WINDOW);
    EXPECT_EQ(states, (std::vector<MouseState>{bcb::Over, bcb::Away}))
        << "the state changes before the notification leaves";
}

namespace {

// What a handler of the forwarded enter and leave read from the event as its own class.
struct SeenMouse
{
    bool mouseClass;  // by the toolkit's own class information
    bool entering;    // a wxMouseEvent member: UBSan checks the object's class at the call
    int id;
    wxObject* object;
    wxPoint position;
    bool leftDown;
};

// A parent that takes its mouse notifications the usual way, in an event table with
// wxMouseEvent& handlers, and passes them on.
class MouseTableParent : public wxPanel
{
public:
    explicit MouseTableParent(wxWindow* parent)
        : wxPanel(parent, wxID_ANY)
    {
    }

    // Filled by the event table handler and read by the test, next to the list that the bound
    // handler fills.
    std::vector<SeenMouse> seen;

private:
    void OnMouse(wxMouseEvent& event)
    {
        // The fields are copied out at once, since the event object is only good for the duration
        // of the call.
        seen.push_back({event.IsKindOf(wxCLASSINFO(wxMouseEvent)), event.Entering(), event.GetId(),
                        event.GetEventObject(), event.GetPosition(), event.LeftIsDown()});
        // Without this the event would end here and not reach the parent's own parent, which the
        // test counts as well.
        event.Skip();
    }

    wxDECLARE_EVENT_TABLE();
};

// The static way to attach handlers. The table names wxPanel as its base, so events without an
// entry here are looked up in the panel's own table.
wxBEGIN_EVENT_TABLE(MouseTableParent, wxPanel)
    EVT_ENTER_WINDOW(MouseTableParent::OnMouse)
    EVT_LEAVE_WINDOW(MouseTableParent::OnMouse)
wxEND_EVENT_TABLE()

}  // namespace

// A parent's handler of the forwarded notifications gets an object of the class it takes: a
// wxMouseEvent for a wxMouseEvent& handler, whether bound with Bind() or in an event table
// (the sanitizer build's UBSan reports a handler given an object of another class), and any
// event for a wxEvent& handler. They go on up to the parent's own parent.
TEST(CheckBoxNotifications, ReachHandlersOfEitherSignatureAsMouseEvents)
{
    // One bitmap serves for all four faces, as this test is about events and does not look at the
    // picture.
    const std::unique_ptr<wxBitmap> bitmap = SolidBitmap(kReleased);
    pwxtest::TestFrame frame;
    auto* parent = new MouseTableParent(frame.Parent());
    auto* box = new pwxBmpCheckBox(parent, kId, "", bitmap.get(), bitmap.get(), bitmap.get(),
                                   bitmap.get(), wxPoint(10, 10), kSize, wxNO_BORDER);

    std::vector<SeenMouse> bound;
    // Does the same as the event table handler, so that both lists can be checked by one loop. It
    // skips too: handlers from Bind() run before the event table, which would otherwise get
    // nothing.
    const auto onMouse = [&bound](wxMouseEvent& event) {
        bound.push_back({event.IsKindOf(wxCLASSINFO(wxMouseEvent)), event.Entering(), event.GetId(),
                         event.GetEventObject(), event.GetPosition(), event.LeftIsDown()});
        event.Skip();
    };
    parent->Bind(wxEVT_ENTER_WINDOW, onMouse);
    parent->Bind(wxEVT_LEAVE_WINDOW, onMouse);
    pwxtest::EventCounter enters(parent, wxEVT_ENTER_WINDOW);  // a wxEvent& handler
    pwxtest::EventCounter leaves(parent, wxEVT_LEAVE_WINDOW);
    pwxtest::EventCounter above(frame.Parent(), wxEVT_ENTER_WINDOW);

    SendMouse(box, wxEVT_ENTER_WINDOW, 20, 10, false);
    SendMouse(box, wxEVT_LEFT_DOWN, 20, 10, true);
    // At x = 90 the pointer is past the 83 pixel wide box, with the button still down. Held turns
    // to Away and a leave is sent, without a click.
    SendMouse(box, wxEVT_LEAVE_WINDOW, 90, 12, true);  // a press dragged out
    // The vector was declared after the frame and so ends before it. Unbinding here keeps an event
    // during the frame's destruction from reaching a vector that is gone.
    parent->Unbind(wxEVT_ENTER_WINDOW, onMouse);
    parent->Unbind(wxEVT_LEAVE_WINDOW, onMouse);

    // Positions stay in the box's own coordinates. The box sits at (10, 10) in the parent, yet the
    // enter at (20, 10) arrives as (20, 10) and not as (30, 20).
    const wxPoint positions[] = {{20, 10}, {90, 12}};
    for ( const std::vector<SeenMouse>* seen : {&bound, &parent->seen} )
    {
        // Two notifications from three mouse events, as the press in between sends none.
        ASSERT_EQ(seen->size(), 2u);
        for ( std::size_t i = 0; i < 2; ++i )
        {
            EXPECT_TRUE((*seen)[i].mouseClass);
            EXPECT_EQ((*seen)[i].entering, i == 0);
            EXPECT_EQ((*seen)[i].id, kId);
            EXPECT_EQ((*seen)[i].object, box);
            EXPECT_EQ((*seen)[i].position, positions[i]) << "the mouse event's own";
            EXPECT_EQ((*seen)[i].leftDown, i == 1);
        }
    }
    for ( const pwxtest::EventCounter* counter : {&enters, &leaves, &above} )
    {
        EXPECT_EQ(counter->GetCount(), 1);
        EXPECT_EQ(counter->GetLastId(), kId);
        EXPECT_EQ(counter->GetLastObject(), box);
    }
}

// An owner may delete the control, or Destroy() it, from its handler of any event the control
// sends. The control touches nothing of itself afterwards (the sanitizer build reports it if it
// does), and the mouse event that led there counts as handled: the toolkit goes on dispatching
// a skipped event to the window's further handlers, and would reach into the deleted window.
TEST(CheckBoxRemovedByItsOwner, IsLeftAloneAfterTheClickOrTheForwardedEnterOrLeave)
{
    using pwxtest::Removal;
    // Three events times three ways for the owner to react. The Keep rows are the control group:
    // the same click runs to its end and leaves the box alive and pressed.
    const struct
    {
        wxEventType sent;
        Removal removal;
    } rows[] = {
        {pwxEVT_BMPCHECKBOX_CLICK, Removal::Keep},    {pwxEVT_BMPCHECKBOX_CLICK, Removal::Delete},
        {pwxEVT_BMPCHECKBOX_CLICK, Removal::Destroy}, {wxEVT_ENTER_WINDOW, Removal::Keep},
        {wxEVT_ENTER_WINDOW, Removal::Delete},        {wxEVT_ENTER_WINDOW, Removal::Destroy},
        {wxEVT_LEAVE_WINDOW, Removal::Keep},          {wxEVT_LEAVE_WINDOW, Removal::Delete},
        {wxEVT_LEAVE_WINDOW, Removal::Destroy},
    };
    // A whole click from outside to outside, and what each step sends.
    const struct
    {
        wxEventType type;
        bool leftDown;
        // The notification the control sends in answer to this step. The press has none, and
        // wxEVT_NULL matches no row's event, so removal is not expected there.
        wxEventType sends;
    } steps[] = {{wxEVT_ENTER_WINDOW, false, wxEVT_ENTER_WINDOW},
                 {wxEVT_LEFT_DOWN, true, wxEVT_NULL},
                 {wxEVT_LEFT_UP, false, pwxEVT_BMPCHECKBOX_CLICK},
                 {wxEVT_LEAVE_WINDOW, false, wxEVT_LEAVE_WINDOW}};
    const std::unique_ptr<wxBitmap> bitmap = SolidBitmap(kReleased);

    for ( const auto& row : rows )
    {
        SCOPED_TRACE(testing::Message()
                     << "sent " << row.sent << ", " << testing::PrintToString(row.removal));
        pwxtest::TestFrame frame;
        auto* box = new pwxBmpCheckBox(frame, kId, "", bitmap.get(), bitmap.get(), bitmap.get(),
                                       bitmap.get(), wxPoint(10, 10), kSize, wxNO_BORDER);
        // Turns null by itself once the window is destroyed, which makes it the way to ask about
        // the box without touching it.
        const wxWeakRef<pwxBmpCheckBox> alive(box);
        pwxtest::RemovingOwner owner(frame.Parent(), row.sent, row.removal);

        for ( const auto& step : steps )
        {
            // With a row of click and Delete, entering and pressing return false as usual. The
            // release sends the click, the owner deletes the box, and that call has to return
            // true.
            const bool removedHere = step.sends == row.sent && row.removal != Removal::Keep;
            EXPECT_EQ(SendMouse(box, step.type, 20, 10, step.leftDown), removedHere)
                << "skipped unless the control is gone, on " << step.type;
            // The box is gone from here on, so the remaining steps must not be sent to it.
            if ( removedHere )
                break;
            ASSERT_NE(alive.get(), nullptr) << "on " << step.type;
        }

        EXPECT_EQ(owner.GetCount(), 1);
        EXPECT_EQ(owner.GetLastId(), kId);
        // Compares the address only. The pointer may belong to a deleted box by now and must not
        // be followed.
        EXPECT_EQ(owner.GetLastObject(), static_cast<wxObject*>(box));
        if ( row.removal == Removal::Keep )
        {
            ASSERT_NE(alive.get(), nullptr);
            EXPECT_TRUE(box->IsPressed());
            EXPECT_EQ(box->GetMouseState(), bcb::Away);
        }
        else
        {
            EXPECT_EQ(alive.get(), nullptr) << "gone at once, Destroy() too";
        }
    }
}

// Leaving with the button down ends the press for good. Coming back leads to Over and not to Held,
// even though the event says the button is down, so the release finds no row and neither flips the
// flag nor sends a click.
TEST_F(CheckBoxControl, APressDraggedOutAndReleasedOutsideDoesNothing)
{
    pwxtest::EventCounter clicks(m_frame.Parent(), pwxEVT_BMPCHECKBOX_CLICK);
    Send(wxEVT_ENTER_WINDOW);
    Send(wxEVT_LEFT_DOWN, true);
    Send(wxEVT_LEAVE_WINDOW, true);
    EXPECT_EQ(m_box->GetMouseState(), bcb::Away);
    Send(wxEVT_ENTER_WINDOW, true);  // back with the button still down
    EXPECT_EQ(m_box->GetMouseState(), bcb::Over) << "the press is not revived";
    Send(wxEVT_LEFT_UP);
    EXPECT_FALSE(m_box->IsPressed());
    EXPECT_EQ(clicks.GetCount(), 0);
}

// The toolkit reports the second of two quick presses as a double click, without a press:
// two quick clicks are two clicks all the same, as with the toolkit's own check box.
TEST_F(CheckBoxControl, TwoQuickClicksToggleTwice)
{
    ASSERT_TRUE(m_frame.ShowAndWaitForPaint(m_box));
    pwxtest::EventCounter clicks(m_frame.Parent(), pwxEVT_BMPCHECKBOX_CLICK);
    pwxtest::EventCounter doubles(m_box, wxEVT_LEFT_DCLICK);
    wxUIActionSimulator sim;
    // The pointer leaves the frame's controls however the test ends, for the tests after it.
    struct PointerAway
    {
        wxUIActionSimulator& sim;
        wxFrame* frame;
        ~PointerAway()
        {
            sim.MouseMove(frame->ClientToScreen(wxPoint(300, 250)));
            pwxtest::Pump(50);
        }
    } away{sim, m_frame.Get()};
    sim.MouseMove(m_box->ClientToScreen(wxPoint(20, 10)));
    ASSERT_TRUE(pwxtest::PumpUntil([&] { return m_box->GetMouseState() == bcb::Over; }));
    const struct
    {
        const char* click;
        int clicks;
        bool pressed;
        wxColour shown;  // over the box, the button released
    } steps[] = {
        {"the first click", 1, true, kPressedOver},
        {"a second one at once", 2, false, kReleasedOver},
        {"a third one at once", 3, true, kPressedOver},
    };
    for ( const auto& step : steps )
    {
        SCOPED_TRACE(step.click);
        sim.MouseClick();
        ASSERT_TRUE(pwxtest::PumpUntil([&] { return clicks.GetCount() == step.clicks; }, 1000));
        pwxtest::Pump(20);
        EXPECT_EQ(m_box->IsPressed(), step.pressed);
        EXPECT_EQ(PixelAt(pwxtest::CaptureClient(m_box), 40, 15), step.shown);
    }
    EXPECT_GT(doubles.GetCount(), 0) << "the toolkit did report a double click";
}

TEST_F(CheckBoxControl, OtherMouseEventsNeitherChangeTheStateNorRepaint)
{
    for ( MouseState state : {bcb::Away, bcb::Over, bcb::Held} )
    {
        Reach(state, false);
        // Getting into the state has caused repaints of its own, which must not count against the
        // events below.
        m_box->ClearRefreshes();
        for ( wxEventType type :
              {wxEVT_MOTION, wxEVT_MOUSEWHEEL, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN,
               wxEVT_RIGHT_UP, wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DCLICK} )
        {
            // While Held the left button is down, and the events sent then say so too.
            Send(type, state == bcb::Held);
            EXPECT_EQ(m_box->GetMouseState(), state) << type;
        }
        EXPECT_TRUE(m_box->GetRefreshes().empty()) << state;
        ReturnToAwayAndReleased();
    }
}

TEST_F(CheckBoxControl, TheToolkitNeverErasesIt)
{
    // The control fills its background as part of its own painting, so the toolkit's separate
    // erase step is answered and dropped. Skipping it would let the default handler clear the
    // window first.
    wxEraseEvent erase(m_box->GetId());
    erase.SetEventObject(m_box);
    EXPECT_TRUE(m_box->GetEventHandler()->ProcessEvent(erase)) << "consumed, not skipped";
}

// The face, recorded.
TEST_F(CheckBoxControl, ComposesBackgroundThenBitmapThenNoFrameWhileAway)
{
    const std::vector<DrawCall> calls = Draw();
    // Away and released gives exactly the background and one bitmap. The background has to come
    // first, as it shows through where the bitmap is transparent.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].kind, DrawCall::Clear);
    EXPECT_EQ(calls[1].kind, DrawCall::Bitmap);
    EXPECT_EQ(calls[1].rect, wxRect(wxPoint(0, 0), kSize));
    // With the mask in use, transparent parts of a bitmap leave the background visible.
    EXPECT_TRUE(calls[1].useMask);
}

TEST_F(CheckBoxControl, DrawsTheRedHoverFrameWhileOverAndHeld)
{
    for ( MouseState state : {bcb::Over, bcb::Held} )
    {
        Reach(state, false);
        const std::vector<DrawCall> calls = Draw();
        ASSERT_EQ(calls.size(), 6u) << state;
        const std::array<bcb::Line, 4> expected = bcb::HoverFrameLines(kSize);
        for ( size_t i = 0; i < 4; ++i )
        {
            const DrawCall& line = calls[2 + i];
            ASSERT_EQ(line.kind, DrawCall::Line);
            EXPECT_EQ(line.points, (std::vector<wxPoint>{expected[i].from, expected[i].to}));
            EXPECT_EQ(line.penColour, wxColour(255, 0, 0));
            EXPECT_EQ(line.penWidth, 1);
            EXPECT_EQ(line.penStyle, wxPENSTYLE_DOT);
        }
        ReturnToAwayAndReleased();
    }
}

TEST_F(CheckBoxControl, TheHoverFrameFollowsItsSwitchAndStyle)
{
    Reach(bcb::Over, false);
    // Entering has asked for a repaint already. Clearing it here lets the last check speak about
    // the two setters alone.
    m_box->ClearRefreshes();
    m_box->SetHoverFrameStyle(wxPENSTYLE_SOLID);
    std::vector<DrawCall> calls = Draw();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[2].penStyle, wxPENSTYLE_SOLID);

    // Over still allows the frame by the look, so its absence in the next drawing is due to the
    // switch.
    m_box->ShowHoverFrame(false);
    calls = Draw();
    EXPECT_EQ(calls.size(), 2u) << "no frame";
    EXPECT_TRUE(m_box->GetRefreshes().empty()) << "neither setter repaints";
}

namespace {

struct FrameStyleCase
{
    const char* name;
    int style;
    // The style that reaches the pen: the one asked for, or solid in place of a stipple style.
    wxPenStyle drawn;
};

// Googletest finds this by its name and signature and uses it to print a failing case. Without it
// the output would be the raw bytes of the struct.
void PrintTo(const FrameStyleCase& c, std::ostream* os)
{
    *os << c.name;
}

// The stipple styles need a stipple bitmap, which the frame has none of.
const FrameStyleCase kFrameStyles[] = {
    {"Stipple", wxPENSTYLE_STIPPLE, wxPENSTYLE_SOLID},
    {"StippleMask", wxPENSTYLE_STIPPLE_MASK, wxPENSTYLE_SOLID},
    {"StippleMaskOpaque", wxPENSTYLE_STIPPLE_MASK_OPAQUE, wxPENSTYLE_SOLID},
    {"Solid", wxPENSTYLE_SOLID, wxPENSTYLE_SOLID},
    {"Dot", wxPENSTYLE_DOT, wxPENSTYLE_DOT},
    {"LongDash", wxPENSTYLE_LONG_DASH, wxPENSTYLE_LONG_DASH},
    // Every other style a host can pass, and values that name none: what either toolkit cannot
    // draw without more than a style (dashes of the host's, for user dashes) is drawn solid.
    {"ShortDash", wxPENSTYLE_SHORT_DASH, wxPENSTYLE_SHORT_DASH},
    {"DotDash", wxPENSTYLE_DOT_DASH, wxPENSTYLE_DOT_DASH},
    {"Transparent", wxPENSTYLE_TRANSPARENT, wxPENSTYLE_TRANSPARENT},
    {"BDiagonalHatch", wxPENSTYLE_BDIAGONAL_HATCH, wxPENSTYLE_BDIAGONAL_HATCH},
    {"CrossDiagHatch", wxPENSTYLE_CROSSDIAG_HATCH, wxPENSTYLE_CROSSDIAG_HATCH},
    {"FDiagonalHatch", wxPENSTYLE_FDIAGONAL_HATCH, wxPENSTYLE_FDIAGONAL_HATCH},
    {"CrossHatch", wxPENSTYLE_CROSS_HATCH, wxPENSTYLE_CROSS_HATCH},
    {"HorizontalHatch", wxPENSTYLE_HORIZONTAL_HATCH, wxPENSTYLE_HORIZONTAL_HATCH},
    {"VerticalHatch", wxPENSTYLE_VERTICAL_HATCH, wxPENSTYLE_VERTICAL_HATCH},
    {"UserDash", wxPENSTYLE_USER_DASH, wxPENSTYLE_SOLID},
    {"Invalid", wxPENSTYLE_INVALID, wxPENSTYLE_SOLID},
    {"NoStyleBelow", -2, wxPENSTYLE_SOLID},
    {"NoStyleBetween", wxPENSTYLE_STIPPLE - 1, wxPENSTYLE_SOLID},
    {"NoStyleZero", 0, wxPENSTYLE_SOLID},
    {"NoStyleAbove", wxPENSTYLE_VERTICAL_HATCH + 1, wxPENSTYLE_SOLID},
    {"NoStyleFarAbove", INT_MAX, wxPENSTYLE_SOLID},
};

}  // namespace

// Joins the control fixture with a style parameter, so each style gets a fresh control.
class CheckBoxFrameStyle : public CheckBoxControl,
                           public testing::WithParamInterface<FrameStyleCase>
{};

// Checks a style twice: by the pen the drawing calls record, and by the pixels of a real paint,
// which would also show a style that the pen accepts but draws differently.
TEST_P(CheckBoxFrameStyle, PaintsEveryStyleAndAStippleOneAsASolidFrame)
{
    m_box->SetHoverFrameStyle(GetParam().style);
    Reach(bcb::Over, false);
    for ( const DrawCall& call : Draw() )
    {
        if ( call.kind == DrawCall::Line )
        {
            EXPECT_EQ(call.penStyle, GetParam().drawn);
        }
    }

    // A real paint of the face; a wx assertion fails the test.
    const wxImage image = pwxtest::PaintOffScreen(
        kSize, *wxBLACK, [this](wxDC& dc) { pwx::detail::PaintHooks::PaintTo(*m_box, dc, kSize); });
    // Red, give or take the blending where two edges' ends overlap in a corner.
    auto gap = [&image](int x, int y) {
        // Returns 1 for a pixel that is not close to pure red. In a gap the bitmap shows through
        // as (200, 200, 0), which fails by its red of 200 and its green of 200, while a slightly
        // blended red still passes.
        const wxColour c = PixelAt(image, x, y);
        return c.Red() < 240 || c.Green() > 16 || c.Blue() > 16 ? 1 : 0;
    };
    // Walks all four edges, 2 x 83 + 2 x 30 = 226 samples. The corners are counted twice, which
    // does no harm: the checks only ask whether there are any gaps at all.
    int gaps = 0;
    for ( int x = 0; x < kSize.x; ++x )
        gaps += gap(x, 0) + gap(x, kSize.y - 1);
    for ( int y = 0; y < kSize.y; ++y )
        gaps += gap(0, y) + gap(kSize.x - 1, y);
    if ( GetParam().drawn == wxPENSTYLE_SOLID )
    {
        EXPECT_EQ(gaps, 0) << "a solid frame";
    }
    else
    {
        EXPECT_GT(gaps, 0) << "a broken frame";
    }
    EXPECT_EQ(PixelAt(image, 41, 15), kReleasedOver) << "inside";
}

INSTANTIATE_TEST_SUITE_P(HoverFrame, CheckBoxFrameStyle, testing::ValuesIn(kFrameStyles),
                         [](const testing::TestParamInfo<FrameStyleCase>& row) {
                             // Becomes part of the test's name, where googletest accepts only
                             // letters, digits and underscores. The names in the table have to
                             // keep to that and differ from one another.
                             return std::string(row.param.name);
                         });

// The face, on the screen.
TEST_F(CheckBoxControl, ShowsTheBitmapForEachStateAndFlag)
{
    // The control has to be on the screen and painted once before its pixels can be read. Going on
    // without that would only produce misleading failures, hence the ASSERT.
    ASSERT_TRUE(m_frame.ShowAndWaitForPaint(m_box));
    // Without the frame the corner (0, 0) belongs to the bitmap too, so it can be checked as well
    // as the middle.
    m_box->ShowHoverFrame(false);
    const struct
    {
        MouseState state;
        bool pressed;
        wxColour shown;
    } rows[] = {
        {bcb::Away, false, kReleased},    {bcb::Over, false, kReleasedOver},
        {bcb::Held, false, kPressedOver}, {bcb::Away, true, kPressed},
        {bcb::Over, true, kPressedOver},  {bcb::Held, true, kReleasedOver},
    };
    for ( const auto& row : rows )
    {
        // Reach() starts from away and released, which is why ReturnToAwayAndReleased() ends each
        // round.
        Reach(row.state, row.pressed);
        const wxImage image = pwxtest::CaptureClient(m_box);
        EXPECT_EQ(PixelAt(image, 41, 15), row.shown) << row.state << " " << row.pressed;
        EXPECT_EQ(PixelAt(image, 0, 0), row.shown) << row.state << " " << row.pressed;
        ReturnToAwayAndReleased();
    }
}

TEST_F(CheckBoxControl, TheHoverFrameReachesTheScreen)
{
    ASSERT_TRUE(m_frame.ShowAndWaitForPaint(m_box));
    // Solid, so that any point on an edge is red. With the default dots a sampled pixel could fall
    // into a gap.
    m_box->SetHoverFrameStyle(wxPENSTYLE_SOLID);
    Reach(bcb::Over, false);
    const wxImage image = pwxtest::CaptureClient(m_box);
    const wxColour red(255, 0, 0);
    EXPECT_EQ(PixelAt(image, 0, 15), red) << "left";
    EXPECT_EQ(PixelAt(image, 41, 0), red) << "top";
    EXPECT_EQ(PixelAt(image, 41, 29), red) << "bottom";
    EXPECT_EQ(PixelAt(image, 82, 15), red) << "right";
    EXPECT_EQ(PixelAt(image, 41, 15), kReleasedOver) << "inside";
}

// With the keyboard, only a Space release that follows a press the box saw toggles it: a press
// that went to another window, or that the frame took for itself, leaves the box as it was
// when the release reaches it.
// A click takes the focus from another control while the box takes keys, as a click on a stock
// check box does, so that Space then toggles the box the user clicked.
TEST(CheckBoxKeys, AClickTakesTheFocusOnlyWithTheKeyboardEnabled)
{
    for ( const bool keyboard : {true, false} )
    {
        SCOPED_TRACE(keyboard ? "keyboard enabled" : "keyboard off");
        pwxtest::TestFrame frame(wxSize(300, 200));
        auto* button = new wxButton(frame.Parent(), wxID_ANY, "elsewhere", wxPoint(10, 150));
        pwxBmpCheckBox* box = pwxtest::MakeSolidCheckBox(frame.Parent(), kId, wxPoint(20, 20));
        box->EnableKeyboard(keyboard);
        ASSERT_TRUE(frame.ShowAndWaitForPaint(box));
        button->SetFocus();
        ASSERT_TRUE(pwxtest::PumpUntil([&] { return wxWindow::FindFocus() == button; }, 1000));

        wxUIActionSimulator sim;
        pwxtest::EventCounter clicks(frame.Parent(), pwxEVT_BMPCHECKBOX_CLICK);
        sim.MouseMove(box->ClientToScreen(wxPoint(20, 10)));
        ASSERT_TRUE(pwxtest::PumpUntil([&] { return box->GetMouseState() == bcb::Over; }));
        sim.MouseClick();
        ASSERT_TRUE(pwxtest::PumpUntil([&] { return clicks.GetCount() == 1; }, 1000));
        pwxtest::Pump(50);
        EXPECT_EQ(wxWindow::FindFocus() == box, keyboard);
        EXPECT_EQ(wxWindow::FindFocus() == button, !keyboard);
        sim.MouseMove(frame->ClientToScreen(wxPoint(290, 190)));
        pwxtest::Pump(50);
    }
}

TEST(CheckBoxKeys, ASpaceReleaseWhosePressTheBoxNeverSawDoesNothing)
{
    const struct
    {
        const char* press;
        bool pressAtTheButton;  // else at the box, with the frame's char hook taking it
    } rows[] = {
        {"at a button whose handler moves the focus to the box", true},
        {"taken by the frame's char hook", false},
    };
    for ( const auto& row : rows )
    {
        SCOPED_TRACE(row.press);
        pwxtest::TestFrame frame(wxSize(300, 200));
        auto* button = new wxButton(frame.Parent(), wxID_ANY, "elsewhere", wxPoint(10, 150));
        pwxBmpCheckBox* box = pwxtest::MakeSolidCheckBox(frame.Parent(), kId, wxPoint(20, 20));
        box->EnableKeyboard();
        ASSERT_TRUE(frame.ShowAndWaitForPaint(box));
        wxUIActionSimulator sim;
        // Without a window manager the keys go to the window under the pointer.
        sim.MouseMove(frame->ClientToScreen(wxPoint(290, 190)));
        pwxtest::Pump(50);
        if ( row.pressAtTheButton )
        {
            button->Bind(wxEVT_KEY_DOWN, [box](wxKeyEvent& event) {
                box->SetFocus();
                event.Skip();
            });
            button->SetFocus();
        }
        else
        {
            frame->Bind(wxEVT_CHAR_HOOK, [](wxKeyEvent&) {});
            box->SetFocus();
        }
        pwxtest::Pump(50);
        pwxtest::EventCounter clicks(frame.Parent(), pwxEVT_BMPCHECKBOX_CLICK);
        pwxtest::EventCounter releases(box, wxEVT_KEY_UP);
        sim.KeyDown(WXK_SPACE);
        pwxtest::Pump(50);
        ASSERT_EQ(wxWindow::FindFocus(), box);
        const wxImage before = pwxtest::CaptureClient(box);
        sim.KeyUp(WXK_SPACE);
        ASSERT_TRUE(pwxtest::PumpUntil([&] { return releases.GetCount() > 0; }, 1000))
            << "the release reached the box";
        pwxtest::Pump(20);
        EXPECT_EQ(clicks.GetCount(), 0);
        EXPECT_FALSE(box->IsPressed());
        EXPECT_EQ(pwxtest::FirstDifference(pwxtest::CaptureClient(box), before), "");
    }
}

// Inputs without bitmaps.
TEST(CheckBoxWithoutBitmaps, DefaultConstructedHasNoWindowAndDestroysCleanly)
{
    // The default constructor makes the C++ object only and no window. Without a parent to own it,
    // the test deletes it itself.
    auto* box = new pwxBmpCheckBox();
    EXPECT_EQ(box->GetHandle(), nullptr) << "no window";
    EXPECT_EQ(box->GetParent(), nullptr);
    EXPECT_FALSE(box->IsPressed());
    EXPECT_EQ(box->GetMouseState(), bcb::Away);
    delete box;

    // Creates the object from its class name through the toolkit's class information, which works
    // only for a class registered there with a default constructor.
    wxObject* byName = wxCreateDynamicObject("pwxBmpCheckBox");
    ASSERT_NE(byName, nullptr);
    EXPECT_NE(dynamic_cast<pwxBmpCheckBox*>(byName), nullptr);
    delete byName;
}

// A control without bitmaps still follows the mouse and paints. Null pointers mean that nothing is
// drawn over the background, not that painting fails.
TEST(CheckBoxWithoutBitmaps, NullPointersShowTheBackground)
{
    pwxtest::TestFrame frame;
    frame.Parent()->SetBackgroundColour(kBackground);
    auto* box = new pwxBmpCheckBox(frame, wxID_ANY, "", nullptr, nullptr, nullptr, nullptr,
                                   wxPoint(0, 0), kSize, wxNO_BORDER);
    pwxtest::RecordingDC dc(kSize);
    pwx::detail::PaintHooks::Draw(*box, dc, kSize);
    EXPECT_TRUE(dc.CallsOf(DrawCall::Bitmap).empty());

    ASSERT_TRUE(frame.ShowAndWaitForPaint(box));
    SendMouse(box, wxEVT_ENTER_WINDOW, 5, 5, false);
    // Brings it to Held, where it would show the pressed-over bitmap. The point read below lies
    // inside the hover frame, so only the background can be there.
    SendMouse(box, wxEVT_LEFT_DOWN, 5, 5, true);
    const wxImage image = pwxtest::CaptureClient(box);
    EXPECT_EQ(PixelAt(image, 41, 15), kBackground);
}

// Bitmaps given as bundles, the true background, the best size and a resize.
namespace {

// A 20 x 10 picture with transparent corners, and the same design at twice the pixels in
// another colour, so that a screen showing it would tell.
const char* const kTagXpm[] = {"20 10 2 1",
                               "  c None",
                               ". c #C80000",
                               "  ................  ",
                               " .................. ",
                               "....................",
                               "....................",
                               "....................",
                               "....................",
                               "....................",
                               "....................",
                               " .................. ",
                               "  ................  "};

// A bundle of a red 20 x 10 image and a blue 40 x 20 one. At scale 1 the red one is used, so any
// blue on the screen means that the wrong image was picked.
wxBitmapBundle TagBundle()
{
    wxImage twice = wxBitmap(kTagXpm).ConvertToImage().Scale(40, 20);
    // Replace() changes exact matches only. The scaling above uses the default quality, which
    // repeats pixels without mixing them, so the red is still exactly (200, 0, 0).
    twice.Replace(200, 0, 0, 0, 0, 200);
    return wxBitmapBundle::FromBitmaps(wxBitmap(kTagXpm), wxBitmap(twice));
}

// The red of the 1x image: #C80000 is (200, 0, 0).
const wxColour kTag(200, 0, 0);

// Captures the box in its hover look and puts it back to Away, so a caller who needs Over
// afterwards has to send the enter again.
wxImage CaptureOver(pwxBmpCheckBox* box)
{
    SendMouse(box, wxEVT_ENTER_WINDOW, 5, 5, false);
    const wxImage image = pwxtest::CaptureClient(box);
    SendMouse(box, wxEVT_LEAVE_WINDOW, 5, 5, false);
    return image;
}

}  // namespace

// Two boxes side by side with the same picture, one given pointers and the other bundles, compared
// pixel by pixel. The 30 x 16 client is larger than the 20 x 10 picture, so the corners, the area
// past the picture and the frame are compared too.
TEST(CheckBoxBundle, ShowsAtScaleOneExactlyWhatTheSameBitmapsByPointerShow)
{
    pwxtest::TestFrame frame(wxSize(200, 100));
    frame.Parent()->SetBackgroundColour(kBackground);
    wxBitmap tag(kTagXpm);
    const wxBitmapBundle bundle = TagBundle();
    auto* byPointer = new pwxBmpCheckBox(frame, wxID_ANY, "", &tag, &tag, &tag, &tag, wxPoint(0, 0),
                                         wxSize(30, 16), wxNO_BORDER);
    auto* byBundle = new pwxBmpCheckBox(frame, wxID_ANY, "", bundle, bundle, bundle, bundle,
                                        wxPoint(50, 0), wxSize(30, 16), wxNO_BORDER);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(byBundle));
    // The comparison holds at scale 1 only: at a larger scale the bundle could give its blue
    // image, which the pointer box does not have.
    ASSERT_EQ(pwx::detail::PictureScale(*byBundle), 1.0);

    // On the screen, and off it, with the hover frame.
    const wxImage expected = CaptureOver(byPointer);
    const wxImage shown = CaptureOver(byBundle);
    // CaptureOver() has left both boxes at Away, so they are entered again to have the hover frame
    // in the off-screen drawing.
    SendMouse(byPointer, wxEVT_ENTER_WINDOW, 5, 5, false);
    SendMouse(byBundle, wxEVT_ENTER_WINDOW, 5, 5, false);
    const wxSize client(30, 16);
    const wxImage expectedOff = pwxtest::PaintOffScreen(
        client, *wxBLACK, [&](wxDC& dc) { pwx::detail::PaintHooks::Draw(*byPointer, dc, client); });
    const wxImage shownOff = pwxtest::PaintOffScreen(
        client, *wxBLACK, [&](wxDC& dc) { pwx::detail::PaintHooks::Draw(*byBundle, dc, client); });
    // Differences are summed and checked once. One check for each of the 30 x 16 = 480 pixels
    // would flood the output when the pictures differ.
    int mismatches = 0;
    int offMismatches = 0;
    for ( int y = 0; y < client.y; ++y )
    {
        for ( int x = 0; x < client.x; ++x )
        {
            mismatches += PixelAt(shown, x, y) != PixelAt(expected, x, y) ? 1 : 0;
            offMismatches += PixelAt(shownOff, x, y) != PixelAt(expectedOff, x, y) ? 1 : 0;
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(offMismatches, 0);
    EXPECT_EQ(PixelAt(shown, 10, 5), kTag) << "the 1x image";
}

// Bitmaps given by value may end before the control does, unlike those lent by pointer.
TEST(CheckBoxBundle, IsKeptByValue)
{
    pwxtest::TestFrame frame(wxSize(200, 100), true);
    pwxBmpCheckBox* box = nullptr;
    {
        std::unique_ptr<wxBitmap> released = SolidBitmap(kReleased);
        std::unique_ptr<wxBitmap> other = SolidBitmap(kPressed);
        // Dereferenced, the bitmaps are turned into bundles and so choose the other constructor.
        // The second one is the face for away and released, and it alone is green.
        box = new pwxBmpCheckBox(frame, wxID_ANY, "", *other, *released, *other, *other,
                                 wxPoint(0, 0), wxDefaultSize, wxNO_BORDER);
    }
    // The block above has destroyed the test's bitmaps before the first paint is waited for, so
    // what is painted comes from the control's own bundles.
    pwxtest::Pump(100);
    EXPECT_EQ(box->GetSize(), kSize);
    EXPECT_EQ(PixelAt(pwxtest::CaptureClient(box), 41, 15), kReleased);
}

// What the face leaves to its background shows the parent's own pixels, also in a colour the
// parent is given after the control was made: the transparent corners of a bitmap, the area
// past a smaller one, the gaps of the dotted hover frame. A colour given to the control
// itself is painted there, and the off-screen drawing fills with the background colour.
TEST(CheckBoxBackground, ShowsTheParentsPixelsUnlessGivenAColourOfItsOwn)
{
    const wxColour later(200, 120, 40);
    const wxColour own(0, 90, 0);
    pwxtest::TestFrame frame(wxSize(200, 100));
    frame.Parent()->SetBackgroundColour(kBackground);
    wxBitmap tag(kTagXpm);
    const wxBitmapBundle bundle = TagBundle();
    auto* behind = new pwxBmpCheckBox(frame, wxID_ANY, "", &tag, &tag, &tag, &tag, wxPoint(0, 0),
                                      wxSize(30, 16), wxNO_BORDER);
    auto* coloured = new pwxBmpCheckBox(frame, wxID_ANY, "", bundle, bundle, bundle, bundle,
                                        wxPoint(50, 0), wxSize(30, 16), wxNO_BORDER);
    // Only this box gets a colour of its own. The other is to keep showing whatever its parent has
    // behind it.
    coloured->SetBackgroundColour(own);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(coloured));
    // Changed once both boxes are on the screen, so a box that had kept the parent's earlier
    // colour would be found out. Update() has the parent repaint at once instead of at some later
    // turn of the event loop.
    frame.Parent()->SetBackgroundColour(later);
    frame.Parent()->Refresh();
    frame.Parent()->Update();

    const struct
    {
        pwxBmpCheckBox* box;
        wxColour free;
    } rows[] = {{behind, later}, {coloured, own}};
    for ( const auto& row : rows )
    {
        const wxImage away = pwxtest::ReadClient(row.box);
        EXPECT_EQ(PixelAt(away, 0, 0), row.free) << "a transparent corner";
        // The picture is 20 x 10, so (25, 12) is past it in both directions but still inside the
        // 30 x 16 client.
        EXPECT_EQ(PixelAt(away, 25, 12), row.free) << "past the picture";
        EXPECT_EQ(PixelAt(away, 10, 5), kTag) << "the picture";

        const wxImage over = CaptureOver(row.box);
        int frameGaps = 0;
        // Looks at x = 22 to 28 on the last row, y = 15: clear of the picture, which ends at x =
        // 19, and short of the right edge at x = 29. Of these seven pixels some have to be
        // background and some not, whatever the exact rhythm of the dots.
        for ( int x = 22; x < 29; ++x )  // the bottom line, past the picture
            frameGaps += PixelAt(over, x, 15) == row.free ? 1 : 0;
        EXPECT_GT(frameGaps, 0) << "the dotted frame's gaps";
        EXPECT_LT(frameGaps, 7) << "the dotted frame's dots";

        const wxImage off = pwxtest::PaintOffScreen(wxSize(30, 16), *wxBLACK, [&](wxDC& dc) {
            pwx::detail::PaintHooks::Draw(*row.box, dc, wxSize(30, 16));
        });
        // An off-screen context has no parent pixels behind it, so both boxes fill with the
        // background colour they report.
        EXPECT_EQ(PixelAt(off, 0, 0), row.box->GetBackgroundColour()) << "off the screen";
    }
}

// A parent that paints a picture of its own (stripes) shows it wherever the face leaves a pixel
// to it, greyed or not, in every look of the box: a box of any one colour there would hide the
// stripes.
TEST(CheckBoxBackground, LeavesTheParentsOwnPictureInEveryLookGreyedOrNot)
{
    const auto stripeAt = pwxtest::StripeAt;
    wxBitmap tag(kTagXpm);
    for ( const bool enabled : {true, false} )
    {
        SCOPED_TRACE(enabled ? "enabled" : "disabled");
        pwxtest::TestFrame frame(wxSize(200, 100));
        wxWindow* parent = frame.Parent();
        pwxtest::StripeParent(parent);
        auto* box = new pwxBmpCheckBox(frame, wxID_ANY, "", &tag, &tag, &tag, &tag, wxPoint(0, 0),
                                       wxSize(30, 16), wxNO_BORDER);
        box->Enable(enabled);
        ASSERT_TRUE(frame.ShowAndWaitForPaint(box));
        const struct
        {
            const char* look;
            wxEventType event;  // sent before the look is read
        } looks[] = {
            {"released, away", wxEVT_NULL},
            {"released, over", wxEVT_ENTER_WINDOW},
            {"held", wxEVT_LEFT_DOWN},
            {"pressed, over", wxEVT_LEFT_UP},
            {"pressed, away", wxEVT_LEAVE_WINDOW},
        };
        for ( const auto& look : looks )
        {
            SCOPED_TRACE(look.look);
            // A disabled box takes no mouse events from the toolkit; these come as a host's.
            if ( look.event != wxEVT_NULL )
                SendMouse(box, look.event, 5, 5, look.event == wxEVT_LEFT_DOWN);
            const wxImage shown = pwxtest::CaptureClient(box);
            // Clear of the hover frame along the edges.
            for ( const wxPoint& free : {wxPoint(18, 9), wxPoint(19, 8), wxPoint(24, 10),
                                         wxPoint(25, 11), wxPoint(22, 12), wxPoint(10, 13)} )
                EXPECT_EQ(PixelAt(shown, free.x, free.y), stripeAt(free.y))
                    << free.x << ", " << free.y;
            EXPECT_NE(PixelAt(shown, 10, 5), stripeAt(5)) << "the picture";
        }
    }
}

// The best size.
TEST(CheckBoxBestSize, IsTheLargestWidthAndHeightAmongTheFourBitmaps)
{
    pwxtest::TestFrame frame;
    // What a plain window answers, the value to expect when none of the four bitmaps can be used.
    // The window belongs to the frame, which deletes it.
    const wxSize toolkits = (new wxWindow(frame, wxID_ANY))->GetBestSize();
    auto solid = [](const wxSize& size) {
        wxBitmap bitmap(size.x, size.y, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        return bitmap;
    };
    // The last one has no size and no pixels. It stands for a pointer that is not null but leads
    // to an invalid bitmap, and has to be passed over just like a null one.
    wxBitmap a = solid({83, 30}), b = solid({90, 20}), c = solid({50, 40}), none;
    // Width and height are taken separately: 83 x 30, 90 x 20 and 50 x 40 together give 90 x 40, a
    // size that none of them has.
    const struct
    {
        wxBitmap* bitmaps[4];
        wxSize best;
    } rows[] = {
        {{&a, &a, &a, &a}, {83, 30}},
        {{&a, &b, &c, nullptr}, {90, 40}},
        {{nullptr, nullptr, &c, &none}, {50, 40}},
        {{nullptr, &none, nullptr, nullptr}, toolkits},
    };
    for ( const auto& row : rows )
    {
        SCOPED_TRACE(testing::Message() << "best " << row.best.x << " x " << row.best.y);
        const wxBitmap* const* bm = row.bitmaps;
        // This box has a border, so its window is larger than its client area. It is the client
        // area that has to fit the bitmaps.
        auto* byPointer =
            new pwxBmpCheckBox(frame, wxID_ANY, "", row.bitmaps[0], row.bitmaps[1], row.bitmaps[2],
                               row.bitmaps[3], wxPoint(0, 0), wxDefaultSize, wxBORDER_SIMPLE);
        auto bundle = [](const wxBitmap* bitmap) {
            // A null pointer becomes an empty bundle, so that both boxes get the same input in
            // their own form.
            return bitmap ? wxBitmapBundle(*bitmap) : wxBitmapBundle();
        };
        auto* byBundle =
            new pwxBmpCheckBox(frame, wxID_ANY, "", bundle(bm[0]), bundle(bm[1]), bundle(bm[2]),
                               bundle(bm[3]), wxPoint(0, 0), wxDefaultSize, wxNO_BORDER);
        // Left out for the row without usable bitmaps, whose expected value is the toolkit's
        // answer and no bitmap size.
        if ( row.best != toolkits )
        {
            EXPECT_EQ(byPointer->GetClientSize(), row.best) << "inside its border";
        }
        delete byPointer;
        EXPECT_EQ(byBundle->GetBestSize(), row.best);
        // With wxDefaultSize the constructor leaves the size open, and the best size fills it in.
        EXPECT_EQ(byBundle->GetSize(), row.best) << "a size left to the toolkit is the best";
        delete byBundle;
    }
}

TEST(CheckBoxBestSize, GivesADefaultSizedBoxInASizerItsBitmapsSize)
{
    pwxtest::TestFrame frame(wxSize(300, 200));
    const std::unique_ptr<wxBitmap> bitmap = SolidBitmap(kReleased);
    auto* box = new pwxBmpCheckBox(frame, wxID_ANY, "", bitmap.get(), bitmap.get(), bitmap.get(),
                                   bitmap.get(), wxDefaultPosition, wxDefaultSize, wxNO_BORDER);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // Proportion 0 and left alignment without wxEXPAND keep the sizer from stretching the box, so
    // it ends up at the size it asks for.
    sizer->Add(box, 0, wxALIGN_LEFT);
    // The sizer belongs to the window from here on and is deleted with it.
    frame.Parent()->SetSizer(sizer);
    frame.Parent()->Layout();
    EXPECT_EQ(box->GetSize(), kSize);
}

// Resized to one and a half times its size, it repaints its whole face at the new size: the
// hover frame runs along the new edges and not the old ones, and the buffer has the new size.
TEST_F(CheckBoxControl, ResizedItRepaintsItsWholeFaceAtTheNewSize)
{
    ASSERT_TRUE(m_frame.ShowAndWaitForPaint(m_box));
    m_box->SetHoverFrameStyle(wxPENSTYLE_SOLID);
    Reach(bcb::Over, false);
    // Has the frame painted at the old size first. Otherwise there would be no old edges that
    // could wrongly remain.
    pwxtest::CaptureClient(m_box);

    // Integer division: 83 * 3 / 2 is 249 / 2 = 124, so the new last column is 123 and the new
    // last row 44.
    const wxSize resized(kSize.x * 3 / 2, kSize.y * 3 / 2);  // 124 x 45
    m_box->SetSize(resized);
    // A resize may take effect only after some events have been handled, so the test waits for the
    // new client size before it reads pixels.
    ASSERT_TRUE(pwxtest::PumpUntil([&] { return m_box->GetClientSize() == resized; }));
    pwxtest::Pump(50);  // the repaint the resize brings, with nothing asked of it
    const wxImage image = pwxtest::ReadClient(m_box);
    ASSERT_EQ(image.GetSize(), resized);
    const wxColour red(255, 0, 0);
    // The points on the edges lie outside the old 83 x 30 area or on an edge that has moved: y =
    // 40 is below it, x = 100 is right of it. A frame left at the old size could not colour them.
    EXPECT_EQ(PixelAt(image, 0, 40), red) << "left";
    EXPECT_EQ(PixelAt(image, 100, 0), red) << "top";
    EXPECT_EQ(PixelAt(image, 100, 44), red) << "the new bottom";
    EXPECT_EQ(PixelAt(image, 123, 20), red) << "the new right";
    EXPECT_EQ(PixelAt(image, 82, 15), kReleasedOver) << "the old right edge, repainted";
    EXPECT_EQ(PixelAt(image, 41, 29), kReleasedOver) << "the old bottom edge, repainted";
    EXPECT_EQ(PixelAt(image, 100, 20), kBackground) << "past the bitmap";
    // The buffer that the face is composed in has to follow the client size, or the new area could
    // not be drawn.
    EXPECT_EQ(pwx::detail::PaintHooks::Picture(*m_box).GetSize(), resized);
}

// A lent bitmap is the host's: drawn, it stays the host's one bitmap (a copy of it still shares
// its pixels), and a change the host makes to it afterwards, drawn into it or assigned anew,
// shows at the next paint.
TEST_F(CheckBoxControl, ShowsALentBitmapChangedByTheHostAtTheNextPaint)
{
    const wxColour drawnIn(90, 40, 160);
    const wxColour assigned(30, 160, 140);
    // Copying a wxBitmap shares the pixel data instead of duplicating it. IsSameAs() holds only as
    // long as both still refer to the same data.
    const wxBitmap alias = *m_released;
    ASSERT_TRUE(m_frame.ShowAndWaitForPaint(m_box));
    EXPECT_EQ(PixelAt(pwxtest::CaptureClient(m_box), 41, 15), kReleased);
    // Asked before the changes below, since the assignment gives m_released other data by
    // intention.
    EXPECT_TRUE(m_released->IsSameAs(alias)) << "painting made no copy of the host's bitmap";

    const struct
    {
        const char* how;
        std::function<void()> change;
        wxColour shown;
    } rows[] = {
        {"drawn into",
         [&] {
             wxMemoryDC dc(*m_released);
             dc.SetBackground(wxBrush(drawnIn));
             dc.Clear();
         },
         drawnIn},
        {"assigned", [&] { *m_released = *SolidBitmap(assigned); }, assigned},
    };
    for ( const auto& row : rows )
    {
        // Nothing is called on the control here. It holds a pointer to the host's bitmap, so it
        // has to look at the bitmap anew when it paints and cannot rely on a picture kept from
        // before.
        row.change();
        const wxImage image = pwxtest::CaptureClient(m_box);
        EXPECT_EQ(PixelAt(image, 41, 15), row.shown) << row.how;
        EXPECT_EQ(PixelAt(image, 0, 0), row.shown) << row.how;
    }
}

// Whatever context a paint is given, it draws inside the client area only: a bitmap larger than
// the client is cut off at its edges, a smaller one leaves the rest to the background, and the
// context past the client area keeps its pixels.
TEST(CheckBoxPaint, DrawsNothingPastTheClientArea)
{
    // Fills the context before the paint and occurs nowhere in the face, so a pixel that still has
    // it was not drawn on.
    const wxColour marker(1, 2, 3);
    const wxColour own(0, 90, 0);
    pwxtest::TestFrame frame(wxSize(200, 100));
    frame.Parent()->SetBackgroundColour(kBackground);
    // A bitmap larger than the client without and with an own background colour, then a smaller
    // one, then one that fits exactly.
    const struct
    {
        wxSize bitmap;
        bool ownColour;
    } rows[] = {{{120, 50}, false}, {{120, 50}, true}, {{40, 20}, true}, {{83, 30}, false}};
    for ( const auto& row : rows )
    {
        wxBitmap lent(row.bitmap.x, row.bitmap.y, 24);
        {
            // The inner block ends the DC, and with it the selection of the bitmap, before the
            // control gets to draw it.
            wxMemoryDC dc(lent);
            dc.SetBackground(wxBrush(kReleasedOver));
            dc.Clear();
        }
        auto* box = new pwxBmpCheckBox(frame, wxID_ANY, "", &lent, &lent, &lent, &lent,
                                       wxPoint(0, 0), kSize, wxNO_BORDER);
        if ( row.ownColour )
            box->SetBackgroundColour(own);
        // Solid, so that the sample on the right edge cannot hit a gap between dots.
        box->SetHoverFrameStyle(wxPENSTYLE_SOLID);
        SendMouse(box, wxEVT_ENTER_WINDOW, 20, 10, false);
        // The context is 150 x 60 and the client 83 x 30, so there is room to the right and below
        // for anything drawn too far.
        const wxImage image = pwxtest::PaintOffScreen(wxSize(150, 60), marker, [&](wxDC& dc) {
            pwx::detail::PaintHooks::PaintTo(*box, dc, kSize);
        });
        const std::string name = std::to_string(row.bitmap.x) + (row.ownColour ? " own" : "");
        EXPECT_EQ(PixelAt(image, 20, 10), kReleasedOver) << name;
        EXPECT_EQ(PixelAt(image, 82, 10), wxColour(255, 0, 0)) << name << ": the right edge";
        // Column 83 and, on the next line, row 30 are the first ones outside, so going over by a
        // single pixel is noticed.
        EXPECT_EQ(PixelAt(image, 83, 10), marker) << name << ": right of the client area";
        EXPECT_EQ(PixelAt(image, 20, 30), marker) << name << ": below the client area";
        // The 120 x 50 bitmap would cover (110, 45) if it were not cut off at the client's edges.
        EXPECT_EQ(PixelAt(image, 110, 45), marker) << name << ": where the bitmap reaches";
        // True for the 40 x 20 row alone, where (60, 15) is inside the client but past the bitmap.
        if ( row.ownColour && row.bitmap.x < kSize.x )
        {
            EXPECT_EQ(PixelAt(image, 60, 15), own) << name << ": past the bitmap";
        }
        // The box holds a pointer to the bitmap of this round, which ends with the loop body. Left
        // to the frame, the box would outlive it.
        delete box;
    }
}

// In a right-to-left window the box shows the face it shows in a left-to-right one, pixel for
// pixel: the bitmap at its left, its left half on the left.
TEST(CheckBoxRightToLeft, ShowsTheFaceOfALeftToRightWindow)
{
    pwxtest::TestFrame frame(wxSize(200, 100));
    frame.Parent()->SetBackgroundColour(kBackground);
    // The halves differ in colour because a picture of one colour, or a symmetric one, would look
    // the same when mirrored.
    wxBitmap halves(40, 20, 24);
    {
        wxMemoryDC dc(halves);
        // Without a pen the rectangles are filled to their edges, with no outline in another
        // colour.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(kPressed));
        dc.DrawRectangle(0, 0, 20, 20);
        dc.SetBrush(wxBrush(kReleased));
        dc.DrawRectangle(20, 0, 20, 20);
    }
    auto* ltr = new pwxBmpCheckBox(frame, wxID_ANY, "", &halves, &halves, &halves, &halves,
                                   wxPoint(0, 0), kSize, wxNO_BORDER);
    // Placed at y = 40, below the first box, which ends at y = 29, so that neither covers the
    // other in a capture.
    auto* rtl = new pwxBmpCheckBox(frame, wxID_ANY, "", &halves, &halves, &halves, &halves,
                                   wxPoint(0, 40), kSize, wxNO_BORDER);
    rtl->SetLayoutDirection(wxLayout_RightToLeft);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(rtl));
    const wxImage expected = pwxtest::CaptureClient(ltr);
    // Checks the reference itself before it is used: at x = 5 the left half, at x = 30 the right
    // one. Two captures that were wrong in the same way would otherwise agree.
    EXPECT_EQ(PixelAt(expected, 5, 10), kPressed);
    EXPECT_EQ(PixelAt(expected, 30, 10), kReleased);
    // An empty text means that no pixel differs. Otherwise the text says where the images part,
    // which ends up in the failure message.
    EXPECT_EQ(pwxtest::FirstDifference(expected, pwxtest::CaptureClient(rtl)), "");
}
