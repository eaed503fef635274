#ifndef OSTREL_FRAME_H
#define OSTREL_FRAME_H

#include <wx/frame.h>

/// The demo's main window: File and Help menus, a toolbar with the About tool, a two-field
/// status bar, and the demo panel filling the client area.
class OstrelFrame : public wxFrame
{
public:
    OstrelFrame(const wxString& title, const wxPoint& pos, const wxSize& size, long style);

private:
    void OnQuit(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);

    void CreateMenus();
    void CreateAboutToolBar();

    wxDECLARE_CLASS(OstrelFrame);
    wxDECLARE_EVENT_TABLE();
};

#endif // OSTREL_FRAME_H
