#include "pwx/linearregulator.h"

#include "linearregulatorfaces.h"
#include "pwx/detail/sending.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

namespace pwx::linearregulator {

namespace {

// Marks of tags far outside the range lie this far off the track at most: well beyond any
// window, and small enough that adding a window size to it cannot overflow.
constexpr double kFarOffTrack = 1 << 20;

}  // namespace

double Scale(int trackLength, int min, int max)
{
    if ( max <= min )
        return 0.0;
    // The difference in double: in int it could overflow at the extremes.
    return trackLength / (static_cast<double>(max) - min);
}

int BarLength(int value, int min, double s, int trackLength)
{
    const double length = std::ceil((static_cast<double>(value) - min) * s);
    return static_cast<int>(std::clamp(length, 0.0, static_cast<double>(std::max(trackLength, 0))));
}

int PointerPosition(bool horizontal, const wxPoint& point, const wxSize& client)
{
    if ( horizontal )
        return point.x;
    // A pointer far below or above the window would overflow the int difference. Any position
    // beyond int lies beyond the track as well, so the nearest int says the same.
    const long long p = static_cast<long long>(client.y) - point.y;
    return static_cast<int>(std::clamp<long long>(p, INT_MIN, INT_MAX));
}

int PointerLimit(bool horizontal, const wxSize& client)
{
    return horizontal ? client.x : client.y;
}

bool IsOnTrack(int p, int limit)
{
    return p >= 0 && p < limit - 1;
}

int ValueAt(int p, int limit, int min, int max)
{
    // A control two pixels long has a track of one position and no length to scale: 0 / 0.
    if ( limit <= 2 )
        return min;
    const double s = (limit - 2) / (static_cast<double>(max) - min);
    // Over a range wider than int (INT_MIN .. INT_MAX) the step count itself passes INT_MAX,
    // although min plus it does not.
    const long long steps = static_cast<long long>(std::floor(p / s));
    return static_cast<int>(std::clamp<long long>(min + steps, INT_MIN, INT_MAX));
}

wxRect BarRect(bool horizontal, int barLength, bool atMaximum, const wxSize& client)
{
    if ( barLength == 0 )
        return wxRect();
    return pwx::linearmeter::BarRect(horizontal, barLength, atMaximum, client);
}

int TagPosition(int tag, int min, double s)
{
    const double p = std::floor((static_cast<double>(tag) - min) * s);
    return static_cast<int>(std::clamp(p, -kFarOffTrack, kFarOffTrack));
}

}  // namespace pwx::linearregulator

namespace {

using pwx::detail::SolidBrush;
using pwx::detail::SolidPen;

}  // namespace

// What a paint is composed from, kept between paints, and what the window shows.
//
// The faces are the slide's whole picture but the bar's length and the value text: the track
// without the bar, with the whole track as the bar, and with the bar's far end all along. Laying
// the labels out again is three quarters of a paint although they only move with a setting, so
// they are drawn once per look and copied. Every slide of the process with the same look and
// size (fonts compared by value) shares them; a slide whose look changes moves to the faces of
// its new look, leaving the others theirs.
//
// The buffer is composed only where the faces cannot be copied straight to the window (the
// value text, greyed, the focus indicator, right to left, a scale above 1) and on request, for
// the tests and the benchmarks; the paint that used it drops it, since a buffer kept would cost
// each slide most of its memory. It follows the client size and is made at the window's scale;
// every position and size stays logical.
struct pwxLinearRegulator::Pictures
{
    pwx::detail::KeptPicture buffer;
    pwx::detail::LinearRegulatorFaces faces;
    // What the window shows; none before the first paint.
    std::unique_ptr<pwx::detail::LinearRegulatorShown> shown;
    wxRect valueTextArea;  // where the last composed picture has the value text
    // The look and the bar the buffer holds as copied from the faces; no look when it holds
    // anything else.
    std::unique_ptr<pwx::detail::LinearRegulatorLook> composedLook;
    wxRect composedBar;
};

const wxSize pwxLinearRegulator::kDefaultSize(200, 30);
const wxSize pwxLinearRegulator::kDefaultVerticalSize(50, 200);

wxIMPLEMENT_DYNAMIC_CLASS(pwxLinearRegulator, wxControl);

wxBEGIN_EVENT_TABLE(pwxLinearRegulator, wxControl)
    // Before the mouse's own entry: the wheel goes on to it when the keyboard is not used.
    EVT_MOUSEWHEEL(pwxLinearRegulator::OnWheel)
    EVT_KEY_DOWN(pwxLinearRegulator::OnKeyDown)
    EVT_SET_FOCUS(pwxLinearRegulator::OnFocusChange)
    EVT_KILL_FOCUS(pwxLinearRegulator::OnFocusChange)
    EVT_MOUSE_EVENTS(pwxLinearRegulator::OnMouse)
wxEND_EVENT_TABLE()

pwxLinearRegulator::pwxLinearRegulator()
    : m_barColour(wxGREEN)
    , m_fillColour(wxWHITE)
    , m_borderColour(wxRED)
    , m_limitsTextColour(wxBLACK)
    , m_valueTextColour(wxRED)
    , m_tagColour(wxBLACK)
    , m_pictures(std::make_unique<Pictures>())
{
}

pwxLinearRegulator::pwxLinearRegulator(wxWindow* parent, wxWindowID id, const wxString& label,
                                       const wxPoint& pos, const wxSize& size, long style)
    : pwxLinearRegulator()
{
    Create(parent, id, label, pos, size, style);
}

bool pwxLinearRegulator::Create(wxWindow* parent, wxWindowID id, const wxString& WXUNUSED(label),
                                const wxPoint& pos, const wxSize& requestedSize, long style)
{
    const wxSize size = pwx::detail::NonNegativeSize(requestedSize);
    // The toolkit makes no child without a parent: the slide stays as the default constructor
    // leaves it.
    if ( !parent )
        return false;
    const wxSize usable = pwx::detail::UsableSize(size, kDefaultSize);
    // The whole face depends on the client size: a resize repaints all of it.
    if ( !wxControl::Create(parent, id, pos, usable, style | wxFULL_REPAINT_ON_RESIZE,
                            wxDefaultValidator, wxControlNameStr) )
        return false;
    KeepThemeAttributes();
    // The paint covers every pixel, so the window's background never shows. Left to the theme,
    // it would be looked up in the theme's styles at every paint, and the parent would be
    // drawn under the control first: together more than four times the cost of composing the
    // picture. Holding the theme's colour as the control's own keeps GetBackgroundColour as it
    // was.
    SetBackgroundColour(GetBackgroundColour());
    // A default width or height is the best size's, which is kDefaultSize while horizontal.
    SetInitialSize(size);
    Bind(wxEVT_SIZE, &pwxLinearRegulator::OnSize, this);
    return true;
}

pwxLinearRegulator::~pwxLinearRegulator() = default;

void pwxLinearRegulator::SetValue(int value)
{
    // A control without a window has no client area to measure, and nothing to repaint.
    const wxSize client = GetHandle() ? GetClientSize() : wxSize(0, 0);
    const int length = pwx::linearmeter::InnerLength(m_horizontal, client);
    m_barLength = pwx::linearregulator::BarLength(
        value, m_valueMin, pwx::linearregulator::Scale(length, m_valueMin, m_valueMax), length);
    m_currentValue = value;
    if ( GetHandle() )
        RefreshBar();
}

namespace {

// The ends of @a bar along the axis of a slide that is @a horizontal, the lower first.
std::pair<int, int> EndsOf(bool horizontal, const wxRect& bar)
{
    const int start = horizontal ? bar.x : bar.y;
    return {start, start + (horizontal ? bar.width : bar.height)};
}

// The bands across a client area of @a client in which a bar @a from differs from a bar @a to,
// each @a margin pixels wider on both sides along the axis: between their starts and between
// their ends, or the whole of the one bar there is where the other is empty.
std::vector<wxRect> BandsBetween(bool horizontal, const wxRect& from, const wxRect& to,
                                 const wxSize& client, int margin)
{
    std::vector<wxRect> bands;
    const auto band = [&](int a, int b) {
        if ( a == b )
            return;
        const int low = std::min(a, b) - margin;
        const int high = std::max(a, b) + margin;
        bands.push_back(horizontal ? wxRect(low, 0, high - low, client.y)
                                   : wxRect(0, low, client.x, high - low));
    };
    if ( from.IsEmpty() || to.IsEmpty() )
    {
        if ( !(from.IsEmpty() && to.IsEmpty()) )
        {
            const auto [start, end] = EndsOf(horizontal, from.IsEmpty() ? to : from);
            band(start, end);
        }
        return bands;
    }
    const auto [fromStart, fromEnd] = EndsOf(horizontal, from);
    const auto [toStart, toEnd] = EndsOf(horizontal, to);
    band(fromStart, toStart);
    band(fromEnd, toEnd);
    return bands;
}

}  // namespace

// Only the bands across the track between the old and the new ends of the bar, a few pixels
// wider, and the old and the new value text where it is shown: the paint copies no more than
// that, and the screen then shows exactly what a repaint of the whole window shows.
void pwxLinearRegulator::RefreshBar()
{
    // While the window shows the look now in force, as a paint now would copy it, only the
    // bar's ends and the value text change. Anything else (no paint yet, a setting, the size,
    // the scale, the theme, the focus or the enabled state changed since) repaints it all, as
    // does any while the focus indicator is shown: every band of the bar crosses its dotted
    // lines, which drawn within a part of the window fall otherwise than drawn over all of it.
    const wxSize client = GetClientSize();
    const pwx::detail::LinearRegulatorShown* shown = m_pictures->shown.get();
    if ( !shown ||
         !(shown->valueText == m_showValueText &&
           (!m_showValueText || shown->valueTextColour == ValueTextColour()) &&
           shown->greyed == !IsEnabled() && !shown->focus &&
           !(m_keyboard && m_focused && IsEnabled()) &&
           shown->scale == pwx::detail::PictureScale(*this) && shown->look == Look(client)) )
    {
        Refresh();
        return;
    }
    // The bar's pen, the half-pixel offsets at a scale above 1 and the bar's rounded corners
    // all stay within the margin of its rectangle.
    constexpr int kMargin = 3;
    std::vector<wxRect> areas =
        BandsBetween(m_horizontal, shown->bar, CurrentBarRect(client), client, kMargin);
    if ( m_showValueText )
    {
        // Measured with the font the next paint writes it in, that of a fresh context: the
        // paint composes its picture anew.
        wxBitmap probe(1, 1, -1);
        wxMemoryDC dc(probe);
        areas.push_back(ValueTextArea(dc, m_currentValue, client).Inflate(kMargin));
        areas.push_back(wxRect(shown->valueTextArea).Inflate(kMargin));
    }
    for ( wxRect& area : areas )
    {
        area.Intersect(wxRect(client));
        if ( !area.IsEmpty() )
            pwx::detail::RefreshFaceRect(*this, area);
    }
}

wxRect pwxLinearRegulator::ValueTextArea(wxDC& dc, int value, const wxSize& client) const
{
    const wxFont host = HostFont(TextScale(dc));
    const wxString text = wxString::Format("%d", value);
    wxSize extent;
    dc.GetTextExtent(text, &extent.x, &extent.y, nullptr, nullptr, host.IsOk() ? &host : nullptr);
    return wxRect(pwx::linearmeter::ValueTextOrigin(extent, client), extent);
}

wxColour pwxLinearRegulator::ValueTextColour() const
{
    return TextColour(*m_valueTextColour, m_hasValueTextColour);
}

pwx::detail::LinearRegulatorLook pwxLinearRegulator::Look(const wxSize& client) const
{
    // The colours by value: an owner may change a colour through the pointer it lent.
    return {client,       m_horizontal,  m_showLimits,    m_valueMin,          m_valueMax,
            *m_barColour, *m_fillColour, *m_borderColour, *m_limitsTextColour, *m_tagColour,
            m_labelFont,  m_tags,        m_tagCount};
}

void pwxLinearRegulator::SetHorizontal(bool on)
{
    if ( on != m_horizontal )
        InvalidateBestSize();
    m_horizontal = on;
}

wxSize pwxLinearRegulator::DoGetBestClientSize() const
{
    // The sizes are the window's: a border, where the style gives one, takes from the client.
    return (m_horizontal ? kDefaultSize : kDefaultVerticalSize) - GetWindowBorderSize();
}

void pwxLinearRegulator::OnSize(wxSizeEvent& event)
{
    // The bar keeps its value's share of the track at the new size, as SetValue gives it.
    const int length = pwx::linearmeter::InnerLength(m_horizontal, GetClientSize());
    m_barLength = pwx::linearregulator::BarLength(
        m_currentValue, m_valueMin, pwx::linearregulator::Scale(length, m_valueMin, m_valueMax),
        length);
    Refresh(false);
    event.Skip();
}

void pwxLinearRegulator::SetValueRange(int min, int max)
{
    m_valueMin = min;
    m_valueMax = max;
}

void pwxLinearRegulator::SetBarColour(const wxColour* colour)
{
    m_barColour = colour ? colour : wxGREEN;
}

void pwxLinearRegulator::SetBarColour(const wxColour& colour)
{
    m_barColour = pwx::detail::FaceColour(colour, wxGREEN);
}

void pwxLinearRegulator::SetFillColour(const wxColour* colour)
{
    m_fillColour = colour ? colour : wxWHITE;
}

void pwxLinearRegulator::SetFillColour(const wxColour& colour)
{
    m_fillColour = pwx::detail::FaceColour(colour, wxWHITE);
}

void pwxLinearRegulator::SetBorderColour(const wxColour* colour)
{
    m_borderColour = colour ? colour : wxRED;
}

void pwxLinearRegulator::SetBorderColour(const wxColour& colour)
{
    m_borderColour = pwx::detail::FaceColour(colour, wxRED);
}

void pwxLinearRegulator::SetLimitsTextColour(const wxColour* colour)
{
    m_limitsTextColour = colour ? colour : wxBLACK;
}

void pwxLinearRegulator::SetLimitsTextColour(const wxColour& colour)
{
    m_limitsTextColour = pwx::detail::FaceColour(colour, wxBLACK);
}

void pwxLinearRegulator::SetValueTextColour(const wxColour* colour)
{
    m_hasValueTextColour = colour != nullptr;
    m_valueTextColour = colour ? colour : wxRED;
}

void pwxLinearRegulator::SetValueTextColour(const wxColour& colour)
{
    m_hasValueTextColour = colour.IsOk();
    m_valueTextColour = pwx::detail::FaceColour(colour, wxRED);
}

void pwxLinearRegulator::SetTagColour(const wxColour* colour)
{
    m_tagColour = colour ? colour : wxBLACK;
}

void pwxLinearRegulator::SetTagColour(const wxColour& colour)
{
    m_tagColour = pwx::detail::FaceColour(colour, wxBLACK);
}

void pwxLinearRegulator::AddTag(int value)
{
    // Tags past the table's end are dropped rather than written beyond it.
    if ( m_tagCount >= kMaxTags )
        return;
    m_tags[static_cast<size_t>(m_tagCount++)] = value;
}

void pwxLinearRegulator::OnMouse(wxMouseEvent& event)
{
    // Consumed in every case: nothing of the pointer's doings goes on to the parent.
    pwx::keyboard::TakeFocusOnPress(*this, event);
    if ( m_pointer.Follow(event) )
    {
        m_lastPointer = event.GetPosition();
        // Under a right-to-left layout the toolkit counts x from the window's right edge,
        // while the face is drawn as ever, the minimum at the left: the mapping takes the
        // pointer's x from the left edge again, so that the bar ends under the pointer.
        if ( GetHandle() && GetLayoutDirection() == wxLayout_RightToLeft )
            m_lastPointer.x = GetClientSize().x - m_lastPointer.x;
        UpdateFromPointer();
    }
}

void pwxLinearRegulator::UpdateFromPointer()
{
    // A value above the maximum is left for SetValue to bring back; the pointer cannot.
    if ( m_currentValue > m_valueMax )
        return;
    // An empty range has no steps to map to (and the scale would divide by zero).
    if ( m_valueMax <= m_valueMin )
        return;
    // A control without a window has no track: every position lies beyond it.
    const wxSize client = GetHandle() ? GetClientSize() : wxSize(0, 0);
    const int p = pwx::linearregulator::PointerPosition(m_horizontal, m_lastPointer, client);
    const int limit = pwx::linearregulator::PointerLimit(m_horizontal, client);
    if ( !pwx::linearregulator::IsOnTrack(p, limit) )
        return;

    m_currentValue = pwx::linearregulator::ValueAt(p, limit, m_valueMin, m_valueMax);
    // The bar follows the pointer to the pixel while the value moves in whole steps.
    m_barLength = p;
    RefreshBar();

    // Sent last: the owner may delete the control in its handler, and nothing of it is
    // touched after the event returns.
    wxCommandEvent change(pwxEVT_LINEARREG_CHANGE, GetId());
    change.SetEventObject(this);
    change.SetInt(m_currentValue);
    GetEventHandler()->ProcessEvent(change);
}

// Straight from the shared faces where they show the face exactly; else composed in the buffer
// (greyed, with the focus indicator, the value text, right to left, a scale above 1), for this
// paint only, and copied.
void pwxLinearRegulator::PaintTo(wxDC& window, const wxSize& client)
{
    // A picture composed for the tests, or by the last paint that needed one, is not kept.
    m_pictures->buffer.Reset();
    const bool greyed = GetHandle() && !IsEnabled();
    // Also with an empty range, where the keys change nothing: the focus is there all the same.
    const bool focus = m_keyboard && m_focused && IsEnabled();
    double scale = 1.0;
    if ( !greyed && !focus && PaintFromFaces(window, client) )
        m_pictures->valueTextArea = wxRect();
    else
    {
        Compose();
        // The window's context is clipped to what was invalidated: the copy puts only that
        // much on the screen, and the rest of the window already shows the same pixels.
        m_pictures->buffer.SetGreyed(greyed);
        m_pictures->buffer.CopyTo(window, client);
        if ( focus && m_pictures->buffer.IsOk() )
            pwx::detail::DrawFocusIndicator(window, client, *m_fillColour);
        const bool painted = m_pictures->buffer.IsOk();
        scale = m_pictures->buffer.GetScale();
        // Composed for this paint only: a buffer kept would cost each slide most of its
        // memory.
        m_pictures->buffer.Reset();
        if ( !painted || !GetHandle() )
        {
            m_pictures->shown.reset();
            return;
        }
    }
    if ( !m_pictures->shown )
        m_pictures->shown = std::make_unique<pwx::detail::LinearRegulatorShown>();
    *m_pictures->shown = pwx::detail::LinearRegulatorShown{Look(client),
                                                           scale,
                                                           m_showValueText,
                                                           ValueTextColour(),
                                                           m_pictures->valueTextArea,
                                                           CurrentBarRect(client),
                                                           greyed,
                                                           focus};
}

void pwxLinearRegulator::UpdateFaces(const pwx::detail::LinearRegulatorLook& look,
                                     const wxSize& client)
{
    m_pictures->faces.Update(look, client,
                             {[&](wxDC& dc, const wxRect& under) {
                                  DrawTrack(dc, client);
                                  DrawBar(dc, under);
                              },
                              [&](wxDC& dc) {
                                  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
                                  DrawMarks(dc, client);
                              }});
}

bool pwxLinearRegulator::PaintFromFaces(wxDC& window, const wxSize& client)
{
    // Only the faces, pictures, are copied onto the window, which shows them exactly as a
    // memory context would. The value text, a face the toolkit mirrors (right to left) or
    // one drawn at a scale above 1 is composed in a picture first.
    if ( !GetHandle() || m_showValueText || GetLayoutDirection() == wxLayout_RightToLeft ||
         pwx::detail::PictureScale(*this) != 1.0 || client != GetClientSize() ||
         !pwx::detail::CanHoldPicture(client) )
        return false;
    const wxRect bar = CurrentBarRect(client);
    if ( !pwx::detail::LinearRegulatorFaces::CanShow(client, client, m_horizontal, bar) )
        return false;
    UpdateFaces(Look(client), client);
    // The context is clipped to what the paint must cover: the copy needs no more, and writes
    // each pixel once.
    wxRect area(client);
    wxRect clip;
    window.GetClippingBox(clip);
    if ( !clip.IsEmpty() )
        area.Intersect(clip);
    if ( !area.IsEmpty() )
        m_pictures->faces.CopyTo(window, bar, area);
    m_pictures->composedLook.reset();
    return true;
}

long pwxLinearRegulator::FaceHolders() const
{
    return m_pictures->faces.Holders();
}

const wxBitmap& pwxLinearRegulator::Picture()
{
    // A paint keeps no picture: the face is composed as a paint shows it, on request.
    if ( !m_pictures->buffer.IsOk() )
        Compose();
    return m_pictures->buffer.IsOk() ? m_pictures->buffer.Bitmap() : wxNullBitmap;
}

wxRect pwxLinearRegulator::CurrentBarRect(const wxSize& client) const
{
    // Above the maximum the bar is held to the whole track, and fills it as at the maximum.
    return pwx::linearregulator::BarRect(m_horizontal, m_barLength, m_currentValue >= m_valueMax,
                                         client);
}

// Unless the value is shown as text, the picture is copied together from the faces, which are
// drawn again only when anything they show has changed.
void pwxLinearRegulator::Compose()
{
    // A control without a window has nothing to compose into; the picture follows the client
    // size and the screen's scale, and a client area past what a picture can hold shows
    // nothing.
    if ( !GetHandle() )
        return;
    const double scale = pwx::detail::PictureScale(*this);
    const bool anew = !m_pictures->buffer.IsOk() ||
                      m_pictures->buffer.GetSize() != GetClientSize() ||
                      m_pictures->buffer.GetScale() != scale;
    if ( !m_pictures->buffer.Fit(GetClientSize(), -1, scale) )
    {
        m_pictures->buffer.Reset();
        m_pictures->composedLook.reset();
        return;
    }
    // Laying the labels out again is three quarters of a paint, although they only move when a
    // setting does. The value's text lies under the limits and the tags and changes with every
    // value: those paints draw everything, in a fresh context as a paint's own.
    const wxSize client = GetClientSize();
    const wxRect bar = CurrentBarRect(client);
    // At a scale above 1 the bar's outline reaches half a logical pixel past its rectangle,
    // where the faces, copied logical pixel by logical pixel, have the empty track: such a
    // paint draws everything too.
    if ( m_showValueText || scale != 1.0 ||
         !pwx::detail::LinearRegulatorFaces::CanShow(m_pictures->buffer.GetSize(), client,
                                                     m_horizontal, bar) )
    {
        wxDC& dc = m_pictures->buffer.FreshDrawing();
        m_pictures->valueTextArea =
            m_showValueText ? ValueTextArea(dc, m_currentValue, client) : wxRect();
        Draw(dc, client);
        m_pictures->composedLook.reset();
        return;
    }
    m_pictures->valueTextArea = wxRect();
    const pwx::detail::LinearRegulatorLook look = Look(client);
    UpdateFaces(look, client);
    // A buffer that holds the faces' picture of the same look needs only the bands where its
    // bar and the new one differ copied again (the pixels of the far end included); any other
    // needs all of it.
    wxMemoryDC& dc = m_pictures->buffer.DC();
    if ( !anew && m_pictures->composedLook && *m_pictures->composedLook == look )
    {
        for ( const wxRect& band :
              BandsBetween(m_horizontal, m_pictures->composedBar, bar, client, 1) )
            m_pictures->faces.CopyTo(dc, bar, wxRect(band).Intersect(wxRect(client)));
    }
    else
    {
        m_pictures->faces.CopyTo(dc, bar, wxRect(client));
        m_pictures->composedLook = std::make_unique<pwx::detail::LinearRegulatorLook>(look);
    }
    m_pictures->composedBar = bar;
}

// As a paint would draw it without the faces. The bar is the one of the last SetValue or drag,
// whatever @a client is.
void pwxLinearRegulator::Draw(wxDC& dc, const wxSize& client) const
{
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    DrawTrack(dc, client);
    DrawBar(dc, CurrentBarRect(client));
    if ( m_showValueText )
        DrawValueText(dc, client);
    DrawMarks(dc, client);
}

void pwxLinearRegulator::DrawMarks(wxDC& dc, const wxSize& client) const
{
    if ( m_showLimits )
        DrawLimits(dc, client);
    if ( m_tagCount > 0 )
        DrawTags(dc, client);
}

void pwxLinearRegulator::DrawTrack(wxDC& dc, const wxSize& client) const
{
    const wxBrush& fill = SolidBrush(*m_fillColour);
    dc.SetBackground(fill);
    dc.SetBrush(fill);
    dc.Clear();
    dc.SetPen(SolidPen(*m_borderColour));
    dc.DrawRectangle(0, 0, client.x, client.y);
}

void pwxLinearRegulator::DrawBar(wxDC& dc, const wxRect& bar) const
{
    dc.SetPen(SolidPen(*m_barColour));
    dc.SetBrush(SolidBrush(*m_barColour));
    if ( !bar.IsEmpty() )
        dc.DrawRectangle(bar);
}

void pwxLinearRegulator::DrawValueText(wxDC& dc, const wxSize& client) const
{
    // In the window's font where the host set one; the marks drawn next keep the context's.
    const wxFont before = dc.GetFont();
    const wxFont host = HostFont(TextScale(dc));
    if ( host.IsOk() )
        dc.SetFont(host);
    const wxString text = wxString::Format("%d", m_currentValue);
    dc.SetTextForeground(ValueTextColour());
    dc.DrawText(text, pwx::linearmeter::ValueTextOrigin(dc.GetTextExtent(text), client));
    if ( host.IsOk() )
        dc.SetFont(before);
}

void pwxLinearRegulator::DrawLimits(wxDC& dc, const wxSize& client) const
{
    // The font stays selected for the tag labels, which are drawn next.
    if ( m_labelFont.IsOk() )
        dc.SetFont(pwx::detail::DrawableFont(m_labelFont, TextScale(dc)));
    dc.SetTextForeground(*m_limitsTextColour);
    const wxString min = wxString::Format("%d", m_valueMin);
    const wxString max = wxString::Format("%d", m_valueMax);
    const wxSize minExtent = dc.GetTextExtent(min);
    const wxSize maxExtent = dc.GetTextExtent(max);
    dc.DrawText(min, pwx::linearmeter::MinimumLabelOrigin(m_horizontal, minExtent, client));
    dc.DrawText(max, pwx::linearmeter::MaximumLabelOrigin(m_horizontal, maxExtent, client));
}

void pwxLinearRegulator::DrawTags(wxDC& dc, const wxSize& client) const
{
    const int length = pwx::linearmeter::InnerLength(m_horizontal, client);
    const double s = pwx::linearregulator::Scale(length, m_valueMin, m_valueMax);
    dc.SetPen(SolidPen(*m_tagColour));
    dc.SetBrush(SolidBrush(*m_tagColour));
    dc.SetTextForeground(*m_tagColour);
    for ( size_t i = 0; i < static_cast<size_t>(m_tagCount); ++i )
    {
        const int p = pwx::linearregulator::TagPosition(m_tags[i], m_valueMin, s);
        const wxString text = wxString::Format("%d", m_tags[i]);
        const wxSize extent = dc.GetTextExtent(text);
        const pwx::linearmeter::TagStroke stroke =
            pwx::linearmeter::TagStrokeAt(m_horizontal, p, client);
        dc.DrawLine(stroke.from, stroke.to);
        dc.DrawText(text, pwx::linearmeter::TagLabelOrigin(m_horizontal, p, extent, client));
    }
}

void pwxLinearRegulator::EnableKeyboard(bool enable)
{
    m_keyboard = enable;
    pwx::keyboard::ApplyKeyboardUse(*this, enable);
}

int pwxLinearRegulator::GetPageSize() const
{
    return m_pageSize > 0 ? m_pageSize : pwx::keyboard::DefaultPageSize(m_valueMin, m_valueMax);
}

void pwxLinearRegulator::DoEnable(bool enable)
{
    SelfPainted<wxControl>::DoEnable(enable);
    if ( GetHandle() )
        Refresh();
}

std::optional<pwx::keyboard::Setting> pwxLinearRegulator::KeySetting() const
{
    // An empty range has no steps, as for the pointer.
    if ( !(m_keyboard && GetHandle() && IsEnabled() && m_valueMax > m_valueMin) )
        return std::nullopt;
    return pwx::keyboard::Setting{m_currentValue, m_valueMin, m_valueMax, GetPageSize()};
}

void pwxLinearRegulator::OnKeyDown(wxKeyEvent& event)
{
    if ( const std::optional<int> value = pwx::keyboard::ValueForKeyEvent(event, KeySetting()) )
        TakeKeyValue(*value);
}

#ifdef __WXMSW__
bool pwxLinearRegulator::MSWHandleMessage(WXLRESULT* result, WXUINT message, WXWPARAM wParam,
                                          WXLPARAM lParam)
{
    return pwx::keyboard::WantArrowKeys(
        message, SelfPainted<wxControl>::MSWHandleMessage(result, message, wParam, lParam), result);
}
#endif

void pwxLinearRegulator::OnWheel(wxMouseEvent& event)
{
    if ( const std::optional<int> value =
             pwx::keyboard::ValueForWheelEvent(event, KeySetting(), m_wheel) )
        TakeKeyValue(*value);
}

// Sends the change as the last thing it does: a handler may delete the control.
void pwxLinearRegulator::TakeKeyValue(int value)
{
    if ( value == m_currentValue )
        return;
    SetValue(value);
    // Sent last, as a drag sends it: nothing of the control is touched after it returns.
    wxCommandEvent change(pwxEVT_LINEARREG_CHANGE, GetId());
    change.SetEventObject(this);
    change.SetInt(m_currentValue);
    pwx::detail::SendAlive(*this, change);
}

void pwxLinearRegulator::OnFocusChange(wxFocusEvent& event)
{
    m_focused = event.GetEventType() == wxEVT_SET_FOCUS;
    Refresh();
    event.Skip();
}
