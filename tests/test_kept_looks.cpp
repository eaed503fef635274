// What the controls keep for the looks they show (faces shared between controls of one look,
// the places of their marks, the pictures of cells) is let go with the last control that shows
// the look: a host that cycles a colour through thousands of reconfigurations, or deletes its
// controls, gets its heap back.

#include "wxtest.h"

#include <pwx/angularmeter.h>
#include <pwx/angularregulator.h>
#include <pwx/bmpcheckbox.h>
#include <pwx/bmpswitcher.h>
#include <pwx/detail/painting.h>
#include <pwx/lcdclock.h>
#include <pwx/lcddisplay.h>
#include <pwx/linearmeter.h>
#include <pwx/linearregulator.h>

#include <wx/dcmemory.h>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own heap, which the C library's figures do not see.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// Bytes of heap in use now.
long HeapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#elif defined(_WIN32)
    // The blocks of the C library's heap, which new and malloc draw from, counted one by one.
    long used = 0;
    _HEAPINFO block{};
    while ( _heapwalk(&block) == _HEAPOK )
        if ( block._useflag == _USEDENTRY )
            used += static_cast<long>(block._size);
    return used;
#else
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
#endif
}

// The looks a host cycles through: 64 colours, as many as any real page shows at once.
constexpr int kLooks = 64;

wxColour LookColour(int i)
{
    const int n = i % kLooks;
    return wxColour(static_cast<unsigned char>(40 + 3 * n), static_cast<unsigned char>(200 - 2 * n),
                    static_cast<unsigned char>((n * 37) % 256));
}

// What a heap that keeps nothing per look may still wander by between two readings: the
// toolkit's own lists and caches settle within the warm-up. A look kept for every
// reconfiguration, at a few hundred bytes each, passes it within the first thousand.
constexpr long kHeapSlack = 128 * 1024;

// Bitmaps lent to the check boxes, one for each look, kept for the whole run.
const std::vector<wxBitmap>& LentBitmaps()
{
    static const std::vector<wxBitmap> bitmaps = [] {
        std::vector<wxBitmap> made;
        for ( int i = 0; i < kLooks; ++i )
        {
            wxBitmap bitmap(20, 20, 24);
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(LookColour(i)));
            dc.Clear();
            made.push_back(bitmap);
        }
        return made;
    }();
    return bitmaps;
}

wxBitmap* LentBitmap(int i)
{
    return const_cast<wxBitmap*>(&LentBitmaps()[static_cast<size_t>(i % kLooks)]);
}

struct Kind
{
    std::string name;
    wxSize size;
    std::function<wxWindow*(wxWindow* parent)> make;
    // Gives the control the look numbered @a i, as a host's reconfiguration does.
    std::function<void(wxWindow* control, int i)> reconfigure;
    std::function<void(wxWindow* control, wxDC& dc, const wxSize& client)> paint;
};

template <class Control>
void PaintControl(wxWindow* control, wxDC& dc, const wxSize& client)
{
    pwx::detail::PaintHooks::PaintTo(*static_cast<Control*>(control), dc, client);
}

std::vector<Kind> Kinds()
{
    return {
        {"Dial", wxSize(120, 120),
         [](wxWindow* parent) -> wxWindow* {
             auto* dial =
                 new pwxAngularMeter(parent, wxID_ANY, "", wxPoint(0, 0), wxSize(120, 120), 0);
             dial->SetSectorCount(2);
             return dial;
         },
         [](wxWindow* control, int i) {
             auto* dial = static_cast<pwxAngularMeter*>(control);
             dial->SetSectorColour(1, LookColour(i));
             dial->SetNeedleColour(LookColour(i + 7));
             dial->SetValue(i % 100);
         },
         PaintControl<pwxAngularMeter>},
        {"Bar", wxSize(50, 200),
         [](wxWindow* parent) -> wxWindow* {
             auto* bar =
                 new pwxLinearMeter(parent, wxID_ANY, "", wxPoint(0, 0), wxSize(50, 200), 0);
             bar->ShowLimits(true);
             bar->AddTag(40);
             return bar;
         },
         [](wxWindow* control, int i) {
             auto* bar = static_cast<pwxLinearMeter*>(control);
             bar->SetBarColour(LookColour(i));
             bar->SetValue(i % 100);
         },
         PaintControl<pwxLinearMeter>},
        {"Knob", wxSize(100, 100),
         [](wxWindow* parent) -> wxWindow* {
             auto* knob =
                 new pwxAngularRegulator(parent, wxID_ANY, "", wxPoint(0, 0), wxSize(100, 100), 0);
             knob->AddTag(30);
             return knob;
         },
         [](wxWindow* control, int i) {
             auto* knob = static_cast<pwxAngularRegulator*>(control);
             knob->SetKnobColour(LookColour(i));
             knob->SetExternalCircleColour(LookColour(i + 5));
             knob->SetValue(i % 100);
         },
         PaintControl<pwxAngularRegulator>},
        {"Slide", wxSize(50, 200),
         [](wxWindow* parent) -> wxWindow* {
             auto* slide =
                 new pwxLinearRegulator(parent, wxID_ANY, "", wxPoint(0, 0), wxSize(50, 200), 0);
             slide->ShowLimits(true);
             slide->AddTag(40);
             return slide;
         },
         [](wxWindow* control, int i) {
             auto* slide = static_cast<pwxLinearRegulator*>(control);
             slide->SetBarColour(LookColour(i));
             slide->SetValue(i % 100);
         },
         PaintControl<pwxLinearRegulator>},
        {"ReadOut", wxSize(140, 40),
         [](wxWindow* parent) -> wxWindow* {
             return new pwxLCDDisplay(parent, wxPoint(0, 0), wxSize(140, 40));
         },
         [](wxWindow* control, int i) {
             auto* lcd = static_cast<pwxLCDDisplay*>(control);
             lcd->SetBackgroundColour(LookColour(i));
             lcd->SetValue(wxString::Format("%d", i % 1000));
         },
         PaintControl<pwxLCDDisplay>},
        {"Clock", wxSize(140, 40),
         [](wxWindow* parent) -> wxWindow* {
             auto* clock = new pwxLCDClock(parent, wxPoint(0, 0), wxSize(140, 40));
             clock->SetNumberDigits(8);
             return clock;
         },
         [](wxWindow* control, int i) {
             auto* clock = static_cast<pwxLCDClock*>(control);
             clock->SetBackgroundColour(LookColour(i));
             clock->SetValue(wxString::Format("12:%02d:%02d", i % 60, (i / 60) % 60));
         },
         PaintControl<pwxLCDDisplay>},
        {"CheckBox", wxSize(20, 20),
         [](wxWindow* parent) -> wxWindow* {
             return new pwxBmpCheckBox(parent, wxID_ANY, "", LentBitmap(0), LentBitmap(1),
                                       LentBitmap(2), LentBitmap(3), wxPoint(0, 0), wxSize(20, 20),
                                       0);
         },
         [](wxWindow* control, int i) {
             auto* box = static_cast<pwxBmpCheckBox*>(control);
             box->SetBackgroundColour(LookColour(i));
             box->Enable(i % 2 == 0);
         },
         PaintControl<pwxBmpCheckBox>},
        {"Switcher", wxSize(20, 20),
         [](wxWindow* parent) -> wxWindow* {
             auto* switcher =
                 new pwxBmpSwitcher(parent, wxID_ANY, "", wxPoint(0, 0), wxSize(20, 20), 0);
             for ( int i = 0; i < 3; ++i )
                 switcher->AddBitmap(new wxBitmap(*LentBitmap(i)));
             return switcher;
         },
         [](wxWindow* control, int i) {
             auto* switcher = static_cast<pwxBmpSwitcher*>(control);
             switcher->SetBackgroundColour(LookColour(i));
             switcher->SetState(i % 3);
         },
         PaintControl<pwxBmpSwitcher>},
    };
}

struct Case
{
    Kind kind;
    int reconfigurations;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.kind.name << " after " << c.reconfigurations << " reconfigurations";
}

std::string CaseName(const testing::TestParamInfo<Case>& info)
{
    return info.param.kind.name + "After" + std::to_string(info.param.reconfigurations);
}

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    for ( const Kind& kind : Kinds() )
    {
        // The sanitizers' heap is several times slower to paint through: the short run shows
        // there that nothing freed is touched, the long one here that nothing grows.
#if defined(__SANITIZE_ADDRESS__)
        for ( int n : {10000} )
#else
        for ( int n : {10000, 80000} )
#endif
            cases.push_back({kind, n});
    }
    return cases;
}

class KeptLooks : public testing::TestWithParam<Case>
{};

// Reconfigures and paints @a control @a count times, from look @a first on.
void Cycle(const Kind& kind, wxWindow* control, int first, int count)
{
    wxBitmap target(kind.size.x, kind.size.y, 24);
    wxMemoryDC dc(target);
    for ( int i = first; i < first + count; ++i )
    {
        kind.reconfigure(control, i);
        kind.paint(control, dc, kind.size);
    }
}

}  // namespace

TEST_P(KeptLooks, AreLetGoWithTheLastControlThatShowsThem)
{
    const Case& c = GetParam();
    pwxtest::TestFrame frame(wxSize(300, 300));

    // One control through every look first, so that what the toolkit keeps for good (its pens
    // and brushes of those colours, its font caches) is there before the first reading.
    {
        std::unique_ptr<wxWindow> warmUp(c.kind.make(frame));
        Cycle(c.kind, warmUp.get(), 0, 2 * kLooks);
    }
    const long start = HeapInUse();

    // What a control keeps while it shows a look (its faces) is there after the first looks.
    std::unique_ptr<wxWindow> control(c.kind.make(frame));
    Cycle(c.kind, control.get(), 0, 2 * kLooks);
    const long showing = HeapInUse();
    Cycle(c.kind, control.get(), 2 * kLooks, c.reconfigurations);
    const long reconfigured = HeapInUse();
    control.reset();
    const long deleted = HeapInUse();

    EXPECT_LT(reconfigured - showing, kHeapSlack)
        << (reconfigured - showing) << " bytes kept after " << c.reconfigurations
        << " reconfigurations";
    EXPECT_LT(deleted - start, kHeapSlack)
        << (deleted - start) << " bytes kept after the control was deleted";
}

INSTANTIATE_TEST_SUITE_P(EveryKind, KeptLooks, testing::ValuesIn(Cases()), CaseName);
