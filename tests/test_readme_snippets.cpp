// The ```cpp blocks of README.md's section "For wx developers", taken from the README itself at
// build time (support/readmesnippets.cmake): a block that stops compiling fails the build, and
// each block that runs does so on a real panel, whose new windows are then checked for what
// every control promises a host: a window made, its own run-time class, a keyboard use that
// shows in the focus, a face on the screen.
//
// The names the blocks use without declaring them are those of pwxtest::SnippetContext
// (support/readmesnippets.h): frame, panel, checkBox and ID_KNOB. A block runs before the frame
// is shown, as a host makes its windows.
#include <pwx/angularregulator.h>
#include <pwx/bmpcheckbox.h>
#include <pwx/linearregulator.h>

#include "readmesnippets.h"
#include "wxtest.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/panel.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

namespace {

// Every window below @a window, itself left out, parents before their children.
std::vector<wxWindow*> Descendants(wxWindow* window)
{
    std::vector<wxWindow*> found;
    for ( wxWindow* child : window->GetChildren() )
    {
        found.push_back(child);
        const std::vector<wxWindow*> below = Descendants(child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

// Whether @a window is an input control whose keyboard use is on; none for other windows.
std::optional<bool> KeyboardUse(wxWindow* window)
{
    if ( auto* knob = dynamic_cast<pwxAngularRegulator*>(window) )
        return knob->IsKeyboardEnabled();
    if ( auto* slide = dynamic_cast<pwxLinearRegulator*>(window) )
        return slide->IsKeyboardEnabled();
    if ( auto* box = dynamic_cast<pwxBmpCheckBox*>(window) )
        return box->IsKeyboardEnabled();
    return std::nullopt;
}

bool IsOneColour(const wxImage& image)
{
    const unsigned char* data = image.GetData();
    const size_t bytes =
        static_cast<size_t>(image.GetWidth()) * static_cast<size_t>(image.GetHeight()) * 3;
    for ( size_t i = 3; i < bytes; i += 3 )
        if ( !std::equal(data, data + 3, data + i) )
            return false;
    return true;
}

}  // namespace

TEST(ReadmeSnippets, AreTakenFromTheSectionForWxDevelopers)
{
    // None would mean a renamed section or fence, and tests that check nothing.
    EXPECT_FALSE(pwxtest::ReadmeSnippets().empty());
}

class ReadmeSnippet : public testing::TestWithParam<pwxtest::ReadmeSnippet>
{};

TEST_P(ReadmeSnippet, RunsOnARealPanelAndItsControlsWorkThere)
{
    const pwxtest::ReadmeSnippet& snippet = GetParam();
    if ( !snippet.runs )
        GTEST_SKIP() << "compiled; the README marks it compile only";

    pwxtest::TestFrame host(wxSize(400, 300));
    auto* panel = wxDynamicCast(host.Parent(), wxPanel);
    ASSERT_NE(panel, nullptr);
    // At the bottom right, out of the way of the controls a block puts at the default position.
    pwxBmpCheckBox* checkBox = pwxtest::MakeSolidCheckBox(panel, wxID_ANY, wxPoint(320, 250));
    // Where the focus is before a control is asked to take it: wxMSW gives an activated frame's
    // focus to its first child that takes it, here the check box once a block has enabled its
    // keyboard, and a window that has the focus is sent nothing when asked for it again.
    auto* elsewhere = new wxButton(panel, wxID_ANY, "", wxPoint(280, 260), wxSize(30, 25));
    const std::vector<wxWindow*> before = Descendants(host.Get());
    snippet.run(pwxtest::SnippetContext{host.Get(), panel, checkBox});

    std::vector<wxWindow*> added;
    for ( wxWindow* window : Descendants(host.Get()) )
        if ( std::find(before.begin(), before.end(), window) == before.end() )
            added.push_back(window);
    for ( wxWindow* window : added )
    {
        SCOPED_TRACE(window->GetClassInfo()->GetClassName());
        EXPECT_NE(window->GetHandle(), nullptr) << "a window made";
        // The class by name gives an object of the window's own C++ class.
        const std::unique_ptr<wxObject> byName(window->GetClassInfo()->CreateObject());
        if ( byName )
        {
            const wxObject& made = *byName;
            EXPECT_EQ(typeid(made), typeid(*window)) << "run-time class of its own";
        }
    }

    std::vector<std::unique_ptr<pwxtest::EventCounter>> paints;
    for ( wxWindow* window : added )
        paints.push_back(std::make_unique<pwxtest::EventCounter>(window, wxEVT_PAINT));
    ASSERT_TRUE(host.ShowAndWaitForPaint());
    EXPECT_TRUE(pwxtest::PumpUntil([&] {
        return std::all_of(paints.begin(), paints.end(),
                           [](const auto& counter) { return counter->GetCount() > 0; });
    })) << "every window the block makes paints once shown";
    for ( wxWindow* window : added )
    {
        const wxString name = window->GetClassInfo()->GetClassName();
        SCOPED_TRACE(name);
        if ( name.StartsWith("pwx") && window->IsShownOnScreen() )
        {
            EXPECT_FALSE(IsOneColour(pwxtest::CaptureClient(window))) << "a face on the screen";
        }
    }

    // The context's check box too: a block may enable its keyboard.
    for ( wxWindow* window : Descendants(host.Get()) )
    {
        const std::optional<bool> keyboard = KeyboardUse(window);
        if ( !keyboard )
            continue;
        SCOPED_TRACE(window->GetClassInfo()->GetClassName());
        EXPECT_EQ(window->AcceptsFocus(), *keyboard);
        EXPECT_EQ(window->AcceptsFocusFromKeyboard(), *keyboard) << "a Tab stop just then";
        if ( *keyboard && window->IsEnabled() )
        {
            elsewhere->SetFocus();
            ASSERT_TRUE(
                pwxtest::PumpUntil([&] { return wxWindow::FindFocus() == elsewhere; }, 1000))
                << "the focus moved away first";
            pwxtest::EventCounter focused(window, wxEVT_SET_FOCUS);
            window->SetFocus();
            EXPECT_TRUE(pwxtest::PumpUntil([&] { return focused.GetCount() > 0; }, 1000))
                << "takes the focus";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ForWxDevelopers, ReadmeSnippet,
                         testing::ValuesIn(pwxtest::ReadmeSnippets()),
                         [](const testing::TestParamInfo<pwxtest::ReadmeSnippet>& block) {
                             return "Line" + std::to_string(block.param.line);
                         });
