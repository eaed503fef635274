// A knob and a slide, each bound with Bind() to a read-out, and a third read-out that shows
// their sum: the owner reads the value back from the control in the handler.
#include <pwx/angularregulator.h>
#include <pwx/events.h>
#include <pwx/lcddisplay.h>
#include <pwx/linearregulator.h>

#include <wx/wx.h>

class RegulatorFrame : public wxFrame
{
public:
    RegulatorFrame()
        : wxFrame(nullptr, wxID_ANY, "Regulators", wxDefaultPosition, wxSize(360, 300))
    {
        auto* panel = new wxPanel(this);

        m_knob = new pwxAngularRegulator(panel, wxID_ANY, "", wxPoint(20, 20), wxSize(120, 120),
                                         wxNO_BORDER);
        m_knob->SetValueRange(0, 100);
        m_knob->SetAngleRange(-45, 225);
        m_knob->AddTag(50);
        m_knob->SetValue(0);
        m_knobReadout = new pwxLCDDisplay(panel, wxPoint(40, 150), wxSize(80, 40));
        m_knobReadout->SetNumberDigits(3);
        m_knobReadout->SetValue("0");

        m_slide = new pwxLinearRegulator(panel, wxID_ANY, "", wxPoint(180, 20), wxSize(40, 170),
                                         wxNO_BORDER);
        m_slide->SetHorizontal(false);
        m_slide->SetValueRange(0, 100);
        m_slide->SetValue(0);
        m_slideReadout = new pwxLCDDisplay(panel, wxPoint(240, 150), wxSize(80, 40));
        m_slideReadout->SetNumberDigits(3);
        m_slideReadout->SetValue("0");

        m_sum = new pwxLCDDisplay(panel, wxPoint(130, 210), wxSize(100, 40));
        m_sum->SetNumberDigits(3);
        m_sum->SetValue("0");

        // Each event carries its control's new value; the sum asks both controls.
        m_knob->Bind(pwxEVT_ANGULARREG_CHANGE, [this](wxCommandEvent& event) {
            m_knobReadout->SetValue(wxString::Format("%d", event.GetInt()));
            ShowSum();
        });
        m_slide->Bind(pwxEVT_LINEARREG_CHANGE, [this](wxCommandEvent& event) {
            m_slideReadout->SetValue(wxString::Format("%d", event.GetInt()));
            ShowSum();
        });
    }

private:
    void ShowSum()
    {
        m_sum->SetValue(wxString::Format("%d", m_knob->GetValue() + m_slide->GetValue()));
    }

    pwxAngularRegulator* m_knob;
    pwxLCDDisplay* m_knobReadout;
    pwxLinearRegulator* m_slide;
    pwxLCDDisplay* m_slideReadout;
    pwxLCDDisplay* m_sum;
};

class RegulatorApp : public wxApp
{
public:
    bool OnInit() override
    {
        (new RegulatorFrame)->Show();
        return true;
    }
};

wxIMPLEMENT_APP(RegulatorApp);
