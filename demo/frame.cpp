#include "frame.h"
#include "ids.h"
#include "panel.h"

#include <wx/iconbndl.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>

#include "images/help.xpm"
#include "images/ostrel_icon.xpm"

wxIMPLEMENT_CLASS(OstrelFrame, wxFrame);

wxBEGIN_EVENT_TABLE(OstrelFrame, wxFrame)
    EVT_MENU(Ostrel_Quit, OstrelFrame::OnQuit)
    EVT_MENU(Ostrel_About, OstrelFrame::OnAbout)
    EVT_SYS_COLOUR_CHANGED(OstrelFrame::OnSysColourChanged)
wxEND_EVENT_TABLE()

OstrelFrame::OstrelFrame(const wxString& title, const wxPoint& pos, const wxSize& size, long style)
    : wxFrame(nullptr, wxID_ANY, title, pos, size, style, "frame")
    , m_attributes(wxFrame::GetDefaultAttributes())
{
    wxIconBundle icons;
    icons.AddIcon(wxIcon(ostrel_icon32_xpm));
    icons.AddIcon(wxIcon(ostrel_icon16_xpm));
    SetIcons(icons);

    CreateMenus();
    CreateAboutToolBar();

    CreateStatusBar(2, wxSTB_SIZEGRIP, 0, "status_line");
    SetStatusText(_("Ready"), 0);

    // Last, so that the client size the panel takes in its constructor is the final one.
    new OstrelPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxRAISED_BORDER);
}

void OstrelFrame::CreateMenus()
{
    auto* fileMenu = new wxMenu(wxEmptyString, wxMENU_TEAROFF);
    fileMenu->Append(Ostrel_Quit, _("E&xit\tAlt-X"), _("Quit this program"), wxITEM_NORMAL);

    auto* helpMenu = new wxMenu(wxEmptyString, wxMENU_TEAROFF);
    helpMenu->Append(Ostrel_About, _("&About...\tCtrl-A"), _("Show about dialog"), wxITEM_NORMAL);

    auto* menuBar = new wxMenuBar();
    menuBar->Append(fileMenu, _("&File"));
    menuBar->Append(helpMenu, _("&Help"));
    SetMenuBar(menuBar);
}

void OstrelFrame::CreateAboutToolBar()
{
    wxToolBar* toolBar =
        CreateToolBar(long{wxNO_BORDER} | wxTB_FLAT | wxTB_HORIZONTAL, wxID_ANY, "toolbar");
    toolBar->AddTool(Ostrel_About, _("About"), wxBitmap(help_xpm), wxNullBitmap, wxITEM_NORMAL,
                     _("About this program"), wxEmptyString, nullptr);
    toolBar->Realize();
}

void OstrelFrame::OnQuit(wxCommandEvent& WXUNUSED(event))
{
    Close(true);
}

void OstrelFrame::OnSysColourChanged(wxSysColourChangedEvent& event)
{
    m_attributes = wxFrame::GetDefaultAttributes();
    event.Skip();
}

void OstrelFrame::OnAbout(wxCommandEvent& WXUNUSED(event))
{
    // The translated text is shown as it stands rather than used as a format: a catalogue
    // entry with a stray '%' must not be able to read arguments that were never passed.
    wxMessageBox(_("About Pellor Industrial Controls...\n"), _("About Pellor Industrial Controls"),
                 wxOK | wxICON_INFORMATION, this);
}
