#ifndef PWX_LCDCLOCK_H
#define PWX_LCDCLOCK_H

#include "pwx/lcddisplay.h"

#include <wx/datetime.h>
#include <wx/timer.h>
#include <pwx/export.h>

namespace pwx::lcdclock {

/// Identifier of the clock's update timer.
constexpr int kTimerId = 3001;
/// The update period: twice a second, so a new second shows at most about half a second late.
constexpr int kTimerPeriodMs = 500;
/// The cells that HH:MM:SS takes, each colon one of its own.
constexpr int kTimeCells = 8;

/// The local time of day now, to the second, from the system clock.
PWX_EXPORT wxDateTime CurrentLocalTime();

}  // namespace pwx::lcdclock

/// An LCD read-out that shows the local time as HH:MM:SS and, once started, keeps it current.
///
/// Each colon takes a cell of its own, drawn as two lit dots, so the whole time takes
/// kTimeCells cells. A clock made with wxDefaultSize (or a side of -1) has them from the start,
/// unless its host set a number of cells before Create(); one made with a size of its own starts
/// with the read-out's six, which show the rightmost six characters, until SetNumberDigits(8).
/// The cells are blank until the first tick after Start(), and for ever without it.
///
/// The timer fires every kTimerPeriodMs milliseconds; a tick shows the time only when its
/// second differs from the one shown (a system clock set back shows the earlier time at once),
/// so the clock repaints at most once a second. Destroying the clock stops its timer. The best
/// client size is the read-out's for kTimeCells cells, or for its number of cells when that is
/// more (178 x 36), so a clock made with wxDefaultSize has room for the time whatever
/// SetNumberDigits() is given after; fewer cells stand centred in it. The rest is the
/// read-out's: the time shows in order under a right-to-left layout, and like clocks and
/// read-outs share their cell pictures.
class PWX_EXPORT pwxLCDClock : public pwxLCDDisplay
{
public:
    /// Creates the read-out as pwxLCDDisplay does, wxDefaultSize taking the clock's best size; a
    /// null @a parent gives a clock without a window that still starts, ticks and changes its
    /// text, never painting it. The timer is not started and no text is set.
    pwxLCDClock(wxWindow* parent, const wxPoint& pos, const wxSize& size);
    /// No window, as one made without a parent until Create().
    pwxLCDClock();
    /// Makes the window of a default-constructed clock, as the constructor does: the clock then
    /// paints exactly as one made in one step, and one started before keeps its timer running.
    /// False, and no window, for a null @a parent or when the toolkit makes none. Call it once.
    bool Create(wxWindow* parent, const wxPoint& pos, const wxSize& size);
    ~pwxLCDClock() override;

    /// Starts the updates, or restarts them when they already run: the first tick comes one
    /// period after the call, and the text stays as it is until then.
    void Start();
    /// Whether Start has been called and the clock's timer runs.
    bool IsRunning() const { return m_timer.IsRunning(); }

    /// What a tick does with @a now: when it differs from the time last shown, shows it as
    /// HH:MM:SS (a repaint without erase) and remembers it. Ignored, the text and the time last
    /// shown kept: an invalid time; the epoch while nothing else has been shown (the clock starts
    /// by remembering it); a time the toolkit cannot write as a local time of day, one whose
    /// local day begins before 24 November 4714 BC (proleptic Gregorian, Julian day 0) or, east
    /// of UTC, one whose local time passes the end of wxDateTime's 64-bit count of milliseconds.
    void ShowTime(const wxDateTime& now);
    /// The time whose text was last shown; the epoch before the first.
    const wxDateTime& GetLastShownTime() const { return m_lastShown; }

protected:
    /// The read-out's best size for its cells, never fewer than the kTimeCells that HH:MM:SS
    /// takes.
    wxSize DoGetBestClientSize() const override;

private:
    void OnTimer(wxTimerEvent& event);

    wxTimer m_timer;
    wxDateTime m_lastShown;

    wxDECLARE_DYNAMIC_CLASS(pwxLCDClock);
    wxDECLARE_EVENT_TABLE();
};

#endif  // PWX_LCDCLOCK_H
