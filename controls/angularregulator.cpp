#include "pwx/angularregulator.h"

#include "pwx/detail/sending.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace pwx::angularregulator {

Dial DialFor(const wxSize& client)
{
    return {client.x / 2, client.y / 2, client.y / 2};
}

wxRect OuterCircleRect(const Dial& dial)
{
    return wxRect(dial.cx - dial.r, 0, 2 * dial.r, 2 * dial.r);
}

wxRect InnerCircleRect(const Dial& dial)
{
    const int inner = dial.r - Dial::kRingWidth;
    return wxRect(dial.cx - inner, Dial::kRingWidth, 2 * inner, 2 * inner);
}

double DegreesPerUnit(int min, int max, int startAngle, int endAngle)
{
    if ( max <= min )
        return 0.0;
    // Both differences in double: the ints themselves could overflow at the extremes.
    return (static_cast<double>(endAngle) - startAngle) / (static_cast<double>(max) - min);
}

double PointerRadians(const Dial& dial, const wxPoint& point)
{
    // In double: a pointer far outside the window would overflow the int difference.
    const double dx = static_cast<double>(point.x) - dial.cx;
    const double dy = static_cast<double>(point.y) - dial.cy;
    // Scaling by the radius keeps the arguments near the unit circle; it changes no direction.
    // Without a radius to scale by, the plain differences give the same direction.
    const double scale = dial.r > 0 ? dial.r : 1.0;
    // The negation follows the division, so that on the centre the second argument is -0 and
    // the centre counts as pointing right rather than left.
    double theta = -std::atan2(dy / scale, -(dx / scale));
    if ( theta < 0 )
        theta += 2 * kPi;
    return theta;
}

double PointerDegrees(const Dial& dial, const wxPoint& point)
{
    return PointerRadians(dial, point) * 180 / kPi;
}

double PointerValue(double degrees, int startAngle, double k)
{
    if ( startAngle < 0 && degrees >= startAngle + 360 )
        return (degrees - startAngle - 360) / k;
    return (degrees - startAngle) / k;
}

bool IsAccepted(double pointerValue, int min, int max)
{
    return min <= pointerValue && pointerValue <= max;
}

int ValueFor(double pointerValue)
{
    return static_cast<int>(std::ceil(pointerValue));
}

double KnobRadiansFor(int value, int startAngle, double k)
{
    return DegreesToRadians(value * k + startAngle + 360);
}

DialPoint KnobCentre(const Dial& dial, double radians)
{
    return PointOnDial(dial.cx, dial.cy, dial.KnobRadius(), radians);
}

wxRect KnobRect(const DialPoint& centre)
{
    const int half = Dial::kKnobSize / 2;
    return wxRect(static_cast<int>(centre.x) - half, static_cast<int>(centre.y) - half,
                  Dial::kKnobSize, Dial::kKnobSize);
}

int StartLimitDegrees(int startAngle)
{
    return startAngle < 0 ? startAngle + 360 : startAngle;
}

Mark LimitMark(const Dial& dial, int degrees)
{
    const double a = DegreesToRadians(degrees);
    const DialPoint outer = PointOnDial(dial.cx, dial.cy, dial.r, a);
    const DialPoint inner = PointOnDial(dial.cx, dial.cy, dial.r - Dial::kMarkLength, a);
    return {wxPoint(static_cast<int>(outer.x), static_cast<int>(outer.y)),
            wxPoint(static_cast<int>(inner.x), static_cast<int>(inner.y))};
}

Mark TagMark(const Dial& dial, int tag, int startAngle, double k)
{
    const double g = DegreesToRadians(tag * k + startAngle + 360);
    // Offsets from a centre at the origin, truncated on their own and then added to the
    // integer centre: trunc(-x) is -trunc(x), so this is cx - trunc(r cos g).
    const DialPoint outer = PointOnDial(0, 0, dial.r, g);
    const DialPoint inner = PointOnDial(0, 0, dial.r - Dial::kMarkLength, g);
    return {wxPoint(dial.cx + static_cast<int>(outer.x), dial.cy + static_cast<int>(outer.y)),
            wxPoint(dial.cx + static_cast<int>(inner.x), dial.cy + static_cast<int>(inner.y))};
}

}  // namespace pwx::angularregulator

using pwx::detail::SolidBrush;
using pwx::detail::SolidPen;

namespace {

constexpr int kLimitPenWidth = 2;   // pixels; the limits stand out from the 1-pixel tags
constexpr int kCirclePenWidth = 1;  // pixels; the outlines of both circles

}  // namespace

// What a knob keeps between paints, apart from its settings. Its pictures are made at the
// client size and at the screen's scale (PictureScale(): twice the pixels on a screen the
// toolkit doubles, so that the circles' edges are drawn at the screen's own resolution), and
// made again when either changes.
//
// The face, the picture without the knob, is shared by every knob of the process with the same
// settings, background and size: a page of like knobs keeps one face between them, and a knob
// whose settings change moves to the face of its new settings (drawn, or taken from a knob that
// shows it), leaving the others theirs. Each knob keeps of its own only a sprite of its knob's
// area; the whole picture, the buffer, is composed for a paint that needs it (a greyed face, a
// mirrored one, a knob outside the disc) and dropped after it: kept from paint to paint it would
// cost each knob as much memory again as all the rest of it.
struct pwxAngularRegulator::Pictures
{
    // Everything of the face that does not move with the knob: the key the face is shared by.
    // The colours are held by value: an owner may change a colour through the pointer it lent.
    struct FaceKey
    {
        wxColour background;
        wxColour externalCircle;
        wxColour internalCircle;
        wxColour limits;
        wxColour tag;
        int valueMin;
        int valueMax;
        int startAngle;
        int endAngle;
        std::array<int, kMaxTags> tags;
        int tagCount;
        wxSize client;  // logical
        double scale;   // device pixels per logical pixel

        bool operator==(const FaceKey& other) const;
    };
    static FaceKey CurrentFaceKey(const pwxAngularRegulator& knob);

    // What the last paint put on the window: the face, the knob's look, how it was copied, and
    // where the knob's drawing lay.
    struct Shown
    {
        FaceKey face;
        wxColour knobBorder;
        wxColour knob;
        bool shaped;
        bool greyed;
        bool focus;
        wxRect knobArea;
    };

    pwx::detail::KeptPicture buffer;      // the whole picture, composed for a paint or on request
    pwx::detail::KeptPicture knobSprite;  // KnobArea() of the picture, the knob drawn over it
    // The face, shared by every knob of the same face key; it carries the face's shape (what it
    // covers and the disc).
    pwx::detail::SharedPicture<FaceKey> face;
    // The face the buffer last held under the knob, and where the knob's drawing lay over it
    // (empty: anywhere).
    std::unique_ptr<FaceKey> composedFace;
    wxRect composedKnob;
    std::unique_ptr<Shown> shown;  // what the window shows; none before the first paint
    bool faceShapeStale = true;    // the face changed since the buffer's shape was found
    wxRect shapeKnob;              // the knob's box the shape holds, when outside the disc
};

const wxSize pwxAngularRegulator::kDefaultSize(100, 100);

wxIMPLEMENT_DYNAMIC_CLASS(pwxAngularRegulator, wxControl);

wxBEGIN_EVENT_TABLE(pwxAngularRegulator, wxControl)
    // Before the mouse's own entry: the wheel goes on to it when the keyboard is not used.
    EVT_MOUSEWHEEL(pwxAngularRegulator::OnWheel)
    EVT_KEY_DOWN(pwxAngularRegulator::OnKeyDown)
    EVT_SET_FOCUS(pwxAngularRegulator::OnFocusChange)
    EVT_KILL_FOCUS(pwxAngularRegulator::OnFocusChange)
    EVT_MOUSE_EVENTS(pwxAngularRegulator::OnMouse)
wxEND_EVENT_TABLE()

pwxAngularRegulator::pwxAngularRegulator()
    : m_externalCircleColour(wxLIGHT_GREY)
    , m_internalCircleColour(wxLIGHT_GREY)
    , m_knobBorderColour(wxBLACK)
    , m_knobColour(wxLIGHT_GREY)
    , m_tagColour(wxBLACK)
    , m_limitsColour(wxBLACK)
    , m_pictures(std::make_unique<Pictures>())
{
    PlaceKnob(pwx::angularregulator::KnobRadiansFor(0, m_startAngle, DegreesPerUnit()));
}

pwxAngularRegulator::pwxAngularRegulator(wxWindow* parent, wxWindowID id, const wxString& label,
                                         const wxPoint& pos, const wxSize& size, long style)
    : pwxAngularRegulator()
{
    Create(parent, id, label, pos, size, style);
}

bool pwxAngularRegulator::Create(wxWindow* parent, wxWindowID id, const wxString& WXUNUSED(label),
                                 const wxPoint& pos, const wxSize& requestedSize, long style)
{
    const wxSize size = pwx::detail::NonNegativeSize(requestedSize);
    // The toolkit makes no child without a parent: the knob stays as the default constructor
    // leaves it.
    if ( !parent )
        return false;
    // A resize moves every part of the face, not only the part a larger window uncovers.
    if ( !wxControl::Create(parent, id, pos, size, style | wxFULL_REPAINT_ON_RESIZE,
                            wxDefaultValidator, wxControlNameStr) )
        return false;
    TakeParentLook(*parent);
    SetAutoLayout(true);
    SetInitialSize(size);
    Refresh();
    // The knob stays where the default constructor, or a SetValue() since, placed it.
    return true;
}

pwxAngularRegulator::~pwxAngularRegulator() = default;

long pwxAngularRegulator::FaceHolders() const
{
    return m_pictures->face.Holders();
}

double pwxAngularRegulator::DegreesPerUnit() const
{
    return pwx::angularregulator::DegreesPerUnit(m_valueMin, m_valueMax, m_startAngle, m_endAngle);
}

wxSize pwxAngularRegulator::DoGetBestClientSize() const
{
    // The whole window keeps the size the face is designed for; a border takes its share.
    const wxSize border = GetHandle() ? GetWindowBorderSize() : wxSize(0, 0);
    return kDefaultSize - border;
}

wxSize pwxAngularRegulator::FaceSize() const
{
    // A control without a window has no client area to ask for (the toolkit would assert).
    return GetHandle() ? GetClientSize() : wxSize(0, 0);
}

pwx::angularregulator::Dial pwxAngularRegulator::CurrentDial() const
{
    return pwx::angularregulator::DialFor(FaceSize());
}

void pwxAngularRegulator::PlaceKnob(double radians)
{
    m_knobAngle = radians;
}

void pwxAngularRegulator::SetValue(int value)
{
    m_currentValue = value;
    PlaceKnob(pwx::angularregulator::KnobRadiansFor(value, m_startAngle, DegreesPerUnit()));
    RefreshKnob();
}

void pwxAngularRegulator::RefreshKnob()
{
    // While the window shows the face of the settings now in force, copied as a paint now
    // would copy it, only the knob changes: where the window shows it, and where it is now.
    // Anything else (no paint yet, a setting, the size, the scale, the theme, the focus or the
    // enabled state changed since) repaints it all.
    const Pictures::Shown* shown = m_pictures->shown.get();
    if ( !GetHandle() || !shown ||
         !(shown->knobBorder == *m_knobBorderColour && shown->knob == *m_knobColour &&
           shown->shaped == ShowsParentBehind() && shown->greyed == !IsEnabled() &&
           shown->focus == (m_keyboard && m_focused && IsEnabled()) &&
           shown->face == Pictures::CurrentFaceKey(*this)) )
    {
        Refresh();
        return;
    }
    wxRect area = KnobArea();
    area.Union(shown->knobArea);
    if ( shown->focus )
    {
        // The focus indicator's dotted lines, drawn within a part of the window, fall otherwise
        // than drawn over all of it.
        const std::vector<wxRect> strips = pwx::detail::FocusIndicatorStrips(FaceSize());
        if ( std::any_of(strips.begin(), strips.end(),
                         [&](const wxRect& strip) { return strip.Intersects(area); }) )
        {
            Refresh();
            return;
        }
    }
    pwx::detail::RefreshFaceRect(*this, area);
}

void pwxAngularRegulator::SetValueRange(int min, int max)
{
    m_valueMin = min;
    m_valueMax = max;
}

void pwxAngularRegulator::SetExternalCircleColour(const wxColour* colour)
{
    m_externalCircleColour = colour ? colour : wxLIGHT_GREY;
}

void pwxAngularRegulator::SetExternalCircleColour(const wxColour& colour)
{
    m_externalCircleColour = pwx::detail::FaceColour(colour, wxLIGHT_GREY);
}

void pwxAngularRegulator::SetInternalCircleColour(const wxColour* colour)
{
    m_internalCircleColour = colour ? colour : wxLIGHT_GREY;
}

void pwxAngularRegulator::SetInternalCircleColour(const wxColour& colour)
{
    m_internalCircleColour = pwx::detail::FaceColour(colour, wxLIGHT_GREY);
}

void pwxAngularRegulator::SetKnobBorderColour(const wxColour* colour)
{
    m_knobBorderColour = colour ? colour : wxBLACK;
}

void pwxAngularRegulator::SetKnobBorderColour(const wxColour& colour)
{
    m_knobBorderColour = pwx::detail::FaceColour(colour, wxBLACK);
}

void pwxAngularRegulator::SetKnobColour(const wxColour* colour)
{
    m_knobColour = colour ? colour : wxLIGHT_GREY;
}

void pwxAngularRegulator::SetKnobColour(const wxColour& colour)
{
    m_knobColour = pwx::detail::FaceColour(colour, wxLIGHT_GREY);
}

void pwxAngularRegulator::SetTagColour(const wxColour* colour)
{
    m_tagColour = colour ? colour : wxBLACK;
}

void pwxAngularRegulator::SetTagColour(const wxColour& colour)
{
    m_tagColour = pwx::detail::FaceColour(colour, wxBLACK);
}

void pwxAngularRegulator::SetLimitsColour(const wxColour* colour)
{
    m_limitsColour = colour ? colour : wxBLACK;
}

void pwxAngularRegulator::SetLimitsColour(const wxColour& colour)
{
    m_limitsColour = pwx::detail::FaceColour(colour, wxBLACK);
}

void pwxAngularRegulator::SetAngleRange(int startAngle, int endAngle)
{
    m_startAngle = startAngle;
    m_endAngle = endAngle;
}

void pwxAngularRegulator::AddTag(int value)
{
    // Tags past the table's end are dropped rather than written beyond it.
    if ( m_tagCount >= kMaxTags )
        return;
    m_tags[static_cast<size_t>(m_tagCount++)] = value;
}

wxRect pwxAngularRegulator::GetKnobRect() const
{
    // From the dial of the client size as it is now: the knob follows a resize.
    return pwx::angularregulator::KnobRect(
        pwx::angularregulator::KnobCentre(CurrentDial(), m_knobAngle));
}

void pwxAngularRegulator::OnMouse(wxMouseEvent& event)
{
    // Consumed in every case: nothing of the pointer's doings goes on to the parent.
    pwx::keyboard::TakeFocusOnPress(*this, event);
    if ( m_pointerState.Follow(event) )
    {
        m_lastPointer = event.GetPosition();
        UpdateFromPointer();
    }
}

void pwxAngularRegulator::UpdateFromPointer()
{
    const pwx::angularregulator::Dial dial = CurrentDial();
    const double k = DegreesPerUnit();
    // Without an arc there is no value to map to (and the quotient would divide by zero).
    if ( k != 0.0 )
    {
        const double theta = pwx::angularregulator::PointerRadians(dial, m_lastPointer);
        m_pointerValue =
            pwx::angularregulator::PointerValue(theta * 180 / pwx::kPi, m_startAngle, k);
        if ( pwx::angularregulator::IsAccepted(m_pointerValue, m_valueMin, m_valueMax) )
        {
            m_currentValue = pwx::angularregulator::ValueFor(m_pointerValue);
            // The owner reads the new value while the knob still stands where it was.
            wxCommandEvent change(pwxEVT_ANGULARREG_CHANGE, GetId());
            change.SetEventObject(this);
            change.SetInt(m_currentValue);
            if ( !pwx::detail::SendAlive(*this, change) )
                return;  // deleted by its owner
            m_knobAngle = theta;
        }
    }
    PlaceKnob(m_knobAngle);
    RefreshKnob();
}

// The steps of a paint, all at the client size. Draw() draws the whole picture straightforwardly
// into any context. Compose() composes it in the buffer from the shared face, drawn again
// whenever anything it shows has changed (the background, a colour, also one changed through
// the pointer the control borrows, the range, the angles or the tags), and the knob over it, so
// that the result is the picture Draw() gives, pixel for pixel, the background colour in the
// corners included. Without a window there is no buffer: Compose() and PaintTo() draw nothing
// and Picture() is wxNullBitmap. PaintTo() copies at most the client area, and while
// ShowsParentBehind() only the shape of it. It copies the shared face and the knob over it from
// the sprite (PaintOverFace()), or, for a face greyed, mirrored or with the knob outside the
// disc the face's shape holds, composes the buffer for that one paint.
void pwxAngularRegulator::PaintTo(wxDC& window, const wxSize& client)
{
    Pictures& pictures = *m_pictures;
    // The window's context is clipped to what was invalidated: the copies put only that much
    // on the screen, and the rest of the window already shows the same pixels.
    const bool greyed = GetHandle() && !IsEnabled();
    const bool shaped = ShowsParentBehind();
    // The shared face carries the shape, and the knob is copied over it where it lies wholly
    // inside the disc. (A right-to-left context places a part of a copy at the part's
    // mirrored place, unmirrored, where the whole copy lands as ever.)
    const bool overFace = !greyed && GetLayoutDirection() != wxLayout_RightToLeft &&
                          (!shaped || KnobAreaWithinDisc());
    if ( !overFace || !PaintOverFace(window, client, shaped) )
    {
        Compose();
        if ( !pictures.buffer.IsOk() )
        {
            pictures.shown.reset();
            return;
        }
        pictures.buffer.SetGreyed(greyed);
        if ( shaped )
        {
            UpdateShape();
            pictures.buffer.CopyShapedTo(window, client);
        }
        else
            pictures.buffer.CopyTo(window, client);
        // A picture kept from paint to paint would cost each knob as much memory again as
        // all the rest of it.
        pictures.buffer.Reset();
    }
    // Also with an empty range, where the keys change nothing: the focus is there all the same.
    const bool focus = m_keyboard && m_focused && IsEnabled();
    if ( focus )
        pwx::detail::DrawFocusIndicator(window, client, GetBackgroundColour());
    if ( !pictures.shown )
        pictures.shown = std::make_unique<Pictures::Shown>();
    *pictures.shown = Pictures::Shown{
        *pictures.composedFace, *m_knobBorderColour, *m_knobColour, shaped, greyed, focus,
        pictures.composedKnob};
}

bool pwxAngularRegulator::PaintOverFace(wxDC& window, const wxSize& client, bool shaped)
{
    Pictures& pictures = *m_pictures;
    const double scale = pwx::detail::PictureScale(*this);
    if ( !RenewFace(scale) )
        return false;
    pwx::detail::KeptPicture& face = pictures.face.Picture();
    if ( shaped )
        face.CopyShapedTo(window, client);
    else
        face.CopyTo(window, client);
    // The knob is drawn as into the whole picture, over the same pixels of the face: moved by
    // whole pixels, its anti-aliased edges come out the same.
    const wxRect knob = KnobArea();
    if ( !knob.IsEmpty() && pictures.knobSprite.Fit(knob.GetSize(), -1, scale) )
    {
        pictures.knobSprite.DC().Blit(0, 0, knob.width, knob.height, &face.DC(), knob.x, knob.y,
                                      wxCOPY, false);
        wxDC& drawing = pictures.knobSprite.Drawing();
        drawing.SetLogicalOrigin(knob.x, knob.y);
        // Where the toolkit draws without anti-aliasing, only the knob's own area is drawn
        // large, over transparency, and laid over the face: a new value costs a few hundred
        // pixels drawn large. Compose() lays it over the same area, with the same blends.
        pwx::detail::DrawSmoothlyOver(drawing, knob, scale, [this](wxDC& dc) { DrawKnob(dc); });
        drawing.SetLogicalOrigin(0, 0);
        wxMemoryDC& dc = pictures.knobSprite.DC();
        const wxRect shown = wxRect(client).Intersect(knob);
        if ( !shown.IsEmpty() )
            window.Blit(shown.x, shown.y, shown.width, shown.height, &dc, shown.x - knob.x,
                        shown.y - knob.y, wxCOPY, false);
    }
    const Pictures::FaceKey key = Pictures::CurrentFaceKey(*this);
    if ( !pictures.composedFace || !(*pictures.composedFace == key) )
        pictures.composedFace = std::make_unique<Pictures::FaceKey>(key);
    pictures.composedKnob = knob;
    return true;
}

bool pwxAngularRegulator::RenewFace(double scale)
{
    Pictures& pictures = *m_pictures;
    // Drawing the anti-aliased circles is nine tenths of a paint; they change far less often
    // than the knob moves, and knobs of the same face share them.
    if ( pictures.face.Renew(Pictures::CurrentFaceKey(*this)) )
    {
        pwx::detail::KeptPicture& face = pictures.face.Picture();
        if ( face.Fit(FaceSize(), -1, scale) )
            DrawSharedFace(face);
    }
    return pictures.face.IsOk();
}

wxRect pwxAngularRegulator::KnobArea() const
{
    // The outline's half pixel, the anti-aliased fringe and the half-pixel offsets at a scale
    // above 1 all stay within the margin.
    constexpr int kMargin = 3;
    return GetKnobRect().Inflate(kMargin).Intersect(wxRect(FaceSize()));
}

bool pwxAngularRegulator::KnobAreaWithinDisc() const
{
    const pwx::angularregulator::Dial dial = CurrentDial();
    const wxRect area = KnobArea();
    // Every pixel of the area, to its far edges, a pixel inside the disc the shape holds.
    const double inside = dial.r - 2.0;
    if ( area.IsEmpty() || inside <= 0 )
        return false;
    for ( const int x : {area.GetLeft(), area.GetRight() + 1} )
    {
        for ( const int y : {area.GetTop(), area.GetBottom() + 1} )
        {
            const double dx = x - dial.cx;
            const double dy = y - dial.cy;
            if ( dx * dx + dy * dy > inside * inside )
                return false;
        }
    }
    return true;
}

void pwxAngularRegulator::UpdateShape()
{
    Pictures& pictures = *m_pictures;
    const pwx::angularregulator::Dial dial = CurrentDial();
    // On a dial too small to hold it the knob runs outside the disc, and the shape must follow
    // it there; its outline reaches half a pixel beyond its box.
    const wxRect knob = GetKnobRect().Inflate(1);
    const double inside = std::max(dial.r - 1.0, 0.0);
    const auto withinDisc = [&](int x, int y) {
        const double dx = x - dial.cx;
        const double dy = y - dial.cy;
        return dx * dx + dy * dy <= inside * inside;
    };
    const bool knobWithin = withinDisc(knob.GetLeft(), knob.GetTop()) &&
                            withinDisc(knob.GetRight(), knob.GetTop()) &&
                            withinDisc(knob.GetLeft(), knob.GetBottom()) &&
                            withinDisc(knob.GetRight(), knob.GetBottom());
    const wxRect shapeKnob = knobWithin ? wxRect() : knob;
    if ( pictures.buffer.HasShape() && !pictures.faceShapeStale && shapeKnob == pictures.shapeKnob )
        return;
    // Every device pixel the face drew on, its anti-aliased edges included, and the whole disc
    // inside the outer circle, where a colour equal to the background is the face's own.
    const wxColour free = GetBackgroundColour();
    const wxColour taken(free.Red() ^ 0x80, free.Green(), free.Blue());
    pwx::detail::KeptPicture shape;
    shape.Make(pictures.buffer.GetSize(), 24, pictures.buffer.GetScale());
    if ( !shape.IsOk() )
        return;
    wxMemoryDC& dc = shape.FreshDC();
    pwx::detail::KeptPicture& face = pictures.face.Picture();
    dc.Blit(0, 0, face.GetSize().x, face.GetSize().y, &face.DC(), 0, 0);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(pwx::detail::SolidBrush(taken));
    const int r = static_cast<int>(inside);
    dc.DrawEllipse(dial.cx - r, dial.cy - r, 2 * r, 2 * r);
    if ( !shapeKnob.IsEmpty() )
        dc.DrawRectangle(shapeKnob);
    pictures.buffer.SetShape(shape.Bitmap(), free);
    pictures.shapeKnob = shapeKnob;
    pictures.faceShapeStale = false;
}

bool pwxAngularRegulator::Pictures::FaceKey::operator==(const FaceKey& other) const
{
    return background == other.background && externalCircle == other.externalCircle &&
           internalCircle == other.internalCircle && limits == other.limits && tag == other.tag &&
           valueMin == other.valueMin && valueMax == other.valueMax &&
           startAngle == other.startAngle && endAngle == other.endAngle &&
           tagCount == other.tagCount && client == other.client && scale == other.scale &&
           std::equal(tags.begin(), tags.begin() + tagCount, other.tags.begin());
}

pwxAngularRegulator::Pictures::FaceKey
pwxAngularRegulator::Pictures::CurrentFaceKey(const pwxAngularRegulator& knob)
{
    return {knob.GetBackgroundColour(),
            *knob.m_externalCircleColour,
            *knob.m_internalCircleColour,
            *knob.m_limitsColour,
            *knob.m_tagColour,
            knob.m_valueMin,
            knob.m_valueMax,
            knob.m_startAngle,
            knob.m_endAngle,
            knob.m_tags,
            knob.m_tagCount,
            knob.FaceSize(),
            knob.GetHandle() ? pwx::detail::PictureScale(knob) : 1.0};
}

void pwxAngularRegulator::Compose()
{
    Pictures& pictures = *m_pictures;
    // A control without a window has nothing to compose into; one whose client area no picture
    // can hold drops the picture of its earlier size rather than show it.
    const double scale = GetHandle() ? pwx::detail::PictureScale(*this) : 1.0;
    const bool anew = !pictures.buffer.IsOk() || pictures.buffer.GetSize() != FaceSize() ||
                      pictures.buffer.GetScale() != scale;
    if ( !GetHandle() || !pictures.buffer.Fit(FaceSize(), -1, scale) )
    {
        pictures.buffer.Reset();
        return;
    }
    if ( !RenewFace(pictures.buffer.GetScale()) )
    {
        pictures.buffer.Reset();
        return;
    }
    const Pictures::FaceKey key = Pictures::CurrentFaceKey(*this);
    // A buffer that holds the same face with the knob drawn over it needs the face back only
    // where the knob lay; any other (made anew, or of another face) needs all of it.
    const bool sameFace = pictures.composedFace && *pictures.composedFace == key && !anew;
    if ( !sameFace )
    {
        pictures.composedFace = std::make_unique<Pictures::FaceKey>(key);
        pictures.composedKnob = wxRect();
        pictures.faceShapeStale = true;
    }
    const wxRect restore =
        pictures.composedKnob.IsEmpty() ? wxRect(pictures.buffer.GetSize()) : pictures.composedKnob;
    // The knob sets its own pen and brush.
    pictures.buffer.DC().Blit(restore.x, restore.y, restore.width, restore.height,
                              &pictures.face.Picture().DC(), restore.x, restore.y, wxCOPY, false);
    // Anti-aliased as PaintOverFace() draws it.
    pwx::detail::DrawSmoothlyOver(pictures.buffer.Drawing(), KnobArea(), pictures.buffer.GetScale(),
                                  [this](wxDC& dc) { DrawKnob(dc); });
    pictures.composedKnob = KnobArea();
}

void pwxAngularRegulator::DrawSharedFace(pwx::detail::KeptPicture& face) const
{
    // Where the toolkit draws without anti-aliasing (Windows' GDI), the circles and the marks
    // are drawn at several times the pixels and averaged down, so that their edges blend as
    // cairo's do; elsewhere straight into the picture. The face has no text.
    pwx::detail::DrawSmoothed(face, [this](wxDC& dc, pwx::detail::FaceLayer layer) {
        if ( layer != pwx::detail::FaceLayer::Text )
            DrawFace(dc);
    });
    // Every device pixel the face drew on, its anti-aliased edges included, and the whole disc
    // inside the outer circle, where a colour equal to the background is the face's own.
    const pwx::angularregulator::Dial dial = CurrentDial();
    const wxColour free = GetBackgroundColour();
    const wxColour taken(free.Red() ^ 0x80, free.Green(), free.Blue());
    pwx::detail::KeptPicture shape;
    shape.Make(face.GetSize(), 24, face.GetScale());
    if ( !shape.IsOk() )
        return;
    wxMemoryDC& dc = shape.FreshDC();
    dc.Blit(0, 0, face.GetSize().x, face.GetSize().y, &face.DC(), 0, 0);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(pwx::detail::SolidBrush(taken));
    const int r = static_cast<int>(std::max(dial.r - 1.0, 0.0));
    dc.DrawEllipse(dial.cx - r, dial.cy - r, 2 * r, 2 * r);
    face.SetShape(shape.Bitmap(), free);
}

const wxBitmap& pwxAngularRegulator::Picture()
{
    // A paint keeps no picture: the face is composed as a paint shows it, on request.
    pwx::detail::KeptPicture& buffer = m_pictures->buffer;
    if ( !buffer.IsOk() )
        Compose();
    return buffer.IsOk() ? buffer.Bitmap() : wxNullBitmap;
}

void pwxAngularRegulator::Draw(wxDC& dc) const
{
    DrawFace(dc);
    DrawKnob(dc);
}

void pwxAngularRegulator::DrawFace(wxDC& dc) const
{
    DrawBackground(dc);
    DrawCircles(dc);
    DrawLimits(dc);
    if ( m_tagCount > 0 )
        DrawTags(dc);
}

void pwxAngularRegulator::DrawBackground(wxDC& dc) const
{
    dc.SetBackground(SolidBrush(GetBackgroundColour()));
    dc.Clear();
}

void pwxAngularRegulator::DrawCircles(wxDC& dc) const
{
    const pwx::angularregulator::Dial dial = CurrentDial();
    dc.SetPen(SolidPen(*wxBLACK, kCirclePenWidth));
    dc.SetBrush(SolidBrush(*m_externalCircleColour));
    dc.DrawEllipse(pwx::angularregulator::OuterCircleRect(dial));

    dc.SetPen(SolidPen(*wxBLACK, kCirclePenWidth));
    dc.SetBrush(SolidBrush(*m_internalCircleColour));
    dc.DrawEllipse(pwx::angularregulator::InnerCircleRect(dial));
}

void pwxAngularRegulator::DrawLimits(wxDC& dc) const
{
    const pwx::angularregulator::Dial dial = CurrentDial();
    dc.SetPen(SolidPen(*m_limitsColour, kLimitPenWidth));
    for ( int degrees : {pwx::angularregulator::StartLimitDegrees(m_startAngle), m_endAngle} )
    {
        const pwx::angularregulator::Mark mark = pwx::angularregulator::LimitMark(dial, degrees);
        dc.DrawLine(mark.from, mark.to);
    }
}

void pwxAngularRegulator::DrawTags(wxDC& dc) const
{
    const pwx::angularregulator::Dial dial = CurrentDial();
    const double k = DegreesPerUnit();
    dc.SetPen(SolidPen(*m_tagColour, 1));
    for ( size_t i = 0; i < static_cast<size_t>(m_tagCount); ++i )
    {
        const pwx::angularregulator::Mark mark =
            pwx::angularregulator::TagMark(dial, m_tags[i], m_startAngle, k);
        dc.DrawLine(mark.from, mark.to);
    }
}

void pwxAngularRegulator::DrawKnob(wxDC& dc) const
{
    dc.SetPen(SolidPen(*m_knobBorderColour, 1));
    dc.SetBrush(SolidBrush(*m_knobColour));
    dc.DrawEllipse(GetKnobRect());
}

void pwxAngularRegulator::EnableKeyboard(bool enable)
{
    m_keyboard = enable;
    pwx::keyboard::ApplyKeyboardUse(*this, enable);
}

int pwxAngularRegulator::GetPageSize() const
{
    return m_pageSize > 0 ? m_pageSize : pwx::keyboard::DefaultPageSize(m_valueMin, m_valueMax);
}

void pwxAngularRegulator::DoEnable(bool enable)
{
    SelfPainted<wxControl>::DoEnable(enable);
    if ( GetHandle() )
        Refresh();
}

std::optional<pwx::keyboard::Setting> pwxAngularRegulator::KeySetting() const
{
    // Without an arc or a range no value has a place on the dial, as for the pointer.
    if ( !(m_keyboard && GetHandle() && IsEnabled() && m_valueMax > m_valueMin &&
           DegreesPerUnit() != 0.0) )
        return std::nullopt;
    return pwx::keyboard::Setting{m_currentValue, m_valueMin, m_valueMax, GetPageSize()};
}

void pwxAngularRegulator::OnKeyDown(wxKeyEvent& event)
{
    if ( const std::optional<int> value = pwx::keyboard::ValueForKeyEvent(event, KeySetting()) )
        TakeKeyValue(*value);
}

#ifdef __WXMSW__
bool pwxAngularRegulator::MSWHandleMessage(WXLRESULT* result, WXUINT message, WXWPARAM wParam,
                                           WXLPARAM lParam)
{
    return pwx::keyboard::WantArrowKeys(
        message, SelfPainted<wxControl>::MSWHandleMessage(result, message, wParam, lParam), result);
}
#endif

void pwxAngularRegulator::OnWheel(wxMouseEvent& event)
{
    if ( const std::optional<int> value =
             pwx::keyboard::ValueForWheelEvent(event, KeySetting(), m_wheel) )
        TakeKeyValue(*value);
}

void pwxAngularRegulator::TakeKeyValue(int value)
{
    if ( value == m_currentValue )
        return;
    m_currentValue = value;
    // As a drag sends it: the value stored, the knob not yet moved.
    wxCommandEvent change(pwxEVT_ANGULARREG_CHANGE, GetId());
    change.SetEventObject(this);
    change.SetInt(m_currentValue);
    if ( !pwx::detail::SendAlive(*this, change) )
        return;  // deleted by its owner
    PlaceKnob(pwx::angularregulator::KnobRadiansFor(value, m_startAngle, DegreesPerUnit()));
    RefreshKnob();
}

void pwxAngularRegulator::OnFocusChange(wxFocusEvent& event)
{
    m_focused = event.GetEventType() == wxEVT_SET_FOCUS;
    Refresh();
    event.Skip();
}
