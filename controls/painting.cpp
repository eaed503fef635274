#include "pwx/detail/painting.h"

#include <wx/image.h>

#ifdef __WXGTK3__
#include <dlfcn.h>
#endif
#ifdef __WXMSW__
#include <wx/msw/private.h>
#include <wx/rawbmp.h>
#include <uxtheme.h>
#endif

#include <algorithm>
#include <cmath>

namespace pwx::detail {

const wxPen& SolidPen(const wxColour& colour, int width)
{
    return *wxThePenList->FindOrCreatePen(colour, width, wxPENSTYLE_SOLID);
}

const wxBrush& SolidBrush(const wxColour& colour)
{
    return *wxTheBrushList->FindOrCreateBrush(colour, wxBRUSHSTYLE_SOLID);
}

wxFont DrawableFont(const wxFont& font, double scale)
{
    if ( !font.IsOk() )
        return font;
    // The toolkit's text is laid out at 96 pixels to the inch of 72 points. At a scale above 1
    // it scales the font by the screen's scale and then draws it into a picture of that scale:
    // a face of 12288 points on a screen of scale 2 fails as one of 49152 does at scale 1.
    const double times = std::max(1.0, scale);
    const double limit = kMaxTextPixels * 72.0 / 96.0 / (times * times);
    if ( !(font.GetFractionalPointSize() > limit) )
        return font;
    wxFont drawable(font);
    drawable.SetFractionalPointSize(limit);
    return drawable;
}

wxSize UsableSize(const wxSize& requested, const wxSize& fallback)
{
    return wxSize(requested.x > 0 ? requested.x : fallback.x,
                  requested.y > 0 ? requested.y : fallback.y);
}

wxSize NonNegativeSize(const wxSize& size)
{
    const auto side = [](int length) { return length < wxDefaultCoord ? 0 : length; };
    return wxSize(side(size.x), side(size.y));
}

double PictureScale(const wxWindow& window)
{
#ifdef __WXMSW__
    // A window's coordinates are its screen's pixels on Windows, whatever its DPI, and its
    // contexts draw them one to one: a host scales its sizes itself (FromDIP()), and a picture
    // of twice the pixels would have only its top left quarter drawn. The content scale is 1.
    const double scale = window.GetContentScaleFactor();
#else
    const double scale = window.GetDPIScaleFactor();
#endif
    // A window not yet realized may answer nothing usable; its pictures are then ordinary.
    return std::isfinite(scale) && scale >= 1.0 ? scale : 1.0;
}

wxSize DeviceSize(const wxSize& size, double scale)
{
    if ( scale == 1.0 )
        return size;
    const auto side = [scale](int logical) {
        const double device = std::ceil(logical * scale);
        return device < kMaxPictureSide + 1.0 ? static_cast<int>(device) : kMaxPictureSide + 1;
    };
    return wxSize(side(size.x), side(size.y));
}

namespace {

// Where the window lies within its top-level window, from the positions the toolkit keeps
// (asking the X server would cost a round trip a repaint).
int TopOffsetInTopLevel(const wxWindow& window)
{
    int y = 0;
    for ( const wxWindow* w = &window; w && !w->IsTopLevel(); w = w->GetParent() )
        y += w->GetPosition().y;
    return y;
}

int FloorToBand(int y)
{
    return (y >= 0 ? y : y - (kInvalidBand - 1)) / kInvalidBand * kInvalidBand;
}

}  // namespace

void RefreshFaceRect(wxWindow& window, const wxRect& area)
{
    wxRect target = area;
    // The face shows as drawn in a right-to-left window, whose columns both toolkits count
    // from the right edge.
    if ( window.GetLayoutDirection() == wxLayout_RightToLeft )
        target.x = window.GetClientSize().x - area.x - area.width;
    if ( !target.IsEmpty() )
    {
        const int offset = TopOffsetInTopLevel(window);
        const int top = FloorToBand(offset + target.y) - offset;
        const int bottom = FloorToBand(offset + target.GetBottom()) + kInvalidBand - offset;
        target.y = std::max(0, top);
        target.height = std::min(window.GetClientSize().y, bottom) - target.y;
        if ( target.height <= 0 )
            return;  // wholly above or below the client area
    }
    window.RefreshRect(target);
}

bool UpdateWithoutWaiting(wxWindow& window)
{
#ifdef __WXGTK3__
    // GDK is loaded with the toolkit; found at run time, its functions need neither its headers
    // nor a link of its own, and a process where they cannot be found keeps the toolkit's way.
    using ProcessUpdates = void (*)(GdkWindow*, int);
    using GetDisplay = void* (*)(GdkWindow*);
    using Flush = void (*)(void*);
    static const auto processUpdates =
        reinterpret_cast<ProcessUpdates>(dlsym(RTLD_DEFAULT, "gdk_window_process_updates"));
    static const auto getDisplay =
        reinterpret_cast<GetDisplay>(dlsym(RTLD_DEFAULT, "gdk_window_get_display"));
    static const auto flush = reinterpret_cast<Flush>(dlsym(RTLD_DEFAULT, "gdk_display_flush"));
    if ( !processUpdates || !getDisplay || !flush || !window.IsShownOnScreen() )
        return false;
    const wxSize size = window.GetSize();
    GdkWindow* drawing = window.GTKGetDrawingWindow();
    if ( !HasArea(size) || !drawing )
        return false;
    processUpdates(drawing, 1);
    // Sent now, as the toolkit's Update() sends it, rather than at the next turn of the loop.
    flush(getDisplay(drawing));
    return true;
#else
    (void)window;
    return false;
#endif
}

bool CanHoldPicture(const wxSize& size, double scale)
{
    if ( !HasArea(size) || !(scale >= 1.0) )
        return false;
    const wxSize device = DeviceSize(size, scale);
    return device.x <= kMaxPictureSide && device.y <= kMaxPictureSide &&
           static_cast<long>(device.x) * device.y <= kMaxPictureArea;
}

std::unique_ptr<wxBitmap> ClearSprite(const wxSize& size, double scale)
{
    if ( !CanHoldPicture(size, scale) )
        return std::make_unique<wxBitmap>();
    wxImage clear(DeviceSize(size, scale));
    if ( !clear.IsOk() )
        return std::make_unique<wxBitmap>();
    clear.InitAlpha();
    std::fill_n(clear.GetAlpha(), clear.GetWidth() * clear.GetHeight(), 0);
    return std::make_unique<wxBitmap>(clear, 32, scale);
}

void PaintParentBehind(wxDC& window, const wxRect& area)
{
#ifdef __WXMSW__
    wxWindow* control = window.GetWindow();
    wxWindow* parent = control ? control->GetParent() : nullptr;
    if ( !parent || area.IsEmpty() )
        return;
    window.SetPen(*wxTRANSPARENT_PEN);
    window.SetBrush(SolidBrush(parent->GetBackgroundColour()));
    window.DrawRectangle(area);
    // The parent erases into the control's context moved to its own coordinates, through its
    // erase handler or its themed brush; a parent that erases nothing leaves the colour. A
    // mirrored context would take the parent's pixels from the mirrored place: the colour
    // serves there.
    if ( window.GetLayoutDirection() == wxLayout_RightToLeft )
        return;
    RECT rect;
    wxCopyRectToRECT(area, rect);
    ::DrawThemeParentBackground(GetHwndOf(control), static_cast<HDC>(window.GetHDC()), &rect);
#else
    (void)window;
    (void)area;
#endif
}

#ifdef __WXMSW__
namespace {

// GDI draws no alpha: every pixel it covers gets an alpha of 0, and Windows copies a picture
// with alpha as premultiplied, so that the drawing would be added to what lies under it and
// what it leaves would cover. Before a drawing, the transparent pixels are marked opaque black;
// after it, a pixel still so marked is left transparent, and one GDI covered (alpha 0) is made
// opaque. GDI draws without anti-aliasing: a pixel is covered or not.
void MarkClearPixels(wxBitmap& bitmap)
{
    wxAlphaPixelData data(bitmap);
    if ( !data )
        return;
    wxAlphaPixelData::Iterator p(data);
    for ( int y = 0; y < data.GetHeight(); ++y )
    {
        wxAlphaPixelData::Iterator row = p;
        for ( int x = 0; x < data.GetWidth(); ++x, ++p )
        {
            if ( p.Alpha() != 0 )
                continue;
            p.Red() = p.Green() = p.Blue() = 0;
            p.Alpha() = wxALPHA_OPAQUE;
        }
        p = row;
        p.OffsetY(data, 1);
    }
}

void SettleDrawnPixels(wxBitmap& bitmap)
{
    wxAlphaPixelData data(bitmap);
    if ( !data )
        return;
    wxAlphaPixelData::Iterator p(data);
    for ( int y = 0; y < data.GetHeight(); ++y )
    {
        wxAlphaPixelData::Iterator row = p;
        for ( int x = 0; x < data.GetWidth(); ++x, ++p )
        {
            if ( p.Alpha() == wxALPHA_OPAQUE && p.Red() == 0 && p.Green() == 0 && p.Blue() == 0 )
                p.Alpha() = wxALPHA_TRANSPARENT;
            else if ( p.Alpha() == wxALPHA_TRANSPARENT )
                p.Alpha() = wxALPHA_OPAQUE;
        }
        p = row;
        p.OffsetY(data, 1);
    }
}

}  // namespace
#endif

void KeptPicture::DropContexts()
{
    m_dc.reset();
#ifdef __WXMSW__
    if ( m_drawingAlpha && m_bitmap )
        SettleDrawnPixels(*m_bitmap);
    m_drawingAlpha = false;
#endif
}

void KeptPicture::Make(const wxSize& size, int depth, double scale)
{
    DropContexts();
    m_unshaped = wxNullBitmap;
    m_bitmap.reset();
    // Asked for a larger picture, the toolkit makes one all the same and asserts only when a
    // context is opened on it.
    if ( !CanHoldPicture(size, scale) )
        return;
    m_bitmap = std::make_unique<wxBitmap>();
    if ( scale == 1.0 )
        m_bitmap->Create(size.x, size.y, depth);
    else
        m_bitmap->CreateWithDIPSize(size, scale, depth);
}

bool KeptPicture::Fit(const wxSize& size, int depth, double scale)
{
    if ( !CanHoldPicture(size, scale) )
        return false;
    if ( !IsOk() || GetSize() != size || GetScale() != scale )
        Make(size, depth, scale);
    return true;
}

wxSize KeptPicture::GetSize() const
{
    if ( !IsOk() )
        return wxSize(0, 0);
    return m_bitmap->GetScaleFactor() == 1.0 ? m_bitmap->GetSize() : m_bitmap->GetLogicalSize();
}

void KeptPicture::Adopt(std::unique_ptr<wxBitmap> bitmap)
{
    DropContexts();
    m_unshaped = wxNullBitmap;
    m_bitmap = std::move(bitmap);
}

void KeptPicture::Reset()
{
    DropContexts();
    m_unshaped = wxNullBitmap;
    m_bitmap.reset();
}

wxMemoryDC& KeptPicture::DC()
{
#ifdef __WXMSW__
    // A copy reads the sprite as drawn.
    if ( m_drawingAlpha )
        DropContexts();
#endif
    if ( !m_dc )
        m_dc = std::make_unique<wxMemoryDC>(*m_bitmap);
    return *m_dc;
}

wxMemoryDC& KeptPicture::FreshDC()
{
    DropContexts();
    return DC();
}

wxDC& KeptPicture::Drawing()
{
#ifdef __WXMSW__
    if ( !m_drawingAlpha && m_bitmap && m_bitmap->HasAlpha() )
    {
        DropContexts();
        MarkClearPixels(*m_bitmap);
        m_dc = std::make_unique<wxMemoryDC>(*m_bitmap);
        m_drawingAlpha = true;
        return *m_dc;
    }
    if ( m_drawingAlpha )
        return *m_dc;
#endif
    return DC();
}

wxDC& KeptPicture::FreshDrawing()
{
    DropContexts();
    return Drawing();
}

const wxBitmap& KeptPicture::Bitmap()
{
    DropContexts();
    if ( !m_bitmap )
        return wxNullBitmap;
    if ( !m_bitmap->GetMask() )
        return *m_bitmap;
    // Dropping the mask of a shared bitmap gives the copy pixels of its own.
    m_unshaped = *m_bitmap;
    m_unshaped.SetMask(nullptr);
    return m_unshaped;
}

void KeptPicture::SetShape(const wxBitmap& shape, const wxColour& free)
{
    // The mask must go onto the bitmap itself: set while a context shares it, it would go onto
    // a copy that the context does not draw into.
    // Made first: @a shape may be what Bitmap() gave.
    auto* mask = new wxMask(shape, free);
    DropContexts();
    m_bitmap->SetMask(mask);
    m_unshaped = wxNullBitmap;
}

void KeptPicture::ClearShape()
{
    if ( !HasShape() )
        return;
    DropContexts();
    m_unshaped = wxNullBitmap;
    m_bitmap->SetMask(nullptr);
}

#ifdef __WXMSW__
namespace {

// Windows mirrors a picture copied into a right-to-left context, as it mirrors the context's
// coordinates, where GTK mirrors only where the picture goes: a face is composed left to right
// and is to show as drawn, so that Windows is given the picture mirrored. Copies the left
// @a w x @a h of @a picture (selected into no context) so to @a window's origin, a
// right-to-left context, through the picture's mask when @a shaped.
void CopyMirrored(wxDC& window, int w, int h, const wxBitmap& picture, bool shaped)
{
    const wxImage image = picture.ConvertToImage().Mirror(true);
    if ( !image.IsOk() )
        return;
    wxBitmap mirrored(image, image.HasAlpha() ? 32 : -1, picture.GetScaleFactor());
    if ( !mirrored.IsOk() )
        return;
    wxMemoryDC copy(mirrored);
    const int x = static_cast<int>(mirrored.GetLogicalWidth()) - w;
    window.Blit(0, 0, w, h, &copy, x, 0, wxCOPY, shaped);
}

}  // namespace
#endif

void KeptPicture::CopyShapedTo(wxDC& window, const wxSize& client)
{
    if ( !HasShape() )
    {
        CopyTo(window, client);
        return;
    }
    const wxSize size = GetSize();
    const int w = std::min(client.x, size.x);
    const int h = std::min(client.y, size.y);
    if ( !HasArea(wxSize(w, h)) )
        return;
    PaintParentBehind(window, wxRect(0, 0, w, h));
    if ( m_greyed )
    {
        CopyGreyedTo(window, w, h, true);
        return;
    }
#ifdef __WXMSW__
    if ( window.GetLayoutDirection() == wxLayout_RightToLeft )
    {
        DropContexts();
        CopyMirrored(window, w, h, *m_bitmap, true);
        return;
    }
#endif
    window.Blit(0, 0, w, h, &DC(), 0, 0, wxCOPY, true);
}

void KeptPicture::CopyTo(wxDC& window, const wxSize& client)
{
    const wxSize size = GetSize();
    const int w = std::min(client.x, size.x);
    const int h = std::min(client.y, size.y);
    if ( !IsOk() || !HasArea(wxSize(w, h)) )
        return;
    if ( m_greyed )
    {
        CopyGreyedTo(window, w, h, false);
        return;
    }
#ifdef __WXMSW__
    if ( window.GetLayoutDirection() == wxLayout_RightToLeft )
    {
        DropContexts();
        CopyMirrored(window, w, h, *m_bitmap, false);
        return;
    }
#endif
    window.Blit(0, 0, w, h, &DC(), 0, 0, wxCOPY, false);
}

void KeptPicture::CopyGreyedTo(wxDC& window, int w, int h, bool shaped)
{
    // Read from the picture's own pixels, without the mask, which the image would fill with
    // its mask colour. The toolkit's disabled look only lightens each channel: the grey comes
    // first.
    const wxImage image = Bitmap().ConvertToImage().ConvertToGreyscale().ConvertToDisabled();
    if ( !image.IsOk() )
        return;
    wxBitmap greyed(image, image.HasAlpha() ? 32 : -1, m_bitmap->GetScaleFactor());
    if ( !greyed.IsOk() )
        return;
    if ( shaped )
        greyed.SetMask(new wxMask(*m_bitmap->GetMask()));
#ifdef __WXMSW__
    if ( window.GetLayoutDirection() == wxLayout_RightToLeft )
    {
        CopyMirrored(window, w, h, greyed, shaped);
        return;
    }
#endif
    wxMemoryDC source(greyed);
    window.Blit(0, 0, w, h, &source, 0, 0, wxCOPY, shaped);
}

void DrawFocusIndicator(wxDC& dc, const wxSize& client, const wxColour& behind)
{
    const wxRect rect(kFocusInset, kFocusInset, client.x - 2 * kFocusInset,
                      client.y - 2 * kFocusInset);
    if ( rect.width < 2 || rect.height < 2 )
        return;
    const bool dark = behind.IsOk() && behind.GetLuminance() < 0.5;
    dc.SetPen(*wxThePenList->FindOrCreatePen(dark ? *wxWHITE : *wxBLACK, 1, wxPENSTYLE_DOT));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(rect);
}

std::vector<wxRect> FocusIndicatorStrips(const wxSize& client)
{
    const wxRect rect(kFocusInset, kFocusInset, client.x - 2 * kFocusInset,
                      client.y - 2 * kFocusInset);
    if ( rect.width < 2 || rect.height < 2 )
        return {};
    return {wxRect(rect.x - 1, rect.y - 1, rect.width + 2, 3),
            wxRect(rect.x - 1, rect.GetBottom() - 1, rect.width + 2, 3),
            wxRect(rect.x - 1, rect.y - 1, 3, rect.height + 2),
            wxRect(rect.GetRight() - 1, rect.y - 1, 3, rect.height + 2)};
}

}  // namespace pwx::detail
