#ifndef PWX_BMPSWITCHER_H
#define PWX_BMPSWITCHER_H

#include "pwx/detail/facebitmap.h"
#include "pwx/detail/painting.h"

#include <wx/bitmap.h>
#include <wx/bmpbndl.h>
#include <wx/window.h>

#include <memory>
#include <vector>
#include <pwx/export.h>

/// Which picture a repaint of the switcher shows.
namespace pwx::bmpswitcher {

/// The outcome of choosing a picture: the index of the bitmap to draw (-1 for none) and the
/// state the switcher keeps afterwards.
struct PWX_EXPORT Choice
{
    /// Index of the bitmap to draw, -1 for none.
    int index;
    /// The state kept afterwards.
    int state;
    /// Both fields equal, so that a choice can be compared whole.
    bool operator==(const Choice& other) const
    {
        return index == other.index && state == other.state;
    }
};

/// Chooses the picture for @a state among @a count bitmaps.
///
/// One bitmap is shown whatever the state, and the state is left alone. With more, a state
/// outside 0..count-1 starts again at the first bitmap and becomes 0: the state wraps to 0,
/// never modulo, so two steps past the last bitmap also land on the first. A negative state
/// (only SetState can give one) is treated like one past the end. Without bitmaps nothing is
/// drawn and the state is kept.
PWX_EXPORT Choice ChooseBitmap(int state, int count);

}  // namespace pwx::bmpswitcher

/// A passive multi-state picture: shows one of an ordered list of bitmaps, selected by its
/// state index, and wraps back to the first bitmap when the state runs past the last.
///
/// The switcher takes no input and sends no events. It owns the bitmaps given to AddBitmap and
/// deletes them with itself, in list order. Each bitmap is drawn at the top-left corner at its
/// own (logical) size, so a larger one is cut off. A picture given as a wxBitmapBundle is kept
/// by value and drawn from the bundle's bitmap for the screen's device pixels: a bundle of a 1x
/// and a 2x image shows the 2x image's own pixels on a screen of scale 2, and on an ordinary
/// one exactly what the same 1x bitmap given by pointer shows.
///
/// What a picture leaves to the background (its transparent pixels, the area past a smaller
/// picture, the whole face without one) shows the parent's own pixels on the screen while the
/// switcher keeps the background colour it took from its parent at construction: the parent's
/// theme colour, a colour it is given later, a picture. Once the host gives the switcher a
/// background colour of its own, that colour is painted there.
///
/// The best size (what wxDefaultSize at construction, and a sizer, give it) is the size of its
/// pictures: the largest width and the largest height among them; without any usable picture
/// it is left to the toolkit. Each AddBitmap invalidates it: a sizer's next Layout() gives the
/// switcher the new size. A switcher made without a size (wxDefaultSize, or a side of -1) takes
/// its best size at each AddBitmap, in a sizer or not, for as long as nothing else has sized it
/// since: once the host or a sizer has set another size, that size stays until the host sets
/// one. A size given at construction is kept, and is also its minimum size in a sizer, as with
/// the toolkit's own controls.
///
/// The state starts at 0 and so shows the first bitmap. SetState and NextState take a state
/// whenever the switcher holds more than one bitmap, painted yet or not (a switcher on a page
/// not shown yet, a state restored at start-up): the first repaint shows it. With one bitmap or
/// none they do nothing. Each repaint counts the bitmaps (GetStateCount()) and brings a state
/// outside the list back to 0.
///
/// The switcher keeps no picture of its own beside the pictures it was given: each paint draws
/// straight into the toolkit's paint context, which is double-buffered already, at the
/// screen's device resolution, each pixel once; the window is never erased by the toolkit. A
/// picture is drawn from a copy made for the paint (pwx::detail::DrawFaceBitmap), so that the
/// toolkit's drawing copy of its pixels goes with the paint; one larger than the client area,
/// and one in a right-to-left window (which shows the same face as a left-to-right one), is
/// composed in a picture of the client size made for the paint, which cuts it off. A resize
/// repaints the whole face. A client area without area paints nothing (and brings no state
/// back into the list); so does one past what a picture can hold (pwx::detail::CanHoldPicture:
/// a side over 32767 pixels, or an area over half a billion), and the rest of the window is
/// drawn as ever. Without bitmaps, or for a state whose bitmap is null or not IsOk(), the
/// switcher shows its background; so it does for a picture larger than any picture can be (a
/// side over 32767 logical or device pixels), which is not drawn. A mask of another size than
/// its bitmap is ignored, the bitmap drawn whole as if it had none, and a bitmap whose pixels
/// do not divide by its scale factor is drawn over whole logical pixels from its top left, as
/// the best size counts it (pwx::detail::DrawnSize()).
class PWX_EXPORT pwxBmpSwitcher : public pwx::detail::SelfPainted<wxWindow>
{
public:
    /// The label and the style are not used; @a pos and @a size are in pixels.
    ///
    /// The toolkit makes no child window without a parent: with a null @a parent the switcher
    /// is made without a window (GetHandle() is null). It takes and owns bitmaps and states as
    /// usual and deletes the bitmaps with itself, but never paints, so it never counts them
    /// (GetStateCount() stays 0). It is the caller's to delete (or Destroy()).
    pwxBmpSwitcher(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                   const wxSize& size, long style);
    /// No window and no bitmaps: Create() makes the window (two-step creation, or creation by
    /// class name). Until then the switcher is as one made without a parent.
    pwxBmpSwitcher();
    /// Makes the window of a default-constructed switcher, as the constructor with the same
    /// arguments does (which is the default constructor, then this): the switcher then paints
    /// exactly as one made in one step, bitmaps added before the call included. False, and no
    /// window, for a null @a parent or when the toolkit makes none. Call it once. A window made
    /// by the toolkit's own Create (wxWindow::Create) instead paints on the toolkit's default
    /// background, without the parent's look.
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                const wxSize& size, long style);
    ~pwxBmpSwitcher() override;

    /// Appends a picture; the switcher owns it from now on and deletes it, so it must come from
    /// new and be given only once. A null pointer is a state that shows the background. Neither
    /// repaints nor counts it: the next repaint does.
    void AddBitmap(wxBitmap* bitmap);
    /// Appends a picture kept by value (see the class comment); an empty bundle is a state that
    /// shows the background. Neither repaints nor counts it, as above.
    void AddBitmap(const wxBitmapBundle& bundle);

    /// Selects the picture at @a state and requests a repaint, when the switcher holds more than
    /// one bitmap; otherwise does nothing. The state is stored as given, before the first paint
    /// too; the repaint brings a state outside the list back to 0.
    void SetState(int state);
    /// Steps to the next picture and requests a repaint, under the same condition as SetState;
    /// the repaint takes a step past the last picture back to the first (and INT_MAX steps to 0).
    void NextState();

    /// The state as stored, from the first SetState() on: until the next repaint it may lie
    /// outside the list.
    int GetState() const { return m_state; }
    /// The number of bitmaps as counted by the last repaint (0 before the first).
    int GetStateCount() const { return m_stateCount; }
    /// The number of bitmaps held now.
    int GetBitmapCount() const { return static_cast<int>(m_pictures.size()); }

    /// Shows and takes no input: never takes the focus, so never a Tab stop.
    bool AcceptsFocus() const override { return false; }

protected:
    /// The largest width and height among the pictures (their logical sizes); wxDefaultSize
    /// without any usable picture.
    wxSize DoGetBestClientSize() const override;

private:
    friend struct pwx::detail::PaintHooks;

    // Counts the bitmaps, brings the state back into the list and paints the chosen picture
    // straight into @a window, or, for one larger than the client area or right to left,
    // composes it in a picture made for the paint and copies that.
    void PaintTo(wxDC& window, const wxSize& client) override;
    // Composes the face in @a picture at the client size and the window's scale, its free
    // pixels transparent while the parent shows behind.
    void Compose(pwx::detail::KeptPicture& picture, const wxSize& client) const;
    // The face as a paint now shows it, composed on request for the tests and kept until the
    // next paint; a paint keeps no picture.
    const wxBitmap& Picture();
    // The chosen picture, for the scale of @a dc.
    void DrawChosenBitmap(wxDC& dc) const;
    // After AddBitmap: the new best size, taken at once while the switcher has the size it took
    // itself, without a size given at construction.
    void FollowBestSize();

    std::vector<std::unique_ptr<wxBitmap>> m_bitmaps;  // owned, in order; null for a bundle
    std::vector<pwx::detail::FaceBitmap> m_pictures;   // the states' pictures, in order
    pwx::detail::KeptPicture m_picture;                // only what Picture() composed
    int m_stateCount = 0;                              // bitmaps at the last repaint
    int m_state = 0;                                   // index of the picture to show
    wxSize m_requestedSize = wxDefaultSize;            // as given to Create()
    wxSize m_sizeTaken = wxDefaultSize;                // the size it last gave itself

    wxDECLARE_DYNAMIC_CLASS(pwxBmpSwitcher);
    wxDECLARE_EVENT_TABLE();
};

#endif  // PWX_BMPSWITCHER_H
