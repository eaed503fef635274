/*
 * Builds the demo page and connects its controls through an event table. The slider's position
 * goes straight to the dial, the bar and the six-digit display, while the slide and the knob are
 * read back in their handlers and copied to displays of their own. The handlers use the member
 * pointers unchecked, so the constructor has to create the controls before events arrive. Starting
 * values are written out separately for controls and displays and have to agree.
 */
#include "panel.h"
#include "ids.h"
#include "metersettings.h"

#include <pwx/angularmeter.h>
#include <pwx/angularregulator.h>
#include <pwx/bmpcheckbox.h>
#include <pwx/bmpswitcher.h>
#include <pwx/events.h>
#include <pwx/lcdclock.h>
#include <pwx/lcddisplay.h>
#include <pwx/linearmeter.h>
#include <pwx/linearregulator.h>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/font.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "images/logo.xpm"
#include "images/reset_green.xpm"
#include "images/reset_orange.xpm"
#include "images/submit_green.xpm"
#include "images/submit_orange.xpm"
#include "images/switcher_blue.xpm"
#include "images/switcher_green.xpm"
#include "images/switcher_red.xpm"

namespace {

// Serves both as the label's text and as the text measured for its size, so the two cannot differ.
const wxString kWebAddress = "www.pellor.example";

}  // namespace

// The slider has no identifier of its own, so it is caught by EVT_SCROLL, which takes none and
// would also receive scroll events that reach the panel from another child. The other entries
// depend on the identifiers given in the constructor.
wxBEGIN_EVENT_TABLE(OstrelPanel, wxPanel)
    EVT_SCROLL(OstrelPanel::OnSliderScroll)
    EVT_BMPCHECKBOX_CLICK(Ostrel_BmpCheckBox, OstrelPanel::OnBmpCheckBox)
    EVT_LINEARREG_CHANGE(Ostrel_LinearRegulator, OstrelPanel::OnLinearRegulator)
    EVT_ANGULARREG_CHANGE(Ostrel_AngularRegulator, OstrelPanel::OnAngularRegulator)
    EVT_BUTTON(Ostrel_ToggleBitmap, OstrelPanel::OnToggleBitmap)
wxEND_EVENT_TABLE()

OstrelPanel::OstrelPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         long style)
    : wxPanel(parent, id, pos, size, style, "panel")
{
    // Replaces the size passed in with the parent's whole client area.
    SetSize(parent->GetClientSize());
    m_currentValue = 75;

    // 75 repeats m_currentValue, and 0 to 151 is the range both meters are given; if one changes
    // alone, the slider and the faces start apart.
    new wxSlider(this, wxID_ANY, 75, 0, 151, wxPoint(5, 30), wxDefaultSize, wxSL_VERTICAL);

    m_font =
        std::make_unique<wxFont>(8, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                                 false, wxEmptyString, wxFONTENCODING_DEFAULT);

    AddCaption("AngularMeter", wxPoint(120, 10));
    m_angularMeter =
        new pwxAngularMeter(this, wxID_ANY, "Focus me", wxPoint(50, 30), wxSize(200, 200), 0);
    ostrel::ConfigureDemoDial(*m_angularMeter, *m_font, m_currentValue);

    AddCaption("LinearMeter", wxPoint(278, 10));
    m_linearMeter =
        new pwxLinearMeter(this, wxID_ANY, "Focus me", wxPoint(280, 30), wxSize(50, 200), 0);
    ostrel::ConfigureDemoBar(*m_linearMeter, *m_font, m_currentValue);

    AddCaption("LCDDisplay", wxPoint(25, 230));
    m_lcdDisplay = new pwxLCDDisplay(this, wxPoint(25, 250), wxSize(150, 40));
    m_lcdDisplay->SetNumberDigits(6);
    m_lcdDisplay->SetValue("75");

    m_lcdClock = new pwxLCDClock(this, wxPoint(190, 250), wxSize(140, 40));
    m_lcdClock->SetNumberDigits(8);
    m_lcdClock->Start();
    AddCaption("LCDClock", wxPoint(190, 230), "LCDClock");

    // Plain pointers, because AddBitmap hands the pictures over; a smart pointer here would delete
    // them a second time.
    m_switcherRed = new wxBitmap(switcher_red_xpm);
    m_switcherGreen = new wxBitmap(switcher_green_xpm);
    m_switcherBlue = new wxBitmap(switcher_blue_xpm);
    AddCaption("BmpSwitcher", wxPoint(113, 300));
    m_bmpSwitcher =
        new pwxBmpSwitcher(this, wxID_ANY, "Focus me", wxPoint(110, 315), wxSize(60, 60), 0);
    m_bmpSwitcher->SetLabel("Test");
    m_bmpSwitcher->SetState(0);
    m_bmpSwitcher->AddBitmap(m_switcherRed);
    m_bmpSwitcher->AddBitmap(m_switcherGreen);
    m_bmpSwitcher->AddBitmap(m_switcherBlue);
    new wxButton(this, Ostrel_ToggleBitmap, "Toggle Bitmap", wxPoint(20, 330), wxDefaultSize, 0);

    AddCaption("LinearRegulator", wxPoint(380, 10));
    AddCaption("AngularRegulator", wxPoint(510, 27));

    m_linearRegulator = new pwxLinearRegulator(this, Ostrel_LinearRegulator, "Focus me",
                                               wxPoint(390, 30), wxSize(50, 200), wxNO_BORDER);
    m_linearRegulator->SetLabel("Test");
    m_linearRegulator->SetLabelFont(*m_font);
    m_linearRegulator->SetHorizontal(false);
    m_linearRegulator->ShowValueText(false);
    m_linearRegulator->AddTag(30);
    m_linearRegulator->AddTag(80);
    m_linearRegulator->SetValue(10);
    m_linearRegulatorReadout = new pwxLCDDisplay(this, wxPoint(390, 235), wxSize(49, 31));
    m_linearRegulatorReadout->SetNumberDigits(3);
    // Written by hand to match SetValue(10) above; after that OnLinearRegulator keeps the two in
    // step.
    m_linearRegulatorReadout->SetValue("10");

    // The knob's setters take pointers, so these colours are members of the panel rather than
    // temporaries.
    m_regulatorColour1 = std::make_unique<wxColour>(82, 150, 243);
    m_regulatorColour2 = std::make_unique<wxColour>(181, 209, 246);
    m_angularRegulator = new pwxAngularRegulator(this, Ostrel_AngularRegulator, "Focus me",
                                                 wxPoint(500, 50), wxSize(100, 100), wxNO_BORDER);
    m_angularRegulator->SetValueRange(0, 151);
    // A 260-degree arc open at the bottom.
    m_angularRegulator->SetAngleRange(-45, 215);
    m_angularRegulator->SetExternalCircleColour(m_regulatorColour1.get());
    m_angularRegulator->SetInternalCircleColour(wxBLUE);
    m_angularRegulator->SetTagColour(wxWHITE);
    m_angularRegulator->SetKnobBorderColour(wxLIGHT_GREY);
    m_angularRegulator->SetKnobColour(m_regulatorColour2.get());
    m_angularRegulator->AddTag(40);
    m_angularRegulator->AddTag(100);
    m_angularRegulator->SetValue(0);
    m_angularRegulatorReadout = new pwxLCDDisplay(this, wxPoint(530, 160), wxSize(49, 31));
    m_angularRegulatorReadout->SetNumberDigits(3);
    m_angularRegulatorReadout->SetValue("0");

    // The pictures have to exist before the check box, which is handed bare pointers to them. They
    // are passed as the green pair, then the orange pair, with submit before reset in each.
    m_submitGreen = std::make_unique<wxBitmap>(submit_green_xpm);
    m_submitOrange = std::make_unique<wxBitmap>(submit_orange_xpm);
    m_resetGreen = std::make_unique<wxBitmap>(reset_green_xpm);
    m_resetOrange = std::make_unique<wxBitmap>(reset_orange_xpm);
    AddCaption("BmpCheckBox", wxPoint(510, 220));
    m_bmpCheckBox = new pwxBmpCheckBox(
        this, Ostrel_BmpCheckBox, "Focus me", m_submitGreen.get(), m_resetGreen.get(),
        m_submitOrange.get(), m_resetOrange.get(), wxPoint(510, 240), wxSize(83, 30), wxNO_BORDER);
    m_bmpCheckBox->ShowHoverFrame(false);
    m_bmpCheckBox->SetHoverFrameStyle(wxPENSTYLE_DOT);

    AddLogoAndAddress();
}

// Deleting a child window takes it off the panel's list of children, so the base destructor does
// not delete it again. Children not named here, such as the slider and the captions, are left to
// that destructor.
OstrelPanel::~OstrelPanel()
{
    delete m_angularMeter;
    delete m_linearMeter;
    delete m_bmpSwitcher;  // deletes its three pictures
    m_font.reset();
    m_submitGreen.reset();
    m_resetGreen.reset();
    m_submitOrange.reset();
    m_resetOrange.reset();
    delete m_bmpCheckBox;
    delete m_angularRegulatorReadout;
    delete m_lcdDisplay;
    delete m_lcdClock;  // stops its timer
}

void OstrelPanel::OnBmpCheckBox(wxCommandEvent& WXUNUSED(event))
{
    // The text is chosen at run time and looked up as a variable; without a catalogue entry
    // wxGetTranslation returns it unchanged.
    const wxString text = m_bmpCheckBox->IsPressed() ? "BmpCheckBox Event\nState Pressed\n"
                                                     : "BmpCheckBox Event\nState Not Pressed\n";
    // The translated text is the message itself, not a format: a translation containing a
    // per cent sign must not be read as a conversion with no argument behind it.
    wxMessageBox(wxGetTranslation(text), "BmpCheckBox", wxOK | wxICON_INFORMATION, this);
}

void OstrelPanel::OnToggleBitmap(wxCommandEvent& WXUNUSED(event))
{
    m_bmpSwitcher->NextState();
}

// One drag can send several scroll events, some for the same position; a repeat just sets the same
// values again. Position 120 gives both meters 120 and the display the text "120".
void OstrelPanel::OnSliderScroll(wxScrollEvent& event)
{
    const int position = event.GetPosition();
    const wxString text = wxString::Format("%d", position);
    wxLogDebug("pos = %d", position);
    m_angularMeter->SetValue(position);
    m_linearMeter->SetValue(position);
    m_lcdDisplay->SetValue(text);
}

// Reads the value from the control rather than from the event, so the display shows what the slide
// holds when the handler runs.
void OstrelPanel::OnLinearRegulator(wxCommandEvent& WXUNUSED(event))
{
    wxString text;
    text.Printf("%d", m_linearRegulator->GetValue());
    m_linearRegulatorReadout->SetValue(text);
}

void OstrelPanel::OnAngularRegulator(wxCommandEvent& WXUNUSED(event))
{
    wxString text;
    text.Printf("%d", m_angularRegulator->GetValue());
    m_angularRegulatorReadout->SetValue(text);
}

// No pointer is kept, because the panel destroys the caption as its child. The name identifies the
// window and is not shown.
void OstrelPanel::AddCaption(const wxString& text, const wxPoint& pos, const wxString& name)
{
    new wxStaticText(this, wxID_ANY, text, pos, wxDefaultSize, 0, name);
}

void OstrelPanel::AddLogoAndAddress()
{
    new wxStaticBitmap(this, wxID_ANY, wxBitmap(logo_xpm), wxPoint(470, 320), wxSize(200, 150), 0,
                       "message");

    auto* address =
        new wxStaticText(this, wxID_ANY, kWebAddress, wxPoint(5, 436), wxDefaultSize, 0, "Label");
    // The label keeps its own copy of the font. GTK applies a new font to a
    // label only once it is shown, so its size is measured in that font here.
    address->SetFont(wxFont(25, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                            "Tahoma", wxFONTENCODING_DEFAULT));
    // Has to follow SetFont: GetTextExtent measures in the label's current font, and the default
    // one would give a size unfit for 25-point text.
    address->SetSize(address->GetTextExtent(kWebAddress));
}
