#include "panel.h"
#include "ids.h"

#include <pwx/bmpcheckbox.h>
#include <pwx/bmpswitcher.h>
#include <pwx/events.h>
#include <pwx/lcdclock.h>
#include <pwx/lcddisplay.h>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/font.h>
#include <wx/intl.h>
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

const wxString kWebAddress = "www.pellor.example";

} // namespace

wxBEGIN_EVENT_TABLE(OstrelPanel, wxPanel)
    EVT_BMPCHECKBOX_CLICK(Ostrel_BmpCheckBox, OstrelPanel::OnBmpCheckBox)
    EVT_BUTTON(Ostrel_ToggleBitmap, OstrelPanel::OnToggleBitmap)
wxEND_EVENT_TABLE()

OstrelPanel::OstrelPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         long style)
    : wxPanel(parent, id, pos, size, style, "panel")
{
    SetSize(parent->GetClientSize());
    m_currentValue = 75;

    new wxSlider(this, wxID_ANY, 75, 0, 151, wxPoint(5, 30), wxDefaultSize, wxSL_VERTICAL);

    m_font = std::make_unique<wxFont>(8, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL,
                                      wxFONTWEIGHT_NORMAL, false, wxEmptyString,
                                      wxFONTENCODING_DEFAULT);

    AddCaption("AngularMeter", wxPoint(120, 10));
    AddCaption("LinearMeter", wxPoint(278, 10));

    AddCaption("LCDDisplay", wxPoint(25, 230));
    m_lcdDisplay = new pwxLCDDisplay(this, wxPoint(25, 250), wxSize(150, 40));
    m_lcdDisplay->SetNumberDigits(6);
    m_lcdDisplay->SetValue("75");

    m_lcdClock = new pwxLCDClock(this, wxPoint(190, 250), wxSize(140, 40));
    m_lcdClock->SetNumberDigits(8);
    m_lcdClock->Start();
    AddCaption("LCDClock", wxPoint(190, 230), "LCDClock");

    m_switcherRed = new wxBitmap(switcher_red_xpm);
    m_switcherGreen = new wxBitmap(switcher_green_xpm);
    m_switcherBlue = new wxBitmap(switcher_blue_xpm);
    AddCaption("BmpSwitcher", wxPoint(113, 300));
    m_bmpSwitcher = new pwxBmpSwitcher(this, wxID_ANY, "Focus me", wxPoint(110, 315),
                                       wxSize(60, 60), 0);
    m_bmpSwitcher->SetLabel("Test");
    m_bmpSwitcher->SetState(0);
    m_bmpSwitcher->AddBitmap(m_switcherRed);
    m_bmpSwitcher->AddBitmap(m_switcherGreen);
    m_bmpSwitcher->AddBitmap(m_switcherBlue);
    new wxButton(this, Ostrel_ToggleBitmap, "Toggle Bitmap", wxPoint(20, 330), wxDefaultSize, 0);

    AddCaption("LinearRegulator", wxPoint(380, 10));
    AddCaption("AngularRegulator", wxPoint(510, 27));

    m_submitGreen = std::make_unique<wxBitmap>(submit_green_xpm);
    m_submitOrange = std::make_unique<wxBitmap>(submit_orange_xpm);
    m_resetGreen = std::make_unique<wxBitmap>(reset_green_xpm);
    m_resetOrange = std::make_unique<wxBitmap>(reset_orange_xpm);
    AddCaption("BmpCheckBox", wxPoint(510, 220));
    m_bmpCheckBox = new pwxBmpCheckBox(this, Ostrel_BmpCheckBox, "Focus me", m_submitGreen.get(),
                                       m_resetGreen.get(), m_submitOrange.get(),
                                       m_resetOrange.get(), wxPoint(510, 240), wxSize(83, 30),
                                       wxNO_BORDER);
    m_bmpCheckBox->ShowHoverFrame(false);
    m_bmpCheckBox->SetHoverFrameStyle(wxPENSTYLE_DOT);

    AddLogoAndAddress();
}

OstrelPanel::~OstrelPanel()
{
    delete m_bmpSwitcher;  // deletes its three pictures
    m_font.reset();
    m_submitGreen.reset();
    m_resetGreen.reset();
    m_submitOrange.reset();
    m_resetOrange.reset();
    delete m_bmpCheckBox;
    delete m_lcdDisplay;
    delete m_lcdClock;  // stops its timer
}

void OstrelPanel::OnBmpCheckBox(wxCommandEvent& WXUNUSED(event))
{
    const wxString text = m_bmpCheckBox->IsPressed() ? "BmpCheckBox Event\nState Pressed\n"
                                                     : "BmpCheckBox Event\nState Not Pressed\n";
    wxMessageBox(wxString::Format(wxGetTranslation(text)), "BmpCheckBox",
                 wxOK | wxICON_INFORMATION, this);
}

void OstrelPanel::OnToggleBitmap(wxCommandEvent& WXUNUSED(event))
{
    m_bmpSwitcher->NextState();
}

void OstrelPanel::AddCaption(const wxString& text, const wxPoint& pos, const wxString& name)
{
    new wxStaticText(this, wxID_ANY, text, pos, wxDefaultSize, 0, name);
}

void OstrelPanel::AddLogoAndAddress()
{
    new wxStaticBitmap(this, wxID_ANY, wxBitmap(logo_xpm), wxPoint(470, 320), wxSize(200, 150), 0,
                       "message");

    auto* address = new wxStaticText(this, wxID_ANY, kWebAddress, wxPoint(5, 436), wxDefaultSize,
                                     0, "Label");
    // The label keeps its own copy of the font. GTK applies a new font to a
    // label only once it is shown, so its size is measured in that font here.
    address->SetFont(wxFont(25, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL,
                            false, "Tahoma", wxFONTENCODING_DEFAULT));
    address->SetSize(address->GetTextExtent(kWebAddress));
}
