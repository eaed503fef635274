#ifndef PWXBENCH_HOST_H
#define PWXBENCH_HOST_H

// What every on-screen case shares: a frame to host the faces, a way to let the toolkit run, and
// a wait for the X server.

#include <wx/frame.h>

namespace pwxbench {

// A host frame that keeps the theme's attributes, as the demo's frame does: GTK exposes the
// frame under every repaint of a child, and a frame that asks the theme for its font and colours
// each time would weigh more in the on-screen figures than the control itself.
class HostFrame : public wxFrame
{
public:
    HostFrame(const wxString& title, const wxSize& size);
    wxVisualAttributes GetDefaultAttributes() const override { return m_attributes; }

private:
    wxVisualAttributes m_attributes;
};

/// Waits until the X server has carried out every request sent so far, as a user would see the
/// result.
void SyncWithServer();

/// Runs the toolkit's event loop for about `ms` milliseconds.
void Pump(int ms);

} // namespace pwxbench

#endif // PWXBENCH_HOST_H
