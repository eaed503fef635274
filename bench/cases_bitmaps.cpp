#include "cases.h"

#include <pwx/bmpcheckbox.h>
#include <pwx/bmpswitcher.h>
#include <pwx/detail/painting.h>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/event.h>

#include <array>

#include "../demo/images/reset_green.xpm"
#include "../demo/images/reset_orange.xpm"
#include "../demo/images/submit_green.xpm"
#include "../demo/images/submit_orange.xpm"
#include "../demo/images/switcher_blue.xpm"
#include "../demo/images/switcher_green.xpm"
#include "../demo/images/switcher_red.xpm"

namespace pwxbench {

namespace {

size_t Bytes(const wxBitmap& bitmap)
{
    return size_t(bitmap.GetWidth()) * size_t(bitmap.GetHeight()) * 4;
}

void SendMouse(wxWindow* window, wxEventType type)
{
    wxMouseEvent event(type);
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
}

// The demo's check box with the mouse resting over it: every value is a click (a press and a
// release), so the picture alternates between the pressed and the released look.
class CheckBoxFace : public Face
{
public:
    explicit CheckBoxFace(wxWindow* parent)
        : m_submitGreen(submit_green_xpm)
        , m_resetGreen(reset_green_xpm)
        , m_submitOrange(submit_orange_xpm)
        , m_resetOrange(reset_orange_xpm)
        , m_checkBox(new Clipped<pwxBmpCheckBox>(parent, wxID_ANY, "Focus me", &m_submitGreen,
                                                 &m_resetGreen, &m_submitOrange, &m_resetOrange,
                                                 wxPoint(0, 0), wxSize(83, 30), wxNO_BORDER))
    {
        m_checkBox->ShowHoverFrame(false);
        m_checkBox->SetHoverFrameStyle(wxPENSTYLE_DOT);
        SendMouse(m_checkBox, wxEVT_ENTER_WINDOW);
    }

    ~CheckBoxFace() override { delete m_checkBox; }

    wxWindow* Window() const override { return m_checkBox; }

    void SetValue(int) override
    {
        SendMouse(m_checkBox, wxEVT_LEFT_DOWN);
        SendMouse(m_checkBox, wxEVT_LEFT_UP);
    }

    void PaintOffScreen(wxDC& target) override
    {
        m_checkBox->PaintClipped(target, [&] {
            pwx::detail::PaintHooks::PaintTo(*m_checkBox, target, m_checkBox->GetClientSize());
        });
    }

    size_t LentBitmapBytes() const override
    {
        return Bytes(m_submitGreen) + Bytes(m_resetGreen) + Bytes(m_submitOrange) +
               Bytes(m_resetOrange);
    }

private:
    // Lent to the control, so they outlive it.
    wxBitmap m_submitGreen;
    wxBitmap m_resetGreen;
    wxBitmap m_submitOrange;
    wxBitmap m_resetOrange;
    Clipped<pwxBmpCheckBox>* m_checkBox;
};

// The demo's switcher with its three discs, stepped on by one state per value.
class SwitcherFace : public Face
{
public:
    explicit SwitcherFace(wxWindow* parent)
        : m_switcher(
              new pwxBmpSwitcher(parent, wxID_ANY, "Focus me", wxPoint(0, 0), wxSize(60, 60), 0))
        , m_discs{new wxBitmap(switcher_red_xpm), new wxBitmap(switcher_green_xpm),
                  new wxBitmap(switcher_blue_xpm)}
    {
        m_switcher->SetLabel("Test");
        m_switcher->SetState(0);
        for ( wxBitmap* disc : m_discs )
            m_switcher->AddBitmap(disc);
    }

    wxWindow* Window() const override { return m_switcher; }

    void SetValue(int i) override
    {
        // On the screen the switcher counts its pictures when it paints and then steps;
        // off the screen it never paints, so the state to show is kept here.
        m_switcher->NextState();
        m_state = i;
    }

    // What the switcher's paint composes in its buffer: the background, then the chosen disc
    // through its mask.
    void PaintOffScreen(wxDC& memory) override
    {
        memory.SetBackground(*wxTheBrushList->FindOrCreateBrush(m_switcher->GetBackgroundColour(),
                                                                wxBRUSHSTYLE_SOLID));
        memory.Clear();
        const pwx::bmpswitcher::Choice choice =
            pwx::bmpswitcher::ChooseBitmap(m_state % 3, m_switcher->GetBitmapCount());
        if ( choice.index >= 0 )
            memory.DrawBitmap(*m_discs[static_cast<size_t>(choice.index)], 0, 0, true);
    }

    size_t LentBitmapBytes() const override
    {
        size_t bytes = 0;
        for ( const wxBitmap* disc : m_discs )
            bytes += Bytes(*disc);
        return bytes;
    }

private:
    pwxBmpSwitcher* m_switcher;
    std::array<wxBitmap*, 3> m_discs;  // owned by the switcher
    int m_state = 0;
};

}  // namespace

std::vector<Case> BitmapCases()
{
    return {
        {"checkbox", wxSize(83, 30),
         [](wxWindow* parent) { return std::make_unique<CheckBoxFace>(parent); }},
        {"switcher", wxSize(60, 60),
         [](wxWindow* parent) { return std::make_unique<SwitcherFace>(parent); }},
    };
}

}  // namespace pwxbench
