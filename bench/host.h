#ifndef PWXBENCH_HOST_H
#define PWXBENCH_HOST_H

// What every on-screen case shares: a frame to host the faces, a way to let the toolkit run, and
// a wait for the X server.

#include <wx/frame.h>

#include <functional>

namespace benchmark {
class State;
}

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

/// Times every run of @a once in @a state's loop, one by one, and reports the median, 10th and
/// 90th percentiles in microseconds (counters median_us, p10_us, p90_us): the peer script's
/// units. Returns how many runs were timed.
size_t TimeEach(benchmark::State& state, const std::function<void()>& once);

/// Runs the toolkit's event loop for about `ms` milliseconds.
void Pump(int ms);

}  // namespace pwxbench

#endif  // PWXBENCH_HOST_H
