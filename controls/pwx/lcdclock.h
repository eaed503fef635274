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

/// An LCD read-out that shows the local time as HH:MM:SS and keeps it current by itself once
/// started.
///
/// The text is eight characters, so the full time needs eight cells. A clock made with
/// wxDefaultSize (or a side of -1) has them from the start, unless its host has set a number of
/// cells before Create(); one made with a size of its own starts with the read-out's usual six,
/// which show the rightmost six characters, until SetNumberDigits(8). Each colon takes a
/// cell of its own, drawn as two lit dots. Until the first tick after Start, and for ever if Start
/// is never called, the clock shows blank cells.
///
/// The clock's timer fires every kTimerPeriodMs milliseconds; a tick changes the text, and so
/// repaints, only when the second differs from the one shown, so the clock repaints at most once
/// a second. Any difference counts: a system clock set back shows the earlier time at once.
/// Destroying the clock stops its timer, so no tick reaches a clock that is gone. The timer is
/// the clock's only addition: it paints as the read-out, sharing the cell pictures of its look
/// with every clock and read-out that shows the same.
///
/// Its best client size is the read-out's for the eight cells of the whole time
/// (pwx::lcddisplay::BestClientSize: 178 x 36), or for its number of cells when that is more,
/// so a clock made with wxDefaultSize has room for HH:MM:SS whatever SetNumberDigits is given
/// after; with fewer cells they stand centred in that room. Under a right-to-left layout it
/// shows the time in order, 12:34:56 as 12:34:56, as the read-out does.
class PWX_EXPORT pwxLCDClock : public pwxLCDDisplay
{
public:
    /// Creates the read-out as pwxLCDDisplay does (wxDefaultSize taking the clock's best size),
    /// so a null @a parent gives a clock without a window; it still starts, ticks and changes
    /// its text, never painting it. The timer is not started and no text is set.
    pwxLCDClock(wxWindow* parent, const wxPoint& pos, const wxSize& size);
    /// No window: Create() makes it (two-step creation, or creation by class name). Until then
    /// the clock is as one made without a parent.
    pwxLCDClock();
    /// Makes the window of a default-constructed clock, as the constructor with the same
    /// arguments does (which is the default constructor, then this), wxDefaultSize taking the
    /// clock's best size: the clock then paints exactly as one made in one step. A clock started
    /// before the call keeps its timer running. False, and no window, for a null @a parent or
    /// when the toolkit makes none. Call it once.
    bool Create(wxWindow* parent, const wxPoint& pos, const wxSize& size);
    ~pwxLCDClock() override;

    /// Starts the updates, or restarts them when they already run: the first tick comes one
    /// period after the call, and the text stays as it is until then.
    void Start();
    /// Whether Start has been called and the clock's timer runs.
    bool IsRunning() const { return m_timer.IsRunning(); }

    /// What a tick does with the time @a now: when it differs from the time last shown, shows
    /// it as HH:MM:SS (a repaint without erase) and remembers it; otherwise does nothing. An
    /// invalid time is ignored, and so is the epoch itself while no other time has been shown,
    /// since it is what the clock starts by remembering. So is a valid time that the toolkit
    /// cannot write as a local time of day: one whose local day begins before 24 November
    /// 4714 BC (the proleptic Gregorian year -4713, the day of Julian day number 0), or, east of
    /// UTC, one so late that the local time passes the end of wxDateTime's 64-bit count of
    /// milliseconds. The text and the time last shown then stay as they were.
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
