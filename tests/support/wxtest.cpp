#include "wxtest.h"

#include "pixelbounds.h"

#include <pwx/bmpcheckbox.h>

#include <wx/brush.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/evtloop.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/pen.h>
#include <wx/utils.h>
#ifdef __WXMSW__
#include <wx/msw/private.h>
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

namespace pwxtest {

namespace {

// A wx assertion is a test failure; the default handler opens a dialog, which would block
// a run without a user for ever.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& msg)
{
    // A non-fatal failure: the test body goes on after the assertion and may report more.
    ADD_FAILURE_AT(file.utf8_str(), line)
        << "wx assertion in " << func << ": " << cond << " " << msg;
}

// The safety net under every test: a modal dialog that no test expected fails the test and
// is closed at once instead of hanging the run. A test's own recorder is asked first.
class UnexpectedDialogHook : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        wxString text = dialog->GetTitle();
        if ( auto* box = wxDynamicCast(dialog, wxMessageDialog) )
            text << ": " << box->GetMessage();
        ADD_FAILURE() << "unexpected modal dialog " << text;
        ++m_shown;
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}

public:
    int Shown() const { return m_shown; }

private:
    int m_shown = 0;
};

}  // namespace

int RunWxTests(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if ( GTEST_FLAG_GET(list_tests) )
        return RUN_ALL_TESTS();

    // Quieter, and fewer leak reports from the accessibility bridge.
    if ( !wxGetEnv("NO_AT_BRIDGE", nullptr) )
        wxSetEnv("NO_AT_BRIDGE", "1");

    // An X server busy with many test processes starting at once may refuse a connection for a
    // moment, and the toolkit gives up at the first refusal: it is asked again for a while.
    bool started = false;
    for ( int attempt = 0; attempt < 40 && !started; ++attempt )
    {
        if ( attempt > 0 )
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        started = wxEntryStart(argc, argv);
    }
    if ( !started )
    {
        fprintf(stderr, "wxWidgets could not start (is there an X display?)\n");
        return 2;
    }
    wxSetAssertHandler(FailOnAssert);
    if ( !wxTheApp->CallOnInit() )
    {
        wxEntryCleanup();
        fprintf(stderr, "the application's OnInit failed\n");
        return 2;
    }

    int result;
    UnexpectedDialogHook safetyNet;
    safetyNet.Register();
    {
        // The tests pump events through Yield(), which wxMSW carries out only inside an active
        // event loop: one is made active, not run, for the whole run.
        wxGUIEventLoop loop;
        wxEventLoopActivator active(&loop);
        result = RUN_ALL_TESTS();
    }

    // Windows that tests destroyed are deleted at idle time. The net stays until the end: a
    // report left in the log window would open its dialog here, where nothing closes it, and
    // the run would hang instead of failing.
    const int shownInTests = safetyNet.Shown();
    wxTheApp->ProcessIdle();
    wxTheApp->OnExit();
    safetyNet.Unregister();
    if ( safetyNet.Shown() != shownInTests )
    {
        fprintf(stderr, "a dialog opened after the last test\n");
        result = 1;
    }
    wxEntryCleanup();
    return result;
}

void Pump(int ms)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    // The body runs before the time is checked, so even Pump(0) handles pending events once.
    do
    {
        // With true, a call made while another yield is in progress returns quietly instead of
        // asserting.
        wxTheApp->Yield(true);
        wxMilliSleep(2);
    } while ( std::chrono::steady_clock::now() < end );
}

// Asks before pumping, so a condition that already holds returns true without handling any event.
bool PumpUntil(const std::function<bool()>& done, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while ( !done() )
    {
        if ( std::chrono::steady_clock::now() >= end )
            return done();
        wxTheApp->Yield(true);
        wxMilliSleep(2);
    }
    return true;
}

// A wxFrame stretches its only child over the client area, so the panel needs no sizer.
TestFrame::TestFrame(const wxSize& clientSize, bool show)
    : m_frame(new wxFrame(nullptr, wxID_ANY, "test", wxPoint(0, 0), wxDefaultSize))
    , m_panel(new wxPanel(m_frame, wxID_ANY))
{
    m_frame->SetClientSize(clientSize);
    if ( show )
        ShowAndWaitForPaint();
}

TestFrame::~TestFrame()
{
    // Destroy() would put off a top-level window's deletion until idle time; delete removes the
    // frame and its children now.
    delete m_frame;
    // Let the X server forget the window before the next test shows one in the same place.
    wxTheApp->Yield(true);
}

bool TestFrame::ShowAndWaitForPaint(wxWindow* window)
{
    if ( !window )
        window = m_frame;
    bool painted = false;
    // Kept in a variable because wx finds a functor to unbind by its address; an identical second
    // lambda would not match. Skip() lets the window's own paint handler run.
    auto onPaint = [&painted](wxPaintEvent& event) {
        painted = true;
        event.Skip();
    };
    window->Bind(wxEVT_PAINT, onPaint);
    m_frame->Show();
    m_frame->Raise();
    const bool ok = PumpUntil([&painted] { return painted; });
    // Needed even after a timeout, since the handler refers to a local variable of this call.
    window->Unbind(wxEVT_PAINT, onPaint);
    // Let the rest of the frame finish its first paint too.
    Pump(20);
    return ok;
}

wxImage PaintOffScreen(const wxSize& size, const wxColour& background,
                       const std::function<void(wxDC&)>& draw)
{
    wxBitmap bitmap(size.x, size.y, 24);
    {
        // The inner block ends the DC's hold on the bitmap before the bitmap is converted.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(background));
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

wxSize DefaultFontExtent(const wxString& text)
{
    // A memory DC needs a bitmap to be usable; its size does not affect the measurement.
    wxBitmap bitmap(1, 1, 24);
    wxMemoryDC dc(bitmap);
    return dc.GetTextExtent(text);
}

// Draws the text alone on a plain picture of the same size and compares the two inside the text's
// rectangle, clipped to the picture. An empty result means a match.
std::string DefaultFontTextDifference(const wxImage& picture, const wxString& text,
                                      const wxPoint& origin, const wxColour& colour,
                                      const wxColour& background)
{
    const wxImage alone = PaintOffScreen(picture.GetSize(), background, [&](wxDC& dc) {
        dc.SetTextForeground(colour);
        dc.DrawText(text, origin);
    });
    wxRect area(origin, DefaultFontExtent(text));
    area.Intersect(wxRect(picture.GetSize()));
    int ink = 0;
    for ( int y = area.GetTop(); y <= area.GetBottom(); ++y )
    {
        for ( int x = area.GetLeft(); x <= area.GetRight(); ++x )
        {
            if ( PixelAt(alone, x, y) != background )
                ++ink;
            if ( PixelAt(picture, x, y) != PixelAt(alone, x, y) )
            {
                return wxString::Format("\"%s\" differs first at (%d, %d)", text, x, y)
                    .ToStdString();
            }
        }
    }
    // Without the ink count, text lying outside the picture or drawn in the background colour
    // would pass: with an empty area the loops never run and no pixel can differ.
    return ink > 0 ? std::string() : "\"" + text.ToStdString() + "\" has no ink there";
}

wxImage CaptureClient(wxWindow* window)
{
    // Refresh() marks the whole window as stale and Update() paints it before returning, so the
    // read below sees current content.
    window->Refresh();
    window->Update();
    return ReadClient(window);
}

namespace {

// Copies the client area of @a window, of @a size, into @a target as the screen shows it.
// Windows mirrors what is copied out of a right-to-left window, as it mirrors the window's
// coordinates: such a window is read where it lies in its top-level window, which the tests
// lay out left to right.
void CopyClient(wxWindow* window, const wxSize& size, wxDC& target)
{
#ifdef __WXMSW__
    wxWindow* top = wxGetTopLevelParent(window);
    if ( window->GetLayoutDirection() == wxLayout_RightToLeft && top && top != window &&
         top->GetLayoutDirection() != wxLayout_RightToLeft )
    {
        RECT client;
        ::GetClientRect(GetHwndOf(window), &client);
        // Mapped as a rectangle, the two corners are put back in order from a mirrored window.
        ::MapWindowPoints(GetHwndOf(window), GetHwndOf(top), reinterpret_cast<POINT*>(&client), 2);
        wxClientDC source(top);
        target.Blit(0, 0, size.x, size.y, &source, client.left, client.top);
        return;
    }
#endif
    wxClientDC source(window);
    target.Blit(0, 0, size.x, size.y, &source, 0, 0);
}

}  // namespace

wxImage ReadClient(wxWindow* window)
{
    const wxSize size = window->GetClientSize();
    wxBitmap bitmap(size.x, size.y, 24);
    {
        wxMemoryDC target(bitmap);
        CopyClient(window, size, target);
    }
    return bitmap.ConvertToImage();
}

std::string PartialRepaintDifference(wxWindow* window)
{
    // Paints just what the caller had invalidated. The full repaint below is the reference, so a
    // difference means that the partial one missed or misdrew something.
    window->Update();
    const wxImage partial = ReadClientDevicePixels(window);
    window->Refresh();
    window->Update();
    return FirstDifference(partial, ReadClientDevicePixels(window));
}

wxImage ReadClientDevicePixels(wxWindow* window)
{
    const wxSize size = window->GetClientSize();
    wxBitmap bitmap;
#ifdef __WXMSW__
    // A window's coordinates are already its screen's pixels there, at any DPI.
    const double scale = window->GetContentScaleFactor();
#else
    const double scale = window->GetDPIScaleFactor();
#endif
    bitmap.CreateWithDIPSize(size, scale, 24);
    {
        wxMemoryDC target(bitmap);
        CopyClient(window, size, target);
    }
    return bitmap.ConvertToImage();
}

// Scans row by row from the top left; an empty string means that the pictures are equal.
std::string FirstDifference(const wxImage& a, const wxImage& b)
{
    if ( a.GetSize() != b.GetSize() )
        return "the sizes differ";
    for ( int y = 0; y < a.GetHeight(); ++y )
    {
        for ( int x = 0; x < a.GetWidth(); ++x )
        {
            if ( PixelAt(a, x, y) != PixelAt(b, x, y) )
                return wxString::Format("first at (%d, %d)", x, y).ToStdString();
        }
    }
    return {};
}

int DifferentPixels(const wxImage& a, const wxImage& b)
{
    // Two invalid images count as equal, and one invalid image counts as a single difference.
    if ( !a.IsOk() || !b.IsOk() )
        return a.IsOk() == b.IsOk() ? 0 : 1;
    if ( a.GetSize() != b.GetSize() )
        return a.GetWidth() * a.GetHeight() + 1;
    int different = 0;
    for ( int y = 0; y < a.GetHeight(); ++y )
        for ( int x = 0; x < a.GetWidth(); ++x )
            different += PixelAt(a, x, y) != PixelAt(b, x, y);
    return different;
}

// Red, green and blue alone are read, so the comparisons built on this ignore alpha and mask.
wxColour PixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

int DarkPixels(const wxImage& image)
{
    int dark = 0;
    for ( int y = 0; y < image.GetHeight(); ++y )
    {
        for ( int x = 0; x < image.GetWidth(); ++x )
            dark += PixelAt(image, x, y).GetLuminance() < 0.3;
    }
    return dark;
}

wxColour StripeAt(int y)
{
    static const wxColour stripes[] = {{200, 120, 40}, {40, 120, 200}};
    return stripes[(y / 2) % 2];
}

void StripeParent(wxWindow* parent)
{
    parent->Bind(wxEVT_PAINT, [parent](wxPaintEvent&) {
        wxPaintDC dc(parent);
        dc.SetPen(*wxTRANSPARENT_PEN);
        for ( int y = 0; y < parent->GetClientSize().y; y += 2 )
        {
            dc.SetBrush(wxBrush(StripeAt(y)));
            dc.DrawRectangle(0, y, parent->GetClientSize().x, 2);
        }
    });
}

StraightPaintedWindow::StraightPaintedWindow(wxWindow* parent, const wxPoint& pos,
                                             const wxSize& size, const wxColour& background,
                                             Draw draw)
    : wxWindow(parent, wxID_ANY, pos, size, wxSUNKEN_BORDER)
    , m_draw(std::move(draw))
{
    SetBackgroundColour(background);
    // The event is not skipped, so this drawing is the whole paint. The size handed over is the
    // client size, which excludes the sunken border.
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        m_draw(dc, GetClientSize());
    });
}

std::string EdgeOnlyDifference(const wxImage& shown, const wxImage& reference, int maxStep)
{
    // CompareAtEdges() takes the reference first, the reverse of this function's order.
    const EdgeDeparture departure = CompareAtEdges(reference, shown, maxStep);
    return departure.Holds()
               ? std::string()
               : std::to_string(departure.faults) + " pixels break the rule, " + departure.first;
}

EventCounter::EventCounter(wxEvtHandler* handler, wxEventType type, int id)
    : m_handler(handler)
    , m_type(type)
    , m_id(id)
{
    // The tag lets Bind() accept an event type known only at run time. The handler must outlive
    // the counter, whose destructor unbinds with the same type and id.
    m_handler->Bind(wxEventTypeTag<wxEvent>(m_type), &EventCounter::OnEvent, this, m_id);
}

EventCounter::~EventCounter()
{
    m_handler->Unbind(wxEventTypeTag<wxEvent>(m_type), &EventCounter::OnEvent, this, m_id);
}

void EventCounter::OnEvent(wxEvent& event)
{
    // Counted before the callback, which therefore sees the new values; Skip() then lets other
    // handlers have the event.
    ++m_count;
    m_lastId = event.GetId();
    m_lastObject = event.GetEventObject();
    if ( m_callback )
        m_callback(event);
    event.Skip();
}

RemovingOwner::RemovingOwner(wxEvtHandler* owner, wxEventType type, Removal removal)
    : m_owner(owner)
    , m_type(type)
    , m_removal(removal)
{
    m_owner->Bind(wxEventTypeTag<wxEvent>(m_type), &RemovingOwner::OnEvent, this);
}

RemovingOwner::~RemovingOwner()
{
    m_owner->Unbind(wxEventTypeTag<wxEvent>(m_type), &RemovingOwner::OnEvent, this);
}

void RemovingOwner::OnEvent(wxEvent& event)
{
    // The owner's own mouse events are not notifications.
    if ( event.GetEventObject() == m_owner )
    {
        event.Skip();
        return;
    }
    ++m_count;
    m_lastId = event.GetId();
    // Kept for comparing addresses, as the sender may be deleted below.
    m_lastObject = event.GetEventObject();
    wxWindow* sender = wxDynamicCast(event.GetEventObject(), wxWindow);
    if ( !sender )
        return;
    // The event is left unskipped, so no further handler gets it from a sender that may be gone.
    switch ( m_removal )
    {
        case Removal::Keep: break;
        // The sender is still inside its own event dispatch here, so its code must not touch its
        // members afterwards.
        case Removal::Delete: delete sender; break;
        // For a child window this also deletes at once; a top-level window waits for idle time.
        case Removal::Destroy: sender->Destroy(); break;
    }
}

void PrintTo(Removal removal, std::ostream* os)
{
    switch ( removal )
    {
        case Removal::Keep: *os << "Keep"; break;
        case Removal::Delete: *os << "Delete"; break;
        case Removal::Destroy: *os << "Destroy"; break;
    }
}

MessageBoxRecorder::MessageBoxRecorder(int answer)
    : m_answer(answer)
{
    // A new hook goes ahead of those registered earlier, so this one answers before the run's
    // safety net does.
    Register();
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    Unregister();
}

// Message boxes are stored with text, title and style, while other dialogs are just counted; both
// get the same answer.
int MessageBoxRecorder::Enter(wxDialog* dialog)
{
    if ( auto* box = wxDynamicCast(dialog, wxMessageDialog) )
        m_shown.push_back({box->GetMessage(), box->GetTitle(), box->GetMessageDialogStyle()});
    else
        ++m_otherDialogs;
    return m_answer;
}

void MessageBoxRecorder::Exit(wxDialog* WXUNUSED(dialog))
{
}

pwxBmpCheckBox* MakeSolidCheckBox(wxWindow* parent, wxWindowID id, const wxPoint& pos)
{
    // Each picture is one flat 60 x 30 colour, so a single pixel tells which of the four is shown.
    const auto solid = [](const wxColour& colour) {
        wxBitmap bitmap(60, 30, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(wxBrush(colour));
            dc.Clear();
        }
        return wxBitmapBundle(bitmap);
    };
    return new pwxBmpCheckBox(parent, id, "", solid(wxColour(200, 40, 0)),
                              solid(wxColour(0, 160, 60)), solid(wxColour(220, 80, 20)),
                              solid(wxColour(20, 190, 90)), pos, wxDefaultSize, wxNO_BORDER);
}

wxMouseEvent MakeMouseEvent(wxWindow* window, wxEventType type, int x, int y, bool leftDown)
{
    wxMouseEvent event(type);
    event.m_x = x;
    event.m_y = y;
    event.m_leftDown = leftDown;
    // Handlers bound to an id, and those that ask for the sender, need both of these set.
    event.SetEventObject(window);
    event.SetId(window->GetId());
    return event;
}

bool SendMouse(wxWindow* window, wxEventType type, int x, int y, bool leftDown)
{
    wxMouseEvent event = MakeMouseEvent(window, type, x, y, leftDown);
    // Runs the handlers before returning. GetEventHandler() includes handlers pushed onto the
    // window, and the result is false if none handled the event or all skipped it.
    return window->GetEventHandler()->ProcessEvent(event);
}

namespace {

// The caches keep their entries in a protected list; a derived class may name it.
struct GdiListAccess : wxGDIObjListBase
{
    static size_t Count(const wxGDIObjListBase& cache)
    {
        // Naming the member through the derived class satisfies protected access, and the
        // resulting pointer to member applies to any base object. No GdiListAccess is ever
        // created.
        return (cache.*(&GdiListAccess::list)).GetCount();
    }
};

}  // namespace

const std::vector<wxEventType>& EveryMouseEventType()
{
    // The wxEVT_ constants get their values at run time, so the list is built on the first call,
    // not during static initialisation.
    static const std::vector<wxEventType> types = {
        wxEVT_LEFT_DOWN,    wxEVT_LEFT_UP,       wxEVT_LEFT_DCLICK,  wxEVT_MIDDLE_DOWN,
        wxEVT_MIDDLE_UP,    wxEVT_MIDDLE_DCLICK, wxEVT_RIGHT_DOWN,   wxEVT_RIGHT_UP,
        wxEVT_RIGHT_DCLICK, wxEVT_MOTION,        wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW,
        wxEVT_MOUSEWHEEL};
    return types;
}

size_t CachedPenCount()
{
    // The list gains an entry when a new pen is asked of it, so compare the counts before and
    // after painting.
    return GdiListAccess::Count(*wxThePenList);
}

size_t CachedBrushCount()
{
    return GdiListAccess::Count(*wxTheBrushList);
}

}  // namespace pwxtest

// Global like wxColour itself, so that GoogleTest finds it by argument-dependent lookup. The int
// casts print numbers, such as (200, 40, 0), instead of characters.
void PrintTo(const wxColour& colour, std::ostream* os)
{
    *os << "(" << int(colour.Red()) << ", " << int(colour.Green()) << ", " << int(colour.Blue())
        << ")";
}
