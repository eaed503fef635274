#include "pwx/angularmeter.h"

#include "angularmeterface.h"
#include "pwx/dialangle.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace pwx::angularmeter {

namespace {

// Distances inside the radius h / 2, in pixels.
constexpr int kNeedleShoulderInset = 10;  // where the needle is one degree either side
constexpr int kNeedleTipInset = 4;
constexpr double kNeedleHalfWidth = 2.0;       // at the hub, beside the centre
constexpr double kNeedleShoulderSpread = 1.0;  // degrees either side of the needle angle
constexpr int kHubRadius = 4;
constexpr int kValueTextOffset = 10;  // pixels left of and below the centre

wxPoint Truncated(const DialPoint& p)
{
    return wxPoint(static_cast<int>(p.x), static_cast<int>(p.y));
}

// Differences of ints are taken in double: exact for any two ints, and no overflow.
double Span(int from, int to)
{
    return static_cast<double>(to) - static_cast<double>(from);
}

}  // namespace

double DegreesPerUnit(int valueMin, int valueMax, int startAngle, int endAngle)
{
    if ( valueMax == valueMin )
        return 0.0;
    return Span(startAngle, endAngle) / Span(valueMin, valueMax);
}

double NeedleOffset(int value, int valueMin, int valueMax, int startAngle, int endAngle)
{
    const double q = DegreesPerUnit(valueMin, valueMax, startAngle, endAngle);
    return std::trunc(q * Span(valueMin, value));
}

wxPoint Centre(const wxSize& client)
{
    return wxPoint(client.x / 2, client.y / 2);
}

namespace {

// The same pie with a start beyond a turn brought into [0, 360) and its sweep held within one
// turn. The toolkit's arc is cut into pieces in proportion to its sweep, so an arc of a billion
// degrees (an angle range near the ends of int) would keep a single paint busy for minutes;
// past one turn a pie covers the whole ellipse either way. Pies within a turn are unchanged.
Sector WithinOneTurn(double arcStart, double arcEnd)
{
    if ( arcStart <= -360.0 || arcStart >= 360.0 )
    {
        const double turns = std::floor(arcStart / 360.0);
        arcStart -= turns * 360.0;
        arcEnd -= turns * 360.0;
    }
    arcEnd = std::clamp(arcEnd, arcStart - 360.0, arcStart + 360.0);
    return {arcStart, arcEnd};
}

// Whether @a dc is GDI's drawing at several times the pixels of a smoothed face
// (DrawSmoothed()), where GDI's ways with the last pixel of a box are a fraction of a pixel of
// the face: a plain drawing, and any drawing on the other ports, takes the calls as they are.
bool DrawsLargeWithGdi(const wxDC& dc)
{
#ifdef __WXMSW__
    double x = 1.0;
    double y = 1.0;
    dc.GetUserScale(&x, &y);
    return x > 1.0 && y > 1.0 && dc.GetGraphicsContext() == nullptr;
#else
    (void)dc;
    return false;
#endif
}

}  // namespace

std::vector<Sector> Sectors(int count, int startAngle, int endAngle)
{
    std::vector<Sector> sectors;
    if ( count <= 0 )
        return sectors;

    const double step = Span(startAngle, endAngle) / count;
    double previous = startAngle;
    double next = startAngle + step;
    const int drawn = std::min(count, kSectorSlots);
    for ( int i = 0; i < drawn; ++i )
    {
        // The toolkit counts counter-clockwise from 3 o'clock, the dial clockwise from 9.
        sectors.push_back(WithinOneTurn(180.0 - next, 180.0 - previous));
        previous = next;
        next = next + step;
    }
    return sectors;
}

wxPoint BoundaryEnd(double angle, const wxSize& client)
{
    const wxPoint centre = Centre(client);
    // Measured from a zero centre, so that each product is truncated on its own before the
    // integer subtraction; trunc(-x) is -trunc(x).
    const DialPoint p = PointOnDial(0.0, 0.0, client.y * 0.5, DegreesToRadians(angle));
    return centre + Truncated(p);
}

// kMaxTicks bounds the ticks drawn because a tick with its turned label costs about a
// millisecond to draw, once for each change of the face's settings: 360 of them keep that well
// under a second, and are far more than any dial can show apart.
std::vector<Tick> Ticks(int count, int valueMin, int valueMax, int startAngle, int endAngle,
                        const wxSize& client)
{
    std::vector<Tick> ticks;
    if ( count <= 0 )
        return ticks;
    const int drawn = std::min(count, kMaxTicks);
    ticks.reserve(static_cast<size_t>(drawn));

    const wxPoint centre = Centre(client);
    // The radius h / 2 in whole pixels, as Centre() takes it: an odd height rounds down.
    const int radius = client.y / 2;
    const double outer = radius;
    const double inner = outer - kTickLength;
    const double anchorRadius = outer - kLabelInset;
    const double q = DegreesPerUnit(valueMin, valueMax, startAngle, endAngle);

    // The step is always that of all count ticks: fewer drawn ticks never spread out.
    const double step = Span(startAngle, endAngle) / (count + 1.0);
    double a = startAngle;
    for ( int m = 1; m <= drawn; ++m )
    {
        Tick tick;
        if ( count <= kMaxTicks )
        {
            // Every tick, each angle the sum of the steps before it.
            tick.index = m;
            a += step;
        }
        else
        {
            // kMaxTicks of them, evenly chosen; each angle is formed at once, since summing
            // the steps up to it could take two billion additions.
            const long long parts = static_cast<long long>(count) + 1;
            tick.index = static_cast<int>(m * parts / (kMaxTicks + 1));
            a = startAngle + tick.index * step;
        }
        tick.angle = a;
        const double theta = DegreesToRadians(a);
        tick.inner = Truncated(PointOnDial(centre.x, centre.y, inner, theta));
        tick.outer = Truncated(PointOnDial(centre.x, centre.y, outer, theta));
        // A zero q (no value range, or no arc) would divide zero by zero; all ticks then stand
        // for the minimum.
        const double units = q != 0.0 ? std::trunc((a - startAngle) / q) : 0.0;
        tick.label = static_cast<int>(valueMin + units);
        tick.anchor = Truncated(
            PointOnDial(centre.x, centre.y, anchorRadius, DegreesToRadians(a - kLabelLead)));
        tick.rotation = 90.0 - a;
        ticks.push_back(tick);
    }
    return ticks;
}

std::vector<wxPoint> NeedlePolygon(double angle, const wxSize& client)
{
    const wxPoint centre = Centre(client);
    const double cx = centre.x;
    const double cy = centre.y;
    auto at = [&](double radius, double degrees) {
        return Truncated(PointOnDial(cx, cy, radius, DegreesToRadians(degrees)));
    };

    const wxPoint base = at(kNeedleHalfWidth, angle - 90.0);
    return {base,
            at(cy - kNeedleShoulderInset, angle - kNeedleShoulderSpread),
            at(cy - kNeedleTipInset, angle),
            at(cy - kNeedleShoulderInset, angle + kNeedleShoulderSpread),
            at(kNeedleHalfWidth, angle + 90.0),
            base};
}

std::vector<wxPoint2DDouble> GrownOutline(const std::vector<wxPoint>& outline, double reach)
{
    // The corners, without repeated points (the closing one included).
    std::vector<wxPoint2DDouble> corners;
    for ( const wxPoint& p : outline )
    {
        const wxPoint2DDouble q(p.x, p.y);
        if ( corners.empty() || corners.back() != q )
            corners.push_back(q);
    }
    while ( corners.size() > 1 && corners.back() == corners.front() )
        corners.pop_back();
    const size_t n = corners.size();
    if ( n < 3 )
        return {};

    // Convex: every turn the same way, and one turn in all. Straight corners are kept; they
    // only add a point.
    double turning = 0.0;
    int side = 0;
    for ( size_t i = 0; i < n; ++i )
    {
        const wxPoint2DDouble in = corners[i] - corners[(i + n - 1) % n];
        const wxPoint2DDouble out = corners[(i + 1) % n] - corners[i];
        const double cross = in.m_x * out.m_y - in.m_y * out.m_x;
        const double dot = in.m_x * out.m_x + in.m_y * out.m_y;
        if ( cross == 0.0 && dot < 0.0 )
            return {};  // the outline turns back on itself
        const int s = cross > 0.0 ? 1 : cross < 0.0 ? -1 : 0;
        if ( s != 0 && side != 0 && s != side )
            return {};
        if ( s != 0 )
            side = s;
        turning += std::atan2(cross, dot);
    }
    if ( side == 0 || std::abs(std::abs(turning) - 2.0 * kPi) > 1e-6 )
        return {};

    // Each edge moved out along its normal, and each corner rounded between the two: an arc
    // of radius @a reach in steps of at most 30 degrees, whose chords fall inside the round
    // join by at most reach (1 - cos 15 degrees), 0.017 pixels at half a pixel.
    const double maxStep = kPi / 6.0;
    auto outward = [&](const wxPoint2DDouble& from, const wxPoint2DDouble& to) {
        const wxPoint2DDouble d = to - from;
        const double length = std::hypot(d.m_x, d.m_y);
        // The outside is on the right of a turn to the left (side > 0), and the other way.
        return wxPoint2DDouble(d.m_y * side / length, -d.m_x * side / length);
    };
    std::vector<wxPoint2DDouble> grown;
    for ( size_t i = 0; i < n; ++i )
    {
        const wxPoint2DDouble& c = corners[i];
        const wxPoint2DDouble in = outward(corners[(i + n - 1) % n], c);
        const wxPoint2DDouble out = outward(c, corners[(i + 1) % n]);
        const double sweep =
            std::atan2(in.m_x * out.m_y - in.m_y * out.m_x, in.m_x * out.m_x + in.m_y * out.m_y);
        const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / maxStep)));
        // The normal turned step by step from the incoming edge's to the outgoing edge's.
        const double cosStep = std::cos(sweep / steps);
        const double sinStep = std::sin(sweep / steps);
        wxPoint2DDouble normal = in;
        for ( int k = 0; k < steps; ++k )
        {
            grown.emplace_back(c.m_x + reach * normal.m_x, c.m_y + reach * normal.m_y);
            normal = wxPoint2DDouble(normal.m_x * cosStep - normal.m_y * sinStep,
                                     normal.m_x * sinStep + normal.m_y * cosStep);
        }
        grown.emplace_back(c.m_x + reach * out.m_x, c.m_y + reach * out.m_y);
    }
    return grown;
}

wxRect Hub(const wxSize& client)
{
    const wxPoint centre = Centre(client);
    return wxRect(centre.x - kHubRadius, centre.y - kHubRadius, 2 * kHubRadius, 2 * kHubRadius);
}

wxPoint ValueTextOrigin(const wxSize& client)
{
    const wxPoint centre = Centre(client);
    return wxPoint(centre.x - kValueTextOffset, centre.y + kValueTextOffset);
}

namespace {

// The pixels of row @a y that a disc of half widths @a rx, @a ry around (@a cx, @a cy) covers
// any part of, within 0..w: [left, right), empty when left >= right.
std::pair<int, int> RowOfDisc(int y, double cx, double cy, double rx, double ry, int w)
{
    // The row's band [y, y + 1] reaches closest to the centre at the height nearest to it.
    const double dy = std::max({0.0, y - cy, cy - (y + 1.0)});
    if ( dy >= ry )
        return {0, 0};
    const double half = rx * std::sqrt(1.0 - (dy / ry) * (dy / ry));
    const double left = std::max(0.0, std::floor(cx - half));
    const double right = std::min(static_cast<double>(w), std::ceil(cx + half));
    return {static_cast<int>(left), static_cast<int>(right)};
}

// The union of @a rows[from, to), two halves at a time: each union walks both regions, so
// adding the rows one by one would take time in the square of their number.
wxRegion UnionOf(const std::vector<wxRect>& rows, size_t from, size_t to)
{
    if ( to - from == 1 )
        return wxRegion(rows[from]);
    const size_t middle = from + (to - from) / 2;
    wxRegion region = UnionOf(rows, from, middle);
    region.Union(UnionOf(rows, middle, to));
    return region;
}

}  // namespace

// kShapeReach is the half width of the outlines' 1-pixel pen, the toolkit's half-pixel offset
// of odd pens and the anti-aliased fringe of both, with room to spare: the anti-aliased rim is
// inside the shape, and the corners outside are fill colour only.
//
// kShapeSlack: the toolkit's copy through a shape costs in proportion to its bands. One band a
// row would cost a demo dial's paint almost as much again as the rest of it; one pixel of
// slack saves two fifths of that.
wxRegion FaceShape(const wxSize& client)
{
    if ( client.x <= 0 || client.y <= 0 )
        return wxRegion();
    const wxPoint centre = Centre(client);
    // The toolkit draws the ellipse as a circle of radius h / 2 stretched to the width, and its
    // outline with it: w / h times as wide at the sides.
    const double widthReach = kShapeReach * std::max(1.0, static_cast<double>(client.x) / client.y);
    std::vector<wxRect> rows;
    std::pair<int, int> narrowest;  // the ends of the narrowest row of the last band
    for ( int y = 0; y < client.y; ++y )
    {
        // The ellipse of the sectors and the circle of the radial elements, each grown by the
        // reach of its outline.
        const auto [ellipseLeft, ellipseRight] =
            RowOfDisc(y, client.x * 0.5, client.y * 0.5, client.x * 0.5 + widthReach,
                      client.y * 0.5 + kShapeReach, client.x);
        const auto [circleLeft, circleRight] =
            RowOfDisc(y, centre.x, centre.y, client.y * 0.5 + kShapeReach,
                      client.y * 0.5 + kShapeReach, client.x);
        const int left = std::min(ellipseLeft, circleLeft);
        const int right = std::max(ellipseRight, circleRight);
        if ( left >= right )
            continue;
        // Rows whose ends lie within kShapeSlack of each other's make one band, as wide as the
        // widest of them.
        if ( !rows.empty() && rows.back().GetBottom() == y - 1 &&
             std::max(narrowest.first, left) - std::min(rows.back().x, left) <= kShapeSlack &&
             std::max(rows.back().GetRight() + 1, right) - std::min(narrowest.second, right) <=
                 kShapeSlack )
        {
            const int bandLeft = std::min(rows.back().x, left);
            const int bandRight = std::max(rows.back().GetRight() + 1, right);
            rows.back() =
                wxRect(bandLeft, rows.back().y, bandRight - bandLeft, rows.back().height + 1);
            narrowest = {std::max(narrowest.first, left), std::min(narrowest.second, right)};
        }
        else
        {
            rows.emplace_back(left, y, right - left, 1);
            narrowest = {left, right};
        }
    }
    return rows.empty() ? wxRegion() : UnionOf(rows, 0, rows.size());
}

}  // namespace pwx::angularmeter

using pwx::detail::SolidBrush;
using pwx::detail::SolidPen;

const void* pwx::detail::SharedFaceOf(const pwxAngularMeter& meter)
{
    return meter.m_face->FacePicture();
}

wxIMPLEMENT_DYNAMIC_CLASS(pwxAngularMeter, wxWindow);

wxBEGIN_EVENT_TABLE(pwxAngularMeter, wxWindow)
wxEND_EVENT_TABLE()

const wxSize pwxAngularMeter::kDefaultSize(200, 200);

pwxAngularMeter::pwxAngularMeter(wxWindow* parent, wxWindowID id, const wxString& label,
                                 const wxPoint& pos, const wxSize& size, long style)
    : pwxAngularMeter()
{
    Create(parent, id, label, pos, size, style);
}

// The buffer and the face live in one block of the meter's own (AngularMeterFace), made here
// so that a meter without a window takes every setting and SetValue() all the same.
pwxAngularMeter::pwxAngularMeter()
    : m_face(std::make_unique<pwx::detail::AngularMeterFace>())
{
    m_valueMin = 0;
    m_valueMax = 220;
    m_startAngle = -20;
    m_endAngle = 200;
    m_needleOffset = 0.0;
    m_tickCount = 0;
    m_sectorCount = 1;
    m_value = 0;
    m_showValueText = true;
    m_sectorColours[0] = wxColour(255, 255, 255);
    m_font = *wxSWISS_FONT;
    m_needleColour = wxColour(255, 0, 0);
}

bool pwxAngularMeter::Create(wxWindow* parent, wxWindowID id, const wxString& WXUNUSED(label),
                             const wxPoint& pos, const wxSize& requestedSize, long WXUNUSED(style))
{
    const wxSize size = pwx::detail::NonNegativeSize(requestedSize);
    // The toolkit makes no child without a parent: the meter stays without a window.
    if ( !parent )
        return false;

    // The face is drawn for the client size at each paint: a resize repaints all of it.
    if ( !wxWindow::Create(parent, id, pos, pwx::detail::UsableSize(size, kDefaultSize),
                           wxFULL_REPAINT_ON_RESIZE, wxPanelNameStr) )
        return false;
    SetInitialSize(size);
    TakeParentLook(*parent);
    SetAutoLayout(true);
    Refresh();
    m_fillColour = GetBackgroundColour();
    m_borderColour = GetBackgroundColour();
    // Made at the first paint's size and scale, and made again whenever either changes.
    m_face->Buffer().Make(GetClientSize(), -1, pwx::detail::PictureScale(*this));
    return true;
}

pwxAngularMeter::~pwxAngularMeter() = default;

bool pwxAngularMeter::SetBackgroundColour(const wxColour& colour)
{
    if ( !SelfPainted::SetBackgroundColour(colour) )
        return false;
    m_fillColour = GetBackgroundColour();
    m_borderColour = GetBackgroundColour();
    return true;
}

wxSize pwxAngularMeter::DoGetBestClientSize() const
{
    return kDefaultSize;
}

// A new value repaints only what it moves: while the window shows the face of the settings
// now in force, the rectangle around where the window shows the needle, the hub and (when
// shown) the value text is invalidated, joined with the one around where they are now, and the
// paint composes and copies no more than that (the window's update region). The first value,
// a value after any other setter, a resize, a theme or a scale change repaint the whole face.
void pwxAngularMeter::SetValue(int value)
{
    m_value = value;
    m_needleOffset =
        pwx::angularmeter::NeedleOffset(value, m_valueMin, m_valueMax, m_startAngle, m_endAngle);
    // A meter without a window has nothing to repaint.
    if ( !GetHandle() )
        return;
    // While the window shows the face of the settings now in force, only the moving parts
    // change: where it shows them, and where they are now. Anything else repaints it all.
    const wxSize client = GetClientSize();
    const wxRect shown = m_face->ShownArea(CurrentFaceKey(client), m_needleColour, m_showValueText);
    if ( shown.IsEmpty() )
    {
        Refresh();
        return;
    }
    wxRect area = MovingArea(client);
    area.Union(shown);
    pwx::detail::RefreshFaceRect(*this, area);
}

void pwxAngularMeter::SetValueRange(int min, int max)
{
    m_valueMin = min;
    m_valueMax = max;
}

void pwxAngularMeter::SetAngleRange(int start, int end)
{
    m_startAngle = start;
    m_endAngle = end;
}

void pwxAngularMeter::SetSectorCount(int count)
{
    m_sectorCount = count;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the published signature, kept for callers
void pwxAngularMeter::SetSectorColour(int index, wxColour colour)
{
    if ( index < 0 || index >= pwx::angularmeter::kSectorSlots )
        return;
    m_sectorColours[static_cast<size_t>(index)] = colour;
}

void pwxAngularMeter::SetTickCount(int count)
{
    m_tickCount = count;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the published signature, kept for callers
void pwxAngularMeter::SetNeedleColour(wxColour colour)
{
    m_needleColour = colour;
}

void pwxAngularMeter::SetLabelFont(const wxFont& font)
{
    // A null font has no face to measure or draw with; it stands for "no font of my own".
    m_hasLabelFont = font.IsOk();
    m_font = font.IsOk() ? font : *wxSWISS_FONT;
}

void pwxAngularMeter::ShowValueText(bool show)
{
    m_showValueText = show;
}

// Every paint composes the picture in the buffer and copies it to the window in one blit; while
// the fill shows the parent, in two: the buffer shaped as its static face, then the moving
// parts' area shaped as they are.
void pwxAngularMeter::PaintTo(wxDC& window, const wxSize& client)
{
    Compose(client);
    pwx::detail::KeptPicture& buffer = m_face->Buffer();
    // The window's context is clipped to what was invalidated: the copies below put only that
    // much on the screen, and the rest of the window already shows the same pixels.
    if ( buffer.IsOk() )
        m_face->Showed(CurrentFaceKey(client), m_needleColour, m_showValueText, MovingArea(client));
    // Every pixel of fill colour (the corners, and the open part of the arc under the ring) is
    // the colour the parent reports; the parent may paint another (its theme's, or one set
    // later), which shows where they are left.
    if ( !ShowsParentBehind() )
    {
        buffer.ClearShape();
        buffer.CopyTo(window, client);
        return;
    }
    // The static face's shape is made once per face; the moving parts, which may lie over fill
    // (the hub always does, the value text too), go on top in a second copy shaped alike
    // within their own area: a shape made from the whole picture at each paint would cost
    // several times the paint.
    if ( GetLayoutDirection() == wxLayout_RightToLeft )
    {
        // A mirroring context places the shape of a part of a picture otherwise than its
        // pixels: a mirrored face takes its shape from the whole picture at each paint.
        m_face->ForgetShape();
        buffer.SetShape(buffer.Bitmap(), m_fillColour);
        buffer.CopyShapedTo(window, client);
        return;
    }
    m_face->ShapeLike(m_fillColour);
    buffer.CopyShapedTo(window, client);
    CopyMovingPartsTo(window, client);
}

// Copies the moving parts' area of the buffer to @a window, leaving the fill in it to the
// parent, over the copy of the rest shaped like the static face.
void pwxAngularMeter::CopyMovingPartsTo(wxDC& window, const wxSize& client)
{
    pwx::detail::KeptPicture& buffer = m_face->Buffer();
    if ( !buffer.IsOk() || !buffer.HasShape() )
        return;
    const wxRect area = MovingArea(client);
    if ( area.IsEmpty() )
        return;
    const double scale = buffer.GetScale();
    wxBitmap part;
    if ( scale == 1.0 )
        part.Create(area.GetSize());
    else
        part.CreateWithDIPSize(area.GetSize(), scale);
    if ( !part.IsOk() )
        return;
    {
        wxMemoryDC dc(part);
        dc.Blit(0, 0, area.width, area.height, &buffer.DC(), area.x, area.y, wxCOPY, false);
    }
    part.SetMask(new wxMask(part, m_fillColour));
    wxMemoryDC source(part);
    window.Blit(area.x, area.y, area.width, area.height, &source, 0, 0, wxCOPY, true);
}

// Of the last paint's client size, at the screen's scale; the same bitmap while neither
// changes.
const wxBitmap& pwxAngularMeter::Picture()
{
    return m_face->Buffer().Bitmap();
}

pwx::detail::AngularMeterFaceKey pwxAngularMeter::CurrentFaceKey(const wxSize& client) const
{
    const double scale = m_face->Buffer().GetScale();
    return {client,       scale,        m_valueMin,    m_valueMax,      m_startAngle,
            m_endAngle,   m_tickCount,  m_sectorCount, m_sectorColours, LabelFont(scale),
            TextColour(), m_fillColour, m_borderColour};
}

void pwxAngularMeter::Compose(const wxSize& client)
{
    // The buffer follows the client size and the screen's scale; a client area past what a
    // picture can hold shows nothing, rather than a picture of another size, and the rest of
    // the window is drawn as ever.
    pwx::detail::KeptPicture& buffer = m_face->Buffer();
    const double scale = pwx::detail::PictureScale(*this);
    const bool anew = buffer.GetSize() != client || buffer.GetScale() != scale;
    if ( !buffer.Fit(client, -1, scale) )
    {
        buffer.Reset();
        return;
    }
    // A buffer made anew is blank: the whole face goes back into it.
    if ( anew )
        m_face->DrewOverAnywhere();
    // The needle, the hub and the value text are drawn over the face as Draw() draws them.
    // The buffer's context is kept from paint to paint; a paint sets every pen and brush it
    // draws with, so what the last one left selected does not matter.
    m_face->Restore(CurrentFaceKey(client),
                    [this, &client](wxDC& dc, pwx::detail::FaceLayer layer) {
                        DrawStaticFace(dc, client, layer);
                    });
    wxDC& memory = buffer.Drawing();
    const std::vector<wxPoint> needle = NeedleOutline(client);
    const wxRect hub = pwx::angularmeter::Hub(client);
    wxRect needleArea(needle.front(), wxSize(1, 1));
    for ( const wxPoint& p : needle )
        needleArea.Union(wxRect(p, wxSize(1, 1)));
    needleArea.Inflate(pwx::detail::AngularMeterFace::kMargin);
    pwx::detail::DrawSmoothlyOver(memory, needleArea, scale,
                                  [this, &needle](wxDC& dc) { DrawNeedle(dc, needle); });
    m_face->LayHub(hub, m_needleColour, scale,
                   [this](wxDC& dc, const wxRect& inSprite) { DrawHub(dc, inSprite); });
    if ( m_showValueText )
        DrawValueText(memory, client);
    m_face->DrewOver(MovingArea(client));
}

wxRect pwxAngularMeter::MovingArea(const wxSize& client) const
{
    using pwx::detail::AngularMeterFace;
    const wxRect hub = pwx::angularmeter::Hub(client);
    wxRect area = hub;
    for ( const wxPoint& p : NeedleOutline(client) )
        area.Union(wxRect(p, wxSize(1, 1)));
    // The pen's half width, the half-pixel offset of odd pens and the anti-aliased fringe all
    // stay within the margin.
    area.Inflate(AngularMeterFace::kMargin);
    if ( m_showValueText )
    {
        // The glyphs' anti-aliased edges and overhangs stay within the margin of their extent.
        int w = 0;
        int h = 0;
        const wxFont font = LabelFont(pwx::detail::PictureScale(*this));
        GetTextExtent(wxString::Format("%d", m_value), &w, &h, nullptr, nullptr, &font);
        const wxRect text(pwx::angularmeter::ValueTextOrigin(client), wxSize(w, h));
        area.Union(wxRect(text).Inflate(AngularMeterFace::kMargin));
    }
    return area.Intersect(wxRect(client));
}

// The whole face drawn straightforwardly, as a paint would without any of the kept pictures:
// the reference the composed paint must equal. @a dc should be fresh; the labels take its
// default text colour.
void pwxAngularMeter::Draw(wxDC& dc, const wxSize& client) const
{
    DrawStaticFace(dc, client);
    DrawMovingParts(dc, client);
}

void pwxAngularMeter::DrawStaticFace(wxDC& dc, const wxSize& client,
                                     pwx::detail::FaceLayer layer) const
{
    if ( layer != pwx::detail::FaceLayer::Text )
    {
        DrawFrame(dc, client);
        DrawSectors(dc, client);
    }
    if ( m_tickCount > 0 )
        DrawTicks(dc, client, layer);
}

void pwxAngularMeter::DrawMovingParts(wxDC& dc, const wxSize& client) const
{
    DrawNeedle(dc, NeedleOutline(client));
    DrawHub(dc, pwx::angularmeter::Hub(client));
    if ( m_showValueText )
        DrawValueText(dc, client);
}

void pwxAngularMeter::DrawFrame(wxDC& dc, const wxSize& client) const
{
    dc.SetBackground(SolidBrush(m_fillColour));
    dc.SetBrush(SolidBrush(m_fillColour));
    dc.Clear();
    dc.SetPen(SolidPen(m_borderColour));
    dc.DrawRectangle(0, 0, client.x, client.y);
}

void pwxAngularMeter::DrawSectors(wxDC& dc, const wxSize& client) const
{
    using namespace pwx::angularmeter;

    // At a scale above 1 the toolkit centres a 1-pixel pen on the coordinates it is given,
    // rather than half a pixel right of and below them as at scale 1: the ring's outline, on
    // the edges of the client area, would lose its outer half at the top and the left, and
    // show flat there. The ring is drawn where scale 1 draws it; the radii, inside, stay.
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    const bool halfPixelIn = gc && dc.GetContentScaleFactor() != 1.0;
    if ( halfPixelIn )
    {
        gc->PushState();
        gc->Translate(0.5, 0.5);
    }
    // The black pen stays selected for the ticks.
    dc.SetPen(SolidPen(*wxBLACK));
    const std::vector<Sector> sectors = Sectors(m_sectorCount, m_startAngle, m_endAngle);
    for ( size_t i = 0; i < sectors.size(); ++i )
    {
        if ( !m_sectorColours[i].IsOk() )
            continue;
        dc.SetBrush(SolidBrush(m_sectorColours[i]));
        Sector pie = sectors[i];
        // GDI fills a pie drawn without a pen, as the toolkit draws a sector's, short of the
        // pixels on its right and bottom edges: two sectors leave a seam of the fill between
        // them, a pixel here and there in a plain drawing, and, drawn large, a faint line all
        // along their common radius once smoothed. There a sector followed by another that is
        // drawn reaches on over it, and the next one, drawn over it, leaves only its edge to
        // it. Only where the two run counter-clockwise, as a dial turning clockwise draws them,
        // within a turn together: a longer pie would cover sectors drawn before it.
        if ( DrawsLargeWithGdi(dc) && i + 1 < sectors.size() && m_sectorColours[i + 1].IsOk() )
        {
            const double sweep = sectors[i].arcEnd - sectors[i].arcStart;
            const double next = sectors[i + 1].arcEnd - sectors[i + 1].arcStart;
            if ( sweep > 0.0 && next > 0.0 && sweep + next < 360.0 )
                pie.arcStart -= next;
        }
        dc.DrawEllipticArc(0, 0, client.x, client.y, pie.arcStart, pie.arcEnd);
    }

    if ( halfPixelIn )
        gc->PopState();

    const wxPoint centre = pwx::angularmeter::Centre(client);
    dc.DrawLine(centre, BoundaryEnd(m_startAngle, client));
    dc.DrawLine(centre, BoundaryEnd(m_endAngle, client));
}

// The label font the host set, else the window's font where the host set one, else the
// default; at a size that can be drawn.
wxFont pwxAngularMeter::LabelFont(double scale) const
{
    const wxFont host = m_hasLabelFont ? wxFont() : HostFont(scale);
    return host.IsOk() ? host : pwx::detail::DrawableFont(m_font, scale);
}

wxColour pwxAngularMeter::TextColour() const
{
    // Unset, the labels keep the context's default text colour.
    return SelfPainted::TextColour(wxColour(), false);
}

void pwxAngularMeter::SelectTextLook(wxDC& dc) const
{
    dc.SetFont(LabelFont(TextScale(dc)));
    // The buffer's context is kept from paint to paint: the default is set again.
    const wxColour colour = TextColour();
    dc.SetTextForeground(colour.IsOk() ? colour : *wxBLACK);
}

void pwxAngularMeter::DrawTicks(wxDC& dc, const wxSize& client, pwx::detail::FaceLayer layer) const
{
    using pwx::detail::FaceLayer;
    SelectTextLook(dc);
    for ( const pwx::angularmeter::Tick& tick : pwx::angularmeter::Ticks(
              m_tickCount, m_valueMin, m_valueMax, m_startAngle, m_endAngle, client) )
    {
        if ( layer != FaceLayer::Text )
            dc.DrawLine(tick.inner, tick.outer);
        if ( layer != FaceLayer::Shapes )
            dc.DrawRotatedText(wxString::Format("%d", tick.label), tick.anchor, tick.rotation);
    }
}

std::vector<wxPoint> pwxAngularMeter::NeedleOutline(const wxSize& client) const
{
    return pwx::angularmeter::NeedlePolygon(m_startAngle + m_needleOffset, client);
}

void pwxAngularMeter::DrawNeedle(wxDC& dc, const std::vector<wxPoint>& outline) const
{
    dc.SetPen(SolidPen(m_needleColour));
    dc.SetBrush(SolidBrush(m_needleColour));
    // The needle is its outline filled in the needle colour and outlined with the 1-pixel pen
    // of that colour. The two cover what the outline grown by half a pixel along its normals,
    // its corners rounded, covers: that is filled once instead. Filling and stroking would cost
    // more than twice as much, the stroke above all, and the needle is most of a repaint. The
    // two drawings differ only in how the toolkit blends the edge pixels, by at most 32/255 in
    // a channel, which no eye tells apart. The pen stays selected, so the fill is placed as the
    // pen's drawing would be (the toolkit's half-pixel offset of odd pens), at any scale. A device
    // context without a graphics context (a printer's, say) and an outline that is not convex
    // (on the smallest dials, where the shoulders come down to the hub) get the fill and the
    // stroke.
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    const std::vector<wxPoint2DDouble> grown = pwx::angularmeter::GrownOutline(outline, 0.5);
    if ( gc == nullptr || grown.empty() )
    {
        dc.DrawPolygon(static_cast<int>(outline.size()), outline.data(), 0, 0, wxODDEVEN_RULE);
        return;
    }
    wxGraphicsPath path = gc->CreatePath();
    path.MoveToPoint(grown.front());
    for ( size_t i = 1; i < grown.size(); ++i )
        path.AddLineToPoint(grown[i]);
    path.CloseSubpath();
    gc->FillPath(path, wxWINDING_RULE);
}

void pwxAngularMeter::DrawHub(wxDC& dc, const wxRect& hub) const
{
    // Outlined with the needle's pen.
    dc.SetPen(SolidPen(m_needleColour));
    dc.SetBrush(SolidBrush(*wxWHITE));
    dc.DrawEllipse(hub);
}

void pwxAngularMeter::DrawValueText(wxDC& dc, const wxSize& client) const
{
    SelectTextLook(dc);
    dc.DrawText(wxString::Format("%d", m_value), pwx::angularmeter::ValueTextOrigin(client));
}
