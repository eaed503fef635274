/*
 * Supports on-screen benchmarks with a frame that answers attribute queries from a stored copy, a
 * wait on the display, a per-run timer that keeps every sample, and a timed event pump.
 */
#include "host.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/utils.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <dlfcn.h>

namespace pwxbench {

// The qualified call bypasses this class's override, which would return m_attributes before it is
// constructed.
HostFrame::HostFrame(const wxString& title, const wxSize& size)
    : wxFrame(nullptr, wxID_ANY, title, wxPoint(0, 0), size)
    , m_attributes(wxFrame::GetDefaultAttributes())
{
}

void SyncWithServer()
{
    // GDK is already loaded by the toolkit; looking it up keeps its headers out of the build.
    using GetDefault = void* (*)();
    using Sync = void (*)(void*);
    // Looked up once, on the first call; a null result is kept too, and later calls then return
    // without waiting.
    static const auto getDefault =
        reinterpret_cast<GetDefault>(dlsym(RTLD_DEFAULT, "gdk_display_get_default"));
    static const auto sync = reinterpret_cast<Sync>(dlsym(RTLD_DEFAULT, "gdk_display_sync"));
    if ( getDefault && sync )
        sync(getDefault());
}

size_t TimeEach(benchmark::State& state, const std::function<void()>& once)
{
    std::vector<double> samples;
    for ( auto _ : state )
    {
        const auto start = std::chrono::steady_clock::now();
        once();
        const auto stop = std::chrono::steady_clock::now();
        samples.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    }
    std::sort(samples.begin(), samples.end());
    const size_t n = samples.size();
    if ( n > 0 )
    {
        // The indices round down and stay below n: ten samples give [5], [1] and [9], a single one
        // gives [0] for all three.
        state.counters["median_us"] = samples[n / 2];
        state.counters["p10_us"] = samples[n / 10];
        state.counters["p90_us"] = samples[n * 9 / 10];
    }
    return n;
}

void Pump(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while ( std::chrono::steady_clock::now() < end )
    {
        // With true, a call made during another yield returns quietly instead of asserting.
        wxTheApp->Yield(true);
        wxMilliSleep(2);
    }
}

}  // namespace pwxbench
