#include <pwx/lcddisplay.h>
#include <pwx/lcdclock.h>
#include <pwx/detail/painting.h>

#include "lcdcellpictures.h"
#include "pixelbounds.h"
#include "recordingdc.h"
#include "wxtest.h"

#include <gtest/gtest.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <random>
#include <utility>

using pwx::lcddisplay::Cell;
using pwx::lcddisplay::Geometry;
using pwxtest::DrawCall;
using pwxtest::PixelAt;

namespace {

const wxColour kLit(0, 255, 0);
const wxColour kUnlit(0, 64, 0);
const wxColour kBlack(0, 0, 0);

// What the cells show, left to right, each character followed by '.' when its point is lit.
std::string Shown(const std::vector<Cell>& cells)
{
    std::string shown;
    for ( auto cell = cells.rbegin(); cell != cells.rend(); ++cell )
    {
        shown += static_cast<char>(cell->ch.GetValue());
        if ( cell->point )
            shown += '.';
    }
    return shown;
}

// The layout as the read-out's documentation states it, done the slow way: replace ".." by
// ". ." until nothing is left to replace, then walk the whole text from the right.
std::vector<Cell> ReferenceLayout(wxString text, int digits)
{
    while ( text.Replace("..", ". .") > 0 )
    {
    }
    std::vector<Cell> cells;
    const long last = static_cast<long>(text.length()) - 1;
    for ( long j = last; static_cast<int>(cells.size()) < digits; --j )
    {
        const wxUniChar ch = j >= 0 ? text[j] : wxUniChar(' ');
        if ( ch == '.' )
            continue;
        cells.push_back({ch, j >= 0 && j < last && text[j + 1] == '.'});
    }
    return cells;
}

}  // namespace

struct LayoutCase
{
    const char* text;
    int digits;
    const char* shown;
};

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << '"' << c.text << "\" in " << c.digits << " cells";
}

class LcdLayout : public testing::TestWithParam<LayoutCase>
{};

TEST_P(LcdLayout, PlacesCharactersAndPointsIntoCells)
{
    const LayoutCase& c = GetParam();
    EXPECT_EQ(Shown(pwx::lcddisplay::LayoutCells(c.text, c.digits)), c.shown)
        << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LcdLayout,
    testing::Values(LayoutCase{"75", 6, "    75"},      // right-aligned
                    LayoutCase{"123", 2, "23"},         // only the rightmost fit
                    LayoutCase{"-12.5", 6, "  -12.5"},  // point lights the 2
                    LayoutCase{"1..5", 6, "   1. .5"},  // a blank cell with a point
                    LayoutCase{"...", 6, "     . ."},   // the leading stop is lost
                    LayoutCase{".5", 6, "     5"},      // nothing in front of it
                    LayoutCase{"5.", 3, "  5."},        // a trailing stop
                    LayoutCase{"12:34", 5, "12:34"},    // the colon takes a cell
                    LayoutCase{"1:.2", 4, " 1:.2"},     // colon flagged, see drawing
                    LayoutCase{"", 3, "   "},           // all blank
                    LayoutCase{"12345678", 0, ""},      // no cells
                    LayoutCase{"12345678", -5, ""},     // no cells
                    LayoutCase{"23:59:59", 8, "23:59:59"}));

TEST(LcdLayoutLimits, AHugeDigitCountIsLaidOutAsTheMaximumPaintedCount)
{
    EXPECT_EQ(pwx::lcddisplay::LayoutCells("8", 1000000000).size(),
              static_cast<size_t>(pwx::lcddisplay::kMaxPaintedDigits));
    EXPECT_EQ(pwx::lcddisplay::LayoutCells("8", INT_MAX).size(),
              static_cast<size_t>(pwx::lcddisplay::kMaxPaintedDigits));
}

TEST(LcdLayoutLimits, LongTextsShowTheSameCellsAsTheFullAlgorithm)
{
    // Texts made of full stops, digits and spaces stress the cut that keeps only the tail.
    std::mt19937 random(12345);
    const char alphabet[] = {'.', '.', '.', '1', ' ', ':'};
    for ( int round = 0; round < 300; ++round )
    {
        const int digits = 1 + static_cast<int>(random() % 6);
        wxString text;
        const int length = static_cast<int>(random() % 40);
        for ( int i = 0; i < length; ++i )
            text += alphabet[random() % sizeof(alphabet)];

        EXPECT_EQ(Shown(pwx::lcddisplay::LayoutCells(text, digits)),
                  Shown(ReferenceLayout(text, digits)))
            << '"' << text << "\" on " << digits << " cells";
    }
}

TEST(LcdLayoutLimits, AMillionCharacterTextShowsItsTail)
{
    const wxString text = wxString('x', 1000000) + "-4.2";
    EXPECT_EQ(Shown(pwx::lcddisplay::LayoutCells(text, 4)), "x-4.2");
}

TEST(LcdFullStops, AreSeparatedBySpacesWithinARun)
{
    EXPECT_EQ(pwx::lcddisplay::SeparateFullStops("1..5"), "1. .5");
    EXPECT_EQ(pwx::lcddisplay::SeparateFullStops("..."), ". . .");
    EXPECT_EQ(pwx::lcddisplay::SeparateFullStops("a.b.c"), "a.b.c");
}

TEST(LcdCharacterTable, GivesEachKnownCharacterItsSegments)
{
    const struct
    {
        char ch;
        unsigned char pattern;
    } table[] = {{'0', 0x3F}, {'1', 0x14}, {'2', 0x6D}, {'3', 0x75}, {'4', 0x56}, {'5', 0x73},
                 {'6', 0x7B}, {'7', 0x15}, {'8', 0x7F}, {'9', 0x77}, {' ', 0x00}, {'-', 0x40},
                 {'r', 0x48}, {'o', 0x78}, {'^', 0x47}, {'A', 0x5F}, {'B', 0x7A}, {'C', 0x2B},
                 {'D', 0x7C}, {'E', 0x6B}, {'F', 0x4B}, {'H', 0x5E}};
    for ( const auto& entry : table )
        EXPECT_EQ(pwx::lcddisplay::SegmentPattern(entry.ch), entry.pattern) << entry.ch;
}

TEST(LcdCharacterTable, ShowsOtherCharactersBlank)
{
    for ( wxUniChar ch : wxString::FromUTF8("abGZ.:%\xC3\xA4\xE2\x82\xAC") )
        EXPECT_EQ(pwx::lcddisplay::SegmentPattern(ch), 0x00) << ch.GetValue();
}

TEST(LcdGeometry, SizesFollowFromTheSegmentDimensions)
{
    const Geometry g;
    EXPECT_EQ(g.Pitch(), 55);
    EXPECT_EQ(g.Width(3), 170);
    EXPECT_EQ(g.Width(6), 335);
    EXPECT_EQ(g.Width(8), 445);
    EXPECT_EQ(g.Height(), 90);
    EXPECT_EQ(g.CellOrigin(5, 6), wxPoint(5, 5));    // leftmost
    EXPECT_EQ(g.CellOrigin(0, 6), wxPoint(280, 5));  // rightmost
    EXPECT_EQ(g.DecimalPoint(), wxRect(41, 70, 10, 10));
    EXPECT_EQ(g.ColonDot(false), wxRect(10, 10, 20, 20));
    EXPECT_EQ(g.ColonDot(true), wxRect(10, 50, 20, 20));
}

TEST(LcdGeometry, WidthStaysDefinedForAnyDigitCount)
{
    const Geometry g;
    EXPECT_EQ(g.Width(0), 5);
    EXPECT_EQ(g.Width(INT_MIN), 5);
    EXPECT_EQ(g.Width(INT_MAX), 55 * pwx::lcddisplay::kMaxPaintedDigits + 5);
}

TEST(LcdGeometry, SegmentCornersShareEdgesWithTheirNeighbours)
{
    const Geometry g;
    const std::vector<std::vector<wxPoint>> expected = {
        {{0, 0}, {40, 0}, {30, 10}, {10, 10}},
        {{0, 0}, {0, 40}, {10, 35}, {10, 10}},
        {{30, 10}, {40, 0}, {40, 40}, {30, 35}},
        {{0, 40}, {0, 80}, {10, 70}, {10, 45}},
        {{30, 45}, {40, 40}, {40, 80}, {30, 70}},
        {{10, 70}, {30, 70}, {40, 80}, {0, 80}},
        {{0, 40}, {10, 35}, {30, 35}, {40, 40}, {30, 45}, {10, 45}},
    };
    for ( int k = 0; k < pwx::lcddisplay::SegmentCount; ++k )
        EXPECT_EQ(g.SegmentCorners(static_cast<pwx::lcddisplay::Segment>(k)),
                  expected[static_cast<size_t>(k)])
            << k;
}

struct FitCase
{
    wxSize client;
    double scale;
    wxPoint origin;
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << "client " << c.client.x << "x" << c.client.y;
}

class LcdFit : public testing::TestWithParam<FitCase>
{};

TEST_P(LcdFit, ScalesUniformlyAndCentres)
{
    const FitCase& c = GetParam();
    const pwx::lcddisplay::Fit fit = pwx::lcddisplay::FitToClient(Geometry(), 6, c.client);
    EXPECT_DOUBLE_EQ(fit.scale, c.scale);
    EXPECT_EQ(fit.origin, c.origin);
}

INSTANTIATE_TEST_SUITE_P(SixCells, LcdFit,
                         testing::Values(FitCase{{335, 90}, 1.0, {0, 0}},
                                         FitCase{{670, 90}, 1.0, {167, 0}},
                                         FitCase{{200, 90}, 200.0 / 335, {0, 18}},
                                         FitCase{{335, 180}, 1.0, {0, 45}},
                                         FitCase{{0, 0}, 0.0, {0, 0}}));

// Drawing, recorded call by call.
class LcdDrawing : public testing::Test
{
protected:
    LcdDrawing()
        : m_lcd(new pwxLCDDisplay(m_frame, wxPoint(0, 0), wxSize(150, 40)))
    {
    }

    std::vector<DrawCall> Draw(const wxSize& client = wxSize(335, 90))
    {
        pwxtest::RecordingDC dc(client);
        pwx::detail::PaintHooks::Draw(*m_lcd, dc, client);
        return dc.GetCalls();
    }

    pwxtest::TestFrame m_frame;
    pwxLCDDisplay* m_lcd;
};

TEST_F(LcdDrawing, StartsWithSixBlankCellsOnBlack)
{
    EXPECT_EQ(m_lcd->GetNumberDigits(), 6);
    EXPECT_EQ(m_lcd->GetValue(), "");
    EXPECT_EQ(m_lcd->GetBackgroundColour(), kBlack);
    EXPECT_TRUE(m_lcd->HasFlag(wxSUNKEN_BORDER));

    const std::vector<DrawCall> calls = Draw();
    ASSERT_EQ(calls.size(), 6u * 8u);
    for ( const DrawCall& call : calls )
        EXPECT_EQ(call.brushColour, kUnlit);
}

TEST_F(LcdDrawing, DrawsEverySegmentOfACellWithTheOutlineInTheBackgroundColour)
{
    m_lcd->SetValue("75");
    const std::vector<DrawCall> calls = Draw();
    ASSERT_EQ(calls.size(), 6u * 8u);

    // Cells are drawn from the rightmost: cell 0 shows 5, cell 1 shows 7.
    const Geometry g;
    const unsigned char patterns[] = {0x73, 0x15, 0, 0, 0, 0};
    for ( int cell = 0; cell < 6; ++cell )
    {
        const wxPoint origin = g.CellOrigin(cell, 6);
        for ( int k = 0; k < 7; ++k )
        {
            const DrawCall& segment = calls[static_cast<size_t>(cell * 8 + k)];
            ASSERT_EQ(segment.kind, DrawCall::Polygon);
            std::vector<wxPoint> corners =
                g.SegmentCorners(static_cast<pwx::lcddisplay::Segment>(k));
            for ( wxPoint& corner : corners )
                corner += origin;
            EXPECT_EQ(segment.points, corners) << "cell " << cell << " segment " << k;
            EXPECT_EQ(segment.brushColour, patterns[cell] & (1 << k) ? kLit : kUnlit)
                << "cell " << cell << " segment " << k;
            EXPECT_EQ(segment.brushStyle, wxBRUSHSTYLE_SOLID);
            EXPECT_EQ(segment.penColour, kBlack);
            EXPECT_EQ(segment.penWidth, 1);
            EXPECT_EQ(segment.penStyle, wxPENSTYLE_SOLID);
            EXPECT_EQ(segment.fillRule, wxODDEVEN_RULE);
        }
        const DrawCall& point = calls[static_cast<size_t>(cell * 8 + 7)];
        ASSERT_EQ(point.kind, DrawCall::Ellipse);
        EXPECT_EQ(point.rect, wxRect(origin.x + 41, origin.y + 70, 10, 10));
        EXPECT_EQ(point.brushColour, kUnlit);
    }
}

TEST_F(LcdDrawing, LightsTheDecimalPointOfTheCharacterBeforeAFullStop)
{
    m_lcd->SetValue("-12.5");
    const std::vector<DrawCall> calls = Draw();
    // The point of cell 1 (the 2) is lit, every other one is not.
    for ( int cell = 0; cell < 6; ++cell )
        EXPECT_EQ(calls[static_cast<size_t>(cell * 8 + 7)].brushColour, cell == 1 ? kLit : kUnlit)
            << cell;
}

TEST_F(LcdDrawing, DrawsAColonCellAsTwoLitDotsOnly)
{
    m_lcd->SetNumberDigits(5);
    m_lcd->SetValue("1:.2");  // the stop after the colon has no effect
    const std::vector<DrawCall> calls = Draw(wxSize(280, 90));

    // Cells 0 (the 2) and 2 to 4 draw eight shapes each; the colon (cell 1) draws two.
    ASSERT_EQ(calls.size(), 4u * 8u + 2u);
    const wxPoint colon = Geometry().CellOrigin(1, 5);
    const DrawCall& upper = calls[8];
    const DrawCall& lower = calls[9];
    EXPECT_EQ(upper.kind, DrawCall::Ellipse);
    EXPECT_EQ(upper.rect, wxRect(colon.x + 10, colon.y + 10, 20, 20));
    EXPECT_EQ(lower.rect, wxRect(colon.x + 10, colon.y + 50, 20, 20));
    EXPECT_EQ(upper.brushColour, kLit);
    EXPECT_EQ(lower.brushColour, kLit);
    EXPECT_EQ(upper.penColour, kBlack);
}

TEST_F(LcdDrawing, AppliesTheScaleAndCentringOfTheClientArea)
{
    m_lcd->SetValue("8");
    const std::vector<DrawCall> calls = Draw(wxSize(200, 90));
    ASSERT_FALSE(calls.empty());
    EXPECT_DOUBLE_EQ(calls.front().userScaleX, 200.0 / 335);
    EXPECT_DOUBLE_EQ(calls.front().userScaleY, 200.0 / 335);
    EXPECT_EQ(calls.front().deviceOrigin, wxPoint(0, 18));
}

TEST_F(LcdDrawing, OutlinesInWhateverTheBackgroundColourIsAtPaintTime)
{
    m_lcd->SetBackgroundColour(*wxBLUE);
    for ( const DrawCall& call : Draw() )
        EXPECT_EQ(call.penColour, *wxBLUE);
}

TEST_F(LcdDrawing, DrawsNothingWithoutCellsOrWithoutArea)
{
    m_lcd->SetValue("88");
    m_lcd->SetNumberDigits(0);
    EXPECT_TRUE(Draw().empty());
    m_lcd->SetNumberDigits(-3);
    EXPECT_TRUE(Draw().empty());
    m_lcd->SetNumberDigits(6);
    EXPECT_TRUE(Draw(wxSize(0, 0)).empty());
    EXPECT_TRUE(Draw(wxSize(335, 0)).empty());
}

TEST_F(LcdDrawing, PaintsAHugeDigitCountAsTheMaximumNumberOfCells)
{
    m_lcd->SetNumberDigits(1000000000);
    EXPECT_EQ(m_lcd->GetNumberDigits(), 1000000000);  // kept as given
    EXPECT_EQ(Draw().size(), 8u * pwx::lcddisplay::kMaxPaintedDigits);
}

// How many cells a digit count paints: all of them up to 1024, where a read-out of any real
// window has cells far below a pixel wide, and 1024 beyond.
struct CellCountCase
{
    int digits;
    int painted;
};

void PrintTo(const CellCountCase& c, std::ostream* os)
{
    *os << c.digits << " cells";
}

class LcdCellCount : public testing::TestWithParam<CellCountCase>
{};

TEST_P(LcdCellCount, PaintsEveryCellUpTo1024)
{
    const CellCountCase& c = GetParam();
    EXPECT_EQ(Geometry().Width(c.digits), 55 * c.painted + 5);
    EXPECT_EQ(pwx::lcddisplay::LayoutCells("8", c.digits).size(), static_cast<size_t>(c.painted));

    pwxtest::TestFrame frame;
    auto* lcd = new pwxLCDDisplay(frame, wxPoint(0, 0), wxSize(150, 40));
    lcd->SetNumberDigits(c.digits);
    const wxSize client(335, 90);
    pwxtest::RecordingDC dc(client);
    pwx::detail::PaintHooks::Draw(*lcd, dc, client);
    const std::vector<DrawCall> ellipses = dc.CallsOf(DrawCall::Ellipse);
    ASSERT_EQ(ellipses.size(), static_cast<size_t>(c.painted)) << "a decimal point per cell";
    EXPECT_EQ(dc.CallsOf(DrawCall::Polygon).size(), 7 * static_cast<size_t>(c.painted));
    // The leftmost point is the last cell's, at the left margin.
    EXPECT_EQ(ellipses.back().rect.GetPosition(), wxPoint(5 + 41, 5 + 70));
}

INSTANTIATE_TEST_SUITE_P(DigitCounts, LcdCellCount,
                         testing::Values(CellCountCase{8, 8}, CellCountCase{9, 9},
                                         CellCountCase{10, 10}, CellCountCase{21, 21},
                                         CellCountCase{64, 64}, CellCountCase{65, 65},
                                         CellCountCase{1023, 1023}, CellCountCase{1024, 1024},
                                         CellCountCase{1025, 1024}, CellCountCase{INT_MAX, 1024}));

// Every shape, segment, decimal point or colon dot, is outlined by a solid pen one unit wide
// in the background colour.
TEST_F(LcdDrawing, OutlinesEveryShapeWithAOneUnitPenInTheBackgroundColour)
{
    const struct
    {
        const char* text;
        int digits;
        wxColour background;
    } cases[] = {
        {"75", 6, kBlack},
        {"12:34:56", 8, kBlack},
        {"1..5", 6, kBlack},
        {"-12.5", 6, kBlack},
        {":", 1, kBlack},
        {"12:34:56", 8, *wxBLUE},
        {"8.8:8", 6, wxColour(90, 0, 0)},
    };
    for ( const auto& c : cases )
    {
        m_lcd->SetBackgroundColour(c.background);
        m_lcd->SetNumberDigits(c.digits);
        m_lcd->SetValue(c.text);
        const std::vector<DrawCall> calls = Draw();
        ASSERT_FALSE(calls.empty()) << c.text;
        for ( size_t i = 0; i < calls.size(); ++i )
        {
            const DrawCall& call = calls[i];
            EXPECT_EQ(call.penColour, c.background) << c.text << ", shape " << i;
            EXPECT_EQ(call.penWidth, 1) << c.text << ", shape " << i;
            EXPECT_EQ(call.penStyle, wxPENSTYLE_SOLID) << c.text << ", shape " << i;
        }
    }
}

// Repaint requests.
TEST(LcdRepaint, SettersRepaintWithoutEraseButWhereCellsMoveAndResizeRepaintsWithErase)
{
    pwxtest::TestFrame frame;
    auto* lcd = new pwxtest::RefreshRecorder<pwxLCDDisplay>(frame, wxPoint(0, 0), wxSize(150, 40));
    EXPECT_TRUE(lcd->GetRefreshes().empty()) << "the constructor requests no repaint";

    lcd->SetValue("12");
    lcd->SetNumberDigits(6);
    lcd->SetValue("1:2");
    lcd->SetValue("3:4");
    ASSERT_EQ(lcd->GetRefreshes().size(), 4u);
    const bool erased[] = {false, false, true, false};
    for ( size_t i = 0; i < 4; ++i )
    {
        EXPECT_EQ(lcd->GetRefreshes()[i].eraseBackground, erased[i])
            << "call " << i << ": only a colon where another character stood erases";
        EXPECT_TRUE(lcd->GetRefreshes()[i].wholeWindow);
    }

    // Another count of cells draws them elsewhere.
    lcd->ClearRefreshes();
    lcd->SetNumberDigits(3);
    ASSERT_EQ(lcd->GetRefreshes().size(), 1u);
    EXPECT_TRUE(lcd->GetRefreshes().back().eraseBackground);

    lcd->ClearRefreshes();
    lcd->SetSize(200, 60);
    ASSERT_FALSE(lcd->GetRefreshes().empty());
    EXPECT_TRUE(lcd->GetRefreshes().back().eraseBackground);
    EXPECT_TRUE(lcd->GetRefreshes().back().wholeWindow);
}

// Pixels.
namespace {

// Probe points in logical units at scale 1: well inside a segment or a point, away from the
// anti-aliased outline.
const wxPoint kTopInterior(20, 5);
const wxPoint kUpperLeftInterior(5, 20);
const wxPoint kUpperRightInterior(35, 20);
const wxPoint kPointInterior(46, 75);

wxPoint At(int cell, const wxPoint& interior)
{
    return Geometry().CellOrigin(cell, 6) + interior;
}

void ExpectSeventyFive(const wxImage& image, const wxPoint& offset)
{
    auto pixel = [&](const wxPoint& p) { return PixelAt(image, p.x + offset.x, p.y + offset.y); };
    EXPECT_EQ(pixel(At(1, kTopInterior)), kLit) << "top of the 7";
    EXPECT_EQ(pixel(At(1, kUpperLeftInterior)), kUnlit) << "upper left of the 7";
    EXPECT_EQ(pixel(At(0, kUpperLeftInterior)), kLit) << "upper left of the 5";
    EXPECT_EQ(pixel(At(0, kUpperRightInterior)), kUnlit) << "upper right of the 5";
    EXPECT_EQ(pixel(At(0, kPointInterior)), kUnlit) << "point of the 5";
    EXPECT_EQ(pixel(At(5, kTopInterior)), kUnlit) << "blank cell";
    EXPECT_EQ(pixel(wxPoint(2, 45)), kBlack) << "margin";
    EXPECT_EQ(pixel(At(1, wxPoint(50, 20))), kBlack) << "gap between cells";
}

}  // namespace

TEST(LcdPixels, LitAndUnlitSegmentsReachAnOffScreenBitmap)
{
    pwxtest::TestFrame frame;
    auto* lcd = new pwxLCDDisplay(frame, wxPoint(0, 0), wxSize(150, 40));
    lcd->SetValue("75");
    const wxImage image = pwxtest::PaintOffScreen(wxSize(335, 90), kBlack, [lcd](wxDC& dc) {
        pwx::detail::PaintHooks::Draw(*lcd, dc, wxSize(335, 90));
    });
    ExpectSeventyFive(image, wxPoint(0, 0));
}

TEST(LcdPixels, LitAndUnlitSegmentsReachTheScreen)
{
    pwxtest::TestFrame frame(wxSize(400, 200));
    auto* lcd = new pwxLCDDisplay(frame, wxPoint(0, 0), wxSize(150, 40));
    lcd->SetClientSize(335, 90);
    lcd->SetValue("75");
    ASSERT_TRUE(frame.ShowAndWaitForPaint(lcd));

    ExpectSeventyFive(pwxtest::CaptureClient(lcd), wxPoint(0, 0));
}

TEST(LcdPixels, AResizeErasesWhatTheOldScaleDrewAndCentresAnew)
{
    pwxtest::TestFrame frame(wxSize(800, 200));
    auto* lcd = new pwxLCDDisplay(frame, wxPoint(0, 0), wxSize(150, 40));
    lcd->SetClientSize(335, 90);
    lcd->SetValue("888888");
    ASSERT_TRUE(frame.ShowAndWaitForPaint(lcd));
    ASSERT_EQ(PixelAt(pwxtest::CaptureClient(lcd), At(5, kTopInterior).x, 10), kLit);

    // Twice as wide: scale 1 again, now centred 167 pixels in, so the old leftmost cell's
    // place is background.
    lcd->SetClientSize(670, 90);
    pwxtest::Pump(50);
    const wxImage image = pwxtest::CaptureClient(lcd);
    EXPECT_EQ(PixelAt(image, At(5, kTopInterior).x, 10), kBlack);
    EXPECT_EQ(PixelAt(image, At(5, kTopInterior).x + 167, 10), kLit);
}

// Update() paints the new value before it returns, as the toolkit's does, though without its
// wait for the X server first.
TEST(LcdPixels, UpdatePaintsTheNewValueBeforeItReturns)
{
    pwxtest::TestFrame frame(wxSize(400, 200));
    auto* lcd = new pwxLCDDisplay(frame, wxPoint(0, 0), wxSize(150, 40));
    lcd->SetClientSize(335, 90);
    lcd->SetValue("11");
    int paints = 0;
    lcd->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
        ++paints;
        event.Skip();
    });
    ASSERT_TRUE(frame.ShowAndWaitForPaint(lcd));
    pwxtest::Pump(50);
    const int before = paints;

    lcd->Update();  // nothing invalid: nothing painted
    EXPECT_EQ(before, paints);
    lcd->SetValue("75");
    lcd->Update();
    EXPECT_EQ(before + 1, paints);
    ExpectSeventyFive(pwxtest::CaptureClient(lcd), wxPoint(0, 0));
}

TEST(LcdPixels, NoCellsLeaveOnlyTheBlackBackground)
{
    pwxtest::TestFrame frame(wxSize(400, 200));
    auto* lcd = new pwxLCDDisplay(frame, wxPoint(0, 0), wxSize(150, 40));
    lcd->SetValue("88");
    lcd->SetNumberDigits(0);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(lcd));

    const wxImage image = pwxtest::CaptureClient(lcd);
    // The sunken border's shading reaches a pixel or two into the client
    // capture, so only the interior is probed.
    for ( const wxPoint& p : {wxPoint(4, 4), wxPoint(20, 10), wxPoint(70, 18), wxPoint(140, 30)} )
        EXPECT_EQ(PixelAt(image, p.x, p.y), kBlack)
            << p.x << "," << p.y << " is " << PixelAt(image, p.x, p.y).GetAsString();
}

// Read-outs of more cells than a small cap would allow, on the screen: each cell's middle
// segment is lit where the Part puts it.
TEST(LcdPixels, EveryCellOfALongReadOutReachesTheScreen)
{
    const struct
    {
        int digits;
        wxSize client;  // the read-out at scale 1 or 1/2, filling it
        double scale;
    } cases[] = {{10, {555, 90}, 1.0}, {30, {828, 45}, 0.5}};
    for ( const auto& c : cases )
    {
        pwxtest::TestFrame frame(wxSize(900, 200));
        auto* lcd = new pwxLCDDisplay(frame, wxPoint(0, 0), wxSize(150, 40));
        lcd->SetClientSize(c.client);
        lcd->SetNumberDigits(c.digits);
        lcd->SetValue(wxString('8', static_cast<size_t>(c.digits)));
        ASSERT_TRUE(frame.ShowAndWaitForPaint(lcd));
        const wxImage image = pwxtest::CaptureClient(lcd);
        ASSERT_EQ(image.GetSize(), c.client);
        for ( int cell = 0; cell < c.digits; ++cell )
        {
            // The middle of the middle segment, (20, 40) from the cell's origin.
            const wxPoint origin = Geometry().CellOrigin(cell, c.digits);
            const int x = static_cast<int>((origin.x + 20) * c.scale);
            const int y = static_cast<int>((origin.y + 40) * c.scale);
            EXPECT_EQ(PixelAt(image, x, y), kLit) << "cell " << cell << " of " << c.digits;
        }
    }
}

// The kept cell pictures against the vector drawing, both into off-screen bitmaps.
namespace {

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

wxImage PaintedBy(pwxLCDDisplay* lcd, const wxSize& client, bool pictures)
{
    return pwxtest::PaintOffScreen(client, lcd->GetBackgroundColour(), [&](wxDC& dc) {
        if ( pictures )
            pwx::detail::PaintHooks::PaintTo(*lcd, dc, client);
        else
            pwx::detail::PaintHooks::Draw(*lcd, dc, client);
    });
}

// Empty when the images are equal, otherwise where and how they first differ.
std::string Difference(const wxImage& actual, const wxImage& expected)
{
    if ( actual.GetSize() != expected.GetSize() )
        return "sizes differ";
    for ( int y = 0; y < actual.GetHeight(); ++y )
    {
        for ( int x = 0; x < actual.GetWidth(); ++x )
        {
            if ( PixelAt(actual, x, y) != PixelAt(expected, x, y) )
                return wxString::Format("pixel %d,%d is %s, drawn %s", x, y,
                                        PixelAt(actual, x, y).GetAsString(),
                                        PixelAt(expected, x, y).GetAsString())
                    .ToStdString();
        }
    }
    return "";
}

// How @a painted, the read-out painted from its cell pictures, departs from @a drawn, its
// drawing without them: empty where it holds. Where the toolkit anti-aliases (cairo) the
// pictures are that drawing's very pixels. Where it does not (GDI), they are drawn smoothed
// (kSmoothing) and differ from its jagged edges there: a pixel may only blend the colours that
// meet within reach of it in the drawing (CompareAsBlends), and is the drawing's elsewhere.
std::string PicturesDifference(const wxImage& painted, const wxImage& drawn)
{
    if ( pwx::detail::kSmoothing == 1 )
        return Difference(painted, drawn);
    const pwxtest::EdgeDeparture d = pwxtest::CompareAsBlends(drawn, painted);
    return d.Holds() ? "" : std::to_string(d.faults) + " pixels, first " + d.first;
}

// Whether the read-out's drawing without pictures, Draw(), is what its pictures for a client
// area of @a client are held to (PicturesDifference()). Where the toolkit anti-aliases, always.
// GDI outlines the segments with a pen of one pixel at any scale, which covers a segment less
// than three pixels thick whole: at that size its drawing loses segments and shows others
// askew, which the smoothed pictures, drawn at kSmoothing times the pixels with a pen of the
// scale's width, keep. A read-out of more cells than it keeps pictures of is drawn as Draw()
// draws it.
bool DrawingHoldsThePictures(pwxLCDDisplay* lcd, const wxSize& client)
{
    constexpr double kThickestCovered = 3.0;  // pixels of segment thickness
    if ( pwx::detail::kSmoothing == 1 ||
         lcd->GetNumberDigits() > static_cast<int>(pwx::lcddisplay::kMaxPicturedCells) )
        return true;
    const double scale =
        pwx::lcddisplay::FitToClient(Geometry(), lcd->GetNumberDigits(), client).scale;
    const double thickness = scale * Geometry().segmentThickness;
    return !(thickness > 0.0) || thickness >= kThickestCovered;
}

constexpr char kThinSegments[] = "segments under three pixels thick, which GDI's one-pixel "
                                 "outline covers: its drawing is no reference there";

// The picture Draw gives for the display's settings now, from a display that has kept nothing.
wxImage FreshlyDrawn(pwxLCDDisplay* lcd, wxWindow* parent, const wxSize& client)
{
    auto* fresh = new pwxLCDDisplay(parent, wxPoint(0, 0), wxSize(150, 40));
    fresh->SetBackgroundColour(lcd->GetBackgroundColour());
    fresh->SetNumberDigits(lcd->GetNumberDigits());
    fresh->SetValue(lcd->GetValue());
    const wxImage image = PaintedBy(fresh, client, false);
    fresh->Destroy();
    return image;
}

}  // namespace

class LcdPictures : public testing::TestWithParam<PaintCase>
{
protected:
    pwxtest::TestFrame m_frame;
};

TEST_P(LcdPictures, PaintGivesThePixelsOfTheVectorDrawing)
{
    const PaintCase& c = GetParam();
    auto* lcd = new pwxLCDDisplay(m_frame, wxPoint(0, 0), wxSize(150, 40));
    lcd->SetBackgroundColour(c.background);
    lcd->SetNumberDigits(c.digits);
    lcd->SetValue(c.text);
    if ( !DrawingHoldsThePictures(lcd, c.client) )
        GTEST_SKIP() << kThinSegments;
    const wxImage drawn = PaintedBy(lcd, c.client, false);

    // The first paint makes the pictures, the second only copies them.
    EXPECT_EQ(PicturesDifference(PaintedBy(lcd, c.client, true), drawn), "");
    EXPECT_EQ(PicturesDifference(PaintedBy(lcd, c.client, true), drawn), "");
}

INSTANTIATE_TEST_SUITE_P(
    DemoAndOtherSettings, LcdPictures,
    testing::Values(
        PaintCase{{150, 40}, 6, "75", kBlack}, PaintCase{{150, 40}, 6, "-12.5", kBlack},
        PaintCase{{150, 40}, 6, "8.8.8.8.8.8.", kBlack},
        PaintCase{{150, 40}, 6, "1234567890", kBlack}, PaintCase{{150, 40}, 6, "1..5 aAbB", kBlack},
        PaintCase{{140, 40}, 8, "12:34:56", kBlack}, PaintCase{{140, 40}, 8, "23:59:59", kBlack},
        PaintCase{{140, 40}, 6, "00:00:00", kBlack}, PaintCase{{49, 31}, 3, "151", kBlack},
        PaintCase{{49, 31}, 3, "0", kBlack}, PaintCase{{150, 40}, 6, "75", wxColour(255, 0, 0)},
        PaintCase{{150, 40}, 6, "8.8:8", wxColour(0, 255, 0)},
        PaintCase{{335, 90}, 6, "HE-rro", kBlack}, PaintCase{{670, 90}, 6, "^C.D.F", kBlack},
        PaintCase{{151, 41}, 6, "88.8:8", kBlack},
        PaintCase{{97, 23}, 5, "12.3.4", wxColour(40, 40, 200)},
        PaintCase{{24, 9}, 6, "888888", kBlack}, PaintCase{{600, 20}, 100, "8.8.8.8.", kBlack},
        PaintCase{{150, 40}, 0, "75", kBlack}, PaintCase{{2, 40}, 6, "75", kBlack}));

// Across these widths the cells come closer than a pixel apart, so somewhere pictures would
// meet and the cells there are drawn over their neighbours.
TEST(LcdPicturesAtEveryWidth, PaintGivesThePixelsOfTheVectorDrawing)
{
    pwxtest::TestFrame frame;
    auto* lcd = new pwxLCDDisplay(frame, wxPoint(0, 0), wxSize(150, 40));
    for ( const auto& [digits, text] : {std::pair{6, "8.8.8.8.8.8."}, std::pair{8, "12:34:56"}} )
    {
        lcd->SetNumberDigits(digits);
        lcd->SetValue(text);
        for ( int width = 8; width <= 160; ++width )
        {
            const wxSize client(width, 40);
            if ( !DrawingHoldsThePictures(lcd, client) )
                continue;  // kThinSegments
            EXPECT_EQ(
                PicturesDifference(PaintedBy(lcd, client, true), PaintedBy(lcd, client, false)), "")
                << text << " at " << width << " pixels wide";
        }
    }
}

// The pictures have to be made again after every change of what a cell looks like.
struct SettingChange
{
    const char* what;
    std::function<void(pwxLCDDisplay*)> change;
    wxSize client;  // the client area painted after the change
};

TEST(LcdPicturesAfterAChange, AreMadeAgain)
{
    const wxSize demo(150, 40);
    const std::vector<SettingChange> changes = {
        {"text", [](pwxLCDDisplay* lcd) { lcd->SetValue("98.7:6"); }, demo},
        {"background colour",
         [](pwxLCDDisplay* lcd) { lcd->SetBackgroundColour(wxColour(90, 0, 0)); }, demo},
        {"number of cells", [](pwxLCDDisplay* lcd) { lcd->SetNumberDigits(8); }, demo},
        {"fewer cells", [](pwxLCDDisplay* lcd) { lcd->SetNumberDigits(3); }, demo},
        {"width", [](pwxLCDDisplay*) {}, wxSize(151, 40)},
        {"height", [](pwxLCDDisplay*) {}, wxSize(150, 39)},
        {"size", [](pwxLCDDisplay*) {}, wxSize(335, 90)},
    };
    for ( const SettingChange& change : changes )
    {
        pwxtest::TestFrame frame;
        auto* lcd = new pwxLCDDisplay(frame, wxPoint(0, 0), demo);
        lcd->SetValue("12:34.5");
        PaintedBy(lcd, demo, true);
        change.change(lcd);
        EXPECT_EQ(PicturesDifference(PaintedBy(lcd, change.client, true),
                                     FreshlyDrawn(lcd, frame, change.client)),
                  "")
            << "after a change of the " << change.what;
    }
}

// At four times the logical size a few dozen pictures fill the bound on their area; the ones
// made after it has been reached must still be right.
TEST(LcdPicturesBeyondTheirBound, StillGiveThePixelsOfTheVectorDrawing)
{
    pwxtest::TestFrame frame;
    auto* lcd = new pwxLCDDisplay(frame, wxPoint(0, 0), wxSize(150, 40));
    const wxSize large(1340, 360);
    for ( const char* text :
          {"012345", "6789AB", "CDEF-H", "r o^.8", "1.2.3.4.5.6.", "7.8.9.0.A.B.", "C.D.E.F.-.H.",
           "543210", "BA9876", "H-FEDC", "8.^o r", "000000"} )
    {
        lcd->SetValue(text);
        EXPECT_EQ(PicturesDifference(PaintedBy(lcd, large, true), PaintedBy(lcd, large, false)), "")
            << text;
    }
}

TEST(LcdPicturesWhereCells, AreCopiedWhenApartAndDrawnWhereTheyMeet)
{
    pwxtest::TestFrame frame;
    auto* lcd = new pwxLCDDisplay(frame, wxPoint(0, 0), wxSize(150, 40));
    lcd->SetValue("12.3:5");
    auto count = [](const std::vector<DrawCall>& calls, DrawCall::Kind kind) {
        return std::count_if(calls.begin(), calls.end(),
                             [kind](const DrawCall& call) { return call.kind == kind; });
    };

    pwxtest::RecordingDC apart(wxSize(150, 40));
    pwx::detail::PaintHooks::PaintTo(*lcd, apart, wxSize(150, 40));
    EXPECT_EQ(count(apart.GetCalls(), DrawCall::Bitmap), 6);
    EXPECT_EQ(count(apart.GetCalls(), DrawCall::Polygon), 0);

    // Six cells in 40 pixels: a third of a pixel between them, so some share a pixel. A kept
    // picture copied there would wipe out what its neighbour drew: such a cell is drawn over
    // its neighbour afresh at each paint, as vectors where the toolkit anti-aliases them and as
    // a smoothed sprite where it does not, while the cells apart are the kept pictures again.
    const wxSize narrow(40, 40);
    pwxtest::RecordingDC first(narrow);
    pwx::detail::PaintHooks::PaintTo(*lcd, first, narrow);
    pwxtest::RecordingDC close(narrow);
    pwx::detail::PaintHooks::PaintTo(*lcd, close, narrow);
    const std::vector<DrawCall> before = first.CallsOf(DrawCall::Bitmap);
    const auto keptCopies = std::count_if(
        close.GetCalls().begin(), close.GetCalls().end(), [&before](const DrawCall& call) {
            return call.kind == DrawCall::Bitmap &&
                   std::any_of(before.begin(), before.end(), [&call](const DrawCall& earlier) {
                       return earlier.bitmap.IsSameAs(call.bitmap);
                   });
        });
    EXPECT_GT(keptCopies, 0);
    EXPECT_LT(keptCopies, 6);
    if ( pwx::detail::kSmoothing == 1 )
    {
        EXPECT_GT(count(close.GetCalls(), DrawCall::Polygon), 0);
    }
    // The segments are a pixel thick here: only the drawing that anti-aliases is a reference.
    if ( DrawingHoldsThePictures(lcd, narrow) )
    {
        EXPECT_EQ(PicturesDifference(PaintedBy(lcd, narrow, true), PaintedBy(lcd, narrow, false)),
                  "");
    }
}

// The slanted ends of the segments and the round colon dots are drawn anti-aliased on every
// toolkit: blends of the lit green and the black outline where an edge crosses a pixel, as
// cairo's coverage gives them, and as the pictures drawn smoothed where GDI would give each
// pixel one colour or the other.
struct BlendedEdge
{
    const char* what;
    const char* text;  // on the demo's six cells, 150 x 40
    wxRect units;      // where the edge lies, relative to the rightmost cell's origin
};

TEST(LcdEdges, AreBlendedWhereTheyCrossPixels)
{
    const Geometry g;
    const int L = g.segmentLength;
    const int T = g.segmentThickness;
    const BlendedEdge edges[] = {
        {"the top segment's slanted left end", "8", wxRect(0, 0, T, T)},
        {"the top segment's slanted right end", "8", wxRect(L - T, 0, T, T)},
        {"the upper colon dot", ":", g.ColonDot(false)},
    };
    const wxSize client(150, 40);
    const pwx::lcddisplay::Fit fit = pwx::lcddisplay::FitToClient(g, 6, client);
    for ( const BlendedEdge& edge : edges )
    {
        pwxtest::TestFrame frame;
        auto* lcd = new pwxLCDDisplay(frame, wxPoint(0, 0), client);
        lcd->SetValue(edge.text);
        const wxImage painted = PaintedBy(lcd, client, true);
        const wxPoint origin = g.CellOrigin(0, 6);
        const auto toPixel = [&fit](double units, int at) {
            return static_cast<int>(std::floor(at + units * fit.scale));
        };
        const int left = toPixel(origin.x + edge.units.x, fit.origin.x);
        const int top = toPixel(origin.y + edge.units.y, fit.origin.y);
        const int right = toPixel(origin.x + edge.units.GetRight() + 1, fit.origin.x);
        const int bottom = toPixel(origin.y + edge.units.GetBottom() + 1, fit.origin.y);
        int blends = 0;
        for ( int y = top; y <= bottom; ++y )
        {
            for ( int x = left; x <= right; ++x )
            {
                const wxColour pixel = PixelAt(painted, x, y);
                blends += pixel.Red() == 0 && pixel.Blue() == 0 && pixel.Green() > 0 &&
                          pixel.Green() < 255 && pixel != kUnlit;
            }
        }
        EXPECT_GE(blends, 2) << edge.what << ", pixels " << left << "," << top << " to " << right
                             << "," << bottom;
    }
}

namespace {

struct ShownBefore
{
    int digits;
    const char* before;
    int digitsAfter;
    const char* after;
};

void PrintTo(const ShownBefore& c, std::ostream* os)
{
    *os << '"' << c.before << "\" on " << c.digits << " cells, then \"" << c.after << "\" on "
        << c.digitsAfter;
}

}  // namespace

class LcdPicturesOnTheScreen : public testing::TestWithParam<ShownBefore>
{};

// What a new text or count of cells shows must not depend on what the read-out showed before:
// a colon's dots stand where a digit's segments stood (as when a clock's blank cells give way
// to its first time), and other cells lie elsewhere than the old ones.
TEST_P(LcdPicturesOnTheScreen, DoNotDependOnWhatWasShownBefore)
{
    const ShownBefore& c = GetParam();
    pwxtest::TestFrame frame(wxSize(400, 200));
    auto* lcd = new pwxLCDDisplay(frame, wxPoint(0, 0), wxSize(150, 40));
    lcd->SetNumberDigits(c.digits);
    lcd->SetValue(c.before);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(lcd));
    pwxtest::CaptureClient(lcd);
    // Read as the new text's own repaint left it: a capture's refresh would erase first.
    lcd->SetNumberDigits(c.digitsAfter);
    lcd->SetValue(c.after);
    lcd->Update();
    const wxImage after = pwxtest::ReadClient(lcd);

    auto* fresh = new pwxLCDDisplay(frame, wxPoint(0, 60), wxSize(150, 40));
    fresh->SetNumberDigits(c.digitsAfter);
    fresh->SetValue(c.after);
    pwxtest::Pump(50);
    EXPECT_EQ(Difference(after, pwxtest::CaptureClient(fresh)), "");
}

INSTANTIATE_TEST_SUITE_P(Texts, LcdPicturesOnTheScreen,
                         testing::Values(ShownBefore{6, "8.8.:8.8.8.", 6, "-1.2:3"},
                                         ShownBefore{8, "", 8, "12:34:56"},
                                         ShownBefore{6, "888888", 6, "1:2:3:"},
                                         ShownBefore{6, "888888", 3, "123"},
                                         ShownBefore{3, "888", 8, "12:34:56"}));

// On the screen the copied pictures are not pixel for pixel what the segments drawn straight
// to the window give: the window's context and a picture's round the anti-aliased edges a
// little differently. A window that paints as the read-out's drawing is specified, the vectors
// straight through its paint context, is the reference; the read-out may differ from it at
// edge pixels only, by at most 32 of 255 in a channel.
namespace {

constexpr int kMaxEdgeStep = 32;  // of 255, in any channel

// How @a shown, the read-out on the screen, departs from @a straight, its segments drawn
// straight to a window: empty where it holds. The smoothed pictures of a toolkit without
// anti-aliasing (kSmoothing) blend the colours that meet at the straight drawing's edges.
std::string ScreenDifference(const wxImage& shown, const wxImage& straight)
{
    if ( pwx::detail::kSmoothing == 1 )
        return pwxtest::EdgeOnlyDifference(shown, straight, kMaxEdgeStep);
    const pwxtest::EdgeDeparture d = pwxtest::CompareAsBlends(straight, shown);
    return d.Holds() ? "" : std::to_string(d.faults) + " pixels, first " + d.first;
}

struct ScreenCase
{
    wxSize size;  // of the window, border included
    int digits;
    const char* text;
};

void PrintTo(const ScreenCase& c, std::ostream* os)
{
    *os << '"' << c.text << "\" on " << c.digits << " cells in " << c.size.x << "x" << c.size.y;
}

}  // namespace

class LcdPicturesAgainstTheStraightDrawing : public testing::TestWithParam<ScreenCase>
{};

TEST_P(LcdPicturesAgainstTheStraightDrawing, DifferOnTheScreenOnlyAtEdgesAndBy32AtMost)
{
    const ScreenCase& c = GetParam();
    pwxtest::TestFrame frame(wxSize(700, 260));
    auto* lcd = new pwxLCDDisplay(frame, wxPoint(0, 0), c.size);
    lcd->SetNumberDigits(c.digits);
    lcd->SetValue(c.text);
    auto* reference = new pwxtest::StraightPaintedWindow(
        frame, wxPoint(0, 120), lcd->GetSize(), lcd->GetBackgroundColour(),
        [lcd](wxDC& dc, const wxSize& client) { pwx::detail::PaintHooks::Draw(*lcd, dc, client); });
    ASSERT_EQ(reference->GetClientSize(), lcd->GetClientSize());
    if ( !DrawingHoldsThePictures(lcd, lcd->GetClientSize()) )
        GTEST_SKIP() << kThinSegments;
    ASSERT_TRUE(frame.ShowAndWaitForPaint(reference));
    pwxtest::Pump(50);

    const wxImage straight = pwxtest::CaptureClient(reference);
    // Twice: the first paint makes the pictures, the second copies them.
    EXPECT_EQ(ScreenDifference(pwxtest::CaptureClient(lcd), straight), "");
    EXPECT_EQ(ScreenDifference(pwxtest::CaptureClient(lcd), straight), "");
}

INSTANTIATE_TEST_SUITE_P(
    DemoAndOtherSettings, LcdPicturesAgainstTheStraightDrawing,
    testing::Values(ScreenCase{{150, 40}, 6, "75"}, ScreenCase{{335, 90}, 6, "-12.5"},
                    ScreenCase{{140, 40}, 8, "12:34:56"}, ScreenCase{{49, 31}, 3, "151"},
                    ScreenCase{{151, 41}, 6, "8.8.:8.8."}, ScreenCase{{670, 90}, 6, "HE-rro"},
                    ScreenCase{{97, 23}, 5, "1..5"}));

// Read-outs of one look (size, cells, colours, scale) share one set of cell pictures: each
// copies the very pictures the others copy, and none sees another's change or going.
namespace {

// The pictures a paint of @a lcd on its own client area copies, from the rightmost cell.
std::vector<wxBitmap> CopiedPictures(pwxLCDDisplay* lcd)
{
    const wxSize client = lcd->GetClientSize();
    pwxtest::RecordingDC dc(client);
    pwx::detail::PaintHooks::PaintTo(*lcd, dc, client);
    std::vector<wxBitmap> pictures;
    for ( const DrawCall& call : dc.GetCalls() )
    {
        if ( call.kind == DrawCall::Bitmap )
            pictures.push_back(call.bitmap);
    }
    return pictures;
}

int SharedAmong(const std::vector<wxBitmap>& some, const std::vector<wxBitmap>& others)
{
    return static_cast<int>(std::count_if(some.begin(), some.end(), [&](const wxBitmap& picture) {
        return std::any_of(others.begin(), others.end(),
                           [&](const wxBitmap& other) { return picture.IsSameAs(other); });
    }));
}

// What @a lcd shows on the screen against its segments drawn straight to a window of its size
// and background (on the screen the two round edges a little apart), and against its drawing
// off the screen, where the pictures give exactly its pixels (or its smoothed blends, where the
// toolkit does not anti-alias): empty when both agree.
std::string FaceDifference(pwxLCDDisplay* lcd, wxWindow* parent, const wxPoint& referenceAt)
{
    auto* reference = new pwxtest::StraightPaintedWindow(
        parent, referenceAt, lcd->GetSize(), lcd->GetBackgroundColour(),
        [lcd](wxDC& dc, const wxSize& client) { pwx::detail::PaintHooks::Draw(*lcd, dc, client); });
    pwxtest::Pump(50);
    const std::string onScreen =
        ScreenDifference(pwxtest::CaptureClient(lcd), pwxtest::CaptureClient(reference));
    reference->Destroy();
    const wxSize client = lcd->GetClientSize();
    const std::string offScreen =
        PicturesDifference(PaintedBy(lcd, client, true), PaintedBy(lcd, client, false));
    return onScreen.empty() && offScreen.empty() ? "" : onScreen + " / " + offScreen;
}

}  // namespace

TEST(LcdSharedPictures, AreTheSamePicturesForEveryReadOutAndClockOfOneLook)
{
    pwxtest::TestFrame frame(wxSize(400, 300));
    const auto make = [&](pwxLCDDisplay* lcd) {
        lcd->SetNumberDigits(8);
        lcd->SetValue("12:34:56");
        return lcd;
    };
    auto* first = make(new pwxLCDDisplay(frame, wxPoint(0, 0), wxSize(140, 40)));
    auto* second = make(new pwxLCDDisplay(frame, wxPoint(0, 50), wxSize(140, 40)));
    auto* clock = make(new pwxLCDClock(frame, wxPoint(0, 100), wxSize(140, 40)));
    auto* redder = make(new pwxLCDDisplay(frame, wxPoint(0, 150), wxSize(140, 40)));
    redder->SetBackgroundColour(wxColour(60, 0, 0));
    ASSERT_EQ(first->GetClientSize(), clock->GetClientSize());

    const std::vector<wxBitmap> pictures = CopiedPictures(first);
    ASSERT_EQ(pictures.size(), 8u);
    EXPECT_EQ(SharedAmong(CopiedPictures(second), pictures), 8);
    EXPECT_EQ(SharedAmong(CopiedPictures(clock), pictures), 8);
    // Another background is another look, with pictures of its own.
    EXPECT_EQ(SharedAmong(CopiedPictures(redder), pictures), 0);
}

// A change of one read-out's look takes it to the pictures of its new look; the others keep
// theirs, on the screen as they were.
struct LookChange
{
    const char* what;
    std::function<void(pwxLCDDisplay*)> change;
};

TEST(LcdSharedPictures, AChangeOfOneLeavesTheOthersScreenAndGivesTheChangedOneItsFace)
{
    const std::vector<LookChange> changes = {
        {"background colour",
         [](pwxLCDDisplay* lcd) { lcd->SetBackgroundColour(wxColour(0, 0, 120)); }},
        {"number of cells", [](pwxLCDDisplay* lcd) { lcd->SetNumberDigits(8); }},
        {"size", [](pwxLCDDisplay* lcd) { lcd->SetSize(wxSize(203, 57)); }},
        {"text", [](pwxLCDDisplay* lcd) { lcd->SetValue("-4.0:7"); }},
    };
    for ( const LookChange& change : changes )
    {
        pwxtest::TestFrame frame(wxSize(700, 260));
        auto* changed = new pwxLCDDisplay(frame, wxPoint(0, 0), wxSize(150, 40));
        auto* other = new pwxLCDDisplay(frame, wxPoint(300, 0), wxSize(150, 40));
        for ( pwxLCDDisplay* lcd : {changed, other} )
            lcd->SetValue("12.3:5");
        ASSERT_TRUE(frame.ShowAndWaitForPaint(other));
        ASSERT_EQ(SharedAmong(CopiedPictures(changed), CopiedPictures(other)), 6);
        const wxImage before = pwxtest::CaptureClient(other);

        change.change(changed);
        pwxtest::Pump(50);
        EXPECT_EQ(FaceDifference(changed, frame, wxPoint(0, 120)), "")
            << "the changed one, after a change of the " << change.what;
        EXPECT_EQ(Difference(pwxtest::ReadClient(other), before), "")
            << "the other, after a change of the " << change.what;
        EXPECT_EQ(Difference(pwxtest::CaptureClient(other), before), "")
            << "the other repainted, after a change of the " << change.what;
    }
}

TEST(LcdSharedPictures, OneDestroyedLeavesTheOthersPaintingRight)
{
    pwxtest::TestFrame frame(wxSize(700, 260));
    auto* first = new pwxLCDDisplay(frame, wxPoint(0, 0), wxSize(150, 40));
    auto* second = new pwxLCDDisplay(frame, wxPoint(300, 0), wxSize(150, 40));
    for ( pwxLCDDisplay* lcd : {first, second} )
        lcd->SetValue("12.3:5");
    ASSERT_TRUE(frame.ShowAndWaitForPaint(second));
    // The first made the pictures; the second has only copied them.
    CopiedPictures(first);
    const std::vector<wxBitmap> pictures = CopiedPictures(second);
    const wxImage before = pwxtest::CaptureClient(second);

    delete first;
    EXPECT_EQ(SharedAmong(CopiedPictures(second), pictures), 6) << "the pictures stay";
    EXPECT_EQ(Difference(pwxtest::CaptureClient(second), before), "");
    // Contents none has shown yet: pictures drawn now, by the one that is left.
    second->SetValue("H8.9-0");
    pwxtest::Pump(50);
    EXPECT_EQ(FaceDifference(second, frame, wxPoint(0, 120)), "");
}

// The best size: the cells at two fifths of a pixel per unit of the geometry.
struct BestSizeCase
{
    int digits;
    wxSize client;
};

void PrintTo(const BestSizeCase& c, std::ostream* os)
{
    *os << c.digits << " cells";
}

class LcdBestSize : public testing::TestWithParam<BestSizeCase>
{};

TEST_P(LcdBestSize, IsTheReadOutAtTwoFifthsOfAPixelPerUnit)
{
    const BestSizeCase& c = GetParam();
    EXPECT_EQ(pwx::lcddisplay::BestClientSize(Geometry(), c.digits), c.client);
}

INSTANTIATE_TEST_SUITE_P(DigitCounts, LcdBestSize,
                         testing::Values(BestSizeCase{6, {134, 36}}, BestSizeCase{8, {178, 36}},
                                         BestSizeCase{3, {68, 36}}, BestSizeCase{1, {24, 36}},
                                         BestSizeCase{0, {2, 36}}, BestSizeCase{-4, {2, 36}},
                                         BestSizeCase{pwx::lcddisplay::kMaxPaintedDigits + 1,
                                                      {22530, 36}}));

TEST(LcdBestSizeFit, DrawsTheCellsAtExactlyTheBestScaleWithoutMargin)
{
    for ( int digits : {1, 3, 6, 8, 20} )
    {
        const pwx::lcddisplay::Fit fit = pwx::lcddisplay::FitToClient(
            Geometry(), digits, pwx::lcddisplay::BestClientSize(Geometry(), digits));
        EXPECT_NEAR(fit.scale, 0.4, 1e-12) << digits << " cells";
        EXPECT_EQ(fit.origin, wxPoint(0, 0)) << digits << " cells";
    }
}

TEST(LcdBestSizeOfTheWindow, IsTakenForTheDefaultSizeAndFollowsTheNumberOfCells)
{
    pwxtest::TestFrame frame;
    auto* lcd = new pwxLCDDisplay(frame, wxPoint(0, 0), wxDefaultSize);
    EXPECT_EQ(lcd->GetClientSize(), wxSize(134, 36));
    EXPECT_EQ(lcd->GetSize(), lcd->GetBestSize()) << "the best size holds the border too";

    // A sizer asks again after a change of the count, and gets the new size.
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(lcd, wxSizerFlags().Left());
    frame.Parent()->SetSizer(sizer);
    frame.Parent()->Layout();
    EXPECT_EQ(lcd->GetClientSize(), wxSize(134, 36));
    lcd->SetNumberDigits(3);
    frame.Parent()->Layout();
    EXPECT_EQ(lcd->GetClientSize(), wxSize(68, 36));
    lcd->SetNumberDigits(8);
    frame.Parent()->Layout();
    EXPECT_EQ(lcd->GetClientSize(), wxSize(178, 36));
}

TEST(LcdBestSizeOfTheWindow, FillsOnlyTheSidesLeftUnspecified)
{
    pwxtest::TestFrame frame;
    auto* given = new pwxLCDDisplay(frame, wxPoint(0, 0), wxSize(150, 40));
    EXPECT_EQ(given->GetSize(), wxSize(150, 40));
    auto* wide = new pwxLCDDisplay(frame, wxPoint(0, 50), wxSize(300, -1));
    EXPECT_EQ(wide->GetSize().x, 300);
    EXPECT_EQ(wide->GetClientSize().y, 36);
}

TEST(LcdBestSizeOnTheScreen, ShowsTheCellsInASizer)
{
    pwxtest::TestFrame frame(wxSize(400, 200));
    auto* lcd = new pwxLCDDisplay(frame, wxPoint(0, 0), wxDefaultSize);
    lcd->SetValue("8");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(lcd, wxSizerFlags().Left());
    frame.Parent()->SetSizer(sizer);
    frame.Parent()->Layout();
    ASSERT_TRUE(frame.ShowAndWaitForPaint(lcd));

    // The probes of the scale-1 read-out, at two fifths.
    const wxImage image = pwxtest::CaptureClient(lcd);
    auto pixel = [&](const wxPoint& p) { return PixelAt(image, p.x * 2 / 5, p.y * 2 / 5); };
    EXPECT_EQ(pixel(At(0, kTopInterior)), kLit) << "top of the 8";
    EXPECT_EQ(pixel(At(0, kUpperLeftInterior)), kLit) << "upper left of the 8";
    EXPECT_EQ(pixel(At(5, kTopInterior)), kUnlit) << "blank cell";
}

// Right to left: a number is never mirrored.
namespace {

struct Mirroring
{
    const char* where;
    std::function<void(wxWindow* parent, pwxLCDDisplay* lcd)> before;  // after the parent is made
    std::function<void(wxWindow* parent, pwxLCDDisplay* lcd)> after;   // after the read-out is
};

std::ostream& operator<<(std::ostream& out, const Mirroring& m)
{
    return out << m.where;
}

const Mirroring kMirrorings[] = {
    {"asked of the read-out", [](wxWindow*, pwxLCDDisplay*) {},
     [](wxWindow*, pwxLCDDisplay* lcd) { lcd->SetLayoutDirection(wxLayout_RightToLeft); }},
    {"of the parent the read-out is made in",
     [](wxWindow* parent, pwxLCDDisplay*) { parent->SetLayoutDirection(wxLayout_RightToLeft); },
     [](wxWindow*, pwxLCDDisplay*) {}},
    {"asked of the parent afterwards", [](wxWindow*, pwxLCDDisplay*) {},
     [](wxWindow* parent, pwxLCDDisplay*) {
         parent->SetLayoutDirection(wxLayout_RightToLeft);
         parent->Refresh();
     }},
};

}  // namespace

class LcdRightToLeft : public testing::TestWithParam<Mirroring>
{};

TEST_P(LcdRightToLeft, ShowsTheCellsInOrderWithUnmirroredGlyphs)
{
    const Mirroring& m = GetParam();
    pwxtest::TestFrame frame(wxSize(400, 200));
    auto* ltr = new pwxLCDDisplay(frame, wxPoint(0, 0), wxSize(150, 40));
    auto* panel = new wxPanel(frame, wxID_ANY, wxPoint(0, 60), wxSize(400, 100));
    m.before(panel, nullptr);
    auto* rtl = new pwxLCDDisplay(panel, wxPoint(0, 0), wxSize(150, 40));
    for ( pwxLCDDisplay* lcd : {ltr, rtl} )
        lcd->SetValue("-60.5");
    m.after(panel, rtl);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(rtl));
    pwxtest::Pump(50);

    const wxImage expected = pwxtest::CaptureClient(ltr);
    const wxImage shown = pwxtest::CaptureClient(rtl);
    EXPECT_EQ(Difference(shown, expected), "");
    // Meaningful only since the number is not its own mirror image.
    EXPECT_NE(Difference(shown.Mirror(), expected), "");
    EXPECT_EQ(rtl->GetLayoutDirection(), wxLayout_LeftToRight);
}

INSTANTIATE_TEST_SUITE_P(Layouts, LcdRightToLeft, testing::ValuesIn(kMirrorings));
