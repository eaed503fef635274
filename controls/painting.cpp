#include "pwx/detail/painting.h"

#include <wx/image.h>

#ifdef __WXGTK3__
#include <dlfcn.h>
#endif
#ifdef __WXMSW__
#include <wx/dcclient.h>
#include <wx/msw/private.h>
#include <wx/region.h>
#include <wx/rawbmp.h>
#include <uxtheme.h>
#endif

#include <algorithm>
#include <cmath>
#include <deque>

namespace pwx::detail {

namespace {

// Set while DrawnLarge() draws a picture at several times its pixels.
bool g_drawingLarge = false;

#ifdef __WXMSW__
// The pens of a drawing at several times the pixels: GDI draws a pen of one pixel made the
// ordinary way (a cosmetic pen) one device pixel wide at any scale, a hairline a quarter of a
// pixel wide once reduced; a geometric pen, slower, is as wide as the scale makes it, and
// rounds its ends and joins as cairo does. Kept, like the toolkit's list, while the program
// runs; a deque keeps the pens in place as it grows.
const wxPen& GeometricPen(const wxColour& colour, int width)
{
    static auto* pens = new std::deque<wxPen>;
    for ( const wxPen& pen : *pens )
        if ( pen.GetColour() == colour && pen.GetWidth() == width )
            return pen;
    pens->emplace_back(wxPenInfo(colour, width).HighQuality());
    return pens->back();
}
#endif

}  // namespace

const wxPen& SolidPen(const wxColour& colour, int width)
{
#ifdef __WXMSW__
    if ( g_drawingLarge )
        return GeometricPen(colour, width);
#endif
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

wxImage BlockAverage(const wxImage& image, int factor)
{
    if ( !image.IsOk() || factor <= 1 )
        return image;
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    const int reducedWidth = (w + factor - 1) / factor;
    const int reducedHeight = (h + factor - 1) / factor;
    wxImage reduced(reducedWidth, reducedHeight, false);
    if ( !reduced.IsOk() )
        return reduced;
    const bool alpha = image.HasAlpha();
    if ( alpha )
        reduced.InitAlpha();
    const unsigned char* rgb = image.GetData();
    const unsigned char* a = alpha ? image.GetAlpha() : nullptr;
    unsigned char* out = reduced.GetData();
    unsigned char* outAlpha = alpha ? reduced.GetAlpha() : nullptr;
    // One row of blocks summed at a time, its sums four to a block.
    std::vector<unsigned> sums(static_cast<size_t>(reducedWidth) * 4);
    for ( int ry = 0; ry < reducedHeight; ++ry )
    {
        std::fill(sums.begin(), sums.end(), 0U);
        const int top = ry * factor;
        const int bottom = std::min(h, top + factor);
        for ( int y = top; y < bottom; ++y )
        {
            const size_t row = static_cast<size_t>(y) * static_cast<size_t>(w);
            for ( int x = 0; x < w; ++x )
            {
                const unsigned char* p = rgb + 3 * (row + static_cast<size_t>(x));
                unsigned* sum = &sums[4 * static_cast<size_t>(x / factor)];
                sum[0] += p[0];
                sum[1] += p[1];
                sum[2] += p[2];
                if ( a )
                    sum[3] += a[row + static_cast<size_t>(x)];
            }
        }
        for ( int rx = 0; rx < reducedWidth; ++rx )
        {
            const int left = rx * factor;
            const auto count =
                static_cast<unsigned>((std::min(w, left + factor) - left) * (bottom - top));
            const unsigned* sum = &sums[4 * static_cast<size_t>(rx)];
            const size_t at = static_cast<size_t>(ry) * static_cast<size_t>(reducedWidth) +
                              static_cast<size_t>(rx);
            for ( int c = 0; c < 3; ++c )
                out[3 * at + static_cast<size_t>(c)] =
                    static_cast<unsigned char>((sum[c] + count / 2) / count);
            if ( outAlpha )
                outAlpha[at] = static_cast<unsigned char>((sum[3] + count / 2) / count);
        }
    }
    return reduced;
}

namespace {

// The most pixels a strip drawn large has: 16 MB of them at a time, whatever the picture's
// size.
constexpr long kStripPixels = 1L << 22;

// @a factor, or a smaller one that keeps a row of a picture @a width device pixels wide within
// the longest side a picture can have.
int UsableFactor(int width, int factor)
{
    return std::max(1, std::min(factor, kMaxPictureSide / std::max(1, width)));
}

// The first @a half columns of @a image, and its first @a half rows where @a rows, made copies
// of the one after them.
void RepeatEdges(wxImage& image, int half, bool rows)
{
    const int w = image.GetWidth();
    const int h = image.GetHeight();
    if ( half <= 0 || w <= half || h <= half )
        return;
    unsigned char* data = image.GetData();
    const auto at = [data, w](int x, int y) {
        return data +
               3 * (static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x));
    };
    for ( int y = 0; y < h; ++y )
        for ( int x = 0; x < half; ++x )
            std::copy_n(at(half, y), 3, at(x, y));
    if ( rows )
        for ( int y = 0; y < half; ++y )
            std::copy_n(at(0, half), 3 * static_cast<size_t>(w), at(0, y));
}

// What @a draw draws over @a background at @a factor times the device pixels of a picture of
// @a device size and @a scale, reduced to that size; not IsOk() where a picture cannot be made.
// The drawing is moved by half a pixel where the context asks for it (DrawSmoothed()); a
// drawing that clears its picture then leaves that half pixel along the top and the left,
// which takes the pixels beside it where @a covers says the drawing covers the picture.
wxImage DrawnLarge(const wxSize& device, double scale, int factor, const wxColour& background,
                   const std::function<void(wxDC&)>& draw, bool covers)
{
    wxImage result(device.x, device.y, false);
    if ( !result.IsOk() )
        return result;
    const long rowPixels = static_cast<long>(device.x) * factor * factor;
    const int rows =
        static_cast<int>(std::max(1L, std::min<long>(device.y, kStripPixels / rowPixels)));
    int half = 0;
    for ( int top = 0; top < device.y; top += rows )
    {
        const int height = std::min(rows, device.y - top);
        wxBitmap large(device.x * factor, height * factor, 24);
        if ( !large.IsOk() )
            return wxImage();
        large.SetScaleFactor(scale);
        {
            wxMemoryDC dc(large);
            dc.SetBackground(SolidBrush(background));
            dc.Clear();
            // GDI centres a pen of N pixels on its coordinates, where its 1-pixel pen covers
            // the pixel right of and below them; cairo, through the toolkit's graphics
            // context, moves odd pens by half a pixel itself.
            half = dc.GetGraphicsContext() ? 0 : factor / 2;
            dc.SetUserScale(factor, factor);
#ifdef __WXMSW__
            // The toolkit moves GDI's drawing by the device origin itself, in whole logical
            // pixels: the half pixel goes to GDI's own viewport, which the toolkit leaves be.
            ::SetViewportOrgEx(static_cast<HDC>(dc.GetHDC()), half, half - top * factor, nullptr);
#else
            dc.SetDeviceOrigin(half, half - top * factor);
#endif
            g_drawingLarge = true;
            draw(dc);
            g_drawingLarge = false;
        }
        wxImage drawn = large.ConvertToImage();
        if ( covers )
            RepeatEdges(drawn, half, top == 0);
        const wxImage reduced = BlockAverage(drawn, factor);
        if ( !reduced.IsOk() )
            return wxImage();
        result.Paste(reduced, 0, top);
    }
    return result;
}

}  // namespace

void DrawSmoothed(KeptPicture& picture, const std::function<void(wxDC&, FaceLayer)>& draw,
                  int factor)
{
    if ( factor <= 1 )
    {
        draw(picture.FreshDrawing(), FaceLayer::Whole);
        return;
    }
    const wxBitmap& bitmap = picture.Bitmap();
    if ( !bitmap.IsOk() )
        return;
    const wxSize device = bitmap.GetSize();
    const double scale = bitmap.GetScaleFactor();
    factor = UsableFactor(device.x, factor);
    const wxImage image = factor > 1 ? DrawnLarge(
                                           device, scale, factor, *wxBLACK,
                                           [&draw](wxDC& dc) { draw(dc, FaceLayer::Shapes); }, true)
                                     : wxImage();
    const wxBitmap smooth = image.IsOk() ? wxBitmap(image, -1, scale) : wxBitmap();
    if ( !smooth.IsOk() )
    {
        draw(picture.FreshDrawing(), FaceLayer::Whole);
        return;
    }
    wxDC& dc = picture.FreshDrawing();
    dc.DrawBitmap(smooth, 0, 0);
    draw(dc, FaceLayer::Text);
}

std::unique_ptr<wxBitmap> SmoothSprite(const wxSize& size, double scale,
                                       const std::function<void(wxDC&)>& draw, int factor)
{
    if ( !CanHoldPicture(size, scale) )
        return std::make_unique<wxBitmap>();
    const wxSize device = DeviceSize(size, scale);
    factor = UsableFactor(device.x, factor);
    wxImage overBlack;
    wxImage overWhite;
    if ( factor > 1 )
    {
        overBlack = DrawnLarge(device, scale, factor, *wxBLACK, draw, false);
        overWhite = DrawnLarge(device, scale, factor, *wxWHITE, draw, false);
    }
    if ( !overBlack.IsOk() || !overWhite.IsOk() )
    {
        KeptPicture sprite;
        sprite.Adopt(ClearSprite(size, scale));
        if ( sprite.IsOk() )
            draw(sprite.Drawing());
        return std::make_unique<wxBitmap>(sprite.Bitmap());
    }
    // Over black a pixel shows its colour times its coverage; over white that plus white times
    // what it leaves uncovered. Where the two differ in a channel by d, 255 - d is the alpha.
    wxImage sprite(device.x, device.y, false);
    sprite.InitAlpha();
    const unsigned char* black = overBlack.GetData();
    const unsigned char* white = overWhite.GetData();
    unsigned char* rgb = sprite.GetData();
    unsigned char* alpha = sprite.GetAlpha();
    const size_t pixels = static_cast<size_t>(device.x) * static_cast<size_t>(device.y);
    for ( size_t i = 0; i < pixels; ++i )
    {
        int uncovered = 0;
        for ( size_t c = 0; c < 3; ++c )
            uncovered = std::max(uncovered, white[3 * i + c] - black[3 * i + c]);
        const int opacity = wxALPHA_OPAQUE - uncovered;
        alpha[i] = static_cast<unsigned char>(opacity);
        for ( size_t c = 0; c < 3; ++c )
            rgb[3 * i + c] = static_cast<unsigned char>(
                opacity == 0 ? 0 : std::min(255, (black[3 * i + c] * 255 + opacity / 2) / opacity));
    }
    return std::make_unique<wxBitmap>(sprite, 32, scale);
}

void DrawSmoothlyOver(wxDC& target, const wxRect& area, double scale,
                      const std::function<void(wxDC&)>& draw, int factor)
{
    if ( factor <= 1 )
    {
        draw(target);
        return;
    }
    const std::unique_ptr<wxBitmap> sprite = SmoothSprite(
        area.GetSize(), scale,
        [&area, &draw](wxDC& dc) {
            dc.SetLogicalOrigin(area.x, area.y);
            draw(dc);
        },
        factor);
    if ( !sprite->IsOk() )
        return;
    wxMemoryDC source(*sprite);
    target.Blit(area.x, area.y, area.width, area.height, &source, 0, 0, wxCOPY, false);
}

#ifdef __WXMSW__
namespace {

// The pixels of @a control's client area that a drawing into @a window reaches within
// @a area, in the client coordinates of @a parent: a paint's context is clipped to what was
// invalidated, any other context of the window to its client area. Each rectangle is mapped
// on its own, so that a mirrored window's, or a mirrored parent's, comes out where it lies.
HRGN ReachedInParent(wxDC& window, wxWindow& control, wxWindow& parent, const wxRect& area)
{
    wxRegion reached(area);
    if ( dynamic_cast<wxPaintDC*>(&window) )
        reached.Intersect(control.GetUpdateRegion());
    HRGN inParent = ::CreateRectRgn(0, 0, 0, 0);
    for ( wxRegionIterator piece(reached); piece; ++piece )
    {
        RECT rect;
        wxCopyRectToRECT(piece.GetRect(), rect);
        ::MapWindowPoints(GetHwndOf(&control), GetHwndOf(&parent), reinterpret_cast<POINT*>(&rect),
                          2);
        HRGN part = ::CreateRectRgnIndirect(&rect);
        ::CombineRgn(inParent, inParent, part, RGN_OR);
        ::DeleteObject(part);
    }
    return inParent;
}

// Has @a parent paint itself, through its own paint handler, under the pixels of @a control
// that a drawing into @a window reaches within @a area. wxMSW answers the parent's part of
// DrawThemeParentBackground() (WM_PRINTCLIENT) with its background alone, and a paint
// handler's wxPaintDC draws only into the context that BeginPaint() gives the parent: so the
// parent is painted on the screen, where the control's window clips it out, unless the
// control is transparent to it. Windows leaves a child of WS_EX_TRANSPARENT out of its
// parent's clipping for the moment of that paint; what the parent draws there is then in the
// control's context, under what the control draws next. A parent without a paint handler of
// its own draws nothing, and what was painted before shows.
void PaintParentItself(wxDC& window, wxWindow& control, wxWindow& parent, const wxRect& area)
{
    if ( !control.IsShownOnScreen() )
        return;
    HRGN reached = ReachedInParent(window, control, parent, area);
    RECT box;
    if ( ::GetRgnBox(reached, &box) != NULLREGION )
    {
        // GDI may hold back what the control drew so far, which would then land over the
        // parent's pixels.
        ::GdiFlush();
        const HWND hwnd = GetHwndOf(&control);
        const LONG_PTR style = ::GetWindowLongPtr(hwnd, GWL_EXSTYLE);
        ::SetWindowLongPtr(hwnd, GWL_EXSTYLE, style | WS_EX_TRANSPARENT);
        ::RedrawWindow(GetHwndOf(&parent), nullptr, reached,
                       RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
        ::SetWindowLongPtr(hwnd, GWL_EXSTYLE, style);
    }
    ::DeleteObject(reached);
}

}  // namespace
#endif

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
    if ( window.GetLayoutDirection() != wxLayout_RightToLeft )
    {
        RECT rect;
        wxCopyRectToRECT(area, rect);
        ::DrawThemeParentBackground(GetHwndOf(control), static_cast<HDC>(window.GetHDC()), &rect);
    }
    PaintParentItself(window, *control, *parent, area);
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
// Calls @a each with every pixel of @a bitmap, which it may change; nothing for a bitmap whose
// pixels cannot be reached.
template <class Each>
void ForEachPixel(wxBitmap& bitmap, Each each)
{
    wxAlphaPixelData data(bitmap);
    if ( !data )
        return;
    wxAlphaPixelData::Iterator p(data);
    for ( int y = 0; y < data.GetHeight(); ++y )
    {
        wxAlphaPixelData::Iterator row = p;
        for ( int x = 0; x < data.GetWidth(); ++x, ++p )
            each(p);
        p = row;
        p.OffsetY(data, 1);
    }
}

void MarkClearPixels(wxBitmap& bitmap)
{
    ForEachPixel(bitmap, [](wxAlphaPixelData::Iterator& p) {
        if ( p.Alpha() != 0 )
            return;
        p.Red() = p.Green() = p.Blue() = 0;
        p.Alpha() = wxALPHA_OPAQUE;
    });
}

void SettleDrawnPixels(wxBitmap& bitmap)
{
    ForEachPixel(bitmap, [](wxAlphaPixelData::Iterator& p) {
        if ( p.Alpha() == wxALPHA_OPAQUE && p.Red() == 0 && p.Green() == 0 && p.Blue() == 0 )
            p.Alpha() = wxALPHA_TRANSPARENT;
        else if ( p.Alpha() == wxALPHA_TRANSPARENT )
            p.Alpha() = wxALPHA_OPAQUE;
    });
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
    CopyArea(window, w, h, true);
}

void KeptPicture::CopyTo(wxDC& window, const wxSize& client)
{
    const wxSize size = GetSize();
    const int w = std::min(client.x, size.x);
    const int h = std::min(client.y, size.y);
    if ( !IsOk() || !HasArea(wxSize(w, h)) )
        return;
    CopyArea(window, w, h, false);
}

void KeptPicture::CopyArea(wxDC& window, int w, int h, bool shaped)
{
    if ( m_greyed )
    {
        CopyGreyedTo(window, w, h, shaped);
        return;
    }
#ifdef __WXMSW__
    if ( window.GetLayoutDirection() == wxLayout_RightToLeft )
    {
        DropContexts();
        CopyMirrored(window, w, h, *m_bitmap, shaped);
        return;
    }
#endif
    window.Blit(0, 0, w, h, &DC(), 0, 0, wxCOPY, shaped);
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
