// Every control laid out by sizers at its best size, and resized with its window.
#include <pwx/angularmeter.h>
#include <pwx/angularregulator.h>
#include <pwx/bmpcheckbox.h>
#include <pwx/bmpswitcher.h>
#include <pwx/lcdclock.h>
#include <pwx/lcddisplay.h>
#include <pwx/linearmeter.h>
#include <pwx/linearregulator.h>

#include "wxtest.h"

#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/uiaction.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <tuple>

#include "../demo/images/reset_green.xpm"
#include "../demo/images/reset_orange.xpm"
#include "../demo/images/submit_green.xpm"
#include "../demo/images/submit_orange.xpm"
#include "../demo/images/switcher_red.xpm"

using pwxtest::PixelAt;

namespace {

// The check box's four pictures, lent to it: they outlive every check box a test makes.
struct CheckBoxPictures
{
    wxBitmap pressed{submit_green_xpm};
    wxBitmap released{reset_green_xpm};
    wxBitmap pressedOver{submit_orange_xpm};
    wxBitmap releasedOver{reset_orange_xpm};
};

// What a control at its best size looks like.
enum class Shape
{
    Taller,      // a vertical bar or slide
    Wider,       // a horizontal bar or slide, a read-out
    Square,      // a dial: width and height within a tenth of each other
    BitmapSize,  // the check box and the switcher: exactly their pictures
};

// Makes the control under test in @a parent at @a size, configured as a host would before
// putting it in a sizer.
using Maker = wxWindow* (*)(wxWindow* parent, const wxSize& size, CheckBoxPictures& pictures);

struct SizerCase
{
    const char* name;
    Maker make;
    Shape shape;
    wxSize pictureSize;  // for Shape::BitmapSize
};

void PrintTo(const SizerCase& sizerCase, std::ostream* os)
{
    *os << sizerCase.name;
}

wxWindow* MakeDial(wxWindow* parent, const wxSize& size, CheckBoxPictures&)
{
    auto* dial = new pwxAngularMeter(parent, wxID_ANY, "", wxDefaultPosition, size, 0);
    dial->SetSectorCount(2);
    dial->SetSectorColour(1, *wxRED);
    dial->SetTickCount(5);
    dial->SetValue(150);
    return dial;
}

wxWindow* MakeBar(wxWindow* parent, const wxSize& size, bool horizontal)
{
    auto* bar = new pwxLinearMeter(parent, wxID_ANY, "", wxDefaultPosition, size, 0);
    bar->SetHorizontal(horizontal);
    bar->AddTag(70);
    bar->SetValue(40);
    return bar;
}

wxWindow* MakeKnob(wxWindow* parent, const wxSize& size, CheckBoxPictures&)
{
    auto* knob =
        new pwxAngularRegulator(parent, wxID_ANY, "", wxDefaultPosition, size, wxNO_BORDER);
    knob->AddTag(60);
    knob->SetValue(30);
    return knob;
}

wxWindow* MakeSlide(wxWindow* parent, const wxSize& size, bool horizontal)
{
    auto* slide =
        new pwxLinearRegulator(parent, wxID_ANY, "", wxDefaultPosition, size, wxNO_BORDER);
    slide->SetHorizontal(horizontal);
    slide->AddTag(70);
    slide->SetValue(40);
    return slide;
}

wxWindow* MakeReadout(wxWindow* parent, const wxSize& size, CheckBoxPictures&)
{
    auto* lcd = new pwxLCDDisplay(parent, wxDefaultPosition, size);
    lcd->SetValue("-12.5");
    return lcd;
}

wxWindow* MakeClock(wxWindow* parent, const wxSize& size, CheckBoxPictures&)
{
    auto* clock = new pwxLCDClock(parent, wxDefaultPosition, size);
    clock->SetNumberDigits(8);
    // A fixed time instead of the timer: both pictures of a test show the same text.
    clock->ShowTime(wxDateTime(12, 34, 56));
    return clock;
}

wxWindow* MakeCheckBox(wxWindow* parent, const wxSize& size, CheckBoxPictures& pictures)
{
    return new pwxBmpCheckBox(parent, wxID_ANY, "", &pictures.pressed, &pictures.released,
                              &pictures.pressedOver, &pictures.releasedOver, wxDefaultPosition,
                              size, wxNO_BORDER);
}

wxWindow* MakeSwitcher(wxWindow* parent, const wxSize& size, CheckBoxPictures&)
{
    auto* switcher = new pwxBmpSwitcher(parent, wxID_ANY, "", wxDefaultPosition, size, 0);
    switcher->AddBitmap(new wxBitmap(switcher_red_xpm));
    return switcher;
}

wxWindow* MakeVerticalBar(wxWindow* parent, const wxSize& size, CheckBoxPictures&)
{
    return MakeBar(parent, size, false);
}

wxWindow* MakeHorizontalBar(wxWindow* parent, const wxSize& size, CheckBoxPictures&)
{
    return MakeBar(parent, size, true);
}

wxWindow* MakeVerticalSlide(wxWindow* parent, const wxSize& size, CheckBoxPictures&)
{
    return MakeSlide(parent, size, false);
}

wxWindow* MakeHorizontalSlide(wxWindow* parent, const wxSize& size, CheckBoxPictures&)
{
    return MakeSlide(parent, size, true);
}

const SizerCase kCases[] = {
    {"Dial", MakeDial, Shape::Square, {}},
    {"VerticalBar", MakeVerticalBar, Shape::Taller, {}},
    {"HorizontalBar", MakeHorizontalBar, Shape::Wider, {}},
    {"Knob", MakeKnob, Shape::Square, {}},
    {"VerticalSlide", MakeVerticalSlide, Shape::Taller, {}},
    {"HorizontalSlide", MakeHorizontalSlide, Shape::Wider, {}},
    {"Readout", MakeReadout, Shape::Wider, {}},
    {"Clock", MakeClock, Shape::Wider, {}},
    {"CheckBox", MakeCheckBox, Shape::BitmapSize, {83, 30}},
    {"Switcher", MakeSwitcher, Shape::BitmapSize, {60, 60}},
};

// Smaller than this a control is no use on a page, whatever its shape.
constexpr int kSmallestSide = 8;  // pixels, exclusive

const char* OrientationName(int orientation)
{
    return orientation == wxVERTICAL ? "InAVerticalSizer" : "InAHorizontalSizer";
}

// The control of each case, laid out by a box sizer of each orientation on the screen.
class SizedControl : public testing::TestWithParam<std::tuple<SizerCase, int>>
{
protected:
    void SetUp() override
    {
        // The pointer away from the frames: an enter would give the check box its hover look.
        // It waits over a small frame of its own there: wx's pointer simulation asks GTK for
        // the scale of the widget under the pointer, and over no window at all GTK reports a
        // critical.
        const wxSize screen = wxGetDisplaySize();
        auto* mat = new wxFrame(nullptr, wxID_ANY, "mat", wxPoint(screen.x - 10, screen.y - 10),
                                wxSize(10, 10), wxFRAME_NO_TASKBAR | wxBORDER_NONE);
        mat->Show();
        pwxtest::PumpUntil([mat] { return mat->IsShownOnScreen(); });
        pwxtest::Pump(20);
        wxUIActionSimulator sim;
        sim.MouseMove(screen.x - 5, screen.y - 5);
        delete mat;
        pwxtest::Pump(20);
    }

    const SizerCase& Case() const { return std::get<0>(GetParam()); }
    int Orientation() const { return std::get<1>(GetParam()); }

    // The control made at @a size, alone in @a host (the panel filling the frame unless
    // given), and added to a box sizer of the case's orientation with @a flags; laid out and
    // shown.
    wxWindow* Place(pwxtest::TestFrame& frame, const wxSize& size, const wxSizerFlags& flags,
                    wxWindow* host = nullptr)
    {
        if ( !host )
            host = frame.Parent();
        wxWindow* control = Case().make(host, size, m_pictures);
        auto* sizer = new wxBoxSizer(Orientation());
        sizer->Add(control, flags);
        host->SetSizer(sizer);
        host->Layout();
        EXPECT_TRUE(frame.ShowAndWaitForPaint(control));
        return control;
    }

    CheckBoxPictures m_pictures;  // before any frame: lent to the check boxes
};

// The number of pixels in which two pictures of one size differ.
int DifferingPixels(const wxImage& a, const wxImage& b)
{
    int count = 0;
    for ( int y = 0; y < a.GetHeight(); ++y )
    {
        for ( int x = 0; x < a.GetWidth(); ++x )
        {
            if ( PixelAt(a, x, y) != PixelAt(b, x, y) )
                ++count;
        }
    }
    return count;
}

bool IsUniform(const wxImage& image)
{
    const wxColour first = PixelAt(image, 0, 0);
    for ( int y = 0; y < image.GetHeight(); ++y )
    {
        for ( int x = 0; x < image.GetWidth(); ++x )
        {
            if ( PixelAt(image, x, y) != first )
                return false;
        }
    }
    return true;
}

}  // namespace

TEST_P(SizedControl, TakesAVisibleAreaOfItsNaturalShapeAtTheDefaultSize)
{
    pwxtest::TestFrame frame(wxSize(800, 600));
    wxWindow* control = Place(frame, wxDefaultSize, wxSizerFlags());

    EXPECT_EQ(control->GetSize(), control->GetBestSize()) << "the sizer gives the best size";
    const wxSize client = control->GetClientSize();
    ASSERT_GT(client.x, kSmallestSide);
    ASSERT_GT(client.y, kSmallestSide);
    switch ( Case().shape )
    {
        case Shape::Taller: EXPECT_GT(client.y, client.x); break;
        case Shape::Wider: EXPECT_GT(client.x, client.y); break;
        case Shape::Square:
            EXPECT_LE(std::abs(client.x - client.y), std::max(client.x, client.y) / 10)
                << client.x << " x " << client.y;
            break;
        case Shape::BitmapSize: EXPECT_EQ(client, Case().pictureSize); break;
    }
}

// Stretched by its sizer to half as large again, the control repaints the whole new area by
// itself, exactly as a control made at that size paints it: neither blank beyond the old size
// nor the old picture in a corner.
TEST_P(SizedControl, RepaintsItsWholeAreaWhenTheSizerStretchesIt)
{
    wxSize stretched;
    wxImage resized;
    {
        pwxtest::TestFrame frame(wxSize(800, 600));
        // The sizer's window is a child of the frame's panel, resized as a splitter or a
        // page resizes its panes: a top-level frame cannot be made as small as every best
        // size on every port (Windows keeps a window with a caption over a hundred pixels
        // wide).
        auto* host = new wxPanel(frame.Parent(), wxID_ANY);
        wxWindow* control = Place(frame, wxDefaultSize, wxSizerFlags(1).Expand(), host);
        // The size of the control's latest paint: the screen is read once the paint at the
        // size waited for has happened, however late the toolkit sends it, rather than after
        // a while that a loaded machine may not keep to. Place() has seen the first.
        wxSize painted = control->GetClientSize();
        pwxtest::EventCounter paints(control, wxEVT_PAINT);
        paints.OnEach([&](wxEvent&) { painted = control->GetClientSize(); });
        const wxSize best = control->GetBestSize();
        ASSERT_GT(best.x, kSmallestSide);
        ASSERT_GT(best.y, kSmallestSide);
        host->SetClientSize(best);
        ASSERT_TRUE(pwxtest::PumpUntil([&] { return control->GetSize() == best; }))
            << control->GetSize().x << " x " << control->GetSize().y;
        ASSERT_TRUE(pwxtest::PumpUntil([&] { return painted == control->GetClientSize(); }))
            << "painted at the best size";

        stretched = wxSize(best.x * 3 / 2, best.y * 3 / 2);
        host->SetClientSize(stretched);
        ASSERT_TRUE(pwxtest::PumpUntil([&] { return control->GetSize() == stretched; }));
        // No Refresh of our own: the control's own repaint on the resize is under test.
        ASSERT_TRUE(pwxtest::PumpUntil([&] { return painted == control->GetClientSize(); }))
            << "painted at the stretched size";
        resized = pwxtest::ReadClient(control);
    }

    pwxtest::TestFrame frame(wxSize(800, 600));
    wxWindow* reference = Place(frame, stretched, wxSizerFlags());
    ASSERT_EQ(reference->GetSize(), stretched);
    const wxImage expected = pwxtest::ReadClient(reference);
    ASSERT_EQ(resized.GetSize(), expected.GetSize());

    EXPECT_FALSE(IsUniform(expected)) << "the face at the new size shows something";
    EXPECT_EQ(DifferingPixels(resized, expected), 0)
        << "of " << expected.GetWidth() * expected.GetHeight() << " pixels at " << stretched.x
        << " x " << stretched.y;
}

INSTANTIATE_TEST_SUITE_P(EveryControl, SizedControl,
                         testing::Combine(testing::ValuesIn(kCases),
                                          testing::Values(wxVERTICAL, wxHORIZONTAL)),
                         [](const testing::TestParamInfo<SizedControl::ParamType>& param) {
                             return std::string(std::get<0>(param.param).name) + "_" +
                                    OrientationName(std::get<1>(param.param));
                         });
