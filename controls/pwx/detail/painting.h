#ifndef PWX_DETAIL_PAINTING_H
#define PWX_DETAIL_PAINTING_H

/// @file
/// What every control of the set shares in painting its own face: the pens and brushes, the
/// size taken for a default size, the pictures kept between paints and their copy to the
/// window, the theme's attributes asked once, and the reach that tests and benchmarks have into
/// a paint. Not a stable API: hosts use the controls' own headers; this one may change with any
/// release.

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/event.h>
#include <wx/font.h>
#include <wx/pen.h>
#include <wx/window.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include <pwx/export.h>

namespace pwx::detail {

/// A solid pen of @a width pixels from the toolkit's list: found again on every paint rather
/// than made, and never freed while the toolkit runs.
PWX_EXPORT const wxPen& SolidPen(const wxColour& colour, int width = 1);
/// A solid brush from the toolkit's list.
PWX_EXPORT const wxBrush& SolidBrush(const wxColour& colour);

/// The most device pixels of em size that text is drawn at. FreeType scales a face to fewer
/// than 65536 pixels; asked for more (a label font of 100000 points, say), the face the toolkit
/// shares between all its text fails, and with it the repaint of every window that draws text
/// until the next repaint: siblings lose their labels. Half the limit leaves room for a screen
/// of up to 192 dpi, and is still far larger than any window.
constexpr double kMaxTextPixels = 32768.0;

/// @a font, or for a font past kMaxTextPixels when drawn for a screen of @a scale (device pixels
/// per logical pixel) the same font at the size that reaches it: the largest size that can be
/// drawn. Not ok for a font that is not ok.
PWX_EXPORT wxFont DrawableFont(const wxFont& font, double scale = 1.0);

/// @a requested, with a width or height that is not positive (wxDefaultSize, for instance)
/// taken from @a fallback.
PWX_EXPORT wxSize UsableSize(const wxSize& requested, const wxSize& fallback);

/// @a size with each side below -1 taken as 0: a host's arithmetic may give a side below zero
/// (a width less a margin wider than it), which the toolkit would hand on to GTK as it is.
/// -1 (wxDefaultCoord) keeps its meaning, the default.
PWX_EXPORT wxSize NonNegativeSize(const wxSize& size);

/// The longest side a picture can have: the toolkit draws into pictures through cairo, whose
/// image surfaces end there; a context opened on a longer one fails and the toolkit asserts.
constexpr int kMaxPictureSide = 32767;
/// The most pixels a picture can have: the toolkit's images (a picture read back, or one made
/// from pixels) count their bytes in an int, four to a pixel at most.
constexpr long kMaxPictureArea = 0x7FFFFFFFL / 4;

/// The number of device pixels per logical pixel that the pictures of @a window are made at:
/// 2 on a screen the toolkit doubles (GDK_SCALE=2), 1 on an ordinary one, and 1 on Windows at
/// any DPI, whose windows count the screen's own pixels. The faces' geometry
/// stays in logical pixels; only the pictures it is drawn into have more of them.
PWX_EXPORT double PictureScale(const wxWindow& window);

/// The device size of a picture of logical @a size at @a scale, each side rounded up.
PWX_EXPORT wxSize DeviceSize(const wxSize& size, double scale);

/// Whether a picture of logical @a size can be made at @a scale: it has area, and neither a
/// device side nor the device area passes the limits above. A control larger than that keeps
/// no picture of that size.
PWX_EXPORT bool CanHoldPicture(const wxSize& size, double scale = 1.0);

/// A picture of logical @a size at @a scale that is transparent everywhere, to draw a sprite
/// into: laid over a face, a sprite blends where it is copied as its drawing would have blended
/// there. Not IsOk() for a size that CanHoldPicture() refuses.
PWX_EXPORT std::unique_ptr<wxBitmap> ClearSprite(const wxSize& size, double scale = 1.0);

/// How many times as many device pixels on each side a face is drawn at before it is reduced to
/// its picture, each block of that many pixels squared averaged into one. Windows' GDI draws
/// without anti-aliasing: a pixel is covered or not, and the dial's arcs, the needle and the
/// knob's rings come out jagged where cairo blends their edges. Drawn at 4 x 4 the pixels and
/// averaged, an edge pixel takes one of 17 blends of the colours that meet there, as cairo's
/// coverage gives, and the geometry stays the logical one. 1 elsewhere: cairo blends already,
/// and every pixel is drawn as ever.
#ifdef __WXMSW__
constexpr int kSmoothing = 4;
#else
constexpr int kSmoothing = 1;
#endif

/// @a image reduced @a factor times on each side, each pixel the rounded mean of its
/// factor x factor block (alpha too, where the image has it). Sides that @a factor does not
/// divide give their last, partial block the mean of what it has.
PWX_EXPORT wxImage BlockAverage(const wxImage& image, int factor);

class KeptPicture;

/// What a face's drawing handed to DrawSmoothed() draws of the face.
enum class FaceLayer
{
    Whole,   ///< everything, in the order of the plain drawing
    Shapes,  ///< everything but the text
    Text,    ///< the text alone, over the shapes
};

/// Draws with @a draw, in a fresh context, the whole of @a picture (made, opaque), its shapes
/// anti-aliased where the toolkit's drawing is not: at @a factor times its device pixels on
/// each side, the logical geometry unchanged, then reduced by BlockAverage(). The text is then
/// drawn over them at the picture's own pixels, as the toolkit draws text everywhere else:
/// hinted and blended by the system's own rendering, text drawn large and averaged would come
/// out softer and of another weight. A context without anti-aliasing of its own centres a wide
/// pen on its coordinates, where a 1-pixel pen covers the pixel right of and below them: the
/// large drawing is moved half a pixel right and down, so that each line covers the pixels
/// the plain drawing's covers. The drawing starts from black and should cover the picture (a
/// face clears it first). A large picture is drawn in strips, each drawing clipped to its
/// own. With a @a factor of 1, draws the whole face straight into picture.FreshDrawing().
PWX_EXPORT void DrawSmoothed(KeptPicture& picture,
                             const std::function<void(wxDC&, FaceLayer)>& draw,
                             int factor = kSmoothing);

/// A sprite of logical @a size at @a scale drawn by @a draw as DrawSmoothed() draws, over
/// transparency: drawn over black and over white, the two give each pixel's coverage, and so
/// its alpha, exactly, which GDI, writing no alpha, cannot. With a @a factor of 1, ClearSprite()
/// drawn into through KeptPicture::Drawing(). Not IsOk() for a size that CanHoldPicture()
/// refuses.
PWX_EXPORT std::unique_ptr<wxBitmap> SmoothSprite(const wxSize& size, double scale,
                                                  const std::function<void(wxDC&)>& draw,
                                                  int factor = kSmoothing);

/// Draws with @a draw over @a target, a picture's context, within logical @a area, anti-aliased
/// as SmoothSprite() draws: the drawing, in the target's coordinates, goes into a sprite of the
/// area's size at @a scale, which is then laid over the area. Cheap enough for a moving part
/// drawn at each paint where the area is small. With a @a factor of 1, draws straight into
/// @a target.
PWX_EXPORT void DrawSmoothlyOver(wxDC& target, const wxRect& area, double scale,
                                 const std::function<void(wxDC&)>& draw, int factor = kSmoothing);

/// The height of the bands, fixed in the top-level window, to which RefreshFaceRect() rounds
/// what it invalidates. GTK keeps one invalid region for the whole top-level window and clips
/// every child's draw and blit to it: the rectangles of ragged heights that many controls
/// updated together invalidate would split it into hundreds of pieces, which every draw then
/// walks. Rounded out to shared bands, the rectangles of a row of controls share their top and
/// bottom edges and the region keeps a few pieces a row. A band this high adds little to one
/// control's repaint.
constexpr int kInvalidBand = 25;

/// Invalidates @a area of @a window's face, given in the face's own coordinates (left to
/// right): in a right-to-left window, whose paint context mirrors the face, that is the
/// mirrored area of the window. The area is first rounded out, upwards and downwards, to
/// bands of kInvalidBand pixels counted from the top of the top-level window, and cut to
/// the client area.
PWX_EXPORT void RefreshFaceRect(wxWindow& window, const wxRect& area);

/// Paints what is invalid in @a window's top-level window now, as wxWindow::Update() does, but
/// without waiting first for the X server to carry out everything sent before: a face painted
/// in one copy of a finished picture has nothing to wait for, and the wait is a round trip to
/// the server under every update, most of the time an update takes. False, having done nothing,
/// where that cannot be done (not GTK, a window not shown, the toolkit's functions not found):
/// the caller then uses wxWindow::Update().
PWX_EXPORT bool UpdateWithoutWaiting(wxWindow& window);

/// Whether a client area of @a client has anything to paint: a width and a height. A paint of
/// a client area without them opens no picture and touches no context.
inline bool HasArea(const wxSize& client)
{
    return client.x > 0 && client.y > 0;
}

/// Paints, within @a area of @a window (a control's paint context), what the control's parent
/// shows behind it, for a copy that leaves pixels to the parent. Nothing under GTK, where a
/// control draws over its parent's own pixels. Under Windows a control is a window of its own
/// that holds no pixels of its parent: the parent's colour is filled in, and the parent is then
/// asked to erase its background into the control's context, as Windows' own controls ask it
/// for a themed background (a notebook page's gradient, a picture an erase handler paints), and
/// last to paint itself there through its own paint handler.
PWX_EXPORT void PaintParentBehind(wxDC& window, const wxRect& area);

/// A picture a control keeps from paint to paint, with a memory context kept selected into it:
/// making a context costs about as much as copying the whole picture. While the context is
/// selected the bitmap's own pixels may lag behind it; Bitmap() releases it first.
///
/// Sizes are logical: a picture made at @a scale 2 has twice the device pixels on each side,
/// and its context draws logical coordinates into them, so that one drawing serves every
/// screen. At scale 1 the picture is exactly the plain bitmap of that size.
class PWX_EXPORT KeptPicture
{
public:
    /// Makes the picture anew at logical @a size (of @a depth bits, -1 for the screen's) and
    /// @a scale, dropping any earlier one and its context. For a size that CanHoldPicture()
    /// refuses there is no picture afterwards (IsOk() is false), rather than one the toolkit
    /// cannot draw into.
    void Make(const wxSize& size, int depth = -1, double scale = 1.0);
    /// Makes the picture at @a size and @a scale unless it has both already; false, and
    /// nothing made, for a size without area, where there is nothing to show, or one past the
    /// limits. A picture kept by a KeyedPicture must count the scale in its key: a picture made
    /// anew here is blank.
    bool Fit(const wxSize& size, int depth = -1, double scale = 1.0);
    /// Takes @a bitmap as the picture, dropping any earlier one and its context.
    void Adopt(std::unique_ptr<wxBitmap> bitmap);
    /// Drops the picture and its context.
    void Reset();

    bool IsOk() const { return m_bitmap && m_bitmap->IsOk(); }
    /// The logical size.
    wxSize GetSize() const;
    /// The device pixels per logical pixel; 1 without a picture.
    double GetScale() const { return IsOk() ? m_bitmap->GetScaleFactor() : 1.0; }

    /// The kept context, selected into the picture at the first call: it keeps the pen, brush
    /// and font the last drawing left in it. Needs a picture.
    wxMemoryDC& DC();
    /// A context selected afresh, in the toolkit's initial state, kept from then on.
    wxMemoryDC& FreshDC();
    /// The context to draw the picture's shapes and text with: DC() itself, except that under
    /// Windows a picture with alpha (a sprite) keeps the transparency of what the drawing leaves
    /// and makes what it covers opaque, as GTK's drawing does: GDI writes no alpha. Copies into
    /// and out of the picture go through DC(), which settles the sprite's alpha first.
    wxDC& Drawing();
    /// Drawing() selected afresh, in the toolkit's initial state.
    wxDC& FreshDrawing();
    /// Releases the kept context, so that the picture's own pixels are all there is.
    void Release() { DropContexts(); }
    /// The picture, its context released; wxNullBitmap when there is none. A picture with a
    /// shape is given without it (a copy), so that its pixels read back as they were drawn.
    const wxBitmap& Bitmap();

    /// Copies the picture to @a window at its origin in one wxCOPY blit, at most @a client in
    /// size: a picture smaller than the window leaves the rest of it as it was. Without a
    /// picture, or for a copy without area, touches nothing: a blit of no area leaves a cairo
    /// context unusable, and with it the rest of the top-level window's repaint.
    void CopyTo(wxDC& window, const wxSize& client);
    /// Gives the picture a shape, in device pixels: those where @a shape, a picture of this
    /// one's size and scale, is not of the colour @a free. CopyShapedTo() copies only them, so
    /// that a face that leaves its corners to the parent shows there whatever the parent
    /// painted: its theme's colour (which need not be the colour it reports), a colour set
    /// later, a picture. Making the picture anew drops the shape. Needs a picture.
    void SetShape(const wxBitmap& shape, const wxColour& free);
    /// Drops the shape.
    void ClearShape();
    bool HasShape() const { return IsOk() && m_bitmap->GetMask() != nullptr; }
    /// CopyTo(), leaving @a window as it was outside the shape: the toolkit composes through
    /// the picture's mask, at little more than the cost of the plain copy (a clip to a region
    /// of as many rectangles costs it several times the whole paint). Without a shape, just
    /// CopyTo().
    void CopyShapedTo(wxDC& window, const wxSize& client);
    /// Whether CopyTo() and CopyShapedTo() show the picture greyed, as the face of a disabled
    /// control: each pixel a lighter grey of its brightness (wxImage::ConvertToDisabled), at
    /// the picture's scale, its shape and transparency kept. The picture itself stays as
    /// drawn, so that the copies after SetGreyed(false) show exactly its pixels again. The
    /// grey picture is made at each copy: a control composes its picture anew at each paint,
    /// and a disabled one is seldom painted. Off by default.
    void SetGreyed(bool greyed) { m_greyed = greyed; }
    bool IsGreyed() const { return m_greyed; }

private:
    // The copy of a @a w x @a h area, greyed or mirrored where it must be, through the shape
    // when @a shaped.
    void CopyArea(wxDC& window, int w, int h, bool shaped);
    // The copy of a @a w x @a h area while greyed, through the shape when @a shaped.
    void CopyGreyedTo(wxDC& window, int w, int h, bool shaped);
    // Drops the kept context, having settled what a drawing left in a sprite's alpha.
    void DropContexts();

    std::unique_ptr<wxBitmap> m_bitmap;
    std::unique_ptr<wxMemoryDC> m_dc;  // selects m_bitmap while set
#ifdef __WXMSW__
    bool m_drawingAlpha = false;  // a drawing into a sprite is under way, its alpha marked
#endif
    wxBitmap m_unshaped;    // what Bitmap() last gave for a shaped picture
    bool m_greyed = false;  // the copies show the picture greyed
};

/// A kept picture drawn again only when what it shows has changed: @a Key holds everything it
/// shows, by value (a borrowed colour changed in place must count as a change).
template <class Key>
class KeyedPicture : public KeptPicture
{
public:
    /// Whether the picture must be drawn for @a key: there is none yet, or it was drawn for
    /// another key. Records @a key as the one the picture now shows.
    bool Renew(const Key& key)
    {
        if ( IsOk() && m_drawn && *m_drawn == key )
            return false;
        m_drawn = std::make_unique<Key>(key);
        return true;
    }
    /// Forgets the key, so that the next Renew() asks for a drawing.
    void Invalidate() { m_drawn.reset(); }

private:
    std::unique_ptr<Key> m_drawn;
};

/// Values that every holder of the same look shares, found by @a Key: an entry lives exactly as
/// long as some holder keeps its value. The last holder's letting go takes the entry out, key
/// and all, so that a host that goes through thousands of looks (a colour cycled, tags moved)
/// or deletes its controls keeps nothing of the looks no control shows any more. For the
/// toolkit's main thread, as every paint is.
template <class Key, class Value>
class LookTable
{
public:
    /// The value a holder keeps for @a key, for which @a usable answers true; null when no
    /// holder keeps one.
    template <class Usable>
    static std::shared_ptr<Value> Find(const Key& key, Usable usable)
    {
        for ( const Entry& entry : Entries() )
        {
            std::shared_ptr<Value> held = entry.value.lock();
            if ( held && usable(*held) && entry.key == key )
                return held;
        }
        return nullptr;
    }
    static std::shared_ptr<Value> Find(const Key& key)
    {
        return Find(key, [](const Value&) { return true; });
    }
    /// Enters @a value for @a key and gives it as its first holder's.
    static std::shared_ptr<Value> Add(const Key& key, std::unique_ptr<Value> value)
    {
        std::shared_ptr<Value> held(value.release(), &Drop);
        Entries().push_back(Entry{key, held});
        return held;
    }
    /// How many looks the table holds: for the tests.
    static size_t Size() { return Entries().size(); }

private:
    struct Entry
    {
        Key key;
        std::weak_ptr<Value> value;
    };
    // Few looks are ever shown at once: a list searched from the front serves them. Never
    // destroyed, so that a holder that outlives the others at exit still finds it; empty by
    // then, since every holder has let go.
    static std::vector<Entry>& Entries()
    {
        static auto* entries = new std::vector<Entry>;
        return *entries;
    }
    // The last holder has let go: its entry, now expired, goes with the value.
    static void Drop(Value* value)
    {
        delete value;
        std::vector<Entry>& entries = Entries();
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [](const Entry& entry) { return entry.value.expired(); }),
                      entries.end());
        if ( entries.empty() )
            std::vector<Entry>().swap(entries);
    }
};

/// A picture that every holder showing the same thing shares: controls of identical settings
/// and size (a page of like meters) keep one picture of their static face between them, not one
/// each. Holders find each other by @a Key, which holds everything the picture shows, the size
/// and the scale included, as for KeyedPicture; the picture lives while a holder keeps it, and
/// nothing of it is kept after (LookTable). A holder draws into the picture only right after
/// Renew() asked for it, before anything else looks for that key: from then on every holder of
/// the key reads it, and none draws into it again. What differs between holders (a shape, the
/// greyed look) stays in pictures of their own. For the toolkit's main thread, as every paint
/// is.
template <class Key>
class SharedPicture
{
public:
    /// Whether the picture must be drawn for @a key: false when this holder already holds a
    /// drawn picture for it, or has just taken the one another holder drew; true, with a new
    /// blank picture to draw (KeptPicture::Fit()), when no holder has one. The picture left
    /// without pixels (Fit() refused the size) is never given to another holder.
    bool Renew(const Key& key)
    {
        if ( IsOk() && m_key && *m_key == key )
            return false;
        Invalidate();
        m_picture = Table::Find(key, [](const KeptPicture& held) { return held.IsOk(); });
        m_key = std::make_unique<Key>(key);
        if ( m_picture )
            return false;
        m_picture = Table::Add(key, std::make_unique<KeptPicture>());
        return true;
    }
    /// Lets go of the picture, so that the next Renew() looks again.
    void Invalidate()
    {
        m_picture.reset();
        m_key.reset();
    }

    bool IsOk() const { return m_picture && m_picture->IsOk(); }
    /// The picture held; needs a Renew() first.
    KeptPicture& Picture() { return *m_picture; }
    /// How many holders share the picture held (0 without one): for the tests.
    long Holders() const { return m_picture ? m_picture.use_count() : 0; }

private:
    using Table = LookTable<Key, KeptPicture>;

    std::shared_ptr<KeptPicture> m_picture;
    std::unique_ptr<Key> m_key;
};

/// The window side of a control that paints its whole face itself: a paint opens the window's
/// context and hands it to the control's PaintTo(), its erase is a no-op (the paint covers every
/// pixel, an erase first would only flicker), and the theme's attributes are asked once, when
/// the control is made, and again when the theme changes (wxEVT_SYS_COLOUR_CHANGED, which the
/// toolkit sends down from the top-level window when the user switches the theme): the control
/// then takes the colours that came from the theme anew (the parent's background, while it
/// still shows the parent behind; the theme's own background, when it holds that as its own)
/// and repaints. A colour the host gave it stays. A client area without width or height (a
/// sizer or a splitter may leave a control so) paints nothing and PaintTo() is not called. A
/// control of the toolkit asks the theme again each time a paint opens its context, at a cost
/// comparable to composing the whole face.
template <class Window>
class SelfPainted : public Window
{
public:
    wxVisualAttributes GetDefaultAttributes() const override { return m_themeAttributes; }

    /// Keeps @a colour as the window's own background colour (GetBackgroundColour() gives it),
    /// without styling the toolkit's widget with it: the face paints every pixel it owns and
    /// leaves the rest to the parent, so no pixel of the window shows the widget's colour, and
    /// GTK would keep a style sheet of its own for the window, about 4 kB a control.
    bool SetBackgroundColour(const wxColour& colour) override
    {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): skipping wxWindow's is the point
        return wxWindowBase::SetBackgroundColour(colour);
    }

    /// Keeps @a font as the window's own font without styling the toolkit's widget, which draws
    /// nothing, and repaints: a control writes its text in it where the host gave that text no
    /// font of its own.
    bool SetFont(const wxFont& font) override
    {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): as above, the widget stays unstyled
        if ( !wxWindowBase::SetFont(font) )
            return false;
        this->Refresh();
        return true;
    }
    /// Keeps @a colour as the window's own foreground colour, as SetFont() keeps the font, and
    /// repaints: a control writes its text in it where the host gave that text no colour of its
    /// own.
    bool SetForegroundColour(const wxColour& colour) override
    {
        // NOLINTNEXTLINE(bugprone-parent-virtual-call): as above, the widget stays unstyled
        if ( !wxWindowBase::SetForegroundColour(colour) )
            return false;
        this->Refresh();
        return true;
    }

    /// Repaints what is invalid now, as wxWindow::Update() does, without the toolkit's wait for
    /// the X server first (UpdateWithoutWaiting()).
    void Update() override
    {
        if ( !UpdateWithoutWaiting(*this) )
            Window::Update();
    }

    /// A size below zero counts as zero (NonNegativeSize()).
    void SetMinSize(const wxSize& size) override { Window::SetMinSize(NonNegativeSize(size)); }
    /// A size below zero counts as zero (NonNegativeSize()).
    void SetMaxSize(const wxSize& size) override { Window::SetMaxSize(NonNegativeSize(size)); }
    /// Takes the focus only where AcceptsFocus() says the control does, as GTK does: wxMSW
    /// gives it to any window asked.
    void SetFocus() override
    {
        if ( this->AcceptsFocus() )
            Window::SetFocus();
    }

protected:
    SelfPainted()
    {
        // No erase at all: the toolkit would otherwise make a context for it under every paint,
        // at about the cost of the paint's own.
        this->SetBackgroundStyle(wxBG_STYLE_PAINT);
        this->Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
        this->Bind(wxEVT_PAINT, &SelfPainted::OnPaint, this);
        this->Bind(wxEVT_DPI_CHANGED, &SelfPainted::OnDPIChanged, this);
        this->Bind(wxEVT_SYS_COLOUR_CHANGED, &SelfPainted::OnThemeChanged, this);
    }

    /// Called when the window moves to a screen of another scale, before the repaint that
    /// follows: a control that keeps pictures made at the old scale drops them here, unless
    /// it keys them on PictureScale() anyway.
    virtual void OnPictureScaleChanged() {}

    /// Asks the theme for its attributes; call once the window exists.
    void KeepThemeAttributes()
    {
        m_themeAttributes = Window::GetDefaultAttributes();
        m_windowMade = true;
    }
    /// Whether the toolkit has made the window: KeepThemeAttributes() (or TakeParentLook())
    /// has been called. What the toolkit asks of the control while it makes the window (its
    /// focus, for instance) may need another answer then.
    bool IsWindowMade() const { return m_windowMade; }
    /// KeepThemeAttributes(), then the background of @a parent, so that what the face leaves
    /// unpainted blends with the parent. A control made without a parent has no window and
    /// never gets here.
    void TakeParentLook(const wxWindow& parent)
    {
        KeepThemeAttributes();
        m_parentColour = parent.GetBackgroundColour();
        this->SetBackgroundColour(m_parentColour);
    }
    /// Whether what the face leaves to its background (a dial's corners, a switcher's
    /// transparent pixels) is to show the parent's own pixels: the control still has the
    /// colour it took from its parent. The theme may paint the parent in a colour other than
    /// the one it reports, and the host may give the parent another colour or a picture later;
    /// a colour the host gives the control itself is painted as given.
    bool ShowsParentBehind() const
    {
        return m_parentColour.IsOk() && this->GetBackgroundColour() == m_parentColour;
    }

    /// The scale that text drawn into @a dc is laid out for: the context's, or that of the
    /// window's screen where larger (a picture of scale 1 on a screen of scale 2 lays its text
    /// out for that screen).
    double TextScale(const wxDC& dc) const
    {
        const double window = this->GetHandle() ? PictureScale(*this) : 1.0;
        return dc.GetContentScaleFactor() > window ? dc.GetContentScaleFactor() : window;
    }
    /// The font the host gave the window itself (SetFont()), at a size that can be drawn at
    /// @a scale; not ok when it gave none (an inherited font does not count).
    wxFont HostFont(double scale) const
    {
        return this->m_hasFont ? DrawableFont(this->GetFont(), scale) : wxFont();
    }
    /// The colour a text is written in: @a own where the host gave the text a colour of its
    /// own (@a ownSet), else the window's foreground colour where the host set one, else
    /// @a own, the text's default.
    wxColour TextColour(const wxColour& own, bool ownSet) const
    {
        return !ownSet && this->UseForegroundColour() ? this->GetForegroundColour() : own;
    }

    /// Paints the face for a client area of @a client into @a window, the context a paint has
    /// just opened (or, from the tests, any context).
    virtual void PaintTo(wxDC& window, const wxSize& client) = 0;

    /// No border unless the style asks for one, for every control of the set alike: a control
    /// of the toolkit takes the theme's border by default, a plain window none.
    wxBorder GetDefaultBorder() const override { return wxBORDER_NONE; }

    void DoSetSize(int x, int y, int width, int height, int sizeFlags) override
    {
        const wxSize size = NonNegativeSize(wxSize(width, height));
        Window::DoSetSize(x, y, size.x, size.y, sizeFlags);
    }
    void DoSetClientSize(int width, int height) override
    {
        const wxSize size = NonNegativeSize(wxSize(width, height));
        Window::DoSetClientSize(size.x, size.y);
    }

private:
    void OnPaint(wxPaintEvent&)
    {
        // The context is opened all the same, as some ports want of every paint handler;
        // opened and left unused it draws nothing. Drawn into, even by a blit of no area, it
        // would fail, and the window's drawing up to the frame with it.
        wxPaintDC dc(this);
        const wxSize client = this->GetClientSize();
        if ( !HasArea(client) )
            return;
        PaintTo(dc, client);
    }

    void OnThemeChanged(wxSysColourChangedEvent& event)
    {
        // The toolkit's own handling passes the event on to the children and repaints.
        event.Skip();
        if ( !m_windowMade )
            return;
        const bool parentBehind = ShowsParentBehind();
        const bool ownColour = this->UseBgCol();
        const wxColour colour = this->GetBackgroundColour();
        const bool themeColour = ownColour && !parentBehind && colour == m_themeAttributes.colBg;
        // A control's widget reports the window's own colour rather than the theme's: without
        // it for the moment of the question, it reports the theme's.
        if ( ownColour )
            this->SetBackgroundColour(wxNullColour);
        m_themeAttributes = Window::GetDefaultAttributes();
        if ( parentBehind && this->GetParent() )
        {
            // The parent has had the event first: it reports the new theme's colour.
            m_parentColour = this->GetParent()->GetBackgroundColour();
            this->SetBackgroundColour(m_parentColour);
        }
        else if ( themeColour )
            this->SetBackgroundColour(m_themeAttributes.colBg);
        else if ( ownColour )
            this->SetBackgroundColour(colour);
        this->Refresh();
    }

    void OnDPIChanged(wxDPIChangedEvent& event)
    {
        OnPictureScaleChanged();
        this->Refresh(false);
        event.Skip();
    }

    wxVisualAttributes m_themeAttributes;
    wxColour m_parentColour;
    bool m_windowMade = false;  // KeepThemeAttributes() was called
};

/// How far inside the client area's edges the focus indicator runs, in pixels: clear of a
/// one-pixel outline or frame at the edge.
constexpr int kFocusInset = 2;

/// Draws the focus indicator of a control that has the keyboard focus: a dotted rectangle
/// kFocusInset pixels inside the edges of a client area of @a client, black over a light
/// @a behind and white over a dark one. A client area too small to hold it draws nothing.
PWX_EXPORT void DrawFocusIndicator(wxDC& dc, const wxSize& client, const wxColour& behind);

/// The steps of a paint, for the tests and the benchmarks that check and time them one by one.
/// Each control that has them befriends this class and names them alike:
/// - Draw(dc, ...): the whole face drawn straightforwardly, none of the kept pictures used;
/// - Compose(...): the face composed in the control's buffer, its context kept;
/// - Picture(): the buffer, its context released, as the last Compose() or paint left it; for
///   a control that keeps none between paints, one composed on request and dropped by the next
///   paint;
/// - PaintTo(window, client): what a paint does, the copy to the window included; for a
///   client area without area, nothing, as a paint does nothing then.
/// The arguments are the control's own (most take the client size). Not a stable API.
struct PWX_EXPORT PaintHooks
{
    template <class Control, class... Args>
    static void Draw(const Control& control, wxDC& dc, Args&&... args)
    {
        control.Draw(dc, std::forward<Args>(args)...);
    }
    template <class Control, class... Args>
    static void Compose(Control& control, Args&&... args)
    {
        control.Compose(std::forward<Args>(args)...);
    }
    template <class Control>
    static const wxBitmap& Picture(Control& control)
    {
        return control.Picture();
    }
    /// Compose() and then Picture().
    template <class Control, class... Args>
    static const wxBitmap& Composed(Control& control, Args&&... args)
    {
        control.Compose(std::forward<Args>(args)...);
        return control.Picture();
    }
    template <class Control>
    static void PaintTo(Control& control, wxDC& window, const wxSize& client)
    {
        if ( HasArea(client) )
            control.PaintTo(window, client);
    }
};

/// The strips along which DrawFocusIndicator() draws for a client area of @a client, each with
/// a pixel to spare on either side (none for a client area too small to hold it). A change that
/// touches one repaints the whole window: the dotted lines drawn within only a part of the
/// window fall otherwise than drawn over all of it.
PWX_EXPORT std::vector<wxRect> FocusIndicatorStrips(const wxSize& client);

/// How many controls share the static face of a control with it (SharedPicture::Holders(), 0
/// before its first paint), for the tests that prove the sharing. Each control that shares
/// befriends this class and names the count FaceHolders(). Not a stable API.
struct PWX_EXPORT SharingHooks
{
    template <class Control>
    static long FaceHolders(const Control& control)
    {
        return control.FaceHolders();
    }
};

}  // namespace pwx::detail

#endif  // PWX_DETAIL_PAINTING_H
