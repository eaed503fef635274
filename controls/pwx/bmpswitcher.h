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

/// A passive multi-state picture: shows one of an ordered list of bitmaps, chosen by its state.
///
/// The state starts at 0 (the first bitmap); a repaint brings a state outside the list back to
/// 0, so stepping past the last bitmap shows the first again (ChooseBitmap()). The switcher
/// takes no input and sends no events.
///
/// It owns the bitmaps given to AddBitmap() by pointer and deletes them with itself, in list
/// order; a bundle is kept by value and drawn at the screen's scale. Each picture is drawn at
/// the top-left corner at its logical size with its mask (one of another size is ignored): a
/// larger one is cut off. A null, empty or not IsOk() picture, one over 32767 pixels a side, or
/// no picture at all shows the background: the parent's own pixels while the switcher keeps
/// the colour it took from its parent, else its own background colour.
///
/// The best size is the largest width and height among the pictures. Made without a size (-1
/// sides), the switcher takes its best size at each AddBitmap() until the host or a sizer sets
/// another; a size given at construction is kept, also as its minimum in a sizer. An empty
/// client area, or one too large for a picture, paints nothing and leaves the state as it is.
class PWX_EXPORT pwxBmpSwitcher : public pwx::detail::SelfPainted<wxWindow>
{
public:
    /// The label and the style are not used; @a pos and @a size are in logical pixels. A null
    /// @a parent makes no window: the switcher still takes and owns bitmaps and states, never
    /// paints (GetStateCount() stays 0), and is the caller's to delete (or Destroy()).
    pwxBmpSwitcher(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                   const wxSize& size, long style);
    /// No window and no bitmaps, as with a null parent, until Create() (two-step creation).
    pwxBmpSwitcher();
    /// Makes the window of a default-constructed switcher, which then is as one made in one
    /// step, bitmaps added before included; call it once. False, and no window, for a null
    /// @a parent or when the toolkit makes none. (wxWindow::Create instead paints on the
    /// toolkit's default background.)
    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                const wxSize& size, long style);
    ~pwxBmpSwitcher() override;

    /// Appends a picture, owned from now on: it must come from new and be given once. A null
    /// pointer is a state that shows the background. The next repaint counts and shows it; a
    /// sizer's next Layout() gives the new best size.
    void AddBitmap(wxBitmap* bitmap);
    /// Appends a picture kept by value, as above; an empty bundle shows the background.
    void AddBitmap(const wxBitmapBundle& bundle);

    /// Stores @a state as given and requests a repaint, when more than one bitmap is held,
    /// painted yet or not; otherwise does nothing.
    void SetState(int state);
    /// Steps to the next state under the same condition (INT_MAX steps to 0).
    void NextState();

    /// The state as stored: until the next repaint it may lie outside the list.
    int GetState() const { return m_state; }
    /// The number of bitmaps as counted by the last repaint (0 before the first).
    int GetStateCount() const { return m_stateCount; }
    /// The number of bitmaps held now.
    int GetBitmapCount() const { return static_cast<int>(m_pictures.size()); }

    /// Never takes the focus, so never a Tab stop.
    bool AcceptsFocus() const override { return false; }

protected:
    /// The largest logical width and height among the pictures, as drawn; wxDefaultSize
    /// without any usable picture.
    wxSize DoGetBestClientSize() const override;

private:
    friend struct pwx::detail::PaintHooks;
    struct Buffer;

    void PaintTo(wxDC& window, const wxSize& client) override;
    void Compose(pwx::detail::KeptPicture& picture, const wxSize& client) const;
    // The face as a paint now shows it, kept until the next paint; for the tests.
    const wxBitmap& Picture();
    void DrawChosenBitmap(wxDC& dc) const;
    // After AddBitmap: the new best size, taken at once while the size is the switcher's own.
    void FollowBestSize();

    std::vector<std::unique_ptr<wxBitmap>> m_bitmaps;  // owned, in order; null for a bundle
    std::vector<pwx::detail::FaceBitmap> m_pictures;   // the states' pictures, in order
    std::unique_ptr<Buffer> m_buffer;                  // only what Picture() composed
    int m_stateCount = 0;                              // bitmaps at the last repaint
    int m_state = 0;                                   // index of the picture to show
    wxSize m_requestedSize = wxDefaultSize;            // as given to Create()
    wxSize m_sizeTaken = wxDefaultSize;                // the size it last gave itself

    wxDECLARE_DYNAMIC_CLASS(pwxBmpSwitcher);
    wxDECLARE_EVENT_TABLE();
};

#endif  // PWX_BMPSWITCHER_H
