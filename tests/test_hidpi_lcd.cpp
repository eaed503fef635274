// The faces on a screen of scale 2: the binary starts the toolkit with GDK_SCALE=2.
#include "wxtest.h"

#include <gtest/gtest.h>
#include <pwx/lcdclock.h>
#include <pwx/lcddisplay.h>
#include <pwx/detail/painting.h>

#include "lcdcellpictures.h"
#include "recordingdc.h"

#include <wx/dcmemory.h>
#include <wx/panel.h>

#include <ostream>
#include <string>
#include <vector>

using pwx::lcddisplay::Cell;
using pwx::lcddisplay::Geometry;
using pwxtest::PixelAt;

namespace {

constexpr double kScale = 2.0;

// Empty when the images are equal within @a area (all of them by default), otherwise where
// and how they first differ.
std::string Difference(const wxImage& actual, const wxImage& expected, wxRect area = wxRect())
{
    if ( actual.GetSize() != expected.GetSize() )
        return "sizes differ";
    if ( area.IsEmpty() )
        area = wxRect(actual.GetSize());
    for ( int y = area.GetTop(); y <= area.GetBottom(); ++y )
    {
        for ( int x = area.GetLeft(); x <= area.GetRight(); ++x )
        {
            if ( PixelAt(actual, x, y) != PixelAt(expected, x, y) )
                return wxString::Format("device pixel %d,%d is %s, drawn %s", x, y,
                                        PixelAt(actual, x, y).GetAsString(),
                                        PixelAt(expected, x, y).GetAsString())
                    .ToStdString();
        }
    }
    return "";
}

// A picture of logical @a client at scale 2 over @a background, in its device pixels.
wxImage PaintedAtScaleTwo(const wxSize& client, const wxColour& background,
                          const std::function<void(wxDC&)>& draw)
{
    wxBitmap bitmap;
    bitmap.CreateWithDIPSize(client, kScale, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(pwx::detail::SolidBrush(background));
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

wxImage PaintedBy(pwxLCDDisplay* lcd, const wxSize& client, bool pictures)
{
    return PaintedAtScaleTwo(client, lcd->GetBackgroundColour(), [&](wxDC& dc) {
        if ( pictures )
            pwx::detail::PaintHooks::PaintTo(*lcd, dc, client);
        else
            pwx::detail::PaintHooks::Draw(*lcd, dc, client);
    });
}

// The 2x2 blocks of device pixels that are not of one colour: a 1x picture shown doubled has
// none.
int MixedBlocks(const wxImage& image)
{
    int mixed = 0;
    for ( int y = 0; y + 1 < image.GetHeight(); y += 2 )
    {
        for ( int x = 0; x + 1 < image.GetWidth(); x += 2 )
        {
            const wxColour corner = PixelAt(image, x, y);
            mixed += PixelAt(image, x + 1, y) != corner || PixelAt(image, x, y + 1) != corner ||
                     PixelAt(image, x + 1, y + 1) != corner;
        }
    }
    return mixed;
}

struct PaintCase
{
    wxSize client;
    int digits;
    const char* text;
    wxColour background;
};

std::ostream& operator<<(std::ostream& out, const PaintCase& c)
{
    return out << c.client.x << "x" << c.client.y << ", " << c.digits << " cells, \"" << c.text
               << "\" on " << c.background.GetAsString(wxC2S_HTML_SYNTAX);
}

const wxColour kBlack(0, 0, 0);

}  // namespace

TEST(LcdAtScaleTwo, KeepsCellPicturesOfTwiceTheDevicePixels)
{
    pwxtest::TestFrame frame;
    auto* lcd = new pwxLCDDisplay(frame, wxPoint(0, 0), wxSize(150, 40));
    ASSERT_EQ(pwx::detail::PictureScale(*lcd), kScale);
    lcd->SetValue("8.8.8.8.8.8.");
    const wxSize client(150, 40);
    pwxtest::RecordingDC dc(client);
    pwx::detail::PaintHooks::PaintTo(*lcd, dc, client);

    // A cell is L wide and 2 L high at the fitted scale; its picture holds it in device
    // pixels, whole logical pixels of them.
    const double fitted = pwx::lcddisplay::FitToClient(Geometry(), 6, client).scale;
    const int cellWidth = static_cast<int>(Geometry().segmentLength * fitted * kScale);
    int pictures = 0;
    for ( const pwxtest::DrawCall& call : dc.GetCalls() )
    {
        if ( call.kind != pwxtest::DrawCall::Bitmap )
            continue;
        ++pictures;
        EXPECT_GE(call.rect.width, cellWidth) << "picture at " << call.rect.x;
        EXPECT_GE(call.rect.height, 2 * cellWidth) << "picture at " << call.rect.x;
        EXPECT_EQ(call.rect.width % 2, 0) << "picture at " << call.rect.x;
        EXPECT_EQ(call.rect.height % 2, 0) << "picture at " << call.rect.x;
    }
    EXPECT_EQ(pictures, 6);
}

class LcdAtScaleTwoPictures : public testing::TestWithParam<PaintCase>
{
protected:
    pwxtest::TestFrame m_frame;
};

TEST_P(LcdAtScaleTwoPictures, PaintGivesThePixelsOfTheVectorDrawing)
{
    const PaintCase& c = GetParam();
    auto* lcd = new pwxLCDDisplay(m_frame, wxPoint(0, 0), wxSize(150, 40));
    lcd->SetBackgroundColour(c.background);
    lcd->SetNumberDigits(c.digits);
    lcd->SetValue(c.text);
    const wxImage drawn = PaintedBy(lcd, c.client, false);
    ASSERT_EQ(drawn.GetSize(), c.client * 2);

    // The first paint makes the pictures, the second only copies them.
    EXPECT_EQ(Difference(PaintedBy(lcd, c.client, true), drawn), "");
    EXPECT_EQ(Difference(PaintedBy(lcd, c.client, true), drawn), "");
}

INSTANTIATE_TEST_SUITE_P(DemoAndOtherSettings, LcdAtScaleTwoPictures,
                         testing::Values(PaintCase{{150, 40}, 6, "-60.5", kBlack},
                                         PaintCase{{150, 40}, 6, "8.8.8.8.8.8.", kBlack},
                                         PaintCase{{140, 40}, 8, "12:34:56", kBlack},
                                         PaintCase{{49, 31}, 3, "151", kBlack},
                                         PaintCase{{335, 90}, 6, "HE-rro", kBlack},
                                         PaintCase{{97, 23}, 5, "12.3.4", wxColour(40, 40, 200)},
                                         PaintCase{{151, 41}, 6, "88.8:8", wxColour(255, 0, 0)},
                                         PaintCase{{40, 40}, 6, "12.3:5", kBlack},
                                         PaintCase{{24, 9}, 6, "888888", kBlack}));

// Across these widths the cells come closer than a device pixel apart somewhere, and the
// boxes of whole logical pixels meet sooner than the device pixels the cells touch.
TEST(LcdAtScaleTwoPicturesAtEveryWidth, PaintGivesThePixelsOfTheVectorDrawing)
{
    pwxtest::TestFrame frame;
    auto* lcd = new pwxLCDDisplay(frame, wxPoint(0, 0), wxSize(150, 40));
    lcd->SetValue("8.8.:8.8.8.");
    for ( int width = 8; width <= 160; width += 3 )
    {
        const wxSize client(width, 40);
        EXPECT_EQ(Difference(PaintedBy(lcd, client, true), PaintedBy(lcd, client, false)), "")
            << width << " pixels wide";
    }
}

TEST(LcdAtScaleTwoOnTheScreen, ShowsTheCellsInDevicePixels)
{
    pwxtest::TestFrame frame(wxSize(400, 200));
    auto* lcd = new pwxLCDDisplay(frame, wxPoint(0, 0), wxSize(150, 40));
    lcd->SetValue("-60.5");
    ASSERT_TRUE(frame.ShowAndWaitForPaint(lcd));
    pwxtest::CaptureClient(lcd);
    const wxImage shown = pwxtest::ReadClientDevicePixels(lcd);
    const wxSize client = lcd->GetClientSize();
    ASSERT_EQ(shown.GetSize(), client * 2);

    // The sunken border's shading reaches a pixel or two into the client area.
    const wxRect interior = wxRect(client * 2).Deflate(4);
    EXPECT_EQ(Difference(shown, PaintedBy(lcd, client, false), interior), "");
    EXPECT_GT(MixedBlocks(shown.GetSubImage(interior)), 100);
}

// The pictures kept for one scale are not copied at another: a move to a screen of another
// scale gives the drawing of that scale. A picture at scale 1 copied at scale 2 would show
// each of its pixels as a uniform 2x2 block.
TEST(LcdCellPicturesOfAnotherScale, AreMadeAgain)
{
    const Geometry geometry;
    const pwx::lcddisplay::Colours colours = {kBlack, wxColour(0, 255, 0), wxColour(0, 64, 0)};
    const auto drawCell = [&geometry](wxDC& dc, const wxPoint& origin, const Cell& cell,
                                      const pwx::lcddisplay::Colours& c) {
        const unsigned char pattern = pwx::lcddisplay::SegmentPattern(cell.ch);
        dc.SetPen(pwx::detail::SolidPen(c.outline));
        for ( int k = 0; k < pwx::lcddisplay::SegmentCount; ++k )
        {
            const auto corners = geometry.SegmentCorners(static_cast<pwx::lcddisplay::Segment>(k));
            dc.SetBrush(pwx::detail::SolidBrush(pattern & (1 << k) ? c.lit : c.unlit));
            dc.DrawPolygon(static_cast<int>(corners.size()), corners.data(), origin.x, origin.y);
        }
    };
    const wxSize client(150, 40);
    const int digits = 6;
    const pwx::lcddisplay::Fit fit = pwx::lcddisplay::FitToClient(geometry, digits, client);
    const std::vector<Cell> cells = pwx::lcddisplay::LayoutCells("-60.5", digits);
    pwx::lcddisplay::CellPictures pictures(geometry, drawCell);

    const auto paint = [&](wxDC& dc, double scale) {
        pictures.Paint(dc, cells, digits, client, fit, colours, scale);
    };
    const wxImage drawn = PaintedAtScaleTwo(client, kBlack, [&](wxDC& dc) {
        dc.SetUserScale(fit.scale, fit.scale);
        dc.SetDeviceOrigin(fit.origin.x, fit.origin.y);
        for ( size_t i = 0; i < cells.size(); ++i )
            drawCell(dc, geometry.CellOrigin(static_cast<int>(i), digits), cells[i], colours);
    });

    pwxtest::PaintOffScreen(client, kBlack, [&](wxDC& dc) { paint(dc, 1.0); });
    EXPECT_EQ(
        Difference(PaintedAtScaleTwo(client, kBlack, [&](wxDC& dc) { paint(dc, kScale); }), drawn),
        "");
    EXPECT_GT(MixedBlocks(drawn), 100);
}

TEST(LcdAtScaleTwoRightToLeft, ShowsTheReadOutAndTheClockInOrder)
{
    pwxtest::TestFrame frame(wxSize(400, 200));
    auto* panel = new wxPanel(frame, wxID_ANY, wxPoint(0, 100), wxSize(400, 100));
    panel->SetLayoutDirection(wxLayout_RightToLeft);
    std::vector<std::pair<pwxLCDDisplay*, pwxLCDDisplay*>> pairs;
    pairs.emplace_back(new pwxLCDDisplay(frame, wxPoint(0, 0), wxSize(150, 40)),
                       new pwxLCDDisplay(panel, wxPoint(0, 0), wxSize(150, 40)));
    pairs.emplace_back(new pwxLCDClock(frame, wxPoint(0, 50), wxSize(140, 40)),
                       new pwxLCDClock(panel, wxPoint(0, 50), wxSize(140, 40)));
    for ( auto& [ltr, rtl] : pairs )
    {
        for ( pwxLCDDisplay* lcd : {ltr, rtl} )
        {
            lcd->SetNumberDigits(8);
            lcd->SetValue(ltr == pairs.front().first ? "-60.5" : "12:34:56");
        }
    }
    ASSERT_TRUE(frame.ShowAndWaitForPaint(pairs.back().second));
    pwxtest::Pump(50);

    for ( auto& [ltr, rtl] : pairs )
    {
        pwxtest::CaptureClient(ltr);
        pwxtest::CaptureClient(rtl);
        const wxImage expected = pwxtest::ReadClientDevicePixels(ltr);
        const wxImage shown = pwxtest::ReadClientDevicePixels(rtl);
        EXPECT_EQ(Difference(shown, expected), "") << rtl->GetValue();
        EXPECT_NE(Difference(shown.Mirror(), expected), "") << rtl->GetValue();
    }
}

// On the screen at scale 2, against the segments drawn straight to the window, read in device
// pixels: edge pixels only, as at scale 1. The pictures there give exactly what the segments
// drawn into a memory context of scale 2 give, but that context and the window's round a few
// edge pixels further apart than at scale 1 (up to 57 of 255 seen, against 17): 64 at most.
TEST(LcdAtScaleTwoOnTheScreen, DiffersFromTheStraightDrawingOnlyAtEdges)
{
    constexpr int kMaxEdgeStepAtScaleTwo = 64;  // of 255, in any channel
    const struct
    {
        wxSize size;
        int digits;
        const char* text;
    } cases[] = {{{150, 40}, 6, "75"},
                 {{335, 90}, 6, "-12.5"},
                 {{140, 40}, 8, "12:34:56"},
                 {{49, 31}, 3, "151"}};
    for ( const auto& c : cases )
    {
        pwxtest::TestFrame frame(wxSize(400, 220));
        auto* lcd = new pwxLCDDisplay(frame, wxPoint(0, 0), c.size);
        lcd->SetNumberDigits(c.digits);
        lcd->SetValue(c.text);
        auto* reference = new pwxtest::StraightPaintedWindow(
            frame, wxPoint(0, 110), lcd->GetSize(), lcd->GetBackgroundColour(),
            [lcd](wxDC& dc, const wxSize& client) {
                pwx::detail::PaintHooks::Draw(*lcd, dc, client);
            });
        ASSERT_TRUE(frame.ShowAndWaitForPaint(reference));
        pwxtest::Pump(50);
        pwxtest::CaptureClient(reference);
        pwxtest::CaptureClient(lcd);
        const wxImage straight = pwxtest::ReadClientDevicePixels(reference);
        ASSERT_EQ(straight.GetSize(), lcd->GetClientSize() * 2);
        EXPECT_EQ(pwxtest::EdgeOnlyDifference(pwxtest::ReadClientDevicePixels(lcd), straight,
                                              kMaxEdgeStepAtScaleTwo),
                  "")
            << c.text;
    }
}
