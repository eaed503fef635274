// A page of an HMI: 100 dial meters and 100 bar meters in one shown frame, every one given a
// new value, then one update of the frame. The time is per frame, as a user's 10 to 50 updates
// a second would spend it.
//
// The page is 2000 x 3000 pixels; scripts/bench.sh runs it on a 2100 x 3100 screen, as the peer
// page runs, so that the whole page is shown. The case counts the paints to prove that every
// meter is painted every frame: paints_per_frame must read 200.

#include "host.h"
#include "page.h"
#include "meters.h"

#include <pwx/angularmeter.h>
#include <pwx/linearmeter.h>

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#ifdef PWX_HAVE_CALLGRIND
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#define CALLGRIND_TOGGLE_COLLECT
#endif

namespace {

using pwxbench::Pump;
using pwxbench::SyncWithServer;

constexpr int kMeters = 100;  // of each kind
constexpr int kDialColumns = 10;
const wxSize kDialSize(200, 200);
const wxSize kBarSize(50, 200);
constexpr int kBarColumns = 20;

class Page
{
public:
    Page()
    {
        const int dialRows = (kMeters + kDialColumns - 1) / kDialColumns;
        const int barRows = (kMeters + kBarColumns - 1) / kBarColumns;
        const wxSize size(std::max(kDialColumns * kDialSize.x, kBarColumns * kBarSize.x),
                          dialRows * kDialSize.y + barRows * kBarSize.y);
        m_frame = new pwxbench::HostFrame("page", size);
        auto* panel = new wxPanel(m_frame);
        for ( int i = 0; i < kMeters; ++i )
        {
            const wxPoint at((i % kDialColumns) * kDialSize.x, (i / kDialColumns) * kDialSize.y);
            auto* dial = new pwxAngularMeter(panel, wxID_ANY, "Focus me", at, kDialSize, 0);
            pwxbench::ConfigureDemoDial(*dial);
            Count(dial);
            m_dials.push_back(dial);
        }
        for ( int i = 0; i < kMeters; ++i )
        {
            const wxPoint at((i % kBarColumns) * kBarSize.x,
                             dialRows * kDialSize.y + (i / kBarColumns) * kBarSize.y);
            auto* bar = new pwxLinearMeter(panel, wxID_ANY, "Focus me", at, kBarSize, 0);
            pwxbench::ConfigureDemoBar(*bar);
            Count(bar);
            m_bars.push_back(bar);
        }
        m_frame->Show();
        Pump(500);
    }
    ~Page() { delete m_frame; }

    void Frame(int step)
    {
        for ( int i = 0; i < kMeters; ++i )
        {
            // Every meter its own value, every frame a new one.
            const int value = ((step + i) * 37) % 152;
            m_dials[static_cast<size_t>(i)]->SetValue(value);
            m_bars[static_cast<size_t>(i)]->SetValue(value);
        }
        m_frame->Update();
        SyncWithServer();
    }

    long Paints() const { return m_paints; }

private:
    void Count(wxWindow* meter)
    {
        meter->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            ++m_paints;
            event.Skip();  // the meter's own handler paints
        });
    }

    wxFrame* m_frame;
    std::vector<pwxAngularMeter*> m_dials;
    std::vector<pwxLinearMeter*> m_bars;
    long m_paints = 0;
};

void PageOfMeters(benchmark::State& state)
{
    Page page;
    int step = 0;
    for ( ; step < 10; ++step )  // caches, first allocations
        page.Frame(step);

    const long paintsBefore = page.Paints();
    const size_t n = pwxbench::TimeEach(state, [&] { page.Frame(step++); });
    state.counters["paints_per_frame"] =
        double(page.Paints() - paintsBefore) / double(std::max<size_t>(n, 1));
}

}  // namespace

namespace pwxbench {

int RunPageUnderCallgrind(int frames)
{
    Page page;
    int step = 0;
    for ( ; step < 10; ++step )
        page.Frame(step);
    const long paintsBefore = page.Paints();
    CALLGRIND_START_INSTRUMENTATION;
    CALLGRIND_TOGGLE_COLLECT;
    for ( int k = 0; k < frames; ++k )
        page.Frame(step++);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_STOP_INSTRUMENTATION;
    std::printf("paints per frame %.1f\n",
                double(page.Paints() - paintsBefore) / std::max(frames, 1));
    return 0;
}

}  // namespace pwxbench

BENCHMARK(PageOfMeters)->Name("page/meters")->MinTime(1.0)->Unit(benchmark::kMillisecond);
