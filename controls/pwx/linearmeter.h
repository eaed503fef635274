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
class LinearMeterFaces;
struct LinearMeterLook;
struct LinearMeterShown;
class ValueGlyphs;
/// For the tests: the picture of the face over the fill that @a meter's last paint at scale 1
/// was composed from, by identity (null before one); meters of the same look and size give
/// the same one. Not a stable API.
PWX_EXPORT const void* SharedFaceOf(const pwxLinearMeter& meter);
}  // namespace pwx::detail

/// The bar meter's arithmetic, apart from any window or DC. w and h are the client width and
/// height; the inside of the one-pixel border is w - 2 by h - 2. The bar grows from the left
/// when horizontal and from the bottom when vertical. The slide regulator's track lies inside
/// its outline as this bar inside its border, and its length, value text, limit labels and tag
/// marks are placed by these same functions.
namespace pwx::linearmeter {

/// Number of tag slots.
constexpr int kMaxTags = 10;
/// Length of a tag stroke, in pixels from the inner edge of the border.
constexpr int kTagLength = 8;
/// Distance of a limit label from its end of the meter, in pixels.
constexpr int kLimitMargin = 5;

/// Lengths are held within this many pixels either way, so that a value far outside the range
/// still gives a rectangle whose coordinates fit an int (about 16 million: far past any screen).
constexpr int kMaxLength = 1 << 24;

/// Client sizes, text sizes and positions along the bar are held within [0, kMaxClientSide]
/// (positions within kMaxLength either way) before any arithmetic, so that no size an owner or
/// the toolkit passes can overflow an int: at 16 million pixels it lies far past any window,
/// and what is drawn for a real window is unchanged.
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

/// A read-only bar gauge: a bar in a one-pixel frame that grows with the value, from the left
/// or from the bottom, with optional labels for the range limits, an optional centred value
/// and up to ten tags, each a short stroke with its value beside it.
///
/// The meter takes no input and sends no events. Each of its six colours is either kept, given
/// by reference as a copy, or borrowed, given by pointer, and must then outlive it (by default,
/// the toolkit's stock colours). It owns the off-screen bitmap that every paint composes the
/// picture in before copying it to the window in one blit.
///
/// SetValue() computes the bar's length from the client size, orientation and range at the call
/// and repaints; no other setter repaints or recomputes it. Limits and tags follow the settings
/// at each paint. Values outside the range are no fault: the bar's rectangle is drawn with the
/// negative or over-long length as computed, so above the maximum it covers the border.
///
/// The arithmetic is defined for every input:
/// - a value range whose maximum equals its minimum gives an empty bar and puts every tag at
///   the start of the bar;
/// - AddTag() beyond the tenth tag is ignored;
/// - lengths are held within pwx::linearmeter::kMaxLength pixels.
///
/// The bitmap and the kept faces follow the client size: a resized meter repaints its whole face
/// at the new size, with the bar recomputed from the value for the new track (as SetValue()
/// would compute it), the labels and tags placed for it. They are made at the screen's scale
/// (pwx::detail::PictureScale: device pixels, twice the logical size under GDK_SCALE=2), while
/// all the geometry below stays in logical pixels. A client area without width or height (as a
/// sizer or a splitter may leave it) paints nothing. A client size past what a picture can
/// hold (pwx::detail::CanHoldPicture: a side over 32767 device pixels, or an area over half a
/// billion) leaves the meter without its bitmap while it has that size: it then paints
/// nothing, and the rest of the window is drawn as ever.
///
/// A new value repaints only what it moves: while the window shows the face of the settings
/// now in force, SetValue() invalidates a band across the bar from where the window shows its
/// end to where the end is now (both ends, where the bar moves at the maximum), and the band of
/// the value text, each with a margin of a few pixels (those that lie close together joined into
/// the rectangle around them, which costs the screen less than the two apart); the paint copies
/// no more than that (the window's update region) and the screen shows exactly the pixels of a
/// full repaint. The first value, a value after any other setter, a resize, a theme or a scale
/// change repaint the whole face.
///
/// Meters of the same look (orientation, range, tags, limits, colours, font) and size keep
/// one set of the pictures a paint is composed from between them, and one picture of the
/// value text's glyphs per colour; each keeps only its own buffer. A meter whose look or size
/// changes draws (or takes) the pictures of its new look at its next paint and leaves the
/// others theirs; a meter destroyed leaves its pictures to the others that show them.
///
/// Right to left: the meter's face is never mirrored; the bar grows from the left (or the
/// bottom) and every number reads as ever.
class PWX_EXPORT pwxLinearMeter : public pwx::detail::SelfPainted<wxWindow>
{
public:
    /// The best size while horizontal (the size the horizontal face is designed for: a bar with
    /// room above it for the tag labels), and so the size taken for a non-positive width or
    /// height (wxDefaultSize, for instance) at creation, when the meter is horizontal.
    static const wxSize kDefaultSize;
    /// The best size while vertical: the demo's 50 x 200, wide enough for three-digit tag
    /// labels beside their strokes.
    static const wxSize kDefaultVerticalSize;

    /// Creates the meter as a child of @a parent (the parent owns it, as any wx child). @a label
    /// and @a style are not used. @a size is given to SetInitialSize(): a width or height of -1
    /// is taken from the best size, kDefaultSize, and one below -1 counts as 0. Defaults:
    /// horizontal, values 0..100, value 0, no tags, limits and value text shown, the default
    /// colours listed at SetBarColour(), labels in the context's font.
    ///
    /// The toolkit makes no child window without a parent: with a null @a parent the meter is
    /// made without a window (GetHandle() is null). It keeps the defaults, accepts every setter
    /// and SetValue (which stores the value; with no client area to measure, the bar length
    /// stays 0), never paints, and is the caller's to delete (or Destroy()).
    pwxLinearMeter(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                   const wxSize& size, long style);
    /// No window, the defaults above: Create() makes the window (two-step creation, or creation
    /// by class name). Until then the meter is as one made without a parent.
    pwxLinearMeter();
    /// Makes the window of a default-constructed meter, as the constructor with the same
    /// arguments does (which is the default constructor, then this): the meter then paints
    /// exactly as one made in one step; its bar follows the client size from the first
    /// SetValue() after the call. False, and no window, for a null @a parent or when the
    /// toolkit makes none. Call it once. A window made by the toolkit's own Create
    /// (wxWindow::Create) instead paints on the toolkit's default background, without the
    /// parent's look.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                const wxSize& size, long style);
    ~pwxLinearMeter() override;

    /// Stores @a value, computes the bar's length from the current client size, orientation
    /// and range, and repaints (only the bar's moving end and the value text, see the class
    /// comment). Any int is accepted: outside the range the bar is drawn with
    /// the negative or over-long length computed (held within pwx::linearmeter::kMaxLength).
    void SetValue(int value);
    /// The value last passed to SetValue().
    int GetValue() const { return m_value; }
    /// Length of the bar in pixels, as the last SetValue() computed it.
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
    /// Stores the orientation. true: the bar grows from left to right; false: from bottom to
    /// top. Does not repaint; the limits and tags follow at the next paint, the bar's length
    /// at the next SetValue() or resize. A change of orientation changes the best size
    /// (kDefaultSize or kDefaultVerticalSize; InvalidateBestSize() is called), so that a sizer
    /// gives the face its shape at its next layout.
    void SetHorizontal(bool horizontal);

    /// Store the colour of one role: the bar, the inside of the frame, the limit labels, the
    /// value text, the one-pixel border, the tags and their labels. Do not repaint; the colour
    /// is read at each paint. A colour given by reference is copied: a temporary will do. One
    /// given by pointer is borrowed and must outlive the meter (a colour changed in place shows
    /// at the next paint). A null pointer, or a colour given by reference that is not IsOk(),
    /// gives the role its default colour back (green bar, white fill, black limit labels, red
    /// value text and border, green tags): a meter never dereferences a colour it was not given.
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
    /// are shown; does not repaint. Until one is set, and after wxNullFont, they are in the
    /// window's own font where the host gave it one (SetFont()), else in the context's default
    /// font. The value text is always in that font, never in this one. Likewise the limits and
    /// the value text are in the window's foreground colour (SetForegroundColour()) until
    /// their own colour is set. A font too large to draw (past pwx::detail::kMaxTextPixels)
    /// is drawn at the largest size that can be.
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

    // kDefaultSize or kDefaultVerticalSize by the orientation, less the border.
    wxSize DoGetBestClientSize() const override;
    // Recomputes the bar for the new client size and repaints.
    void OnSize(wxSizeEvent& event);

    // The whole face for a client area of @a client, drawn straightforwardly into @a dc, as a
    // paint would without any of the kept pictures. @a dc should be fresh: the value text
    // takes its default font.
    void Draw(wxDC& dc, const wxSize& client) const;
    // Composes the face for a client area of @a client in the off-screen bitmap, from the kept
    // faces where they can show it, else drawn straightforwardly.
    void Compose(const wxSize& client);
    // The off-screen bitmap, holding the picture of the last Compose(), or composed now when a
    // paint has dropped it: the face as a paint shows it.
    const wxBitmap& Picture();
    // Paints the face into @a window: straight from the shared faces and the glyphs where they
    // show it exactly, else composed in a picture made for this paint only and copied. Keeps
    // no picture of its own between paints.
    void PaintTo(wxDC& window, const wxSize& client) override;
    // Lays the bar and the value text over a copy of the kept faces, when they can show them.
    bool ComposeFromFaces(wxDC& dc, const wxSize& client);
    // Paints the face straight into @a window from the shared faces and the value text's
    // glyphs, where they can show it exactly; false, having drawn nothing, where not.
    bool PaintFromFaces(wxDC& window, const wxSize& client);
    // What the labels, the tags and the frame show for a client area of @a client.
    pwx::detail::LinearMeterLook Look(const wxSize& client) const;
    // Brings the shared faces up to the settings, for a picture of @a pictureSize.
    void UpdateFaces(const wxSize& client, const wxSize& pictureSize);
    // Where the faces show the value: the bar's rectangle and, while the value text shows,
    // the number, its origin and the box its glyphs may write in (none without the text).
    // Not shown where the faces cannot show the value exactly: a bar they do not hold, or a
    // number whose glyphs do not add up to it or that would touch the labels or the tags. A
    // bar a pixel thin is drawn over the empty face (drawBar), which only a picture allows.
    struct ValueOnFaces
    {
        bool shown = false;
        bool drawBar = false;
        wxRect bar;
        std::string number;
        wxPoint textOrigin;
        wxRect textBox;
    };
    ValueOnFaces PlaceValueOnFaces(const wxSize& client);
    // Asks for a repaint of what moves from the bar @a shown, as the window shows it, to the
    // bar of the value now, and of the value text; of the whole window when @a shown is null.
    void RefreshChange(const pwx::detail::LinearMeterShown* shown);

    void DrawFrame(wxDC& dc, const wxSize& client) const;
    void DrawBar(wxDC& dc, const wxSize& client) const;
    void DrawValueText(wxDC& dc, const wxSize& client) const;
    // Both also give the rectangles they cover to @a marks, when it is not null.
    void DrawLimits(wxDC& dc, const wxSize& client, std::vector<wxRect>* marks = nullptr) const;
    void DrawTags(wxDC& dc, const wxSize& client, std::vector<wxRect>* marks = nullptr) const;
    // The limits and the tags, as shown.
    void DrawMarks(wxDC& dc, const wxSize& client, std::vector<wxRect>* marks = nullptr) const;
    // The colours the limits and the value text are written in: the host's for the text, else
    // the window's foreground colour where the host set one, else the default.
    wxColour LimitsTextColour() const;
    wxColour ValueTextColour() const;
    // Selects the window's font into @a dc where the host set one, at a size that can be drawn.
    void SelectHostFont(wxDC& dc) const;

    int m_barLength;  // pixels, as computed by SetValue
    int m_value;      // as last passed to SetValue
    bool m_horizontal;
    int m_valueMax;
    int m_valueMin;
    pwx::detail::KeptPicture m_buffer;                   // composed on request, dropped by a paint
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
    wxFont m_font;                       // unset until SetLabelFont
    bool m_hasLimitsTextColour = false;  // the host gave the limits a colour
    bool m_hasValueTextColour = false;   // the host gave the value text a colour

    // What no value changes, drawn once for the settings it shows, and the value text's
    // glyphs: a paint copies them together where it can.
    std::unique_ptr<pwx::detail::LinearMeterFaces> m_faces;
    // What the last paint of the window showed; null before any.
    std::unique_ptr<pwx::detail::LinearMeterShown> m_shown;
    std::unique_ptr<pwx::detail::ValueGlyphs> m_glyphs;

    wxDECLARE_DYNAMIC_CLASS(pwxLinearMeter);
    wxDECLARE_EVENT_TABLE();
};

#endif  // PWX_LINEARMETER_H
