#include "pwx/detail/facebitmap.h"

#include <wx/dc.h>
#include <wx/pen.h>

#include <cmath>

namespace pwx::detail {

const wxBitmap* FaceBitmap::At(double scale) const
{
    if ( m_lent )
        return m_lent->IsOk() ? m_lent : nullptr;
    if ( !m_bundle.IsOk() )
        return nullptr;
    if ( m_chosenScale != scale )
    {
        // Asked for its device size, the bundle gives the bitmap it has of that size (a host's
        // 2x image) or one it scales, marked with the scale so that it covers its logical size.
        // Asked for a size no picture can have, it would make that bitmap all the same, and
        // every context it is drawn into would fail.
        const wxSize size = m_bundle.GetDefaultSize();
        m_chosen = CanHoldPicture(size) && CanHoldPicture(size, scale)
                       ? m_bundle.GetBitmap(DeviceSize(size, scale))
                       : wxBitmap();
        m_chosenScale = scale;
    }
    return m_chosen.IsOk() ? &m_chosen : nullptr;
}

wxSize FaceBitmap::GetSize() const
{
    if ( m_lent )
        return DrawnSize(*m_lent);
    if ( !m_bundle.IsOk() || !CanHoldPicture(m_bundle.GetDefaultSize()) )
        return wxSize(0, 0);
    return m_bundle.GetDefaultSize();
}

wxSize DrawnSize(const wxBitmap& bitmap)
{
    if ( !bitmap.IsOk() )
        return wxSize(0, 0);
    const wxSize device = bitmap.GetSize();
    const double scale = bitmap.GetScaleFactor();
    if ( !(scale > 0.0) || !std::isfinite(scale) || !CanHoldPicture(device) )
        return wxSize(0, 0);
    // Rounded down: the toolkit cuts a part of a bitmap in whole device pixels, and the part
    // drawn must lie within the bitmap. Its own logical size is rounded to the nearest.
    const double width = std::floor(device.x / scale);
    const double height = std::floor(device.y / scale);
    if ( width > kMaxPictureSide || height > kMaxPictureSide )
        return wxSize(0, 0);
    const wxSize logical(static_cast<int>(width), static_cast<int>(height));
    return CanHoldPicture(logical) ? logical : wxSize(0, 0);
}

bool HasFittingMask(const wxBitmap& bitmap)
{
    // The toolkit tells a mask's size only through a bitmap made of it: a copy of the mask's
    // pixels, a byte or so each, beside the copy of the bitmap's that each paint makes anyway.
    const wxMask* mask = bitmap.IsOk() ? bitmap.GetMask() : nullptr;
    return mask && mask->GetBitmap().GetSize() == bitmap.GetSize();
}

void DrawFaceBitmap(wxDC& dc, const wxBitmap& bitmap)
{
    const wxSize drawn = DrawnSize(bitmap);
    if ( !HasArea(drawn) )
        return;
    // The toolkit reads a mask over the bitmap's whole area, wherever the mask ends: one of
    // another size is dropped from a copy made for the paint, and the host's bitmap keeps it.
    wxBitmap source = bitmap;
    if ( source.GetMask() && !HasFittingMask(source) )
        source.SetMask(nullptr);
    // A monochrome bitmap is drawn in the context's text colours, made anew at each drawing.
    if ( source.GetDepth() == 1 && drawn == source.GetLogicalSize() )
    {
        dc.DrawBitmap(source, 0, 0, true);
        return;
    }
    // The copy has the pixels in the form the bitmap keeps them, its mask and its scale; the
    // toolkit takes its rectangle in logical pixels. A copy that the toolkit cannot make is
    // not drawn.
    const wxBitmap passing = source.GetSubBitmap(wxRect(drawn));
    if ( passing.IsOk() )
        dc.DrawBitmap(passing, 0, 0, true);
}

void PaintFaceBackground(wxDC& dc, const wxSize& client, bool showParentBehind,
                         const wxColour& background)
{
    if ( showParentBehind )
    {
        PaintParentBehind(dc, wxRect(client));
        return;
    }
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(SolidBrush(background));
    dc.DrawRectangle(wxPoint(0, 0), client);
}

wxDC& ClearFaceBuffer(KeptPicture& picture, bool showParentBehind, const wxColour& background)
{
#ifdef __WXMSW__
    // A bitmap of 32 bits that wxMSW makes has no alpha of its own, and its clear to the
    // transparent colour leaves it opaque black: a sprite is transparent from the start, and
    // its drawing keeps the alpha that GDI does not write.
    if ( showParentBehind )
    {
        picture.Adopt(ClearSprite(picture.GetSize(), picture.GetScale()));
        return picture.Drawing();
    }
#endif
    // The toolkit clears by replacing the pixels, alpha included, not by drawing over them.
    wxMemoryDC& dc = picture.DC();
    dc.SetBackground(SolidBrush(showParentBehind ? wxTransparentColour : background));
    dc.Clear();
    return dc;
}

}  // namespace pwx::detail
