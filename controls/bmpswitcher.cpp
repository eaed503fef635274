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

wxBEGIN_EVENT_TABLE(pwxBmpSwitcher, wxWindow)
wxEND_EVENT_TABLE()

pwxBmpSwitcher::pwxBmpSwitcher(wxWindow* parent, wxWindowID id, const wxString& WXUNUSED(label),
                               const wxPoint& pos, const wxSize& size, long WXUNUSED(style))
{
    // The toolkit makes no child without a parent: the switcher stays without a window.
    if ( !parent )
        return;
    Create(parent, id, pos, size, 0, wxPanelNameStr);
    TakeParentLook(*parent);
    SetSize(size);
    SetAutoLayout(true);
    Refresh();
    m_state = 0;
    m_buffer.Fit(size, wxBITMAP_SCREEN_DEPTH);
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
    if ( !m_buffer.Fit(client, wxBITMAP_SCREEN_DEPTH) )
        return;

    // The kept context will do: the clear sets its brush, and a bitmap is drawn with none.
    wxMemoryDC& memory = m_buffer.DC();
    ClearBuffer(memory);
    DrawChosenBitmap(memory);
    m_buffer.CopyTo(window, client);
}

void pwxBmpSwitcher::ClearBuffer(wxDC& dc) const
{
    dc.SetBackground(pwx::detail::SolidBrush(GetBackgroundColour()));
    dc.Clear();
}

void pwxBmpSwitcher::DrawChosenBitmap(wxDC& dc)
{
    const pwx::bmpswitcher::Choice choice = pwx::bmpswitcher::ChooseBitmap(m_state, m_stateCount);
    m_state = choice.state;
    if ( choice.index < 0 )
        return;
    const wxBitmap* bitmap = m_bitmaps[choice.index].get();
    if ( bitmap && bitmap->IsOk() )
        dc.DrawBitmap(*bitmap, 0, 0, true);
}
