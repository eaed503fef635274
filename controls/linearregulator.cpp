#include "pwx/linearregulator.h"

#include <wx/brush.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/pen.h>

#include <algorithm>
#include <climits>
#include <cmath>

namespace pwx::slide {

namespace {

// Marks of tags far outside the range lie this far off the track at most: well beyond any
// window, and small enough that adding a window size to it cannot overflow.
constexpr double kFarOffTrack = 1 << 20;

} // namespace

int TrackLength(const wxSize& size, bool horizontal)
{
    return (horizontal ? size.x : size.y) - 2;
}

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

int PointerPosition(const wxPoint& point, const wxSize& size, bool horizontal)
{
    if ( horizontal )
        return point.x;
    // A pointer far below or above the window would overflow the int difference. Any position
    // beyond int lies beyond the track as well, so the nearest int says the same.
    const long long p = static_cast<long long>(size.y) - point.y;
    return static_cast<int>(std::clamp<long long>(p, INT_MIN, INT_MAX));
}

int PointerLimit(const wxSize& size, bool horizontal)
{
    return horizontal ? size.x : size.y;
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

wxRect BarRect(const wxSize& client, bool horizontal, int barLength, bool atMaximum)
{
    if ( barLength == 0 )
        return wxRect();
    if ( horizontal )
        return wxRect(1, 1, barLength, client.y - 2);
    // Drawn from the bottom row of the track upwards.
    if ( atMaximum )
        return wxRect(1, client.y - barLength - 1, client.x - 2, barLength);
    return wxRect(1, client.y - barLength, client.x - 2, barLength - 1);
}

int TagPosition(int tag, int min, double s)
{
    const double p = std::floor((static_cast<double>(tag) - min) * s);
    return static_cast<int>(std::clamp(p, -kFarOffTrack, kFarOffTrack));
}

TagMark TagMarkAt(const wxSize& client, bool horizontal, int p, const wxSize& labelExtent)
{
    const int w = client.x;
    const int h = client.y;
    const int tw = labelExtent.x;
    const int th = labelExtent.y;
    if ( horizontal )
        return {wxPoint(p + 1, h - 2), wxPoint(p + 1, h - 10), wxPoint(p - tw / 2 + 1, h - th - 10)};
    return {wxPoint(w - 2, h - p), wxPoint(w - 10, h - p), wxPoint(w - tw - 10, h - th / 2 - p)};
}

LimitLabels LimitLabelsAt(const wxSize& client, bool horizontal, const wxSize& minExtent,
                          const wxSize& maxExtent)
{
    const int w = client.x;
    const int h = client.y;
    if ( horizontal )
        return {wxPoint(5, h / 2 - minExtent.y / 2),
                wxPoint(w - maxExtent.x - 5, h / 2 - maxExtent.y / 2)};
    return {wxPoint(w / 2 - minExtent.x / 2, h - minExtent.y - 5),
            wxPoint(w / 2 - maxExtent.x / 2, 5)};
}

wxPoint ValueTextAt(const wxSize& client, const wxSize& extent)
{
    return wxPoint(client.x / 2 - extent.x / 2, client.y / 2 - extent.y / 2);
}

} // namespace pwx::slide

namespace {

wxSize UsableSize(const wxSize& size)
{
    const wxSize fallback = pwxLinearRegulator::kDefaultSize;
    return wxSize(size.x > 0 ? size.x : fallback.x, size.y > 0 ? size.y : fallback.y);
}

const wxPen& SolidPen(const wxColour& colour)
{
    return *wxThePenList->FindOrCreatePen(colour, 1, wxPENSTYLE_SOLID);
}

const wxBrush& SolidBrush(const wxColour& colour)
{
    return *wxTheBrushList->FindOrCreateBrush(colour, wxBRUSHSTYLE_SOLID);
}

} // namespace

const wxSize pwxLinearRegulator::kDefaultSize(200, 30);

wxIMPLEMENT_DYNAMIC_CLASS(pwxLinearRegulator, wxControl);

wxBEGIN_EVENT_TABLE(pwxLinearRegulator, wxControl)
    EVT_MOUSE_EVENTS(pwxLinearRegulator::OnMouse)
    EVT_PAINT(pwxLinearRegulator::OnPaint)
    EVT_ERASE_BACKGROUND(pwxLinearRegulator::OnEraseBackground)
wxEND_EVENT_TABLE()

pwxLinearRegulator::pwxLinearRegulator()
    : m_size(0, 0),
      m_barColour(wxGREEN),
      m_fillColour(wxWHITE),
      m_borderColour(wxRED),
      m_limitsTextColour(wxBLACK),
      m_valueTextColour(wxRED),
      m_tagColour(wxBLACK)
{
}

pwxLinearRegulator::pwxLinearRegulator(wxWindow* parent, wxWindowID id,
                                       const wxString& WXUNUSED(label), const wxPoint& pos,
                                       const wxSize& size, long style)
    : pwxLinearRegulator()
{
    m_size = UsableSize(size);
    Create(parent, id, pos, m_size, style, wxDefaultValidator, wxControlNameStr);
    m_themeAttributes = wxControl::GetDefaultAttributes();
    // The paint covers every pixel, so the window's background never shows. Left to the theme,
    // it would be looked up in the theme's styles at every paint, and the parent would be
    // drawn under the control first: together more than four times the cost of composing the
    // picture. Holding the theme's colour as the control's own keeps GetBackgroundColour as it
    // was.
    SetBackgroundColour(GetBackgroundColour());
    m_buffer = std::make_unique<wxBitmap>(m_size.x, m_size.y, -1);
}

pwxLinearRegulator::~pwxLinearRegulator() = default;

void pwxLinearRegulator::SetValue(int value)
{
    // A control without a window has no client area to measure, and nothing to repaint.
    const wxSize client = GetHandle() ? GetClientSize() : wxSize(0, 0);
    const int length = pwx::slide::TrackLength(client, m_horizontal);
    m_barLength = pwx::slide::BarLength(value, m_valueMin,
                                        pwx::slide::Scale(length, m_valueMin, m_valueMax),
                                        length);
    m_currentValue = value;
    if ( GetHandle() )
        Refresh();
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

void pwxLinearRegulator::SetFillColour(const wxColour* colour)
{
    m_fillColour = colour ? colour : wxWHITE;
}

void pwxLinearRegulator::SetBorderColour(const wxColour* colour)
{
    m_borderColour = colour ? colour : wxRED;
}

void pwxLinearRegulator::SetLimitsTextColour(const wxColour* colour)
{
    m_limitsTextColour = colour ? colour : wxBLACK;
}

void pwxLinearRegulator::SetValueTextColour(const wxColour* colour)
{
    m_valueTextColour = colour ? colour : wxRED;
}

void pwxLinearRegulator::SetTagColour(const wxColour* colour)
{
    m_tagColour = colour ? colour : wxBLACK;
}

void pwxLinearRegulator::AddTag(int value)
{
    // Tags past the table's end are dropped rather than written beyond it.
    if ( m_tagCount >= kMaxTags )
        return;
    m_tags[m_tagCount++] = value;
}

void pwxLinearRegulator::OnMouse(wxMouseEvent& event)
{
    // Consumed in every case: nothing of the pointer's doings goes on to the parent.
    const pwx::PointerStep step =
        pwx::NextPointerStep(m_pointerState, event.GetEventType(), event.LeftIsDown());
    m_pointerState = step.next;
    if ( step.update )
    {
        m_lastPointer = event.GetPosition();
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
    const int p = pwx::slide::PointerPosition(m_lastPointer, m_size, m_horizontal);
    const int limit = pwx::slide::PointerLimit(m_size, m_horizontal);
    if ( !pwx::slide::IsOnTrack(p, limit) )
        return;

    m_currentValue = pwx::slide::ValueAt(p, limit, m_valueMin, m_valueMax);
    // The bar follows the pointer to the pixel while the value moves in whole steps.
    m_barLength = p;
    Refresh();

    wxCommandEvent change(pwxEVT_LINEARREG_CHANGE, GetId());
    change.SetEventObject(this);
    GetEventHandler()->ProcessEvent(change);
}

void pwxLinearRegulator::OnPaint(wxPaintEvent& WXUNUSED(event))
{
    wxPaintDC dc(this);
    const wxSize client = GetClientSize();
    Compose();
    wxMemoryDC memory(*m_buffer);
    // After the window has grown, the picture still has its construction size: copy no more
    // than it holds.
    const wxSize copied(std::min(client.x, m_size.x), std::min(client.y, m_size.y));
    dc.Blit(0, 0, copied.x, copied.y, &memory, 0, 0, wxCOPY, false);
}

bool pwxLinearRegulator::FaceKey::operator==(const FaceKey& other) const
{
    // The same font object, not merely an equal one: a font the owner changes in its own copy
    // is a new object for the control's copy, so comparing the objects is enough and cheap.
    return client == other.client && horizontal == other.horizontal &&
           showLimits == other.showLimits && valueMin == other.valueMin &&
           valueMax == other.valueMax && bar == other.bar && fill == other.fill &&
           border == other.border && limitsText == other.limitsText && tag == other.tag &&
           labelFont.IsSameAs(other.labelFont) && tagCount == other.tagCount &&
           std::equal(tags.begin(), tags.begin() + tagCount, other.tags.begin());
}

pwxLinearRegulator::FaceKey pwxLinearRegulator::CurrentFaceKey(const wxSize& client) const
{
    // The colours by value: an owner may change a colour through the pointer it lent.
    return {client, m_horizontal, m_showLimits, m_valueMin, m_valueMax, *m_barColour,
            *m_fillColour, *m_borderColour, *m_limitsTextColour, *m_tagColour, m_labelFont,
            m_tags, m_tagCount};
}

wxRect pwxLinearRegulator::CurrentBarRect(const wxSize& client) const
{
    return pwx::slide::BarRect(client, m_horizontal, m_barLength, m_currentValue == m_valueMax);
}

bool pwxLinearRegulator::CanComposeFromFaces(const wxSize& client, const wxRect& bar) const
{
    // The value's text lies under the limits and the tags and changes with every value; a
    // client area other than the picture's, or a bar off the track, is no longer a part of the
    // kept faces; and a bar one pixel long is a line rather than a rectangle. Those paints
    // draw everything.
    if ( m_showValueText || client != m_size || client.x < 5 || client.y < 5 )
        return false;
    if ( bar.IsEmpty() )
        return true;
    const wxRect track(1, 1, client.x - 2, client.y - 2);
    const int length = m_horizontal ? bar.width : bar.height;
    return track.Contains(bar) && length >= 2;
}

wxBitmap pwxLinearRegulator::BarEndsFace(const wxSize& client) const
{
    const int w = client.x;
    const int h = client.y;
    // The shading of the two corners at the bar's far end, read from a bar ending one pixel
    // short of the track's end. Nothing but the plain fill lies under it there.
    const wxRect sample = m_horizontal ? wxRect(1, 1, w - 3, h - 2) : wxRect(1, 2, w - 2, h - 3);
    const wxPoint corners[2] = {m_horizontal ? sample.GetTopRight() : sample.GetTopLeft(),
                                m_horizontal ? sample.GetBottomRight() : sample.GetTopRight()};
    wxBitmap bitmap(m_size.x, m_size.y, -1);
    {
        wxMemoryDC memory(bitmap);
        DrawTrack(memory, client);
        DrawBar(memory, sample);
    }
    const wxImage sampled = bitmap.ConvertToImage();
    {
        wxMemoryDC memory(bitmap);
        DrawTrack(memory, client);
        DrawBar(memory, wxRect(1, 1, w - 2, h - 2));
    }
    // The full bar with the far end's two shaded pixels at every step of the track.
    wxImage image = bitmap.ConvertToImage();
    const int steps = m_horizontal ? w - 2 : h - 2;
    for ( int i = 1; i <= steps; ++i )
    {
        for ( const wxPoint& corner : corners )
        {
            const wxPoint at = m_horizontal ? wxPoint(i, corner.y) : wxPoint(corner.x, i);
            image.SetRGB(at.x, at.y, sampled.GetRed(corner.x, corner.y),
                         sampled.GetGreen(corner.x, corner.y), sampled.GetBlue(corner.x, corner.y));
        }
    }
    wxBitmap ends(image, -1);
    {
        wxMemoryDC memory(ends);
        memory.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        DrawMarks(memory, client);
    }
    return ends;
}

void pwxLinearRegulator::UpdateFaces(const wxSize& client)
{
    const FaceKey key = CurrentFaceKey(client);
    if ( m_emptyFace && key == m_faceKey )
        return;
    m_emptyFace = std::make_unique<wxBitmap>(m_size.x, m_size.y, -1);
    m_fullFace = std::make_unique<wxBitmap>(m_size.x, m_size.y, -1);
    {
        wxMemoryDC memory(*m_emptyFace);
        DrawPicture(memory, client, wxRect(), false);
    }
    {
        wxMemoryDC memory(*m_fullFace);
        DrawPicture(memory, client, wxRect(1, 1, client.x - 2, client.y - 2), false);
    }
    m_endsFace = std::make_unique<wxBitmap>(BarEndsFace(client));
    m_faceKey = key;
}

const wxBitmap& pwxLinearRegulator::Compose()
{
    if ( !m_buffer )  // made with the window; a control without one has nothing to compose into
        return wxNullBitmap;
    // Laying the labels out again is three quarters of a paint, although they only move when a
    // setting does. Everything drawn after the bar is blended pixel by pixel with what lies
    // under it, so each pixel is that of the kept face that has the same pixel under the
    // labels: the bar's far end from the ends face, the rest of the bar from the full face,
    // and everything else from the empty face.
    const wxSize client = GetClientSize();
    const wxRect bar = CurrentBarRect(client);
    wxMemoryDC memory(*m_buffer);
    if ( !CanComposeFromFaces(client, bar) )
    {
        Draw(memory, client);
        return *m_buffer;
    }
    UpdateFaces(client);
    memory.DrawBitmap(*m_emptyFace, 0, 0, false);
    if ( bar.IsEmpty() )
        return *m_buffer;
    wxRect end = bar;
    wxRect rest = bar;
    if ( m_horizontal )
    {
        end.x = bar.GetRight();
        end.width = 1;
        rest.width -= 1;
    }
    else
    {
        end.height = 1;
        rest.y += 1;
        rest.height -= 1;
    }
    memory.SetClippingRegion(rest);
    memory.DrawBitmap(*m_fullFace, 0, 0, false);
    memory.DestroyClippingRegion();
    memory.SetClippingRegion(end);
    memory.DrawBitmap(*m_endsFace, 0, 0, false);
    memory.DestroyClippingRegion();
    return *m_buffer;
}

void pwxLinearRegulator::OnEraseBackground(wxEraseEvent& WXUNUSED(event))
{
    // The paint covers every pixel; erasing first would only flicker.
}

void pwxLinearRegulator::Draw(wxDC& dc, const wxSize& client) const
{
    DrawPicture(dc, client, CurrentBarRect(client), m_showValueText);
}

void pwxLinearRegulator::DrawPicture(wxDC& dc, const wxSize& client, const wxRect& bar,
                                     bool valueText) const
{
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    DrawTrack(dc, client);
    DrawBar(dc, bar);
    if ( valueText )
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
    const wxString text = wxString::Format("%d", m_currentValue);
    dc.SetTextForeground(*m_valueTextColour);
    dc.DrawText(text, pwx::slide::ValueTextAt(client, dc.GetTextExtent(text)));
}

void pwxLinearRegulator::DrawLimits(wxDC& dc, const wxSize& client) const
{
    // The font stays selected for the tag labels, which are drawn next.
    if ( m_labelFont.IsOk() )
        dc.SetFont(m_labelFont);
    dc.SetTextForeground(*m_limitsTextColour);
    const wxString min = wxString::Format("%d", m_valueMin);
    const wxString max = wxString::Format("%d", m_valueMax);
    const pwx::slide::LimitLabels at = pwx::slide::LimitLabelsAt(
        client, m_horizontal, dc.GetTextExtent(min), dc.GetTextExtent(max));
    dc.DrawText(min, at.min);
    dc.DrawText(max, at.max);
}

void pwxLinearRegulator::DrawTags(wxDC& dc, const wxSize& client) const
{
    const double s = pwx::slide::Scale(pwx::slide::TrackLength(client, m_horizontal), m_valueMin,
                                       m_valueMax);
    dc.SetPen(SolidPen(*m_tagColour));
    dc.SetBrush(SolidBrush(*m_tagColour));
    dc.SetTextForeground(*m_tagColour);
    for ( int i = 0; i < m_tagCount; ++i )
    {
        const int p = pwx::slide::TagPosition(m_tags[i], m_valueMin, s);
        const wxString text = wxString::Format("%d", m_tags[i]);
        const pwx::slide::TagMark mark =
            pwx::slide::TagMarkAt(client, m_horizontal, p, dc.GetTextExtent(text));
        dc.DrawLine(mark.from, mark.to);
        dc.DrawText(text, mark.label);
    }
}
