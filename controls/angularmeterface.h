#ifndef PWX_ANGULARMETERFACE_H
#define PWX_ANGULARMETERFACE_H

// What the dial meter keeps between paints: the buffer its paints compose in, its static face,
// where the last paint drew over it, the hub drawn once over transparency, the shape of the face
// on the window and what the window shows. Private to the library: none of it is the meter's
// contract, and the public header holds no picture.

#include "pwx/angularmeter.h"
#include "pwx/detail/painting.h"

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace pwx::detail {

/// Everything a paint of the dial draws that no value changes, as it stands when the face is
/// drawn.
struct AngularMeterFaceKey
{
    wxSize client;
    double scale;  // device pixels per logical pixel of the pictures
    int valueMin;
    int valueMax;
    int startAngle;
    int endAngle;
    int tickCount;
    int sectorCount;
    std::array<wxColour, pwx::angularmeter::kSectorSlots> sectorColours;
    wxFont font;
    wxColour textColour;  // unset: the context's default
    wxColour fillColour;
    wxColour borderColour;

    bool operator==(const AngularMeterFaceKey& other) const;
};

/// What the hub sprite shows: the needle colour it is outlined with, its size and its scale.
struct AngularMeterHubKey
{
    wxColour colour;
    wxSize size;
    double scale;

    bool operator==(const AngularMeterHubKey& other) const;
};

/// The dial's buffer and the face under its moving parts. The face (frame, sectors, radii,
/// ticks and labels) is the costly part of a paint, the labels above all, and changes only with
/// the settings: it is drawn once and copied back into the buffer under each paint's needle.
/// Meters of the same settings, size and scale share one face and one hub sprite
/// (SharedPicture), drawn by the first of them to paint; each keeps only its own buffer and
/// shape. A meter whose settings change moves to the pictures of its new look and leaves the
/// others theirs; a meter destroyed leaves its face to the others that show it, so a page of
/// like dials costs one face, not one each. The face and the hub sprite stay selected into
/// contexts of their own between paints, which only read them: making a context costs about as
/// much as the copy.
class AngularMeterFace
{
public:
    /// Pixels around the outline of the needle and the hub that their drawing may touch.
    static constexpr int kMargin = 3;

    /// The picture each paint composes in, of the last paint's client size and scale; null
    /// (not ok) while the client area has no width or height or is past what a picture holds.
    KeptPicture& Buffer() { return m_buffer; }

    /// Brings the buffer (of the key's client size and scale) back to the bare face for @a key,
    /// drawing the face first with @a drawFace (through DrawSmoothed()), when the key differs from
    /// the one it was drawn for. A buffer that holds the last paint over the same face gets
    /// back only where that paint drew over it.
    void Restore(const AngularMeterFaceKey& key,
                 const std::function<void(wxDC&, FaceLayer)>& drawFace);

    /// Lays the hub over the buffer at @a hub: drawn by @a drawHub into the rectangle it is
    /// given, over transparency, at @a scale, again only when the needle @a colour it is
    /// outlined with or the scale changes.
    void LayHub(const wxRect& hub, const wxColour& colour, double scale,
                const std::function<void(wxDC&, const wxRect&)>& drawHub);

    /// Records that the paint drew over the face only within @a area (the needle's outline,
    /// the hub and the value text, with their margins): the next Restore() copies back just
    /// that much.
    void DrewOver(const wxRect& area);
    /// Records that the paint drew where the face cannot tell: the next Restore() copies the
    /// whole face.
    void DrewOverAnywhere() { m_movingArea = wxRect(); }

    /// Records what a paint of the window showed: the face for @a key, the moving parts in
    /// @a needle colour, with the value text when @a text, all within @a area.
    void Showed(const AngularMeterFaceKey& key, const wxColour& needle, bool text,
                const wxRect& area);
    /// Where the window shows the moving parts, when it shows the face for @a key and the
    /// moving parts as @a needle and @a text ask: a new value then needs only that area and
    /// the new one repainted. An empty rectangle when the window may show anything else (no
    /// paint yet, or a setting changed since).
    wxRect ShownArea(const AngularMeterFaceKey& key, const wxColour& needle, bool text) const;

    /// Gives the buffer (restored from this face) the shape of the face's pixels other than
    /// @a free, the fill: again only when the face or the buffer's picture changed since.
    void ShapeLike(const wxColour& free);
    /// Records that the buffer was given another shape: the next ShapeLike() gives it anew.
    void ForgetShape() { m_shaped = false; }

    /// The face last restored from, null before any: for the tests, which check that meters
    /// of the same settings share it.
    const KeptPicture* FacePicture();
    /// How many meters share that face (0 before any).
    long FaceHolders() const { return m_face.Holders(); }

private:
    // Its context is kept from a paint on, until Picture() hands the bitmap out: making one
    // costs as much as a good part of the paint.
    KeptPicture m_buffer;
    SharedPicture<AngularMeterFaceKey> m_face;
    // Where the last paint drew over the face in the buffer; empty when the whole buffer may
    // differ from the face (no paint yet, the face drawn again, the value text shown).
    wxRect m_movingArea;
    // The hub with a margin for its rim, in the needle colour it was drawn with.
    SharedPicture<AngularMeterHubKey> m_hubSprite;
    // What the last paint of the window showed; m_shownArea empty before any.
    std::unique_ptr<AngularMeterFaceKey> m_shownKey;
    wxColour m_shownNeedle;
    bool m_shownText = false;
    wxRect m_shownArea;
    // The buffer's shape was taken from the face last restored from, for m_shapeFree.
    bool m_shaped = false;
    wxColour m_shapeFree;
};

}  // namespace pwx::detail

#endif  // PWX_ANGULARMETERFACE_H
