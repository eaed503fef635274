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

/// How far a channel of a face drawn anti-aliased where the port's own drawing is not (Windows,
/// kSmoothing) may stand outside the blends CompareAsBlends() allows: a few steps of rounding
/// in the blends of a sprite laid over the face.
constexpr int kBlendSlack = 16;

/// How far from a change of colour in the plain drawing the anti-aliased face may differ from
/// it: the smoothed face has cairo's geometry, whose ellipses reach a pixel further right and
/// down than GDI's, and so a pixel beside GDI's edge may be a blend of the colours a pixel
/// further on.
constexpr int kBlendReach = 2;

/// Compares @a actual, a face drawn anti-aliased, with @a reference, the plain drawing of the
/// same face, under the rule that anti-aliasing only blends the colours that meet at an edge:
/// every pixel that differs has, within @a reach pixels of it in @a reference, pixels of more
/// than one colour, and each of its channels lies within that channel's range among them,
/// widened by @a slack. A blend of the colours on either side of an edge always does; a pixel
/// moved by more than @a reach, or of a colour from elsewhere, does not. Where a moving part's
/// blended edge lets through what the plain drawing's part covers whole (a line under the
/// needle), @a under, the plain drawing with the part elsewhere, shows it: the colours within
/// reach in it count as well. The fields count as for CompareAtEdges().
EdgeDeparture CompareAsBlends(const wxImage& reference, const wxImage& actual,
                              const wxImage& under = wxImage(), int reach = kBlendReach,
                              int slack = kBlendSlack);

}  // namespace pwxtest

#endif  // PWXTEST_PIXELBOUNDS_H
