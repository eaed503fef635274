// The demo's panel built from examples/xrc/demo_panel.xrc, wired as the demo wires it: the
// slider moves the dial, the bar and the read-out, each regulator writes its value into its
// read-out (taken from the event), the button steps the switcher. The resource file is the
// first argument, or the one beside this program's source.
#include <pwx/angularmeter.h>
#include <pwx/angularregulator.h>
#include <pwx/bmpswitcher.h>
#include <pwx/events.h>
#include <pwx/lcddisplay.h>
#include <pwx/linearmeter.h>
#include <pwx/linearregulator.h>
#include <pwx/xrc.h>

#include <wx/slider.h>
#include <wx/wx.h>
#include <wx/xrc/xmlres.h>

class XrcPanelApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        wxXmlResource::Get()->InitAllHandlers();
        pwx::xrc::AddHandlers();
        const wxString file = argc > 1 ? argv[1] : wxString(PWX_EXAMPLE_XRC);
        if ( !wxXmlResource::Get()->Load(file) )
            return false;

        auto* frame = new wxFrame(nullptr, wxID_ANY, "Controls from XRC", wxDefaultPosition,
                                  wxSize(700, 585));
        wxPanel* panel = wxXmlResource::Get()->LoadPanel(frame, "panel");
        if ( !panel )
            return false;
        Wire(*panel);
        frame->Show();
        return true;
    }

private:
    static void Wire(wxPanel& panel)
    {
        auto* dial = XRCCTRL(panel, "angular_meter", pwxAngularMeter);
        auto* bar = XRCCTRL(panel, "linear_meter", pwxLinearMeter);
        auto* display = XRCCTRL(panel, "lcd_display", pwxLCDDisplay);
        XRCCTRL(panel, "slider", wxSlider)->Bind(wxEVT_SLIDER, [=](wxCommandEvent& event) {
            dial->SetValue(event.GetInt());
            bar->SetValue(event.GetInt());
            display->SetValue(wxString::Format("%d", event.GetInt()));
        });

        auto* slideReadout = XRCCTRL(panel, "linear_regulator_readout", pwxLCDDisplay);
        panel.Bind(
            pwxEVT_LINEARREG_CHANGE,
            [=](wxCommandEvent& event) {
                slideReadout->SetValue(wxString::Format("%d", event.GetInt()));
            },
            XRCID("linear_regulator"));
        auto* knobReadout = XRCCTRL(panel, "angular_regulator_readout", pwxLCDDisplay);
        panel.Bind(
            pwxEVT_ANGULARREG_CHANGE,
            [=](wxCommandEvent& event) {
                knobReadout->SetValue(wxString::Format("%d", event.GetInt()));
            },
            XRCID("angular_regulator"));

        // GTK measures a label in a font of its own only once it is shown.
        auto* address = XRCCTRL(panel, "address", wxStaticText);
        address->SetSize(address->GetTextExtent(address->GetLabel()));

        auto* switcher = XRCCTRL(panel, "bmp_switcher", pwxBmpSwitcher);
        panel.Bind(
            wxEVT_BUTTON, [=](wxCommandEvent&) { switcher->NextState(); }, XRCID("toggle_bitmap"));
    }
};

wxIMPLEMENT_APP(XrcPanelApp);
