// The faces on a screen of scale 2: the binary starts the toolkit with GDK_SCALE=2.
#include "wxtest.h"

#include <gtest/gtest.h>

TEST(ScreenOfScaleTwo, WindowsReportIt)
{
    pwxtest::TestFrame frame(wxSize(100, 100), true);
    EXPECT_EQ(2.0, frame->GetDPIScaleFactor());
    const wxImage pixels = pwxtest::ReadClientDevicePixels(frame.Parent());
    EXPECT_EQ(2 * frame.Parent()->GetClientSize().x, pixels.GetWidth());
}

#include <pwx/angularmeter.h>

#include "dialneedlebound.h"

#include <wx/dcmemory.h>

#include <cstdlib>
#include <string>

namespace {

using pwx::detail::PaintHooks;
using pwxtest::PixelAt;

const wxSize kDialSize(200, 200);

const wxFont& DialFont()
{
    static const wxFont font(8, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    return font;
}

// The number of device pixels of @a painted and @a drawn that differ, and the first of them.
// Inside @a blended (device pixels), where the hub is laid over the needle from a sprite, a
// channel may be one step apart.
std::string DialDifference(const wxImage& painted, const wxImage& drawn, const wxRect& blended)
{
    if ( painted.GetSize() != drawn.GetSize() )
        return "sizes differ";
    int count = 0;
    std::string first;
    for ( int y = 0; y < painted.GetHeight(); ++y )
    {
        for ( int x = 0; x < painted.GetWidth(); ++x )
        {
            const wxColour a = PixelAt(painted, x, y);
            const wxColour b = PixelAt(drawn, x, y);
            const bool close = std::abs(a.Red() - b.Red()) <= 1 &&
                               std::abs(a.Green() - b.Green()) <= 1 &&
                               std::abs(a.Blue() - b.Blue()) <= 1;
            if ( a == b || (blended.Contains(x, y) && close) )
                continue;
            if ( count++ == 0 )
                first = " first at " + std::to_string(x) + ", " + std::to_string(y);
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ," + first;
}

// The face drawn straightforwardly at scale 2, in device pixels.
wxImage DrawnAtScaleTwo(const pwxAngularMeter& meter, const wxSize& client)
{
    wxBitmap bitmap;
    bitmap.CreateWithDIPSize(client, 2.0, -1);
    {
        wxMemoryDC dc(bitmap);
        PaintHooks::Draw(meter, dc, client);
    }
    return bitmap.ConvertToImage();
}

// The demo panel's dial, set as the panel sets it.
void ConfigureAsDemo(pwxAngularMeter& meter)
{
    meter.SetSectorCount(3);
    meter.SetSectorColour(0, wxColour(255, 255, 255));
    meter.SetSectorColour(1, wxColour(0, 255, 0));
    meter.SetSectorColour(2, wxColour(0, 0, 255));
    meter.SetTickCount(9);
    meter.SetAngleRange(-20, 200);
    meter.SetValueRange(0, 151);
    meter.SetNeedleColour(wxColour(255, 0, 0));
    meter.SetLabelFont(DialFont());
    meter.SetValue(75);
    meter.ShowValueText(false);
}

}  // namespace

TEST(DialAtScaleTwo, ComposesAtTwiceThePixelsWhatTheStraightforwardDrawingGives)
{
    pwxtest::TestFrame frame(wxSize(320, 320));
    auto* meter = new pwxAngularMeter(frame, wxID_ANY, "", wxPoint(0, 0), kDialSize, 0);
    ConfigureAsDemo(*meter);
    // The demo's size, then one and a half times it: the buffer follows at the same scale. The
    // value text makes the next paint restore the whole face, its absence only the needle's
    // area.
    for ( const wxSize& client : {kDialSize, wxSize(300, 300)} )
    {
        for ( bool valueText : {false, true} )
        {
            meter->ShowValueText(valueText);
            int previous = 20;
            for ( int value : {0, 75, 151, 200, -1, 40} )
            {
                SCOPED_TRACE(testing::Message() << client.x << "x" << client.y << ", value "
                                                << value << (valueText ? ", value text" : ""));
                meter->SetValue(previous + 50);
                PaintHooks::Compose(*meter, client);
                meter->SetValue(value);
                const wxBitmap& picture = PaintHooks::Composed(*meter, client);
                ASSERT_EQ(picture.GetScaleFactor(), 2.0);
                const wxImage painted = picture.ConvertToImage();
                ASSERT_EQ(painted.GetSize(), 2 * client) << "twice the pixels on each side";
                const wxRect hub = pwx::angularmeter::Hub(client).Inflate(3);
                const wxRect blended(2 * hub.x, 2 * hub.y, 2 * hub.width, 2 * hub.height);
                EXPECT_EQ(DialDifference(painted, DrawnAtScaleTwo(*meter, client), blended), "");
                previous = value;
            }
        }
    }
}

TEST(DialAtScaleTwo, ShowsDetailsOnTheScreenThatADoubledPictureCannotHave)
{
    pwxtest::TestFrame frame(wxSize(240, 240));
    auto* meter = new pwxAngularMeter(frame, wxID_ANY, "", wxPoint(20, 20), kDialSize, 0);
    ConfigureAsDemo(*meter);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(meter));
    meter->Refresh();
    meter->Update();
    const wxImage screen = pwxtest::ReadClientDevicePixels(meter);
    ASSERT_EQ(screen.GetSize(), 2 * kDialSize);

    // A face drawn at 1x and doubled shows as uniform 2x2 blocks; the ring's rim, the radii,
    // the ticks and the labels drawn at 2x have many that are not.
    int mixedBlocks = 0;
    for ( int y = 0; y + 1 < screen.GetHeight(); y += 2 )
    {
        for ( int x = 0; x + 1 < screen.GetWidth(); x += 2 )
        {
            const wxColour c = PixelAt(screen, x, y);
            if ( PixelAt(screen, x + 1, y) != c || PixelAt(screen, x, y + 1) != c ||
                 PixelAt(screen, x + 1, y + 1) != c )
                ++mixedBlocks;
        }
    }
    EXPECT_GT(mixedBlocks, 200);

    // The tick at the top, a line one logical pixel wide from y = 0 to 10 at x = 100, covers
    // the two device pixels either side of x = 100 fully: sharp, and across the border of two
    // 2x2 blocks, where at 1x it would blur over two logical pixels.
    const auto dark = [&](int x, int y) {
        const wxColour c = PixelAt(screen, x, y);
        return c.Red() < 100 && c.Green() < 100 && c.Blue() < 100;
    };
    EXPECT_TRUE(dark(199, 10) && dark(200, 10));
    EXPECT_GT(PixelAt(screen, 198, 10).Green(), 250) << "the green sector beside it";
    EXPECT_GT(PixelAt(screen, 201, 10).Green(), 250);

    // The corners show the parent's own device pixels at this scale too.
    const wxColour parent = PixelAt(pwxtest::ReadClientDevicePixels(frame.Parent()), 10, 10);
    for ( const wxPoint& p : {wxPoint(4, 4), wxPoint(395, 4), wxPoint(4, 395), wxPoint(395, 395)} )
        EXPECT_EQ(PixelAt(screen, p.x, p.y), parent) << p.x << ", " << p.y;
}

TEST(DialAtScaleTwo, DrawsTheNeedleWithinTheEdgeBoundOfItsSpecifiedDrawing)
{
    pwxtest::TestFrame frame(wxSize(320, 320));
    RecordProperty("worst", pwxtest::dialneedle::ExpectDrawingsWithinBound(frame, 2.0));
    pwxtest::dialneedle::ExpectScreenWithinBound(frame, 2.0);
}

TEST(DialAtScaleTwo, ANewValueRepaintsOnlyTheMovingPartsAsAFullRepaintShowsThem)
{
    for ( const bool valueText : {true, false} )
    {
        pwxtest::TestFrame frame(wxSize(240, 240), true);
        auto* meter = new pwxtest::RefreshRecorder<pwxAngularMeter>(frame, wxID_ANY, "",
                                                                    wxPoint(10, 10), kDialSize, 0);
        ConfigureAsDemo(*meter);
        meter->ShowValueText(valueText);
        ASSERT_TRUE(frame.ShowAndWaitForPaint(meter));
        meter->Refresh();
        meter->Update();
        EXPECT_EQ(pwxtest::PartialRepaintsDifference(*meter, {76, 74, 151, 400, 0, -50, 120, 75},
                                                     [&](int v) { meter->SetValue(v); }),
                  "")
            << (valueText ? "with" : "without") << " the value text";
    }
}

TEST(DialAtScaleTwo, ShowsTheWholeWidthOfTheRingsOutlineAtTheTopEdge)
{
    pwxtest::TestFrame frame(wxSize(240, 240), true);
    auto* meter = new pwxAngularMeter(frame, wxID_ANY, "", wxPoint(0, 0), kDialSize, 0);
    ConfigureAsDemo(*meter);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(meter));
    meter->Refresh();
    meter->Update();
    const wxImage screen = pwxtest::ReadClientDevicePixels(meter);
    // Where the ring is tangent to the top edge, clear of the tick at 90 degrees: its outline,
    // a logical pixel wide, covers both device rows of the top logical row, as at scale 1 it
    // covers that row.
    for ( int x : {190, 194, 206, 210} )
    {
        for ( int y : {0, 1} )
            EXPECT_LT(PixelAt(screen, x, y).GetLuminance(), 0.3) << x << ", " << y;
    }
}
