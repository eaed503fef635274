// Every control at the sizes a host can give it beyond the ordinary: collapsed to no width or no
// height by a sizer or a splitter, larger than the toolkit can keep a picture of, and the ends
// of int in the arithmetic that takes a client size. The behaviours are stated in the
// controls' headers and in pwx/detail/painting.h.

#include "wxtest.h"

#include <pwx/angularmeter.h>
#include <pwx/angularregulator.h>
#include <pwx/bmpcheckbox.h>
#include <pwx/bmpswitcher.h>
#include <pwx/lcdclock.h>
#include <pwx/lcddisplay.h>
#include <pwx/linearmeter.h>
#include <pwx/linearregulator.h>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/stattext.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using pwx::detail::PaintHooks;
using pwxtest::PixelAt;

// What the process writes to its standard error while the object lives: the toolkit reports a
// drawing that failed there and nowhere else.
class StderrCapture
{
public:
    StderrCapture()
        : m_file(std::tmpfile())
    {
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        if ( m_file )
            dup2(fileno(m_file), STDERR_FILENO);
    }
    ~StderrCapture() { Finish(); }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    /// Gives the standard error back and returns what was written to it.
    std::string Finish()
    {
        if ( m_saved < 0 )
            return m_text;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
        if ( m_file )
        {
            std::rewind(m_file);
            char chunk[512];
            size_t n;
            while ( (n = std::fread(chunk, 1, sizeof chunk, m_file)) > 0 )
                m_text.append(chunk, n);
            std::fclose(m_file);
            m_file = nullptr;
        }
        // Written on for whoever reads the run.
        std::fputs(m_text.c_str(), stderr);
        return m_text;
    }

private:
    std::FILE* m_file;
    int m_saved = -1;
    std::string m_text;
};

bool SamePixels(const wxImage& a, const wxImage& b, const wxRect& area)
{
    for ( int y = area.GetTop(); y <= area.GetBottom(); ++y )
    {
        for ( int x = area.GetLeft(); x <= area.GetRight(); ++x )
        {
            if ( PixelAt(a, x, y) != PixelAt(b, x, y) )
                return false;
        }
    }
    return true;
}

// How to make one control of the set and give it a value, and how to paint it through the
// tests' reach into its paint.
struct ControlKind
{
    const char* name;
    std::function<wxWindow*(wxWindow* parent, const wxSize& size)> create;
    std::function<void(wxWindow* control)> setValue;
    std::function<void(wxWindow* control, wxDC& dc, const wxSize& client)> paintTo;
};

void PrintTo(const ControlKind& kind, std::ostream* os)
{
    *os << kind.name;
}

// Lent to the check boxes and given to the switchers: outlive every control.
wxBitmap* LentBitmap()
{
    static wxBitmap bitmap(20, 20, 24);
    return &bitmap;
}

template <class Control>
void PaintThroughHooks(wxWindow* control, wxDC& dc, const wxSize& client)
{
    PaintHooks::PaintTo(*static_cast<Control*>(control), dc, client);
}

const ControlKind kKinds[] = {
    {"AngularMeter",
     [](wxWindow* p, const wxSize& s) {
         return new pwxAngularMeter(p, wxID_ANY, "", wxPoint(0, 0), s, 0);
     },
     [](wxWindow* c) { static_cast<pwxAngularMeter*>(c)->SetValue(120); },
     PaintThroughHooks<pwxAngularMeter>},
    {"LinearMeter",
     [](wxWindow* p, const wxSize& s) {
         return new pwxLinearMeter(p, wxID_ANY, "", wxPoint(0, 0), s, 0);
     },
     [](wxWindow* c) { static_cast<pwxLinearMeter*>(c)->SetValue(60); },
     PaintThroughHooks<pwxLinearMeter>},
    {"AngularRegulator",
     [](wxWindow* p, const wxSize& s) {
         return new pwxAngularRegulator(p, wxID_ANY, "", wxPoint(0, 0), s, wxNO_BORDER);
     },
     [](wxWindow* c) { static_cast<pwxAngularRegulator*>(c)->SetValue(40); },
     PaintThroughHooks<pwxAngularRegulator>},
    {"LinearRegulator",
     [](wxWindow* p, const wxSize& s) {
         return new pwxLinearRegulator(p, wxID_ANY, "", wxPoint(0, 0), s, wxNO_BORDER);
     },
     [](wxWindow* c) { static_cast<pwxLinearRegulator*>(c)->SetValue(40); },
     PaintThroughHooks<pwxLinearRegulator>},
    {"LCDDisplay",
     [](wxWindow* p, const wxSize& s) { return new pwxLCDDisplay(p, wxPoint(0, 0), s); },
     [](wxWindow* c) { static_cast<pwxLCDDisplay*>(c)->SetValue("-12.34"); },
     PaintThroughHooks<pwxLCDDisplay>},
    {"LCDClock", [](wxWindow* p, const wxSize& s) { return new pwxLCDClock(p, wxPoint(0, 0), s); },
     [](wxWindow* c) {
         static_cast<pwxLCDClock*>(c)->ShowTime(wxDateTime(1, wxDateTime::Jan, 2020, 12, 34, 56));
     },
     PaintThroughHooks<pwxLCDClock>},
    {"BmpCheckBox",
     [](wxWindow* p, const wxSize& s) {
         return new pwxBmpCheckBox(p, wxID_ANY, "", LentBitmap(), LentBitmap(), LentBitmap(),
                                   LentBitmap(), wxPoint(0, 0), s, wxNO_BORDER);
     },
     // It has no value a program sets: its only setting stands in.
     [](wxWindow* c) { static_cast<pwxBmpCheckBox*>(c)->ShowHoverFrame(true); },
     PaintThroughHooks<pwxBmpCheckBox>},
    {"BmpSwitcher",
     [](wxWindow* p, const wxSize& s) {
         auto* switcher = new pwxBmpSwitcher(p, wxID_ANY, "", wxPoint(0, 0), s, 0);
         switcher->AddBitmap(new wxBitmap(*LentBitmap()));
         switcher->AddBitmap(new wxBitmap(*LentBitmap()));
         return switcher;
     },
     [](wxWindow* c) { static_cast<pwxBmpSwitcher*>(c)->SetState(1); },
     PaintThroughHooks<pwxBmpSwitcher>},
};

std::string KindName(const testing::TestParamInfo<ControlKind>& row)
{
    return row.param.name;
}

// --- A control collapsed beside its siblings --------------------------------------------------

const wxSize kCollapsedShapes[] = {wxSize(0, 60), wxSize(60, 0)};

class Collapsed : public testing::TestWithParam<ControlKind>
{};

TEST_P(Collapsed, LeavesItsSiblingsPaintedAndReportsNoDrawingFailure)
{
    for ( const wxSize& shape : kCollapsedShapes )
    {
        SCOPED_TRACE(testing::Message() << "collapsed to " << shape.x << " x " << shape.y);
        pwxtest::TestFrame frame(wxSize(400, 300));
        wxWindow* panel = frame.Parent();
        const wxRect buttonRect(10, 10, 100, 30);
        const wxRect labelRect(10, 50, 100, 20);
        const wxRect meterRect(10, 80, 150, 30);
        // First, so that the siblings are drawn after it in the window's repaint.
        wxWindow* control = GetParam().create(panel, wxSize(80, 60));
        GetParam().setValue(control);
        control->Move(200, 10);
        auto* button = new wxButton(panel, wxID_ANY, "Sibling", buttonRect.GetPosition(),
                                    buttonRect.GetSize());
        auto* label = new wxStaticText(panel, wxID_ANY, "Sibling", labelRect.GetPosition(),
                                       labelRect.GetSize());
        auto* meter = new pwxLinearMeter(panel, wxID_ANY, "", meterRect.GetPosition(),
                                         meterRect.GetSize(), 0);
        meter->ShowValueText(false);
        meter->ShowLimits(false);
        meter->SetValue(50);
        ASSERT_TRUE(frame.ShowAndWaitForPaint(meter));
        const std::vector<wxWindow*> siblings = {button, label, meter};

        // The siblings as they are painted without the collapsed control among them, having
        // been hidden once as below: hiding the window that has the focus takes the focus
        // from it, and Windows draws a button's focus.
        control->Hide();
        for ( wxWindow* sibling : siblings )
            sibling->Hide();
        for ( wxWindow* sibling : siblings )
            sibling->Show();
        panel->Refresh();
        panel->Update();
        const wxImage alone = pwxtest::ReadClient(panel);

        // Gone from the screen, so that only the repaint under test can bring them back.
        for ( wxWindow* sibling : siblings )
            sibling->Hide();
        panel->Refresh();
        panel->Update();
        for ( wxWindow* sibling : siblings )
            sibling->Show();

        control->SetSize(shape);
        control->Show();
        StderrCapture capture;
        panel->Refresh();
        panel->Update();
        const std::string reported = capture.Finish();
        const wxImage beside = pwxtest::ReadClient(panel);

        EXPECT_EQ(reported.find("drawing failure"), std::string::npos) << reported;
        for ( const wxRect& sibling : {buttonRect, labelRect, meterRect} )
        {
            EXPECT_TRUE(SamePixels(beside, alone, sibling))
                << "sibling at " << sibling.x << ", " << sibling.y << " not painted";
        }
        // Inside the meter's border, half way along: its bar.
        EXPECT_EQ(PixelAt(beside, meterRect.x + 20, meterRect.y + 15), *wxGREEN);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryControl, Collapsed, testing::ValuesIn(kKinds), KindName);

// --- Sizes past what the toolkit can picture --------------------------------------------------

// No area either way, larger than any screen within X11's limits, and past cairo's side.
const wxSize kExtremeSizes[] = {wxSize(0, 0),         wxSize(0, 60),        wxSize(60, 0),
                                wxSize(30000, 30000), wxSize(40000, 40000), wxSize(70000, 100)};

class ExtremeSize : public testing::TestWithParam<ControlKind>
{};

// A paint of every kind, on the screen and through the hooks into a small picture; any wx
// assertion fails the test, a crash ends it.
void PaintEveryWay(const ControlKind& kind, wxWindow* control, const wxSize& client)
{
    control->Refresh();
    control->Update();
    wxBitmap small(40, 40, 24);
    wxMemoryDC dc(small);
    kind.paintTo(control, dc, client);
}

TEST_P(ExtremeSize, ConstructedAtItPaintsWithoutFault)
{
    const ControlKind& kind = GetParam();
    for ( const wxSize& size : kExtremeSizes )
    {
        SCOPED_TRACE(testing::Message() << "constructed at " << size.x << " x " << size.y);
        pwxtest::TestFrame frame(wxSize(400, 300), true);
        wxWindow* control = kind.create(frame.Parent(), size);
        control->SetSize(size);
        kind.setValue(control);
        pwxtest::Pump(50);
        PaintEveryWay(kind, control, size);
        PaintEveryWay(kind, control, control->GetClientSize());
    }
}

TEST_P(ExtremeSize, ResizedToItPaintsWithoutFaultAndPaintsAgainWhenBack)
{
    const ControlKind& kind = GetParam();
    pwxtest::TestFrame frame(wxSize(400, 300));
    wxWindow* control = kind.create(frame.Parent(), wxSize(80, 60));
    kind.setValue(control);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(control));
    for ( const wxSize& size : kExtremeSizes )
    {
        SCOPED_TRACE(testing::Message() << "resized to " << size.x << " x " << size.y);
        control->SetSize(size);
        kind.setValue(control);
        pwxtest::Pump(20);
        PaintEveryWay(kind, control, size);
        PaintEveryWay(kind, control, control->GetClientSize());
    }
    control->SetSize(wxSize(80, 60));
    PaintEveryWay(kind, control, wxSize(80, 60));
}

INSTANTIATE_TEST_SUITE_P(EveryControl, ExtremeSize, testing::ValuesIn(kKinds), KindName);

// A control past the limit beside a sibling: the rest of the window is drawn.
TEST(PastThePictureLimit, AControlLeavesItsSiblingPaintedAndReportsNoDrawingFailure)
{
    pwxtest::TestFrame frame(wxSize(400, 300));
    wxWindow* panel = frame.Parent();
    const wxRect meterRect(10, 80, 150, 30);
    auto* meter =
        new pwxLinearMeter(panel, wxID_ANY, "", meterRect.GetPosition(), meterRect.GetSize(), 0);
    meter->ShowValueText(false);
    meter->ShowLimits(false);
    meter->SetValue(50);
    auto* huge = new pwxBmpCheckBox(panel, wxID_ANY, "", LentBitmap(), LentBitmap(), LentBitmap(),
                                    LentBitmap(), wxPoint(200, 10), wxSize(80, 60), wxNO_BORDER);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(meter));

    huge->SetSize(wxSize(70000, 100));
    StderrCapture capture;
    panel->Refresh();
    panel->Update();
    const std::string reported = capture.Finish();

    EXPECT_EQ(reported.find("drawing failure"), std::string::npos) << reported;
    EXPECT_EQ(PixelAt(pwxtest::ReadClient(panel), meterRect.x + 20, meterRect.y + 15), *wxGREEN);
}

// --- Sizes below zero --------------------------------------------------------------------------

// A side below zero, as a host's arithmetic may give (a width less a margin wider than it),
// counts as zero, as zero itself stays; -1 (wxDefaultCoord) keeps its meaning, the best size.
struct NegativeSize
{
    wxSize given;
    wxSize expected;  // -1: the best size's side
};

const NegativeSize kNegativeSizes[] = {
    {wxSize(-20, 60), wxSize(0, 60)}, {wxSize(60, -5), wxSize(60, 0)},
    {wxSize(-20, -20), wxSize(0, 0)}, {wxSize(INT_MIN, -1), wxSize(0, -1)},
    {wxSize(0, 60), wxSize(0, 60)},
};

class BelowZero : public testing::TestWithParam<ControlKind>
{};

wxSize Expected(const NegativeSize& size, const wxSize& best)
{
    return wxSize(size.expected.x == -1 ? best.x : size.expected.x,
                  size.expected.y == -1 ? best.y : size.expected.y);
}

TEST_P(BelowZero, ASizeCountsAsZeroWithoutACriticalWhenConstructedOrResized)
{
    const ControlKind& kind = GetParam();
    pwxtest::TestFrame frame(wxSize(400, 300), true);
    wxWindow* panel = frame.Parent();
    const wxRect meterRect(10, 80, 150, 30);
    auto* meter =
        new pwxLinearMeter(panel, wxID_ANY, "", meterRect.GetPosition(), meterRect.GetSize(), 0);
    meter->ShowValueText(false);
    meter->ShowLimits(false);
    meter->SetValue(50);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(meter));
    // Not left over the meter: a sibling's pixels show through a face's free pixels only
    // where the toolkit draws siblings into one surface, as GTK does and Windows does not.
    wxWindow* atDefault = kind.create(panel, wxDefaultSize);
    const wxSize best = atDefault->GetBestSize();
    atDefault->Destroy();

    for ( const NegativeSize& size : kNegativeSizes )
    {
        SCOPED_TRACE(testing::Message() << "given " << size.given.x << " x " << size.given.y);
        StderrCapture capture;
        wxWindow* made = kind.create(panel, size.given);
        const wxSize madeSize = made->GetSize();
        const wxSize madeBest = made->GetBestSize();
        wxWindow* resized = kind.create(panel, wxSize(40, 40));
        resized->SetSize(size.given);
        const wxSize resizedSize = resized->GetSize();
        kind.setValue(made);
        kind.setValue(resized);
        panel->Refresh();
        panel->Update();
        const std::string reported = capture.Finish();

        EXPECT_EQ(reported.find("CRITICAL"), std::string::npos) << reported;
        EXPECT_EQ(reported.find("drawing failure"), std::string::npos) << reported;
        EXPECT_EQ(Expected(size, best), madeSize);
        EXPECT_GE(madeBest.x, 0);
        EXPECT_GE(madeBest.y, 0);
        // SetSize() keeps the side it is given -1 for as it was.
        EXPECT_EQ(Expected(size, wxSize(40, 40)), resizedSize);
        EXPECT_EQ(PixelAt(pwxtest::ReadClient(panel), meterRect.x + 20, meterRect.y + 15),
                  *wxGREEN);
        made->Destroy();
        resized->Destroy();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryControl, BelowZero, testing::ValuesIn(kKinds), KindName);

// --- The default border --------------------------------------------------------------------

// Made with style 0, as a designer or an XRC file without a style makes them.
const std::pair<const char*, std::function<wxWindow*(wxWindow* parent, long style)>>
    kStyledKinds[] = {
        {"AngularMeter",
         [](wxWindow* p, long style) {
             return new pwxAngularMeter(p, wxID_ANY, "", wxPoint(0, 0), wxSize(60, 60), style);
         }},
        {"LinearMeter",
         [](wxWindow* p, long style) {
             return new pwxLinearMeter(p, wxID_ANY, "", wxPoint(0, 0), wxSize(60, 60), style);
         }},
        {"AngularRegulator",
         [](wxWindow* p, long style) {
             return new pwxAngularRegulator(p, wxID_ANY, "", wxPoint(0, 0), wxSize(60, 60), style);
         }},
        {"LinearRegulator",
         [](wxWindow* p, long style) {
             return new pwxLinearRegulator(p, wxID_ANY, "", wxPoint(0, 0), wxSize(60, 60), style);
         }},
        {"BmpCheckBox",
         [](wxWindow* p, long style) {
             return new pwxBmpCheckBox(p, wxID_ANY, "", LentBitmap(), LentBitmap(), LentBitmap(),
                                       LentBitmap(), wxPoint(0, 0), wxSize(60, 60), style);
         }},
        {"BmpSwitcher",
         [](wxWindow* p, long style) {
             return new pwxBmpSwitcher(p, wxID_ANY, "", wxPoint(0, 0), wxSize(60, 60), style);
         }},
};

TEST(DefaultBorder, IsNoneForEveryControlMadeWithStyleZero)
{
    pwxtest::TestFrame frame(wxSize(400, 300), true);
    for ( const auto& kind : kStyledKinds )
    {
        wxWindow* control = kind.second(frame.Parent(), 0);
        EXPECT_EQ(control->GetBorder(), wxBORDER_NONE) << kind.first;
        EXPECT_EQ(control->GetClientSize(), control->GetSize()) << kind.first;
        control->Destroy();
    }
}

TEST(DefaultBorder, IsTheOneAControlOfTheToolkitsKindIsAskedFor)
{
    pwxtest::TestFrame frame(wxSize(400, 300), true);
    for ( const auto& kind : kStyledKinds )
    {
        wxWindow* control = kind.second(frame.Parent(), wxBORDER_THEME);
        if ( control->IsKindOf(wxCLASSINFO(wxControl)) )
        {
            EXPECT_EQ(control->GetBorder(), wxBORDER_THEME) << kind.first;
        }
        control->Destroy();
    }
}

// --- The ends of int in the arithmetic that takes a client size -------------------------------

const int kEnds[] = {INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX};

TEST(ClientSizeAtTheEndsOfInt, PlacesTheBarAndTheLabelsWithoutOverflow)
{
    // Under the undefined-behaviour sanitizer an overflow ends the run; here the results are
    // held to what a window can have.
    const wxSize text(20, 10);
    for ( int w : kEnds )
    {
        for ( int h : kEnds )
        {
            const wxSize client(w, h);
            for ( bool horizontal : {true, false} )
            {
                for ( int length : {INT_MIN, -1, 0, 5, INT_MAX} )
                {
                    const wxRect bar =
                        pwx::linearmeter::BarRect(horizontal, length, length == 5, client);
                    EXPECT_LE(std::abs(static_cast<long long>(bar.GetBottom())), 1LL << 26);
                    pwx::linearregulator::BarRect(horizontal, length, false, client);
                    pwx::linearmeter::TagStrokeAt(horizontal, length, client);
                    pwx::linearmeter::TagLabelOrigin(horizontal, length, text, client);
                }
                pwx::linearmeter::InnerLength(horizontal, client);
                pwx::linearmeter::MinimumLabelOrigin(horizontal, text, client);
                const wxPoint max = pwx::linearmeter::MaximumLabelOrigin(horizontal, text, client);
                EXPECT_LE(std::abs(static_cast<long long>(max.x)), 1LL << 26);
                pwx::linearmeter::MinimumLabelOrigin(horizontal, wxSize(w, h), wxSize(20, 10));
                pwx::linearmeter::MaximumLabelOrigin(horizontal, wxSize(w, h), wxSize(20, 10));
            }
            pwx::linearmeter::ValueTextOrigin(text, client);
            pwx::linearmeter::ValueTextOrigin(client, text);
        }
    }
}

TEST(ClientSizeAtTheEndsOfInt, FitsTheReadOutWithoutOverflow)
{
    const pwx::lcddisplay::Geometry geometry;
    for ( int w : kEnds )
    {
        for ( int h : kEnds )
        {
            for ( int digits : {0, 1, 6, INT_MAX} )
            {
                const pwx::lcddisplay::Fit fit =
                    pwx::lcddisplay::FitToClient(geometry, digits, wxSize(w, h));
                // A client without area has nothing to show: no scale to draw at.
                if ( w <= 0 || h <= 0 )
                {
                    EXPECT_FALSE(fit.scale > 0.0) << w << " x " << h;
                }
                EXPECT_GE(fit.origin.x, 0);
                EXPECT_GE(fit.origin.y, 0);
            }
        }
    }
}

}  // namespace
