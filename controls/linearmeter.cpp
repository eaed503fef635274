#include "pwx/linearmeter.h"

#include "linearmeterfaces.h"
#include "valueglyphs.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace pwx::linearmeter {

namespace {

// Differences of ints are taken in double: exact for any two ints, and no overflow.
double Span(int from, int to)
{
    return static_cast<double>(to) - static_cast<double>(from);
}

// Sizes held to what a window can have, and positions to what a bar can have, so that the sums
// below stay within int whatever a caller passes.
wxSize Held(const wxSize& size)
{
    return wxSize(std::clamp(size.x, 0, kMaxClientSide), std::clamp(size.y, 0, kMaxClientSide));
}

int Held(int position)
{
    return std::clamp(position, -kMaxLength, kMaxLength);
}

}  // namespace

int InnerLength(bool horizontal, const wxSize& client)
{
    const wxSize heldClient = Held(client);
    return (horizontal ? heldClient.x : heldClient.y) - 2;
}

int Length(int value, int valueMin, int valueMax, int innerLength)
{
    if ( valueMax == valueMin )
        return 0;
    const double perUnit = innerLength / Span(valueMin, valueMax);
    const double length = std::ceil(Span(valueMin, value) * perUnit);
    return static_cast<int>(std::clamp(length, -double(kMaxLength), double(kMaxLength)));
}

wxRect BarRect(bool horizontal, int length, int value, int valueMax, const wxSize& client)
{
    return BarRect(horizontal, length, value == valueMax, client);
}

wxRect BarRect(bool horizontal, int length, bool atMaximum, const wxSize& client)
{
    const wxSize heldClient = Held(client);
    const int heldLength = Held(length);
    if ( horizontal )
        return wxRect(1, 1, heldLength, heldClient.y - 2);

    wxRect bar(1, heldClient.y - heldLength, heldClient.x - 2, heldLength);
    if ( heldLength != 0 )
    {
        // Below the maximum the bar would otherwise overlap the bottom border by a pixel; at
        // the maximum it is moved up instead, so that it fills the inside of the border.
        if ( atMaximum )
            bar.y -= 1;
        else
            bar.height -= 1;
    }
    return bar;
}

wxPoint ValueTextOrigin(const wxSize& text, const wxSize& client)
{
    const wxSize heldText = Held(text);
    const wxSize heldClient = Held(client);
    return wxPoint(heldClient.x / 2 - heldText.x / 2, heldClient.y / 2 - heldText.y / 2);
}

wxPoint MinimumLabelOrigin(bool horizontal, const wxSize& text, const wxSize& client)
{
    const wxSize heldText = Held(text);
    const wxSize heldClient = Held(client);
    if ( horizontal )
        return wxPoint(kLimitMargin, heldClient.y / 2 - heldText.y / 2);
    return wxPoint(heldClient.x / 2 - heldText.x / 2, heldClient.y - heldText.y - kLimitMargin);
}

wxPoint MaximumLabelOrigin(bool horizontal, const wxSize& text, const wxSize& client)
{
    const wxSize heldText = Held(text);
    const wxSize heldClient = Held(client);
    if ( horizontal )
        return wxPoint(heldClient.x - heldText.x - kLimitMargin, heldClient.y / 2 - heldText.y / 2);
    return wxPoint(heldClient.x / 2 - heldText.x / 2, kLimitMargin);
}

TagStroke TagStrokeAt(bool horizontal, int position, const wxSize& client)
{
    const wxSize heldClient = Held(client);
    const int heldPosition = Held(position);
    if ( horizontal )
    {
        const int x = heldPosition + 1;
        return {wxPoint(x, heldClient.y - 2), wxPoint(x, heldClient.y - 2 - kTagLength)};
    }
    const int y = heldClient.y - heldPosition;
    return {wxPoint(heldClient.x - 2, y), wxPoint(heldClient.x - 2 - kTagLength, y)};
}

wxPoint TagLabelOrigin(bool horizontal, int position, const wxSize& text, const wxSize& client)
{
    const wxSize heldText = Held(text);
    const wxSize heldClient = Held(client);
    const int heldPosition = Held(position);
    // The label's edge meets the stroke's inner end, 2 + kTagLength from the meter's edge.
    if ( horizontal )
        return wxPoint(heldPosition + 1 - heldText.x / 2,
                       heldClient.y - heldText.y - 2 - kTagLength);
    return wxPoint(heldClient.x - heldText.x - 2 - kTagLength,
                   heldClient.y - heldPosition - heldText.y / 2);
}

}  // namespace pwx::linearmeter

namespace {

using pwx::detail::SolidBrush;
using pwx::detail::SolidPen;

// Whether the value text is laid down from the glyphs' sprite. Windows blends a glyph's edge
// with what lies under it in the screen's gamma, not by one coverage a pixel: a sprite, which
// holds one alpha a pixel, blends otherwise than the number drawn there, by up to half a
// channel over the bar. There the number is drawn into the picture over the faces, as the
// straightforward paint draws it, and exactly where it lies clear of the labels and the tags.
#ifdef __WXMSW__
constexpr bool kLaysGlyphs = false;
#else
constexpr bool kLaysGlyphs = true;
#endif

}  // namespace

// What a paint is composed from, kept between paints, and what the window shows.
//
// What no value changes (the frame, the labels and the tags, over the fill and over the bar's
// colour) is drawn once into the faces, and the value text's glyphs once into a sprite: the
// labels and tags cost most of a straightforward paint, text layout above all. Meters of the
// same look (orientation, range, tags, limits, colours, fonts) and size share one set of faces,
// and meters that write the value in the same colour and font one sprite; each keeps only what
// differs. A meter whose look or size changes draws (or takes) the faces of its new look at its
// next paint and leaves the others theirs; one destroyed leaves its faces to the meters that
// still show them, and the last holder's release frees them.
//
// The buffer is composed only where the faces cannot be copied straight to the window (and on
// request, for the tests and the benchmarks), and dropped by the paint that used it: a buffer
// kept would cost each meter most of its memory. It follows the client size and is made at the
// window's scale; the geometry stays in logical pixels.
struct pwxLinearMeter::Pictures
{
    pwx::detail::KeptPicture buffer;
    pwx::detail::LinearMeterFaces faces;
    pwx::detail::ValueGlyphs glyphs;
    // What the last paint put on the window; null before any, and after a paint that put
    // nothing there.
    std::unique_ptr<pwx::detail::LinearMeterShown> shown;
};

// Where the faces show the value: the bar's rectangle and, while the value text shows, the
// number, its origin and the box its glyphs may write in (no number without the text). Not
// shown where the faces cannot show the value exactly: a bar they do not hold, or a number
// whose glyphs do not add up to it or that would touch the labels or the tags. A bar a pixel
// thin is drawn over the empty face (drawBar), which only a picture allows.
struct pwxLinearMeter::ValueOnFaces
{
    bool shown = false;
    bool drawBar = false;
    wxRect bar;
    std::string number;
    wxPoint textOrigin;
    wxRect textBox;
};

const void* pwx::detail::SharedFaceOf(const pwxLinearMeter& meter)
{
    return meter.m_pictures->faces.EmptyFace();
}

wxIMPLEMENT_DYNAMIC_CLASS(pwxLinearMeter, wxWindow);

wxBEGIN_EVENT_TABLE(pwxLinearMeter, wxWindow)
wxEND_EVENT_TABLE()

const wxSize pwxLinearMeter::kDefaultSize(200, 30);
const wxSize pwxLinearMeter::kDefaultVerticalSize(50, 200);

pwxLinearMeter::pwxLinearMeter(wxWindow* parent, wxWindowID id, const wxString& label,
                               const wxPoint& pos, const wxSize& size, long style)
    : pwxLinearMeter()
{
    Create(parent, id, label, pos, size, style);
}

pwxLinearMeter::pwxLinearMeter()
    : m_pictures(std::make_unique<Pictures>())
{
    m_barColour = wxGREEN;
    m_fillColour = wxWHITE;
    m_limitsTextColour = wxBLACK;
    m_valueTextColour = wxRED;
    m_borderColour = wxRED;
    m_tagColour = wxGREEN;

    m_barLength = 0;
    m_value = 0;
    m_horizontal = true;
    m_valueMax = 100;
    m_valueMin = 0;
    m_tags.fill(0);
    m_tagCount = 0;
    m_showValueText = true;
    m_showLimits = true;
}

bool pwxLinearMeter::Create(wxWindow* parent, wxWindowID id, const wxString& WXUNUSED(label),
                            const wxPoint& pos, const wxSize& requestedSize, long WXUNUSED(style))
{
    const wxSize size = pwx::detail::NonNegativeSize(requestedSize);
    // The toolkit makes no child without a parent: the meter stays without a window.
    if ( !parent )
        return false;

    const wxSize usable = pwx::detail::UsableSize(size, kDefaultSize);
    // The whole face depends on the client size: a resize repaints all of it.
    if ( !wxWindow::Create(parent, id, pos, usable, wxFULL_REPAINT_ON_RESIZE, wxPanelNameStr) )
        return false;
    TakeParentLook(*parent);
    SetAutoLayout(true);
    // A default width or height is the best size's, which is kDefaultSize while horizontal.
    SetInitialSize(size);
    Bind(wxEVT_SIZE, &pwxLinearMeter::OnSize, this);
    Refresh();
    return true;
}

pwxLinearMeter::~pwxLinearMeter() = default;

void pwxLinearMeter::SetValue(int value)
{
    m_value = value;
    // A meter without a window has no client area to measure the bar in, and nothing to
    // repaint.
    if ( !GetHandle() )
        return;
    const wxSize client = GetClientSize();
    const int inner = pwx::linearmeter::InnerLength(m_horizontal, client);
    m_barLength = pwx::linearmeter::Length(value, m_valueMin, m_valueMax, inner);
    // While the window shows the face of the settings now in force, only the bar's end and the
    // value text change. Anything else (the first value, a value after any other setter, a
    // resize, a theme or a scale change) repaints it all.
    const pwx::detail::LinearMeterShown* shown = m_pictures->shown.get();
    if ( shown &&
         !(shown->look == Look(client) && shown->scale == pwx::detail::PictureScale(*this) &&
           shown->valueText == m_showValueText &&
           (!m_showValueText || shown->valueTextColour == ValueTextColour())) )
        shown = nullptr;
    RefreshChange(shown);
}

namespace {

// The ends of @a bar along the axis of a bar that is @a horizontal, the lower first.
std::pair<int, int> EndsOf(bool horizontal, const wxRect& bar)
{
    const int start = horizontal ? bar.x : bar.y;
    const int end = start + (horizontal ? bar.width : bar.height);
    return {std::min(start, end), std::max(start, end)};
}

}  // namespace

namespace {

// Pixels of the update region that cost the screen about as much as one rectangle more.
constexpr long kMergeSlack = 2048;

long Area(const wxRect& r)
{
    return static_cast<long>(r.width) * r.height;
}

}  // namespace

// Invalidates a band across the bar from where the window shows its end to where the end is
// now (both ends, where a vertical bar moves at the maximum), and the band of the value text,
// each with a margin. The paint copies no more than that, the window's update region, so the
// screen shows exactly the pixels of a full repaint.
void pwxLinearMeter::RefreshChange(const pwx::detail::LinearMeterShown* shown)
{
    if ( !shown )
    {
        Refresh();
        return;
    }
    // The bar's pen, the toolkit's half-pixel offsets at a scale above 1 and the bar's rounded
    // corners all stay within the margin of its rectangle.
    constexpr int kMargin = 3;
    const wxSize client = GetClientSize();
    const wxRect clientRect(client);
    const wxRect now =
        pwx::linearmeter::BarRect(m_horizontal, m_barLength, m_value, m_valueMax, client);
    const auto [fromStart, fromEnd] = EndsOf(m_horizontal, shown->bar);
    const auto [toStart, toEnd] = EndsOf(m_horizontal, now);
    std::vector<wxRect> areas;
    auto band = [&](int from, int to) {
        if ( from == to )
            return;
        const int low = std::min(from, to) - kMargin;
        const int high = std::max(from, to) + kMargin;
        areas.push_back(m_horizontal ? wxRect(low, 0, high - low, client.y)
                                     : wxRect(0, low, client.x, high - low));
    };
    band(fromStart, toStart);
    band(fromEnd, toEnd);
    if ( m_showValueText )
    {
        // Every number is written in the same rows, centred in the width: where the glyphs
        // add up to the number, as wide as the wider of the two numbers, else across the
        // whole width. Anti-aliased edges and overhangs stay within the margin.
        m_pictures->glyphs.Update(ValueTextColour(), HostFont(pwx::detail::PictureScale(*this)));
        wxSize extent = m_pictures->glyphs.Extent(std::to_string(m_value));
        if ( m_pictures->glyphs.Add() )
            extent.IncTo(m_pictures->glyphs.Extent(std::to_string(shown->value)));
        else
            extent.x = client.x;
        const wxPoint at = pwx::linearmeter::ValueTextOrigin(extent, client);
        areas.push_back(wxRect(at, extent).Inflate(kMargin));
    }
    for ( wxRect& area : areas )
        area.Intersect(clientRect);
    areas.erase(
        std::remove_if(areas.begin(), areas.end(), [](const wxRect& r) { return r.IsEmpty(); }),
        areas.end());
    // Each rectangle of the update region costs the screen's repaint about as much as a couple
    // of thousand pixels more of one: rectangles whose joint bounds add no more than that are
    // invalidated as one.
    for ( bool merged = true; merged; )
    {
        merged = false;
        for ( size_t i = 0; i < areas.size() && !merged; ++i )
        {
            for ( size_t j = i + 1; j < areas.size() && !merged; ++j )
            {
                const wxRect both = wxRect(areas[i]).Union(areas[j]);
                if ( Area(both) <= Area(areas[i]) + Area(areas[j]) + kMergeSlack )
                {
                    areas[i] = both;
                    areas.erase(areas.begin() + static_cast<long>(j));
                    merged = true;
                }
            }
        }
    }
    for ( const wxRect& area : areas )
        pwx::detail::RefreshFaceRect(*this, area);
}

void pwxLinearMeter::SetValueRange(int min, int max)
{
    m_valueMin = min;
    m_valueMax = max;
}

void pwxLinearMeter::SetHorizontal(bool horizontal)
{
    if ( horizontal != m_horizontal )
        InvalidateBestSize();
    m_horizontal = horizontal;
}

wxSize pwxLinearMeter::DoGetBestClientSize() const
{
    // The sizes are the window's: a border, where the style gives one, takes from the client.
    return (m_horizontal ? kDefaultSize : kDefaultVerticalSize) - GetWindowBorderSize();
}

void pwxLinearMeter::OnSize(wxSizeEvent& event)
{
    // The bar keeps its value's share of the track at the new size.
    const int inner = pwx::linearmeter::InnerLength(m_horizontal, GetClientSize());
    m_barLength = pwx::linearmeter::Length(m_value, m_valueMin, m_valueMax, inner);
    Refresh(false);
    event.Skip();
}

void pwxLinearMeter::SetBarColour(const wxColour* colour)
{
    m_barColour = colour ? colour : wxGREEN;
}

void pwxLinearMeter::SetBarColour(const wxColour& colour)
{
    m_barColour = pwx::detail::FaceColour(colour, wxGREEN);
}

void pwxLinearMeter::SetFillColour(const wxColour* colour)
{
    m_fillColour = colour ? colour : wxWHITE;
}

void pwxLinearMeter::SetFillColour(const wxColour& colour)
{
    m_fillColour = pwx::detail::FaceColour(colour, wxWHITE);
}

void pwxLinearMeter::SetLimitsTextColour(const wxColour* colour)
{
    m_hasLimitsTextColour = colour != nullptr;
    m_limitsTextColour = colour ? colour : wxBLACK;
}

void pwxLinearMeter::SetLimitsTextColour(const wxColour& colour)
{
    m_hasLimitsTextColour = colour.IsOk();
    m_limitsTextColour = pwx::detail::FaceColour(colour, wxBLACK);
}

void pwxLinearMeter::SetValueTextColour(const wxColour* colour)
{
    m_hasValueTextColour = colour != nullptr;
    m_valueTextColour = colour ? colour : wxRED;
}

void pwxLinearMeter::SetValueTextColour(const wxColour& colour)
{
    m_hasValueTextColour = colour.IsOk();
    m_valueTextColour = pwx::detail::FaceColour(colour, wxRED);
}

wxColour pwxLinearMeter::LimitsTextColour() const
{
    return TextColour(*m_limitsTextColour, m_hasLimitsTextColour);
}

wxColour pwxLinearMeter::ValueTextColour() const
{
    return TextColour(*m_valueTextColour, m_hasValueTextColour);
}

void pwxLinearMeter::SelectHostFont(wxDC& dc) const
{
    const wxFont font = HostFont(TextScale(dc));
    if ( font.IsOk() )
        dc.SetFont(font);
}

void pwxLinearMeter::SetBorderColour(const wxColour* colour)
{
    m_borderColour = colour ? colour : wxRED;
}

void pwxLinearMeter::SetBorderColour(const wxColour& colour)
{
    m_borderColour = pwx::detail::FaceColour(colour, wxRED);
}

void pwxLinearMeter::SetTagColour(const wxColour* colour)
{
    m_tagColour = colour ? colour : wxGREEN;
}

void pwxLinearMeter::SetTagColour(const wxColour& colour)
{
    m_tagColour = pwx::detail::FaceColour(colour, wxGREEN);
}

void pwxLinearMeter::SetLabelFont(const wxFont& font)
{
    m_font = font;
}

void pwxLinearMeter::ShowValueText(bool show)
{
    m_showValueText = show;
}

void pwxLinearMeter::ShowLimits(bool show)
{
    m_showLimits = show;
}

void pwxLinearMeter::AddTag(int value)
{
    if ( m_tagCount >= pwx::linearmeter::kMaxTags )
        return;
    m_tags[static_cast<size_t>(m_tagCount++)] = value;
}

// Straight from the shared faces and the glyphs where they show the face exactly; else composed
// in the buffer, for this paint only, and copied.
void pwxLinearMeter::PaintTo(wxDC& window, const wxSize& client)
{
    // A picture composed for the tests, or by the last paint that needed one, is not kept.
    m_pictures->buffer.Reset();
    m_pictures->shown.reset();
    if ( !PaintFromFaces(window, client) )
    {
        Compose(client);
        // The window's context is clipped to what was invalidated: the copy puts only that
        // much on the screen, and the rest of the window already shows the same pixels.
        m_pictures->buffer.CopyTo(window, client);
        const bool painted = m_pictures->buffer.IsOk();
        // Composed for this paint only: a buffer kept would cost each meter most of its
        // memory.
        m_pictures->buffer.Reset();
        if ( !painted )
            return;
    }
    m_pictures->shown.reset(new pwx::detail::LinearMeterShown{
        Look(client), pwx::detail::PictureScale(*this), m_showValueText, ValueTextColour(), m_value,
        pwx::linearmeter::BarRect(m_horizontal, m_barLength, m_value, m_valueMax, client)});
}

bool pwxLinearMeter::PaintFromFaces(wxDC& window, const wxSize& client)
{
    // Only pictures are copied onto the window, which shows them exactly as a memory context
    // would: the faces and the glyphs. A face the toolkit mirrors (right to left), or one drawn
    // at a scale above 1, is composed in a picture first.
    if ( GetLayoutDirection() == wxLayout_RightToLeft || pwx::detail::PictureScale(*this) != 1.0 ||
         !pwx::detail::CanHoldPicture(client) )
        return false;
    UpdateFaces(client, client);
    const ValueOnFaces value = PlaceValueOnFaces(client);
    if ( !value.shown || value.drawBar || (!kLaysGlyphs && !value.number.empty()) )
        return false;
    // The context is clipped to what the paint must cover: the copy needs no more. Each pixel
    // is written once, but for the value text's, laid over the face as in the picture.
    wxRect area(client);
    wxRect clip;
    window.GetClippingBox(clip);
    if ( !clip.IsEmpty() )
        area.Intersect(clip);
    if ( area.IsEmpty() )
        return true;
    m_pictures->faces.CopyWithin(window, value.bar, area);
    if ( !value.number.empty() )
        m_pictures->glyphs.LayDown(window, value.number, value.textOrigin);
    return true;
}

void pwxLinearMeter::UpdateFaces(const wxSize& client, const wxSize& pictureSize)
{
    m_pictures->faces.Update(
        Look(client), pictureSize,
        {[&](wxDC& dc) { DrawFrame(dc, client); },
         [&](wxDC& dc, std::vector<wxRect>* marks) { DrawMarks(dc, client, marks); }});
}

pwxLinearMeter::ValueOnFaces pwxLinearMeter::PlaceValueOnFaces(const wxSize& client)
{
    ValueOnFaces value;
    value.bar = pwx::linearmeter::BarRect(m_horizontal, m_barLength, m_value, m_valueMax, client);
    if ( !m_pictures->faces.CanShow(value.bar) )
    {
        if ( !m_pictures->faces.CanDrawOver(value.bar) )
            return value;
        value.drawBar = true;
    }
    // The value text is drawn before the labels and the tags; written last, it must not touch
    // them. It is laid down glyph by glyph, which needs glyphs that add up to the number.
    if ( m_showValueText )
    {
        m_pictures->glyphs.Update(ValueTextColour(), HostFont(pwx::detail::PictureScale(*this)));
        if ( !m_pictures->glyphs.Add() )
            return value;
        const std::string number = std::to_string(m_value);
        const wxSize textSize = m_pictures->glyphs.Extent(number);
        value.textOrigin = pwx::linearmeter::ValueTextOrigin(textSize, client);
        value.textBox = wxRect(value.textOrigin, textSize);
        if ( m_pictures->faces.Touches(value.textBox) )
            return value;
        value.number = number;
        value.textBox.Inflate(pwx::detail::ValueGlyphs::kMargin);
    }
    value.shown = true;
    return value;
}

pwx::detail::LinearMeterLook pwxLinearMeter::Look(const wxSize& client) const
{
    const double scale = pwx::detail::PictureScale(*this);
    return {client,
            m_horizontal,
            m_valueMin,
            m_valueMax,
            m_tags,
            m_tagCount,
            m_showLimits,
            *m_fillColour,
            *m_borderColour,
            *m_barColour,
            LimitsTextColour(),
            *m_tagColour,
            pwx::detail::DrawableFont(m_font, scale),
            HostFont(scale)};
}

const wxBitmap& pwxLinearMeter::Picture()
{
    // A paint keeps no picture: the face is composed as a paint shows it, on request.
    if ( !m_pictures->buffer.IsOk() && GetHandle() )
        Compose(GetClientSize());
    return m_pictures->buffer.Bitmap();
}

void pwxLinearMeter::DrawMarks(wxDC& dc, const wxSize& client, std::vector<wxRect>* marks) const
{
    // The faces draw the marks in contexts of their own, which start in the default font as
    // the straightforward paint does.
    SelectHostFont(dc);
    if ( m_showLimits )
        DrawLimits(dc, client, marks);
    if ( m_tagCount > 0 )
        DrawTags(dc, client, marks);
}

void pwxLinearMeter::Compose(const wxSize& client)
{
    // The buffer follows the client size and the screen's scale. A client area past what a
    // picture can hold shows nothing.
    const double scale = pwx::detail::PictureScale(*this);
    const bool anew =
        m_pictures->buffer.GetSize() != client || m_pictures->buffer.GetScale() != scale;
    if ( !m_pictures->buffer.Fit(client, -1, scale) )
    {
        m_pictures->buffer.Reset();
        return;
    }
    // A buffer made anew is blank: the faces go back into it whole.
    if ( anew )
        m_pictures->faces.DrewOverAnywhere();
    // At a scale above 1 the bar's outline reaches half a logical pixel past its rectangle,
    // where the faces, copied logical pixel by logical pixel, have the fill: such a paint
    // draws everything.
    if ( scale != 1.0 )
    {
        m_pictures->faces.DrewOverAnywhere();
        Draw(m_pictures->buffer.FreshDrawing(), client);
        return;
    }
    // The labels and tags cost most of a straightforward paint, text layout above all, and
    // change only with the settings; they are drawn once into the faces and copied.
    UpdateFaces(client, m_pictures->buffer.GetSize());
    // A paint from the faces only copies into the kept context, so what it has selected does
    // not matter; the straightforward paint needs a fresh one.
    if ( !ComposeFromFaces(m_pictures->buffer.DC(), client) )
    {
        m_pictures->faces.DrewOverAnywhere();
        Draw(m_pictures->buffer.FreshDrawing(), client);
    }
}

bool pwxLinearMeter::ComposeFromFaces(wxDC& dc, const wxSize& client)
{
    const ValueOnFaces value = PlaceValueOnFaces(client);
    if ( !value.shown )
        return false;
    if ( value.drawBar )
    {
        // Drawn after the frame and before the value text, as a straightforward paint draws
        // it; the buffer then holds more than a copy of the faces.
        m_pictures->faces.CopyTo(dc, wxRect(), value.textBox);
        DrawBar(dc, client);
        m_pictures->faces.DrewOverAnywhere();
    }
    else
        m_pictures->faces.CopyTo(dc, value.bar, value.textBox);
    if ( kLaysGlyphs )
        m_pictures->glyphs.LayDown(dc, value.number, value.textOrigin);
    else if ( !value.number.empty() )
    {
        // In a fresh context, whose font is the straightforward paint's; the one kept may have
        // the labels' font selected from a straightforward paint before.
        DrawValueText(m_pictures->buffer.FreshDrawing(), client);
    }
    return true;
}

// The whole face as a paint would draw it without any of the kept pictures. @a dc should be
// fresh: the value text takes its default font.
void pwxLinearMeter::Draw(wxDC& dc, const wxSize& client) const
{
    // The order is what makes the font rule: the value text comes before any label font is
    // selected, in the window's font where the host set one and else the context's, and the
    // tags inherit the font the limits selected.
    DrawFrame(dc, client);
    DrawBar(dc, client);
    if ( m_showValueText )
        DrawValueText(dc, client);
    if ( m_showLimits )
        DrawLimits(dc, client);
    if ( m_tagCount > 0 )
        DrawTags(dc, client);
}

void pwxLinearMeter::DrawFrame(wxDC& dc, const wxSize& client) const
{
    dc.SetBackground(SolidBrush(*m_fillColour));
    dc.SetBrush(SolidBrush(*m_fillColour));
    dc.Clear();
    dc.SetPen(SolidPen(*m_borderColour));
    pwx::detail::DrawRoundedRectangle(dc, wxRect(client), *m_borderColour);
}

void pwxLinearMeter::DrawBar(wxDC& dc, const wxSize& client) const
{
    dc.SetPen(SolidPen(*m_barColour));
    dc.SetBrush(SolidBrush(*m_barColour));
    pwx::detail::DrawRoundedRectangle(
        dc, pwx::linearmeter::BarRect(m_horizontal, m_barLength, m_value, m_valueMax, client),
        *m_barColour);
}

void pwxLinearMeter::DrawValueText(wxDC& dc, const wxSize& client) const
{
    const wxString text = wxString::Format("%d", m_value);
    SelectHostFont(dc);
    dc.SetTextForeground(ValueTextColour());
    dc.DrawText(text, pwx::linearmeter::ValueTextOrigin(dc.GetTextExtent(text), client));
}

void pwxLinearMeter::DrawLimits(wxDC& dc, const wxSize& client, std::vector<wxRect>* marks) const
{
    // An unset font would leave the context's own in place.
    if ( m_font.IsOk() )
        dc.SetFont(pwx::detail::DrawableFont(m_font, TextScale(dc)));
    dc.SetTextForeground(LimitsTextColour());

    const wxString minimum = wxString::Format("%d", m_valueMin);
    const wxSize minimumSize = dc.GetTextExtent(minimum);
    const wxPoint minimumAt =
        pwx::linearmeter::MinimumLabelOrigin(m_horizontal, minimumSize, client);
    dc.DrawText(minimum, minimumAt);
    const wxString maximum = wxString::Format("%d", m_valueMax);
    const wxSize maximumSize = dc.GetTextExtent(maximum);
    const wxPoint maximumAt =
        pwx::linearmeter::MaximumLabelOrigin(m_horizontal, maximumSize, client);
    dc.DrawText(maximum, maximumAt);

    if ( marks )
    {
        marks->push_back(wxRect(minimumAt, minimumSize));
        marks->push_back(wxRect(maximumAt, maximumSize));
    }
}

void pwxLinearMeter::DrawTags(wxDC& dc, const wxSize& client, std::vector<wxRect>* marks) const
{
    using namespace pwx::linearmeter;

    dc.SetPen(SolidPen(*m_tagColour));
    dc.SetBrush(SolidBrush(*m_tagColour));
    dc.SetTextForeground(*m_tagColour);

    // From the client size at paint time, unlike the bar, which keeps the size of SetValue.
    const int inner = InnerLength(m_horizontal, client);
    for ( size_t i = 0; i < static_cast<size_t>(m_tagCount); ++i )
    {
        const int position = Length(m_tags[i], m_valueMin, m_valueMax, inner);
        const TagStroke stroke = TagStrokeAt(m_horizontal, position, client);
        pwx::detail::DrawRoundedLine(dc, stroke.from, stroke.to, *m_tagColour);
        const wxString label = wxString::Format("%d", m_tags[i]);
        const wxSize labelSize = dc.GetTextExtent(label);
        const wxPoint labelAt = TagLabelOrigin(m_horizontal, position, labelSize, client);
        dc.DrawText(label, labelAt);

        if ( marks )
        {
            marks->push_back(wxRect(stroke.from, stroke.to));
            marks->push_back(wxRect(labelAt, labelSize));
        }
    }
}
