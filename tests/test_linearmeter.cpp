/*
 * Tests a linear meter control at several levels, from pure geometry to pixels on the screen. The
 * geometry tests feed plain numbers to the functions in lm, first turning a value into a length
 * and then the length into a rectangle, tag stroke or label position. The drawing tests run the
 * meter's face through a recording context and check the calls it made, and the painting tests do
 * the same for the copies made onto a window. The last groups compare real pixels, including those
 * left on the screen after a partial repaint. Expected numbers depend on the client size, the
 * value range and the recording context's fixed character size, so a change to one of these shifts
 * many of them.
 */
#include <pwx/linearmeter.h>

#include "recordingdc.h"
#include "wxtest.h"

#include <metersettings.h>

#include <wx/dcmemory.h>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace lm = pwx::linearmeter;
using pwx::detail::PaintHooks;
using pwxtest::DrawCall;
using pwxtest::PixelAt;
using pwxtest::RecordingDC;

namespace {

// With a border one pixel wide on each side this leaves 48 by 198 pixels inside, the source of the
// 48s and 198s in the expected rectangles.
const wxSize kDemoSize(50, 200);
// The inside is 100 by 38 pixels, so over the default range 0..100 one unit of value is exactly
// one pixel of bar.
const wxSize kWideSize(102, 40);
const wxColour kWhite(255, 255, 255);
const wxColour kGreen(0, 255, 0);
const wxColour kBlue(0, 0, 255);
const wxColour kRed(255, 0, 0);
const wxColour kBlack(0, 0, 0);

// Inside of the demo meter's border along its axis.
constexpr int kDemoInner = 198;

// The font is built on the first call. At namespace scope it would be constructed before main,
// when wxWidgets is not yet initialised.
const wxFont& LabelFont()
{
    static const wxFont font(8, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    return font;
}

// The settings the demo panel makes, in its order.
void ConfigureAsDemo(pwxLinearMeter* meter, int value = 75)
{
    // The value has to be set after the orientation and range, because the bar's length is
    // computed at that moment: 75 of 0..151 over 198 pixels gives 99.
    ostrel::ConfigureDemoBar(*meter, LabelFont(), value);
}

// Text sizes as the recording DC measures them.
wxSize TextOf(int characters)
{
    // A character measures 6 by 10 pixels in the recording context, whatever font is selected, so
    // label positions can be worked out by hand: two characters are 12 by 10.
    return wxSize(RecordingDC::kCharWidth * characters, RecordingDC::kCharHeight);
}

}  // namespace

// The geometry, without a window.

struct BarCase
{
    // Chooses the axis the bar grows along: rightwards from the left edge when true, upwards from
    // the bottom when false.
    bool horizontal;
    wxSize client;
    int min;
    int max;
    int value;
    // Signed, and not limited to the inside: a value below the minimum gives a negative length,
    // one above the maximum a length greater than the track.
    int length;
    wxRect rect;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay in the same
// one as BarCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const BarCase& c, std::ostream* os)
{
    *os << (c.horizontal ? "horizontal " : "vertical ") << c.client.x << "x" << c.client.y << ", "
        << c.min << ".." << c.max << ", value " << c.value;
}

class LinearMeterBar : public testing::TestWithParam<BarCase>
{};

// The length is computed from the case and then passed on to the rectangle, so a wrong length
// normally makes both expectations fail; a failure of the second alone points to the layout.
TEST_P(LinearMeterBar, LengthAndRectangleFollowTheCeilingRule)
{
    const BarCase& c = GetParam();
    const int inner = lm::InnerLength(c.horizontal, c.client);
    const int length = lm::Length(c.value, c.min, c.max, inner);
    EXPECT_EQ(length, c.length) << c.value;
    EXPECT_EQ(lm::BarRect(c.horizontal, length, c.value, c.max, c.client), c.rect) << c.value;
}

// Below the maximum a vertical bar starts at y = 200 - length and is length - 1 high: length 99
// gives y 101 and height 98, rows 101 to 198. By that rule the maximum would start at 2, but it is
// laid out from 1 with the full 198. Length 0 gives height 0, not -1, while -6 gives y 206 and
// height -7. Horizontal bars need no such cases, as their width is simply the length.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinearMeterBar,
    testing::Values(
        // The demo meter, vertical 50 x 200 over 0..151: one pixel short of the bottom border
        // below the maximum, the whole inside at the maximum.
        BarCase{false, kDemoSize, 0, 151, 75, 99, {1, 101, 48, 98}},  // ceil(98.34)
        BarCase{false, kDemoSize, 0, 151, 151, 198, {1, 1, 48, 198}},
        BarCase{false, kDemoSize, 0, 151, 0, 0, {1, 200, 48, 0}},
        BarCase{false, kDemoSize, 0, 151, 1, 2, {1, 198, 48, 1}},        // ceil(1.31)
        BarCase{false, kDemoSize, 0, 151, 160, 210, {1, -10, 48, 209}},  // over the top border
        BarCase{false, kDemoSize, 0, 151, -5, -6, {1, 206, 48, -7}},     // ceil(-6.56)
        // Horizontal, 102 wide over the default 0..100.
        BarCase{true, kWideSize, 0, 100, 50, 50, {1, 1, 50, 38}},
        BarCase{true, kWideSize, 0, 100, 100, 100, {1, 1, 100, 38}},
        BarCase{true, kWideSize, 0, 100, 0, 0, {1, 1, 0, 38}},
        BarCase{true, kWideSize, 0, 100, 120, 120, {1, 1, 120, 38}},
        // A range that does not start at zero.
        BarCase{false, kDemoSize, -50, 50, 0, 99, {1, 101, 48, 98}}));

// With minimum equal to maximum the scale would divide by zero, so the length is 0 for whatever
// value is given, including the one equal to both limits.
TEST(LinearMeterGeometry, AZeroRangeGivesAnEmptyBar)
{
    for ( int value : {INT_MIN, 0, 7, INT_MAX} )
        EXPECT_EQ(lm::Length(value, 7, 7, kDemoInner), 0) << value;
}

TEST(LinearMeterGeometry, ExtremeValuesAreHeldWithinTheLengthLimit)
{
    // Unlimited, this would be INT_MAX times 198, far more than an int can hold. The negative side
    // is held by the same bound.
    EXPECT_EQ(lm::Length(INT_MAX, 0, 1, kDemoInner), lm::kMaxLength);
    EXPECT_EQ(lm::Length(INT_MIN, 0, 1, kDemoInner), -lm::kMaxLength);
    // The differences do not wrap around.
    EXPECT_EQ(lm::Length(INT_MAX, INT_MIN, INT_MAX, kDemoInner), kDemoInner);
    // Here value - min is 0, while max - min is 4294967295 and needs a type wider than int.
    EXPECT_EQ(lm::Length(INT_MIN, INT_MIN, INT_MAX, kDemoInner), 0);
    // Rectangles of held lengths still fit an int.
    const wxRect bar = lm::BarRect(false, -lm::kMaxLength, INT_MIN, 1, kDemoSize);
    // The vertical origin is 200 minus the length, so a length of -kMaxLength moves it down by
    // that amount. The value passed, INT_MIN, differs from the maximum 1, which keeps the call out
    // of the layout for a full bar.
    EXPECT_EQ(bar.y, 200 + lm::kMaxLength);
}

// A tag is placed with the same rounding up as the bar. Tag 90 gives 90 * 198 / 151 = 118.01, so
// 119, and y = 200 - 119 = 81. The stroke runs from x 48 to 40, and the label ends where the
// stroke does: x = 40 - 12 = 28, centred on the stroke at y = 81 - 5 = 76.
TEST(LinearMeterGeometry, DemoTagStrokesRunLeftwardsFromTheRightInnerEdge)
{
    const struct
    {
        int tag;
        int y;
        wxPoint label;  // for a two-character label
    } expected[] = {{90, 81, {28, 76}}, {20, 173, {28, 168}}, {40, 147, {28, 142}}};
    for ( const auto& e : expected )
    {
        const int position = lm::Length(e.tag, 0, 151, kDemoInner);
        const lm::TagStroke stroke = lm::TagStrokeAt(false, position, kDemoSize);
        EXPECT_EQ(stroke.from, wxPoint(48, e.y)) << e.tag;
        EXPECT_EQ(stroke.to, wxPoint(40, e.y)) << e.tag;
        EXPECT_EQ(lm::TagLabelOrigin(false, position, TextOf(2), kDemoSize), e.label) << e.tag;
    }
}

// Position 50 lies at x = 51, because the track begins after the one pixel border. The stroke
// rises from 38 to 30, and the label sits on top of it: x = 51 - 6 = 45 and y = 30 - 10 = 20.
TEST(LinearMeterGeometry, HorizontalTagStrokesRiseFromTheBottomInnerEdge)
{
    const int position = lm::Length(50, 0, 100, lm::InnerLength(true, kWideSize));
    const lm::TagStroke stroke = lm::TagStrokeAt(true, position, kWideSize);
    EXPECT_EQ(stroke.from, wxPoint(51, 38));
    EXPECT_EQ(stroke.to, wxPoint(51, 30));
    EXPECT_EQ(lm::TagLabelOrigin(true, position, TextOf(2), kWideSize), wxPoint(45, 20));
}

TEST(LinearMeterGeometry, ATagMarksWhereTheBarOfItsValueEnds)
{
    // The maximum, 151, is left out on purpose: a full vertical bar starts at y 1, while a tag of
    // the same value lies at 200 - 198 = 2.
    for ( int value : {1, 20, 40, 75, 90, 150} )
    {
        const int length = lm::Length(value, 0, 151, kDemoInner);
        EXPECT_EQ(lm::BarRect(false, length, value, 151, kDemoSize).y,
                  lm::TagStrokeAt(false, length, kDemoSize).from.y)
            << value;
        const int across = lm::Length(value, 0, 151, lm::InnerLength(true, kWideSize));
        // GetRight() is the last column inside the rectangle, so the tag stands on the first
        // column after the bar. For 75 the length is 50, the last column 50 and the stroke at 51.
        EXPECT_EQ(lm::BarRect(true, across, value, 151, kWideSize).GetRight() + 1,
                  lm::TagStrokeAt(true, across, kWideSize).from.x)
            << value;
    }
}

// Centring halves the free space, as in (50 - 12) / 2 = 19 and (200 - 10) / 2 = 95. The limits are
// centred across the axis only and stay 5 pixels from the ends along it: the vertical minimum lies
// at 200 - 10 - 5 = 185, the horizontal maximum starts at 102 - 18 - 5 = 79.
TEST(LinearMeterGeometry, TextsAreCentredAndLimitsKeepTheirMargin)
{
    EXPECT_EQ(lm::ValueTextOrigin(TextOf(2), kDemoSize), wxPoint(19, 95));
    EXPECT_EQ(lm::MinimumLabelOrigin(false, TextOf(1), kDemoSize), wxPoint(22, 185));
    EXPECT_EQ(lm::MaximumLabelOrigin(false, TextOf(3), kDemoSize), wxPoint(16, 5));
    EXPECT_EQ(lm::MinimumLabelOrigin(true, TextOf(1), kWideSize), wxPoint(5, 15));
    EXPECT_EQ(lm::MaximumLabelOrigin(true, TextOf(3), kWideSize), wxPoint(79, 15));
}

// Drawing, recorded call by call.

class LinearMeterDrawing : public testing::Test
{
protected:
    // The meter is a child window, so the frame destroys it and the fixture must not delete it.
    // The constructor passes m_frame on, which is why that member has to be declared before
    // m_meter.
    LinearMeterDrawing()
        : m_meter(new pwxLinearMeter(m_frame, wxID_ANY, "Focus me", wxPoint(0, 0), kDemoSize, 0))
    {
    }

    // Clears the earlier calls first, so indices such as Calls(...)[1] refer to this drawing
    // alone. The client argument changes only what the drawing is told; the window keeps its size.
    void Draw(const wxSize& client = kDemoSize)
    {
        m_dc.ClearCalls();
        PaintHooks::Draw(*m_meter, m_dc, client);
    }

    std::vector<DrawCall> Calls(DrawCall::Kind kind) const { return m_dc.CallsOf(kind); }

    // The text call that draws @a text.
    DrawCall TextCall(const wxString& text) const
    {
        for ( const DrawCall& call : Calls(DrawCall::Text) )
        {
            if ( call.text == text )
                return call;
        }
        // ADD_FAILURE is used because the ASSERT macros return without a value and so cannot be
        // used in a function that returns one.
        ADD_FAILURE() << "no text " << text;
        return DrawCall{};
    }

    pwxtest::TestFrame m_frame;
    pwxLinearMeter* m_meter;
    RecordingDC m_dc{kDemoSize};
};

// Checks the defaults a meter has before a setter other than SetValue is called. It needs a meter
// of its own, since the fixture's has the vertical demo size, and so calls the hook directly
// instead of Draw().
TEST_F(LinearMeterDrawing, StartsHorizontalOver0To100InGreenOnWhiteInARedFrame)
{
    auto* meter = new pwxLinearMeter(m_frame, wxID_ANY, "Focus me", wxPoint(0, 0), kWideSize,
                                     wxSUNKEN_BORDER);
    EXPECT_EQ(meter->GetBackgroundColour(), m_frame.Parent()->GetBackgroundColour());
    EXPECT_FALSE(meter->HasFlag(wxSUNKEN_BORDER)) << "the style argument is not used";
    EXPECT_EQ(meter->GetClientSize(), kWideSize);
    // The value 50 gives a text that differs from the limits "0" and "100"; TextCall returns the
    // first match, so an equal text would hide the limit behind the value.
    meter->SetValue(50);
    EXPECT_EQ(meter->GetBarLength(), 50);

    m_dc.ClearCalls();
    PaintHooks::Draw(*meter, m_dc, kWideSize);
    const std::vector<DrawCall> rects = Calls(DrawCall::Rectangle);
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0].rect, wxRect(0, 0, 102, 40));
    EXPECT_EQ(rects[0].penColour, kRed);
    EXPECT_EQ(rects[0].brushColour, kWhite);
    EXPECT_EQ(rects[1].rect, wxRect(1, 1, 50, 38));
    EXPECT_EQ(rects[1].penColour, kGreen);
    EXPECT_EQ(rects[1].brushColour, kGreen);

    EXPECT_EQ(TextCall("50").textForeground, kRed);
    EXPECT_EQ(TextCall("0").points[0], wxPoint(5, 15));
    EXPECT_EQ(TextCall("0").textForeground, kBlack);
    EXPECT_EQ(TextCall("100").points[0], wxPoint(79, 15));
    EXPECT_TRUE(Calls(DrawCall::Line).empty()) << "no tags";
}

// The order matters because later calls paint over earlier ones: the texts and tags have to come
// after the bar to stay visible on it. The tags appear in the order they were added, 90, 20, 40,
// and are not sorted.
TEST_F(LinearMeterDrawing, DrawsTheDemoFaceInItsOrder)
{
    ConfigureAsDemo(m_meter);
    Draw();
    std::vector<DrawCall::Kind> kinds;
    std::vector<wxString> texts;
    for ( const DrawCall& call : m_dc.GetCalls() )
    {
        kinds.push_back(call.kind);
        if ( call.kind == DrawCall::Text )
            texts.push_back(call.text);
    }
    const std::vector<DrawCall::Kind> expected = {
        DrawCall::Clear, DrawCall::Rectangle, DrawCall::Rectangle,  // frame, bar
        DrawCall::Text,                                             // value
        DrawCall::Text,  DrawCall::Text,                            // limits
        DrawCall::Line,  DrawCall::Text,      DrawCall::Line,
        DrawCall::Text,  DrawCall::Line,      DrawCall::Text};  // tags
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(texts, (std::vector<wxString>{"75", "0", "151", "90", "20", "40"}));
}

TEST_F(LinearMeterDrawing, TheDemoBarIsBlueAndEachTextHasItsColourAndPlace)
{
    ConfigureAsDemo(m_meter);
    Draw();
    const std::vector<DrawCall> rects = Calls(DrawCall::Rectangle);
    // The first rectangle is the frame with its fill and the second the bar, so index 1 is the bar
    // here and in the tests below.
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[1].rect, wxRect(1, 101, 48, 98));
    EXPECT_EQ(rects[1].penColour, kBlue);
    EXPECT_EQ(rects[1].brushColour, kBlue);
    EXPECT_EQ(rects[1].penWidth, 1);
    EXPECT_EQ(rects[1].penStyle, wxPENSTYLE_SOLID);
    EXPECT_EQ(rects[1].brushStyle, wxBRUSHSTYLE_SOLID);

    const DrawCall value = TextCall("75");
    EXPECT_EQ(value.points[0], wxPoint(19, 95));
    EXPECT_EQ(value.textForeground, kRed);
    EXPECT_EQ(TextCall("0").points[0], wxPoint(22, 185));
    EXPECT_EQ(TextCall("0").textForeground, kBlack);
    EXPECT_EQ(TextCall("151").points[0], wxPoint(16, 5));

    const std::vector<DrawCall> strokes = Calls(DrawCall::Line);
    // The rows of the tags 90, 20 and 40, each 200 minus its rounded length: 119, 27 and 53.
    const int ys[] = {81, 173, 147};
    ASSERT_EQ(strokes.size(), 3u);
    for ( size_t i = 0; i < strokes.size(); ++i )
    {
        EXPECT_EQ(strokes[i].points, (std::vector<wxPoint>{{48, ys[i]}, {40, ys[i]}})) << i;
        EXPECT_EQ(strokes[i].penColour, kGreen);
    }
    EXPECT_EQ(TextCall("90").points[0], wxPoint(28, 76));
    EXPECT_EQ(TextCall("90").textForeground, kGreen);
}

// The value text is drawn before a font is selected, so it uses the one the context came with. The
// limits then select the label font, and the tag labels use whatever is selected by then. Moving
// the value text or the tags within the drawing would change their fonts.
TEST_F(LinearMeterDrawing, TheValueTextIsInTheContextsFontAndTagsFollowTheLimits)
{
    ConfigureAsDemo(m_meter);
    const wxFont contextFont = m_dc.GetFont();
    // If the two fonts were equal, the comparisons below could not tell which one was used.
    ASSERT_NE(contextFont, LabelFont());

    Draw();
    EXPECT_EQ(TextCall("75").font, contextFont);
    EXPECT_EQ(TextCall("0").font, LabelFont());
    EXPECT_EQ(TextCall("151").font, LabelFont());
    EXPECT_EQ(TextCall("90").font, LabelFont()) << "the limits selected the meter's font";

    m_meter->ShowLimits(false);
    // A new context is needed, because the drawing above selected the label font in m_dc and it
    // may still be selected there.
    RecordingDC fresh(kDemoSize);
    PaintHooks::Draw(*m_meter, fresh, kDemoSize);
    for ( const DrawCall& text : fresh.CallsOf(DrawCall::Text) )
    {
        EXPECT_NE(text.text, "151") << "no limits";
        EXPECT_EQ(text.font, contextFont) << text.text;
    }
}

TEST_F(LinearMeterDrawing, WithoutAFontTheLimitsAreInTheContextsFontToo)
{
    m_meter->SetValue(10);
    // The context's own font, read before the drawing could select another.
    const wxFont contextFont = m_dc.GetFont();
    ASSERT_TRUE(contextFont.IsOk());
    Draw();
    EXPECT_EQ(TextCall("0").font, contextFont);
    EXPECT_EQ(TextCall("100").font, contextFont);
}

TEST(LinearMeterPixels, WithoutAFontTheLimitsAreDrawnInTheDefaultFontOfAFreshContext)
{
    pwxtest::TestFrame frame;
    auto* meter = new pwxLinearMeter(frame, wxID_ANY, "", wxPoint(0, 0), kWideSize, 0);
    meter->ShowValueText(false);
    // At the minimum the bar is empty, and with the value text hidden the labels lie on the plain
    // white fill that the comparison assumes.
    meter->SetValue(0);
    // Returns an empty string when both limit labels match, otherwise the collected differences.
    // The positions come from the extents of the real default font, not from the recording
    // context's fixed character size.
    auto labelsDiffer = [](const wxImage& picture) {
        std::string differences;
        for ( const bool minimum : {true, false} )
        {
            const wxString text = minimum ? "0" : "100";
            const wxSize extent = pwxtest::DefaultFontExtent(text);
            const wxPoint origin = minimum ? lm::MinimumLabelOrigin(true, extent, kWideSize)
                                           : lm::MaximumLabelOrigin(true, extent, kWideSize);
            differences +=
                pwxtest::DefaultFontTextDifference(picture, text, origin, kBlack, kWhite);
        }
        return differences;
    };
    // Drawn straightforwardly, and as a paint composes it from the kept faces.
    EXPECT_EQ(labelsDiffer(pwxtest::PaintOffScreen(
                  kWideSize, *wxBLACK, [&](wxDC& dc) { PaintHooks::Draw(*meter, dc, kWideSize); })),
              "");
    EXPECT_EQ(labelsDiffer(PaintHooks::Composed(*meter, kWideSize).ConvertToImage()), "");

    // The comparison tells the fonts apart.
    meter->SetLabelFont(LabelFont());
    EXPECT_NE(labelsDiffer(PaintHooks::Composed(*meter, kWideSize).ConvertToImage()), "");
}

// The length is kept from SetValue, so changing the orientation or range leaves the bar at 99
// until the next value, even though the track is now only 48 pixels long. Tags are computed while
// drawing and use the new settings at once.
TEST_F(LinearMeterDrawing, SettingsAfterTheValueMoveTagsAndLimitsButNotTheBar)
{
    ConfigureAsDemo(m_meter);
    m_meter->SetHorizontal(true);
    m_meter->SetValueRange(0, 100);
    EXPECT_EQ(m_meter->GetBarLength(), 99);
    Draw();
    EXPECT_EQ(Calls(DrawCall::Rectangle)[1].rect, wxRect(1, 1, 99, 198))
        << "the old length, laid out horizontally";
    // 90 of 0..100 across 48 pixels: ceil(43.2) = 44.
    EXPECT_EQ(Calls(DrawCall::Line)[0].points, (std::vector<wxPoint>{{45, 198}, {45, 190}}));
    EXPECT_EQ(TextCall("100").points[0], wxPoint(50 - 18 - 5, 95));

    m_meter->SetValue(75);
    EXPECT_EQ(m_meter->GetBarLength(), 36);  // ceil(36.0)
}

// Only the size passed to the drawing changes here, not the window, so the length stays 99 and the
// bar starts at 100 - 99 = 1. The tag is measured against the new track and lands at 100 - 59 =
// 41.
TEST_F(LinearMeterDrawing, TheBarKeepsTheSizeOfSetValueWhileTagsFollowThePaintSize)
{
    ConfigureAsDemo(m_meter);
    Draw(wxSize(50, 100));
    EXPECT_EQ(Calls(DrawCall::Rectangle)[1].rect, wxRect(1, 1, 48, 98));
    // 90 of 0..151 across 98 pixels: ceil(58.41) = 59.
    EXPECT_EQ(Calls(DrawCall::Line)[0].points, (std::vector<wxPoint>{{48, 41}, {40, 41}}));
}

// The demo takes three of the ten places, so only the first seven of the twenty new tags are kept.
// Adding more is harmless and leaves the count at 10.
TEST_F(LinearMeterDrawing, TagsBeyondTheTenthAreIgnored)
{
    ConfigureAsDemo(m_meter);  // three tags
    for ( int i = 0; i < 20; ++i )
        m_meter->AddTag(10 * i);
    EXPECT_EQ(m_meter->GetTagCount(), 10);
    Draw();
    const std::vector<DrawCall> strokes = Calls(DrawCall::Line);
    ASSERT_EQ(strokes.size(), 10u);
    // The first three and then 0, 10, ..., 60.
    EXPECT_EQ(strokes[3].points[0].y, 200);
    EXPECT_EQ(strokes[9].points[0].y, 200 - lm::Length(60, 0, 151, kDemoInner));
}

// The tags take the same length of 0 as the bar, so each is drawn at y = 200 - 0, wherever its
// value lies.
TEST_F(LinearMeterDrawing, AZeroRangeDrawsAnEmptyBarAndTagsAtTheBottom)
{
    ConfigureAsDemo(m_meter);
    m_meter->SetValueRange(5, 5);
    m_meter->SetValue(75);
    EXPECT_EQ(m_meter->GetBarLength(), 0);
    Draw();
    EXPECT_EQ(Calls(DrawCall::Rectangle)[1].rect, wxRect(1, 200, 48, 0));
    for ( const DrawCall& stroke : Calls(DrawCall::Line) )
        EXPECT_EQ(stroke.points[0].y, 200);
}

TEST_F(LinearMeterDrawing, ColoursAreBorrowedAndReadAtPaintTime)
{
    ConfigureAsDemo(m_meter);
    wxColour bar(10, 20, 30);
    // The meter keeps the pointer, not a copy, so the change made to the colour afterwards shows
    // in the drawing. A colour handed over this way must live as long as the meter may still be
    // painted.
    m_meter->SetBarColour(&bar);
    bar.Set(40, 50, 60);
    Draw();
    EXPECT_EQ(Calls(DrawCall::Rectangle)[1].brushColour, wxColour(40, 50, 60));
}

// Painting: the buffer, the blit, the caches, the repaints.

namespace {

// A paint copies pictures onto the window and draws nothing there: the first copy covers the
// whole client area (a context without a clip asks for all of it), and no copy reaches past it.
void ExpectOnlyCopiesOverTheClient(const RecordingDC& window, const wxSize& client)
{
    ASSERT_FALSE(window.GetCalls().empty());
    EXPECT_EQ(window.GetCalls()[0].rect, wxRect(client));
    EXPECT_EQ(window.GetCalls()[0].points[0], wxPoint(0, 0));
    for ( const DrawCall& call : window.GetCalls() )
    {
        EXPECT_EQ(call.kind, DrawCall::Blit);
        EXPECT_EQ(call.rop, wxCOPY);
        EXPECT_TRUE(wxRect(client).Contains(call.rect)) << call.rect.x << "," << call.rect.y;
    }
}

}  // namespace

TEST_F(LinearMeterDrawing, APaintOnlyCopiesPicturesAndKeepsNone)
{
    ConfigureAsDemo(m_meter);
    for ( int round = 0; round < 3; ++round )
    {
        RecordingDC window(kDemoSize);
        PaintHooks::PaintTo(*m_meter, window, kDemoSize);
        ExpectOnlyCopiesOverTheClient(window, kDemoSize);
        EXPECT_FALSE(window.GetCalls()[0].useMask);
    }
    // The hook composes the face on request, at the client size.
    EXPECT_EQ(PaintHooks::Picture(*m_meter).GetSize(), kDemoSize);
}

TEST_F(LinearMeterDrawing, ALargerWindowGetsAWholePictureOfItsSize)
{
    // Without a border style the client area equals the window size, so the picture is expected to
    // be exactly 80 by 260.
    m_meter->SetSize(80, 260);
    RecordingDC window(wxSize(80, 260));
    PaintHooks::PaintTo(*m_meter, window, m_meter->GetClientSize());
    ExpectOnlyCopiesOverTheClient(window, wxSize(80, 260));
    EXPECT_EQ(PaintHooks::Picture(*m_meter).GetSize(), wxSize(80, 260));
}

// A true result from ProcessEvent means that the event was handled, which keeps the default
// handling from clearing the window before a paint and making it flicker.
TEST_F(LinearMeterDrawing, EraseBackgroundIsConsumedWithoutDrawing)
{
    RecordingDC dc(kDemoSize);
    wxEraseEvent erase(m_meter->GetId(), &dc);
    erase.SetEventObject(m_meter);
    EXPECT_TRUE(m_meter->GetEventHandler()->ProcessEvent(erase));
    EXPECT_TRUE(dc.GetCalls().empty());
}

TEST_F(LinearMeterDrawing, RepaintingAddsNoPensOrBrushesToTheCaches)
{
    ConfigureAsDemo(m_meter);
    RecordingDC window(kDemoSize);
    // This first paint puts the pens and brushes of the unchanged colours into the caches, so that
    // the counts taken below grow only by those of the two new ones.
    PaintHooks::PaintTo(*m_meter, window, kDemoSize);
    // Colours no other test uses, so the next paint has to add them to the caches.
    const wxColour bar(7, 8, 9);
    const wxColour tag(9, 8, 7);
    m_meter->SetBarColour(&bar);
    m_meter->SetTagColour(&tag);

    const size_t pensBefore = pwxtest::CachedPenCount();
    const size_t brushesBefore = pwxtest::CachedBrushCount();
    PaintHooks::PaintTo(*m_meter, window, kDemoSize);
    const size_t pens = pwxtest::CachedPenCount();
    const size_t brushes = pwxtest::CachedBrushCount();
    EXPECT_EQ(pens, pensBefore + 2) << "bar and tag pens come from the cache";
    EXPECT_EQ(brushes, brushesBefore + 2) << "bar and tag brushes come from the cache";

    for ( int round = 0; round < 50; ++round )
        PaintHooks::PaintTo(*m_meter, window, kDemoSize);
    EXPECT_EQ(pwxtest::CachedPenCount(), pens);
    EXPECT_EQ(pwxtest::CachedBrushCount(), brushes);
}

// The setters leave the screen as it is until a value is set, so a caller that changes only a
// setting has to request the repaint itself. The single refresh covers the whole window, as
// settings have changed and nothing has been painted yet.
TEST(LinearMeterRepaint, OnlySetValueRequestsARepaintOfTheWholeWindow)
{
    pwxtest::TestFrame frame;
    auto* meter = new pwxtest::RefreshRecorder<pwxLinearMeter>(frame, wxID_ANY, "Focus me",
                                                               wxPoint(0, 0), kDemoSize, 0);
    meter->SetValueRange(0, 151);
    meter->SetHorizontal(false);
    meter->SetBarColour(wxBLUE);
    meter->SetFillColour(wxWHITE);
    meter->SetLimitsTextColour(wxBLACK);
    meter->SetValueTextColour(wxRED);
    meter->SetBorderColour(wxRED);
    meter->SetTagColour(wxGREEN);
    meter->SetLabelFont(LabelFont());
    meter->ShowValueText(true);
    meter->ShowLimits(true);
    meter->AddTag(90);
    EXPECT_TRUE(meter->GetRefreshes().empty());

    meter->SetValue(75);
    ASSERT_EQ(meter->GetRefreshes().size(), 1u);
    EXPECT_TRUE(meter->GetRefreshes()[0].eraseBackground);
    EXPECT_TRUE(meter->GetRefreshes()[0].wholeWindow);
}

// Pixels.

namespace {

// Probes clear of the texts: the value in the middle, the limits at the ends and the tag
// labels left of their strokes.
void ExpectDemoBar(const wxImage& image, int barTop)
{
    // With the bar's top at 101, row 60 is fill and rows 125 and 160 are bar. Column 5 lies left
    // of the texts, and column 44 in the middle of the tag strokes, which run from 40 to 48.
    for ( int y : {60, 125, 160} )
    {
        const wxColour expected = y >= barTop ? kBlue : kWhite;
        EXPECT_EQ(PixelAt(image, 5, y), expected) << y;
        EXPECT_EQ(PixelAt(image, 44, y), expected) << y;
    }
    EXPECT_EQ(PixelAt(image, 0, 125), kRed) << "left border";
    EXPECT_EQ(PixelAt(image, 49, 60), kRed) << "right border";
    EXPECT_EQ(PixelAt(image, 44, 81), kGreen) << "tag 90";
    EXPECT_EQ(PixelAt(image, 44, 173), kGreen) << "tag 20";
    EXPECT_EQ(PixelAt(image, 44, 147), kGreen) << "tag 40";
    EXPECT_NE(PixelAt(image, 44, 82), kGreen) << "a tag is one pixel thick";
}

}  // namespace

TEST_F(LinearMeterDrawing, TheDemoFaceReachesAnOffScreenBitmap)
{
    ConfigureAsDemo(m_meter);
    const wxImage image = pwxtest::PaintOffScreen(
        kDemoSize, *wxBLACK, [&](wxDC& dc) { PaintHooks::Draw(*m_meter, dc, kDemoSize); });
    ExpectDemoBar(image, 101);
}

// Goes from a full bar to none, so the second picture also shows that nothing of the first is left
// behind.
TEST_F(LinearMeterDrawing, TheBarFollowsTheValueInTheBuffer)
{
    ConfigureAsDemo(m_meter, 151);
    RecordingDC window(kDemoSize);
    PaintHooks::PaintTo(*m_meter, window, kDemoSize);
    wxImage image = PaintHooks::Picture(*m_meter).ConvertToImage();
    EXPECT_EQ(PixelAt(image, 10, 1), kBlue) << "the full bar reaches the top border";
    EXPECT_EQ(PixelAt(image, 10, 198), kBlue) << "and the bottom one";

    m_meter->SetValue(0);
    PaintHooks::PaintTo(*m_meter, window, kDemoSize);
    image = PaintHooks::Picture(*m_meter).ConvertToImage();
    EXPECT_EQ(PixelAt(image, 10, 198), kWhite) << "no bar at 0";
}

TEST(LinearMeterOnScreen, PaintsTheDemoFaceIntoTheWindow)
{
    pwxtest::TestFrame frame(wxSize(100, 240));
    auto* meter = new pwxLinearMeter(frame, wxID_ANY, "Focus me", wxPoint(10, 10), kDemoSize, 0);
    ConfigureAsDemo(meter);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(meter));
    ExpectDemoBar(pwxtest::CaptureClient(meter), 101);
}

// The best size, and a face that follows the size.

namespace {

// The straightforward picture of @a meter's face at @a client, drawn in a fresh context.
wxImage DrawnStraight(const pwxLinearMeter& meter, const wxSize& client)
{
    // The inner block ends the memory context before the conversion, which releases the bitmap;
    // reading it while it is still selected into a context is not reliable on every platform.
    wxBitmap bitmap(client.x, client.y, -1);
    {
        wxMemoryDC dc(bitmap);
        PaintHooks::Draw(meter, dc, client);
    }
    return bitmap.ConvertToImage();
}

}  // namespace

TEST(LinearMeterBestSize, IsTheFaceOfEachOrientationAndFollowsAChangeOfIt)
{
    pwxtest::TestFrame frame(wxSize(400, 300));
    auto* meter = new pwxLinearMeter(frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0);
    EXPECT_EQ(meter->GetSize(), wxSize(200, 30)) << "wxDefaultSize gives the horizontal face";
    EXPECT_EQ(meter->GetBestSize(), wxSize(200, 30));
    // wxWidgets caches the best size, so a change of orientation has to invalidate it, or the old
    // 200 by 30 would be returned here.
    meter->SetHorizontal(false);
    EXPECT_EQ(meter->GetBestSize(), wxSize(50, 200)) << "the best size is asked again";
    meter->SetHorizontal(true);
    EXPECT_EQ(meter->GetBestSize(), wxSize(200, 30));

    // A default width or height is the best size's; a given one stays.
    auto* tall = new pwxLinearMeter(frame, wxID_ANY, "", wxDefaultPosition, wxSize(-1, 80), 0);
    EXPECT_EQ(tall->GetSize(), wxSize(200, 80));
}

// Unlike a drawing told another size, a real resize recomputes the bar's length: 75 * 298 / 151 =
// 148.01, so 149 pixels. The whole face has to be painted again, because the border, limits and
// tags all move with the edges.
TEST(LinearMeterResized, RepaintsItsWholeFaceAtTheNewSizeOnTheScreen)
{
    pwxtest::TestFrame frame(wxSize(120, 340), true);
    auto* meter = new pwxLinearMeter(frame, wxID_ANY, "", wxPoint(0, 0), kDemoSize, 0);
    ConfigureAsDemo(meter);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(meter));

    const wxSize grown(75, 300);
    meter->SetSize(grown);
    EXPECT_EQ(meter->GetBarLength(), lm::Length(75, 0, 151, 298)) << "the bar of the new track";
    meter->Update();
    pwxtest::Pump(20);
    const wxImage screen = pwxtest::ReadClient(meter);
    ASSERT_EQ(screen.GetSize(), grown);
    EXPECT_EQ(pwxtest::DifferentPixels(screen, DrawnStraight(*meter, grown)), 0);
    // The border closes at the new edges, and the maximum's label lies at the new top.
    EXPECT_EQ(PixelAt(screen, 74, 150), *wxRED);
    EXPECT_EQ(PixelAt(screen, 37, 299), *wxRED);
    // Looks for one pixel that is not white in the area around the centre of the top label, since
    // the exact glyph shapes depend on the platform's font.
    bool labelInk = false;
    for ( int y = lm::kLimitMargin; y < lm::kLimitMargin + 8; ++y )
        for ( int x = 25; x < 50; ++x )
            labelInk = labelInk || PixelAt(screen, x, y) != *wxWHITE;
    EXPECT_TRUE(labelInk);
}

// The pen of every rectangle and line of the face rounds its joins and caps, as cairo strokes
// them: a corner pixel is a sixteenth, and an end of a tag an eighth, what lay under it, on
// every port (Windows' GDI would draw them square). The colours are cairo's own compositing of
// the pen over what lies under; the top left corner of the bar lies over its own fill.
TEST(LinearMeterPixels, CornersAndTagEndsBlendWithWhatLiesUnderAsOnEveryPort)
{
    // Static, because the meter holds pointers to these colours and they have to outlive it.
    static const wxColour border(11, 77, 250);
    static const wxColour fill(90, 90, 90);
    static const wxColour bar(255, 128, 0);
    static const wxColour tag(37, 200, 113);
    pwxtest::TestFrame frame(wxSize(100, 240));
    auto* meter = new pwxLinearMeter(frame, wxID_ANY, "", wxPoint(0, 0), kDemoSize, 0);
    meter->SetHorizontal(false);
    meter->SetValueRange(0, 151);
    meter->ShowLimits(false);
    meter->ShowValueText(false);
    meter->SetBorderColour(&border);
    meter->SetFillColour(&fill);
    meter->SetBarColour(&bar);
    meter->SetTagColour(&tag);
    meter->AddTag(100);   // over the fill, from (48, 68) to (40, 68)
    meter->AddTag(20);    // over the bar, from (48, 173) to (40, 173)
    meter->SetValue(75);  // the bar from (1, 101) to (48, 198)

    // Each channel mixes 15/16 of the pen with 1/16 of the fill: 11 * 15/16 + 90/16 = 15.9, so 16.
    // A tag's end mixes 7/8 with 1/8: green over the bar is 200 * 7/8 + 128/8 = 191. The sums are
    // not always rounded to the nearest number, as red over the fill is 43.6 and expected as 43.
    const wxColour borderCorner(16, 78, 240);
    const wxColour barCorner(245, 126, 6);
    const wxColour tagEndOverFill(43, 186, 110);
    const wxColour tagEndOverBar(64, 191, 99);
    const struct
    {
        wxPoint at;
        wxColour expected;
        const char* what;
    } cases[] = {
        {{0, 0}, borderCorner, "the border's top left corner"},
        {{49, 0}, borderCorner, "the border's top right corner"},
        {{0, 199}, borderCorner, "the border's bottom left corner"},
        {{49, 199}, borderCorner, "the border's bottom right corner"},
        {{1, 0}, border, "beside a corner, the border"},
        {{1, 101}, bar, "the bar's top left corner, over its own fill"},
        {{48, 101}, barCorner, "the bar's top right corner"},
        {{1, 198}, barCorner, "the bar's bottom left corner"},
        {{48, 198}, barCorner, "the bar's bottom right corner"},
        {{2, 101}, bar, "beside a corner, the bar"},
        {{48, 68}, tagEndOverFill, "a tag's outer end over the fill"},
        {{40, 68}, tagEndOverFill, "its inner end, drawn too"},
        {{44, 68}, tag, "its middle"},
        {{44, 67}, fill, "above it, a pixel thick"},
        {{48, 173}, tagEndOverBar, "a tag's outer end over the bar"},
        {{40, 173}, tagEndOverBar, "its inner end"},
    };
    const wxImage drawn = DrawnStraight(*meter, kDemoSize);
    // The composed picture is checked against the same values as the direct drawing, so the two
    // ways of producing the face cannot drift apart in their blended pixels.
    const wxImage painted = PaintHooks::Composed(*meter, kDemoSize).ConvertToImage();
    for ( const auto& c : cases )
    {
        EXPECT_EQ(PixelAt(drawn, c.at.x, c.at.y), c.expected) << c.what << ", drawn";
        EXPECT_EQ(PixelAt(painted, c.at.x, c.at.y), c.expected) << c.what << ", composed";
    }
}

// A new value repaints only the bar's moving end and the value text, and the screen shows
// what a full repaint shows.

namespace {

struct PartialBarCase
{
    const char* name;
    bool horizontal;
    bool valueText;
    bool rightToLeft = false;  // in a right-to-left window, which mirrors what it paints
};

void PrintTo(const PartialBarCase& c, std::ostream* os)
{
    *os << c.name;
}

class LinearMeterPartialRepaint : public ::testing::TestWithParam<PartialBarCase>
{};

}  // namespace

// Compares the screen after each step with a full repaint, so a pixel that a partial repaint
// forgets, such as the end of the old bar or a digit of the old text, shows up as a difference.
TEST_P(LinearMeterPartialRepaint, EachNewValueLeavesTheScreenAsAFullRepaintDoes)
{
    const PartialBarCase& c = GetParam();
    const wxSize size = c.horizontal ? wxSize(200, 50) : kDemoSize;
    pwxtest::TestFrame frame(wxSize(260, 260));
    auto* meter = new pwxtest::RefreshRecorder<pwxLinearMeter>(frame, wxID_ANY, "Focus me",
                                                               wxPoint(10, 10), size, 0);
    ConfigureAsDemo(meter, 75);
    meter->SetHorizontal(c.horizontal);
    meter->ShowValueText(c.valueText);
    if ( c.rightToLeft )
        meter->SetLayoutDirection(wxLayout_RightToLeft);
    // Sets the value again because the orientation has changed since the demo settings, and the
    // bar's length is measured along the axis in use when it is set.
    meter->SetValue(75);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(meter));
    // Brings the whole face up to date on the screen first, so that the steps start from a
    // complete picture with no repaint pending.
    meter->Refresh();
    meter->Update();

    // Small and large steps both ways, to the limits and past them, and back. A small step
    // moves the bar's end a few pixels at most.
    const std::vector<pwxtest::ValueStep> steps = {
        {76, true}, {74, true}, {73, true}, {151, false}, {150, true},  {151, true}, {400, false},
        {0, false}, {1, true},  {0, true},  {-50, false}, {120, false}, {119, true}, {75, false}};
    EXPECT_EQ(pwxtest::ValueStepsDifference(*meter, steps,
                                            [&](int value) { meter->SetValue(value); }, {1}),
              "");
}

// A partial repaint would leave the rest of the face in the old setting. The value step after each
// change is small, so a refresh of the whole window comes from the setting and not from a long
// move of the bar.
TEST_P(LinearMeterPartialRepaint, ASettingChangedBeforeTheValueRepaintsTheWholeFace)
{
    const PartialBarCase& c = GetParam();
    const wxSize size = c.horizontal ? wxSize(200, 50) : kDemoSize;
    pwxtest::TestFrame frame(wxSize(260, 260));
    auto* meter = new pwxtest::RefreshRecorder<pwxLinearMeter>(frame, wxID_ANY, "Focus me",
                                                               wxPoint(10, 10), size, 0);
    ConfigureAsDemo(meter, 75);
    meter->SetHorizontal(c.horizontal);
    meter->ShowValueText(c.valueText);
    meter->SetValue(75);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(meter));
    meter->Refresh();
    meter->Update();

    std::vector<std::function<void()>> settings = {
        [&] { meter->SetBarColour(wxCYAN); }, [&] { meter->SetFillColour(wxLIGHT_GREY); },
        [&] { meter->AddTag(30); },           [&] { meter->ShowValueText(!c.valueText); },
        [&] { meter->ShowLimits(false); },    [&] { meter->SetValueRange(0, 300); },
    };
    // It is put at the front because a later entry turns the value text off, after which its
    // colour could no longer be seen.
    if ( c.valueText )  // the colour of a hidden text changes nothing on the screen
        settings.insert(settings.begin(), [&] { meter->SetValueTextColour(wxBLACK); });
    int value = 70;
    for ( const auto& change : settings )
    {
        change();
        // Drops what the setting itself may have recorded, so that the count of one belongs to
        // SetValue alone.
        meter->ClearRefreshes();
        // Values rise by one from 71, and the first also differs from the 75 on the screen, so
        // each call is a real change of value.
        meter->SetValue(++value);
        ASSERT_EQ(meter->GetRefreshes().size(), 1u) << value;
        EXPECT_TRUE(meter->GetRefreshes()[0].wholeWindow) << value;
        EXPECT_EQ(pwxtest::PartialRepaintDifference(meter), "") << value;
    }
}

// The last argument turns each case's name into part of the test's name. GoogleTest accepts only
// letters, digits and underscores there and needs the names to be unique, which a new case has to
// respect.
INSTANTIATE_TEST_SUITE_P(Cases, LinearMeterPartialRepaint,
                         ::testing::Values(PartialBarCase{"vertical", false, true},
                                           PartialBarCase{"verticalPlain", false, false},
                                           PartialBarCase{"horizontal", true, true},
                                           PartialBarCase{"horizontalRightToLeft", true, true,
                                                          true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });
