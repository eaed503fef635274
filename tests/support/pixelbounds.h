#ifndef PWXTEST_PIXELBOUNDS_H
#define PWXTEST_PIXELBOUNDS_H

// The rule under which a control may draw a shape with cheaper calls than the ones its
// drawing is specified with: the pixels may differ from the specified drawing's by at most a
// bound per channel (32/255), and only at the shape's edge, where anti-aliasing blends the
// shape's colour with what lies under it.

#include <wx/image.h>

#include <string>

namespace pwxtest {

/// The most a channel of a pixel drawn by cheaper calls may differ from the specified drawing.
constexpr int kEdgeBound = 32;

/// Whether pixel (x, y) of @a reference lies on an edge: within one pixel of a change of
/// colour, that is, some pixel among its 8 neighbours (those inside the image) is of another
/// colour than its own. A blend of anti-aliasing always is; the inside of a shape and of its
/// background, a pixel or more away from any blend, is not.
bool IsEdgePixel(const wxImage& reference, int x, int y);

/// How @a actual departs from @a reference (of the same size).
struct EdgeDeparture
{
    int differing = 0;  ///< pixels that differ at all
    int worst = 0;      ///< the largest difference of a channel, 0..255
    int faults = 0;     ///< pixels that break the rule: off the edge, or past the bound
    std::string first;  ///< the first fault, "" when there is none

    bool Holds() const { return faults == 0; }
};

/// Compares @a actual with @a reference under the rule: every pixel that differs is an edge
/// pixel of @a reference (IsEdgePixel()) and differs by at most @a bound in every channel.
/// Images of different sizes break it at once.
EdgeDeparture CompareAtEdges(const wxImage& reference, const wxImage& actual,
                             int bound = kEdgeBound);

}  // namespace pwxtest

#endif  // PWXTEST_PIXELBOUNDS_H
