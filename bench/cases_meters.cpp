/*
 * Puts a dial and a bar meter behind the Face interface and shares their setup with the page
 * benchmark, which builds its own meters. Creating a face configures its meter once; a repaint
 * then calls SetValue, followed by either the window's update or PaintOffScreen. Both kinds step
 * through the same value sequence.
 */
#include "cases.h"
#include "meters.h"

#include <metersettings.h>

#include <pwx/angularmeter.h>
#include <pwx/linearmeter.h>

#include <wx/font.h>

namespace pwxbench {

namespace {

// Every step of the demo's value range, 0..151, in an order in which neighbours differ.
int DemoValue(int i)
{
    // 37 and 152 share no factor, so 152 successive steps visit each value once: step 4 gives 148,
    // step 5 gives 185 - 152 = 33.
    return (i * 37) % 152;
}

const wxFont& DemoFont()
{
    static const wxFont font(8, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    return font;
}

// Needs no destructor of its own: the parent window destroys the meter along with its other
// children.
class DialFace : public Face
{
public:
    explicit DialFace(wxWindow* parent)
        : m_meter(new Clipped<pwxAngularMeter>(parent, wxID_ANY, "Focus me", wxPoint(0, 0),
                                               wxSize(200, 200), 0))
    {
        ConfigureDemoDial(*m_meter);
    }

    wxWindow* Window() const override { return m_meter; }
    void SetValue(int i) override { m_meter->SetValue(DemoValue(i)); }
    void PaintOffScreen(wxDC& target) override
    {
        // With nothing invalidated since the last call, no clip is set and the whole meter is
        // painted.
        m_meter->PaintClipped(target, [&] {
            pwx::detail::PaintHooks::PaintTo(*m_meter, target, m_meter->GetClientSize());
        });
    }

private:
    Clipped<pwxAngularMeter>* m_meter;
};

class BarFace : public Face
{
public:
    explicit BarFace(wxWindow* parent)
        : m_meter(new Clipped<pwxLinearMeter>(parent, wxID_ANY, "Focus me", wxPoint(0, 0),
                                              wxSize(50, 200), 0))
    {
        ConfigureDemoBar(*m_meter);
    }

    wxWindow* Window() const override { return m_meter; }
    void SetValue(int i) override { m_meter->SetValue(DemoValue(i)); }
    void PaintOffScreen(wxDC& target) override
    {
        m_meter->PaintClipped(target, [&] {
            pwx::detail::PaintHooks::PaintTo(*m_meter, target, m_meter->GetClientSize());
        });
    }

private:
    Clipped<pwxLinearMeter>* m_meter;
};

}  // namespace

// The demo panel's settings, in its order.
void ConfigureDemoDial(pwxAngularMeter& meter)
{
    ostrel::ConfigureDemoDial(meter, DemoFont(), 75);
}

void ConfigureDemoBar(pwxLinearMeter& meter)
{
    ostrel::ConfigureDemoBar(meter, DemoFont(), 75);
}

std::vector<Case> MeterCases()
{
    return {
        {"dial", wxSize(200, 200),
         [](wxWindow* parent) { return std::make_unique<DialFace>(parent); }},
        {"bar", wxSize(50, 200),
         [](wxWindow* parent) { return std::make_unique<BarFace>(parent); }},
    };
}

}  // namespace pwxbench
