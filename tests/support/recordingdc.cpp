/*
 * Puts a wxDCImpl subclass behind wxDC, so that painting code written for any wxDC ends in
 * overrides that append DrawCall records to one vector. A logging override starts from Make(),
 * which copies drawing state held in the wxDCImpl members, then adds its own geometry. Setters
 * just store, so a state change appears in the next record and leaves none of its own. RecordingDC
 * reaches the vector through GetImpl(), and the log grows until ClearCalls().
 */
#include "recordingdc.h"

#include <wx/bitmap.h>
#include <wx/icon.h>

namespace pwxtest {

namespace {

class RecordingDCImpl : public wxDCImpl
{
public:
    RecordingDCImpl(wxDC* owner, const wxSize& size)
        : wxDCImpl(owner)
        , m_size(size)
    {
        m_ok = true;
        // Gives records made before the first SetFont() a valid font. Pen and brush get no such
        // start, which Make() allows for.
        m_font = *wxNORMAL_FONT;
        m_textForegroundColour = *wxBLACK;
    }

    std::vector<DrawCall> calls;

    bool CanDrawBitmap() const override { return true; }
    bool CanGetTextExtent() const override { return true; }
    void DoGetSize(int* width, int* height) const override
    {
        // A caller that wants one dimension may pass null for the other.
        if ( width )
            *width = m_size.x;
        if ( height )
            *height = m_size.y;
    }
    // The pixel size is returned unchanged, 400 x 300 by default; it is not derived from GetPPI().
    void DoGetSizeMM(int* width, int* height) const override { DoGetSize(width, height); }
    int GetDepth() const override { return 24; }
    wxSize GetPPI() const override { return wxSize(96, 96); }

    void SetFont(const wxFont& font) override { m_font = font; }
    void SetPen(const wxPen& pen) override { m_pen = pen; }
    void SetBrush(const wxBrush& brush) override { m_brush = brush; }
    void SetBackground(const wxBrush& brush) override { m_backgroundBrush = brush; }
    void SetBackgroundMode(int mode) override { m_backgroundMode = mode; }
#if wxUSE_PALETTE
    void SetPalette(const wxPalette&) override
    {
    }
#endif
    void SetLogicalFunction(wxRasterOperationMode function) override
    {
        // Records do not carry this value: DrawCall::rop is filled from the argument of a blit
        // alone.
        m_logicalFunction = function;
    }

    wxCoord GetCharHeight() const override
    {
        return RecordingDC::kCharHeight;
    }
    wxCoord GetCharWidth() const override
    {
        return RecordingDC::kCharWidth;
    }
    // Counts characters and ignores the font argument, so "12:34" measures 5 * 6 = 30 wide and 10
    // high in whatever font is set.
    void DoGetTextExtent(const wxString& string, wxCoord* x, wxCoord* y, wxCoord* descent,
                         wxCoord* externalLeading, const wxFont*) const override
    {
        if ( x )
            *x = RecordingDC::kCharWidth * static_cast<int>(string.length());
        if ( y )
            *y = RecordingDC::kCharHeight;
        if ( descent )
            *descent = 2;
        if ( externalLeading )
            *externalLeading = 0;
    }

    void Clear() override
    {
        // The record holds the ordinary brush, since Make() does not copy the background brush
        // that a clear uses.
        calls.push_back(Make(DrawCall::Clear));
    }
    // The base class keeps the clipping box for later queries. Nothing is logged, and the geometry
    // in the records is not cut to the box.
    void DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override
    {
        wxDCImpl::DoSetClippingRegion(x, y, w, h);
    }
    void DoSetDeviceClippingRegion(const wxRegion&) override
    {
    }

    // Keeps the start point but neither the colour nor the fill style; true tells the caller that
    // the fill was done.
    bool DoFloodFill(wxCoord x, wxCoord y, const wxColour&, wxFloodFillStyle) override
    {
        DrawCall call = Make(DrawCall::FloodFill);
        call.points = {{x, y}};
        calls.push_back(call);
        return true;
    }
    bool DoGetPixel(wxCoord, wxCoord, wxColour*) const override
    {
        // There are no pixels to read, so the query fails and the colour argument stays untouched.
        return false;
    }

    void DoDrawPoint(wxCoord x, wxCoord y) override
    {
        DrawCall call = Make(DrawCall::Point);
        call.points = {{x, y}};
        calls.push_back(call);
    }
    void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override
    {
        DrawCall call = Make(DrawCall::Line);
        call.points = {{x1, y1}, {x2, y2}};
        calls.push_back(call);
    }
    void DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc, wxCoord yc) override
    {
        DrawCall call = Make(DrawCall::Arc);
        // The order is start, end, centre, as in the arguments.
        call.points = {{x1, y1}, {x2, y2}, {xc, yc}};
        calls.push_back(call);
    }
    void DoDrawEllipticArc(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double sa,
                           double ea) override
    {
        DrawCall call = Make(DrawCall::EllipticArc);
        call.rect = wxRect(x, y, w, h);
        call.angle1 = sa;
        call.angle2 = ea;
        calls.push_back(call);
    }
    void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override
    {
        DrawCall call = Make(DrawCall::Rectangle);
        call.rect = wxRect(x, y, w, h);
        calls.push_back(call);
    }
    void DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double radius) override
    {
        DrawCall call = Make(DrawCall::RoundedRectangle);
        call.rect = wxRect(x, y, w, h);
        call.angle1 = radius;
        calls.push_back(call);
    }
    void DoDrawEllipse(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override
    {
        DrawCall call = Make(DrawCall::Ellipse);
        call.rect = wxRect(x, y, w, h);
        calls.push_back(call);
    }
    // Leaves no record; DrawCall has no kind for it.
    void DoCrossHair(wxCoord, wxCoord) override
    {
    }
    void DoDrawIcon(const wxIcon& icon, wxCoord x, wxCoord y) override
    {
        // Icons share the Bitmap kind, but call.bitmap stays invalid, so a picture comparison
        // works for DoDrawBitmap() records alone.
        DrawCall call = Make(DrawCall::Bitmap);
        call.rect = wxRect(x, y, icon.GetWidth(), icon.GetHeight());
        calls.push_back(call);
    }
    void DoDrawBitmap(const wxBitmap& bmp, wxCoord x, wxCoord y, bool useMask) override
    {
        DrawCall call = Make(DrawCall::Bitmap);
        call.rect = wxRect(x, y, bmp.GetWidth(), bmp.GetHeight());
        call.useMask = useMask;
        // Copying a wxBitmap shares its data, so the record can still be compared after the
        // caller's own object has gone.
        call.bitmap = bmp;
        calls.push_back(call);
    }
    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override
    {
        DrawCall call = Make(DrawCall::Text);
        call.text = text;
        // Just the origin is meaningful: the size stays 0 x 0 and must not be read as the text's
        // extent.
        call.rect = wxRect(x, y, 0, 0);
        call.points = {{x, y}};
        calls.push_back(call);
    }
    void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) override
    {
        DrawCall call = Make(DrawCall::RotatedText);
        call.text = text;
        call.points = {{x, y}};
        call.angle1 = angle;
        calls.push_back(call);
    }
    bool DoBlit(wxCoord xdest, wxCoord ydest, wxCoord width, wxCoord height, wxDC*, wxCoord xsrc,
                wxCoord ysrc, wxRasterOperationMode rop, bool useMask, wxCoord, wxCoord) override
    {
        DrawCall call = Make(DrawCall::Blit);
        call.rect = wxRect(xdest, ydest, width, height);
        // The destination is in rect and the source position in points[0]; the source context
        // itself is not recorded.
        call.points = {{xsrc, ysrc}};
        call.rop = rop;
        call.useMask = useMask;
        calls.push_back(call);
        return true;
    }
    void DoDrawLines(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset) override
    {
        DrawCall call = Make(DrawCall::Lines);
        // Adding the offset here lets tests compare final positions: point (3, 4) with offset (10,
        // 0) is stored as (13, 4).
        for ( int i = 0; i < n; ++i )
            call.points.push_back(points[i] + wxPoint(xoffset, yoffset));
        calls.push_back(call);
    }
    void DoDrawPolygon(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                       wxPolygonFillMode fillStyle) override
    {
        DrawCall call = Make(DrawCall::Polygon);
        for ( int i = 0; i < n; ++i )
            call.points.push_back(points[i] + wxPoint(xoffset, yoffset));
        call.fillRule = fillStyle;
        calls.push_back(call);
    }

private:
    // Snapshots the state by value, so later setter calls do not alter records already made. The
    // kind is set here because DrawCall gives it no default.
    DrawCall Make(DrawCall::Kind kind) const
    {
        DrawCall call;
        call.kind = kind;
        // An invalid pen or brush must not be asked for its colour, which would raise a wx
        // assertion. The record then keeps its INVALID style, which shows that none was set.
        if ( m_pen.IsOk() )
        {
            call.penColour = m_pen.GetColour();
            call.penWidth = m_pen.GetWidth();
            call.penStyle = m_pen.GetStyle();
        }
        if ( m_brush.IsOk() )
        {
            call.brushColour = m_brush.GetColour();
            call.brushStyle = m_brush.GetStyle();
        }
        call.font = m_font;
        call.textForeground = m_textForegroundColour;
        call.backgroundMode = m_backgroundMode;
        call.userScaleX = m_userScaleX;
        call.userScaleY = m_userScaleY;
        // Scale and device origin are stored beside the geometry, not applied to it.
        call.deviceOrigin = wxPoint(m_deviceOriginX, m_deviceOriginY);
        return call;
    }

    wxSize m_size;
};

}  // namespace

// wxDC takes ownership of the implementation and deletes it.
RecordingDC::RecordingDC(const wxSize& size)
    : wxDC(new RecordingDCImpl(this, size))
{
}

const std::vector<DrawCall>& RecordingDC::GetCalls() const
{
    // The cast holds because the constructor installs this implementation. The reference is to the
    // live log, so later drawing and ClearCalls() change what it shows.
    return static_cast<const RecordingDCImpl*>(GetImpl())->calls;
}

std::vector<DrawCall> RecordingDC::CallsOf(DrawCall::Kind kind) const
{
    // These are copies, so they outlast ClearCalls().
    std::vector<DrawCall> selected;
    for ( const DrawCall& call : GetCalls() )
    {
        if ( call.kind == kind )
            selected.push_back(call);
    }
    return selected;
}

void RecordingDC::ClearCalls()
{
    static_cast<RecordingDCImpl*>(GetImpl())->calls.clear();
}

std::string KindName(DrawCall::Kind kind)
{
    // Indexed by the enumerator's value, so the order must match DrawCall::Kind: Polygon is 3 and
    // names[3] is "Polygon". A new kind needs its name at the same position.
    static const char* const names[] = {
        "Point",   "Line",        "Lines",    "Polygon", "Rectangle",   "RoundedRectangle",
        "Ellipse", "EllipticArc", "Arc",      "Text",    "RotatedText", "Bitmap",
        "Blit",    "Clear",       "FloodFill"};
    return names[kind];
}

}  // namespace pwxtest
