#include <pwx/dialangle.h>

#include <gtest/gtest.h>

namespace {

struct DirectionCase
{
    double degrees;
    double x;  // expected direction of a unit radius from the origin
    double y;
};

// Window coordinates: y grows downwards, so "up" is negative y.
const DirectionCase kDirections[] = {
    {0, -1, 0},    // left
    {90, 0, -1},   // up
    {180, 1, 0},   // right
    {270, 0, 1},   // down
    {-90, 0, 1},   // also down: negative angles turn anticlockwise
    {360, -1, 0},  // a full turn is the same direction
};

TEST(DialAngle, PointsLeftUpRightDownAsTheAngleGrowsClockwise)
{
    for ( const auto& c : kDirections )
    {
        const auto p = pwx::PointOnDial(0, 0, 1, pwx::DegreesToRadians(c.degrees));
        EXPECT_NEAR(p.x, c.x, 1e-12) << c.degrees;
        EXPECT_NEAR(p.y, c.y, 1e-12) << c.degrees;
    }
}

TEST(DialAngle, PointsAreOffsetFromTheCentreByTheRadius)
{
    const auto p = pwx::PointOnDial(100, 50, 30, pwx::DegreesToRadians(90));
    EXPECT_NEAR(p.x, 100, 1e-12);
    EXPECT_NEAR(p.y, 20, 1e-12);
}

}  // namespace
