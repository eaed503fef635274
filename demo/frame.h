#ifndef OSTREL_FRAME_H
#define OSTREL_FRAME_H

#include <wx/frame.h>

/// The demo's main window: File and Help menus, a toolbar with the About tool, a two-field
/// status bar, and the demo panel filling the client area.
class OstrelFrame : public wxFrame
{
public:
    OstrelFrame(const wxString& title, const wxPoint& pos, const wxSize& size, long style);

    /// The theme's attributes as they were when the frame was made, or when the theme last
    /// changed. Every repaint of a control also exposes the frame under it, and the frame's font
    /// and colours, unless kept, are asked of the theme's styles again each time: more than a
    /// control's whole paint costs.
    wxVisualAttributes GetDefaultAttributes() const override { return m_attributes; }

private:
    void OnQuit(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    // Asks the new theme for its attributes; the toolkit then passes the event on to the
    // panel and its controls.
    void OnSysColourChanged(wxSysColourChangedEvent& event);

    void CreateMenus();
    void CreateAboutToolBar();

    wxVisualAttributes m_attributes;

    wxDECLARE_CLASS(OstrelFrame);
    wxDECLARE_EVENT_TABLE();
};

#endif  // OSTREL_FRAME_H
