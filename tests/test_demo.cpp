/*
 * Checks the demo program from start-up to exit on its real main frame. The fixture DemoTest
 * closes whatever windows are open and runs the application's start-up again before each of its
 * tests, which then look up the frame through the application and the controls through the panel's
 * child list, by kind or by position. Input comes either as events handed to a window's handler,
 * done when the call returns, or as simulated pointer and keys, which need the event loop pumped
 * before a check. Faces are read as recorded drawing calls or as pixels. Message boxes are met by
 * a recorder or hook set up beforehand.
 */
#include "app.h"
#include "frame.h"
#include "ids.h"
#include "panel.h"

#include <pwx/angularmeter.h>
#include <pwx/angularregulator.h>
#include <pwx/bmpcheckbox.h>
#include <pwx/bmpswitcher.h>
#include <pwx/events.h>
#include <pwx/lcdclock.h>
#include <pwx/lcddisplay.h>
#include <pwx/linearmeter.h>
#include <pwx/linearregulator.h>

#include "recordingdc.h"

#include "wxtest.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#ifdef __WXGTK__
#include <dlfcn.h>
#endif

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>

#include "images/reset_green.xpm"
#include "images/reset_orange.xpm"
#include "images/submit_green.xpm"
#include "images/submit_orange.xpm"
#include "images/switcher_blue.xpm"
#include "images/switcher_green.xpm"
#include "images/switcher_red.xpm"

using pwxtest::PixelAt;

namespace {

// Looked up anew on each call, since each test has a frame of its own. Gives null when there is no
// top window or when it is of another class, as while a test has made a plain wxFrame the top one.
OstrelFrame* MainFrame()
{
    return wxDynamicCast(wxTheApp->GetTopWindow(), OstrelFrame);
}

// The bitmap switcher inside the panel bears the name "panel" too. The search tries a window
// before that window's children, so the outer one is found.
wxWindow* Panel(wxWindow* frame)
{
    return frame->FindWindow("panel");
}

// The kind of a panel child as the tests name it: our controls by their class, the toolkit's
// windows by their run-time class name.
std::string KindOf(wxWindow* window)
{
    // The casts go from one class to the next in a fixed order. The clock is asked for before the
    // display, so a clock is named as a clock even where both casts would succeed.
    if ( dynamic_cast<pwxAngularMeter*>(window) )
        return "pwxAngularMeter";
    if ( dynamic_cast<pwxBmpSwitcher*>(window) )
        return "pwxBmpSwitcher";
    if ( dynamic_cast<pwxLCDClock*>(window) )
        return "pwxLCDClock";
    if ( dynamic_cast<pwxLCDDisplay*>(window) )
        return "pwxLCDDisplay";
    if ( dynamic_cast<pwxLinearMeter*>(window) )
        return "pwxLinearMeter";
    // The regulators and the check box get here as well, so their names come from their run-time
    // class information, which has to spell them as the tests do.
    return std::string(wxString(window->GetClassInfo()->GetClassName()).utf8_str());
}

// Returns a copy of the child list, in order of creation, so a caller may go through it while
// windows come and go. The pointers themselves are not kept alive by it.
std::vector<wxWindow*> PanelChildren()
{
    const wxWindowList& list = Panel(MainFrame())->GetChildren();
    return std::vector<wxWindow*>(list.begin(), list.end());
}

template <class T>
T* Child(const std::string& kind, int occurrence = 0)
{
    for ( wxWindow* child : PanelChildren() )
    {
        // The count goes down only on a child of the right kind, because && skips the second test
        // for the others. With occurrence 1 the first match makes it 0 and the second match is
        // returned. A match that isn't a T gives null, as does finding none.
        if ( KindOf(child) == kind && occurrence-- == 0 )
            return dynamic_cast<T*>(child);
    }
    return nullptr;
}

// Hands the Quit command straight to the frame's handler, as the menu entry would send it. The
// frame may still exist when this returns, since the toolkit deletes closed frames from its event
// loop; PumpUntilGone waits for that.
void Exit(wxWindow* frame)
{
    wxCommandEvent quit(wxEVT_MENU, Ostrel_Quit);
    frame->GetEventHandler()->ProcessEvent(quit);
}

// Compares the pointer with the list of open top-level windows and never looks inside it, so it
// may be called with a frame that is already deleted.
bool PumpUntilGone(wxWindow* frame)
{
    return pwxtest::PumpUntil([frame] { return wxTopLevelWindows.Find(frame) == nullptr; });
}

// Brings the frame to the front so that nothing covers the pixels to be read or the places to be
// clicked. The pumps let the window system act on this. A failed assertion here leaves only this
// helper, not the calling test.
void ShowMainFrame()
{
    OstrelFrame* frame = MainFrame();
    ASSERT_NE(frame, nullptr);
    pwxtest::Pump(100);
    frame->Raise();
    pwxtest::Pump(50);
}

// The line break at the end belongs to the message the demo shows; the comparison is exact.
const wxString kAboutMessage = "About Pellor Industrial Controls...\n";
const wxString kAboutCaption = "About Pellor Industrial Controls";

// Closes every top-level window still open (the main frame, a frame a test built, a frame
// already closing) the way the demo closes its own, and waits until all are gone.
void CloseEveryFrame()
{
    // Works on a copy, because destroying a window may change the toolkit's list while it is being
    // walked.
    const std::vector<wxWindow*> open(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
    for ( wxWindow* window : open )
        window->Destroy();
    // Destroy() on a top-level window only marks it for deletion, so the list empties while the
    // loop is pumped. Tests that start next rely on it being empty.
    EXPECT_TRUE(pwxtest::PumpUntil([] { return wxTopLevelWindows.empty(); }));
}

// Moves the real pointer to where it waits between tests: off the main frame, so that a new
// frame does not open under it and see an enter no test asked for. It is moved over a small
// frame of its own, gone again afterwards: wx's pointer simulation asks GTK for the scale of
// the widget under the pointer, and over no window at all GTK reports a critical
// (gtk_widget_get_scale_factor) and the move is taken at scale 1.
void ParkPointer()
{
    // The mat is the last 10 by 10 pixels of the screen and the pointer goes to its middle: on a
    // screen of 1280 by 1024 the mat starts at 1270, 1014 and the pointer ends at 1275, 1019.
    const wxSize screen = wxGetDisplaySize();
    auto* mat = new wxFrame(nullptr, wxID_ANY, "mat", wxPoint(screen.x - 10, screen.y - 10),
                            wxSize(10, 10), wxFRAME_NO_TASKBAR | wxBORDER_NONE);
    mat->Show();
    pwxtest::PumpUntil([mat] { return mat->IsShownOnScreen(); });
    pwxtest::Pump(20);
    wxUIActionSimulator sim;
    sim.MouseMove(screen.x - 5, screen.y - 5);
    // Deleted at once where Destroy() would wait for the event loop, so the mat is no longer among
    // the top-level windows when the application's start-up runs.
    delete mat;
}

// Every test gets the demo as a user finds it on starting it: a main frame just built by the
// application's own start-up, painted, with nothing touched and the pointer away from it.
// Tests change the frame at will (move the controls, resize it, close it) without leaving
// anything to the next test.
class DemoTest : public testing::Test
{
protected:
    // The order matters: the old windows go first, then the pointer is parked, and only then is
    // the new frame built, so it can't appear under the pointer. A fatal failure here skips the
    // test's body, but TearDown still closes what was opened.
    void SetUp() override
    {
        CloseEveryFrame();
        ParkPointer();
        pwxtest::Pump(20);

        // The application's own start-up is called again for each test, in a process where the
        // toolkit is already running. It has to leave a new OstrelFrame as the top window, which
        // the next lines check.
        ASSERT_TRUE(wxGetApp().OnInit());
        OstrelFrame* frame = MainFrame();
        ASSERT_NE(frame, nullptr);
        bool painted = false;
        // Kept in a variable because Unbind() recognises a function object by its address; the
        // same lambda written out again would not be found. It skips the event so that the panel
        // still paints itself.
        auto onPaint = [&painted](wxPaintEvent& event) {
            painted = true;
            event.Skip();
        };
        wxWindow* panel = Panel(frame);
        panel->Bind(wxEVT_PAINT, onPaint);
        const bool shown = pwxtest::PumpUntil([&painted] { return painted; });
        // Comes before the assertion, which may leave this function: the handler writes to a local
        // variable and must not stay bound once that is gone.
        panel->Unbind(wxEVT_PAINT, onPaint);
        ASSERT_TRUE(shown) << "the main frame painted";
        // Let the rest of the frame finish its first paint too.
        pwxtest::Pump(20);
    }

    // Also runs after a failed assertion in the test, so a frame left half-way through a scenario
    // does not reach the next one.
    void TearDown() override { CloseEveryFrame(); }
};

using DemoStartUp = DemoTest;
using DemoMenus = DemoTest;
using DemoToolBar = DemoTest;
using DemoStatusBar = DemoTest;
using DemoExit = DemoTest;
using DemoPanel = DemoTest;
using DemoMeters = DemoTest;
using DemoSliderEvents = DemoTest;
using DemoRegulators = DemoTest;
using DemoClock = DemoTest;
using DemoSwitcher = DemoTest;
using DemoCheckBox = DemoTest;
using DemoBackground = DemoTest;

}  // namespace

TEST_F(DemoStartUp, ShowsTheMainFrameAsTheTopWindow)
{
    OstrelFrame* frame = MainFrame();
    ASSERT_NE(frame, nullptr) << "the top window is an OstrelFrame";
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(frame->GetTitle(), "Pellor Industrial Controls");
    EXPECT_EQ(frame->GetPosition(), wxPoint(50, 50));
    EXPECT_EQ(frame->GetSize(), wxSize(700, 585));
    // Asks only for these bits to be set; the frame may have others besides.
    EXPECT_EQ(frame->GetWindowStyleFlag() & 0x20400E40, 0x20400E40);
    EXPECT_EQ(frame->GetName(), "frame");

    const wxClassInfo* info = frame->GetClassInfo();
    EXPECT_STREQ(info->GetClassName(), L"OstrelFrame");
    EXPECT_STREQ(info->GetBaseClassName1(), L"wxFrame");
    // False means that the class information offers no way to create the frame by its class name,
    // unlike that of a class declared for dynamic creation.
    EXPECT_FALSE(info->IsDynamic());
}

TEST_F(DemoStartUp, GivesTheFrameTheIconInBothSizes)
{
    const wxIconBundle icons = MainFrame()->GetIcons();
    ASSERT_EQ(icons.GetIconCount(), 2u);
    for ( int side : {32, 16} )
    {
        // Asks for the exact size, so a missing one gives an invalid icon and fails, where a
        // looser request could be met by another size.
        const wxIcon icon = icons.GetIconOfExactSize(wxSize(side, side));
        ASSERT_TRUE(icon.IsOk()) << side;
        wxBitmap bitmap;
        // An icon has no pixels to read, so it goes by way of a bitmap to an image.
        bitmap.CopyFromIcon(icon);
        const wxImage image = bitmap.ConvertToImage();
        // Transparency may come through as a mask or as an alpha channel, depending on the
        // platform. IsTransparent() below understands both.
        ASSERT_TRUE(image.HasMask() || image.HasAlpha()) << "transparent background";
        EXPECT_TRUE(image.IsTransparent(0, 0)) << side;
        EXPECT_TRUE(image.IsTransparent(side - 1, side - 1)) << side;
    }
}

TEST_F(DemoMenus, HaveFileExitAndHelpAbout)
{
    wxMenuBar* bar = MainFrame()->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    EXPECT_EQ(bar->GetMenuLabel(0), "&File");
    EXPECT_EQ(bar->GetMenuLabel(1), "&Help");

    // Which menu each entry sits in, and the full label it was made from: text, mnemonic after &,
    // and the shortcut after the tab.
    const struct
    {
        size_t menu;
        int id;
        const char* text;
        const char* help;
    } items[] = {{0, Ostrel_Quit, "E&xit\tAlt-X", "Quit this program"},
                 {1, Ostrel_About, "&About...\tCtrl-A", "Show about dialog"}};
    for ( const auto& item : items )
    {
        wxMenu* menu = bar->GetMenu(item.menu);
        EXPECT_TRUE(menu->GetStyle() & wxMENU_TEAROFF);
        ASSERT_EQ(menu->GetMenuItemCount(), 1u);
        wxMenuItem* entry = menu->FindItemByPosition(0);
        EXPECT_EQ(entry->GetId(), item.id);
        // Both sides are compared without mnemonic and shortcut, so "E&xit\tAlt-X" is compared as
        // "Exit". The shortcut is checked by itself below.
        EXPECT_EQ(entry->GetItemLabelText(), wxMenuItem::GetLabelText(item.text));
        EXPECT_EQ(entry->GetHelp(), item.help);
        EXPECT_EQ(entry->GetKind(), wxITEM_NORMAL);

        // Both calls hand over a new entry that the caller deletes.
        const std::unique_ptr<wxAcceleratorEntry> accel(entry->GetAccel());
        ASSERT_NE(accel, nullptr) << item.text;
        // Lets the toolkit parse the same label, so the comparison doesn't depend on how it codes
        // the keys.
        const std::unique_ptr<wxAcceleratorEntry> expected(wxAcceleratorEntry::Create(item.text));
        EXPECT_EQ(accel->GetFlags(), expected->GetFlags()) << item.text;
        EXPECT_EQ(accel->GetKeyCode(), expected->GetKeyCode()) << item.text;
    }
    // The loop compares one parsed label with another, and both could come out wrong in the same
    // way. These two checks tie the parsed labels to Alt and Ctrl themselves.
    EXPECT_EQ(
        std::unique_ptr<wxAcceleratorEntry>(wxAcceleratorEntry::Create("E&xit\tAlt-X"))->GetFlags(),
        wxACCEL_ALT);
    EXPECT_EQ(std::unique_ptr<wxAcceleratorEntry>(wxAcceleratorEntry::Create("&About...\tCtrl-A"))
                  ->GetFlags(),
              wxACCEL_CTRL);
}

TEST_F(DemoToolBar, HasTheAboutToolWithItsTooltip)
{
    wxToolBar* bar = MainFrame()->GetToolBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetName(), "toolbar");
    // As with the frame's style, only the bits of the mask are required.
    EXPECT_EQ(bar->GetWindowStyleFlag() & 0x00200024, 0x00200024);
    EXPECT_FALSE(bar->HasFlag(wxTB_TEXT));
    ASSERT_EQ(bar->GetToolsCount(), 1u);

    const wxToolBarToolBase* tool = bar->FindById(Ostrel_About);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->GetLabel(), "About");
    EXPECT_EQ(tool->GetShortHelp(), "About this program");
    EXPECT_EQ(tool->GetLongHelp(), "");
    EXPECT_EQ(tool->GetKind(), wxITEM_NORMAL);
    EXPECT_EQ(tool->GetClientData(), nullptr);
    EXPECT_EQ(tool->GetNormalBitmap().GetSize(), wxSize(16, 16));
}

TEST_F(DemoToolBar, ToolImageIsTheQuestionMarkRowByRow)
{
    // The rows of the picture, with the colour each character stands for.
    const char* const rows[] = {
        "                ", "     ......     ", "    .XXXXXo.    ", "   .XXo..XXo.   ",
        "   .Xo.  .Xo.   ", "   .Xo. .XXo.   ", "    .. .XXo.    ", "      .XXo.     ",
        "      .Xo.      ", "      .Xo.      ", "      .Xo.      ", "       ..       ",
        "      .Xo.      ", "      .Xo.      ", "       ..       ", "                "};
    // Maps a character of the rows to its colour. The blank falls to the default case, so the
    // light grey is the picture's ground.
    auto colourOf = [](char ch) {
        switch ( ch )
        {
            case '.': return wxColour(0x00, 0x00, 0x00);
            case 'X': return wxColour(0xFF, 0xFF, 0x00);
            case 'o': return wxColour(0x80, 0x80, 0x00);
            default: return wxColour(0xC0, 0xC0, 0xC0);
        }
    };

    // Read from the tool in the running tool bar and not from the picture's source, so whatever
    // the tool bar did to the bitmap would show.
    const wxImage image =
        MainFrame()->GetToolBar()->FindById(Ostrel_About)->GetNormalBitmap().ConvertToImage();
    for ( int y = 0; y < 16; ++y )
        for ( int x = 0; x < 16; ++x )
            EXPECT_EQ(PixelAt(image, x, y), colourOf(rows[y][x])) << x << "," << y;
}

TEST_F(DemoStatusBar, HasTwoFieldsReadingReady)
{
    wxStatusBar* bar = MainFrame()->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetFieldsCount(), 2);
    EXPECT_EQ(bar->GetStatusText(0), "Ready");
    EXPECT_EQ(bar->GetStatusText(1), "");
    EXPECT_EQ(bar->GetId(), 0);
    EXPECT_EQ(bar->GetName(), "status_line");
    EXPECT_TRUE(bar->HasFlag(0x0010));
    // The size grip alone: not the toolkit's default style, which also ellipsizes the texts
    // and shows them whole as tooltips.
    EXPECT_EQ(bar->GetWindowStyleFlag() &
                  (wxSTB_SIZEGRIP | wxSTB_SHOW_TIPS | wxSTB_ELLIPSIZE_START |
                   wxSTB_ELLIPSIZE_MIDDLE | wxSTB_ELLIPSIZE_END),
              wxSTB_SIZEGRIP);
}

// One way of opening the About box. The frame is passed in when the route is used, since the table
// is made without one.
struct AboutRoute
{
    const char* name;
    // A plain function pointer, so the lambdas in the table must capture nothing.
    void (*open)(OstrelFrame* frame);
};

void PrintTo(const AboutRoute& route, std::ostream* os)
{
    *os << route.name;
}

// Joins the demo's fixture with a parameter: for each route the demo is started afresh.
class DemoAbout : public DemoTest, public testing::WithParamInterface<AboutRoute>
{};

TEST_P(DemoAbout, ShowsTheInformationBox)
{
    // Has to exist before the route is taken, so that the box is met by the recorder when it
    // opens.
    pwxtest::MessageBoxRecorder recorder;
    GetParam().open(MainFrame());

    // Fatal, because front() on an empty list would be undefined. Two boxes would mean that the
    // command was handled twice.
    ASSERT_EQ(recorder.GetShown().size(), 1u);
    const pwxtest::MessageBoxRecorder::Shown& box = recorder.GetShown().front();
    EXPECT_EQ(box.message, kAboutMessage);
    EXPECT_EQ(box.caption, kAboutCaption);
    EXPECT_TRUE(box.style & wxOK);
    EXPECT_TRUE(box.style & wxICON_INFORMATION);
    EXPECT_FALSE(box.style & (wxCANCEL | wxYES_NO));
    EXPECT_TRUE(MainFrame()->IsShown()) << "the frame stays open";
}

INSTANTIATE_TEST_SUITE_P(
    Routes, DemoAbout,
    testing::Values(AboutRoute{"HelpMenu",
                               [](OstrelFrame* frame) {
                                   // Skips the menu itself: the command event is what choosing the
                                   // entry would send to the frame.
                                   wxCommandEvent about(wxEVT_MENU, Ostrel_About);
                                   frame->GetEventHandler()->ProcessEvent(about);
                               }},
                    AboutRoute{"ToolBarTool",
                               [](OstrelFrame* frame) {
                                   wxToolBar* bar = frame->GetToolBar();
                                   // Sent to the tool bar's handler, from where a command event
                                   // climbs to the parent, so this route also proves that the
                                   // event gets from the bar to the frame.
                                   wxCommandEvent click(wxEVT_TOOL, Ostrel_About);
                                   click.SetEventObject(bar);
                                   bar->GetEventHandler()->ProcessEvent(click);
                               }},
                    AboutRoute{"CtrlAOnTheKeyboard",
                               [](OstrelFrame* frame) {
                                   ShowMainFrame();
                                   wxUIActionSimulator sim;
                                   // About the middle of the 700 by 585 frame, so that a keyboard
                                   // focus that follows the pointer rests on the frame as well.
                                   sim.MouseMove(frame->GetScreenPosition() + wxPoint(350, 300));
                                   pwxtest::Pump(50);
                                   sim.Char('a', wxMOD_CONTROL);
                                   // The test reads the recorder as soon as this returns, so the
                                   // route itself has to allow the key time to arrive and open the
                                   // box.
                                   pwxtest::Pump(300);
                               }}),
    [](const testing::TestParamInfo<AboutRoute>& row) { return row.param.name; });

TEST_F(DemoExit, FileExitDestroysTheFrame)
{
    OstrelFrame* frame = MainFrame();
    Exit(frame);
    EXPECT_TRUE(PumpUntilGone(frame));
}

// Covers what FileExitDestroysTheFrame goes round: the real key press and the shortcut that turns
// it into the Quit command. No pump follows the key, as PumpUntilGone keeps the loop running until
// the frame has gone.
TEST_F(DemoExit, AltXOnTheKeyboardDestroysTheFrame)
{
    OstrelFrame* frame = MainFrame();
    ShowMainFrame();
    wxUIActionSimulator sim;
    sim.MouseMove(frame->GetScreenPosition() + wxPoint(350, 300));
    pwxtest::Pump(50);
    sim.Char('x', wxMOD_ALT);
    EXPECT_TRUE(PumpUntilGone(frame));
}

TEST_F(DemoExit, ClosingTheWindowDestroysTheFrameWithoutAsking)
{
    pwxtest::MessageBoxRecorder recorder;
    OstrelFrame* frame = MainFrame();
    // With false the close may be refused by a handler, and Close() then returns false; with true
    // a refusal would not show. The recorder would catch a question put to the user.
    EXPECT_TRUE(frame->Close(false)) << "nothing vetoes the close";
    EXPECT_TRUE(PumpUntilGone(frame));
    EXPECT_TRUE(recorder.GetShown().empty());
}

TEST_F(DemoExit, AFrameBuiltAgainClosesAgain)
{
    // Construction and destruction must not depend on happening once per process.
    for ( int round = 0; round < 3; ++round )
    {
        // Built directly, beside the main frame that the fixture opened, which stays open through
        // the three rounds. The Quit command goes to this frame's own handler, so it closes this
        // one only.
        auto* frame =
            new OstrelFrame("again", wxPoint(0, 0), wxSize(700, 585), wxDEFAULT_FRAME_STYLE);
        frame->Show();
        pwxtest::Pump(20);
        Exit(frame);
        ASSERT_TRUE(PumpUntilGone(frame)) << round;
    }
}

TEST_F(DemoPanel, FillsTheFrameWithARaisedBorder)
{
    wxWindow* panel = Panel(MainFrame());
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(dynamic_cast<OstrelPanel*>(panel), nullptr);
    EXPECT_EQ(panel->GetParent(), MainFrame());
    EXPECT_TRUE(panel->HasFlag(wxRAISED_BORDER));
    EXPECT_EQ(panel->GetSize(), MainFrame()->GetClientSize());
}

// The new size of 400 by 300 ends left of the controls at x = 500 and beyond, so those get cut
// off. A layout that moved or shrank children to fit would show at once.
TEST_F(DemoPanel, KeepsItsChildrenInPlaceWhenTheFrameIsResized)
{
    OstrelFrame* frame = MainFrame();
    std::vector<wxRect> before;
    for ( wxWindow* child : PanelChildren() )
        before.push_back(child->GetRect());

    frame->SetSize(400, 300);
    pwxtest::Pump(50);
    EXPECT_EQ(Panel(frame)->GetSize(), frame->GetClientSize());
    // Read again after the resize. The comparison by index holds as long as no child was added or
    // removed and the order is unchanged.
    const std::vector<wxWindow*> children = PanelChildren();
    for ( size_t i = 0; i < children.size(); ++i )
        EXPECT_EQ(children[i]->GetRect(), before[i]) << i;
}

struct ChildRow
{
    const char* kind;
    // A null label is not compared at all, which differs from expecting an empty one.
    const char* label;  // nullptr: not a labelled window
    wxPoint pos;
    // Left empty for windows that size themselves by font and theme, where a fixed number would
    // hold on one machine only.
    std::optional<wxSize> size;  // nullopt: the toolkit's default size
    int id;                      // wxID_ANY: an identifier assigned by the toolkit
    // Null, like a null label, means that the name is not checked.
    const char* name;
};

// The order is part of the check. Helpers such as Child() pick the first window of a kind, so the
// read-out of the slider has to come before the two read-outs of the regulators.
TEST_F(DemoPanel, CreatesEveryChildInOrderAtItsPlace)
{
    const ChildRow rows[] = {
        {"wxSlider", nullptr, {5, 30}, std::nullopt, wxID_ANY, "slider"},
        {"wxStaticText", "AngularMeter", {120, 10}, std::nullopt, wxID_ANY, "Label"},
        {"pwxAngularMeter", nullptr, {50, 30}, wxSize(200, 200), wxID_ANY, nullptr},
        {"wxStaticText", "LinearMeter", {278, 10}, std::nullopt, wxID_ANY, "Label"},
        {"pwxLinearMeter", "Test", {280, 30}, wxSize(50, 200), wxID_ANY, nullptr},
        {"wxStaticText", "LCDDisplay", {25, 230}, std::nullopt, wxID_ANY, "Label"},
        {"pwxLCDDisplay", nullptr, {25, 250}, wxSize(150, 40), wxID_ANY, nullptr},
        {"pwxLCDClock", nullptr, {190, 250}, wxSize(140, 40), wxID_ANY, nullptr},
        {"wxStaticText", "LCDClock", {190, 230}, std::nullopt, wxID_ANY, "LCDClock"},
        {"wxStaticText", "BmpSwitcher", {113, 300}, std::nullopt, wxID_ANY, "Label"},
        {"pwxBmpSwitcher", "Test", {110, 315}, wxSize(60, 60), wxID_ANY, "panel"},
        {"wxButton", "Toggle Bitmap", {20, 330}, std::nullopt, Ostrel_ToggleBitmap, "button"},
        {"wxStaticText", "LinearRegulator", {380, 10}, std::nullopt, wxID_ANY, "Label"},
        {"wxStaticText", "AngularRegulator", {510, 27}, std::nullopt, wxID_ANY, "Label"},
        {"pwxLinearRegulator",
         "Test",
         {390, 30},
         wxSize(50, 200),
         Ostrel_LinearRegulator,
         "control"},
        {"pwxLCDDisplay", nullptr, {390, 235}, wxSize(49, 31), wxID_ANY, nullptr},
        {"pwxAngularRegulator",
         nullptr,
         {500, 50},
         wxSize(100, 100),
         Ostrel_AngularRegulator,
         "control"},
        {"pwxLCDDisplay", nullptr, {530, 160}, wxSize(49, 31), wxID_ANY, nullptr},
        {"wxStaticText", "BmpCheckBox", {510, 220}, std::nullopt, wxID_ANY, "Label"},
        {"pwxBmpCheckBox", nullptr, {510, 240}, wxSize(83, 30), Ostrel_BmpCheckBox, nullptr},
        {"wxStaticBitmap", nullptr, {470, 320}, wxSize(200, 150), wxID_ANY, "message"},
        {"wxStaticText", "www.pellor.example", {5, 436}, std::nullopt, wxID_ANY, "Label"},
    };

    const std::vector<wxWindow*> children = PanelChildren();
    // Fatal, because the loop uses the index of a child to pick a row: with more than the 22
    // children listed it would read past the table.
    ASSERT_EQ(children.size(), std::size(rows));
    for ( size_t i = 0; i < children.size(); ++i )
    {
        const ChildRow& row = rows[i];
        wxWindow* child = children[i];
        // Adds the child's number and kind to each failure in this pass of the loop.
        SCOPED_TRACE(testing::Message() << "child " << i << " (" << row.kind << ")");
        EXPECT_EQ(KindOf(child), row.kind);
        EXPECT_EQ(child->GetPosition(), row.pos);
        if ( row.size )
        {
            EXPECT_EQ(child->GetSize(), *row.size);
        }
        if ( row.id == wxID_ANY )
        {
            // The toolkit hands out negative identifiers for wxID_ANY and the exact one may differ
            // from run to run, so only the sign is checked.
            EXPECT_LT(child->GetId(), 0) << "an identifier assigned by the toolkit";
        }
        else
        {
            EXPECT_EQ(child->GetId(), row.id);
        }
        if ( row.label )
        {
            EXPECT_EQ(child->GetLabel(), row.label);
        }
        if ( row.name )
        {
            EXPECT_EQ(child->GetName(), row.name);
        }
    }
}

TEST_F(DemoPanel, CaptionsAndTheButtonHaveNoStyleFlags)
{
    for ( wxWindow* child : PanelChildren() )
    {
        if ( KindOf(child) == "wxStaticText" || KindOf(child) == "wxButton" )
        {
            // The two masks belong to different enumerations; turning the first into a long avoids
            // combining them directly. A zero result means that neither an alignment nor a border
            // was asked for.
            EXPECT_EQ(child->GetWindowStyleFlag() & (long{wxALIGN_MASK} | wxBORDER_MASK), 0)
                << child->GetLabel();
        }
    }
}

TEST_F(DemoPanel, TheSliderStartsAt75Of0To151)
{
    auto* slider = Child<wxSlider>("wxSlider");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->GetValue(), 75);
    EXPECT_EQ(slider->GetMin(), 0);
    // 151 is also the top of the range that the dial and the bar are checked against, so a slider
    // position goes to them unscaled.
    EXPECT_EQ(slider->GetMax(), 151);
    EXPECT_TRUE(slider->HasFlag(wxSL_VERTICAL));
    EXPECT_FALSE(slider->HasFlag(wxSL_LABELS));
}

TEST_F(DemoPanel, TheLogoIs200By150)
{
    auto* logo = Child<wxStaticBitmap>("wxStaticBitmap");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->GetBitmap().GetSize(), wxSize(200, 150));
}

TEST_F(DemoPanel, TheWebAddressIsIn25PointTahomaAndFitsItsText)
{
    wxStaticText* address = nullptr;
    for ( wxWindow* child : PanelChildren() )
    {
        // Found by its text, as several captions share its kind.
        if ( child->GetLabel() == "www.pellor.example" )
            address = dynamic_cast<wxStaticText*>(child);
    }
    ASSERT_NE(address, nullptr);

    const wxFont font = address->GetFont();
    EXPECT_EQ(font.GetPointSize(), 25);
    EXPECT_EQ(font.GetFaceName(), "Tahoma");
    EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL);
    EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_NORMAL);
    EXPECT_FALSE(font.GetUnderlined());
    // Measured in the address's own font. If the font were set after the window had taken its
    // size, the window would still fit the smaller default text and the two checks below would
    // fail.
    const wxSize text = address->GetTextExtent(address->GetLabel());
    EXPECT_GE(address->GetSize().x, text.x) << "the address is not clipped";
    EXPECT_GE(address->GetSize().y, text.y) << "the address is not clipped";
    // The first static text is the caption of the dial.
    EXPECT_GT(address->GetSize().y, Child<wxStaticText>("wxStaticText")->GetSize().y)
        << "taller than a caption in the default font";
}

TEST_F(DemoPanel, TheSliderReadOutShows75OnSixCells)
{
    // Three displays are on the panel; this takes the first one created, the six-cell one.
    auto* lcd = Child<pwxLCDDisplay>("pwxLCDDisplay");
    ASSERT_NE(lcd, nullptr);
    EXPECT_EQ(lcd->GetNumberDigits(), 6);
    EXPECT_EQ(lcd->GetValue(), "75");
}

TEST_F(DemoPanel, TheSliderReadOutShows75InGreenOnTheScreen)
{
    ShowMainFrame();
    auto* lcd = Child<pwxLCDDisplay>("pwxLCDDisplay");
    ASSERT_NE(lcd, nullptr);
    const wxSize client = lcd->GetClientSize();
    const wxImage image = pwxtest::CaptureClient(lcd);

    // Probe the middle of a segment, mapped to the screen the way the read-out maps it.
    const pwx::lcddisplay::Geometry geometry;
    // Gives the scale and the offset by which the six cells are fitted into the client area.
    // Taking both from the control's own function keeps the probes right if the size changes.
    const pwx::lcddisplay::Fit fit = pwx::lcddisplay::FitToClient(geometry, 6, client);
    // Cells count from the right, so for "75" cell 0 holds the 5, cell 1 the 7, and cell 3 is
    // blank. The logical point is measured from the cell's corner, scaled, cut to whole pixels and
    // moved by the fit's origin.
    auto pixel = [&](int cell, const wxPoint& logical) {
        const wxPoint p = geometry.CellOrigin(cell, 6) + logical;
        return PixelAt(image, fit.origin.x + static_cast<int>(p.x * fit.scale),
                       fit.origin.y + static_cast<int>(p.y * fit.scale));
    };
    const wxPoint topMiddle(20, 5);
    const wxPoint middleMiddle(20, 40);
    EXPECT_EQ(pixel(1, topMiddle), wxColour(0, 255, 0)) << "top of the 7";
    // An unlit segment is drawn in dark green, not left out. The middle bar is off in a 7 and on
    // in a 5, so these probes tell the two digits apart.
    EXPECT_EQ(pixel(1, middleMiddle), wxColour(0, 64, 0)) << "middle of the 7";
    EXPECT_EQ(pixel(0, middleMiddle), wxColour(0, 255, 0)) << "middle of the 5";
    EXPECT_EQ(pixel(3, middleMiddle), wxColour(0, 64, 0)) << "blank cell";
    EXPECT_EQ(PixelAt(image, 0, client.y / 2), wxColour(0, 0, 0)) << "black margin";
}

// The meters and the slider that drives them.

namespace {

// Null if the window found is not an OstrelPanel.
OstrelPanel* MainPanel()
{
    return dynamic_cast<OstrelPanel*>(Panel(MainFrame()));
}

// The family the panel's teletype font reads back as: wxMSW keeps a family as Windows' own,
// which has one fixed-pitch family for teletype and modern, read back as modern.
#ifdef __WXMSW__
constexpr wxFontFamily kPanelFontFamily = wxFONTFAMILY_MODERN;
#else
constexpr wxFontFamily kPanelFontFamily = wxFONTFAMILY_TELETYPE;
#endif

// Compares the properties one by one and not the whole font, whose face is the system's choice and
// may differ from machine to machine.
bool IsThePanelsFont(const wxFont& font)
{
    return font.GetPointSize() == 8 && font.GetFamily() == kPanelFontFamily &&
           font.GetStyle() == wxFONTSTYLE_NORMAL && font.GetWeight() == wxFONTWEIGHT_NORMAL &&
           !font.GetUnderlined();
}

// What each of the slider's three targets shows, as the handler leaves them.
void ExpectTargetsAt(int position)
{
    // The three children are used without a check for null, so a caller has to know that they are
    // there. Child() finds the slider's read-out because it is the first display on the panel.
    EXPECT_EQ(Child<pwxAngularMeter>("pwxAngularMeter")->GetValue(), position);
    EXPECT_EQ(Child<pwxLinearMeter>("pwxLinearMeter")->GetValue(), position);
    EXPECT_EQ(Child<pwxLCDDisplay>("pwxLCDDisplay")->GetValue(), wxString::Format("%d", position));
    EXPECT_EQ(MainPanel()->GetCurrentValue(), 75) << "the panel's own value never moves";
}

}  // namespace

TEST_F(DemoMeters, TheDialShowsThreeSectorsNineLabelsAndTheNeedleAt89Degrees)
{
    auto* meter = Child<pwxAngularMeter>("pwxAngularMeter");
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->GetValue(), 75);
    // The range 0 to 151 is spread over the 220 degrees from -20 to 200, so 75 gives 75 * 220 /
    // 151 = 109.3, held as 109. Counted from the start at -20 that is the 89 degrees used for the
    // needle below.
    EXPECT_EQ(meter->GetNeedleOffset(), 109);

    // Records the drawing calls, so that colours, texts and fonts can be checked exactly, which
    // pixels smoothed by the screen would not allow.
    pwxtest::RecordingDC dc(meter->GetClientSize());
    pwx::detail::PaintHooks::Draw(*meter, dc, meter->GetClientSize());
    const std::vector<pwxtest::DrawCall> arcs = dc.CallsOf(pwxtest::DrawCall::EllipticArc);
    ASSERT_EQ(arcs.size(), 3u) << "the fourth colour is never used";
    EXPECT_EQ(arcs[0].brushColour, wxColour(255, 255, 255));
    EXPECT_EQ(arcs[1].brushColour, wxColour(0, 255, 0));
    EXPECT_EQ(arcs[2].brushColour, wxColour(0, 0, 255));

    const std::vector<pwxtest::DrawCall> labels = dc.CallsOf(pwxtest::DrawCall::RotatedText);
    ASSERT_EQ(labels.size(), 9u);
    for ( size_t i = 0; i < labels.size(); ++i )
    {
        // Runs from 15 to 135 in steps of 15.
        EXPECT_EQ(labels[i].text, wxString::Format("%d", 15 * static_cast<int>(i + 1)));
        EXPECT_TRUE(IsThePanelsFont(labels[i].font)) << i;
    }
    EXPECT_TRUE(dc.CallsOf(pwxtest::DrawCall::Text).empty()) << "no value text";

    const std::vector<pwxtest::DrawCall> needle = dc.CallsOf(pwxtest::DrawCall::Polygon);
    ASSERT_EQ(needle.size(), 1u);
    EXPECT_EQ(needle[0].points, pwx::angularmeter::NeedlePolygon(89, wxSize(200, 200)));
    EXPECT_EQ(needle[0].brushColour, wxColour(255, 0, 0));
}

TEST_F(DemoMeters, TheBarIsBlueOnWhiteWithLimitsValueAndThreeTags)
{
    auto* meter = Child<pwxLinearMeter>("pwxLinearMeter");
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->GetValue(), 75);
    // The filled rectangle below starts on row 101 and is 98 high, so its last row is 198, just
    // inside the bottom edge of the 200 pixel control.
    EXPECT_EQ(meter->GetBarLength(), 99);
    EXPECT_EQ(meter->GetTagCount(), 3);

    pwxtest::RecordingDC dc(meter->GetClientSize());
    // Noted before drawing, to show that the value text is written in whatever font the context
    // already had, while the other five texts bring the panel's font.
    const wxFont contextFont = dc.GetFont();
    pwx::detail::PaintHooks::Draw(*meter, dc, meter->GetClientSize());
    const std::vector<pwxtest::DrawCall> rects = dc.CallsOf(pwxtest::DrawCall::Rectangle);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].penColour, wxColour(255, 0, 0)) << "red outline";
    EXPECT_EQ(rects[0].brushColour, wxColour(255, 255, 255)) << "white fill";
    EXPECT_EQ(rects[1].rect, wxRect(1, 101, 48, 98));
    EXPECT_EQ(rects[1].brushColour, wxColour(0, 0, 255));

    const std::vector<pwxtest::DrawCall> texts = dc.CallsOf(pwxtest::DrawCall::Text);
    // The calls come in drawing order: the value, the two limits, then the three tags. The tags
    // keep the order 90, 20, 40 and are not sorted.
    ASSERT_EQ(texts.size(), 6u);
    const struct
    {
        const char* text;
        wxColour colour;
        bool panelFont;
    } expected[] = {{"75", wxColour(255, 0, 0), false}, {"0", wxColour(0, 0, 0), true},
                    {"151", wxColour(0, 0, 0), true},   {"90", wxColour(0, 255, 0), true},
                    {"20", wxColour(0, 255, 0), true},  {"40", wxColour(0, 255, 0), true}};
    for ( size_t i = 0; i < texts.size(); ++i )
    {
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(texts[i].textForeground, expected[i].colour) << expected[i].text;
        if ( expected[i].panelFont )
        {
            EXPECT_TRUE(IsThePanelsFont(texts[i].font)) << expected[i].text;
        }
        else
        {
            EXPECT_EQ(texts[i].font, contextFont) << expected[i].text;
        }
    }

    const std::vector<pwxtest::DrawCall> tags = dc.CallsOf(pwxtest::DrawCall::Line);
    ASSERT_EQ(tags.size(), 3u);
    // A tag's row counts up from 199 over the 198 inner rows: 90 gives 90 * 198 / 151 = 118 and
    // row 81, 20 gives 26 and row 173, 40 gives 52 and row 147.
    EXPECT_EQ(tags[0].points[0], wxPoint(48, 81));
    EXPECT_EQ(tags[1].points[0], wxPoint(48, 173));
    EXPECT_EQ(tags[2].points[0], wxPoint(48, 147));
}

TEST_F(DemoMeters, BothMetersReachTheScreen)
{
    ShowMainFrame();
    auto* dial = Child<pwxAngularMeter>("pwxAngularMeter");
    auto* bar = Child<pwxLinearMeter>("pwxLinearMeter");
    const wxImage dialImage = pwxtest::CaptureClient(dial);
    // At 89 degrees the needle is almost upright, so it passes through the column of the hub, 40
    // pixels above it.
    EXPECT_EQ(PixelAt(dialImage, 100, 60), wxColour(255, 0, 0)) << "needle, straight up";
    EXPECT_EQ(PixelAt(dialImage, 100, 100), wxColour(255, 255, 255)) << "hub";
    EXPECT_EQ(PixelAt(dialImage, 70, 55), wxColour(0, 255, 0)) << "green sector";

    const wxImage barImage = pwxtest::CaptureClient(bar);
    EXPECT_EQ(PixelAt(barImage, 5, 125), wxColour(0, 0, 255)) << "bar";
    EXPECT_EQ(PixelAt(barImage, 5, 60), wxColour(255, 255, 255)) << "above the bar";
}

struct ScrollCase
{
    const char* name;
    wxEventType type;
    // Differs from the starting 75 in each row of the table, so a type of event that nobody
    // handles fails the test.
    int position;
};

void PrintTo(const ScrollCase& c, std::ostream* os)
{
    *os << c.name << " at " << c.position;
}

class DemoSlider : public DemoTest, public testing::WithParamInterface<ScrollCase>
{};

TEST_P(DemoSlider, EveryScrollEventMovesBothMetersAndTheReadOut)
{
    auto* slider = Child<wxSlider>("wxSlider");
    ASSERT_NE(slider, nullptr);
    // Listens on the frame, the panel's parent. A scroll event climbs from window to window until
    // a handler keeps it, so a count of zero means that the panel kept it.
    pwxtest::EventCounter beyondThePanel(MainFrame(), GetParam().type);

    // As the slider sends it: through its own handler, up to the panel.
    wxScrollEvent event(GetParam().type, slider->GetId(), GetParam().position, wxVERTICAL);
    // Names the slider as the sender, as a real scroll event would.
    event.SetEventObject(slider);
    EXPECT_TRUE(slider->GetEventHandler()->ProcessEvent(event));

    ExpectTargetsAt(GetParam().position);
    // Worked out by the library's own functions from the demo's ranges. The 198 for the bar is its
    // height of 200 less one pixel at each end.
    EXPECT_EQ(Child<pwxAngularMeter>("pwxAngularMeter")->GetNeedleOffset(),
              pwx::angularmeter::NeedleOffset(GetParam().position, 0, 151, -20, 200));
    EXPECT_EQ(Child<pwxLinearMeter>("pwxLinearMeter")->GetBarLength(),
              pwx::linearmeter::Length(GetParam().position, 0, 151, 198));
    EXPECT_EQ(beyondThePanel.GetCount(), 0) << "the scroll event ends at the panel";
}

// Nine types because the toolkit sends a type of its own for each way of moving a slider. The
// positions take in both ends of the range, 0 and 151.
INSTANTIATE_TEST_SUITE_P(NineTypes, DemoSlider,
                         testing::Values(ScrollCase{"Top", wxEVT_SCROLL_TOP, 0},
                                         ScrollCase{"Bottom", wxEVT_SCROLL_BOTTOM, 151},
                                         ScrollCase{"LineUp", wxEVT_SCROLL_LINEUP, 74},
                                         ScrollCase{"LineDown", wxEVT_SCROLL_LINEDOWN, 76},
                                         ScrollCase{"PageUp", wxEVT_SCROLL_PAGEUP, 65},
                                         ScrollCase{"PageDown", wxEVT_SCROLL_PAGEDOWN, 85},
                                         ScrollCase{"ThumbTrack", wxEVT_SCROLL_THUMBTRACK, 120},
                                         ScrollCase{"ThumbRelease", wxEVT_SCROLL_THUMBRELEASE, 121},
                                         ScrollCase{"EndScroll", wxEVT_SCROLL_CHANGED, 3}),
                         [](const testing::TestParamInfo<ScrollCase>& row) {
                             return row.param.name;
                         });

// The end of a drag can report one position several times under different types. The targets have
// to come out the same after each report.
TEST_F(DemoSliderEvents, RepeatedPositionsSetTheSameValuesAgain)
{
    auto* slider = Child<wxSlider>("wxSlider");
    for ( wxEventType type :
          {wxEVT_SCROLL_THUMBTRACK, wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED} )
    {
        wxScrollEvent event(type, slider->GetId(), 140, wxVERTICAL);
        event.SetEventObject(slider);
        slider->GetEventHandler()->ProcessEvent(event);
        ExpectTargetsAt(140);
    }
}

TEST_F(DemoSliderEvents, TheSlidersCommandEventChangesNothing)
{
    auto* slider = Child<wxSlider>("wxSlider");
    // The toolkit's slider sends this command event besides its scroll events. Its value of 10
    // must not reach the targets, which are expected to stay at 75.
    wxCommandEvent command(wxEVT_SLIDER, slider->GetId());
    command.SetInt(10);
    command.SetEventObject(slider);
    slider->GetEventHandler()->ProcessEvent(command);
    ExpectTargetsAt(75);
}

TEST_F(DemoSliderEvents, TheKeyboardMovesTheSliderAndEverythingItDrives)
{
    ShowMainFrame();
    auto* slider = Child<wxSlider>("wxSlider");
    ASSERT_NE(slider, nullptr);
    wxUIActionSimulator sim;
    // The middle of the slider, in screen coordinates.
    sim.MouseMove(slider->GetScreenRect().GetPosition() + slider->GetSize() / 2);
    pwxtest::Pump(50);
    slider->SetFocus();
    pwxtest::Pump(50);

    // Each key moves the slider away from where the previous one left it.
    for ( int key : {WXK_END, WXK_HOME, WXK_PAGEDOWN, WXK_UP} )
    {
        const int before = slider->GetValue();
        sim.Char(key);
        ASSERT_TRUE(pwxtest::PumpUntil([&] { return slider->GetValue() != before; }))
            << "key " << key << " moved the slider from " << before;
        // The value changes before the last of the key's events has been handled, so the targets
        // are given time to follow.
        pwxtest::Pump(50);
        SCOPED_TRACE(testing::Message() << "key " << key);
        ExpectTargetsAt(slider->GetValue());
    }
}

// The regulators and their read-outs.
namespace {

// The panel child of the given kind at @a pos: our read-outs are told apart by their places.
template <class T>
T* ChildAt(const wxPoint& pos)
{
    for ( wxWindow* child : PanelChildren() )
    {
        // A child at the right place but of another class does not end the search. Null when no
        // child fits both.
        if ( child->GetPosition() == pos )
        {
            if ( auto* found = dynamic_cast<T*>(child) )
                return found;
        }
    }
    return nullptr;
}

pwxLinearRegulator* LinearRegulator()
{
    return ChildAt<pwxLinearRegulator>(wxPoint(390, 30));
}

pwxLCDDisplay* LinearReadout()
{
    return ChildAt<pwxLCDDisplay>(wxPoint(390, 235));
}

pwxAngularRegulator* AngularRegulator()
{
    return ChildAt<pwxAngularRegulator>(wxPoint(500, 50));
}

pwxLCDDisplay* AngularReadout()
{
    return ChildAt<pwxLCDDisplay>(wxPoint(530, 160));
}

// Moves the real pointer to @a point of @a window's client area and lets the move arrive.
void MovePointerTo(wxUIActionSimulator& sim, wxWindow* window, const wxPoint& point)
{
    // The simulator works in screen coordinates, so the point is converted first. The pump is
    // needed because the move reaches the window only through the event loop.
    sim.MouseMove(window->ClientToScreen(point));
    pwxtest::Pump(50);
}

}  // namespace

TEST_F(DemoRegulators, StartAtTheValuesTheirReadOutsShow)
{
    pwxLinearRegulator* slide = LinearRegulator();
    pwxAngularRegulator* knob = AngularRegulator();
    ASSERT_NE(slide, nullptr);
    ASSERT_NE(knob, nullptr);
    ASSERT_NE(LinearReadout(), nullptr);
    ASSERT_NE(AngularReadout(), nullptr);

    EXPECT_EQ(slide->GetValue(), 10);
    EXPECT_EQ(slide->GetBarLength(), 20);
    EXPECT_EQ(slide->GetTagCount(), 2);
    EXPECT_TRUE(slide->HasFlag(wxNO_BORDER));
    EXPECT_EQ(LinearReadout()->GetNumberDigits(), 3);
    EXPECT_EQ(LinearReadout()->GetValue(), "10");

    EXPECT_EQ(knob->GetValue(), 0);
    // The centre of this square is 30, 69, down and to the left of the dial's centre at 50, 50:
    // the -45 degrees at which the demo's arc begins.
    EXPECT_EQ(knob->GetKnobRect(), wxRect(25, 64, 10, 10)) << "at the start of the arc";
    EXPECT_EQ(knob->GetTagCount(), 2);
    EXPECT_TRUE(knob->HasFlag(wxNO_BORDER));
    EXPECT_EQ(knob->GetBackgroundColour(), Panel(MainFrame())->GetBackgroundColour());
    EXPECT_EQ(AngularReadout()->GetNumberDigits(), 3);
    EXPECT_EQ(AngularReadout()->GetValue(), "0");
}

TEST_F(DemoRegulators, EachReadOutFollowsItsRegulatorsChangeEvents)
{
    pwxLinearRegulator* slide = LinearRegulator();
    pwxAngularRegulator* knob = AngularRegulator();
    ASSERT_NE(slide, nullptr);
    ASSERT_NE(knob, nullptr);

    // The press follows an enter event, in the order a real pointer would cause them. Both go
    // straight to the control, so no pumping is needed before the read-out is checked.
    pwxtest::SendMouse(slide, wxEVT_ENTER_WINDOW, 0, 0, false);
    // Half-way up the 200 pixel slide, which gives 50.
    pwxtest::SendMouse(slide, wxEVT_LEFT_DOWN, 25, 100, true);
    EXPECT_EQ(LinearReadout()->GetValue(), "50");
    EXPECT_EQ(AngularReadout()->GetValue(), "0") << "the other read-out stays";

    pwxtest::SendMouse(knob, wxEVT_ENTER_WINDOW, 0, 0, false);
    // Straight to the right of the centre is 225 degrees on from the start at -45. Of the 260
    // degrees that stand for 151 units this makes 130.7, and the read-out shows 131.
    pwxtest::SendMouse(knob, wxEVT_LEFT_DOWN, 90, 50, true);
    EXPECT_EQ(AngularReadout()->GetValue(), "131");
    pwxtest::SendMouse(knob, wxEVT_MOTION, 50, 90, true);  // below the arc: ignored
    EXPECT_EQ(AngularReadout()->GetValue(), "131");
    EXPECT_EQ(LinearReadout()->GetValue(), "50");
}

TEST_F(DemoRegulators, PaintTheirFacesOnTheScreen)
{
    ShowMainFrame();
    const wxImage slide = pwxtest::CaptureClient(LinearRegulator());
    // Ten rows above the bottom edge, within the 20 pixels of bar that a value of 10 gives.
    EXPECT_EQ(PixelAt(slide, 10, 190), wxColour(0, 255, 0)) << "the bar of 10";
    EXPECT_EQ(PixelAt(slide, 10, 100), wxColour(255, 255, 255)) << "the track";

    const wxImage knob = pwxtest::CaptureClient(AngularRegulator());
    EXPECT_EQ(PixelAt(knob, 50, 5), wxColour(82, 150, 243)) << "the ring";
    EXPECT_EQ(PixelAt(knob, 50, 40), wxColour(0, 0, 255)) << "the disc";
    // The middle of the knob's square, which starts at 25, 64 and is 10 wide and high.
    EXPECT_EQ(PixelAt(knob, 30, 69), wxColour(181, 209, 246)) << "the knob";
}

TEST_F(DemoRegulators, DraggingTheSlideWithTheRealPointerUpdatesItsReadOut)
{
    ShowMainFrame();
    pwxLinearRegulator* slide = LinearRegulator();
    ASSERT_NE(slide, nullptr);
    wxUIActionSimulator sim;

    // In the messages below p counts pixels up from the bottom: row 150 of 200 gives p = 50, a
    // quarter of the slide, and so the value 25.
    MovePointerTo(sim, slide, wxPoint(25, 150));
    sim.MouseDown();
    // The press has to arrive before the pointer moves on; otherwise the slide could see the move
    // first and the drag would not start at 25.
    ASSERT_TRUE(pwxtest::PumpUntil([] { return LinearReadout()->GetValue() == "25"; }))
        << "the press at p = 50; the read-out shows " << LinearReadout()->GetValue();
    MovePointerTo(sim, slide, wxPoint(25, 100));
    EXPECT_TRUE(pwxtest::PumpUntil([] { return LinearReadout()->GetValue() == "50"; }))
        << "the drag to p = 100; the read-out shows " << LinearReadout()->GetValue();
    sim.MouseUp();
    pwxtest::Pump(50);

    MovePointerTo(sim, slide, wxPoint(25, 60));  // released: no longer dragging
    EXPECT_EQ(LinearReadout()->GetValue(), "50");
    EXPECT_EQ(slide->GetValue(), 50);
}

TEST_F(DemoRegulators, TurningTheKnobWithTheRealPointerUpdatesItsReadOut)
{
    ShowMainFrame();
    pwxAngularRegulator* knob = AngularRegulator();
    ASSERT_NE(knob, nullptr);
    wxUIActionSimulator sim;

    // Straight up is 135 of the arc's 260 degrees, that is 78.4 of 151 units, and the read-out
    // shows 79.
    MovePointerTo(sim, knob, wxPoint(50, 10));
    sim.MouseDown();
    ASSERT_TRUE(pwxtest::PumpUntil([] { return AngularReadout()->GetValue() == "79"; }))
        << "straight up; the read-out shows " << AngularReadout()->GetValue();
    MovePointerTo(sim, knob, wxPoint(90, 50));
    EXPECT_TRUE(pwxtest::PumpUntil([] { return AngularReadout()->GetValue() == "131"; }))
        << "straight right; the read-out shows " << AngularReadout()->GetValue();
    sim.MouseUp();
    pwxtest::Pump(50);
    EXPECT_EQ(knob->GetValue(), 131);
}

// The LCD clock.
TEST_F(DemoClock, RunsOnEightCellsWithLitColons)
{
    auto* clock = Child<pwxLCDClock>("pwxLCDClock");
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->GetNumberDigits(), 8);
    EXPECT_TRUE(clock->IsRunning());
    ShowMainFrame();
    // The clock may not have shown a time yet, so the test waits for its first text.
    ASSERT_TRUE(pwxtest::PumpUntil([&] { return !clock->GetValue().empty(); }, 1500));
    // Compared with the time the clock says it has shown, not with the time now, which could be a
    // second further on.
    EXPECT_EQ(clock->GetValue(), clock->GetLastShownTime().FormatISOTime());

    const wxSize client = clock->GetClientSize();
    const wxImage image = pwxtest::CaptureClient(clock);
    const pwx::lcddisplay::Geometry geometry;
    const pwx::lcddisplay::Fit fit = pwx::lcddisplay::FitToClient(geometry, 8, client);
    // In eight cells counted from the right the seconds take 0 and 1, the minutes 3 and 4, the
    // hours 6 and 7, which leaves cells 2 and 5 to the colons.
    for ( int cell : {5, 2} )
    {
        for ( bool lower : {false, true} )
        {
            // Ten units in from the corner of the dot, then scaled like the segment probes of the
            // slider's read-out.
            const wxPoint centre = geometry.CellOrigin(cell, 8) +
                                   geometry.ColonDot(lower).GetPosition() + wxPoint(10, 10);
            EXPECT_EQ(PixelAt(image, fit.origin.x + static_cast<int>(centre.x * fit.scale),
                              fit.origin.y + static_cast<int>(centre.y * fit.scale)),
                      wxColour(0, 255, 0))
                << "cell " << cell << (lower ? " lower" : " upper") << " dot";
        }
    }
}

// The bitmap switcher and its button.
namespace {

// Sends the command that a click would send, through the button's handler, from where it climbs to
// the panel. Only this helper is left when the button is missing.
void ClickToggleBitmap()
{
    auto* button = Child<wxButton>("wxButton");
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

}  // namespace

TEST_F(DemoSwitcher, TheButtonStepsRedGreenBlueRedGreen)
{
    ShowMainFrame();
    auto* switcher = Child<pwxBmpSwitcher>("pwxBmpSwitcher");
    ASSERT_NE(switcher, nullptr);
    EXPECT_EQ(switcher->GetBitmapCount(), 3);

    const wxColour discs[] = {{0xFF, 0x01, 0x01}, {0x25, 0xFF, 0x08}, {0x36, 0x42, 0xE8}};
    // Which of the three colours shows after each number of clicks. Step 3 proves that the
    // switcher starts over after its last bitmap.
    const int expected[] = {0, 1, 2, 0, 1};
    // Right of the middle: the button, at its default size, may cover the disc's left part.
    const wxPoint probe(45, 30);
    for ( int click = 0; click < 5; ++click )
    {
        // The first pass clicks nothing and checks the bitmap shown at the start.
        if ( click > 0 )
            ClickToggleBitmap();
        const wxImage image = pwxtest::CaptureClient(switcher);
        EXPECT_EQ(PixelAt(image, probe.x, probe.y), discs[expected[click]]) << "after " << click;
    }
}

TEST_F(DemoSwitcher, TheDiscsCornersShowThePanelsBackground)
{
    ShowMainFrame();
    auto* switcher = Child<pwxBmpSwitcher>("pwxBmpSwitcher");
    ASSERT_NE(switcher, nullptr);
    wxWindow* panel = Panel(MainFrame());
    EXPECT_EQ(switcher->GetBackgroundColour(), panel->GetBackgroundColour());
    const wxImage image = pwxtest::CaptureClient(switcher);
    // What the panel paints (not always the colour it reports), just above the switcher.
    const wxColour background = PixelAt(pwxtest::ReadClient(panel), switcher->GetPosition().x,
                                        switcher->GetPosition().y - 1);
    // The last point lies within the square but still outside the disc, whose row 8 begins at
    // column 12. A bitmap drawn with only its outermost corners clear would fail there.
    for ( const wxPoint& corner :
          {wxPoint(0, 0), wxPoint(59, 0), wxPoint(0, 59), wxPoint(59, 59), wxPoint(8, 8)} )
        EXPECT_EQ(PixelAt(image, corner.x, corner.y), background) << corner.x << "," << corner.y;
}

// The free corners of the round faces: what the panel itself paints there, not the colour it
// reports (under the default theme a panel reports 241,240,238 and paints 246,245,244).
namespace {

// A corner of a control's client area, probed 3 pixels inside it, and compared with the panel
// 2 pixels outside the control on the same row, on the corner's side.
struct FreeCorner
{
    // False means the left side, and false in bottom means the top, so a row of two false values
    // is the top left corner.
    bool right;
    bool bottom;
};

// The switcher's bottom-left corner is left out: the button, at its default size, may reach it.
const FreeCorner kEveryCorner[] = {{false, false}, {true, false}, {false, true}, {true, true}};
// The same as the list above without its bottom left entry.
const FreeCorner kCornersBesideNoButton[] = {{false, false}, {true, false}, {true, true}};

// The array is taken by reference so that its length is deduced; the same function then serves the
// lists of three and of four corners.
template <size_t N>
void ExpectCornersShowThePanel(wxWindow* control, const FreeCorner (&corners)[N])
{
    ASSERT_NE(control, nullptr);
    wxWindow* panel = Panel(MainFrame());
    const wxImage face = pwxtest::CaptureClient(control);
    const wxImage around = pwxtest::ReadClient(panel);
    const wxRect rect = control->GetRect();
    for ( const FreeCorner& corner : corners )
    {
        // For the dial, 200 pixels square at 50, 30, the top right corner is probed at 196, 3 of
        // its own area and the panel at 252, 33.
        const wxPoint inside(corner.right ? rect.width - 4 : 3,
                             corner.bottom ? rect.height - 4 : 3);
        const wxPoint beside(corner.right ? rect.GetRight() + 3 : rect.GetLeft() - 3,
                             rect.y + inside.y);
        EXPECT_EQ(PixelAt(face, inside.x, inside.y), PixelAt(around, beside.x, beside.y))
            << (corner.bottom ? "bottom " : "top ") << (corner.right ? "right" : "left")
            << " corner at " << inside.x << "," << inside.y << ", the panel at " << beside.x << ","
            << beside.y;
    }
}

}  // namespace

TEST_F(DemoBackground, TheDialsFreeCornersShowThePanelsOwnPixels)
{
    ShowMainFrame();
    ExpectCornersShowThePanel(Child<pwxAngularMeter>("pwxAngularMeter"), kEveryCorner);
}

TEST_F(DemoBackground, TheKnobsCornersOutsideItsRingShowThePanelsOwnPixels)
{
    ShowMainFrame();
    ExpectCornersShowThePanel(AngularRegulator(), kEveryCorner);
}

TEST_F(DemoBackground, TheSwitchersTransparentCornersShowThePanelsOwnPixels)
{
    ShowMainFrame();
    ExpectCornersShowThePanel(Child<pwxBmpSwitcher>("pwxBmpSwitcher"), kCornersBesideNoButton);
}

// Needs neither the frame nor the fixture, as it looks at the embedded pictures only. The switcher
// tests rely on the same three colours.
TEST(DemoImages, TheDiscsAre56PixelsAcrossIn60By60)
{
    // The first opaque column of rows 2 to 29; the rest follows by symmetry.
    const int firstColumn[] = {26, 22, 19, 17, 15, 14, 12, 11, 10, 9, 8, 8, 7, 6,
                               6,  5,  5,  4,  4,  4,  3,  3,  3,  3, 2, 2, 2, 2};
    const struct
    {
        const char* const* xpm;
        wxColour colour;
    } discs[] = {{switcher_red_xpm, {0xFF, 0x01, 0x01}},
                 {switcher_green_xpm, {0x25, 0xFF, 0x08}},
                 {switcher_blue_xpm, {0x36, 0x42, 0xE8}}};
    for ( const auto& disc : discs )
    {
        const wxImage image = wxBitmap(disc.xpm).ConvertToImage();
        ASSERT_EQ(image.GetSize(), wxSize(60, 60));
        ASSERT_TRUE(image.HasMask());
        int opaque = 0;
        for ( int y = 0; y < 60; ++y )
        {
            // Folds the lower half onto the upper: row 59 is checked like row 0 and row 30 like
            // row 29.
            const int mirrored = y < 30 ? y : 59 - y;
            // Rows 0 and 1 hold no part of the disc. A first column of 60 lies beyond the last
            // pixel, so no x of that row counts as inside.
            const int first = mirrored < 2 ? 60 : firstColumn[mirrored - 2];
            for ( int x = 0; x < 60; ++x )
            {
                // The right edge mirrors the left: on row 2 the disc covers columns 26 to 33, on
                // row 29 columns 2 to 57, which is the full 56 pixels.
                const bool inside = x >= first && x <= 59 - first;
                ASSERT_EQ(!image.IsTransparent(x, y), inside) << x << "," << y;
                if ( inside )
                {
                    ++opaque;
                    ASSERT_EQ(PixelAt(image, x, y), disc.colour) << x << "," << y;
                }
            }
        }
        // The first columns add up to 232, so the upper half has 28 * 60 - 2 * 232 = 1216 pixels
        // and the whole disc 2432.
        EXPECT_EQ(opaque, 2432);
    }
}

// The bitmap check box.
namespace {

// One of the four pictures of the check box, with what is known about its colours.
struct ButtonImage
{
    const char* const* xpm;
    // The strongest colour in the picture; its other colours are this one darkened towards black.
    wxColour full;
    // How many different colours the picture holds, black and the full one included.
    int colours;
};

const ButtonImage kSubmitGreen{submit_green_xpm, {0, 255, 99}, 31};
const ButtonImage kResetGreen{reset_green_xpm, {0, 255, 99}, 32};
const ButtonImage kSubmitOrange{submit_orange_xpm, {255, 140, 0}, 32};
const ButtonImage kResetOrange{reset_orange_xpm, {255, 140, 0}, 35};

// Whether the check box shows exactly @a expected.
testing::AssertionResult Shows(pwxBmpCheckBox* box, const ButtonImage& expected)
{
    // Reads the control's pixels back and compares them with the source picture, without
    // tolerance. A hover frame or a border would show as a difference.
    const wxImage shown = pwxtest::CaptureClient(box);
    const wxImage wanted = wxBitmap(expected.xpm).ConvertToImage();
    // Has to come first, as the loop runs over the wanted picture and would otherwise read outside
    // a smaller capture.
    if ( shown.GetSize() != wanted.GetSize() )
        return testing::AssertionFailure() << "size differs";
    for ( int y = 0; y < wanted.GetHeight(); ++y )
        for ( int x = 0; x < wanted.GetWidth(); ++x )
        {
            if ( PixelAt(shown, x, y) != PixelAt(wanted, x, y) )
                return testing::AssertionFailure() << "pixel " << x << "," << y << " differs";
        }
    return testing::AssertionSuccess();
}

pwxBmpCheckBox* CheckBox()
{
    return Child<pwxBmpCheckBox>("pwxBmpCheckBox");
}

// The four events a whole click brings with it, at about the middle of the box: enter, press,
// release, leave. The last argument says whether the left button is held. The box ends up with the
// mouse away from it, so a second call starts from the same state.
void ClickCheckBox(pwxBmpCheckBox* box)
{
    pwxtest::SendMouse(box, wxEVT_ENTER_WINDOW, 40, 15, false);
    pwxtest::SendMouse(box, wxEVT_LEFT_DOWN, 40, 15, true);
    pwxtest::SendMouse(box, wxEVT_LEFT_UP, 40, 15, false);
    pwxtest::SendMouse(box, wxEVT_LEAVE_WINDOW, 40, 15, false);
}

}  // namespace

TEST(DemoImages, TheCheckBoxImagesAreRampsFromBlackTo83By30)
{
    for ( const ButtonImage& button : {kSubmitGreen, kResetGreen, kSubmitOrange, kResetOrange} )
    {
        const wxImage image = wxBitmap(button.xpm).ConvertToImage();
        ASSERT_EQ(image.GetSize(), wxSize(83, 30));
        EXPECT_FALSE(image.HasMask()) << "no transparent colour";
        EXPECT_EQ(PixelAt(image, 0, 0), wxColour(0, 0, 0)) << "black ground";
        EXPECT_EQ(PixelAt(image, 41, 29), wxColour(0, 0, 0)) << "black ground";

        // A set keeps each colour once, so its size is the number of different colours.
        std::set<unsigned long> colours;
        for ( int y = 0; y < 30; ++y )
            for ( int x = 0; x < 83; ++x )
            {
                const wxColour c = PixelAt(image, x, y);
                colours.insert(c.GetRGB());
                // On the ramp: every channel the same fraction of the full colour.
                const double t = (button.full.Red() ? c.Red() / double(button.full.Red())
                                                    : c.Green() / double(button.full.Green()));
                // How far up the ramp a pixel is comes from red, or from green where the full
                // colour has no red. A green of 128 in a picture whose full colour is 0, 255, 99
                // gives 0.502 and asks for a blue of 49.7. The tolerance of 1 allows for rounding
                // to whole channels.
                EXPECT_NEAR(c.Red(), t * button.full.Red(), 1.0) << x << "," << y;
                EXPECT_NEAR(c.Green(), t * button.full.Green(), 1.0) << x << "," << y;
                EXPECT_NEAR(c.Blue(), t * button.full.Blue(), 1.0) << x << "," << y;
            }
        EXPECT_EQ(colours.size(), static_cast<size_t>(button.colours));
        EXPECT_TRUE(colours.count(button.full.GetRGB())) << "the ramp reaches its full colour";
    }
}

// Moves the real pointer from the left of @a box onto its centre, which it returns, in
// screen coordinates.
wxPoint MovePointerOnto(const wxWindow& box, wxUIActionSimulator& sim)
{
    // The middle of the 83 by 30 box.
    const wxPoint centre = box.GetScreenPosition() + wxPoint(41, 15);
    // Sixty pixels to the left of the centre is 19 pixels outside the box, so the second move
    // crosses its edge and brings an enter event even if the pointer was over the box before.
    sim.MouseMove(centre - wxPoint(60, 0));
    pwxtest::Pump(50);
    sim.MouseMove(centre);
    // Returned without pumping, so the box has not yet noticed the pointer. A caller has to wait
    // until it has before clicking.
    return centre;
}

TEST_F(DemoCheckBox, ReadsResetInGreenAndHasNoHoverFrame)
{
    ShowMainFrame();
    pwxBmpCheckBox* box = CheckBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->HasFlag(wxNO_BORDER));
    EXPECT_FALSE(box->IsPressed());
    EXPECT_TRUE(Shows(box, kResetGreen));
    // The hover look is the whole orange picture, compared pixel by pixel, so an extra frame round
    // it would fail here.
    pwxtest::SendMouse(box, wxEVT_ENTER_WINDOW, 40, 15, false);
    EXPECT_TRUE(Shows(box, kResetOrange)) << "orange under the mouse, and no frame";
}

TEST_F(DemoCheckBox, PreviewsWhileHeldAndTogglesOnEachClickWithAMessage)
{
    ShowMainFrame();
    pwxBmpCheckBox* box = CheckBox();
    ASSERT_NE(box, nullptr);
    pwxtest::MessageBoxRecorder recorder;

    pwxtest::SendMouse(box, wxEVT_ENTER_WINDOW, 40, 15, false);
    pwxtest::SendMouse(box, wxEVT_LEFT_DOWN, 40, 15, true);
    // While the button is held the state has not changed yet and no message has been sent. The
    // picture alone runs ahead.
    EXPECT_TRUE(Shows(box, kSubmitOrange)) << "held: the look after the release";
    EXPECT_TRUE(recorder.GetShown().empty());
    pwxtest::SendMouse(box, wxEVT_LEFT_UP, 40, 15, false);
    EXPECT_TRUE(box->IsPressed());
    EXPECT_TRUE(Shows(box, kSubmitOrange));
    // Takes the hover colour away, so the pressed look can be seen in green.
    pwxtest::SendMouse(box, wxEVT_LEAVE_WINDOW, 40, 15, false);
    EXPECT_TRUE(Shows(box, kSubmitGreen)) << "reads Submit after one click";

    ClickCheckBox(box);
    EXPECT_FALSE(box->IsPressed());
    EXPECT_TRUE(Shows(box, kResetGreen));

    // One message for each of the two clicks, which name the new state in turn.
    ASSERT_EQ(recorder.GetShown().size(), 2u);
    EXPECT_EQ(recorder.GetShown()[0].message, "BmpCheckBox Event\nState Pressed\n");
    EXPECT_EQ(recorder.GetShown()[1].message, "BmpCheckBox Event\nState Not Pressed\n");
    for ( const pwxtest::MessageBoxRecorder::Shown& shown : recorder.GetShown() )
    {
        EXPECT_EQ(shown.caption, "BmpCheckBox");
        EXPECT_TRUE(shown.style & wxOK);
        EXPECT_TRUE(shown.style & wxICON_INFORMATION);
        EXPECT_FALSE(shown.style & (wxCANCEL | wxYES_NO));
    }
}

TEST_F(DemoCheckBox, APressDraggedOutAndReleasedOutsideShowsNoMessage)
{
    pwxBmpCheckBox* box = CheckBox();
    ASSERT_NE(box, nullptr);
    pwxtest::MessageBoxRecorder recorder;
    pwxtest::SendMouse(box, wxEVT_ENTER_WINDOW, 40, 15, false);
    pwxtest::SendMouse(box, wxEVT_LEFT_DOWN, 40, 15, true);
    // Leaves with the button still held, 90 pixels from the box's left edge and so outside its
    // width of 83.
    pwxtest::SendMouse(box, wxEVT_LEAVE_WINDOW, 90, 15, true);
    // The same place as the leave, in the panel's coordinates: the box stands at 510, 240, so 90,
    // 15 becomes 600, 255. The release goes to the panel because the pointer is over it by then.
    pwxtest::SendMouse(Panel(MainFrame()), wxEVT_LEFT_UP, 600, 255, false);
    EXPECT_FALSE(box->IsPressed());
    EXPECT_TRUE(recorder.GetShown().empty());
}

TEST_F(DemoCheckBox, ARealClickWithThePointerShowsTheMessage)
{
    ShowMainFrame();
    pwxBmpCheckBox* box = CheckBox();
    ASSERT_NE(box, nullptr);
    pwxtest::MessageBoxRecorder recorder;
    wxUIActionSimulator sim;
    MovePointerOnto(*box, sim);
    // Clicking before the box has seen the pointer would test an order of events that a user can't
    // produce.
    ASSERT_TRUE(pwxtest::PumpUntil([&] { return box->GetMouseState() == pwx::bmpcheckbox::Over; }));
    sim.MouseClick();
    ASSERT_TRUE(pwxtest::PumpUntil([&] { return !recorder.GetShown().empty(); }));
    // Leaves time for a second message, which the count below would then report.
    pwxtest::Pump(20);
    EXPECT_TRUE(box->IsPressed());
    ASSERT_EQ(recorder.GetShown().size(), 1u);
    EXPECT_EQ(recorder.GetShown()[0].message, "BmpCheckBox Event\nState Pressed\n");
}

// The demo's settings of its regulators, as they reach the faces.
namespace {

// The knob as the demo sets it up, made beside the demo's own from these settings alone.
void ConfigureAsTheDemosKnob(pwxAngularRegulator& knob, const wxColour& ring, const wxColour& pale)
{
    knob.SetValueRange(0, 151);
    knob.SetAngleRange(-45, 215);
    // The ring and the pale colour are given by address and so are lent. The caller has to keep
    // both alive for as long as the knob may draw.
    knob.SetExternalCircleColour(&ring);
    knob.SetInternalCircleColour(wxBLUE);
    knob.SetTagColour(wxWHITE);
    knob.SetKnobBorderColour(wxLIGHT_GREY);
    knob.SetKnobColour(&pale);
    knob.AddTag(40);
    knob.AddTag(100);
    knob.SetValue(0);
}

// The slide as the demo sets it up.
void ConfigureAsTheDemosSlide(pwxLinearRegulator& slide, const wxFont& font)
{
    slide.SetLabel("Test");
    slide.SetLabelFont(font);
    slide.SetHorizontal(false);
    slide.ShowValueText(false);
    slide.AddTag(30);
    slide.AddTag(80);
    slide.SetValue(10);
}

// The lightest grey at most one pixel from @a point: the smallest channel of the pixel there
// whose smallest channel is largest. A white stroke over the ring gives a high one; the ring
// itself (82, 150, 243) or a black or coloured stroke a low one.
int LightestGreyNear(const wxImage& image, const wxPoint& point)
{
    // Starts at the lowest value a channel can have. The point must lie at least one pixel inside
    // the image, as its eight neighbours are read too.
    int lightest = 0;
    for ( int dy = -1; dy <= 1; ++dy )
        for ( int dx = -1; dx <= 1; ++dx )
        {
            const wxColour c = PixelAt(image, point.x + dx, point.y + dy);
            // The smallest channel says how much white a pixel contains: 82 for the bare ring, 0
            // for pure blue, 255 for pure white. Taking the best of nine pixels makes up for a
            // mark that falls slightly beside the calculated point.
            lightest =
                std::max(lightest, static_cast<int>(std::min({c.Red(), c.Green(), c.Blue()})));
        }
    return lightest;
}

}  // namespace

TEST_F(DemoRegulators, TheKnobsFaceIsTheOneItsDemoSettingsDraw)
{
    ShowMainFrame();
    pwxAngularRegulator* knob = AngularRegulator();
    ASSERT_NE(knob, nullptr);

    // A knob set up as the Part says, in the same panel: the same background, the same face.
    const wxColour ring(82, 150, 243);
    // Declared before the reference knob, as is the ring colour, and so destroyed after it, which
    // lending by address requires.
    const wxColour pale(181, 209, 246);
    // A child of the panel that the test owns itself. It is deleted when the test ends, before the
    // frame is closed, and a child deleted this way takes itself off the panel's list, so it is
    // not deleted twice.
    const std::unique_ptr<pwxAngularRegulator> reference(new pwxAngularRegulator(
        MainPanel(), wxID_ANY, "", wxPoint(600, 400), wxSize(100, 100), wxNO_BORDER));
    ConfigureAsTheDemosKnob(*reference, ring, pale);
    // Compares the faces as the controls compose them, away from the screen, so it doesn't matter
    // that the two stand in different places.
    EXPECT_EQ(
        pwxtest::FirstDifference(pwx::detail::PaintHooks::Composed(*knob).ConvertToImage(),
                                 pwx::detail::PaintHooks::Composed(*reference).ConvertToImage()),
        "");

    // The settings that show on the screen: white tag marks at 40 and 100 over the ring, and a
    // light grey outline round the knob.
    const wxImage screen = pwxtest::CaptureClient(knob);
    const pwx::angularregulator::Dial dial = pwx::angularregulator::DialFor(wxSize(100, 100));
    // 260 degrees over 151 units is 1.72 degrees for each. Tag 40 therefore stands 68.9 degrees
    // from the start, at 23.9.
    const double k = pwx::angularregulator::DegreesPerUnit(0, 151, -45, 215);
    for ( int tag : {40, 100} )
    {
        const pwx::angularregulator::Mark mark = pwx::angularregulator::TagMark(dial, tag, -45, k);
        // The middle of the stroke is probed, well away from its ends.
        const wxPoint middle((mark.from.x + mark.to.x) / 2, (mark.from.y + mark.to.y) / 2);
        // Lies between the ring's 82 and the 255 of white, with room for a stroke that smoothing
        // has thinned.
        EXPECT_GT(LightestGreyNear(screen, middle), 150) << "tag " << tag;
    }
    const wxRect box = knob->GetKnobRect();
    EXPECT_EQ(box, wxRect(25, 64, 10, 10));
    // The topmost pixel in the middle of the knob's square, where the outline runs over the disc.
    const wxColour top = PixelAt(screen, box.x + box.width / 2, box.y);
    // The blue disc has no red or green, so its smallest channel is 0. Only a light stroke over it
    // can pass 120.
    EXPECT_GT(std::min({top.Red(), top.Green(), top.Blue()}), 120)
        << "the top of the knob's outline, light over the blue disc: " << top.GetAsString();
}

TEST_F(DemoRegulators, TheSlidesFaceIsTheOneItsDemoSettingsDraw)
{
    ShowMainFrame();
    pwxLinearRegulator* slide = LinearRegulator();
    ASSERT_NE(slide, nullptr);

    const wxFont font(8, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                      wxEmptyString, wxFONTENCODING_DEFAULT);
    // Owned by the test and deleted with it, like the reference knob, so the panel no longer has
    // this child when the frame goes.
    const std::unique_ptr<pwxLinearRegulator> reference(new pwxLinearRegulator(
        MainPanel(), wxID_ANY, "", wxPoint(600, 300), wxSize(50, 200), wxNO_BORDER));
    ConfigureAsTheDemosSlide(*reference, font);
    EXPECT_EQ(
        pwxtest::FirstDifference(pwx::detail::PaintHooks::Composed(*slide).ConvertToImage(),
                                 pwx::detail::PaintHooks::Composed(*reference).ConvertToImage()),
        "");

    // On the screen: the tick of the tag 30 on row 141, and no value text in the middle.
    const wxImage screen = pwxtest::CaptureClient(slide);
    int darkest = 255;
    // Takes the darkest of three rows, since smoothing may spread the tick or shift it by a pixel.
    for ( int y = 140; y <= 142; ++y )
        darkest = std::min<int>(darkest, PixelAt(screen, 44, y).Red());
    EXPECT_LT(darkest, 128) << "the black tick of the tag 30";
    // The middle 31 rows, as far across as column 37, which stops short of the tag's tick. Each
    // pixel has to be white, so even part of a digit would fail.
    for ( int y = 85; y <= 115; ++y )
        for ( int x = 2; x < 38; ++x )
            ASSERT_EQ(PixelAt(screen, x, y), wxColour(255, 255, 255))
                << "the track is bare where a value text would be, at " << x << "," << y;
}

// The message boxes' parents and the panel's destruction.
namespace {

// Answers every modal dialog with OK, recording its parent; runs @a whileShown first, as if
// the user did that while the dialog was up.
class DialogHook : public wxModalDialogHook
{
public:
    // The function is optional: with none given the hook only records and answers.
    explicit DialogHook(std::function<void()> whileShown = {})
        : m_whileShown(std::move(whileShown))
    {
        // The toolkit calls the hook from here until the destructor takes it out again, so it only
        // meets dialogs that open while this object lives.
        Register();
    }
    ~DialogHook() override { Unregister(); }

    const std::vector<wxWindow*>& GetParents() const { return m_parents; }

protected:
    // Called by the toolkit before a modal dialog is shown. Any answer other than wxID_NONE is
    // used as the dialog's result, and the dialog itself does not appear. That keeps a test from
    // waiting for a user.
    int Enter(wxDialog* dialog) override
    {
        m_parents.push_back(dialog->GetParent());
        // Runs while the code that opened the dialog is still waiting for it, so whatever it does
        // happens in the middle of that call.
        if ( m_whileShown )
            m_whileShown();
        return wxID_OK;
    }
    // Defined only because the base class leaves it abstract.
    void Exit(wxDialog* WXUNUSED(dialog)) override {}

private:
    std::function<void()> m_whileShown;
    std::vector<wxWindow*> m_parents;
};

}  // namespace

TEST_F(DemoPanel, TheAboutBoxAndTheCheckBoxMessageBelongToTheMainFrame)
{
    ShowMainFrame();
    OstrelFrame* frame = MainFrame();
    pwxBmpCheckBox* box = CheckBox();
    ASSERT_NE(box, nullptr);

    // Another frame, shown last and made the application's top window: a message box given no
    // parent would be given that one.
    auto* other = new wxFrame(nullptr, wxID_ANY, "other", wxPoint(0, 0), wxSize(100, 100));
    other->Show();
    other->Raise();
    wxTheApp->SetTopWindow(other);
    pwxtest::PumpUntil([other] { return other->IsShownOnScreen(); });
    other->SetFocus();
    pwxtest::Pump(50);

    DialogHook hook;
    wxCommandEvent about(wxEVT_MENU, Ostrel_About);
    // Sent through the pointer taken at the start: MainFrame() would give null here, because the
    // top window is a plain wxFrame for the moment.
    frame->GetEventHandler()->ProcessEvent(about);
    ClickCheckBox(box);
    // Gives the place back to the demo's frame, so that MainFrame() finds it again.
    wxTheApp->SetTopWindow(frame);

    ASSERT_EQ(hook.GetParents().size(), 2u);
    EXPECT_EQ(hook.GetParents()[0], frame) << "the About box";
    EXPECT_EQ(hook.GetParents()[1], frame) << "the check box's message, shown for the panel";
}

TEST_F(DemoPanel, DeletesItsControlsInTheStatedOrderBeforeTheToolkitTakesTheRest)
{
    OstrelFrame* frame = MainFrame();
    // Each window by the name the Part gives it, the rest by their kind.
    const std::map<wxWindow*, std::string> names = {
        {Child<pwxAngularMeter>("pwxAngularMeter"), "angular meter"},
        {Child<pwxLinearMeter>("pwxLinearMeter"), "linear meter"},
        {Child<pwxBmpSwitcher>("pwxBmpSwitcher"), "bitmap switcher"},
        {CheckBox(), "bitmap check box"},
        {AngularReadout(), "angular-regulator read-out"},
        {Child<pwxLCDDisplay>("pwxLCDDisplay"), "six-digit LCD display"},
        {Child<pwxLCDClock>("pwxLCDClock"), "LCD clock"},
    };
    std::vector<std::string> destroyed;
    for ( wxWindow* child : PanelChildren() )
    {
        const auto named = names.find(child);
        const std::string name = named != names.end() ? named->second : KindOf(child);
        // The name is copied into the handler, because the window it belongs to is being taken
        // down when the handler runs. Skipping the event lets the toolkit finish its own work on
        // it.
        child->Bind(wxEVT_DESTROY, [child, name, &destroyed](wxWindowDestroyEvent& event) {
            // The event goes on to the parent: only the window's own counts here.
            if ( event.GetEventObject() == child )
                destroyed.push_back(name);
            event.Skip();
        });
    }
    // Counted before the frame closes, as the panel can't be asked afterwards.
    const size_t children = PanelChildren().size();

    Exit(frame);
    ASSERT_TRUE(PumpUntilGone(frame));

    const std::vector<std::string> first = {"angular meter",
                                            "linear meter",
                                            "bitmap switcher",
                                            "bitmap check box",
                                            "angular-regulator read-out",
                                            "six-digit LCD display",
                                            "LCD clock"};
    // Checked first and fatal: the comparison below takes the first seven entries and would run
    // past the end of a shorter list.
    ASSERT_EQ(destroyed.size(), children) << "every child goes";
    // Only the first seven have a fixed order. The children that the toolkit deletes after them
    // may go in any order.
    EXPECT_EQ(std::vector<std::string>(
                  destroyed.begin(), destroyed.begin() + static_cast<std::ptrdiff_t>(first.size())),
              first);
}

TEST_F(DemoCheckBox, SendsItsNotificationsThroughItsOwnHandlerFirst)
{
    pwxBmpCheckBox* box = CheckBox();
    ASSERT_NE(box, nullptr);
    pwxtest::MessageBoxRecorder recorder;
    // A handler bound on the box itself: the click reaches it, and so does each forwarded copy
    // of the enter and the leave besides the mouse event itself.
    pwxtest::EventCounter clicks(box, pwxEVT_BMPCHECKBOX_CLICK);
    pwxtest::EventCounter enters(box, wxEVT_ENTER_WINDOW);
    pwxtest::EventCounter leaves(box, wxEVT_LEAVE_WINDOW);
    // The same event counted one level up, to show that the box's handler gets it and the panel
    // after it.
    pwxtest::EventCounter panelClicks(MainPanel(), pwxEVT_BMPCHECKBOX_CLICK);

    ClickCheckBox(box);
    EXPECT_EQ(clicks.GetCount(), 1);
    EXPECT_EQ(clicks.GetLastObject(), box);
    EXPECT_EQ(enters.GetCount(), 2) << "the enter and its forwarded copy";
    EXPECT_EQ(leaves.GetCount(), 2) << "the leave and its forwarded copy";
    EXPECT_EQ(panelClicks.GetCount(), 1) << "and on to the panel";
    EXPECT_EQ(recorder.GetShown().size(), 1u);
}

TEST_F(DemoCheckBox, LooksAwayOnceItsMessageIsClosedWithThePointerElsewhere)
{
    ShowMainFrame();
    pwxBmpCheckBox* box = CheckBox();
    ASSERT_NE(box, nullptr);
    wxUIActionSimulator sim;
    // Kept because the hook below moves the pointer relative to it while the message is up.
    const wxPoint centre = MovePointerOnto(*box, sim);
    ASSERT_TRUE(pwxtest::PumpUntil([&] { return box->GetMouseState() == pwx::bmpcheckbox::Over; }));

    // While the message is up the user takes the pointer to its button, off the box, and
    // closes it there: the toolkit's own dialog runs an event loop of its own meanwhile.
    bool shown = false;
    // Runs in place of the message box, in the middle of the box's own click handling. It moves
    // the pointer to a point 80 pixels below the centre, well clear of a box 30 pixels high.
    DialogHook hook([&] {
        shown = true;
        sim.MouseMove(centre + wxPoint(0, 80));
        // A loop of its own, so that the pointer's move is delivered while the click is still
        // being handled. The timer ends it after 200 milliseconds; without that Run() would not
        // return.
        wxGUIEventLoop loop;
        wxTimer stop;
        stop.Bind(wxEVT_TIMER, [&loop](wxTimerEvent&) { loop.Exit(); });
        stop.StartOnce(200);
        loop.Run();
    });
    // The box's notifications that reach the panel, told from the panel's own crossings.
    int boxLeaves = 0;
    pwxtest::EventCounter leaves(MainPanel(), wxEVT_LEAVE_WINDOW);
    // Adds 1 only when the sender is the box. The panel also gets leave events for itself, which
    // must not count.
    leaves.OnEach([&](wxEvent& event) { boxLeaves += event.GetEventObject() == box; });
    sim.MouseClick();
    ASSERT_TRUE(pwxtest::PumpUntil([&] { return shown; }));
    pwxtest::Pump(100);

    EXPECT_TRUE(box->IsPressed());
    // The box has to notice that the pointer went away while its message was open, although the
    // button was released over it.
    EXPECT_EQ(box->GetMouseState(), pwx::bmpcheckbox::Away);
    EXPECT_TRUE(Shows(box, kSubmitGreen)) << "the look of a pressed box with the mouse away";
    EXPECT_EQ(boxLeaves, 1) << "the panel is told once that the mouse left the box";
}

// A theme switched while the demo runs.
namespace {

// GTK's own settings, reached through the toolkit's GTK without its headers: the dark variant
// of the default theme, switched on and off as a user's desktop would switch it. Setting the
// theme's name makes GTK load the theme anew and the toolkit tell every window.
class DarkTheme
{
public:
    // Remembers whether the switch was made, which IsSwitched() reports and the destructor goes
    // by.
    DarkTheme() { m_switched = Prefer(true); }
    ~DarkTheme()
    {
        if ( m_switched )
            Prefer(false);
        // Lets the windows hear of the change before the test goes on to compare colours.
        pwxtest::Pump(100);
    }
    // A copy would switch the theme back a second time when it is destroyed, and too early for the
    // object still in use.
    DarkTheme(const DarkTheme&) = delete;
    DarkTheme& operator=(const DarkTheme&) = delete;

    bool IsSwitched() const { return m_switched; }

private:
    static bool Prefer(bool dark)
    {
#ifndef __WXGTK__
        (void)dark;
        return false;
#else
        using SettingsGetter = void* (*)();
        using PropertySetter = void (*)(void*, const char*, ...);
        // Looks the function up by name among the libraries already loaded into the process, which
        // include GTK when the toolkit is built on it. The type is supplied here, so it must match
        // the real function.
        const auto settings =
            reinterpret_cast<SettingsGetter>(dlsym(RTLD_DEFAULT, "gtk_settings_get_default"));
        const auto set = reinterpret_cast<PropertySetter>(dlsym(RTLD_DEFAULT, "g_object_set"));
        // Without either function, or without settings to change, nothing is touched and the
        // caller learns that no switch took place.
        if ( !settings || !set || !settings() )
            return false;
        set(settings(), "gtk-application-prefer-dark-theme", dark ? 1 : 0, nullptr);
        set(settings(), "gtk-theme-name", "Adwaita", nullptr);
        return true;
#endif
    }

    bool m_switched;
};

// The sum of the channels, from 0 for black to 765 for white: good enough to say which of two
// theme colours is darker. The 241, 240, 238 of a light panel gives 719.
int Brightness(const wxColour& colour)
{
    return colour.Red() + colour.Green() + colour.Blue();
}

}  // namespace

using DemoTheme = DemoTest;

TEST_F(DemoTheme, ASwitchWhileRunningIsFollowedByTheFrameAndTheControls)
{
#ifndef __WXGTK__
    GTEST_SKIP() << "the theme is switched through GTK's own settings, which only wxGTK has";
#endif
    // An outside setting that overrides the theme makes the switch impossible, so the test is
    // skipped and does not fail.
    if ( std::getenv("GTK_THEME") )
        GTEST_SKIP() << "GTK_THEME holds the theme whatever the settings say";
    ShowMainFrame();
    OstrelFrame* frame = MainFrame();
    wxWindow* panel = Panel(frame);
    pwxAngularRegulator* knob = AngularRegulator();
    pwxLinearRegulator* slide = LinearRegulator();
    pwxBmpCheckBox* box = CheckBox();
    const wxColour light = panel->GetBackgroundColour();

    // What the frame and the three controls keep of the theme, and the colours taken from it.
    const auto kept = [&] {
        return std::vector<wxColour>{
            frame->GetDefaultAttributes().colBg, knob->GetDefaultAttributes().colBg,
            slide->GetDefaultAttributes().colBg, box->GetDefaultAttributes().colBg};
    };
    const std::vector<wxColour> lightKept = kept();
    const auto expectTakenFromTheTheme = [&](const char* when) {
        SCOPED_TRACE(when);
        const wxColour reported = panel->GetBackgroundColour();
        // The qualified call goes past any version of the function in OstrelFrame and asks wxFrame
        // directly, so the two sides differ if the demo's frame holds on to colours from before a
        // switch.
        EXPECT_EQ(frame->GetDefaultAttributes().colBg, frame->wxFrame::GetDefaultAttributes().colBg)
            << "the frame keeps what the theme says now";
        EXPECT_EQ(frame->GetBackgroundColour(), frame->GetDefaultAttributes().colBg);
        EXPECT_EQ(knob->GetBackgroundColour(), reported) << "the knob takes the panel's colour";
        EXPECT_EQ(box->GetBackgroundColour(), reported) << "the box takes the panel's colour";
        EXPECT_EQ(slide->GetBackgroundColour(), slide->GetDefaultAttributes().colBg)
            << "the slide holds its theme's colour";
    };
    // Run once before the switch, so that a failure under the dark theme can be put down to the
    // switch.
    expectTakenFromTheTheme("light");

    {
        // Lives for this block only: leaving it, even through a failed assertion, puts the light
        // theme back.
        DarkTheme dark;
        ASSERT_TRUE(dark.IsSwitched());
        pwxtest::Pump(100);
        // If the panel did not get darker, the checks after it would pass or fail for no good
        // reason, so the test stops here.
        ASSERT_LT(Brightness(panel->GetBackgroundColour()), Brightness(light))
            << "the panel went dark";
        expectTakenFromTheTheme("dark");
        const std::vector<wxColour> darkKept = kept();
        for ( size_t i = 0; i < darkKept.size(); ++i )
            EXPECT_LT(Brightness(darkKept[i]), Brightness(lightKept[i])) << "window " << i;

        // The knob's outer edge, drawn over its background, shows no light rim on the dark
        // panel: each pixel there is no lighter than the ring or the panel beside it.
        const wxImage face = pwxtest::CaptureClient(knob);
        const wxImage around = pwxtest::ReadClient(panel);
        // The higher of the ring's red, 82, and the red the panel paints beside the knob, plus 8
        // for smoothing. A panel with a red of 50 gives a ceiling of 90, which a light rim would
        // exceed.
        const int ceiling =
            std::max<int>(82, PixelAt(around, knob->GetPosition().x - 3, 50).Red()) + 8;
        for ( int i = 0; i < 4; ++i )
        {
            // The four outermost rows at the top and the four outermost columns at the left,
            // around the middle of each side, where the round face comes closest to the edge.
            for ( int along = 40; along <= 60; ++along )
            {
                EXPECT_LE(PixelAt(face, along, i).Red(), ceiling) << along << "," << i;
                EXPECT_LE(PixelAt(face, i, along).Red(), ceiling) << i << "," << along;
            }
        }
        EXPECT_TRUE(Shows(box, kResetGreen));
    }
    pwxtest::Pump(100);
    // The colour has to come back exactly as it was, not just lighter than the dark one.
    EXPECT_EQ(panel->GetBackgroundColour(), light) << "the light theme is back";
    expectTakenFromTheTheme("light again");
    // Compares the four colours with those read at the start, so a window that missed the way back
    // is found as well.
    EXPECT_EQ(kept(), lightKept);
}
