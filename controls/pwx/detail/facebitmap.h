#ifndef PWX_DETAIL_FACEBITMAP_H
#define PWX_DETAIL_FACEBITMAP_H

/// @file
/// The pictures the bitmap controls draw, and the buffer they compose them in. Not a stable
/// API: hosts use the controls' own headers.

#include "pwx/detail/painting.h"

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/colour.h>

#include <algorithm>
#include <utility>
#include <pwx/export.h>

namespace pwx::detail {

/// One picture of a bitmap control: either a bitmap the host lends (drawn as it is, at its own
/// logical size, on every screen) or a bundle the control keeps (drawn from the bundle's bitmap
/// for the device size, so that a bundle with a 2x image shows that image's own pixels on a
/// screen of scale 2, and its 1x image, as the lent form would, on an ordinary one).
class PWX_EXPORT FaceBitmap
{
public:
    FaceBitmap() = default;
    /// Lends @a bitmap, which may be null: the host keeps it alive, and a change to it in place
    /// shows at the next paint.
    explicit FaceBitmap(const wxBitmap* bitmap)
        : m_lent(bitmap)
    {
    }
    /// Keeps @a bundle, by value: the host need not keep anything alive.
    explicit FaceBitmap(const wxBitmapBundle& bundle)
        : m_bundle(bundle)
    {
    }

    /// The bitmap to draw into a context of @a scale device pixels per logical pixel, through
    /// DrawFaceBitmap(); null when there is none that IsOk(), and for a bundle whose size no
    /// picture can have at that scale (CanHoldPicture()), which the bundle is never asked for.
    /// The bundle's choice is kept until the scale changes.
    const wxBitmap* At(double scale) const;
    /// The logical size the picture covers when drawn (DrawnSize() of a lent bitmap); (0, 0)
    /// when there is nothing to draw.
    wxSize GetSize() const;

private:
    const wxBitmap* m_lent = nullptr;
    wxBitmapBundle m_bundle;
    mutable wxBitmap m_chosen;           // the bundle's bitmap for m_chosenScale
    mutable double m_chosenScale = 0.0;  // 0 before the first choice
};

/// The logical size of what DrawFaceBitmap() draws of @a bitmap: its device size divided by
/// its scale factor, each side rounded down to whole logical pixels, so that the part drawn
/// covers whole device pixels of the bitmap (a 33 x 33 bitmap of scale 2 draws its top-left
/// 32 x 32 pixels, 16 x 16 logical ones). (0, 0), nothing drawn, for a bitmap that is not
/// IsOk(), one whose scale factor is not a positive number, and one whose device or logical
/// size no picture can have (CanHoldPicture(): a side over 32767 pixels, say 32432 x 6 pixels
/// at scale 0.5), which no context can draw.
PWX_EXPORT wxSize DrawnSize(const wxBitmap& bitmap);

/// Whether @a bitmap has a mask of its own (device) size, the only kind DrawFaceBitmap() draws
/// through.
PWX_EXPORT bool HasFittingMask(const wxBitmap& bitmap);

/// Draws @a bitmap at the origin of @a dc through its mask, as wxDC::DrawBitmap does, without
/// leaving a second copy of its pixels in it. wxGTK keeps a bitmap made from an image (a file,
/// an XPM) as a pixbuf, and the first drawing adds a cairo surface of the same pixels, which
/// stays with the bitmap for good: for a lent bitmap, a copy the host's bitmap carries because
/// the control drew it. Drawn from a copy made for the paint, the surface goes with the copy.
///
/// Whatever the host made: only DrawnSize() of the bitmap is drawn (nothing for (0, 0)), and a
/// mask of another size than the bitmap is ignored, the bitmap drawn whole as if it had none
/// (the toolkit reads a mask over the bitmap's area, past the end of a smaller one).
PWX_EXPORT void DrawFaceBitmap(wxDC& dc, const wxBitmap& bitmap);

/// The largest width and the largest height among @a first and @a rest, each on its own: the
/// size that holds every one of them.
template <class... Sizes>
wxSize LargestOf(const wxSize& first, const Sizes&... rest)
{
    wxSize largest = first;
    ((largest.x = std::max(largest.x, rest.x), largest.y = std::max(largest.y, rest.y)), ...);
    return largest;
}

/// Whether a picture of logical size @a picture, drawn at the origin, stays inside a client area
/// of @a client: nothing of it needs cutting off.
inline bool FitsIn(const wxSize& picture, const wxSize& client)
{
    return picture.x <= client.x && picture.y <= client.y;
}

/// The depth of a bitmap control's buffer: with alpha, so that what the face leaves to the
/// parent can stay transparent and the parent's own pixels show through the copy.
constexpr int kFaceBufferDepth = 32;

/// Paints the background of a face drawn straight into a window's paint context @a dc, over a
/// client area of @a client: nothing for a face whose free pixels show the parent behind it
/// (the parent's own pixels stay there), else the solid @a background.
PWX_EXPORT void PaintFaceBackground(wxDC& dc, const wxSize& client, bool showParentBehind,
                                    const wxColour& background);

/// Clears @a picture (a buffer of kFaceBufferDepth, made) to transparent, for a face whose
/// free pixels show the parent behind it, or else to the solid @a background, and gives the
/// context to draw the face into it with (KeptPicture::Drawing()).
PWX_EXPORT wxDC& ClearFaceBuffer(KeptPicture& picture, bool showParentBehind,
                                 const wxColour& background);

}  // namespace pwx::detail

#endif  // PWX_DETAIL_FACEBITMAP_H
