#include "pwx/bmpswitcher.h"

#include <wx/brush.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>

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

} // namespace pwx::bmpswitcher

wxBEGIN_EVENT_TABLE(pwxBmpSwitcher, wxWindow)
    EVT_PAINT(pwxBmpSwitcher::OnPaint)
    EVT_ERASE_BACKGROUND(pwxBmpSwitcher::OnEraseBackground)
wxEND_EVENT_TABLE()

pwxBmpSwitcher::pwxBmpSwitcher(wxWindow* parent, wxWindowID id,
                               const wxString& WXUNUSED(label), const wxPoint& pos,
                               const wxSize& size, long WXUNUSED(style))
{
    Create(parent, id, pos, size, 0, wxPanelNameStr);
    SetBackgroundColour(parent ? parent->GetBackgroundColour() : *wxLIGHT_GREY);
    SetSize(size);
    SetAutoLayout(true);
    Refresh();
    m_state = 0;
    FitBuffer(size);
}

pwxBmpSwitcher::~pwxBmpSwitcher()
{
    m_buffer.reset();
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

void pwxBmpSwitcher::OnPaint(wxPaintEvent& WXUNUSED(event))
{
    wxPaintDC dc(this);
    m_stateCount = GetBitmapCount();
    const wxSize client = GetClientSize();
    if ( !FitBuffer(client) )
        return;

    wxMemoryDC memory(*m_buffer);
    ClearBuffer(memory);
    DrawChosenBitmap(memory);
    dc.Blit(0, 0, client.x, client.y, &memory, 0, 0, wxCOPY, false);
}

void pwxBmpSwitcher::OnEraseBackground(wxEraseEvent& WXUNUSED(event))
{
    // The paint covers the whole client area; an erase first would only flicker.
}

bool pwxBmpSwitcher::FitBuffer(const wxSize& client)
{
    // A bitmap needs a positive size; a window without area has nothing to show.
    if ( client.x <= 0 || client.y <= 0 )
        return false;
    if ( !m_buffer || m_buffer->GetSize() != client )
        m_buffer = std::make_unique<wxBitmap>(client.x, client.y, wxBITMAP_SCREEN_DEPTH);
    return true;
}

void pwxBmpSwitcher::ClearBuffer(wxDC& dc) const
{
    dc.SetBackground(*wxTheBrushList->FindOrCreateBrush(GetBackgroundColour(),
                                                        wxBRUSHSTYLE_SOLID));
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
