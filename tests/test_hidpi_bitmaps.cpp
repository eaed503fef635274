// The bitmap controls on a screen of scale 2: the binary starts the toolkit with GDK_SCALE=2.
#include <pwx/bmpcheckbox.h>
#include <pwx/bmpswitcher.h>
#include <pwx/detail/painting.h>

#include "wxtest.h"

#include <wx/bmpbndl.h>
#include <wx/dcmemory.h>

#include <gtest/gtest.h>

#include "../demo/images/reset_green.xpm"
#include "../demo/images/reset_green_2x.xpm"
#include "../demo/images/switcher_red.xpm"
#include "../demo/images/switcher_red_2x.xpm"

using pwx::detail::PaintHooks;
using pwxtest::PixelAt;

namespace {

constexpr double kScale = 2.0;
const wxColour kParentColour(10, 20, 30);

wxBitmapBundle OneAndTwoX(const char* const* oneX, const char* const* twoX)
{
    return wxBitmapBundle::FromBitmaps(wxBitmap(oneX), wxBitmap(twoX));
}

// Whether every 2x2 block of device pixels is of one colour, as in a 1x picture doubled.
bool InUniformBlocks(const wxImage& image)
{
    for ( int y = 0; y + 1 < image.GetHeight(); y += 2 )
    {
        for ( int x = 0; x + 1 < image.GetWidth(); x += 2 )
        {
            const wxColour c = PixelAt(image, x, y);
            if ( PixelAt(image, x + 1, y) != c || PixelAt(image, x, y + 1) != c ||
                 PixelAt(image, x + 1, y + 1) != c )
                return false;
        }
    }
    return true;
}

// The device pixels of @a screen that differ from @a expected, within @a expected's size; a
// pixel transparent in @a expected (by its mask) must be @a behind instead.
int Mismatches(const wxImage& screen, const wxImage& expected, const wxColour& behind)
{
    int mismatches = 0;
    for ( int y = 0; y < expected.GetHeight(); ++y )
    {
        for ( int x = 0; x < expected.GetWidth(); ++x )
        {
            const bool transparent = expected.HasMask() && expected.IsTransparent(x, y);
            const wxColour want = transparent ? behind : PixelAt(expected, x, y);
            if ( PixelAt(screen, x, y) != want )
                ++mismatches;
        }
    }
    return mismatches;
}

}  // namespace

class BitmapControlsAtScaleTwo : public testing::Test
{
protected:
    BitmapControlsAtScaleTwo()
        : m_frame(wxSize(300, 200))
    {
        m_frame.Parent()->SetBackgroundColour(kParentColour);
    }

    pwxBmpCheckBox* CheckBox(const wxBitmapBundle& bundle)
    {
        auto* box = new pwxBmpCheckBox(m_frame, wxID_ANY, "", bundle, bundle, bundle, bundle,
                                       wxPoint(10, 10), wxDefaultSize, wxNO_BORDER);
        box->ShowHoverFrame(false);
        return box;
    }

    pwxBmpSwitcher* Switcher(const wxSize& size = wxSize(60, 60))
    {
        return new pwxBmpSwitcher(m_frame, wxID_ANY, "", wxPoint(110, 10), size, 0);
    }

    pwxtest::TestFrame m_frame;
};

TEST_F(BitmapControlsAtScaleTwo, KeepTheirFacesAtTwiceTheDevicePixels)
{
    wxBitmap lent(reset_green_xpm);
    auto* box = new pwxBmpCheckBox(m_frame, wxID_ANY, "", &lent, &lent, &lent, &lent,
                                   wxPoint(10, 10), wxSize(83, 30), wxNO_BORDER);
    auto* switcher = Switcher();
    switcher->AddBitmap(new wxBitmap(switcher_red_xpm));
    ASSERT_TRUE(m_frame.ShowAndWaitForPaint(switcher));
    box->Refresh();
    box->Update();
    ASSERT_EQ(pwx::detail::PictureScale(*box), kScale);

    const wxBitmap& boxFace = PaintHooks::Picture(*box);
    EXPECT_EQ(boxFace.GetSize(), wxSize(166, 60)) << "device pixels";
    EXPECT_EQ(boxFace.GetLogicalSize(), wxSize(83, 30));
    const wxBitmap& switcherFace = PaintHooks::Picture(*switcher);
    EXPECT_EQ(switcherFace.GetSize(), wxSize(120, 120));
    EXPECT_EQ(switcherFace.GetLogicalSize(), wxSize(60, 60));

    // A 1x bitmap lent by pointer still covers its logical size: 83 x 30 is 166 x 60 device
    // pixels on the screen, its pixels doubled.
    const wxImage screen = pwxtest::ReadClientDevicePixels(box);
    ASSERT_EQ(screen.GetSize(), wxSize(166, 60));
    const wxImage oneX = lent.ConvertToImage();
    int mismatches = 0;
    for ( int y = 0; y < 60; ++y )
        for ( int x = 0; x < 166; ++x )
            mismatches += PixelAt(screen, x, y) != PixelAt(oneX, x / 2, y / 2) ? 1 : 0;
    EXPECT_EQ(mismatches, 0);
}

// The 2x images of the demo, given with the 1x ones as bundles: the screen shows the 2x
// image's own pixels, device pixel for device pixel, which no doubled 1x picture could.
TEST_F(BitmapControlsAtScaleTwo, ShowTheOwnPixelsOfABundlesTwoXImage)
{
    const wxImage button2x = wxBitmap(reset_green_2x_xpm).ConvertToImage();
    const wxImage disc2x = wxBitmap(switcher_red_2x_xpm).ConvertToImage();
    ASSERT_EQ(button2x.GetSize(), wxSize(166, 60));
    ASSERT_EQ(disc2x.GetSize(), wxSize(120, 120));
    ASSERT_FALSE(InUniformBlocks(button2x)) << "drawn at 2x, not doubled";
    ASSERT_FALSE(InUniformBlocks(disc2x)) << "drawn at 2x, not doubled";

    pwxBmpCheckBox* box = CheckBox(OneAndTwoX(reset_green_xpm, reset_green_2x_xpm));
    pwxBmpSwitcher* switcher = Switcher();
    switcher->AddBitmap(OneAndTwoX(switcher_red_xpm, switcher_red_2x_xpm));
    ASSERT_TRUE(m_frame.ShowAndWaitForPaint(switcher));
    EXPECT_EQ(box->GetSize(), wxSize(83, 30)) << "the best size is logical";

    const wxImage boxScreen = pwxtest::ReadClientDevicePixels(box);
    ASSERT_EQ(boxScreen.GetSize(), wxSize(166, 60));
    EXPECT_EQ(Mismatches(boxScreen, button2x, kParentColour), 0);

    switcher->Refresh();
    switcher->Update();
    const wxImage switcherScreen = pwxtest::ReadClientDevicePixels(switcher);
    ASSERT_EQ(switcherScreen.GetSize(), wxSize(120, 120));
    EXPECT_EQ(Mismatches(switcherScreen, disc2x, kParentColour), 0)
        << "the disc's own edge, and the parent's pixels in its corners";
    EXPECT_FALSE(InUniformBlocks(switcherScreen));
}

// What the disc leaves to the parent shows the parent's pixels device pixel for device pixel,
// also in a colour the parent was given after the switcher was made; a colour given to the
// switcher itself is painted there instead.
TEST_F(BitmapControlsAtScaleTwo, LeaveTheDiscsCornersToTheParent)
{
    const wxColour later(200, 120, 40);
    const wxColour own(0, 90, 0);
    const wxImage disc2x = wxBitmap(switcher_red_2x_xpm).ConvertToImage();
    pwxBmpSwitcher* behind = Switcher(wxSize(70, 70));
    pwxBmpSwitcher* coloured =
        new pwxBmpSwitcher(m_frame, wxID_ANY, "", wxPoint(190, 10), wxSize(70, 70), 0);
    coloured->SetBackgroundColour(own);
    for ( pwxBmpSwitcher* switcher : {behind, coloured} )
        switcher->AddBitmap(OneAndTwoX(switcher_red_xpm, switcher_red_2x_xpm));
    ASSERT_TRUE(m_frame.ShowAndWaitForPaint(coloured));
    m_frame.Parent()->SetBackgroundColour(later);
    m_frame.Parent()->Refresh();
    m_frame.Parent()->Update();

    const wxImage behindScreen = pwxtest::ReadClientDevicePixels(behind);
    EXPECT_EQ(Mismatches(behindScreen, disc2x, later), 0);
    EXPECT_EQ(PixelAt(behindScreen, 130, 130), later) << "past the picture";
    const wxImage colouredScreen = pwxtest::ReadClientDevicePixels(coloured);
    EXPECT_EQ(Mismatches(colouredScreen, disc2x, own), 0);
    EXPECT_EQ(PixelAt(colouredScreen, 130, 130), own) << "past the picture";
}
