#ifndef PWX_LINEARMETER_H
#define PWX_LINEARMETER_H

#include <pwx/detail/facecolour.h>
#include <pwx/detail/painting.h>

#include <wx/window.h>
#include <wx/colour.h>
#include <wx/font.h>

#include <array>
#include <memory>
#include <string>
#include <vector>
#include <pwx/export.h>

class wxDC;

class pwxLinearMeter;

namespace pwx::detail {
struct LinearMeterLook;
struct LinearMeterShown;
/// For the tests: by identity, the face over the fill that @a meter's last paint at scale 1
/// was composed from (null before one); meters of one look and size give the same. Not a
/// stable API.
PWX_EXPORT const void* SharedFaceOf(const pwxLinearMeter& meter);
}  // namespace pwx::detail

/// The bar meter's arithmetic, apart from any window or DC. w and h are the client width and
/// height; the inside of the one-pixel border is w - 2 by h - 2. The bar grows from the left
/// when horizontal and from the bottom when vertical. The slide regulator places its track,
/// value text, limit labels and tag marks by these same functions.
namespace pwx::linearmeter {

/// Number of tag slots.
constexpr int kMaxTags = 10;
/// Length of a tag stroke, in pixels from the inner edge of the border.
constexpr int kTagLength = 8;
/// Distance of a limit label from its end of the meter, in pixels.
constexpr int kLimitMargin = 5;

/// Lengths are held within this many pixels either way (about 16 million, far past any
/// screen), so that a value far outside the range still gives a rectangle that fits an int.
constexpr int kMaxLength = 1 << 24;

/// Client and text sizes are held within [0, kMaxClientSide], and positions along the bar within
/// kMaxLength either way, before any arithmetic: no size passed in can overflow an int.
constexpr int kMaxClientSide = 1 << 24;

/// Pixels along the bar's axis inside the border: w - 2 when horizontal, h - 2 when vertical.
PWX_EXPORT int InnerLength(bool horizontal, const wxSize& client);

/// Pixels of bar for @a value: ceil((value - min) x (length / (max - min))), the quotient formed
/// first. The bar and the tags both use this rule, so a tag marks exactly where the bar of its
/// value would end. Values outside the range are not clamped (a negative length, or one past
/// the border), except that the result is held within kMaxLength. A zero value range gives 0.
PWX_EXPORT int Length(int value, int valueMin, int valueMax, int innerLength);

/// The rectangle of a bar of @a length for @a value. Horizontal: (1, 1, length, h - 2).
/// Vertical: (1, h - length, w - 2, length), then, unless the length is 0, one pixel higher
/// at the maximum (so that it fills the inside of the border) and one pixel shorter below it.
PWX_EXPORT wxRect BarRect(bool horizontal, int length, int value, int valueMax,
                          const wxSize& client);
/// The same rectangle, with @a atMaximum standing for value == valueMax.
PWX_EXPORT wxRect BarRect(bool horizontal, int length, bool atMaximum, const wxSize& client);

/// Top-left corner of the value text of size @a text, centred in the client area.
PWX_EXPORT wxPoint ValueTextOrigin(const wxSize& text, const wxSize& client);

/// Top-left corners of the limit labels of size @a text: the minimum at the left (bottom)
/// end, the maximum at the right (top) end, centred across the bar.
/// @{
PWX_EXPORT wxPoint MinimumLabelOrigin(bool horizontal, const wxSize& text, const wxSize& client);
PWX_EXPORT wxPoint MaximumLabelOrigin(bool horizontal, const wxSize& text, const wxSize& client);
/// @}

/// A tag's stroke, from the inner edge of the border inward, at the end of the bar of its value.
struct PWX_EXPORT TagStroke
{
    /// The end at the inner edge of the border.
    wxPoint from;
    /// kTagLength pixels further in; as a line's last point it is not drawn.
    wxPoint to;
};

/// The stroke of a tag whose position along the bar is @a position (from Length()).
PWX_EXPORT TagStroke TagStrokeAt(bool horizontal, int position, const wxSize& client);
/// Top-left corner of that tag's label of size @a text: above the stroke when horizontal,
/// left of it when vertical, centred on it.
PWX_EXPORT wxPoint TagLabelOrigin(bool horizontal, int position, const wxSize& text,
                                  const wxSize& client);

}  // namespace pwx::linearmeter

/// A read-only bar gauge: a bar in a one-pixel border that grows with the value, from the left
/// (horizontal) or from the bottom (vertical), with optional labels for the range's limits, an
/// optional value written in the middle and up to ten tags, each a short stroke with its value.
///
/// The meter takes no input and sends no events. Values are in value units, sizes and positions
/// in logical pixels. SetValue() computes the bar's length for the client size, orientation and
/// range of the moment and repaints; a new value repaints only what it moves, and the screen
/// then equals a full repaint. Every other setter shows at the next paint. A resize recomputes
/// the bar for the new size and repaints the whole face. A value outside the range is drawn as
/// computed (above the maximum the bar covers the border); an empty range (max == min) gives no
/// bar and puts every tag at the bar's start.
///
/// A colour given by reference is copied; one given by pointer is borrowed and must outlive the
/// meter. The meter owns its pictures, made at the screen's scale (pwx::detail::PictureScale);
/// meters of the same look and size share one face. A client area without width or height, or
/// one past what a picture can hold (pwx::detail::CanHoldPicture), paints nothing. Right to
/// left, the face is not mirrored: the bar grows from the left and every number reads as ever.
class PWX_EXPORT pwxLinearMeter : public pwx::detail::SelfPainted<wxWindow>
{
public:
    /// The best size while horizontal (a bar with room above it for the tag labels), and so the
    /// size taken for a non-positive width or height at creation, when the meter is horizontal.
    static const wxSize kDefaultSize;
    /// The best size while vertical: the demo's 50 x 200, wide enough for three-digit tag
    /// labels beside their strokes.
    static const wxSize kDefaultVerticalSize;

    /// Creates the meter as a child of @a parent, which owns it. @a label and @a style are not
    /// used. A width or height of -1 in @a size is taken from the best size, one below -1 counts
    /// as 0. Defaults: horizontal, values 0..100, value 0, no tags, limits and value text shown,
    /// the colours listed at SetBarColour(), labels in the context's font. A null @a parent
    /// makes no window (GetHandle() is null): the meter keeps the defaults, accepts every setter
    /// and SetValue() (the bar length stays 0), never paints, and is the caller's to delete.
    pwxLinearMeter(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                   const wxSize& size, long style);
    /// No window, the defaults above, as a meter made without a parent until Create().
    pwxLinearMeter();
    /// Makes the window of a default-constructed meter, as the constructor with the same
    /// arguments does; its bar follows the client size from the next SetValue(). Call it once.
    /// False, and no window, for a null @a parent or when the toolkit makes none. A window made
    /// by wxWindow::Create instead paints on the toolkit's default background.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                const wxSize& size, long style);
    ~pwxLinearMeter() override;

    /// Stores @a value, computes the bar's length from the current client size, orientation
    /// and range, and repaints what moves. Any int is accepted: outside the range the bar has
    /// the negative or over-long length computed (held within pwx::linearmeter::kMaxLength).
    void SetValue(int value);
    /// The value last passed to SetValue().
    int GetValue() const { return m_value; }
    /// Length of the bar in pixels, as the last SetValue() (or resize) computed it.
    int GetBarLength() const { return m_barLength; }

    /// Stores the values at the two ends of the bar, used by the next SetValue() and by the
    /// limit labels and tags at the next paint; does not repaint. @a min equal to @a max gives
    /// an empty bar and puts every tag at the start of the bar.
    void SetValueRange(int min, int max);
    /// The range as last stored (0..100 by default).
    /// @{
    int GetMin() const { return m_valueMin; }
    int GetMax() const { return m_valueMax; }
    /// @}
    /// true: the bar grows from left to right; false: from bottom to top. Does not repaint; the
    /// limits and tags follow at the next paint, the bar's length at the next SetValue() or
    /// resize. A change invalidates the best size (kDefaultSize or kDefaultVerticalSize).
    void SetHorizontal(bool horizontal);

    /// Store the colour of one role: the bar, the inside of the frame, the limit labels, the
    /// value text, the one-pixel border, the tags and their labels; shown at the next paint. A
    /// colour given by reference is copied (a temporary will do); one given by pointer is
    /// borrowed and must outlive the meter. A null pointer, or a reference that is not IsOk(),
    /// gives the role its default back: green bar, white fill, black limit labels, red value
    /// text and border, green tags.
    /// @{
    void SetBarColour(const wxColour* colour);
    void SetBarColour(const wxColour& colour);
    void SetFillColour(const wxColour* colour);
    void SetFillColour(const wxColour& colour);
    void SetLimitsTextColour(const wxColour* colour);
    void SetLimitsTextColour(const wxColour& colour);
    void SetValueTextColour(const wxColour* colour);
    void SetValueTextColour(const wxColour& colour);
    void SetBorderColour(const wxColour* colour);
    void SetBorderColour(const wxColour& colour);
    void SetTagColour(const wxColour* colour);
    void SetTagColour(const wxColour& colour);
    /// @}

    /// Stores a copy of the font of the limit labels, and of the tag labels while the limits
    /// are shown; does not repaint. Unset, or wxNullFont, they are in the window's font where
    /// the host set one (SetFont()), else in the context's. The value text is always in that
    /// font, never in this one. Until their own colour is set, the limits and the value text are
    /// in the window's foreground colour where the host set one. A font too large to draw (past
    /// pwx::detail::kMaxTextPixels) is drawn at the largest size that can be.
    void SetLabelFont(const wxFont& font);
    /// Stores whether the value is written in the middle of the meter; does not repaint.
    void ShowValueText(bool show);
    /// Stores whether the range's limits are written at the ends of the bar; does not repaint.
    void ShowLimits(bool show);

    /// Marks @a value with a tag from the next paint on; does not repaint. Tags are drawn in
    /// the order added; there are at most ten, and later ones are ignored. A value outside the
    /// range puts its tag outside the bar by the bar's own rule.
    void AddTag(int value);
    /// Number of tags kept, at most ten.
    int GetTagCount() const { return m_tagCount; }

    /// Shows and takes no input: never takes the focus, so never a Tab stop.
    bool AcceptsFocus() const override { return false; }

private:
    friend struct pwx::detail::PaintHooks;
    friend const void* pwx::detail::SharedFaceOf(const pwxLinearMeter& meter);
    struct Pictures;
    struct ValueOnFaces;

    // kDefaultSize or kDefaultVerticalSize by the orientation, less the border.
    wxSize DoGetBestClientSize() const override;
    // Recomputes the bar for the new client size and repaints.
    void OnSize(wxSizeEvent& event);

    // The whole face drawn straightforwardly into @a dc, a fresh context, without the faces.
    void Draw(wxDC& dc, const wxSize& client) const;
    // Composes the face in the buffer, from the faces where they can show it.
    void Compose(const wxSize& client);
    // The buffer as the last Compose() left it, or composed now when a paint has dropped it.
    const wxBitmap& Picture();
    // Paints the face into @a window, keeping no picture of its own between paints.
    void PaintTo(wxDC& window, const wxSize& client) override;
    // Lays the bar and the value text over a copy of the faces, when they can show them.
    bool ComposeFromFaces(wxDC& dc, const wxSize& client);
    // Paints straight from the faces and the glyphs where they show the face exactly; false,
    // drawing nothing, where not.
    bool PaintFromFaces(wxDC& window, const wxSize& client);
    // What the labels, the tags and the frame show for a client area of @a client.
    pwx::detail::LinearMeterLook Look(const wxSize& client) const;
    // Brings the shared faces up to the settings, for a picture of @a pictureSize.
    void UpdateFaces(const wxSize& client, const wxSize& pictureSize);
    // Where the faces show the bar and the value text, if they can show them exactly.
    ValueOnFaces PlaceValueOnFaces(const wxSize& client);
    // Repaints what moves from the bar @a shown shows to the bar of now; all when null.
    void RefreshChange(const pwx::detail::LinearMeterShown* shown);

    void DrawFrame(wxDC& dc, const wxSize& client) const;
    void DrawBar(wxDC& dc, const wxSize& client) const;
    void DrawValueText(wxDC& dc, const wxSize& client) const;
    // Both also give the rectangles they cover to @a marks, when it is not null.
    void DrawLimits(wxDC& dc, const wxSize& client, std::vector<wxRect>* marks = nullptr) const;
    void DrawTags(wxDC& dc, const wxSize& client, std::vector<wxRect>* marks = nullptr) const;
    // The limits and the tags, as shown.
    void DrawMarks(wxDC& dc, const wxSize& client, std::vector<wxRect>* marks = nullptr) const;
    // The host's colour for the text, else the window's foreground where set, else the default.
    wxColour LimitsTextColour() const;
    wxColour ValueTextColour() const;
    // Selects the window's font into @a dc where the host set one, at a size that can be drawn.
    void SelectHostFont(wxDC& dc) const;

    int m_barLength;  // pixels, as computed by SetValue
    int m_value;      // as last passed to SetValue
    bool m_horizontal;
    int m_valueMax;
    int m_valueMin;
    std::array<int, pwx::linearmeter::kMaxTags> m_tags;  // the first m_tagCount are in use
    int m_tagCount;
    bool m_showValueText;
    bool m_showLimits;
    // Lent or kept colours.
    pwx::detail::FaceColour m_barColour;
    pwx::detail::FaceColour m_fillColour;
    pwx::detail::FaceColour m_limitsTextColour;
    pwx::detail::FaceColour m_valueTextColour;
    pwx::detail::FaceColour m_borderColour;
    pwx::detail::FaceColour m_tagColour;
    wxFont m_font;                         // unset until SetLabelFont
    bool m_hasLimitsTextColour = false;    // the host gave the limits a colour
    bool m_hasValueTextColour = false;     // the host gave the value text a colour
    std::unique_ptr<Pictures> m_pictures;  // what the paints keep between them

    wxDECLARE_DYNAMIC_CLASS(pwxLinearMeter);
    wxDECLARE_EVENT_TABLE();
};

#endif  // PWX_LINEARMETER_H
