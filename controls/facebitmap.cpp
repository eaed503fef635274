#include "pwx/detail/facebitmap.h"

#include <wx/dc.h>
#include <wx/pen.h>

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
        m_chosen = m_bundle.GetBitmap(DeviceSize(m_bundle.GetDefaultSize(), scale));
        m_chosenScale = scale;
    }
    return m_chosen.IsOk() ? &m_chosen : nullptr;
}

wxSize FaceBitmap::GetSize() const
{
    if ( m_lent )
        return m_lent->IsOk() ? m_lent->GetLogicalSize() : wxSize(0, 0);
    return m_bundle.IsOk() ? m_bundle.GetDefaultSize() : wxSize(0, 0);
}

void DrawFaceBitmap(wxDC& dc, const wxBitmap& bitmap)
{
    // A monochrome bitmap is drawn in the context's text colours, made anew at each drawing.
    if ( bitmap.GetDepth() == 1 )
    {
        dc.DrawBitmap(bitmap, 0, 0, true);
        return;
    }
    // The copy has the pixels in the form the bitmap keeps them, its mask and its scale; the
    // toolkit takes its rectangle in logical pixels.
    const wxBitmap passing = bitmap.GetSubBitmap(wxRect(bitmap.GetLogicalSize()));
    dc.DrawBitmap(passing.IsOk() ? passing : bitmap, 0, 0, true);
}

void PaintFaceBackground(wxDC& dc, const wxSize& client, bool showParentBehind,
                         const wxColour& background)
{
    if ( showParentBehind )
        return;
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(SolidBrush(background));
    dc.DrawRectangle(wxPoint(0, 0), client);
}

void ClearFaceBuffer(wxDC& dc, bool showParentBehind, const wxColour& background)
{
    // The toolkit clears by replacing the pixels, alpha included, not by drawing over them.
    dc.SetBackground(SolidBrush(showParentBehind ? wxTransparentColour : background));
    dc.Clear();
}

}  // namespace pwx::detail
