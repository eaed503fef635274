#include "host.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <chrono>
#include <dlfcn.h>

namespace pwxbench {

HostFrame::HostFrame(const wxString& title, const wxSize& size)
    : wxFrame(nullptr, wxID_ANY, title, wxPoint(0, 0), size),
      m_attributes(wxFrame::GetDefaultAttributes())
{
}

void SyncWithServer()
{
    // GDK is already loaded by the toolkit; looking it up keeps its headers out of the build.
    using GetDefault = void* (*)();
    using Sync = void (*)(void*);
    static const auto getDefault =
        reinterpret_cast<GetDefault>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
    static const auto sync = reinterpret_cast<Sync>(dlsym(RTLD_DEFAULT, "gdk_display_sync"));
    if (getDefault && sync)
        sync(getDefault());
}

void Pump(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        wxTheApp->Yield(true);
        wxMilliSleep(2);
    }
}

} // namespace pwxbench
