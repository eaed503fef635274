#include "cases.h"

#include <pwx/lcddisplay.h>
#include <pwx/detail/painting.h>

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>

namespace pwxbench {

namespace {

// The read-out draws straight to the window; off the screen it draws into a bitmap of its
// size after the erase that a paint of the window would get. The bitmap is made at the first
// paint off the screen, so that a face only shown on the screen (the memory case) costs none.
class LCDFace : public Face
{
public:
    LCDFace(wxWindow* parent, const wxSize& size, int digits, bool clock)
        : m_display(new Clipped<pwxLCDDisplay>(parent, wxPoint(0, 0), size))
        , m_size(size)
        , m_clock(clock)
    {
        m_display->SetNumberDigits(digits);
    }

    wxWindow* Window() const override { return m_display; }

    void SetValue(int i) override
    {
        if ( m_clock )
        {
            const int s = (i * 37) % 86400;
            m_display->SetValue(wxString::Format("%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60));
        }
        else
        {
            m_display->SetValue(wxString::Format("%d", (i * 7919) % 1000000));
        }
    }

    void PaintOffScreen(wxDC& target) override
    {
        m_display->PaintClipped(
            target, [&] { pwx::detail::PaintHooks::PaintTo(*m_display, target, m_size); });
    }

private:
    Clipped<pwxLCDDisplay>* m_display;
    wxSize m_size;
    bool m_clock;
};

}  // namespace

std::vector<Case> DisplayCases()
{
    return {
        {"lcd6", wxSize(150, 40),
         [](wxWindow* parent) {
             return std::make_unique<LCDFace>(parent, wxSize(150, 40), 6, false);
         }},
        {"clock", wxSize(140, 40),
         [](wxWindow* parent) {
             return std::make_unique<LCDFace>(parent, wxSize(140, 40), 8, true);
         }},
    };
}

}  // namespace pwxbench
