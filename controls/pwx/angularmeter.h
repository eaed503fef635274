#ifndef PWX_ANGULARMETER_H
#define PWX_ANGULARMETER_H

#include <pwx/detail/painting.h>

#include <wx/window.h>
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/region.h>
#include <wx/geometry.h>

#include <array>
#include <memory>
#include <vector>
#include <pwx/export.h>

class wxDC;

class pwxAngularMeter;

namespace pwx::detail {
class AngularMeterFace;
struct AngularMeterFaceKey;
/// For the tests: the picture of the static face that @a meter's last paint was composed
/// over, by identity (null before a paint); meters of the same settings and size give the
/// same one. Not a stable API.
PWX_EXPORT const void* SharedFaceOf(const pwxAngularMeter& meter);
}  // namespace pwx::detail

/// The dial's arithmetic, apart from any window or DC, so that what is painted can be checked
/// number by number. Angles are dial angles in degrees (see pwx/dialangle.h); w and h are the
/// client width and height. Every radial element (boundary radii, ticks, labels, needle) lies on
/// a circle around the centre with radii taken from h alone, while the sectors fill the ellipse
/// inscribed in the whole client rectangle; in a square meter the two coincide.
namespace pwx::angularmeter {

/// Number of sector colour slots.
constexpr int kSectorSlots = 10;
/// Length of a tick, in pixels inward from the radius h / 2.
constexpr int kTickLength = 10;
/// Distance of a tick label's anchor inside the radius h / 2, in pixels.
constexpr int kLabelInset = 12;
/// A tick label's anchor lies this many degrees towards the start of the arc from its tick.
constexpr double kLabelLead = 4.0;

/// Degrees of arc per unit of value: (end - start) / (max - min), formed in double precision.
/// A zero value range gives 0: every value then sits on the start angle.
PWX_EXPORT double DegreesPerUnit(int valueMin, int valueMax, int startAngle, int endAngle);

/// The needle's angle relative to @a startAngle for @a value: trunc(q x (value - min)) with
/// q = DegreesPerUnit(). The quotient is formed first and then multiplied, which decides the
/// result: at 151 on 0..151 over 220 degrees the product is 219.99999999999997, so 219.
/// Values outside the range are not clamped; the needle then points past the arc. A zero value
/// range gives 0.
PWX_EXPORT double NeedleOffset(int value, int valueMin, int valueMax, int startAngle, int endAngle);

/// The centre of the dial, (w / 2, h / 2) in integer division.
PWX_EXPORT wxPoint Centre(const wxSize& client);

/// One coloured pie, as the toolkit's elliptic-arc call takes it: degrees counter-clockwise
/// from 3 o'clock, from @c arcStart to @c arcEnd.
struct PWX_EXPORT Sector
{
    /// Where the pie begins.
    double arcStart;
    /// Where it ends; the toolkit draws the arc counter-clockwise from arcStart to here.
    double arcEnd;
};

/// The pies of @a count equal sectors from @a startAngle to @a endAngle, in drawing order. The
/// step is accumulated from one sector to the next, so the last boundary carries whatever
/// rounding the additions produce. A count of 0 or less gives none; a count above
/// kSectorSlots gives only the first kSectorSlots sectors, each still 1/count of the arc, since
/// the others have no colour slot (the rest of the arc then shows the fill colour). A pie that
/// would start a turn or more away from 0 is turned back into [0, 360), and no pie sweeps more
/// than one turn either way: a sector of an arc longer than a turn is the whole ellipse.
PWX_EXPORT std::vector<Sector> Sectors(int count, int startAngle, int endAngle);

/// The outer end of the boundary radius at @a angle, from the centre out to the radius h / 2:
/// (cx - trunc(h cos a 0.5), cy - trunc(h sin a 0.5)), each product truncated before the
/// subtraction.
PWX_EXPORT wxPoint BoundaryEnd(double angle, const wxSize& client);

/// One tick mark and its label.
struct PWX_EXPORT Tick
{
    double angle;     ///< dial angle of the tick
    wxPoint inner;    ///< inner end of the stroke, kTickLength inside the outer end
    wxPoint outer;    ///< outer end of the stroke, on the radius h / 2
    int label;        ///< the value the tick marks
    wxPoint anchor;   ///< where the label's text starts
    double rotation;  ///< rotation of the label, degrees counter-clockwise: 90 - angle
    int index;        ///< which of the count ticks it is: 1 for the first after the start
};

/// At most this many ticks are drawn. A tick with its turned label costs about a millisecond
/// to draw, once for each change of the face's settings: 360 of them keep that well under a
/// second, and are one a degree over a whole turn, far more than any dial can show apart.
constexpr int kMaxTicks = 360;

/// The interior ticks of @a count dividing the arc into count + 1 equal parts (none at either
/// end), with their labels: min + trunc((a - start) / q). Tick j (1 .. count) lies at
/// start + j (end - start) / (count + 1) for any count, so a bound on the ticks drawn never
/// moves one. Up to kMaxTicks every tick is laid out, each angle the sum of the steps before it.
/// Above, kMaxTicks ticks are laid out, chosen evenly along the arc: the m-th is tick
/// floor(m (count + 1) / (kMaxTicks + 1)), its angle formed at once; the others are not drawn.
/// A count of 0 or less gives none. With a zero value range or a zero angle range every label
/// reads the value minimum.
PWX_EXPORT std::vector<Tick> Ticks(int count, int valueMin, int valueMax, int startAngle,
                                   int endAngle, const wxSize& client);

/// The needle's closed outline (six points, the last equal to the first) for the dial angle
/// @a angle: 2 pixels beside the centre, one degree either side of the needle 10 pixels inside
/// the radius h / 2, the tip 4 pixels inside it.
PWX_EXPORT std::vector<wxPoint> NeedlePolygon(double angle, const wxSize& client);

/// The convex outline @a outline (closed or not) grown by @a reach along its normals, its
/// corners rounded with arcs of radius @a reach in chords of at most 30 degrees: what the
/// outline's fill and its stroke with a pen 2 x @a reach wide cover together. Empty when the
/// outline is not convex (it turns both ways, back on itself or more than once round), or
/// has fewer than three distinct corners.
PWX_EXPORT std::vector<wxPoint2DDouble> GrownOutline(const std::vector<wxPoint>& outline,
                                                     double reach);

/// The white hub over the needle's base: an 8 x 8 circle around the centre.
PWX_EXPORT wxRect Hub(const wxSize& client);

/// Where the value text starts: 10 pixels left of and below the centre.
PWX_EXPORT wxPoint ValueTextOrigin(const wxSize& client);

/// How far past the ellipse and the circle the face's shape reaches, in pixels: the half
/// width of the outlines' 1-pixel pen, the toolkit's half-pixel offset of odd pens and the
/// anti-aliased fringe of both, with room to spare.
constexpr double kShapeReach = 1.5;
/// The most pixels the face's shape reaches past kShapeReach at either end of a row: rows
/// whose ends are this close make one band as wide as the widest of them. The toolkit's copy
/// through a shape costs in proportion to its bands: one a row would cost a demo dial's paint
/// almost as much again as the rest of it; one pixel of slack saves two fifths of that.
constexpr int kShapeSlack = 1;

/// The pixels the face may paint in anything other than its fill colour: every pixel of the
/// client area that the ellipse of the sectors or the circle of radius h / 2 around the centre
/// (the radial elements' reach) covers any part of, each grown by kShapeReach (the ellipse,
/// whose outline the toolkit stretches with it, by w / h times that sideways in a meter wider
/// than tall), so that the anti-aliased rim is inside; and up to kShapeSlack pixels more where
/// that spares a band. The corners outside are fill colour only. Empty for a client area
/// without width or height.
PWX_EXPORT wxRegion FaceShape(const wxSize& client);

}  // namespace pwx::angularmeter

/// A read-only dial gauge: coloured sectors over an arc, optional ticks with labels turned
/// along the dial, a needle pointing at the current value, a hub and an optional number.
///
/// Values are ints mapped linearly from the value range onto the angle range (dial angles, see
/// pwx/dialangle.h; by default 0..220 over -20..200, an arc open at the bottom). The meter takes
/// no input and sends no events. It keeps its colours by value and owns the off-screen bitmap
/// that every paint composes the picture in before copying it to the window in one blit (while
/// the fill shows the parent, see below, two: the picture shaped as its static face, then the
/// moving parts' area shaped as they are).
///
/// Only SetValue() repaints; every other setter takes effect at the next paint, so an owner
/// configures the meter first and sets the value last.
///
/// A new value repaints only what it moves: while the window shows the face of the settings
/// now in force, SetValue() invalidates the rectangle around where the window shows the needle,
/// the hub and (when shown) the value text, joined with the one around where they are now,
/// and the paint composes and copies no more than that (the window's update region); the
/// screen shows exactly the pixels of a full repaint. The first value, a value after any other
/// setter, a resize, a theme or a scale change repaint the whole face.
///
/// The arithmetic is defined for every input:
/// - a value range whose maximum equals its minimum puts the needle on the start angle whatever
///   the value, and every tick label reads the minimum;
/// - SetSectorColour() with an index outside 0..9 is ignored (there are ten slots);
/// - a sector count above 10 draws the first ten sectors, each 1/count of the arc; the rest of
///   the arc is left in the fill colour;
/// - a sector whose slot was never given a colour (slots 1..9 start unset) is not drawn either,
///   so it shows the fill colour.
/// Values outside the range are no fault: the needle points past the arc by the same rule.
///
/// The face follows the window: each paint draws it for the client size of the moment, from the
/// same geometry, in a bitmap of that size (made again when the size changes; a resize repaints
/// the whole window), so a meter that a sizer or the host makes larger shows its whole face at
/// the new size. The bitmap and the pictures kept with it are made at the screen's scale
/// (pwx::detail::PictureScale(): twice the pixels on a screen of scale 2), so the face is as
/// sharp as the screen; the geometry stays in logical pixels.
///
/// Meters of the same settings, size and scale keep one picture of the static face (frame,
/// sectors, ticks and labels) and one of the hub between them, drawn by the first of them to
/// paint; each keeps only its own buffer and shape. A meter whose settings, size or scale
/// change draws (or takes) the face of its new look at its next paint and leaves the others
/// theirs; a meter destroyed leaves its face to the others that show it. A page of like dials
/// so costs one face, not one each.
///
/// The needle is its outline (pwx::angularmeter::NeedlePolygon()) filled in the needle colour
/// and outlined with the 1-pixel pen of that colour, as one shape: the outline grown by half a
/// pixel along its normals, its corners rounded (pwx::angularmeter::GrownOutline()), filled
/// once. Filling and stroking would cost more than twice as much, the stroke above all, and
/// the needle is most of a repaint. The two drawings cover the same area; they differ only in
/// how the toolkit blends the edge pixels, by at most 32/255 in a channel, which no eye tells
/// apart. A device context without a graphics context (a printer's, say) and an outline that
/// is not convex (as on the smallest dials, where the shoulders come down to the hub) get the
/// fill and the stroke.
///
/// The fill and border colours are the meter's background colour: the parent's, copied at
/// construction, or the colour the host gives the meter itself with SetBackgroundColour().
/// While the meter keeps the parent's colour, no pixel of fill colour is painted on the window:
/// the corners outside the dial (pwx::angularmeter::FaceShape() holds all the rest) and the
/// open part of the arc under the ring show the parent's own pixels, whatever the theme paints
/// there or a colour or picture the parent was given later. A meter given a colour of its own
/// paints its whole client area, the corners and the open part in that colour.
///
/// A construction size whose width or height is -1 (wxDefaultSize, for instance) takes the best
/// size (200 x 200, kDefaultSize) in that direction; one below -1 counts as 0.
/// A client area without width or height (as a sizer or a splitter may leave it) paints
/// nothing. A client area past what a picture can hold (pwx::detail::CanHoldPicture: a side
/// over 32767 device pixels, or an area over half a billion) leaves the meter without its
/// bitmap while it has that size: it then paints nothing, and the rest of the window is drawn
/// as ever.
class PWX_EXPORT pwxAngularMeter : public pwx::detail::SelfPainted<wxWindow>
{
public:
    /// The size the face is designed for and the best size: 200 x 200, the demo's, whose ring
    /// leaves the ticks, the labels and the needle room inside the radius. Also taken for a
    /// non-positive width or height at construction.
    static const wxSize kDefaultSize;

    /// Creates the meter as a child of @a parent (the parent owns it, as any wx child). @a label
    /// and @a style are not used. @a size is the initial size (SetInitialSize(): also the
    /// minimum size a sizer gives it); a width or height of -1 takes the best size,
    /// kDefaultSize, there, and one below -1 counts as 0. The fill and border colours are the parent's background
    /// colour at this moment, so the border does not show. Defaults: values 0..220 over the
    /// dial angles -20..200, value 0, one white sector, no ticks, red needle, wxSWISS_FONT,
    /// value text shown.
    ///
    /// The toolkit makes no child window without a parent: with a null @a parent the meter is
    /// made without a window (GetHandle() is null). It keeps the defaults, accepts every setter
    /// and SetValue (the needle offset is computed as usual), never paints, and is the
    /// caller's to delete (or Destroy()).
    pwxAngularMeter(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                    const wxSize& size, long style);
    /// No window, the defaults above: Create() makes the window (two-step creation, or creation
    /// by class name). Until then the meter is as one made without a parent.
    pwxAngularMeter();
    /// Makes the window of a default-constructed meter, as the constructor with the same
    /// arguments does (which is the default constructor, then this): the meter then paints
    /// exactly as one made in one step, settings given before the call included, but for the
    /// fill and border colours, which become the parent's background colour here. False, and
    /// no window, for a null @a parent or when the toolkit makes none. Call it once. A window
    /// made by the toolkit's own Create (wxWindow::Create) instead paints on the toolkit's
    /// default background, without the parent's look and with no fill or border colour.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                const wxSize& size, long style);
    ~pwxAngularMeter() override;

    /// Stores @a value and moves the needle to it with the ranges now in force, then repaints
    /// (only the moving parts' old and new places, see the class comment). Later range changes do not move the needle until the next call. Any int is accepted:
    /// a value outside the range points the needle past the ends of the arc by the same rule
    /// (see pwx::angularmeter::NeedleOffset()).
    void SetValue(int value);
    /// The value last passed to SetValue().
    int GetValue() const { return m_value; }
    /// Needle angle relative to the start angle, in whole degrees, clockwise for a positive
    /// angle range; computed by the last SetValue().
    double GetNeedleOffset() const { return m_needleOffset; }

    /// Stores the values at the start and the end of the arc, used by the next SetValue() and
    /// by the tick labels at the next paint; does not repaint. @a min may exceed @a max (the
    /// needle then turns the other way); @a min equal to @a max puts the needle on the start
    /// angle whatever the value, and every tick label reads @a min.
    void SetValueRange(int min, int max);
    /// Stores the dial angles of the value minimum and maximum, in degrees (0 = left, 90 = up,
    /// growing clockwise; see pwx/dialangle.h), used by the next SetValue() and by the next
    /// paint; does not repaint. Any ints are accepted: an arc longer than a turn paints each
    /// sector within one turn, and @a start equal to @a end gives an arc of no length, on
    /// which every tick and the needle sit at @a start.
    void SetAngleRange(int start, int end);
    /// The range and the angles as last stored (0..220 and -20..200 degrees by default).
    /// @{
    int GetMin() const { return m_valueMin; }
    int GetMax() const { return m_valueMax; }
    int GetStartAngle() const { return m_startAngle; }
    int GetEndAngle() const { return m_endAngle; }
    /// @}

    /// Stores the number of equal sectors the arc is divided into; does not repaint. 0 or less
    /// draws none; above 10 only the first ten are drawn, each still 1/count of the arc.
    void SetSectorCount(int count);
    /// Stores the colour of sector @a index (0..9), copied; does not repaint. Other indices are
    /// ignored. Slots 1..9 start unset, and a sector without a colour is not drawn.
    void SetSectorColour(int index, wxColour colour);
    /// Stores the number of interior ticks, each with its value as a label; does not repaint.
    /// 0 or less draws neither ticks nor labels. Above pwx::angularmeter::kMaxTicks only that
    /// many are drawn, chosen evenly along the arc, each where it lies among all @a count.
    void SetTickCount(int count);
    /// Stores the colour of the needle and of the hub's outline, copied; does not repaint.
    void SetNeedleColour(wxColour colour);
    /// Stores a copy of the font of the tick labels and of the value text; does not repaint.
    /// wxNullFont (or any font that is not ok) restores the default: the window's own font
    /// where the host gave it one (SetFont()), else wxSWISS_FONT. The labels are in the
    /// window's foreground colour where the host set one (SetForegroundColour()), else black.
    /// A font too large to draw (past pwx::detail::kMaxTextPixels) is drawn at the largest
    /// size that can be.
    void SetLabelFont(const wxFont& font);
    /// Stores whether the value is written under the hub; does not repaint.
    void ShowValueText(bool show);

    /// Sets the background colour and with it the fill and border colours, as the parent's
    /// was at construction; does not repaint. A colour other than the parent's is painted in
    /// the corners too (see the class comment).
    bool SetBackgroundColour(const wxColour& colour) override;

    /// Shows and takes no input: never takes the focus, so never a Tab stop.
    bool AcceptsFocus() const override { return false; }

protected:
    /// kDefaultSize whatever the settings: the face is drawn for any size from one geometry.
    wxSize DoGetBestClientSize() const override;

private:
    friend struct pwx::detail::PaintHooks;
    friend const void* pwx::detail::SharedFaceOf(const pwxAngularMeter& meter);

    // The steps of a paint (see pwx::detail::PaintHooks), each for a client area of
    // @a clientSize. Draw() draws the whole face straightforwardly, as a paint would without
    // any of the kept pictures; @a dc should be fresh, the labels take its default text colour.
    void Draw(wxDC& dc, const wxSize& clientSize) const;
    void Compose(const wxSize& clientSize);
    // The off-screen bitmap as the last paint left it: of the last paint's client size, at
    // the screen's scale; the same bitmap while neither changes.
    const wxBitmap& Picture();
    // Copies the moving parts' area of the buffer to @a window, leaving the fill in it to the
    // parent, over the copy of the rest shaped like the static face.
    void CopyMovingPartsTo(wxDC& window, const wxSize& clientSize);
    void PaintTo(wxDC& window, const wxSize& client) override;

    pwx::detail::AngularMeterFaceKey CurrentFaceKey(const wxSize& client) const;
    void DrawStaticFace(wxDC& dc, const wxSize& client) const;
    void DrawMovingParts(wxDC& dc, const wxSize& client) const;
    // The area the needle, the hub and (when shown) the value text may touch, with the margin
    // of their pens and anti-aliased edges, within @a client.
    wxRect MovingArea(const wxSize& client) const;

    void DrawFrame(wxDC& dc, const wxSize& client) const;
    void DrawSectors(wxDC& dc, const wxSize& client) const;
    void DrawTicks(wxDC& dc, const wxSize& client) const;
    std::vector<wxPoint> NeedleOutline(const wxSize& client) const;
    void DrawNeedle(wxDC& dc, const std::vector<wxPoint>& outline) const;
    void DrawHub(wxDC& dc, const wxRect& hub) const;
    void DrawValueText(wxDC& dc, const wxSize& client) const;
    // The font of the labels and the value text at @a scale: the label font the host set, else
    // the window's font where the host set one, else the default; at a size that can be drawn.
    wxFont LabelFont(double scale) const;
    // Their colour: the window's foreground colour where the host set one; unset otherwise.
    wxColour TextColour() const;
    // Selects both into @a dc.
    void SelectTextLook(wxDC& dc) const;

    int m_valueMin;
    int m_valueMax;
    int m_startAngle;       // degrees, dial angle of the value minimum
    int m_endAngle;         // degrees, dial angle of the value maximum
    double m_needleOffset;  // degrees from the start angle; always whole
    int m_tickCount;
    int m_sectorCount;
    int m_value;  // as last passed to SetValue
    bool m_showValueText;
    std::array<wxColour, pwx::angularmeter::kSectorSlots> m_sectorColours;  // unset: not drawn
    // The off-screen picture, of the last paint's client size and scale. Its context is kept
    // from a paint on, until Picture() hands the bitmap out: making one costs as much as a
    // good part of the paint.
    pwx::detail::KeptPicture m_buffer;
    wxFont m_font;
    bool m_hasLabelFont = false;  // SetLabelFont() gave a font of its own
    wxColour m_needleColour;
    wxColour m_fillColour;    // the background colour: the parent's at construction
    wxColour m_borderColour;  // likewise, so the border is invisible by default
    // The face under the needle and the hub, kept between paints.
    std::unique_ptr<pwx::detail::AngularMeterFace> m_face;

    wxDECLARE_DYNAMIC_CLASS(pwxAngularMeter);
    wxDECLARE_EVENT_TABLE();
};

#endif  // PWX_ANGULARMETER_H
