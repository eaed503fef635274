#include <pwx/angularmeter.h>
#include <pwx/dialangle.h>

#include "dialneedlebound.h"
#include "recordingdc.h"
#include "wxtest.h"

#include <metersettings.h>

#include <wx/dcmemory.h>
#include <wx/sizer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace am = pwx::angularmeter;
using pwx::detail::PaintHooks;
using pwxtest::DrawCall;
using pwxtest::PixelAt;

namespace {

const wxSize kDemoSize(200, 200);
const wxColour kWhite(255, 255, 255);
const wxColour kGreen(0, 255, 0);
const wxColour kBlue(0, 0, 255);
const wxColour kCyan(0, 255, 255);
const wxColour kRed(255, 0, 0);
const wxColour kBlack(0, 0, 0);

// The demo's dial: -20..200 degrees for 0..151.
constexpr int kMin = 0;
constexpr int kMax = 151;
// Dial angles run clockwise from the left: 0 points left, 90 up, 180 right. The arc therefore
// starts 20 degrees below the horizontal on the left and ends 20 below it on the right, 220
// degrees for 151 values, or about 1.457 degrees a value.
constexpr int kStart = -20;
constexpr int kEnd = 200;

const wxFont& LabelFont()
{
    // Built on the first call, not at namespace scope: a wxFont needs the toolkit running, and
    // namespace-scope objects are constructed before main starts it.
    static const wxFont font(8, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    return font;
}

// The settings the demo panel makes, in its order.
void ConfigureAsDemo(pwxAngularMeter* meter, int value = 75)
{
    // The default value 75 gives the offset 109, so the needle stands at -20 + 109 = 89 degrees,
    // in the green sector. The pixel checks in ExpectDemoDial() count on that angle.
    ostrel::ConfigureDemoDial(*meter, LabelFont(), value);
}

}  // namespace

// The geometry, without a window.

struct NeedleCase
{
    int value;
    // Degrees from the start angle, not an angle on the dial: 109 stands for 89 degrees when the
    // arc starts at -20. Whole numbers are expected although the type is double, because the
    // product is truncated.
    double offset;
};

// GoogleTest finds this overload by the argument's type and uses it to name the parameter in
// messages; without it the struct would be printed as raw bytes.
void PrintTo(const NeedleCase& c, std::ostream* os)
{
    *os << "value " << c.value;
}

class AngularMeterNeedleOffset : public testing::TestWithParam<NeedleCase>
{};

// The order of operations matters: degrees per value first, then times the value's distance from
// the minimum, then truncated. The comparison is exact, since a truncated result has no rounding
// left to allow for.
TEST_P(AngularMeterNeedleOffset, IsTheTruncatedProductOfTheQuotient)
{
    const NeedleCase& c = GetParam();
    EXPECT_EQ(am::NeedleOffset(c.value, kMin, kMax, kStart, kEnd), c.offset) << c.value;
}

// Truncation goes towards zero, which shows below the minimum: -1 gives -1.457 and so -1, where
// rounding down would give -2. Likewise 200 gives 291.39 and so 291.
INSTANTIATE_TEST_SUITE_P(
    DemoRange, AngularMeterNeedleOffset,
    testing::Values(NeedleCase{0, 0},      //
                    NeedleCase{75, 109},   // 109.27
                    NeedleCase{151, 219},  // (220 / 151) x 151 = 219.99999999999997
                    NeedleCase{-1, -1},    // one degree before the arc: not clamped
                    NeedleCase{200, 291},  // past the end of the arc: not clamped
                    NeedleCase{1, 1}));

// Dividing first leaves 220 / 151 a little low, so multiplying by 151 again yields just under 220
// and truncates to 219. The needle then rests at -20 + 219 = 199 degrees, and other tests expect
// 199 rather than 200 at the maximum.
TEST(AngularMeterGeometry, NeedleStopsOneDegreeShortAtTheMaximum)
{
    EXPECT_EQ(kStart + am::NeedleOffset(kMax, kMin, kMax, kStart, kEnd), 199);
    // The same numbers multiplied first would have reached the end of the arc.
    EXPECT_EQ(std::trunc(220.0 * 151 / 151), 220);
}

// With minimum and maximum both 10 the degrees per value would be a division by zero. The offset
// has to be 0 for a value below, at or above that single point, up to the limits of int.
TEST(AngularMeterGeometry, AZeroValueRangeLeavesTheNeedleOnTheStartAngle)
{
    for ( int value : {INT_MIN, -5, 10, 11, INT_MAX} )
        EXPECT_EQ(am::NeedleOffset(value, 10, 10, kStart, kEnd), 0) << value;
}

// The difference between value and minimum can exceed an int: INT_MAX - INT_MIN is 4294967295.
// These cases hold only if the differences are taken in double before anything is multiplied.
TEST(AngularMeterGeometry, ExtremeValuesGiveFiniteOffsetsWithoutWrapping)
{
    EXPECT_EQ(am::NeedleOffset(INT_MAX, INT_MIN, INT_MAX, 0, 360), 360);
    EXPECT_EQ(am::NeedleOffset(INT_MIN, INT_MIN, INT_MAX, 0, 360), 0);
    EXPECT_EQ(am::NeedleOffset(INT_MIN, 0, 1, 0, 1), static_cast<double>(INT_MIN));
    // Here both differences overflow an int. The angle range is 4294967295 for a value range of 1,
    // and the value lies 2147483648 above the minimum; the expected product is exact in double.
    EXPECT_EQ(am::NeedleOffset(INT_MAX, -1, 0, INT_MIN, INT_MAX),
              std::trunc(4294967295.0 * 2147483648.0));
}

// The toolkit measures arcs counter-clockwise from the right, the dial clockwise from the left, so
// a dial angle a becomes 180 - a. That swaps the ends of a sector: its dial start becomes arcEnd
// and its dial end arcStart. The first sector, -20 to 53 1/3, turns into 126 2/3 to 200.
TEST(AngularMeterGeometry, DemoSectorsAreThreeEqualPiesInTheToolkitsArcConvention)
{
    const std::vector<am::Sector> sectors = am::Sectors(3, kStart, kEnd);
    ASSERT_EQ(sectors.size(), 3u);
    const double step = 220.0 / 3;
    // White from -20 to 53 1/3, green to 126 2/3, blue to 200, counter-clockwise from 3 o'clock.
    EXPECT_DOUBLE_EQ(sectors[0].arcStart, 180 - (kStart + step));
    EXPECT_DOUBLE_EQ(sectors[0].arcEnd, 200);
    EXPECT_DOUBLE_EQ(sectors[1].arcStart, 180 - (kStart + 2 * step));
    EXPECT_DOUBLE_EQ(sectors[1].arcEnd, 180 - (kStart + step));
    EXPECT_DOUBLE_EQ(sectors[2].arcStart, -20);
    EXPECT_DOUBLE_EQ(sectors[2].arcEnd, 180 - (kStart + 2 * step));
}

// Zero and negative counts give no sectors, and large ones stop at ten. The width still follows
// the count asked for: with twelve sectors each takes 220 / 12 = 18 1/3 degrees, so the ten
// returned ones leave the last 36 2/3 degrees of the arc without a sector.
TEST(AngularMeterGeometry, SectorCountsOutsideOneToTenAreBounded)
{
    EXPECT_TRUE(am::Sectors(0, kStart, kEnd).empty());
    EXPECT_TRUE(am::Sectors(-4, kStart, kEnd).empty());

    // Twelve sectors keep their twelfth of the arc; only the ten with a colour slot are drawn.
    const std::vector<am::Sector> sectors = am::Sectors(12, kStart, kEnd);
    ASSERT_EQ(sectors.size(), 10u);
    EXPECT_DOUBLE_EQ(sectors[0].arcEnd - sectors[0].arcStart, 220.0 / 12);
    EXPECT_NEAR(sectors[9].arcStart, 180 - (kStart + 10 * 220.0 / 12), 1e-9);
    EXPECT_EQ(am::Sectors(INT_MAX, kStart, kEnd).size(), 10u);
}

struct BoundaryCase
{
    // The radius comes from this size's height alone; the width only moves the centre.
    wxSize client;
    int angle;
    wxPoint end;
};

// The distance from the centre is truncated to whole pixels before it is subtracted, unlike the
// tick points, which truncate the finished coordinate. For the y of the first case, 100 sin(-20) =
// -34.2 becomes -34, and 100 + 34 = 134.
TEST(AngularMeterGeometry, BoundaryRadiiTruncateEachProductBeforeSubtracting)
{
    const BoundaryCase cases[] = {
        // 100 cos(-20) = 93.97: 100 - 93 = 7, where truncating the difference would give 6.
        {kDemoSize, -20, {7, 134}},
        {kDemoSize, 200, {193, 134}},
        {kDemoSize, 90, {100, 0}},
        // Radii follow h alone: in a wide meter they stay 100 long around x = 150.
        {wxSize(300, 200), -20, {57, 134}},
        {wxSize(300, 200), 200, {243, 134}},
    };
    for ( const BoundaryCase& c : cases )
    {
        EXPECT_EQ(am::BoundaryEnd(c.angle, c.client), c.end)
            << c.angle << " in " << c.client.x << "x" << c.client.y;
    }
}

// Nine ticks cut the 220 degrees into ten parts of 22, so no tick falls on either end of the arc.
// The first stands at -20 + 22 = 2 degrees, and its label is 22 / 1.457 = 15.1, truncated to 15.
// Its anchor lies 12 pixels inside the rim and 4 degrees back, at -2 degrees.
TEST(AngularMeterGeometry, DemoTicksAreInteriorEvery22DegreesWithTheirLabels)
{
    struct
    {
        double angle;
        wxPoint inner;
        wxPoint outer;
        int label;
        wxPoint anchor;
    } const expected[] = {
        {2, {10, 96}, {0, 96}, 15, {12, 103}},       {24, {17, 63}, {8, 59}, 30, {17, 69}},
        {46, {37, 35}, {30, 28}, 45, {34, 41}},      {68, {66, 16}, {62, 7}, 60, {61, 20}},
        {90, {100, 10}, {100, 0}, 75, {93, 12}},     {112, {133, 16}, {137, 7}, 90, {127, 16}},
        {134, {162, 35}, {169, 28}, 105, {156, 32}}, {156, {182, 63}, {191, 59}, 120, {177, 58}},
        {178, {189, 96}, {199, 96}, 135, {187, 90}},
    };
    const std::vector<am::Tick> ticks = am::Ticks(9, kMin, kMax, kStart, kEnd, kDemoSize);
    ASSERT_EQ(ticks.size(), std::size(expected));
    for ( size_t i = 0; i < ticks.size(); ++i )
    {
        SCOPED_TRACE(testing::Message() << "tick " << i);
        EXPECT_DOUBLE_EQ(ticks[i].angle, expected[i].angle);
        EXPECT_EQ(ticks[i].inner, expected[i].inner);
        EXPECT_EQ(ticks[i].outer, expected[i].outer);
        EXPECT_EQ(ticks[i].label, expected[i].label);
        EXPECT_EQ(ticks[i].anchor, expected[i].anchor);
        // The label turns by 90 minus the tick's angle, so it lies along the rim: upright at the
        // top, and turned by 88 degrees at the first tick.
        EXPECT_DOUBLE_EQ(ticks[i].rotation, 90 - expected[i].angle);
    }
}

TEST(AngularMeterGeometry, NoTicksForACountOfZeroOrLess)
{
    EXPECT_TRUE(am::Ticks(0, kMin, kMax, kStart, kEnd, kDemoSize).empty());
    EXPECT_TRUE(am::Ticks(-3, kMin, kMax, kStart, kEnd, kDemoSize).empty());
}

// A label is the minimum plus the angle divided by the degrees per value. Either range being empty
// would make that a division by zero or leave nothing to divide, so the minimum is expected in
// both cases. With an empty angle range the ticks also collapse onto the one angle, 30.
TEST(AngularMeterGeometry, WithoutAValueOrAngleRangeEveryLabelReadsTheMinimum)
{
    for ( const am::Tick& tick : am::Ticks(3, 40, 40, kStart, kEnd, kDemoSize) )
        EXPECT_EQ(tick.label, 40);
    for ( const am::Tick& tick : am::Ticks(3, 40, 90, 30, 30, kDemoSize) )
    {
        EXPECT_EQ(tick.label, 40);
        EXPECT_DOUBLE_EQ(tick.angle, 30);
    }
}

TEST(AngularMeterGeometry, OneTickLiesHalfWayAlongTheArc)
{
    // One tick splits the arc into two parts, so it stands at 180 / 2 = 90 degrees; at 1.8 degrees
    // a value that reads 50.
    const std::vector<am::Tick> ticks = am::Ticks(1, 0, 100, 0, 180, kDemoSize);
    ASSERT_EQ(ticks.size(), 1u);
    EXPECT_DOUBLE_EQ(ticks[0].angle, 90);
    EXPECT_EQ(ticks[0].label, 50);
    EXPECT_DOUBLE_EQ(ticks[0].rotation, 0) << "horizontal at the top";
}

struct NonSquareTicksCase
{
    // One row of points per demo tick, in the order of growing angle.
    wxSize client;
    struct
    {
        wxPoint inner;
        wxPoint outer;
        wxPoint anchor;
    } ticks[9];
};

TEST(AngularMeterGeometry, TicksAndLabelsOfANonSquareDialLieOnTheCircleOfHalfItsHeight)
{
    // The demo's nine ticks (2, 24, .. 178 degrees). Wide: the square dial's, 50 pixels to the
    // right. Tall: radius 150 around (100, 150), the outer ends off the sides near the ends of
    // the arc. At 90 degrees cos is 6e-17: 150 - 140 x 6e-17 rounds below 100 at this radius.
    const NonSquareTicksCase cases[] = {
        {wxSize(300, 200),
         {{{60, 96}, {50, 96}, {62, 103}},
          {{67, 63}, {58, 59}, {67, 69}},
          {{87, 35}, {80, 28}, {84, 41}},
          {{116, 16}, {112, 7}, {111, 20}},
          {{150, 10}, {150, 0}, {143, 12}},
          {{183, 16}, {187, 7}, {177, 16}},
          {{212, 35}, {219, 28}, {206, 32}},
          {{232, 63}, {241, 59}, {227, 58}},
          {{239, 96}, {249, 96}, {237, 90}}}},
        {wxSize(200, 300),
         {{{-39, 145}, {-49, 144}, {-37, 154}},
          {{-27, 93}, {-37, 88}, {-29, 102}},
          {{2, 49}, {-4, 42}, {-2, 57}},
          {{47, 20}, {43, 10}, {39, 25}},
          {{99, 10}, {99, 0}, {90, 12}},
          {{152, 20}, {156, 10}, {142, 18}},
          {{197, 49}, {204, 42}, {188, 44}},
          {{227, 93}, {237, 88}, {221, 85}},
          {{239, 145}, {249, 144}, {237, 135}}}},
    };
    for ( const NonSquareTicksCase& c : cases )
    {
        const std::vector<am::Tick> ticks = am::Ticks(9, kMin, kMax, kStart, kEnd, c.client);
        ASSERT_EQ(ticks.size(), 9u);
        for ( size_t i = 0; i < ticks.size(); ++i )
        {
            SCOPED_TRACE(testing::Message() << c.client.x << "x" << c.client.y << ", tick " << i);
            // Angles and labels do not depend on the client size; only the points do. That is why
            // one formula serves both shapes here: 2, 24, .. 178 degrees and 15, 30, .. 135.
            EXPECT_DOUBLE_EQ(ticks[i].angle, 2 + 22 * static_cast<double>(i));
            EXPECT_EQ(ticks[i].inner, c.ticks[i].inner);
            EXPECT_EQ(ticks[i].outer, c.ticks[i].outer);
            EXPECT_EQ(ticks[i].anchor, c.ticks[i].anchor);
            EXPECT_EQ(ticks[i].label, 15 * static_cast<int>(i + 1));
        }
    }
}

namespace {

// Where the dial's layout puts tick @a j of @a count: the truncated points on the circle of
// radius h / 2 around the centre, computed here from the layout's formulas alone.
struct LaidOutTick
{
    double angle;
    wxPoint inner;
    wxPoint outer;
    wxPoint anchor;
    int label;
};

// Restates the layout independently of the code under test, so that counts too large for a table
// of literals can be checked. Both ranges must be non-empty: a zero value range divides by zero,
// and a zero angle range makes q zero, which the label then divides by.
LaidOutTick LaidOutTickAt(int j, int count, int min, int max, int start, int end,
                          const wxSize& client)
{
    const double pi = 4 * std::atan(1.0);
    const double a = start + j * ((end - start) / (count + 1.0));
    const int cx = client.x / 2;
    const int cy = client.y / 2;
    // An integer division, as for the centre: a height of 91 gives a radius of 45, not 45.5.
    const double R = client.y / 2;
    auto at = [&](double radius, double degrees) {
        const double theta = degrees * pi / 180;
        // The whole coordinate is truncated, not the product alone. For the first demo tick the
        // outer x is 100 - 99.94 = 0.06, which gives 0.
        return wxPoint(static_cast<int>(cx - radius * std::cos(theta)),
                       static_cast<int>(cy - radius * std::sin(theta)));
    };
    // Degrees per value, the inverse of how many values one degree covers. Dividing an angle's
    // distance from the start by q leads back to a value.
    const double q = (end - start) / static_cast<double>(max - min);
    return {a, at(R - 10, a), at(R, a), at(R - 12, a - 4),
            min + static_cast<int>(std::trunc((a - start) / q))};
}

// The points of a tick may differ from those formulas' by the last bit of its angle,
// which the tick's angle carries: the points of that angle are the ones to compare.
void ExpectLaidOutTickAt(const am::Tick& tick, int j, int count, const wxSize& client)
{
    const LaidOutTick part = LaidOutTickAt(j, count, kMin, kMax, kStart, kEnd, client);
    EXPECT_NEAR(tick.angle, part.angle, 1e-9);
    const double pi = 4 * std::atan(1.0);
    auto at = [&](double radius, double degrees) {
        const double theta = degrees * pi / 180;
        return wxPoint(static_cast<int>(client.x / 2 - radius * std::cos(theta)),
                       static_cast<int>(client.y / 2 - radius * std::sin(theta)));
    };
    // Points are truncated, so a difference in the last bit of the angle can move one by a whole
    // pixel. Equal angles must give equal points; otherwise the points are computed again from the
    // tick's own angle, which keeps the comparison exact instead of allowing a pixel everywhere.
    if ( tick.angle == part.angle )
    {
        EXPECT_EQ(tick.inner, part.inner);
        EXPECT_EQ(tick.outer, part.outer);
        EXPECT_EQ(tick.anchor, part.anchor);
        EXPECT_EQ(tick.label, part.label);
    }
    else
    {
        EXPECT_EQ(tick.inner, at(client.y / 2 - 10, tick.angle));
        EXPECT_EQ(tick.outer, at(client.y / 2, tick.angle));
        EXPECT_EQ(tick.anchor, at(client.y / 2 - 12, tick.angle - 4));
        // A label is truncated too, so an angle a hair under a whole value reads one less. One
        // step either way is allowed, and only on this branch.
        EXPECT_NEAR(tick.label, part.label, 1);
    }
    EXPECT_DOUBLE_EQ(tick.rotation, 90 - tick.angle);
}

}  // namespace

TEST(AngularMeterGeometry, CountsUpToTheBoundLayOutEveryTick)
{
    for ( int count : {1, 9, 100, am::kMaxTicks - 1, am::kMaxTicks} )
    {
        SCOPED_TRACE(testing::Message() << count << " ticks");
        const std::vector<am::Tick> ticks = am::Ticks(count, kMin, kMax, kStart, kEnd, kDemoSize);
        ASSERT_EQ(ticks.size(), static_cast<size_t>(count));
        for ( int j = 1; j <= count; ++j )
        {
            const am::Tick& tick = ticks[static_cast<size_t>(j - 1)];
            EXPECT_EQ(tick.index, j);
            ExpectLaidOutTickAt(tick, j, count, kDemoSize);
        }
    }
}

// Past the bound the number of ticks stays at kMaxTicks, but each tick returned keeps its index
// and its place among all the ticks asked for. They are chosen from the full layout, not laid out
// afresh at a wider spacing, which would give labels and angles that belong to no requested tick.
TEST(AngularMeterGeometry, CountsAboveTheBoundDrawAnEvenChoiceOfTicksEachWhereThePartPutsIt)
{
    for ( int count : {am::kMaxTicks + 1, 400, 1000, 720 * 1000, INT_MAX} )
    {
        SCOPED_TRACE(testing::Message() << count << " ticks");
        const std::vector<am::Tick> ticks = am::Ticks(count, kMin, kMax, kStart, kEnd, kDemoSize);
        ASSERT_EQ(ticks.size(), static_cast<size_t>(am::kMaxTicks));
        // Evenly chosen: consecutive drawn ticks are as many ticks apart, give or take one.
        const double spacing = (count + 1.0) / (am::kMaxTicks + 1);
        // Starting from 0, the start of the arc, puts the first gap under the same rule as the
        // ones between ticks; the gap after the last tick is checked below the loop. The rule also
        // forces the indices to rise without repeats, since the spacing is above 1.
        int previous = 0;
        for ( const am::Tick& tick : ticks )
        {
            ASSERT_GE(tick.index, 1);
            ASSERT_LE(tick.index, count);
            EXPECT_GT(tick.index - previous, spacing - 1);
            EXPECT_LT(tick.index - previous, spacing + 1);
            previous = tick.index;
            ExpectLaidOutTickAt(tick, tick.index, count, kDemoSize);
        }
        const double toTheEnd = count + 1.0 - previous;  // in double: count may be INT_MAX
        EXPECT_GT(toTheEnd, spacing - 1) << "as far from the end of the arc";
        EXPECT_LT(toTheEnd, spacing + 1) << "as far from the end of the arc";
    }
}

struct NeedleShapeCase
{
    // The angle on the dial, start angle included, not the offset from it.
    double angle;
    wxSize client;
    std::vector<wxPoint> points;
};

// The last point repeats the first, so the outline is closed by its own points. All coordinates
// are whole pixels, and the shape therefore is not quite symmetric about its axis: at 89 degrees
// the tip is (98, 4) while the two shoulders are (96, 10) and (100, 10).
TEST(AngularMeterGeometry, NeedleIsASlimClosedSixPointOutline)
{
    const NeedleShapeCase cases[] = {
        // Value 75: the needle just left of straight up.
        {89, kDemoSize, {{98, 100}, {96, 10}, {98, 4}, {100, 10}, {101, 99}, {98, 100}}},
        // Value 151.
        {199, kDemoSize, {{100, 98}, {185, 127}, {190, 131}, {184, 130}, {99, 101}, {100, 98}}},
        // Value -1, before the arc; value 200, far past it.
        {-21, kDemoSize, {{100, 101}, {16, 133}, {10, 134}, {15, 130}, {99, 98}, {100, 101}}},
        {271, kDemoSize, {{101, 100}, {100, 190}, {98, 195}, {96, 189}, {98, 99}, {101, 100}}},
        // A wide meter: the same needle around x = 150.
        {89, wxSize(300, 200), {{148, 100}, {146, 10}, {148, 4}, {150, 10}, {151, 99}, {148, 100}}},
    };
    for ( const NeedleShapeCase& c : cases )
        EXPECT_EQ(am::NeedlePolygon(c.angle, c.client), c.points) << c.angle;
}

TEST(AngularMeterGeometry, GrowsAConvexOutlineByItsReachWithRoundedCorners)
{
    // A 10 x 10 square, either way round, closed or not: every point of the grown outline lies
    // half a pixel from the square, each corner an arc of 90 degrees in three chords.
    const std::vector<std::vector<wxPoint>> squares = {
        {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}},
        {{0, 10}, {10, 10}, {10, 0}, {0, 0}},
        {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}},  // a straight corner, a repeat
    };
    for ( const std::vector<wxPoint>& square : squares )
    {
        const std::vector<wxPoint2DDouble> grown = am::GrownOutline(square, 0.5);
        // Four corners, each an arc of three chords and so four points, make 16. The straight
        // corner and the repeated point of the third square must not upset this.
        EXPECT_GE(grown.size(), 16u);
        for ( const wxPoint2DDouble& p : grown )
        {
            // How far the point lies outside the square along each axis, 0 when it is within that
            // side's span. The hypotenuse is then the distance to the square for edges and corners
            // alike: a point at (-0.3, -0.4) gives 0.5, while one inside gives 0 and fails.
            const double dx = std::max({0.0, -p.m_x, p.m_x - 10.0});
            const double dy = std::max({0.0, -p.m_y, p.m_y - 10.0});
            EXPECT_NEAR(std::hypot(dx, dy), 0.5, 1e-9) << p.m_x << ", " << p.m_y;
        }
    }
    // Outlines that are not convex, or have no inside, are not grown.
    const std::vector<std::vector<wxPoint>> others = {
        {{0, 0}, {10, 10}, {10, 0}, {0, 10}},                  // crossing itself
        {{0, 0}, {10, 0}, {10, 5}, {5, 5}, {5, 10}, {0, 10}},  // an L
        {{90, 50}, {18, 74}, {62, 12}, {62, 88}, {18, 26}},    // a star, turning twice
        {{0, 0}, {10, 0}, {20, 0}},                            // a line
        {{0, 0}, {10, 0}, {10, 0}, {0, 0}},
    };
    // An empty result is how the function declines. The star is the subtle case: every corner
    // turns the same way, as in a convex outline, but the turns add up to two full circles instead
    // of one.
    for ( const std::vector<wxPoint>& other : others )
        EXPECT_TRUE(am::GrownOutline(other, 0.5).empty()) << other.size() << " points";
}

// The centre is an integer division, so an odd side loses its half pixel: 201 x 99 gives (100,
// 49). The hub is a square of 8 around the centre, and the text starts 10 pixels left of and 10
// below it.
TEST(AngularMeterGeometry, HubAndValueTextSitAroundTheCentre)
{
    EXPECT_EQ(am::Centre(wxSize(201, 99)), wxPoint(100, 49));
    EXPECT_EQ(am::Hub(kDemoSize), wxRect(96, 96, 8, 8));
    EXPECT_EQ(am::ValueTextOrigin(kDemoSize), wxPoint(90, 110));
}

// Drawing, recorded call by call.

class AngularMeterDrawing : public testing::Test
{
protected:
    // The frame converts to its panel, which becomes the meter's parent and owns it. That is why
    // the pointer is never deleted here: the meter goes when the frame does.
    AngularMeterDrawing()
        : m_meter(new pwxAngularMeter(m_frame, wxID_ANY, "Focus me", wxPoint(0, 0), kDemoSize, 0))
    {
    }

    // Draws the face straight to the recorder, bypassing the buffer and the window, and returns
    // the calls of this one drawing. Clearing first matters because tests draw several times
    // through the same recorder. The client size is passed in, so a shape can be tried without
    // resizing the control.
    std::vector<DrawCall> Draw(const wxSize& client = kDemoSize)
    {
        m_dc.ClearCalls();
        PaintHooks::Draw(*m_meter, m_dc, client);
        return m_dc.GetCalls();
    }

    std::vector<DrawCall> Calls(DrawCall::Kind kind) const { return m_dc.CallsOf(kind); }

    // Must stay declared before m_meter: members are initialised in this order, and the meter's
    // constructor needs the finished frame.
    pwxtest::TestFrame m_frame;
    pwxAngularMeter* m_meter;
    pwxtest::RecordingDC m_dc{kDemoSize};
};

TEST_F(AngularMeterDrawing, StartsAsOneWhiteSectorWithTheValueZeroOnTheParentsBackground)
{
    const wxColour background = m_frame.Parent()->GetBackgroundColour();
    EXPECT_EQ(m_meter->GetBackgroundColour(), background);
    EXPECT_EQ(m_meter->GetValue(), 0);
    // Made with a border style to show that it is dropped. A border would take its width from the
    // client area, and the face would no longer fill the size given.
    auto* bordered = new pwxAngularMeter(m_frame, wxID_ANY, "Focus me", wxPoint(0, 0), kDemoSize,
                                         wxSUNKEN_BORDER);
    EXPECT_FALSE(bordered->HasFlag(wxSUNKEN_BORDER)) << "the style argument is not used";
    EXPECT_EQ(bordered->GetClientSize(), kDemoSize) << "so the face fills the whole size";

    Draw();
    const std::vector<DrawCall> frame = Calls(DrawCall::Rectangle);
    ASSERT_EQ(frame.size(), 1u);
    EXPECT_EQ(frame[0].rect, wxRect(0, 0, 200, 200));
    EXPECT_EQ(frame[0].penColour, background) << "the border is invisible by default";
    EXPECT_EQ(frame[0].brushColour, background);

    const std::vector<DrawCall> arcs = Calls(DrawCall::EllipticArc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].brushColour, kWhite);
    EXPECT_DOUBLE_EQ(arcs[0].angle1, -20);
    EXPECT_DOUBLE_EQ(arcs[0].angle2, 200);

    EXPECT_TRUE(Calls(DrawCall::RotatedText).empty()) << "no ticks by default";
    const std::vector<DrawCall> texts = Calls(DrawCall::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "0");
    EXPECT_EQ(texts[0].font, *wxSWISS_FONT);

    // The needle on the start angle, -20 degrees.
    const std::vector<DrawCall> needle = Calls(DrawCall::Polygon);
    ASSERT_EQ(needle.size(), 1u);
    EXPECT_EQ(needle[0].points, am::NeedlePolygon(-20, kDemoSize));
    EXPECT_EQ(needle[0].penColour, kRed);
}

// The order decides what covers what: sectors lie under the radii and ticks, the needle crosses
// ticks and labels, and the hub hides the needle's root. In all 2 + 3 + 2 calls, nine pairs of a
// tick and its label, then needle and hub make 27.
TEST_F(AngularMeterDrawing, DrawsTheDemoFaceInItsOrder)
{
    ConfigureAsDemo(m_meter);
    const std::vector<DrawCall> calls = Draw();

    std::vector<DrawCall::Kind> expected = {
        DrawCall::Clear,       DrawCall::Rectangle, DrawCall::EllipticArc, DrawCall::EllipticArc,
        DrawCall::EllipticArc, DrawCall::Line,      DrawCall::Line};
    for ( int i = 0; i < 9; ++i )
    {
        expected.push_back(DrawCall::Line);
        expected.push_back(DrawCall::RotatedText);
    }
    expected.push_back(DrawCall::Polygon);
    expected.push_back(DrawCall::Ellipse);

    std::vector<DrawCall::Kind> kinds;
    for ( const DrawCall& call : calls )
        kinds.push_back(call.kind);
    EXPECT_EQ(kinds, expected) << "no value text in the demo";
}

TEST_F(AngularMeterDrawing, SectorsTakeTheirSlotColoursOutlinedInBlack)
{
    ConfigureAsDemo(m_meter);
    Draw();
    const std::vector<DrawCall> arcs = Calls(DrawCall::EllipticArc);
    const std::vector<am::Sector> sectors = am::Sectors(3, kStart, kEnd);
    ASSERT_EQ(arcs.size(), 3u);
    const wxColour colours[] = {kWhite, kGreen, kBlue};
    for ( size_t i = 0; i < arcs.size(); ++i )
    {
        EXPECT_EQ(arcs[i].rect, wxRect(0, 0, 200, 200)) << i;
        EXPECT_DOUBLE_EQ(arcs[i].angle1, sectors[i].arcStart) << i;
        EXPECT_DOUBLE_EQ(arcs[i].angle2, sectors[i].arcEnd) << i;
        EXPECT_EQ(arcs[i].brushColour, colours[i]) << i;
        EXPECT_EQ(arcs[i].brushStyle, wxBRUSHSTYLE_SOLID);
        EXPECT_EQ(arcs[i].penColour, kBlack) << i;
        EXPECT_EQ(arcs[i].penWidth, 1);
    }

    // The two boundary radii are drawn before the ticks, start first. Hence lines[0] and lines[1]
    // are the radii, and tick i is looked up at lines[2 + i] in the tests of the ticks.
    const std::vector<DrawCall> lines = Calls(DrawCall::Line);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0].points, (std::vector<wxPoint>{{100, 100}, {7, 134}}));
    EXPECT_EQ(lines[1].points, (std::vector<wxPoint>{{100, 100}, {193, 134}}));
    EXPECT_EQ(lines[0].penColour, kBlack);
}

// Width and height play different parts here. The pies stretch over the whole 300 x 200 rectangle,
// while the radii stay 100 long: the first ends at x = 150 - 93 = 57, short of the ellipse's edge.
TEST_F(AngularMeterDrawing, SectorsFollowTheClientEllipseWhileRadiiFollowItsHeight)
{
    ConfigureAsDemo(m_meter);
    Draw(wxSize(300, 200));
    for ( const DrawCall& arc : Calls(DrawCall::EllipticArc) )
        EXPECT_EQ(arc.rect, wxRect(0, 0, 300, 200));
    const std::vector<DrawCall> lines = Calls(DrawCall::Line);
    EXPECT_EQ(lines[0].points, (std::vector<wxPoint>{{150, 100}, {57, 134}}));
    EXPECT_EQ(Calls(DrawCall::Polygon)[0].points, am::NeedlePolygon(89, wxSize(300, 200)));
}

TEST_F(AngularMeterDrawing, ANonSquareDialPaintsItsTicksOnTheCircleOfHalfItsHeight)
{
    // One tick, straight up, from 10 pixels below the top edge to the edge itself; its label
    // starts 12 pixels down. The needle points left, the sector is white.
    m_meter->SetAngleRange(0, 180);
    m_meter->SetValueRange(0, 100);
    m_meter->SetTickCount(1);
    m_meter->ShowValueText(false);
    m_meter->SetValue(0);
    const struct
    {
        wxSize client;
        int x;  // of the tick: cos 90 degrees is 6e-17, which takes 150 - 140 cos below 100
    } cases[] = {{wxSize(300, 200), 150}, {wxSize(200, 300), 99}};
    for ( const auto& c : cases )
    {
        const wxImage image = pwxtest::PaintOffScreen(
            c.client, *wxBLACK, [&](wxDC& dc) { PaintHooks::Draw(*m_meter, dc, c.client); });
        // Rows 2 to 8 lie well inside the tick, which runs from row 0 to row 10, and above the
        // label. Reading real pixels shows that no later step of the drawing covers the tick.
        for ( int y = 2; y <= 8; ++y )
        {
            EXPECT_EQ(PixelAt(image, c.x, y), kBlack)
                << "the tick at row " << y << " in " << c.client.x << "x" << c.client.y;
        }
        EXPECT_EQ(PixelAt(image, c.x + 3, 5), kWhite) << "beside the tick";
    }
}

TEST_F(AngularMeterDrawing, AboveTheBoundEachDrawnTickAndLabelIsWhereThePartPutsIt)
{
    ConfigureAsDemo(m_meter);
    const int count = 1000;
    m_meter->SetTickCount(count);
    Draw();
    const std::vector<DrawCall> lines = Calls(DrawCall::Line);
    const std::vector<DrawCall> labels = Calls(DrawCall::RotatedText);
    ASSERT_EQ(labels.size(), static_cast<size_t>(am::kMaxTicks));
    ASSERT_EQ(lines.size(), 2u + am::kMaxTicks);
    // With 1000 ticks the step is 220 / 1001 = 0.2198 degrees. Tick 500 would stand at -20 +
    // 109.89 = 89.89 degrees with its label turned by 0.11; going back, 109.89 / 0.2198 rounds to
    // 500.
    const double step = (kEnd - kStart) / (count + 1.0);
    int previous = 0;
    for ( size_t i = 0; i < labels.size(); ++i )
    {
        // The label turns by 90 - a: which of the thousand ticks it marks follows from a.
        const double a = 90 - labels[i].angle1;
        // The recorder knows no tick index, so it is recovered from the label's turn. Rounding to
        // the nearest absorbs the error of the angle, and the check after it makes sure that the
        // angle really was on a tick.
        const int j = static_cast<int>(std::lround((a - kStart) / step));
        SCOPED_TRACE(testing::Message() << "drawn tick " << i << ", tick " << j);
        EXPECT_NEAR(a, kStart + j * step, 1e-9);
        EXPECT_GT(j, previous);
        previous = j;
        const LaidOutTick part = LaidOutTickAt(j, count, kMin, kMax, kStart, kEnd, kDemoSize);
        EXPECT_EQ(lines[2 + i].points, (std::vector<wxPoint>{part.inner, part.outer}));
        EXPECT_EQ(labels[i].points[0], part.anchor);
        EXPECT_EQ(labels[i].text, wxString::Format("%d", part.label));
    }
    EXPECT_LE(previous, count);
}

TEST_F(AngularMeterDrawing, TicksAndRotatedLabelsAreBlackInTheLabelFont)
{
    ConfigureAsDemo(m_meter);
    Draw();
    const std::vector<am::Tick> ticks = am::Ticks(9, kMin, kMax, kStart, kEnd, kDemoSize);
    const std::vector<DrawCall> lines = Calls(DrawCall::Line);
    const std::vector<DrawCall> labels = Calls(DrawCall::RotatedText);
    ASSERT_EQ(lines.size(), 2u + 9u);
    ASSERT_EQ(labels.size(), 9u);
    for ( size_t i = 0; i < ticks.size(); ++i )
    {
        SCOPED_TRACE(testing::Message() << "tick " << i);
        EXPECT_EQ(lines[2 + i].points, (std::vector<wxPoint>{ticks[i].inner, ticks[i].outer}));
        EXPECT_EQ(lines[2 + i].penColour, kBlack);
        EXPECT_EQ(labels[i].text, wxString::Format("%d", 15 * static_cast<int>(i + 1)));
        EXPECT_EQ(labels[i].points[0], ticks[i].anchor);
        EXPECT_DOUBLE_EQ(labels[i].angle1, ticks[i].rotation);
        EXPECT_EQ(labels[i].font, LabelFont());
        EXPECT_EQ(labels[i].textForeground, kBlack);
    }
}

// The hub takes its outline from the needle's colour but its fill is fixed to white, so a change
// of needle colour shows in both shapes.
TEST_F(AngularMeterDrawing, NeedleIsFilledInItsColourUnderAWhiteHub)
{
    ConfigureAsDemo(m_meter);
    m_meter->SetNeedleColour(kCyan);
    Draw();
    const std::vector<DrawCall> needle = Calls(DrawCall::Polygon);
    ASSERT_EQ(needle.size(), 1u);
    EXPECT_EQ(needle[0].points, am::NeedlePolygon(89, kDemoSize));
    EXPECT_EQ(needle[0].penColour, kCyan);
    EXPECT_EQ(needle[0].brushColour, kCyan);
    EXPECT_EQ(needle[0].fillRule, wxODDEVEN_RULE);

    const std::vector<DrawCall> hub = Calls(DrawCall::Ellipse);
    ASSERT_EQ(hub.size(), 1u);
    EXPECT_EQ(hub[0].rect, wxRect(96, 96, 8, 8));
    EXPECT_EQ(hub[0].brushColour, kWhite);
    EXPECT_EQ(hub[0].penColour, kCyan);
}

// Neither the text nor the needle is held to the range. The values -1 and 200 have the offsets -1
// and 291, so the needle is expected at -21 and 271 degrees, both off the arc.
TEST_F(AngularMeterDrawing, ValueTextShowsTheValueUnclampedBelowLeftOfTheCentre)
{
    ConfigureAsDemo(m_meter);
    m_meter->ShowValueText(true);
    for ( int value : {-1, 200} )
    {
        m_meter->SetValue(value);
        Draw();
        const std::vector<DrawCall> texts = Calls(DrawCall::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, wxString::Format("%d", value));
        EXPECT_EQ(texts[0].points[0], wxPoint(90, 110));
        EXPECT_EQ(texts[0].font, LabelFont());
        EXPECT_EQ(texts[0].textForeground, kBlack);
        EXPECT_EQ(texts[0].backgroundMode, wxBRUSHSTYLE_TRANSPARENT);
        EXPECT_EQ(Calls(DrawCall::Polygon)[0].points,
                  am::NeedlePolygon(kStart + (value < 0 ? -1 : 291), kDemoSize));
    }
}

// The offset is worked out when a value is set and kept; the start angle is added when the face is
// drawn. After the ranges change, the old 109 is therefore drawn from the new start, 0. Setting 5
// in 0 to 10 over 180 degrees then gives 18 x 5 = 90.
TEST_F(AngularMeterDrawing, ChangingTheRangesLeavesTheNeedleUntilTheNextValue)
{
    ConfigureAsDemo(m_meter);
    m_meter->SetValueRange(0, 10);
    m_meter->SetAngleRange(0, 180);
    EXPECT_EQ(m_meter->GetNeedleOffset(), 109);
    Draw();
    EXPECT_EQ(Calls(DrawCall::Polygon)[0].points, am::NeedlePolygon(0 + 109, kDemoSize));

    m_meter->SetValue(5);
    EXPECT_EQ(m_meter->GetNeedleOffset(), 90);
}

// The radii mark the ends of the arc and do not belong to a sector, so they remain when there are
// none.
TEST_F(AngularMeterDrawing, NoTickCountDrawsNoTicksAndNoSectorCountStillDrawsTheRadii)
{
    ConfigureAsDemo(m_meter);
    m_meter->SetTickCount(0);
    m_meter->SetSectorCount(0);
    Draw();
    EXPECT_TRUE(Calls(DrawCall::EllipticArc).empty());
    EXPECT_TRUE(Calls(DrawCall::RotatedText).empty());
    EXPECT_EQ(Calls(DrawCall::Line).size(), 2u) << "the two boundary radii only";
}

TEST_F(AngularMeterDrawing, IndicesPastTheTenSlotsAreIgnoredAndUnsetSlotsAreNotDrawn)
{
    // Valid slots are 0 to 9. These three calls must change nothing, neither a slot nor the sector
    // count, which the absence of red at the end confirms.
    m_meter->SetSectorColour(-1, kRed);
    m_meter->SetSectorColour(10, kRed);
    m_meter->SetSectorColour(INT_MAX, kRed);
    m_meter->SetSectorColour(1, kGreen);
    m_meter->SetSectorColour(9, kBlue);
    m_meter->SetSectorCount(12);
    Draw();

    // Slot 0 is white from the start, 1 and 9 were set; 2..8 are unset, 10 and 11 have none.
    const std::vector<DrawCall> arcs = Calls(DrawCall::EllipticArc);
    const std::vector<am::Sector> sectors = am::Sectors(12, -20, 200);
    // Drawn sectors are packed together in the recording, so arcs[2] is slot 9, not slot 2. Its
    // angles are compared with sectors[9] to show that skipping unset slots does not shift the
    // later ones.
    ASSERT_EQ(arcs.size(), 3u);
    EXPECT_EQ(arcs[0].brushColour, kWhite);
    EXPECT_EQ(arcs[1].brushColour, kGreen);
    EXPECT_DOUBLE_EQ(arcs[1].angle2, sectors[1].arcEnd);
    EXPECT_EQ(arcs[2].brushColour, kBlue);
    EXPECT_DOUBLE_EQ(arcs[2].angle1, sectors[9].arcStart);
    for ( const DrawCall& arc : arcs )
        EXPECT_NE(arc.brushColour, kRed);
}

TEST_F(AngularMeterDrawing, AZeroValueRangePaintsTheNeedleOnTheStartAngle)
{
    ConfigureAsDemo(m_meter);
    m_meter->SetValueRange(50, 50);
    m_meter->SetValue(75);
    EXPECT_EQ(m_meter->GetNeedleOffset(), 0);
    Draw();
    EXPECT_EQ(Calls(DrawCall::Polygon)[0].points, am::NeedlePolygon(kStart, kDemoSize));
    for ( const DrawCall& label : Calls(DrawCall::RotatedText) )
        EXPECT_EQ(label.text, "50");
}

// Painting: the buffer, the blit, the caches, the repaints.

TEST_F(AngularMeterDrawing, APaintIsACopyBlitOfTheBufferAndOfItsMovingPartsAtMost)
{
    ConfigureAsDemo(m_meter);
    // With the colour it took from its parent the meter leaves its fill to the parent through
    // the static face's mask, and lays the moving parts' area over it through a mask of its
    // own; with a colour of its own it copies the whole buffer.
    for ( const bool ownColour : {false, true} )
    {
        SCOPED_TRACE(ownColour ? "a colour of its own" : "the parent's colour");
        if ( ownColour )
            m_meter->SetBackgroundColour(wxColour(10, 20, 30));
        const wxBitmap* buffer = nullptr;
        for ( int round = 0; round < 3; ++round )
        {
            pwxtest::RecordingDC window(kDemoSize);
            PaintHooks::PaintTo(*m_meter, window, kDemoSize);
            ASSERT_EQ(window.GetCalls().size(), ownColour ? 1u : 2u);
            if ( !ownColour )
            {
                const DrawCall& moving = window.GetCalls()[1];
                EXPECT_EQ(moving.kind, DrawCall::Blit);
                EXPECT_TRUE(moving.useMask);
                EXPECT_TRUE(wxRect(kDemoSize).Contains(moving.rect));
                EXPECT_TRUE(moving.rect.Contains(am::Hub(kDemoSize))) << "the hub lies over fill";
                EXPECT_LT(moving.rect.width * moving.rect.height, 200 * 200 / 4);
            }
            const DrawCall& blit = window.GetCalls()[0];
            EXPECT_EQ(blit.kind, DrawCall::Blit);
            EXPECT_EQ(blit.rect, wxRect(0, 0, 200, 200));
            EXPECT_EQ(blit.points[0], wxPoint(0, 0));
            EXPECT_EQ(blit.rop, wxCOPY);
            EXPECT_EQ(blit.useMask, !ownColour);
            if ( !buffer )
                buffer = &PaintHooks::Picture(*m_meter);
            EXPECT_EQ(&PaintHooks::Picture(*m_meter), buffer) << "the same buffer every time";
        }
        EXPECT_EQ(PaintHooks::Picture(*m_meter).GetSize(), kDemoSize);
        EXPECT_FALSE(PaintHooks::Picture(*m_meter).IsSameAs(wxNullBitmap));
    }
}

TEST_F(AngularMeterDrawing, AResizedWindowGetsItsWholeClientAreaInItsFirstBlit)
{
    for ( const wxSize& size : {wxSize(300, 260), wxSize(120, 90), kDemoSize} )
    {
        m_meter->SetSize(size);
        pwxtest::RecordingDC window(size);
        PaintHooks::PaintTo(*m_meter, window, m_meter->GetClientSize());
        // Then the moving parts, within it.
        ASSERT_EQ(window.GetCalls().size(), 2u);
        EXPECT_EQ(window.GetCalls()[0].rect, wxRect(size));
        EXPECT_EQ(PaintHooks::Picture(*m_meter).GetSize(), size) << "the buffer follows";
    }
}

// Handling the event without skipping it stops the default erase. The blit that follows covers
// what the meter owns, so an erase would only show as flicker between the two.
TEST_F(AngularMeterDrawing, EraseBackgroundIsConsumedWithoutDrawing)
{
    pwxtest::RecordingDC dc(kDemoSize);
    wxEraseEvent erase(m_meter->GetId(), &dc);
    erase.SetEventObject(m_meter);
    EXPECT_TRUE(m_meter->GetEventHandler()->ProcessEvent(erase));
    EXPECT_FALSE(erase.GetSkipped());
    EXPECT_TRUE(dc.GetCalls().empty());
}

TEST_F(AngularMeterDrawing, RepaintingAddsNoPensOrBrushesToTheCaches)
{
    ConfigureAsDemo(m_meter);
    pwxtest::RecordingDC window(kDemoSize);
    PaintHooks::PaintTo(*m_meter, window, kDemoSize);
    // Colours no other test uses, so the next paint has to add them to the caches.
    const wxColour needle(1, 2, 3);
    const wxColour sector(4, 5, 6);
    m_meter->SetNeedleColour(needle);
    m_meter->SetSectorColour(1, sector);

    const size_t pensBefore = pwxtest::CachedPenCount();
    const size_t brushesBefore = pwxtest::CachedBrushCount();
    PaintHooks::PaintTo(*m_meter, window, kDemoSize);
    const size_t pens = pwxtest::CachedPenCount();
    const size_t brushes = pwxtest::CachedBrushCount();
    // Windows smooths its needle with a pen kept apart from the toolkit's list (SolidPen()).
    EXPECT_EQ(pens, pensBefore + (pwx::detail::kSmoothing > 1 ? 0 : 1))
        << "the needle pen comes from the cache";
    EXPECT_EQ(brushes, brushesBefore + 2) << "the needle and sector brushes come from the cache";

    for ( int round = 0; round < 50; ++round )
        PaintHooks::PaintTo(*m_meter, window, kDemoSize);
    EXPECT_EQ(pwxtest::CachedPenCount(), pens);
    EXPECT_EQ(pwxtest::CachedBrushCount(), brushes);
}

// The setters store their values and leave the repaint to the SetValue() that ends a set-up, which
// saves a repaint for each setting. A host that changes a setting on its own has to refresh the
// meter or set a value before the change shows.
TEST(AngularMeterRepaint, OnlySetValueRequestsARepaintOfTheWholeWindow)
{
    pwxtest::TestFrame frame;
    auto* meter = new pwxtest::RefreshRecorder<pwxAngularMeter>(frame, wxID_ANY, "Focus me",
                                                                wxPoint(0, 0), kDemoSize, 0);
    meter->SetValueRange(0, 151);
    meter->SetAngleRange(-20, 200);
    meter->SetSectorCount(3);
    meter->SetSectorColour(1, kGreen);
    meter->SetTickCount(9);
    meter->SetNeedleColour(kRed);
    meter->SetLabelFont(LabelFont());
    meter->ShowValueText(false);
    EXPECT_TRUE(meter->GetRefreshes().empty());

    meter->SetValue(75);
    ASSERT_EQ(meter->GetRefreshes().size(), 1u);
    EXPECT_TRUE(meter->GetRefreshes()[0].eraseBackground);
    EXPECT_TRUE(meter->GetRefreshes()[0].wholeWindow);
}

// Pixels.

namespace {

// A point at @a radius from the demo dial's centre in the direction of dial angle @a degrees.
wxPoint OnDial(double degrees, double radius)
{
    // Rounds to the nearest pixel, where the layout truncates, so a point may differ from the
    // layout's by one pixel. The centre is fixed at (100, 100): this helper serves the 200 x 200
    // dial only.
    const pwx::DialPoint p = pwx::PointOnDial(100, 100, radius, pwx::DegreesToRadians(degrees));
    return wxPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
}

// Needs the demo settings with the needle red and at value 75. The sampled angles lie well inside
// their sectors: 16 in -20 to 53 1/3, 110 in 53 1/3 to 126 2/3, 163 in the rest, and 270 points
// straight down into the gap of the arc.
void ExpectDemoDial(const wxImage& image, const wxColour& fill)
{
    auto at = [&](const wxPoint& p) { return PixelAt(image, p.x, p.y); };
    // Sector interiors, inside the labels' ring and clear of the needle at 89 degrees.
    EXPECT_EQ(at(OnDial(16, 50)), kWhite) << "white sector";
    EXPECT_EQ(at(OnDial(110, 50)), kGreen) << "green sector";
    EXPECT_EQ(at(OnDial(163, 50)), kBlue) << "blue sector";
    EXPECT_EQ(at(OnDial(270, 60)), fill) << "the open bottom of the arc";
    // Needle and hub.
    EXPECT_EQ(at(OnDial(89, 40)), kRed) << "needle";
    EXPECT_EQ(at(OnDial(89, 80)), kRed) << "needle near its tip";
    // At radius 40, six degrees from the needle's axis is about 4 pixels aside, just enough to
    // clear its edge. It fails if the needle is drawn too wide.
    EXPECT_EQ(at(OnDial(95, 40)), kGreen) << "beside the needle";
    EXPECT_EQ(at(wxPoint(100, 100)), kWhite) << "hub";
}

}  // namespace

TEST_F(AngularMeterDrawing, TheDemoFaceReachesAnOffScreenBitmap)
{
    ConfigureAsDemo(m_meter);
    const wxColour fill = m_meter->GetBackgroundColour();
    const wxImage image = pwxtest::PaintOffScreen(
        kDemoSize, *wxBLACK, [&](wxDC& dc) { PaintHooks::Draw(*m_meter, dc, kDemoSize); });
    ExpectDemoDial(image, fill);
}

// Paints through the buffer and reads the buffer itself, so no window needs to be shown. The
// second paint has to remove the needle's old picture as well as draw the new one, at -20 + 219 =
// 199 degrees.
TEST_F(AngularMeterDrawing, TheNeedleMovesWithTheValueInTheBuffer)
{
    ConfigureAsDemo(m_meter, 0);
    pwxtest::RecordingDC window(kDemoSize);
    PaintHooks::PaintTo(*m_meter, window, kDemoSize);
    wxImage image = PaintHooks::Picture(*m_meter).ConvertToImage();
    EXPECT_EQ(PixelAt(image, OnDial(-20, 50).x, OnDial(-20, 50).y), kRed) << "at the start";

    m_meter->SetValue(151);
    PaintHooks::PaintTo(*m_meter, window, kDemoSize);
    image = PaintHooks::Picture(*m_meter).ConvertToImage();
    EXPECT_EQ(PixelAt(image, OnDial(199, 50).x, OnDial(199, 50).y), kRed) << "at 199 degrees";
    EXPECT_EQ(PixelAt(image, OnDial(16, 50).x, OnDial(16, 50).y), kWhite) << "no longer at 0";
}

TEST(AngularMeterOnScreen, PaintsTheDemoFaceIntoTheWindow)
{
    pwxtest::TestFrame frame(wxSize(240, 240));
    auto* meter = new pwxAngularMeter(frame, wxID_ANY, "Focus me", wxPoint(10, 10), kDemoSize, 0);
    ConfigureAsDemo(meter);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(meter));
    // The open part of the arc shows what the parent paints beside the meter.
    const wxColour parent = PixelAt(pwxtest::ReadClient(frame.Parent()), 5, 5);
    ExpectDemoDial(pwxtest::CaptureClient(meter), parent);
}

// The face's shape: what the window gets while the corners are left to the parent.

TEST(AngularMeterShape, HoldsEveryPixelTheFacePaintsOtherThanItsFill)
{
    pwxtest::TestFrame frame(wxSize(320, 320));
    auto* meter = new pwxAngularMeter(frame, wxID_ANY, "", wxPoint(0, 0), kDemoSize, 0);
    ConfigureAsDemo(meter, 140);
    meter->ShowValueText(true);
    const wxColour fill = meter->GetBackgroundColour();
    // Square as the demo, wide, tall (the radial elements reach past the ellipse), small, odd,
    // and far wider than tall (the toolkit widens the ring's outline with the ellipse).
    for ( const wxSize& client : {kDemoSize, wxSize(300, 150), wxSize(150, 300), wxSize(60, 60),
                                  wxSize(37, 91), wxSize(400, 40)} )
    {
        SCOPED_TRACE(testing::Message() << client.x << "x" << client.y);
        // Cleared to black first, so a pixel that the face does not paint at all differs from the
        // fill and fails the comparison below as well.
        const wxImage image = pwxtest::PaintOffScreen(
            client, *wxBLACK, [&](wxDC& dc) { PaintHooks::Draw(*meter, dc, client); });
        const wxRegion shape = am::FaceShape(client);
        int outside = 0;
        for ( int y = 0; y < client.y; ++y )
        {
            for ( int x = 0; x < client.x; ++x )
            {
                // Only pixels outside the shape are checked. Those are never copied to the window,
                // so they may hold nothing but the fill; anything else there would be cut off on
                // the screen. Fill pixels inside the shape are harmless.
                if ( shape.Contains(x, y) == wxInRegion )
                    continue;
                ++outside;
                ASSERT_EQ(PixelAt(image, x, y), fill) << "at " << x << ", " << y;
            }
        }
        // Where the circle lies within the ellipse (not taller than wide), the corners outside
        // the ellipse are left out: a fifth of the client area less the rim.
        if ( client.x < client.y )
            continue;
        // An ellipse leaves 1 - pi / 4, about 21 percent, of its rectangle uncovered. Asking for a
        // twelfth, about 8 percent, leaves room for the rim while a shape that is simply the full
        // rectangle, with nothing outside, still fails.
        EXPECT_GT(outside, client.x * client.y / 12);
        const wxPoint corners[] = {wxPoint(0, 0), wxPoint(client.x - 1, 0),
                                   wxPoint(0, client.y - 1), wxPoint(client.x - 1, client.y - 1)};
        for ( const wxPoint& corner : corners )
            EXPECT_EQ(shape.Contains(corner), wxOutRegion) << corner.x << ", " << corner.y;
    }
    // A few pixels past the ring on the demo dial's diagonal are outside it.
    EXPECT_EQ(am::FaceShape(kDemoSize).Contains(OnDial(45, 104)), wxOutRegion);
    // An empty client area gives an empty region, so a meter squeezed to nothing has no shape to
    // copy.
    EXPECT_TRUE(am::FaceShape(wxSize(0, 50)).IsEmpty());
}

// Sizes.

struct InitialSizeCase
{
    wxSize requested;
    wxSize expected;
    wxSize best;  // what a sizer asks of it: the requested size is also its minimum
};

TEST(AngularMeterSize, TheBestSizeIsTheDemosAndFillsWhatTheHostLeavesOpen)
{
    pwxtest::TestFrame frame(wxSize(400, 400));
    const InitialSizeCase cases[] = {
        {wxDefaultSize, kDemoSize, kDemoSize},
        {wxSize(-1, 150), wxSize(200, 150), kDemoSize},
        {wxSize(120, -1), wxSize(120, 200), kDemoSize},
        {wxSize(300, 260), wxSize(300, 260), wxSize(300, 260)},
    };
    // A side given as -1 takes the demo's 200 while the other side is kept. The best size changes
    // only when both sides are given: 120 x -1 makes a control of 120 x 200 whose best size is
    // still 200 x 200.
    for ( const InitialSizeCase& c : cases )
    {
        auto* meter = new pwxAngularMeter(frame, wxID_ANY, "", wxPoint(0, 0), c.requested, 0);
        SCOPED_TRACE(testing::Message() << c.requested.x << ", " << c.requested.y);
        EXPECT_EQ(meter->GetSize(), c.expected);
        EXPECT_EQ(meter->GetBestSize(), c.best);
        meter->Destroy();
    }

    // A sizer gives a meter made at the default size its best size, and keeps it there.
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* meter = new pwxAngularMeter(frame, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0);
    sizer->Add(meter);
    frame.Parent()->SetSizer(sizer);
    frame.Parent()->Layout();
    EXPECT_EQ(meter->GetSize(), kDemoSize);
    // Settings that change the look must not change the best size, or a sizer would move the
    // host's layout whenever a tick count or font was set.
    meter->SetTickCount(30);
    meter->SetLabelFont(wxFont(20, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    EXPECT_EQ(meter->GetBestSize(), kDemoSize) << "the face is drawn for any size";
}

// The true background and the size on the screen.

namespace {

// Pixels inside the four corners of @a window's client area, clear of the ring.
std::vector<wxPoint> CornersOf(const wxSize& client)
{
    // Two pixels in from each corner. On the 200 x 200 dial such a point is about 138 pixels from
    // the centre, far beyond the ring at 100.
    return {wxPoint(2, 2), wxPoint(client.x - 3, 2), wxPoint(2, client.y - 3),
            wxPoint(client.x - 3, client.y - 3)};
}

}  // namespace

struct BackgroundCase
{
    const char* name;
    // Left as wxNullColour, a field means that no colour is set, which the test tells by IsOk().
    // The case with both colours shows that the meter's own wins over the parent's.
    wxColour parentLater;  // given to the parent after the meter was made, if ok
    wxColour own;          // given to the meter itself, if ok
};

void PrintTo(const BackgroundCase& c, std::ostream* os)
{
    *os << c.name;
}

class AngularMeterBackground : public testing::TestWithParam<BackgroundCase>
{};

TEST_P(AngularMeterBackground, TheCornersShowTheParentUnlessTheMeterHasAColourOfItsOwn)
{
    const BackgroundCase& c = GetParam();
    pwxtest::TestFrame frame(wxSize(240, 240));
    auto* meter = new pwxAngularMeter(frame, wxID_ANY, "", wxPoint(20, 20), kDemoSize, 0);
    ConfigureAsDemo(meter);
    if ( c.parentLater.IsOk() )
        frame.Parent()->SetBackgroundColour(c.parentLater);
    if ( c.own.IsOk() )
        meter->SetBackgroundColour(c.own);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(meter));
    frame.Parent()->Refresh();
    frame.Parent()->Update();

    // What the parent itself paints, read beside the meter: under the default theme not even
    // the colour it reports.
    const wxColour parent = PixelAt(pwxtest::ReadClient(frame.Parent()), 5, 5);
    if ( c.parentLater.IsOk() )
    {
        EXPECT_EQ(parent, c.parentLater);
    }
    const wxImage image = pwxtest::CaptureClient(meter);
    const wxColour corners = c.own.IsOk() ? c.own : parent;
    for ( const wxPoint& p : CornersOf(kDemoSize) )
        EXPECT_EQ(PixelAt(image, p.x, p.y), corners) << p.x << ", " << p.y;
    // So does the open part of the arc under the ring, which is fill: left to the parent
    // too, the seam between the two would show under the theme, which paints the parent in a
    // colour other than the one it reports.
    ExpectDemoDial(image, corners);
}

TEST(AngularMeterOnScreen, ShowsTheMovingPartsOverTheFillItLeavesToTheParent)
{
    pwxtest::TestFrame frame(wxSize(240, 240));
    auto* meter = new pwxAngularMeter(frame, wxID_ANY, "", wxPoint(20, 20), kDemoSize, 0);
    ConfigureAsDemo(meter);
    meter->ShowValueText(true);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(meter));
    const wxColour fill = meter->GetBackgroundColour();
    wxColour parent = PixelAt(pwxtest::ReadClient(frame.Parent()), 5, 5);
    if ( parent == fill )
    {
        // Windows paints a panel in the colour it reports: a colour the parent is given later
        // tells its pixels from the fill instead.
        frame.Parent()->SetBackgroundColour(wxColour(200, 120, 40));
        frame.Parent()->Refresh();
        frame.Parent()->Update();
        pwxtest::Pump(50);
        parent = PixelAt(pwxtest::ReadClient(frame.Parent()), 5, 5);
    }
    ASSERT_NE(parent, fill) << "the theme paints the parent in another colour than it reports";
    // Below the arc, where the face is fill: the value text, and the needle of a value past
    // either end of the range, whose whole shaft lies there; and the needle at the ends, at
    // the edge of the sectors. Each new value repaints only what it moves.
    for ( int value : {75, -60, 0, 151, 230, 75} )
    {
        meter->SetValue(value);
        meter->Update();
        const wxImage screen = pwxtest::ReadClient(meter);
        const wxImage picture = PaintHooks::Picture(*meter).ConvertToImage();
        int drawn = 0;
        int wrong = 0;
        for ( int y = 0; y < kDemoSize.y; ++y )
        {
            for ( int x = 0; x < kDemoSize.x; ++x )
            {
                const wxColour p = PixelAt(picture, x, y);
                const wxColour shown = PixelAt(screen, x, y);
                if ( p != fill )
                    drawn += 1, wrong += shown != p;
                else
                    wrong += shown != parent;
            }
        }
        EXPECT_GT(drawn, 40) << "value " << value;
        EXPECT_EQ(wrong, 0) << "value " << value;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AngularMeterBackground,
    testing::Values(BackgroundCase{"theme", wxNullColour, wxNullColour},
                    BackgroundCase{"parent coloured later", wxColour(200, 60, 90), wxNullColour},
                    BackgroundCase{"own colour", wxColour(200, 60, 90), wxColour(30, 90, 160)}),
    [](const testing::TestParamInfo<BackgroundCase>& param) {
        // GoogleTest accepts only letters, digits and underscores in a test name, so "parent
        // coloured later" becomes "parent_coloured_later". The cast is needed because isalnum() is
        // undefined for negative values of char.
        std::string name;
        for ( const char* ch = param.param.name; *ch; ++ch )
            name += std::isalnum(static_cast<unsigned char>(*ch)) ? *ch : '_';
        return name;
    });

TEST(AngularMeterOnScreen, ResizedItRepaintsTheWholeFaceAtTheNewSize)
{
    pwxtest::TestFrame frame(wxSize(320, 320));
    auto* meter = new pwxAngularMeter(frame, wxID_ANY, "", wxPoint(0, 0), kDemoSize, 0);
    ConfigureAsDemo(meter);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(meter));

    // 1.5 times the size, with no repaint asked for but what the resize brings.
    const wxSize large(300, 300);
    meter->SetSize(large);
    const wxPoint centre = am::Centre(large);
    // The resize is painted when the event loop gets to it, so the screen is polled. White at
    // (150, 150) is a sure sign of the new face: in the old one that point lay at 225 degrees, in
    // the open part of the arc.
    ASSERT_TRUE(pwxtest::PumpUntil([&] {
        const wxImage now = pwxtest::ReadClient(meter);
        return now.GetSize() == large && PixelAt(now, centre.x, centre.y) == kWhite;
    })) << "the hub at the new centre";
    // Read without repainting, unlike CaptureClient(), which would paint the whole window itself
    // and hide a resize that left part of it stale.
    const wxImage image = pwxtest::ReadClient(meter);

    auto at = [&](double degrees, double radius) {
        const pwx::DialPoint p =
            pwx::PointOnDial(centre.x, centre.y, radius, pwx::DegreesToRadians(degrees));
        return PixelAt(image, static_cast<int>(std::lround(p.x)),
                       static_cast<int>(std::lround(p.y)));
    };
    EXPECT_EQ(at(16, 75), kWhite) << "white sector";
    EXPECT_EQ(at(110, 75), kGreen) << "green sector";
    EXPECT_EQ(at(163, 120), kBlue) << "blue sector, past the old size";
    EXPECT_EQ(at(89, 60), kRed) << "needle";
    EXPECT_EQ(at(89, 135), kRed) << "needle near its tip, past the old size";

    // Every tick and label where the geometry puts them at the new size: the tick's middle is
    // dark, and so is some of the text beside its anchor.
    const auto dark = [&](int x, int y) {
        // All three channels have to be low. The dial's white, green, blue and red each have a
        // channel at 255 and do not count, while black lines and text still do when smoothing has
        // lightened them somewhat.
        const wxColour c = PixelAt(image, x, y);
        return c.Red() < 128 && c.Green() < 128 && c.Blue() < 128;
    };
    for ( const am::Tick& tick : am::Ticks(9, kMin, kMax, kStart, kEnd, large) )
    {
        SCOPED_TRACE(testing::Message() << "tick at " << tick.angle);
        const wxPoint middle = (tick.inner + tick.outer) / 2;
        // Any dark pixel in the 3 x 3 block around the middle will do, since truncated end points
        // and the halved sum can put the line a pixel aside.
        bool tickSeen = false;
        for ( int dy = -1; dy <= 1; ++dy )
            for ( int dx = -1; dx <= 1; ++dx )
                tickSeen = tickSeen || dark(middle.x + dx, middle.y + dy);
        EXPECT_TRUE(tickSeen);
        // The label runs from its anchor along the dial, its glyphs inward of it.
        const pwx::DialPoint along =
            pwx::PointOnDial(0, 0, 8, pwx::DegreesToRadians(tick.angle + 90));
        const pwx::DialPoint inward = pwx::PointOnDial(0, 0, -5, pwx::DegreesToRadians(tick.angle));
        // Counts dark pixels in a 13 x 13 box, 8 pixels along the text from its anchor and 5
        // inward. For the top tick the anchor is (140, 12), so the box sits around (148, 17). More
        // than three dark pixels are asked for, which does not depend on the exact glyphs of the
        // installed font.
        int labelPixels = 0;
        for ( int i = -6; i <= 6; ++i )
        {
            for ( int j = -6; j <= 6; ++j )
            {
                const int x = static_cast<int>(tick.anchor.x + along.x + inward.x) + i;
                const int y = static_cast<int>(tick.anchor.y + along.y + inward.y) + j;
                labelPixels += dark(x, y) ? 1 : 0;
            }
        }
        EXPECT_GT(labelPixels, 3);
    }
    // The ring's outline on the new circle, and the corners left to the parent.
    const pwx::DialPoint rim = pwx::PointOnDial(centre.x, centre.y, 149, pwx::DegreesToRadians(45));
    bool rimSeen = false;
    for ( int dy = -1; dy <= 1; ++dy )
        for ( int dx = -1; dx <= 1; ++dx )
            rimSeen = rimSeen || dark(static_cast<int>(rim.x) + dx, static_cast<int>(rim.y) + dy);
    EXPECT_TRUE(rimSeen) << "the ring";
    // The panel is 320 pixels square and the meter now covers 300 of them, so (310, 310) is still
    // the parent's own pixel.
    const wxColour parent = PixelAt(pwxtest::ReadClient(frame.Parent()), 310, 310);
    for ( const wxPoint& p : CornersOf(large) )
        EXPECT_EQ(PixelAt(image, p.x, p.y), parent) << p.x << ", " << p.y;
}

TEST(AngularMeterNeedle, IsDrawnWithinTheEdgeBoundOfItsSpecifiedDrawing)
{
    pwxtest::TestFrame frame(wxSize(320, 320));
    // The returned value goes into the test report under the name "worst". The same bound, 1.0, is
    // then applied to the needle as the screen shows it.
    RecordProperty("worst", pwxtest::dialneedle::ExpectDrawingsWithinBound(frame, 1.0));
    pwxtest::dialneedle::ExpectScreenWithinBound(frame, 1.0);
}

// A new value repaints only the moving parts, and the screen shows what a full repaint shows.

namespace {

struct PartialDialCase
{
    const char* name;
    // The text is a second moving part beside the needle: its old digits have to be cleared as
    // well as the new ones drawn.
    bool valueText;
    bool parentBehind;         // the corners show the parent (a shaped copy)
    bool rightToLeft = false;  // in a right-to-left window, which mirrors what it paints
};

void PrintTo(const PartialDialCase& c, std::ostream* os)
{
    *os << c.name;
}

class AngularMeterPartialRepaint : public ::testing::TestWithParam<PartialDialCase>
{};

}  // namespace

TEST_P(AngularMeterPartialRepaint, EachNewValueLeavesTheScreenAsAFullRepaintDoes)
{
    const PartialDialCase& c = GetParam();
    pwxtest::TestFrame frame(wxSize(260, 260));
    auto* meter = new pwxtest::RefreshRecorder<pwxAngularMeter>(frame, wxID_ANY, "Focus me",
                                                                wxPoint(10, 10), kDemoSize, 0);
    ConfigureAsDemo(meter, 75);
    meter->ShowValueText(c.valueText);
    if ( !c.parentBehind )
        meter->SetBackgroundColour(kCyan);
    if ( c.rightToLeft )
        meter->SetLayoutDirection(wxLayout_RightToLeft);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(meter));
    // Paints the whole window now, so that the first step starts from a complete picture with no
    // repaint pending that could cover up a rectangle too small.
    meter->Refresh();
    meter->Update();

    // Small and large steps both ways, to the limits and past them, and back. A small step
    // moves the needle a few degrees at most.
    const std::vector<pwxtest::ValueStep> steps = {
        {76, true}, {74, true},  {73, true},   {151, false}, {150, true}, {400, true}, {0, false},
        {1, true},  {-50, true}, {120, false}, {119, true},  {9, false},  {75, false}};
    // The bounds {1, 1} ask for exactly one rectangle a step, and by default not the whole window.
    // Small steps follow the angle, not the value: 150 to 400 moves the offset from 218 to 582,
    // 364 degrees, so the needle goes once round and lands 4 degrees further.
    EXPECT_EQ(pwxtest::ValueStepsDifference(*meter, steps,
                                            [&](int value) { meter->SetValue(value); }, {1, 1}),
              "");
}

// A partial repaint is right only if nothing but the needle and the text has changed since the
// last paint. After a setter, the next SetValue() must ask for the whole window, or the old ticks,
// sectors or labels would remain outside the repainted part.
TEST_P(AngularMeterPartialRepaint, ASettingChangedBeforeTheValueRepaintsTheWholeFace)
{
    const PartialDialCase& c = GetParam();
    pwxtest::TestFrame frame(wxSize(260, 260));
    auto* meter = new pwxtest::RefreshRecorder<pwxAngularMeter>(frame, wxID_ANY, "Focus me",
                                                                wxPoint(10, 10), kDemoSize, 0);
    ConfigureAsDemo(meter, 75);
    meter->ShowValueText(c.valueText);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(meter));
    meter->Refresh();
    meter->Update();

    const std::function<void()> settings[] = {
        [&] { meter->SetTickCount(4); },         [&] { meter->SetSectorColour(0, kBlue); },
        [&] { meter->SetNeedleColour(kBlack); }, [&] { meter->ShowValueText(!c.valueText); },
        [&] { meter->SetValueRange(0, 300); },
    };
    // Counted up before each use, so each SetValue() brings a value different from the last: 71
    // for the first setting, 75 for the fifth.
    int value = 70;
    for ( const auto& change : settings )
    {
        change();
        // Cleared after the setting and before the value, so that the single call expected below
        // is the one made by SetValue().
        meter->ClearRefreshes();
        meter->SetValue(++value);
        ASSERT_EQ(meter->GetRefreshes().size(), 1u);
        EXPECT_TRUE(meter->GetRefreshes()[0].wholeWindow) << value;
        // Also repaints the whole window, which ends the round: the next setting starts from an
        // up-to-date face and has to cause the whole repaint by itself.
        EXPECT_EQ(pwxtest::PartialRepaintDifference(meter), "") << value;
    }
}

// These names go into the test names as they are, so they may hold only letters, digits and
// underscores and must differ from one another.
INSTANTIATE_TEST_SUITE_P(Cases, AngularMeterPartialRepaint,
                         ::testing::Values(PartialDialCase{"text", true, true},
                                           PartialDialCase{"plain", false, true},
                                           PartialDialCase{"ownColour", true, false},
                                           PartialDialCase{"rightToLeft", true, true, true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });
