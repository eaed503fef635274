#ifndef PWX_DIALANGLE_H
#define PWX_DIALANGLE_H

/// @file
/// The dial-angle convention shared by pwxAngularMeter and pwxAngularRegulator.
///
/// A dial angle a, in degrees, points from the dial's centre towards (-cos a, -sin a) in window
/// coordinates, where y grows downwards: 0 points left (9 o'clock), 90 straight up, 180 right and
/// 270 straight down, so increasing angles turn clockwise on the screen. Every conversion of a dial
/// angle goes through the functions below, so the two dials can never disagree about a direction.

#include <cmath>
#include <pwx/export.h>

namespace pwx {

/// The constant of every degree-to-radian conversion. Written as 4 atan(1) rather than M_PI
/// so that the last bit of every angle is the same on every platform's maths library.
inline const double kPi = 4.0 * std::atan(1.0);

/// @a degrees in radians, as degrees x pi / 180: the product is formed first, and that order
/// decides the last bit of angles such as 89 degrees.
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
