/*
 * Checks a control that shows one picture of a list, picked by an integer state, from the bare
 * choice rule up to pixels read back from real windows. The choice rule is tested as a table of
 * numbers; the window tests add pictures in known colours, paint, and compare captured pixels with
 * those colours. Painting is where the control counts its pictures and where a state past the list
 * falls back to 0, so the order of adding, painting and changing the state matters. Bitmaps handed
 * over by pointer belong to the control, while bundles are kept by value.
 */
#include <pwx/bmpswitcher.h>
#include <pwx/detail/painting.h>

#include "wxtest.h"

#include <wx/bmpbndl.h>
#include <wx/dcmemory.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

using pwx::bmpswitcher::Choice;
using pwxtest::PixelAt;

// Choosing the picture.
struct ChoiceCase
{
    int state;
    int count;
    // Index is the picture to draw, -1 for none; state is the value the control goes on with. They
    // can differ: state 5 of one bitmap gives index 0 and state 5.
    Choice expected;
};

// GoogleTest finds this overload by the argument type and uses it to print the parameter in place
// of its raw bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os)
{
    *os << "state " << c.state << " of " << c.count;
}

class SwitcherChoice : public testing::TestWithParam<ChoiceCase>
{};

TEST_P(SwitcherChoice, WrapsToTheFirstBitmapNeverModulo)
{
    // Index and state are compared separately, so a failure tells whether the wrong picture was
    // chosen or the wrong state was kept.
    const ChoiceCase& c = GetParam();
    const Choice choice = pwx::bmpswitcher::ChooseBitmap(c.state, c.count);
    EXPECT_EQ(choice.index, c.expected.index) << "state " << c.state << " of " << c.count;
    EXPECT_EQ(choice.state, c.expected.state) << "state " << c.state << " of " << c.count;
}

// With three bitmaps a state outside 0 to 2 becomes 0, in both index and state. With one bitmap or
// none the state is kept as given, and only the index is settled: 0 or -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwitcherChoice,
    testing::Values(ChoiceCase{0, 3, {0, 0}}, ChoiceCase{2, 3, {2, 2}},
                    ChoiceCase{3, 3, {0, 0}},  // one past the last
                    ChoiceCase{4, 3, {0, 0}},  // two past: 0, not 1
                    ChoiceCase{100, 3, {0, 0}},
                    ChoiceCase{-1, 3, {0, 0}},  // a negative state starts again too
                    ChoiceCase{INT_MIN, 3, {0, 0}}, ChoiceCase{0, 1, {0, 0}},
                    ChoiceCase{5, 1, {0, 5}},  // one bitmap whatever the state, state kept
                    ChoiceCase{-4, 1, {0, -4}}, ChoiceCase{0, 0, {-1, 0}},  // nothing to draw
                    ChoiceCase{2, 0, {-1, 2}}));

namespace {

// Differs from each entry of kColours, so a captured pixel is either one picture or the
// background, never both.
const wxColour kBackground(10, 20, 30);
const wxSize kSize(60, 60);

// Distinct solid pictures, so the centre pixel tells which one is shown.
const wxColour kColours[] = {{200, 0, 0}, {0, 200, 0}, {0, 0, 200}, {200, 200, 0}};

// Returns a bitmap the caller must delete or hand to a switcher. The 24-bit depth has no alpha
// channel, so each pixel is opaque. The memory DC ends with the function and so lets go of the
// bitmap before anyone else uses it.
wxBitmap* SolidBitmap(const wxColour& colour, const wxSize& size = kSize)
{
    auto* bitmap = new wxBitmap(size.x, size.y, 24);
    wxMemoryDC dc(*bitmap);
    dc.SetBackground(wxBrush(colour));
    dc.Clear();
    return bitmap;
}

// The owning form, for callers that only copy from the bitmap into a bundle or another bitmap and
// hand over no pointer.
std::unique_ptr<wxBitmap> SolidBitmapOf(const wxSize& size)
{
    return std::unique_ptr<wxBitmap>(SolidBitmap(kColours[3], size));
}

// A bitmap that counts its deletions, to prove what the switcher deletes.
std::vector<int> g_deleted;

// Lets a test see deletions made elsewhere. The tags go to a global list because the objects are
// gone by the time the test looks.
class TracedBitmap : public wxBitmap
{
public:
    explicit TracedBitmap(int tag)
        : wxBitmap(4, 4, 24)
        , m_tag(tag)
    {
    }
    // The wxBitmap destructor is virtual, so this runs even when the owner deletes through a
    // wxBitmap pointer. The order of the tags is the order of deletion.
    ~TracedBitmap() override { g_deleted.push_back(m_tag); }

private:
    int m_tag;
};

// The 8 x 8 picture of a plus sign whose corners are transparent.
const char* const kPlusXpm[] = {"8 8 2 1",  "  c None", ". c #FF0000", "  ....  ",
                                "  ....  ", "........", "........",    "........",
                                "........", "  ....  ", "  ....  "};

}  // namespace

// Gives each test a visible switcher that has been painted once, while empty, with its recorded
// refreshes cleared. Tests therefore start from a counted total of 0 bitmaps, and whatever they
// add is not counted until the next paint.
class SwitcherControl : public testing::Test
{
protected:
    SwitcherControl()
        : m_frame(wxSize(200, 200))
    {
        // Set before the switcher is made; StartsAtStateZeroWithTheParentsBackground expects to
        // read the same colour from the switcher.
        m_frame.Parent()->SetBackgroundColour(kBackground);
        m_switcher = new pwxtest::RefreshRecorder<pwxBmpSwitcher>(m_frame, wxID_ANY, "ignored",
                                                                  wxPoint(10, 10), kSize, 0);
        // The first paint counts no bitmaps yet.
        EXPECT_TRUE(m_frame.ShowAndWaitForPaint(m_switcher));
        // Drops what showing the window recorded, so that tests count only refreshes they cause
        // themselves.
        m_switcher->ClearRefreshes();
    }

    // Picture i gets colour i, which is what lets Shown turn a colour back into an index. The
    // count must not exceed the four entries of kColours. The switcher takes over each bitmap.
    void AddBitmaps(int count)
    {
        for ( int i = 0; i < count; ++i )
            m_switcher->AddBitmap(SolidBitmap(kColours[i]));
    }

    // Which of kColours the switcher shows, -1 for its background.
    int Shown()
    {
        // The centre, (30, 30), lies inside a picture of the default size, so one pixel is enough
        // to tell the pictures apart.
        const wxImage image = pwxtest::CaptureClient(m_switcher);
        const wxColour centre = PixelAt(image, kSize.x / 2, kSize.y / 2);
        for ( int i = 0; i < 4; ++i )
        {
            if ( centre == kColours[i] )
                return i;
        }
        EXPECT_EQ(centre, kBackground) << "neither a picture nor the background";
        return -1;
    }

    void Repaint()
    {
        // Refresh only marks the window as needing paint; Update has the pending paint done now,
        // so that the count is up to date for the next step.
        m_switcher->Refresh();
        m_switcher->Update();
    }

    pwxtest::TestFrame m_frame;
    // A child window of m_frame, which deletes it, so the fixture must not.
    pwxtest::RefreshRecorder<pwxBmpSwitcher>* m_switcher;
};

TEST_F(SwitcherControl, StartsAtStateZeroWithTheParentsBackground)
{
    EXPECT_EQ(m_switcher->GetState(), 0);
    EXPECT_EQ(m_switcher->GetStateCount(), 0);
    EXPECT_EQ(m_switcher->GetBitmapCount(), 0);
    EXPECT_EQ(m_switcher->GetBackgroundColour(), kBackground);
    EXPECT_EQ(m_switcher->GetSize(), kSize);
    EXPECT_EQ(m_switcher->GetPosition(), wxPoint(10, 10));
}

struct ScriptCase
{
    // Also becomes part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores.
    const char* name;
    int bitmaps;        // solid pictures added before the script runs
    const char* steps;  // P paint, N NextState, S<n> SetState(n), A add one more picture
    int shown;          // picture shown at the end, -1 the background
    int state;          // state at the end
};

void PrintTo(const ScriptCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class SwitcherScript : public SwitcherControl, public testing::WithParamInterface<ScriptCase>
{};

TEST_P(SwitcherScript, ShowsThePictureTheStateSelects)
{
    const ScriptCase& c = GetParam();
    AddBitmaps(c.bitmaps);
    // Index of the next unused colour. With one picture added beforehand, the first A step adds
    // kColours[1], so colours and list positions stay in step.
    int added = c.bitmaps;
    std::istringstream steps(c.steps);
    std::string step;
    while ( steps >> step )
    {
        switch ( step[0] )
        {
            case 'P': Repaint(); break;
            case 'N': m_switcher->NextState(); break;
            // Takes the text after the letter, sign included: "S-1" sets -1.
            case 'S': m_switcher->SetState(std::stoi(step.substr(1))); break;
            case 'A': m_switcher->AddBitmap(SolidBitmap(kColours[added++])); break;
            default: FAIL() << "unknown step " << step;
        }
    }
    // The picture is captured before the state is read, because a state past the list wraps only
    // at a paint: after "P S7" the state is 7 until the capture and 0 after it.
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(m_switcher->GetState(), c.state);
}

// In "P S2 P N N" no paint comes between the two N steps, so the state runs 2, 3, 4 and the final
// paint turns 4 into 0, where a modulo would give 1. In "P N P N P N" it runs 1, 2, 3 and 3
// becomes 0. Rows without a P rely on the fixture's paint, which counted no bitmaps, and must
// still keep the state they set.
INSTANTIATE_TEST_SUITE_P(
    Cases, SwitcherScript,
    testing::Values(ScriptCase{"FirstPictureAtFirst", 3, "P", 0, 0},
                    ScriptCase{"NextStateSteps", 3, "P N", 1, 1},
                    ScriptCase{"NextStateFromTheLastWrapsToTheFirst", 3, "P S2 P N", 0, 0},
                    ScriptCase{"TwoStepsPastTheLastAlsoEndAtTheFirst", 3, "P S2 P N N", 0, 0},
                    ScriptCase{"ThreeStepsComeRoundAgain", 3, "P N P N P N", 0, 0},
                    ScriptCase{"SetStateBeyondTheCountShowsTheFirst", 3, "P S7", 0, 0},
                    ScriptCase{"ANegativeStateShowsTheFirst", 3, "P S-1", 0, 0},
                    ScriptCase{"SetStateBeforeARepaintCountedTheBitmapsIsKept", 3, "S1", 1, 1},
                    ScriptCase{"NextStateBeforeARepaintCountedTheBitmapsIsKept", 3, "S1 N", 2, 2},
                    ScriptCase{"OneBitmapIgnoresSetState", 1, "P S1 N", 0, 0},
                    ScriptCase{"ABitmapAddedAfterARepaintCountsAtOnce", 1, "P A N", 1, 1},
                    ScriptCase{"ABitmapAddedAfterARepaintCountsAfterTheNext", 1, "P A P N", 1, 1},
                    ScriptCase{"NoBitmapsShowTheBackground", 0, "P S1 N", -1, 0}),
    [](const testing::TestParamInfo<ScriptCase>& row) { return row.param.name; });

TEST_F(SwitcherControl, RepaintsWithEraseOnlyWhenTheStateCanChange)
{
    AddBitmaps(1);
    EXPECT_TRUE(m_switcher->GetRefreshes().empty()) << "AddBitmap does not repaint";
    Repaint();
    // Repaint itself calls Refresh, which the recorder notes, so the list is cleared before the
    // calls under test.
    m_switcher->ClearRefreshes();
    m_switcher->SetState(0);
    m_switcher->NextState();
    EXPECT_TRUE(m_switcher->GetRefreshes().empty()) << "one bitmap: nothing to switch";

    m_switcher->AddBitmap(SolidBitmap(kColours[1]));
    Repaint();
    m_switcher->ClearRefreshes();
    m_switcher->SetState(1);
    m_switcher->NextState();
    // One refresh from SetState and one from NextState.
    ASSERT_EQ(m_switcher->GetRefreshes().size(), 2u);
    for ( const pwxtest::RefreshCall& call : m_switcher->GetRefreshes() )
    {
        EXPECT_TRUE(call.eraseBackground);
        EXPECT_TRUE(call.wholeWindow);
    }
    // With two pictures the last valid state is 1. NextState goes on to 2, and nothing has painted
    // since to bring it back to 0.
    EXPECT_EQ(m_switcher->GetState(), 2) << "no wrap before the repaint";
}

TEST_F(SwitcherControl, TransparentPixelsShowTheBackgroundTakenFromTheParent)
{
    // The plus covers only the top left 8 x 8 pixels of the 60 x 60 control. (30, 30) would be red
    // if the picture were stretched or centred.
    m_switcher->AddBitmap(new wxBitmap(kPlusXpm));
    const wxImage image = pwxtest::CaptureClient(m_switcher);
    EXPECT_EQ(PixelAt(image, 0, 0), kBackground) << "transparent corner";
    EXPECT_EQ(PixelAt(image, 7, 7), kBackground) << "transparent corner";
    EXPECT_EQ(PixelAt(image, 4, 4), wxColour(255, 0, 0)) << "opaque middle";
    EXPECT_EQ(PixelAt(image, 30, 30), kBackground) << "a smaller picture is not stretched";
}

TEST_F(SwitcherControl, APictureLargerThanTheControlIsCutOff)
{
    m_switcher->AddBitmap(SolidBitmap(kColours[2], wxSize(100, 100)));
    const wxImage image = pwxtest::CaptureClient(m_switcher);
    EXPECT_EQ(PixelAt(image, 0, 0), kColours[2]) << "drawn at the top left, not centred";
    EXPECT_EQ(PixelAt(image, 59, 59), kColours[2]);
}

TEST_F(SwitcherControl, TheBufferFollowsTheClientSize)
{
    AddBitmaps(1);
    // Grows the control from 60 to 90 while the picture stays 60 x 60, so (80, 80) is inside the
    // new client area but outside both the picture and the old size.
    m_switcher->SetSize(90, 90);
    pwxtest::Pump(100);  // the window system resizes the window at its own pace
    const wxImage image = pwxtest::CaptureClient(m_switcher);
    ASSERT_EQ(image.GetSize(), wxSize(90, 90));
    EXPECT_EQ(PixelAt(image, 30, 30), kColours[0]);
    EXPECT_EQ(PixelAt(image, 80, 80), kBackground) << "beyond the picture: the background";
}

TEST_F(SwitcherControl, TheToolkitNeverErasesIt)
{
    wxEraseEvent erase(m_switcher->GetId());
    erase.SetEventObject(m_switcher);
    // ProcessEvent returns true only when a handler took the event without skipping it. A skipped
    // erase event would go on to the toolkit's own erasing, which could flicker before the paint.
    EXPECT_TRUE(m_switcher->GetEventHandler()->ProcessEvent(erase)) << "consumed, not skipped";
}

// A switcher on a page not shown yet, given its state (restored at start-up, say), shows that
// state once the page is shown, and says so from the start.
TEST(SwitcherNeverPainted, ShowsTheStateSetBeforeItsFirstPaint)
{
    const struct
    {
        const char* name;
        std::function<void(pwxBmpSwitcher*)> set;
        // What GetState must return before the first paint, even when it is past the list, as 7
        // is.
        int state;
    } rows[] = {
        {"SetState", [](pwxBmpSwitcher* s) { s->SetState(2); }, 2},
        {"NextState", [](pwxBmpSwitcher* s) { s->NextState(); }, 1},
        {"a state past the list", [](pwxBmpSwitcher* s) { s->SetState(7); }, 7},
    };
    for ( const auto& row : rows )
    {
        SCOPED_TRACE(row.name);
        pwxtest::TestFrame frame(wxSize(200, 100));
        frame.Parent()->SetBackgroundColour(kBackground);
        auto* page = new wxWindow(frame, wxID_ANY, wxPoint(0, 0), wxSize(100, 100));
        // Hidden before the frame is shown, so the frame gets painted while the switcher on the
        // page does not.
        page->Hide();
        auto* switcher = new pwxBmpSwitcher(page, wxID_ANY, "", wxPoint(0, 0), kSize, 0);
        for ( int i = 0; i < 3; ++i )
            switcher->AddBitmap(SolidBitmap(kColours[i]));
        ASSERT_TRUE(frame.ShowAndWaitForPaint());
        row.set(switcher);
        EXPECT_EQ(switcher->GetState(), row.state) << "as set";
        EXPECT_EQ(switcher->GetStateCount(), 0) << "not painted yet";

        page->Show();
        // The count turning 3 is the sign that the first paint has happened, for it is 0 until
        // then.
        ASSERT_TRUE(pwxtest::PumpUntil([&] { return switcher->GetStateCount() == 3; }));
        // At the first paint states 2 and 1 stand, while 7 is past the three pictures and becomes
        // 0.
        const int shown = row.state < 3 ? row.state : 0;
        EXPECT_EQ(PixelAt(pwxtest::ReadClient(switcher), 30, 30), kColours[shown]);
        EXPECT_EQ(switcher->GetState(), shown);
    }
}

TEST(SwitcherOwnership, DeletesEveryBitmapOnceInListOrder)
{
    // The list is global, so tags left by an earlier run in the same process must go first.
    g_deleted.clear();
    {
        pwxtest::TestFrame frame;
        auto* switcher = new pwxBmpSwitcher(frame, wxID_ANY, "", wxPoint(0, 0), kSize, 0);
        for ( int tag = 1; tag <= 3; ++tag )
            switcher->AddBitmap(new TracedBitmap(tag));
        EXPECT_TRUE(g_deleted.empty());
        // Deleting a child window takes it off its parent's list, so the frame will not delete it
        // again. The check after the block, once the frame is gone, proves that the bitmaps were
        // not deleted again either.
        delete switcher;
        EXPECT_EQ(g_deleted, (std::vector<int>{1, 2, 3}));
    }
    EXPECT_EQ(g_deleted.size(), 3u) << "nothing deleted twice with the frame";
}

TEST(SwitcherUnusualInput, PaintsWithoutAreaOrWithNullPicturesWithoutHarm)
{
    pwxtest::TestFrame frame(wxSize(200, 200), true);
    auto* empty = new pwxBmpSwitcher(frame, wxID_ANY, "", wxPoint(0, 0), wxSize(0, 0), 0);
    empty->Refresh();
    empty->Update();

    auto* switcher = new pwxBmpSwitcher(frame, wxID_ANY, "", wxPoint(0, 0), kSize, 0);
    // A null pointer and an invalid bitmap each take a place in the list, so NextState below has a
    // second state to go to, and both have nothing to draw.
    switcher->AddBitmap(nullptr);
    switcher->AddBitmap(new wxBitmap());
    pwxtest::Pump(100);  // mapped and painted once
    switcher->Refresh();
    switcher->Update();
    switcher->NextState();
    const wxImage image = pwxtest::CaptureClient(switcher);
    // The background is the parent's own, as it paints it beside the switcher (under the
    // theme, not quite the colour it reports).
    const wxColour parentPainted = PixelAt(pwxtest::ReadClient(frame.Parent()), 150, 150);
    EXPECT_EQ(PixelAt(image, 30, 30), parentPainted);
}

// Pictures given as bundles.
namespace {

// The plus sign again at twice the pixels, in another colour, so that a screen showing it
// would tell.
const char* const kPlus2xXpm[] = {
    "16 16 2 1",        "  c None",         ". c #0000FF",      "    ........    ",
    "    ........    ", "    ........    ", "    ........    ", "................",
    "................", "................", "................", "................",
    "................", "................", "................", "    ........    ",
    "    ........    ", "    ........    ", "    ........    "};

// Offers the red 8 x 8 plus for scale 1 and the blue 16 x 16 one for scale 2. The size that counts
// for layout is the smaller, 8 x 8.
wxBitmapBundle PlusBundle()
{
    return wxBitmapBundle::FromBitmaps(wxBitmap(kPlusXpm), wxBitmap(kPlus2xXpm));
}

}  // namespace

TEST(SwitcherBundle, ShowsAtScaleOneExactlyWhatTheSameBitmapByPointerShows)
{
    pwxtest::TestFrame frame(wxSize(200, 100));
    frame.Parent()->SetBackgroundColour(kBackground);
    auto* byPointer = new pwxBmpSwitcher(frame, wxID_ANY, "", wxPoint(0, 0), wxSize(20, 20), 0);
    auto* byBundle = new pwxBmpSwitcher(frame, wxID_ANY, "", wxPoint(40, 0), wxSize(20, 20), 0);
    byPointer->AddBitmap(new wxBitmap(kPlusXpm));
    byBundle->AddBitmap(PlusBundle());
    ASSERT_TRUE(frame.ShowAndWaitForPaint(byBundle));
    // The expected pixels hold only at scale 1; at a higher scale the bundle could supply the blue
    // image instead.
    ASSERT_EQ(pwx::detail::PictureScale(*byBundle), 1.0);

    const wxImage expected = pwxtest::CaptureClient(byPointer);
    const wxImage shown = pwxtest::CaptureClient(byBundle);
    ASSERT_EQ(shown.GetSize(), expected.GetSize());
    // Counted and checked once, so a wrong picture gives one failure rather than up to 400 for the
    // 20 x 20 pixels.
    int mismatches = 0;
    for ( int y = 0; y < shown.GetHeight(); ++y )
        for ( int x = 0; x < shown.GetWidth(); ++x )
            mismatches += PixelAt(shown, x, y) != PixelAt(expected, x, y) ? 1 : 0;
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(PixelAt(shown, 4, 4), wxColour(255, 0, 0)) << "the 1x image";
}

TEST(SwitcherBundle, IsKeptByValueAndCountsAsAState)
{
    pwxtest::TestFrame frame(wxSize(200, 100), true);
    auto* switcher = new pwxBmpSwitcher(frame, wxID_ANY, "", wxPoint(0, 0), kSize, 0);
    switcher->AddBitmap(SolidBitmap(kColours[0]));
    {
        // Deleted at the end of this block, long before the picture is shown, so the bundle must
        // hold the pixels itself.
        std::unique_ptr<wxBitmap> gone(SolidBitmap(kColours[1]));
        switcher->AddBitmap(wxBitmapBundle(*gone));
    }
    switcher->AddBitmap(wxBitmapBundle());  // a state that shows the background
    EXPECT_EQ(switcher->GetBitmapCount(), 3);
    pwxtest::Pump(100);
    switcher->Refresh();
    switcher->Update();
    switcher->NextState();
    EXPECT_EQ(PixelAt(pwxtest::CaptureClient(switcher), 30, 30), kColours[1]);
    switcher->NextState();
    // (150, 50) is to the right of the 60 x 60 switcher, so it shows what the parent paints by
    // itself.
    const wxColour parentPainted = PixelAt(pwxtest::ReadClient(frame.Parent()), 150, 50);
    EXPECT_EQ(PixelAt(pwxtest::CaptureClient(switcher), 30, 30), parentPainted);
}

// The true background: what a picture leaves shows the parent's own pixels, also in a colour
// the parent is given after the switcher was made; a colour given to the switcher is painted.
TEST(SwitcherBackground, ShowsTheParentsPixelsUnlessGivenAColourOfItsOwn)
{
    const wxColour later(200, 120, 40);
    const wxColour own(0, 90, 0);
    pwxtest::TestFrame frame(wxSize(200, 100));
    frame.Parent()->SetBackgroundColour(kBackground);
    auto* behind = new pwxBmpSwitcher(frame, wxID_ANY, "", wxPoint(0, 0), wxSize(20, 20), 0);
    auto* coloured = new pwxBmpSwitcher(frame, wxID_ANY, "", wxPoint(40, 0), wxSize(20, 20), 0);
    coloured->SetBackgroundColour(own);
    behind->AddBitmap(new wxBitmap(kPlusXpm));
    coloured->AddBitmap(PlusBundle());
    ASSERT_TRUE(frame.ShowAndWaitForPaint(coloured));
    // Changed only after the first paint, so a switcher that had stored the parent's colour when
    // it was made would still show the old one.
    frame.Parent()->SetBackgroundColour(later);
    frame.Parent()->Refresh();
    frame.Parent()->Update();

    const struct
    {
        pwxBmpSwitcher* switcher;
        // The colour expected wherever the picture leaves a pixel free: the parent's new one, or
        // the switcher's own, which the parent's change must not touch.
        wxColour free;
    } rows[] = {{behind, later}, {coloured, own}};
    for ( const auto& row : rows )
    {
        const wxImage image = pwxtest::ReadClient(row.switcher);
        EXPECT_EQ(PixelAt(image, 0, 0), row.free) << "a transparent corner";
        EXPECT_EQ(PixelAt(image, 7, 0), row.free) << "a transparent corner";
        EXPECT_EQ(PixelAt(image, 15, 15), row.free) << "past the picture";
        EXPECT_EQ(PixelAt(image, 4, 4), wxColour(255, 0, 0)) << "the picture";
    }
}

// A parent that paints a picture of its own (stripes) shows it wherever the switcher leaves a
// pixel to it, in every state, left to right or right to left, greyed or not: a box of any one
// colour there would hide the stripes.
TEST(SwitcherBackground, LeavesTheParentsOwnPictureInEveryStateAndDirection)
{
    const auto stripeAt = pwxtest::StripeAt;
    const struct
    {
        const char* name;
        bool parentRightToLeft;
        bool rightToLeft;
        bool enabled;
    } rows[] = {
        {"left to right", false, false, true},
        {"in a right-to-left parent", true, false, true},
        {"right to left itself", false, true, true},
        {"right to left, disabled", true, false, false},
    };
    for ( const auto& row : rows )
    {
        SCOPED_TRACE(row.name);
        pwxtest::TestFrame frame(wxSize(200, 100));
        wxWindow* parent = frame.Parent();
        if ( row.parentRightToLeft )
            parent->SetLayoutDirection(wxLayout_RightToLeft);
        pwxtest::StripeParent(parent);
        auto* switcher = new pwxBmpSwitcher(frame, wxID_ANY, "", wxPoint(0, 0), wxSize(20, 20), 0);
        if ( row.rightToLeft )
            switcher->SetLayoutDirection(wxLayout_RightToLeft);
        switcher->AddBitmap(new wxBitmap(kPlusXpm));
        switcher->AddBitmap(PlusBundle());
        // A third state with no picture, in which the whole face must show the stripes.
        switcher->AddBitmap(nullptr);
        switcher->Enable(row.enabled);
        ASSERT_TRUE(frame.ShowAndWaitForPaint(switcher));
        for ( int state = 0; state < 3; ++state )
        {
            SCOPED_TRACE("state " + std::to_string(state));
            switcher->SetState(state);
            const wxImage shown = pwxtest::CaptureClient(switcher);
            // The first three points are transparent corners of the plus, the next two lie beyond
            // its 8 x 8 pixels, and (19, 19) is the control's last pixel. The expected colour
            // depends on y alone, so it is the same when the parent is mirrored.
            for ( const wxPoint& free : {wxPoint(0, 0), wxPoint(7, 1), wxPoint(1, 7),
                                         wxPoint(12, 3), wxPoint(3, 12), wxPoint(19, 19)} )
                EXPECT_EQ(PixelAt(shown, free.x, free.y), stripeAt(free.y))
                    << free.x << ", " << free.y;
            if ( state < 2 )
            {
                // Compared only for being different from the stripe, because a disabled switcher
                // need not show the plain red.
                EXPECT_NE(PixelAt(shown, 4, 4), stripeAt(4)) << "the picture";
            }
        }
    }
}

// The best size.
TEST(SwitcherBestSize, IsTheLargestWidthAndHeightAmongItsPictures)
{
    pwxtest::TestFrame frame;
    // Made without a size, so that no minimum size is taken from it.
    auto* switcher = new pwxBmpSwitcher(frame, wxID_ANY, "", wxPoint(0, 0), wxDefaultSize, 0);
    const wxSize made = switcher->GetSize();
    // A plain window in the same frame supplies the toolkit's own best size, so the test need not
    // assume a number. The frame owns it.
    const wxSize toolkits = (new wxWindow(frame, wxID_ANY))->GetBestSize();
    // The steps build on one another, as they add to the same switcher. After 40 x 25 and then 30
    // x 70 the best size is 40 x 70: the width comes from one picture and the height from the
    // other.
    const struct
    {
        std::function<void()> add;
        wxSize best;
    } steps[] = {
        {[&] { switcher->AddBitmap(nullptr); }, toolkits},
        {[&] { switcher->AddBitmap(wxBitmapBundle()); }, toolkits},
        {[&] { switcher->AddBitmap(SolidBitmap(kColours[0], wxSize(40, 25))); }, {40, 25}},
        {[&] { switcher->AddBitmap(new wxBitmap(kPlusXpm)); }, {40, 25}},
        {[&] { switcher->AddBitmap(PlusBundle()); }, {40, 25}},  // 8 x 8 logical
        {[&] { switcher->AddBitmap(wxBitmapBundle(*SolidBitmapOf(wxSize(30, 70)))); }, {40, 70}},
    };
    EXPECT_EQ(made, toolkits);
    for ( const auto& step : steps )
    {
        step.add();
        EXPECT_EQ(switcher->GetBestSize(), step.best)
            << "after picture " << switcher->GetBitmapCount();
        EXPECT_EQ(switcher->GetSize(), step.best) << "made without a size, it takes the best";
    }
    // An explicit size ends the following of the best size, so the 90 x 90 picture added next must
    // not enlarge the control.
    switcher->SetSize(50, 50);
    switcher->AddBitmap(SolidBitmap(kColours[1], wxSize(90, 90)));
    EXPECT_EQ(switcher->GetSize(), wxSize(50, 50)) << "a size set since stays";
}

// Outside a sizer nothing else sizes a switcher made without a size: it shows its pictures
// whole, not a pixel of them.
TEST(SwitcherBestSize, ShowsThePicturesOfASwitcherMadeWithoutASizeOutsideASizer)
{
    pwxtest::TestFrame frame(wxSize(200, 150));
    frame.Parent()->SetBackgroundColour(kBackground);
    auto* switcher = new pwxBmpSwitcher(frame, wxID_ANY, "", wxPoint(10, 10), wxDefaultSize, 0);
    switcher->AddBitmap(SolidBitmap(kColours[0], wxSize(70, 40)));
    switcher->AddBitmap(SolidBitmap(kColours[1], wxSize(50, 60)));
    ASSERT_TRUE(frame.ShowAndWaitForPaint(switcher));
    // Width 70 from the first picture, height 60 from the second. The first picture therefore
    // leaves the rows from 40 to 59 free, where the background shows.
    EXPECT_EQ(switcher->GetSize(), wxSize(70, 60));
    const wxImage shown = pwxtest::CaptureClient(switcher);
    EXPECT_EQ(PixelAt(shown, 69, 39), kColours[0]) << "the first picture's far corner";
    EXPECT_EQ(PixelAt(shown, 69, 59), kBackground) << "past it";
}

TEST(SwitcherBestSize, GivesADefaultSizedSwitcherInASizerThePicturesSize)
{
    pwxtest::TestFrame frame(wxSize(300, 200));
    auto* switcher = new pwxBmpSwitcher(frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    // Proportion 0 and top alignment keep the sizer from stretching the item in either direction,
    // so the switcher's size is the one it asked for.
    sizer->Add(switcher, 0, wxALIGN_TOP);
    frame.Parent()->SetSizer(sizer);
    switcher->AddBitmap(new wxBitmap(*SolidBitmapOf(wxSize(60, 60))));
    frame.Parent()->Layout();
    EXPECT_EQ(switcher->GetSize(), wxSize(60, 60));
    switcher->AddBitmap(SolidBitmap(kColours[1], wxSize(90, 45)));
    frame.Parent()->Layout();
    // 60 x 60 and 90 x 45 together give 90 x 60.
    EXPECT_EQ(switcher->GetSize(), wxSize(90, 60)) << "each picture counts at the next layout";
}

TEST_F(SwitcherControl, ResizedItRepaintsItsWholeFaceAtTheNewSize)
{
    m_switcher->AddBitmap(SolidBitmap(kColours[2], wxSize(100, 100)));
    Repaint();
    const wxSize resized(90, 90);  // 1.5 times the size it was made at
    m_switcher->SetSize(resized);
    // The window system may apply the new size later, so the test waits for it and then gives the
    // repaint a little time before reading pixels.
    ASSERT_TRUE(pwxtest::PumpUntil([&] { return m_switcher->GetClientSize() == resized; }));
    pwxtest::Pump(50);
    const wxImage image = pwxtest::ReadClient(m_switcher);
    ASSERT_EQ(image.GetSize(), resized);
    EXPECT_EQ(PixelAt(image, 30, 30), kColours[2]);
    EXPECT_EQ(PixelAt(image, 89, 89), kColours[2]) << "the part of the picture it now has room for";
    // What the paint hook returns as the control's picture must have grown with the window, not
    // stayed at 60 x 60.
    EXPECT_EQ(pwx::detail::PaintHooks::Picture(*m_switcher).GetSize(), resized);
}

// A picture is the switcher's own, but the host may still draw into it: the change shows at
// the next paint, and painting made no copy of it (a copy the host took still shares it).
TEST_F(SwitcherControl, ShowsAPictureChangedInPlaceAtTheNextPaint)
{
    wxBitmap* picture = SolidBitmap(kColours[0]);
    // Copying a wxBitmap shares its data. IsSameAs below holds only as long as both still refer to
    // the same data, so a copy made during painting would show.
    const wxBitmap alias = *picture;
    m_switcher->AddBitmap(picture);
    Repaint();
    EXPECT_EQ(Shown(), 0);
    EXPECT_TRUE(picture->IsSameAs(alias)) << "painting made no copy of the picture";
    {
        // The block ends the DC, which releases the bitmap before the switcher paints it again.
        wxMemoryDC dc(*picture);
        dc.SetBackground(wxBrush(kColours[2]));
        dc.Clear();
    }
    EXPECT_EQ(Shown(), 2);
}

// Whatever context a paint is given, it draws inside the client area only: a picture larger
// than the client is cut off at its edges, and the context past the client area keeps its
// pixels.
TEST(SwitcherPaint, DrawsNothingPastTheClientArea)
{
    // Fills the off-screen canvas and is used by nothing else here, so a pixel still in this
    // colour was not painted over.
    const wxColour marker(1, 2, 3);
    const wxColour own(0, 90, 0);
    pwxtest::TestFrame frame(wxSize(200, 200));
    frame.Parent()->SetBackgroundColour(kBackground);
    // Pictures larger than, smaller than and equal to the 60 x 60 client area, since drawing past
    // the edge could come from the picture or from the fill of the switcher's own colour.
    const struct
    {
        wxSize picture;
        bool ownColour;
    } rows[] = {{{100, 100}, false}, {{100, 100}, true}, {{30, 30}, true}, {{60, 60}, false}};
    for ( const auto& row : rows )
    {
        auto* switcher = new pwxBmpSwitcher(frame, wxID_ANY, "", wxPoint(0, 0), kSize, 0);
        if ( row.ownColour )
            switcher->SetBackgroundColour(own);
        switcher->AddBitmap(SolidBitmap(kColours[1], row.picture));
        // The canvas is 120 x 120 but the paint is told the client is 60 x 60. (60, 20) and (20,
        // 60) are the first pixels outside, and (90, 90) is where an uncut 100 x 100 picture would
        // reach.
        const wxImage image = pwxtest::PaintOffScreen(wxSize(120, 120), marker, [&](wxDC& dc) {
            pwx::detail::PaintHooks::PaintTo(*switcher, dc, kSize);
        });
        const std::string name = std::to_string(row.picture.x) + (row.ownColour ? " own" : "");
        EXPECT_EQ(PixelAt(image, 20, 20), kColours[1]) << name;
        EXPECT_EQ(PixelAt(image, kSize.x, 20), marker) << name << ": right of the client area";
        EXPECT_EQ(PixelAt(image, 20, kSize.y), marker) << name << ": below the client area";
        EXPECT_EQ(PixelAt(image, 90, 90), marker) << name << ": where the picture reaches";
        // Only the 30 x 30 picture leaves (45, 45) free inside the client area, and the expected
        // colour is known there because the switcher has its own.
        if ( row.ownColour && row.picture.x < kSize.x )
        {
            EXPECT_EQ(PixelAt(image, 45, 45), own) << name << ": past the picture";
        }
        // Removes the switcher before the next row puts its own at the same place.
        delete switcher;
    }
}

// In a right-to-left window the switcher shows the face it shows in a left-to-right one, pixel
// for pixel: the picture at its left, its left half on the left.
TEST(SwitcherRightToLeft, ShowsTheFaceOfALeftToRightWindow)
{
    pwxtest::TestFrame frame(wxSize(200, 200));
    frame.Parent()->SetBackgroundColour(kBackground);
    // The two halves differ in colour, so a mirrored picture cannot pass for a straight one. The
    // bitmap belongs to the switcher it is added to.
    const auto halves = [] {
        auto* bitmap = new wxBitmap(40, 20, 24);
        wxMemoryDC dc(*bitmap);
        // Without an outline each rectangle fills exactly its 20 columns, and the colours meet
        // between columns 19 and 20.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(kColours[0]));
        dc.DrawRectangle(0, 0, 20, 20);
        dc.SetBrush(wxBrush(kColours[1]));
        dc.DrawRectangle(20, 0, 20, 20);
        return bitmap;
    };
    auto* ltr = new pwxBmpSwitcher(frame, wxID_ANY, "", wxPoint(0, 0), kSize, 0);
    auto* rtl = new pwxBmpSwitcher(frame, wxID_ANY, "", wxPoint(0, 70), kSize, 0);
    ltr->AddBitmap(halves());
    rtl->AddBitmap(halves());
    rtl->SetLayoutDirection(wxLayout_RightToLeft);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(rtl));
    const wxImage expected = pwxtest::CaptureClient(ltr);
    // The left-to-right face is checked first, since it serves as the reference: x 5 is in the
    // left half and x 30 in the right.
    EXPECT_EQ(PixelAt(expected, 5, 10), kColours[0]);
    EXPECT_EQ(PixelAt(expected, 30, 10), kColours[1]);
    // An empty result means no pixel differs.
    EXPECT_EQ(pwxtest::FirstDifference(expected, pwxtest::CaptureClient(rtl)), "");
}
