#ifndef PWX_DIALANGLE_H
#define PWX_DIALANGLE_H

/// @file
/// The dial-angle convention shared by pwxAngularMeter and pwxAngularRegulator.
///
/// A dial angle a, in degrees, points from the dial's centre towards (-cos a, -sin a) in window
/// coordinates (y grows downwards): 0 points left, 90 up, 180 right and 270 down, so growing
/// angles turn clockwise. Both dials convert angles only through the functions below.

#include <cmath>
#include <pwx/export.h>

namespace pwx {

/// Pi for every degree-to-radian conversion, as 4 atan(1): the same last bit on every platform.
inline const double kPi = 4.0 * std::atan(1.0);

/// @a degrees in radians, as (degrees x pi) / 180: the order fixes the last bit (89 degrees).
inline double DegreesToRadians(double degrees)
{
    return degrees * kPi / 180.0;
}

/// A point in window coordinates, before any truncation to pixels.
struct PWX_EXPORT DialPoint
{
    /// Growing to the right.
    double x;
    /// Growing downwards, as window coordinates do.
    double y;
};

/// The point @a radius away from (@a cx, @a cy) in the direction of the dial angle @a radians:
/// (cx - radius cos a, cy - radius sin a).
inline DialPoint PointOnDial(double cx, double cy, double radius, double radians)
{
    return {cx - radius * std::cos(radians), cy - radius * std::sin(radians)};
}

}  // namespace pwx

#endif  // PWX_DIALANGLE_H
