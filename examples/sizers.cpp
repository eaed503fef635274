// A resizable monitor page laid out by sizers: every control of the set at its best size
// (wxDefaultSize), the dials and the bars stretched with the frame. No control has a position.
//
// The knob sets the dial and its read-out, the vertical slide the vertical bar, the horizontal
// slide the horizontal bar; the check box steps the lamp (the switcher). Grow the frame: the
// faces follow their new sizes.
#include <pwx/angularmeter.h>
#include <pwx/angularregulator.h>
#include <pwx/bmpcheckbox.h>
#include <pwx/bmpswitcher.h>
#include <pwx/events.h>
#include <pwx/lcdclock.h>
#include <pwx/lcddisplay.h>
#include <pwx/linearmeter.h>
#include <pwx/linearregulator.h>

#include <wx/wx.h>

#include "../demo/images/reset_green.xpm"
#include "../demo/images/reset_green_2x.xpm"
#include "../demo/images/reset_orange.xpm"
#include "../demo/images/reset_orange_2x.xpm"
#include "../demo/images/submit_green.xpm"
#include "../demo/images/submit_green_2x.xpm"
#include "../demo/images/submit_orange.xpm"
#include "../demo/images/submit_orange_2x.xpm"
#include "../demo/images/switcher_blue.xpm"
#include "../demo/images/switcher_blue_2x.xpm"
#include "../demo/images/switcher_green.xpm"
#include "../demo/images/switcher_green_2x.xpm"
#include "../demo/images/switcher_red.xpm"
#include "../demo/images/switcher_red_2x.xpm"

namespace {

constexpr int kGap = 6;  // pixels between neighbours and around each group

// A picture at 1x and 2x: a screen of scale 2 shows the 2x pixels, any other the 1x ones. The
// controls keep bundles by value, so nothing here has to outlive them.
wxBitmapBundle Picture(const char* const* normal, const char* const* doubled)
{
    return wxBitmapBundle::FromBitmaps(wxBitmap(normal), wxBitmap(doubled));
}

}  // namespace

class SizersFrame : public wxFrame
{
public:
    SizersFrame()
        : wxFrame(nullptr, wxID_ANY, "Sizers")
    {
        auto* panel = new wxPanel(this);
        auto* page = new wxBoxSizer(wxVERTICAL);
        page->Add(MakeGauges(panel), wxSizerFlags(1).Expand().Border(wxALL, kGap));
        page->Add(MakeLines(panel), wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT, kGap));
        page->Add(MakeStatus(panel), wxSizerFlags().Expand().Border(wxALL, kGap));
        panel->SetSizer(page);
        // The frame opens at the page's best size and shrinks no further.
        page->SetSizeHints(this);

        m_clock->Start();
    }

private:
    // The top row: dial with its knob and read-out, the vertical bar with its slide. The dial
    // and the knob keep their square shape as they grow; the bar and the slide grow upwards.
    wxSizer* MakeGauges(wxWindow* panel)
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);

        auto* pressure = new wxStaticBoxSizer(wxHORIZONTAL, panel, "Pressure");
        wxWindow* box = pressure->GetStaticBox();
        m_dial = new pwxAngularMeter(box, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0);
        m_dial->SetValueRange(0, 151);
        m_dial->SetSectorCount(3);
        m_dial->SetSectorColour(0, *wxWHITE);
        m_dial->SetSectorColour(1, wxColour(255, 220, 0));
        m_dial->SetSectorColour(2, wxColour(230, 40, 40));
        m_dial->SetTickCount(7);
        m_dial->SetValue(0);
        pressure->Add(m_dial, wxSizerFlags(3).Shaped().Border(wxALL, kGap));

        auto* setPoint = new wxBoxSizer(wxVERTICAL);
        m_knob = new pwxAngularRegulator(box, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                         wxNO_BORDER);
        m_knob->SetValueRange(0, 151);
        m_knob->SetAngleRange(-45, 215);
        m_knob->AddTag(120);
        m_knob->SetValue(0);
        m_knob->Bind(pwxEVT_ANGULARREG_CHANGE, &SizersFrame::OnKnob, this);
        setPoint->Add(m_knob, wxSizerFlags(1).Shaped().CentreHorizontal());
        m_readout = new pwxLCDDisplay(box, wxDefaultPosition, wxDefaultSize);
        m_readout->SetNumberDigits(3);
        m_readout->SetValue("0");
        setPoint->Add(m_readout, wxSizerFlags().Expand().Border(wxTOP, kGap));
        pressure->Add(setPoint, wxSizerFlags(2).Expand().Border(wxALL, kGap));
        row->Add(pressure, wxSizerFlags(1).Expand());

        auto* level = new wxStaticBoxSizer(wxHORIZONTAL, panel, "Level");
        box = level->GetStaticBox();
        m_levelBar = new pwxLinearMeter(box, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0);
        m_levelBar->SetHorizontal(false);
        m_levelBar->SetBarColour(wxBLUE);
        m_levelBar->AddTag(80);
        m_levelBar->SetValue(40);
        level->Add(m_levelBar, wxSizerFlags().Expand().Border(wxALL, kGap));
        m_levelSlide = new pwxLinearRegulator(box, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                              wxNO_BORDER);
        m_levelSlide->SetHorizontal(false);
        m_levelSlide->ShowValueText(false);
        m_levelSlide->AddTag(80);
        m_levelSlide->SetValue(40);
        m_levelSlide->Bind(pwxEVT_LINEARREG_CHANGE, &SizersFrame::OnLevelSlide, this);
        level->Add(m_levelSlide, wxSizerFlags().Expand().Border(wxALL, kGap));
        row->Add(level, wxSizerFlags().Expand().Border(wxLEFT, kGap));
        return row;
    }

    // The middle row: a horizontal bar over the horizontal slide that drives it, both as
    // wide as the page.
    wxSizer* MakeLines(wxWindow* panel)
    {
        auto* flow = new wxStaticBoxSizer(wxVERTICAL, panel, "Flow");
        wxWindow* box = flow->GetStaticBox();
        m_flowBar = new pwxLinearMeter(box, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0);
        m_flowBar->SetValue(60);
        flow->Add(m_flowBar, wxSizerFlags().Expand().Border(wxALL, kGap));
        m_flowSlide = new pwxLinearRegulator(box, wxID_ANY, "", wxDefaultPosition, wxDefaultSize,
                                             wxNO_BORDER);
        m_flowSlide->SetValue(60);
        m_flowSlide->Bind(pwxEVT_LINEARREG_CHANGE, &SizersFrame::OnFlowSlide, this);
        flow->Add(m_flowSlide, wxSizerFlags().Expand().Border(wxLEFT | wxRIGHT | wxBOTTOM, kGap));
        return flow;
    }

    // The bottom row: the clock, the lamp and the check box that steps it, each at its best
    // size, with the free width between the clock and the rest.
    wxSizer* MakeStatus(wxWindow* panel)
    {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        m_clock = new pwxLCDClock(panel, wxDefaultPosition, wxDefaultSize);
        m_clock->SetNumberDigits(8);
        row->Add(m_clock, wxSizerFlags().CentreVertical());
        row->AddStretchSpacer();

        m_lamp = new pwxBmpSwitcher(panel, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, 0);
        m_lamp->AddBitmap(Picture(switcher_red_xpm, switcher_red_2x_xpm));
        m_lamp->AddBitmap(Picture(switcher_green_xpm, switcher_green_2x_xpm));
        m_lamp->AddBitmap(Picture(switcher_blue_xpm, switcher_blue_2x_xpm));
        row->Add(m_lamp, wxSizerFlags().CentreVertical().Border(wxRIGHT, kGap));

        m_step =
            new pwxBmpCheckBox(panel, wxID_ANY, "", Picture(submit_green_xpm, submit_green_2x_xpm),
                               Picture(reset_green_xpm, reset_green_2x_xpm),
                               Picture(submit_orange_xpm, submit_orange_2x_xpm),
                               Picture(reset_orange_xpm, reset_orange_2x_xpm), wxDefaultPosition,
                               wxDefaultSize, wxNO_BORDER);
        m_step->Bind(pwxEVT_BMPCHECKBOX_CLICK, [this](wxCommandEvent&) { m_lamp->NextState(); });
        row->Add(m_step, wxSizerFlags().CentreVertical());
        return row;
    }

    void OnKnob(wxCommandEvent&)
    {
        const int value = m_knob->GetValue();
        m_dial->SetValue(value);
        m_readout->SetValue(wxString::Format("%d", value));
    }

    void OnLevelSlide(wxCommandEvent&) { m_levelBar->SetValue(m_levelSlide->GetValue()); }

    void OnFlowSlide(wxCommandEvent&) { m_flowBar->SetValue(m_flowSlide->GetValue()); }

    // Child windows: the frame destroys them.
    pwxAngularMeter* m_dial = nullptr;
    pwxAngularRegulator* m_knob = nullptr;
    pwxLCDDisplay* m_readout = nullptr;
    pwxLinearMeter* m_levelBar = nullptr;
    pwxLinearRegulator* m_levelSlide = nullptr;
    pwxLinearMeter* m_flowBar = nullptr;
    pwxLinearRegulator* m_flowSlide = nullptr;
    pwxLCDClock* m_clock = nullptr;
    pwxBmpSwitcher* m_lamp = nullptr;
    pwxBmpCheckBox* m_step = nullptr;
};

class SizersApp : public wxApp
{
public:
    bool OnInit() override
    {
        (new SizersFrame)->Show();
        return true;
    }
};

wxIMPLEMENT_APP(SizersApp);
