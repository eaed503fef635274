#include "pwx/detail/painting.h"

#include <wx/image.h>

#include <algorithm>

namespace pwx::detail {

const wxPen& SolidPen(const wxColour& colour, int width)
{
    return *wxThePenList->FindOrCreatePen(colour, width, wxPENSTYLE_SOLID);
}

const wxBrush& SolidBrush(const wxColour& colour)
{
    return *wxTheBrushList->FindOrCreateBrush(colour, wxBRUSHSTYLE_SOLID);
}

wxSize UsableSize(const wxSize& requested, const wxSize& fallback)
{
    return wxSize(requested.x > 0 ? requested.x : fallback.x,
                  requested.y > 0 ? requested.y : fallback.y);
}

bool CanHoldPicture(const wxSize& size)
{
    return HasArea(size) && size.x <= kMaxPictureSide && size.y <= kMaxPictureSide &&
           static_cast<long>(size.x) * size.y <= kMaxPictureArea;
}

std::unique_ptr<wxBitmap> ClearSprite(const wxSize& size)
{
    if ( !CanHoldPicture(size) )
        return std::make_unique<wxBitmap>();
    wxImage clear(size);
    if ( !clear.IsOk() )
        return std::make_unique<wxBitmap>();
    clear.InitAlpha();
    std::fill_n(clear.GetAlpha(), clear.GetWidth() * clear.GetHeight(), 0);
    return std::make_unique<wxBitmap>(clear, 32);
}

void KeptPicture::Make(const wxSize& size, int depth)
{
    m_dc.reset();
    m_bitmap.reset();
    // Asked for a larger picture, the toolkit makes one all the same and asserts only when a
    // context is opened on it.
    if ( CanHoldPicture(size) )
        m_bitmap = std::make_unique<wxBitmap>(size.x, size.y, depth);
}

bool KeptPicture::Fit(const wxSize& size, int depth)
{
    if ( !CanHoldPicture(size) )
        return false;
    if ( !m_bitmap || m_bitmap->GetSize() != size )
        Make(size, depth);
    return true;
}

void KeptPicture::Adopt(std::unique_ptr<wxBitmap> bitmap)
{
    m_dc.reset();
    m_bitmap = std::move(bitmap);
}

void KeptPicture::Reset()
{
    m_dc.reset();
    m_bitmap.reset();
}

wxMemoryDC& KeptPicture::DC()
{
    if ( !m_dc )
        m_dc = std::make_unique<wxMemoryDC>(*m_bitmap);
    return *m_dc;
}

wxMemoryDC& KeptPicture::FreshDC()
{
    m_dc.reset();
    return DC();
}

const wxBitmap& KeptPicture::Bitmap()
{
    m_dc.reset();
    return m_bitmap ? *m_bitmap : wxNullBitmap;
}

void KeptPicture::CopyTo(wxDC& window, const wxSize& client)
{
    const wxSize size = GetSize();
    const int w = std::min(client.x, size.x);
    const int h = std::min(client.y, size.y);
    if ( !IsOk() || !HasArea(wxSize(w, h)) )
        return;
    window.Blit(0, 0, w, h, &DC(), 0, 0, wxCOPY, false);
}

}  // namespace pwx::detail
