// The faces on a screen of scale 2: the binary starts the toolkit with GDK_SCALE=2.
#include <pwx/angularregulator.h>

#include "wxtest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using pwx::detail::PaintHooks;
using pwxtest::PixelAt;

const wxSize kDemoSize(100, 100);
const wxColour kParentLater(200, 30, 60);

// The demo's knob, at @a size.
template <class Knob = pwxAngularRegulator>
Knob* DemoKnob(wxWindow* parent, const wxSize& size)
{
    static const wxColour ring(82, 150, 243);
    static const wxColour pale(181, 209, 246);
    auto* knob = new Knob(parent, wxID_ANY, "", wxPoint(20, 20), size, wxNO_BORDER);
    knob->SetValueRange(0, 151);
    knob->SetAngleRange(-45, 215);
    knob->SetExternalCircleColour(&ring);
    knob->SetInternalCircleColour(wxBLUE);
    knob->SetTagColour(wxWHITE);
    knob->SetKnobBorderColour(wxLIGHT_GREY);
    knob->SetKnobColour(&pale);
    knob->AddTag(40);
    knob->AddTag(100);
    knob->SetValue(0);
    return knob;
}

// The number of 2 x 2 blocks of device pixels, aligned on the logical pixels, whose four
// pixels are not all alike: a 1x picture doubled has none.
int MixedBlocks(const wxImage& device)
{
    int mixed = 0;
    for ( int y = 0; y + 1 < device.GetHeight(); y += 2 )
    {
        for ( int x = 0; x + 1 < device.GetWidth(); x += 2 )
        {
            const wxColour first = PixelAt(device, x, y);
            if ( PixelAt(device, x + 1, y) != first || PixelAt(device, x, y + 1) != first ||
                 PixelAt(device, x + 1, y + 1) != first )
                ++mixed;
        }
    }
    return mixed;
}

// Empty when each device pixel the face draws on (one that differs from @a faceBackground in
// @a face) is the face's on @a screen and each other one is @a behind; else the first that is
// not.
std::string FirstMisplacedPixel(const wxImage& screen, const wxImage& face,
                                const wxColour& faceBackground, const wxColour& behind)
{
    if ( screen.GetSize() != face.GetSize() )
        return "the sizes differ";
    for ( int y = 0; y < face.GetHeight(); ++y )
    {
        for ( int x = 0; x < face.GetWidth(); ++x )
        {
            const wxColour drawn = PixelAt(face, x, y);
            const wxColour expected = drawn != faceBackground ? drawn : behind;
            if ( PixelAt(screen, x, y) != expected )
                return wxString::Format("first at device (%d, %d)", x, y).ToStdString();
        }
    }
    return {};
}

bool PaintedAfter(wxWindow* window, const std::function<void()>& cause)
{
    pwxtest::EventCounter paints(window, wxEVT_PAINT);
    cause();
    const bool painted = pwxtest::PumpUntil([&paints] { return paints.GetCount() > 0; });
    pwxtest::Pump(20);
    return painted;
}

}  // namespace

TEST(KnobAtScaleTwo, KeepsItsPictureAtTwiceTheDevicePixelsOfItsClientSize)
{
    pwxtest::TestFrame frame(wxSize(300, 250), true);
    pwxAngularRegulator* knob = DemoKnob(frame.Parent(), kDemoSize);
    ASSERT_EQ(2.0, pwx::detail::PictureScale(*knob));
    for ( const wxSize& size : {kDemoSize, wxSize(150, 150), wxSize(140, 100)} )
    {
        knob->SetSize(size);
        const wxBitmap& picture = PaintHooks::Composed(*knob);
        EXPECT_EQ(picture.ConvertToImage().GetSize(), 2 * size);
        EXPECT_EQ(picture.GetScaleFactor(), 2.0);
    }
}

TEST(KnobAtScaleTwo, PaintsItsEdgesAtTheScreensResolutionAndLeavesTheCornersToTheParent)
{
    pwxtest::TestFrame frame(wxSize(300, 250));
    wxWindow* parent = frame.Parent();
    pwxAngularRegulator* knob = DemoKnob(parent, kDemoSize);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(knob));
    ASSERT_TRUE(PaintedAfter(knob, [parent] {
        parent->SetBackgroundColour(kParentLater);
        parent->Refresh();
    }));

    const wxImage screen = pwxtest::ReadClientDevicePixels(knob);
    ASSERT_EQ(screen.GetSize(), 2 * kDemoSize);
    const wxImage face = PaintHooks::Composed(*knob).ConvertToImage();
    EXPECT_EQ(FirstMisplacedPixel(screen, face, knob->GetBackgroundColour(), kParentLater), "");
    // Two circles and the knob's outline, about 600 logical pixels of edge.
    EXPECT_GT(MixedBlocks(screen), 300);
    EXPECT_EQ(PixelAt(screen, 1, 1), kParentLater) << "a corner";
}

TEST(KnobAtScaleTwo, ANewValueRepaintsOnlyTheKnobAsAFullRepaintShowsIt)
{
    for ( const bool parentBehind : {true, false} )
    {
        pwxtest::TestFrame frame(wxSize(240, 240), true);
        auto* knob = DemoKnob<pwxtest::RefreshRecorder<pwxAngularRegulator>>(frame, kDemoSize);
        if ( !parentBehind )
            knob->SetBackgroundColour(wxColour(0, 200, 200));
        knob->SetValue(75);
        ASSERT_TRUE(frame.ShowAndWaitForPaint(knob));
        knob->Refresh();
        knob->Update();
        EXPECT_EQ(pwxtest::PartialRepaintsDifference(*knob, {76, 74, 151, 150, 400, 0, 1, -50, 75},
                                                     [&](int v) { knob->SetValue(v); }),
                  "")
            << (parentBehind ? "shaped" : "own colour");
    }
}
