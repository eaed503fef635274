#ifndef OSTREL_PANEL_H
#define OSTREL_PANEL_H

#include <wx/panel.h>

#include <memory>

class wxBitmap;
class wxColour;
class wxFont;
class wxScrollEvent;
class pwxAngularMeter;
class pwxAngularRegulator;
class pwxBmpCheckBox;
class pwxBmpSwitcher;
class pwxLCDClock;
class pwxLCDDisplay;
class pwxLinearMeter;
class pwxLinearRegulator;

/// The demo panel: creates one of each control at a fixed place and wires them together.
///
/// Children are created in a fixed order, which is also their tab order. The panel keeps
/// plain pointers to the controls it talks to (they are its child windows) and owns the
/// non-window objects it creates.
class OstrelPanel : public wxPanel
{
public:
    OstrelPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                long style);
    ~OstrelPanel() override;

    /// The value both meters start at; the slider moves them without changing it.
    int GetCurrentValue() const { return m_currentValue; }

private:
    void OnSliderScroll(wxScrollEvent& event);
    void OnBmpCheckBox(wxCommandEvent& event);
    void OnLinearRegulator(wxCommandEvent& event);
    void OnAngularRegulator(wxCommandEvent& event);
    void OnToggleBitmap(wxCommandEvent& event);

    void AddCaption(const wxString& text, const wxPoint& pos, const wxString& name = "Label");
    void AddLogoAndAddress();

    pwxAngularMeter* m_angularMeter;
    pwxLinearMeter* m_linearMeter;
    pwxBmpSwitcher* m_bmpSwitcher;
    pwxLCDDisplay* m_lcdDisplay;  // the slider's six-digit read-out
    pwxBmpCheckBox* m_bmpCheckBox;
    pwxLCDClock* m_lcdClock;
    pwxLinearRegulator* m_linearRegulator;
    pwxLCDDisplay* m_linearRegulatorReadout;
    pwxAngularRegulator* m_angularRegulator;
    pwxLCDDisplay* m_angularRegulatorReadout;
    std::unique_ptr<wxFont> m_font;  // the 8-point font the meters and the slide label with
    // The check box's pictures, lent to it; deleted before it, which never paints again then.
    std::unique_ptr<wxBitmap> m_submitOrange;
    std::unique_ptr<wxBitmap> m_resetOrange;
    std::unique_ptr<wxBitmap> m_submitGreen;
    std::unique_ptr<wxBitmap> m_resetGreen;
    // The switcher's pictures: handed to the switcher, which owns and deletes them.
    wxBitmap* m_switcherRed;
    wxBitmap* m_switcherGreen;
    wxBitmap* m_switcherBlue;
    std::unique_ptr<wxColour> m_regulatorColour1;  // the knob's ring; lent to the knob
    std::unique_ptr<wxColour> m_regulatorColour2;  // the knob itself; lent to the knob
    int m_currentValue;                            // initial value of the meters

    wxDECLARE_EVENT_TABLE();
};

#endif  // OSTREL_PANEL_H
