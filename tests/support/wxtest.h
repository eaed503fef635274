#ifndef PWXTEST_WXTEST_H
#define PWXTEST_WXTEST_H

// Helpers shared by the GUI tests: start-up, a parent frame, pumping the event loop, painting
// and reading pixels back, counting events, answering message boxes, recording repaints.

#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/event.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/window.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

class pwxBmpCheckBox;
class wxDC;

namespace pwxtest {

/// Starts wx, runs every test and shuts wx down. The test binary's main calls this after its
/// wxIMPLEMENT_APP_NO_MAIN. Listing the tests does not start wx, so tests can be discovered
/// without a display.
int RunWxTests(int argc, char** argv);

/// Runs the event loop (input, timers, paints, idle, CallAfter) for about @a ms milliseconds.
void Pump(int ms = 20);

/// Runs the event loop until @a done returns true or @a timeoutMs has passed; returns done().
bool PumpUntil(const std::function<bool()>& done, int timeoutMs = 3000);

/// A top-level frame at the screen's top left with the given client size, filled by a panel
/// that parents the controls under test (a frame would stretch a lone child over its client
/// area). Shown on request; destroyed (immediately, not at idle time) with the object.
class TestFrame
{
public:
    explicit TestFrame(const wxSize& clientSize = wxSize(400, 300), bool show = false);
    ~TestFrame();
    TestFrame(const TestFrame&) = delete;
    TestFrame& operator=(const TestFrame&) = delete;

    wxFrame* Get() const { return m_frame; }
    wxFrame* operator->() const { return m_frame; }
    /// The panel to create controls in.
    wxWindow* Parent() const { return m_panel; }
    operator wxWindow*() const { return m_panel; }

    /// Shows the frame and pumps until @a window (default: the frame) has had its first paint.
    /// Returns false if no paint arrived.
    bool ShowAndWaitForPaint(wxWindow* window = nullptr);

private:
    wxFrame* m_frame;
    wxWindow* m_panel;
};

/// Paints into a 24-bit off-screen bitmap of @a size, first cleared to @a background, and
/// returns the picture.
wxImage PaintOffScreen(const wxSize& size, const wxColour& background,
                       const std::function<void(wxDC&)>& draw);

/// Repaints @a window synchronously and reads its client area back from the screen.
/// The window must be shown and not covered by another window.
wxImage CaptureClient(wxWindow* window);
/// The client area of @a window as it is on the screen now, repainting nothing.
wxImage ReadClient(wxWindow* window);
/// ReadClient() in the screen's device pixels: on a screen of scale 2, an image twice the
/// client size on each side. The same as ReadClient() at scale 1.
wxImage ReadClientDevicePixels(wxWindow* window);
/// Lets the repaint that @a window has asked for happen (whatever part of it was invalidated),
/// reads its screen in device pixels, then repaints the whole window and reads it again:
/// FirstDifference() of the two, empty when a partial repaint left the screen as a full one.
std::string PartialRepaintDifference(wxWindow* window);

/// Where two pictures first differ ("first at (x, y)", or "the sizes differ"); empty when
/// they are alike.
std::string FirstDifference(const wxImage& a, const wxImage& b);
/// The number of pixels in which two pictures differ: more than all of them when their sizes
/// differ, 0 for two pictures that are both not ok.
int DifferentPixels(const wxImage& a, const wxImage& b);

/// The colour of pixel (x, y) of @a image.
wxColour PixelAt(const wxImage& image, int x, int y);
/// How many pixels of @a image are dark (luminance below 0.3): the ink of text drawn on a light
/// ground, to tell text that was painted from text that was not.
int DarkPixels(const wxImage& image);

/// The colour of the stripes StripeParent() paints at row @a y: two colours, two rows each.
wxColour StripeAt(int y);
/// Makes @a parent paint horizontal stripes (StripeAt()) over its whole client area: a picture
/// of its own, which a box of any one colour in a child would hide.
void StripeParent(wxWindow* parent);

/// The size of @a text in the font a fresh memory context has before anything selects one:
/// the context's default font, which a control's text is in when it selects none.
wxSize DefaultFontExtent(const wxString& text);

/// Compares @a picture, within the extent of @a text at @a origin, with @a text drawn there
/// alone by a fresh memory context in its default font and @a colour over @a background.
/// Empty when every pixel there is the same (and the text has ink), else what differs. Text
/// in another font, or elsewhere, differs: the fonts installed do not matter, since both
/// pictures are drawn with them.
std::string DefaultFontTextDifference(const wxImage& picture, const wxString& text,
                                      const wxPoint& origin, const wxColour& colour,
                                      const wxColour& background);

/// A window that paints by calling @a draw with its wxPaintDC and client size, straight to the
/// window with no buffer or kept picture: the reference for a control's on-screen pixels. Made
/// with a sunken border and @a background, as the controls that it stands in for.
class StraightPaintedWindow : public wxWindow
{
public:
    using Draw = std::function<void(wxDC& dc, const wxSize& client)>;
    StraightPaintedWindow(wxWindow* parent, const wxPoint& pos, const wxSize& size,
                          const wxColour& background, Draw draw);

private:
    Draw m_draw;
};

/// CompareAtEdges() (pixelbounds.h) of @a shown against @a reference with the bound
/// @a maxStep, told as text: empty when the rule holds, otherwise how many pixels break it
/// and the first of them.
std::string EdgeOnlyDifference(const wxImage& shown, const wxImage& reference, int maxStep);

/// Counts the events of one type (and optionally one identifier) that reach a handler.
/// Binds in the constructor and unbinds in the destructor. Each event is skipped, so the
/// handler's own processing goes on as if the counter were not there.
class EventCounter
{
public:
    EventCounter(wxEvtHandler* handler, wxEventType type, int id = wxID_ANY);
    ~EventCounter();
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int GetCount() const { return m_count; }
    /// Identifier and event object of the most recent event (wxID_NONE / null before any).
    int GetLastId() const { return m_lastId; }
    wxObject* GetLastObject() const { return m_lastObject; }
    /// Called for each event before it is skipped, e.g. to read a control's state as the
    /// owner's handler would.
    void OnEach(std::function<void(wxEvent&)> callback) { m_callback = std::move(callback); }
    void Reset() { m_count = 0; }

private:
    void OnEvent(wxEvent& event);

    wxEvtHandler* m_handler;
    wxEventType m_type;
    int m_id;
    int m_count = 0;
    int m_lastId = wxID_NONE;
    wxObject* m_lastObject = nullptr;
    std::function<void(wxEvent&)> m_callback;
};

/// What an owner does with the control that sent it an event, from inside its handler.
enum class Removal
{
    Keep,    ///< nothing: the control goes on as usual
    Delete,  ///< deletes it
    Destroy  ///< calls its Destroy(), which deletes a child window at once
};

/// An owner's handler for the events of one type that reach @a owner: for each one sent by
/// another window (the event object), it records the event and then does @a removal to that
/// window, as a host that rebuilds its controls on a notification does. The event is not
/// skipped. Binds in the constructor and unbinds in the destructor.
class RemovingOwner
{
public:
    RemovingOwner(wxEvtHandler* owner, wxEventType type, Removal removal);
    ~RemovingOwner();
    RemovingOwner(const RemovingOwner&) = delete;
    RemovingOwner& operator=(const RemovingOwner&) = delete;

    int GetCount() const { return m_count; }
    /// Identifier and event object of the most recent event (wxID_NONE / null before any).
    int GetLastId() const { return m_lastId; }
    wxObject* GetLastObject() const { return m_lastObject; }

private:
    void OnEvent(wxEvent& event);

    wxEvtHandler* m_owner;
    wxEventType m_type;
    Removal m_removal;
    int m_count = 0;
    int m_lastId = wxID_NONE;
    wxObject* m_lastObject = nullptr;
};

void PrintTo(Removal removal, std::ostream* os);

/// Answers every modal dialog shown while it exists with @a answer and records the message
/// boxes among them, so a test can check what the user would have been told without blocking.
class MessageBoxRecorder : public wxModalDialogHook
{
public:
    struct Shown
    {
        wxString message;
        wxString caption;
        long style;  ///< the message dialog's style: buttons and icon
    };

    explicit MessageBoxRecorder(int answer = wxID_OK);
    ~MessageBoxRecorder() override;

    const std::vector<Shown>& GetShown() const { return m_shown; }
    /// Dialogs that were not message boxes.
    int GetOtherDialogs() const { return m_otherDialogs; }

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    int m_answer;
    std::vector<Shown> m_shown;
    int m_otherDialogs = 0;
};

/// One call to wxWindow::Refresh.
struct RefreshCall
{
    bool eraseBackground;
    bool wholeWindow;  ///< no rectangle was given
    wxRect rect;       ///< the rectangle given; empty for the whole window
};

/// A control that records its calls to Refresh (and still refreshes), to prove which
/// operations repaint and how.
template <class Control>
class RefreshRecorder : public Control
{
public:
    using Control::Control;

    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override
    {
        m_refreshes.push_back({eraseBackground, rect == nullptr, rect ? *rect : wxRect()});
        Control::Refresh(eraseBackground, rect);
    }

    const std::vector<RefreshCall>& GetRefreshes() const { return m_refreshes; }
    void ClearRefreshes() { m_refreshes.clear(); }

private:
    std::vector<RefreshCall> m_refreshes;
};

/// A step of a table of new values: the value, and whether the moving parts move a few pixels
/// at most for it, so that its repaint must cover less than half the client area.
struct ValueStep
{
    int value;
    bool small = false;
};

/// How a control is to ask for the repaint of a new value: how many rectangles (at least, at
/// most) and whether each is the whole window (a focused regulator's, which repaints whole).
struct RepaintsAsked
{
    size_t least = 0;
    size_t most = SIZE_MAX;
    bool wholeWindow = false;
};

/// Passes each step's value to @a set (a SetValue of @a control, or a drag, or a key) in turn;
/// after each, checks that the control asked for the repaints @a asked says, that a small
/// step's rectangles cover less than half the client area, and that the screen, once that
/// repaint has happened, is as a full repaint leaves it (PartialRepaintDifference()). Empty
/// when every step passes, else what failed first.
template <class Control, class Set>
std::string ValueStepsDifference(RefreshRecorder<Control>& control,
                                 const std::vector<ValueStep>& steps, Set set,
                                 const RepaintsAsked& asked = {})
{
    const wxSize client = control.GetClientSize();
    for ( const ValueStep& step : steps )
    {
        const std::string which = "value " + std::to_string(step.value);
        control.ClearRefreshes();
        set(step.value);
        const std::vector<RefreshCall>& calls = control.GetRefreshes();
        if ( calls.size() < asked.least || calls.size() > asked.most )
            return which + " asked for " + std::to_string(calls.size()) + " repaints";
        long area = 0;
        for ( const RefreshCall& call : calls )
        {
            if ( call.wholeWindow != asked.wholeWindow )
                return which + (call.wholeWindow ? " repainted the whole window"
                                                 : " repainted part of the window");
            area += long(call.rect.width) * call.rect.height;
        }
        if ( step.small && !asked.wholeWindow && area >= long(client.x) * client.y / 2 )
            return which + " repainted " + std::to_string(area) + " pixels for a small step";
        const std::string difference = PartialRepaintDifference(&control);
        if ( !difference.empty() )
            return "after " + which + ": " + difference;
    }
    return std::string();
}

/// ValueStepsDifference() for @a values, none of them small, each repainted in part only.
template <class Control, class Set>
std::string PartialRepaintsDifference(RefreshRecorder<Control>& control,
                                      const std::vector<int>& values, Set set)
{
    std::vector<ValueStep> steps;
    for ( const int value : values )
        steps.push_back({value});
    return ValueStepsDifference(control, steps, set);
}

/// A check box at @a pos of @a parent, of the best size, without a border, whose four 60 x 30
/// bundles (kept by value) are solid: red when pressed, green when released, each a little
/// lighter while the mouse is over it.
pwxBmpCheckBox* MakeSolidCheckBox(wxWindow* parent, wxWindowID id, const wxPoint& pos);

/// A mouse event of @a type at (@a x, @a y) in @a window's client coordinates, with the left
/// button held as given, addressed to @a window.
wxMouseEvent MakeMouseEvent(wxWindow* window, wxEventType type, int x, int y, bool leftDown);

/// Dispatches a mouse event to @a window as the toolkit would; returns whether a handler
/// consumed it (did not skip).
bool SendMouse(wxWindow* window, wxEventType type, int x, int y, bool leftDown);

/// Every kind of mouse event a control's mouse handler can be sent: the three buttons' down,
/// up and double click, motion, entering, leaving and the wheel.
const std::vector<wxEventType>& EveryMouseEventType();

/// Number of pens in the toolkit's shared pen cache (wxThePenList), to show that painting
/// creates no pens beyond the first paint's.
size_t CachedPenCount();
/// Number of brushes in the toolkit's shared brush cache (wxTheBrushList).
size_t CachedBrushCount();

}  // namespace pwxtest

/// Colours in test failure messages as (r, g, b) rather than as bytes.
void PrintTo(const wxColour& colour, std::ostream* os);

#endif  // PWXTEST_WXTEST_H
