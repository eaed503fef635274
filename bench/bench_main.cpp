// Repaint benchmarks of every control at its demo size.
//
//   pwx_bench [benchmark flags]          time every case (needs an X display)
//   pwx_bench --callgrind CASE MODE N    run N repaints of one case with callgrind's collection
//                                        on, for an instruction count (MODE: render or screen)
//   pwx_bench --callgrind page N         N frames of the page case with callgrind's collection on
//   pwx_bench --memory CASE              the growth of the resident set per control when 100
//                                        controls of CASE are shown and painted (one case a
//                                        process: see memory.h)
//
// Times are reported per repaint as the median, 10th and 90th percentiles of single repaints
// (the counters median_us, p10_us, p90_us), the units of the peer widgets' script.

#include "cases.h"
#include "host.h"
#include "memory.h"
#include "page.h"

#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/utils.h>

#include <cstdio>
#include <cstring>
#include <string>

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

class BenchApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

/// A shown frame holding one face at its top left, painted once.
class Stage
{
public:
    explicit Stage(const pwxbench::Case& c, bool show)
        : m_frame(new pwxbench::HostFrame(c.name, c.size + wxSize(20, 20)))
    {
        auto* panel = new wxPanel(m_frame);
        m_face = c.create(panel);
        if ( show )
        {
            m_frame->Show();
            Pump(300);
        }
    }
    ~Stage()
    {
        m_face.reset();
        delete m_frame;
    }
    pwxbench::Face& Face() { return *m_face; }

private:
    wxFrame* m_frame;
    std::unique_ptr<pwxbench::Face> m_face;
};

enum class Mode
{
    Render,  // compose the picture off the screen
    Screen,  // paint the window, then wait for the X server
    Blit     // only copy a finished picture to the window and wait: the floor of Screen
};

// Returns what one repaint of @a mode does on @a stage.
std::function<void(int)> Repaint(Stage& stage, Mode mode, wxBitmap& picture, wxDC& target)
{
    auto& face = stage.Face();
    switch ( mode )
    {
        case Mode::Render:
            return [&face, &target](int i) {
                face.SetValue(i);
                face.PaintOffScreen(target);
            };
        case Mode::Screen:
            return [&face](int i) {
                face.SetValue(i);
                face.Window()->Update();
                SyncWithServer();
            };
        case Mode::Blit: break;
    }
    // The controls keep their pictures' contexts, so the copy from a kept one is what they do.
    return [&face, &picture, &target](int) {
        wxClientDC dc(face.Window());
        dc.Blit(0, 0, picture.GetWidth(), picture.GetHeight(), &target, 0, 0, wxCOPY);
        SyncWithServer();
    };
}

void RunCase(benchmark::State& state, const pwxbench::Case* c, Mode mode)
{
    Stage stage(*c, mode != Mode::Render);
    wxBitmap picture(c->size, 24);
    wxMemoryDC target(picture);  // the window's context of a Render, its picture of a Blit
    const auto repaint = Repaint(stage, mode, picture, target);

    int i = 0;
    for ( ; i < 30; ++i )  // caches, first allocations
        repaint(i);

    pwxbench::TimeEach(state, [&] { repaint(i++); });
}

void RegisterAll()
{
    for ( const auto& c : pwxbench::Cases() )
    {
        benchmark::RegisterBenchmark((std::string("render/") + c.name).c_str(), RunCase, &c,
                                     Mode::Render)
            ->MinTime(0.3);
        benchmark::RegisterBenchmark((std::string("screen/") + c.name).c_str(), RunCase, &c,
                                     Mode::Screen)
            ->MinTime(0.3);
        benchmark::RegisterBenchmark((std::string("blit/") + c.name).c_str(), RunCase, &c,
                                     Mode::Blit)
            ->MinTime(0.3);
    }
}

int RunUnderCallgrind(const char* name, const char* modeName, int repaints)
{
    const Mode mode = std::strcmp(modeName, "screen") == 0 ? Mode::Screen : Mode::Render;
    for ( const auto& c : pwxbench::Cases() )
    {
        if ( std::strcmp(c.name, name) != 0 )
            continue;
        Stage stage(c, mode != Mode::Render);
        wxBitmap picture(c.size, 24);
        wxMemoryDC target(picture);
        const auto repaint = Repaint(stage, mode, picture, target);
        CALLGRIND_START_INSTRUMENTATION;
        for ( int i = 0; i < 30; ++i )
            repaint(i);
        CALLGRIND_TOGGLE_COLLECT;
        for ( int i = 30; i < 30 + repaints; ++i )
            repaint(i);
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_STOP_INSTRUMENTATION;
        return 0;
    }
    std::fprintf(stderr, "no case named %s\n", name);
    return 1;
}

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(BenchApp);

int main(int argc, char** argv)
{
    if ( !wxEntryStart(argc, argv) )
    {
        std::fprintf(stderr, "wxWidgets could not start (is there an X display?)\n");
        return 2;
    }
    wxGetApp().CallOnInit();

    int result = 0;
    if ( argc == 5 && std::strcmp(argv[1], "--callgrind") == 0 )
    {
        result = RunUnderCallgrind(argv[2], argv[3], std::atoi(argv[4]));
    }
    else if ( argc == 4 && std::strcmp(argv[1], "--callgrind") == 0 &&
              std::strcmp(argv[2], "page") == 0 )
    {
        result = pwxbench::RunPageUnderCallgrind(std::atoi(argv[3]));
    }
    else if ( argc == 3 && std::strcmp(argv[1], "--memory") == 0 )
    {
        result = pwxbench::RunMemory(argv[2]);
    }
    else
    {
        RegisterAll();
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }

    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
