/*
 * Adapts a knob and a slider to the Face interface, so that their repaints can be timed on or off
 * the screen. Each constructor applies the fixed settings once; after that only the value changes.
 * SetValue moves the control, and PaintOffScreen draws it through the paint hooks, clipped to the
 * area Clipped has gathered from Refresh calls since the last such paint. Each face deletes its
 * own control, so it must be destroyed before the parent window.
 */
#include "cases.h"

#include <pwx/angularregulator.h>
#include <pwx/linearregulator.h>

#include <wx/colour.h>
#include <wx/font.h>

namespace pwxbench {

namespace {

// Both regulators set up as the demo panel sets them up; a paint off the screen composes the
// control's own off-screen picture, exactly as its paint does before the Blit.

class KnobFace : public Face
{
public:
    explicit KnobFace(wxWindow* parent)
        : m_ring(82, 150, 243)
        , m_knobColour(181, 209, 246)
        , m_knob(new Clipped<pwxAngularRegulator>(parent, wxID_ANY, "Focus me", wxPoint(0, 0),
                                                  wxSize(100, 100), wxNO_BORDER))
    {
        m_knob->SetValueRange(kMin, kMax);
        m_knob->SetAngleRange(-45, 215);
        m_knob->SetExternalCircleColour(&m_ring);
        // Stock colours belong to the toolkit, so only the two custom ones need members here.
        m_knob->SetInternalCircleColour(wxBLUE);
        m_knob->SetTagColour(wxWHITE);
        m_knob->SetKnobBorderColour(wxLIGHT_GREY);
        m_knob->SetKnobColour(&m_knobColour);
        m_knob->AddTag(40);
        m_knob->AddTag(100);
        m_knob->SetValue(0);
    }
    // The control goes first: it must not outlive the colours it borrows.
    ~KnobFace() override { delete m_knob; }

    wxWindow* Window() const override { return m_knob; }
    void SetValue(int i) override { m_knob->SetValue((i * 37) % (kMax - kMin + 1) + kMin); }
    void PaintOffScreen(wxDC& target) override
    {
        m_knob->PaintClipped(target, [&] {
            pwx::detail::PaintHooks::PaintTo(*m_knob, target, m_knob->GetClientSize());
        });
    }

private:
    static constexpr int kMin = 0;
    static constexpr int kMax = 151;
    // Declared before the control, which borrows them.
    wxColour m_ring;
    wxColour m_knobColour;
    Clipped<pwxAngularRegulator>* m_knob;
};

class SliderFace : public Face
{
public:
    explicit SliderFace(wxWindow* parent)
        : m_font(8, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                 wxEmptyString, wxFONTENCODING_DEFAULT)
        , m_slide(new Clipped<pwxLinearRegulator>(parent, wxID_ANY, "Focus me", wxPoint(0, 0),
                                                  wxSize(50, 200), wxNO_BORDER))
    {
        m_slide->SetLabel("Test");
        m_slide->SetLabelFont(m_font);
        m_slide->SetHorizontal(false);
        m_slide->ShowValueText(false);
        m_slide->AddTag(30);
        m_slide->AddTag(80);
        m_slide->SetValue(10);
    }
    // Deleting a child window takes it off its parent's list, so the parent does not delete it
    // again.
    ~SliderFace() override { delete m_slide; }

    wxWindow* Window() const override { return m_slide; }
    // The modulus is 101, which keeps kMax reachable: step 2 gives 74, step 3 gives 111 - 101 =
    // 10.
    void SetValue(int i) override { m_slide->SetValue((i * 37) % (kMax - kMin + 1) + kMin); }
    void PaintOffScreen(wxDC& target) override
    {
        m_slide->PaintClipped(target, [&] {
            pwx::detail::PaintHooks::PaintTo(*m_slide, target, m_slide->GetClientSize());
        });
    }

private:
    // These bounds shape SetValue's sequence alone; unlike the knob's, they are not passed to the
    // control.
    static constexpr int kMin = 0;
    static constexpr int kMax = 100;
    wxFont m_font;
    Clipped<pwxLinearRegulator>* m_slide;
};

}  // namespace

std::vector<Case> RegulatorCases()
{
    // Each size repeats the one in its face's constructor; keep the two equal, since the benchmark
    // sizes its target bitmap from this one.
    return {
        {"knob", wxSize(100, 100),
         [](wxWindow* parent) { return std::make_unique<KnobFace>(parent); }},
        {"slider", wxSize(50, 200),
         [](wxWindow* parent) { return std::make_unique<SliderFace>(parent); }},
    };
}

}  // namespace pwxbench
