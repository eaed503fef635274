// Memory per control: the growth of the process's resident set when 100 controls of one kind
// are created on a shown frame and painted, divided by 100. The toolkit is warmed up first by
// one control of the same kind, shown and painted, so that its first-use costs (theme, fonts,
// the cairo and X connections' buffers) stay out of the figure. Free heap is handed back to the
// system before each reading, so that the figure is what the controls keep, not what the
// allocator happens to hold.

#include "memory.h"

#include "cases.h"
#include "host.h"

#include <pwx/lcdclock.h>

#include <wx/frame.h>
#include <wx/panel.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <vector>
#include <string>

namespace pwxbench {

namespace {

constexpr int kControls = 100;
constexpr int kPageWidth = 2000;  // the page case's width: the whole frame fits the big screen

// The resident set, in bytes, apart from the System V shared memory that cairo maps to hand
// pictures to the X server: that is one pool for every window of the display, which grows to
// what the largest single repaint uploaded (here the whole frame at once, whatever is on it)
// and is kept for the next one; it is no control's own. The pool is reported beside the figure.
struct Resident
{
    long own = 0;
    long uploadPool = 0;
};

Resident ResidentBytes()
{
    malloc_trim(0);
    std::ifstream smaps("/proc/self/smaps");
    Resident resident;
    std::string line;
    bool pool = false;
    while ( std::getline(smaps, line) )
    {
        // A mapping's first line starts with its address range, "7f01...-7f02... rw-s ...";
        // the lines of its figures with a name and a colon.
        long kB = 0;
        const size_t space = line.find(' ');
        const size_t dash = line.find('-');
        if ( std::sscanf(line.c_str(), "Rss: %ld kB", &kB) == 1 )
            (pool ? resident.uploadPool : resident.own) += kB * 1024;
        else if ( dash != std::string::npos && dash < space && line[space - 1] != ':' )
            pool = line.find("/SYSV") != std::string::npos;
    }
    return resident;
}

// The demo's clock, running: the face of the "clock" case is a read-out of the same size set
// as the clock sets itself, but in memory the clock is its own control, with its timer.
class RunningClock : public Face
{
public:
    explicit RunningClock(wxWindow* parent)
        : m_clock(new pwxLCDClock(parent, wxPoint(0, 0), wxSize(140, 40)))
    {
        m_clock->SetNumberDigits(8);
        m_clock->Start();
    }
    ~RunningClock() override { delete m_clock; }
    wxWindow* Window() const override { return m_clock; }
    void SetValue(int) override {}
    void PaintOffScreen(wxDC&) override {}

private:
    pwxLCDClock* m_clock;
};

}  // namespace

int RunMemory(const char* name)
{
    const Case* found = nullptr;
    for ( const auto& c : Cases() )
    {
        if ( std::strcmp(c.name, name) == 0 )
            found = &c;
    }
    if ( !found )
    {
        std::fprintf(stderr, "no case named %s\n", name);
        return 1;
    }
    const Case& c = *found;
    const auto create =
        std::strcmp(name, "clock") == 0 ? [](wxWindow* parent) -> std::unique_ptr<Face> {
        return std::make_unique<RunningClock>(parent);
    }
    : c.create;

    // One control in the first cell, then the 100 in a grid after it.
    const int columns = std::max(1, kPageWidth / c.size.x);
    const int rows = (kControls + 1 + columns - 1) / columns;
    auto* frame = new HostFrame(c.name, wxSize(columns * c.size.x, rows * c.size.y));
    auto* panel = new wxPanel(frame);
    long paints = 0;
    std::vector<std::unique_ptr<Face>> faces;
    const auto add = [&] {
        const int cell = int(faces.size());
        faces.push_back(create(panel));
        wxWindow* window = faces.back()->Window();
        window->Move((cell % columns) * c.size.x, (cell / columns) * c.size.y);
        window->Bind(wxEVT_PAINT, [&paints](wxPaintEvent& event) {
            ++paints;
            event.Skip();  // the control's own handler paints
        });
        faces.back()->SetValue(1);
    };
    const auto paintAll = [&] {
        frame->Refresh();
        frame->Update();
        SyncWithServer();
        Pump(300);
    };

    add();
    frame->Show();
    Pump(500);
    paintAll();
    const Resident before = ResidentBytes();
    const long paintsBefore = paints;

    for ( int i = 0; i < kControls; ++i )
        add();
    paintAll();
    const Resident after = ResidentBytes();

    std::printf("memory|%s|%d|%d|%.1f|%.1f|%ld|%.1f\n", c.name, c.size.x, c.size.y,
                double(after.own - before.own) / kControls / 1024.0,
                double(faces.front()->LentBitmapBytes()) / 1024.0, paints - paintsBefore,
                double(after.uploadPool - before.uploadPool) / kControls / 1024.0);
    faces.clear();
    delete frame;
    return 0;
}

}  // namespace pwxbench
