#include "pwx/bmpswitcher.h"

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/pen.h>

#include <climits>
#include <memory>

namespace pwx::bmpswitcher {

Choice ChooseBitmap(int state, int count)
{
    if ( count <= 0 )
        return {-1, state};
    if ( count == 1 )
        return {0, state};
    if ( state < 0 || state >= count )
        state = 0;
    return {state, state};
}

}  // namespace pwx::bmpswitcher

// Only the tests ask for a picture (PaintHooks::Picture()): a paint composes in none of its
// own, so the switcher holds this only between such a request and the next paint.
struct pwxBmpSwitcher::Buffer
{
    pwx::detail::KeptPicture picture;
};

wxIMPLEMENT_DYNAMIC_CLASS(pwxBmpSwitcher, wxWindow);

wxBEGIN_EVENT_TABLE(pwxBmpSwitcher, wxWindow)
wxEND_EVENT_TABLE()

pwxBmpSwitcher::pwxBmpSwitcher(wxWindow* parent, wxWindowID id, const wxString& label,
                               const wxPoint& pos, const wxSize& size, long style)
{
    Create(parent, id, label, pos, size, style);
}

pwxBmpSwitcher::pwxBmpSwitcher() = default;

bool pwxBmpSwitcher::Create(wxWindow* parent, wxWindowID id, const wxString& WXUNUSED(label),
                            const wxPoint& pos, const wxSize& requestedSize, long WXUNUSED(style))
{
    const wxSize size = pwx::detail::NonNegativeSize(requestedSize);
    // The toolkit makes no child without a parent: the switcher stays without a window.
    if ( !parent )
        return false;
    // A resize repaints the whole face, the part that was there before included.
    if ( !wxWindow::Create(parent, id, pos, size, wxFULL_REPAINT_ON_RESIZE, wxPanelNameStr) )
        return false;
    TakeParentLook(*parent);
    // Pictures added before Create() tell the best size already; without them it is the
    // toolkit's, and AddBitmap() gives the switcher its pictures' size later.
    m_requestedSize = size;
    SetInitialSize(size);
    m_sizeTaken = GetSize();
    SetAutoLayout(true);
    Refresh();
    return true;
}

pwxBmpSwitcher::~pwxBmpSwitcher()
{
    for ( std::unique_ptr<wxBitmap>& bitmap : m_bitmaps )
        bitmap.reset();
}

void pwxBmpSwitcher::AddBitmap(wxBitmap* bitmap)
{
    m_bitmaps.emplace_back(bitmap);
    m_pictures.emplace_back(bitmap);
    FollowBestSize();
}

void pwxBmpSwitcher::AddBitmap(const wxBitmapBundle& bundle)
{
    m_bitmaps.emplace_back();
    m_pictures.emplace_back(bundle);
    FollowBestSize();
}

void pwxBmpSwitcher::FollowBestSize()
{
    InvalidateBestSize();
    // Outside a sizer nothing else would ever give a switcher made without a size more than
    // the toolkit's size for a window without pictures, a pixel or so. A size the host or a
    // sizer set since is theirs.
    if ( !GetHandle() || m_requestedSize.IsFullySpecified() || GetSize() != m_sizeTaken )
        return;
    SetInitialSize(m_requestedSize);
    m_sizeTaken = GetSize();
}

wxSize pwxBmpSwitcher::DoGetBestClientSize() const
{
    wxSize largest(0, 0);
    for ( const pwx::detail::FaceBitmap& picture : m_pictures )
        largest = pwx::detail::LargestOf(largest, picture.GetSize());
    return pwx::detail::HasArea(largest) ? largest : wxDefaultSize;
}

void pwxBmpSwitcher::SetState(int state)
{
    // The pictures held decide, not the last repaint's count: a switcher on a hidden page, or
    // one given its state at start-up, has not been painted yet and must show that state once
    // it is.
    if ( GetBitmapCount() > 1 )
    {
        m_state = state;
        if ( GetHandle() )
            Refresh();
    }
}

void pwxBmpSwitcher::NextState()
{
    if ( GetBitmapCount() > 1 )
    {
        // No wrap here: the repaint takes a state past the end back to 0. The last int has no
        // next one; it is past the end of any list, so it goes to 0 now.
        m_state = m_state == INT_MAX ? 0 : m_state + 1;
        if ( GetHandle() )
            Refresh();
    }
}

// Counts the bitmaps, brings the state back into the list and paints the chosen picture. The
// switcher keeps no picture of its own beside those it was given. A picture is drawn from a copy
// made for the paint (DrawFaceBitmap), so that the toolkit's drawing copy of its pixels goes with
// the paint. A client area past what a picture can hold (a side over 32767 pixels, or an area over
// half a billion) paints nothing, the rest of the window drawn as ever.
void pwxBmpSwitcher::PaintTo(wxDC& window, const wxSize& client)
{
    m_stateCount = GetBitmapCount();
    m_buffer.reset();
    if ( !pwx::detail::CanHoldPicture(client, pwx::detail::PictureScale(*this)) )
        return;
    const pwx::bmpswitcher::Choice choice = pwx::bmpswitcher::ChooseBitmap(m_state, m_stateCount);
    m_state = choice.state;

    // The toolkit's paint context is double-buffered already: the picture goes straight into
    // it, at the screen's device resolution, each pixel once. One larger than the client area
    // is cut off at its edges, and a right-to-left context would mirror where it goes (the face
    // is the same either way): those are composed in a picture of the client size first.
    if ( (choice.index >= 0 &&
          !pwx::detail::FitsIn(m_pictures[static_cast<size_t>(choice.index)].GetSize(), client)) ||
         window.GetLayoutDirection() == wxLayout_RightToLeft )
    {
        pwx::detail::KeptPicture picture;
        Compose(picture, client);
        if ( ShowsParentBehind() )
            pwx::detail::PaintParentBehind(window, wxRect(client));
        picture.CopyTo(window, client);
        return;
    }
    pwx::detail::PaintFaceBackground(window, client, ShowsParentBehind(), GetBackgroundColour());
    DrawChosenBitmap(window);
}

// At the client size and the window's scale, its free pixels transparent while the parent
// shows behind.
void pwxBmpSwitcher::Compose(pwx::detail::KeptPicture& picture, const wxSize& client) const
{
    if ( !picture.Fit(client, pwx::detail::kFaceBufferDepth, pwx::detail::PictureScale(*this)) )
        return;
    // What the picture leaves to the parent stays transparent, and the copy lays the face over
    // what the parent painted.
    wxDC& memory =
        pwx::detail::ClearFaceBuffer(picture, ShowsParentBehind(), GetBackgroundColour());
    DrawChosenBitmap(memory);
}

const wxBitmap& pwxBmpSwitcher::Picture()
{
    if ( !m_buffer )
        m_buffer = std::make_unique<Buffer>();
    Compose(m_buffer->picture, GetClientSize());
    return m_buffer->picture.Bitmap();
}

// The chosen picture, for the scale of @a dc.
void pwxBmpSwitcher::DrawChosenBitmap(wxDC& dc) const
{
    const pwx::bmpswitcher::Choice choice = pwx::bmpswitcher::ChooseBitmap(m_state, m_stateCount);
    if ( choice.index < 0 )
        return;
    if ( const wxBitmap* bitmap =
             m_pictures[static_cast<size_t>(choice.index)].At(dc.GetContentScaleFactor()) )
        pwx::detail::DrawFaceBitmap(dc, *bitmap);
}
