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

/// The dial's arithmetic, apart from any window or DC. Angles are dial angles in degrees (see
/// pwx/dialangle.h); w and h are the client width and height. The radial elements (boundary
/// radii, ticks, labels, needle) lie on circles around the centre with radii taken from h
/// alone; the sectors fill the ellipse inscribed in the client rectangle.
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
/// q = DegreesPerUnit() formed first, which decides the result: at 151 on 0..151 over 220
/// degrees the product is 219.99999999999997, so 219. Values outside the range are not
/// clamped (the needle points past the arc); a zero value range gives 0.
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

/// The pies of @a count equal sectors from @a startAngle to @a endAngle, in drawing order, the
/// step accumulated from one to the next. A count of 0 or less gives none; above kSectorSlots,
/// only the first kSectorSlots, each still 1/count of the arc. A pie starting a turn or more
/// from 0 is turned back into [0, 360), and none sweeps more than one turn either way.
PWX_EXPORT std::vector<Sector> Sectors(int count, int startAngle, int endAngle);

/// The outer end of the boundary radius at @a angle, on the radius h / 2:
/// (cx - trunc(h cos a 0.5), cy - trunc(h sin a 0.5)), each product truncated on its own.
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

/// At most this many ticks are drawn: one a degree over a whole turn.
constexpr int kMaxTicks = 360;

/// The interior ticks of @a count dividing the arc into count + 1 equal parts, labelled
/// min + trunc((a - start) / q). Tick j (1 .. count) lies at start + j (end - start) /
/// (count + 1) whatever the count. Up to kMaxTicks all are laid out, each angle the sum of the
/// steps before it; above, only the m-th of kMaxTicks, tick floor(m (count + 1) /
/// (kMaxTicks + 1)), its angle formed at once. A count of 0 or less gives none; with a zero
/// value or angle range every label reads the minimum.
PWX_EXPORT std::vector<Tick> Ticks(int count, int valueMin, int valueMax, int startAngle,
                                   int endAngle, const wxSize& client);

/// The needle's closed outline (six points, the last equal to the first) at dial angle
/// @a angle: 2 pixels beside the centre, one degree either side of the needle 10 pixels inside
/// the radius h / 2, the tip 4 pixels inside it.
PWX_EXPORT std::vector<wxPoint> NeedlePolygon(double angle, const wxSize& client);

/// The convex @a outline (closed or not) grown by @a reach along its normals, its corners
/// rounded with arcs of radius @a reach in chords of at most 30 degrees: what its fill and its
/// stroke with a pen 2 x @a reach wide cover together. Empty for an outline that is not convex
/// (turning both ways, back on itself or more than once round) or has fewer than three corners.
PWX_EXPORT std::vector<wxPoint2DDouble> GrownOutline(const std::vector<wxPoint>& outline,
                                                     double reach);

/// The white hub over the needle's base: an 8 x 8 circle around the centre.
PWX_EXPORT wxRect Hub(const wxSize& client);

/// Where the value text starts: 10 pixels left of and below the centre.
PWX_EXPORT wxPoint ValueTextOrigin(const wxSize& client);

/// How far past the ellipse and the circle the face's shape reaches, in pixels.
constexpr double kShapeReach = 1.5;
/// The most pixels the face's shape reaches past kShapeReach at either end of a row: rows
/// whose ends are this close make one band, as wide as the widest of them.
constexpr int kShapeSlack = 1;

/// The pixels the face may paint other than in its fill colour: those of the client area that
/// the ellipse of the sectors or the circle of radius h / 2 around the centre covers any part
/// of, each grown by kShapeReach (the ellipse by w / h times that sideways in a meter wider
/// than tall), and up to kShapeSlack more where that joins rows into a band. Empty for a
/// client area without width or height.
PWX_EXPORT wxRegion FaceShape(const wxSize& client);

}  // namespace pwx::angularmeter

/// A read-only dial gauge: coloured sectors over an arc, optional ticks with labels turned
/// along the dial, a needle at the current value, a hub and an optional value text.
///
/// Values are ints mapped linearly from the value range onto the angle range (dial angles, see
/// pwx/dialangle.h; by default 0..220 over -20..200, an arc open at the bottom). The meter
/// takes no input and sends no events; it keeps its colours and font by value and owns the
/// buffer its paints compose in. Meters of the same settings, size and scale share one face.
///
/// Only SetValue() repaints, and only what the value moves; the screen equals a full repaint.
/// Every other setting shows at the next paint, so an owner configures first and sets the
/// value last. Each paint draws the face for the client size of the moment, at the screen's
/// scale (pwx::detail::PictureScale()).
///
/// The fill and border colours are the meter's background colour, the parent's at
/// construction. While the meter keeps the parent's colour, the corners outside the dial and
/// the open part of the arc show the parent's pixels (pwx::angularmeter::FaceShape() is the
/// rest); a colour of its own is painted there. A client area without width or height, or
/// past what a picture can hold (pwx::detail::CanHoldPicture), paints nothing.
class PWX_EXPORT pwxAngularMeter : public pwx::detail::SelfPainted<wxWindow>
{
public:
    /// The best size, 200 x 200, which the face is designed for; also taken at construction
    /// for a width or height of -1.
    static const wxSize kDefaultSize;

    /// Creates the meter as a child of @a parent, which owns it; @a label and @a style are not
    /// used. @a size is the initial and minimum size: a width or height of -1 takes
    /// kDefaultSize's, one below -1 counts as 0. The fill and border colours are the parent's
    /// background colour. Defaults: values 0..220 over dial angles -20..200, value 0, one white
    /// sector, no ticks, red needle, wxSWISS_FONT, value text shown. With a null @a parent no
    /// window is made (GetHandle() is null): the meter takes every setting, never paints and
    /// is the caller's to delete.
    pwxAngularMeter(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                    const wxSize& size, long style);
    /// No window and the defaults above until Create() (two-step creation, or by class name).
    pwxAngularMeter();
    /// Makes the window of a default-constructed meter, which then paints as one made in one
    /// step, settings given before included; the fill and border colours become the parent's.
    /// False, and no window, for a null @a parent or when the toolkit makes none. Call it once.
    /// A window made by wxWindow::Create() instead has no parent's look, fill or border colour.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                const wxSize& size, long style);
    ~pwxAngularMeter() override;

    /// Stores @a value, moves the needle to it with the ranges now in force (later range
    /// changes wait for the next call) and repaints what moves. Any int: one outside the range
    /// points past the arc (pwx::angularmeter::NeedleOffset()).
    void SetValue(int value);
    /// The value last passed to SetValue().
    int GetValue() const { return m_value; }
    /// Needle angle relative to the start angle, in whole degrees, clockwise for a positive
    /// angle range; computed by the last SetValue().
    double GetNeedleOffset() const { return m_needleOffset; }

    /// Stores the values at the start and the end of the arc, for the next SetValue() and the
    /// tick labels. @a min may exceed @a max (the needle turns the other way); @a min equal to
    /// @a max puts the needle on the start angle whatever the value, and every label reads @a min.
    void SetValueRange(int min, int max);
    /// Stores the dial angles of the value minimum and maximum, in degrees (0 = left, 90 = up,
    /// clockwise; see pwx/dialangle.h), for the next SetValue() and paint. Any ints: an arc
    /// longer than a turn paints each sector within one turn; @a start equal to @a end puts
    /// every tick and the needle at @a start.
    void SetAngleRange(int start, int end);
    /// The range and the angles as last stored (0..220 and -20..200 degrees by default).
    /// @{
    int GetMin() const { return m_valueMin; }
    int GetMax() const { return m_valueMax; }
    int GetStartAngle() const { return m_startAngle; }
    int GetEndAngle() const { return m_endAngle; }
    /// @}

    /// Stores the number of equal sectors of the arc: 0 or less draws none; above 10 only the
    /// first ten are drawn, each still 1/count of the arc, the rest in the fill colour.
    void SetSectorCount(int count);
    /// Stores the colour of sector @a index (0..9), copied; other indices are ignored. Slots
    /// 1..9 start unset, and a sector without a colour is not drawn (it shows the fill colour).
    void SetSectorColour(int index, wxColour colour);
    /// Stores the number of interior ticks, each labelled with its value; 0 or less draws none.
    /// Above pwx::angularmeter::kMaxTicks only that many are drawn, evenly chosen, each where
    /// it lies among all @a count.
    void SetTickCount(int count);
    /// Stores the colour of the needle and of the hub's outline, copied.
    void SetNeedleColour(wxColour colour);
    /// Stores a copy of the font of the tick labels and the value text. A font that is not ok
    /// (wxNullFont) restores the default: the window's font where the host set one (SetFont()),
    /// else wxSWISS_FONT. The text is in the window's foreground colour where the host set one,
    /// else black. A font too large to draw (pwx::detail::kMaxTextPixels) is drawn at the largest
    /// size that can be.
    void SetLabelFont(const wxFont& font);
    /// Stores whether the value is written under the hub.
    void ShowValueText(bool show);

    /// Sets the background colour and with it the fill and border colours; a colour other than
    /// the parent's is painted in the corners too.
    bool SetBackgroundColour(const wxColour& colour) override;

    /// Shows and takes no input: never takes the focus, so never a Tab stop.
    bool AcceptsFocus() const override { return false; }

protected:
    /// kDefaultSize whatever the settings: the face is drawn for any size from one geometry.
    wxSize DoGetBestClientSize() const override;

private:
    friend struct pwx::detail::PaintHooks;
    friend const void* pwx::detail::SharedFaceOf(const pwxAngularMeter& meter);

    // The steps of a paint (see pwx::detail::PaintHooks).
    void Draw(wxDC& dc, const wxSize& client) const;  // the whole face, no kept picture
    void Compose(const wxSize& client);
    const wxBitmap& Picture();  // the buffer as the last paint left it
    void CopyMovingPartsTo(wxDC& window, const wxSize& client);
    void PaintTo(wxDC& window, const wxSize& client) override;

    pwx::detail::AngularMeterFaceKey CurrentFaceKey(const wxSize& client) const;
    // The face drawn whole, or of its shapes or its text alone (DrawSmoothed()).
    void DrawStaticFace(wxDC& dc, const wxSize& client,
                        pwx::detail::FaceLayer layer = pwx::detail::FaceLayer::Whole) const;
    void DrawMovingParts(wxDC& dc, const wxSize& client) const;
    // What the needle, the hub and the value text may touch, margins included.
    wxRect MovingArea(const wxSize& client) const;

    void DrawFrame(wxDC& dc, const wxSize& client) const;
    void DrawSectors(wxDC& dc, const wxSize& client) const;
    void DrawTicks(wxDC& dc, const wxSize& client, pwx::detail::FaceLayer layer) const;
    std::vector<wxPoint> NeedleOutline(const wxSize& client) const;
    void DrawNeedle(wxDC& dc, const std::vector<wxPoint>& outline) const;
    void DrawHub(wxDC& dc, const wxRect& hub) const;
    void DrawValueText(wxDC& dc, const wxSize& client) const;
    wxFont LabelFont(double scale) const;  // of the labels and the value text, at @a scale
    wxColour TextColour() const;           // theirs; unset unless the host set one
    void SelectTextLook(wxDC& dc) const;   // both into @a dc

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
    wxFont m_font;
    bool m_hasLabelFont = false;  // SetLabelFont() gave a font of its own
    wxColour m_needleColour;
    wxColour m_fillColour;    // the background colour: the parent's at construction
    wxColour m_borderColour;  // likewise, so the border is invisible by default
    // The buffer and the face under the moving parts, kept between paints.
    std::unique_ptr<pwx::detail::AngularMeterFace> m_face;

    wxDECLARE_DYNAMIC_CLASS(pwxAngularMeter);
    wxDECLARE_EVENT_TABLE();
};

#endif  // PWX_ANGULARMETER_H
