#include "pwx/bmpswitcher.h"

#include <wx/dcclient.h>

#include <climits>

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
                            const wxPoint& pos, const wxSize& size, long WXUNUSED(style))
{
    // The toolkit makes no child without a parent: the switcher stays without a window.
    if ( !parent )
        return false;
    // A resize repaints the whole face, the part that was there before included.
    if ( !wxWindow::Create(parent, id, pos, size, wxFULL_REPAINT_ON_RESIZE, wxPanelNameStr) )
        return false;
    TakeParentLook(*parent);
    // Without pictures yet the best size is the toolkit's; AddBitmap invalidates it.
    SetInitialSize(size);
    SetAutoLayout(true);
    Refresh();
    m_state = 0;
    m_buffer.Fit(GetClientSize(), pwx::detail::kFaceBufferDepth, pwx::detail::PictureScale(*this));
    return true;
}

pwxBmpSwitcher::~pwxBmpSwitcher()
{
    m_buffer.Reset();
    for ( std::unique_ptr<wxBitmap>& bitmap : m_bitmaps )
        bitmap.reset();
}

void pwxBmpSwitcher::AddBitmap(wxBitmap* bitmap)
{
    m_bitmaps.emplace_back(bitmap);
    m_pictures.emplace_back(bitmap);
    InvalidateBestSize();
}

void pwxBmpSwitcher::AddBitmap(const wxBitmapBundle& bundle)
{
    m_bitmaps.emplace_back();
    m_pictures.emplace_back(bundle);
    InvalidateBestSize();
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
    if ( m_stateCount > 1 )
    {
        m_state = state;
        Refresh();
    }
}

void pwxBmpSwitcher::NextState()
{
    if ( m_stateCount > 1 )
    {
        // No wrap here: the repaint takes a state past the end back to 0. The last int has no
        // next one; it is past the end of any list, so it goes to 0 now.
        m_state = m_state == INT_MAX ? 0 : m_state + 1;
        Refresh();
    }
}

void pwxBmpSwitcher::PaintTo(wxDC& window, const wxSize& client)
{
    m_stateCount = GetBitmapCount();
    if ( !m_buffer.Fit(client, pwx::detail::kFaceBufferDepth, pwx::detail::PictureScale(*this)) )
        return;

    // The kept context will do: the clear sets its brush, and a bitmap is drawn with none.
    // What the picture leaves to the parent stays transparent, and the copy lays the face over
    // what the parent painted.
    wxMemoryDC& memory = m_buffer.DC();
    ClearBuffer(memory);
    DrawChosenBitmap(memory);
    m_buffer.CopyTo(window, client);
}

void pwxBmpSwitcher::ClearBuffer(wxDC& dc) const
{
    pwx::detail::ClearFaceBuffer(dc, ShowsParentBehind(), GetBackgroundColour());
}

void pwxBmpSwitcher::DrawChosenBitmap(wxDC& dc)
{
    const pwx::bmpswitcher::Choice choice = pwx::bmpswitcher::ChooseBitmap(m_state, m_stateCount);
    m_state = choice.state;
    if ( choice.index < 0 )
        return;
    if ( const wxBitmap* bitmap = m_pictures[choice.index].At(dc.GetContentScaleFactor()) )
        dc.DrawBitmap(*bitmap, 0, 0, true);
}
