#include "pwx/lcdclock.h"

#include <wx/time.h>

#include <algorithm>
#include <climits>
#include <ctime>

namespace {

constexpr long long kMillisecondsPerDay = 86400000;
// The epoch's midnight lies this many days after the midnight that begins the day of Julian
// day number 0 (24 November 4714 BC in the proleptic Gregorian calendar, the year -4713).
constexpr long long kDaysFromJulianDayZero = 2440588;

// The toolkit's constants for its arithmetic of Julian day numbers (datetime.cpp): the day
// number of the noon before the epoch's midnight, and what its Gregorian conversion adds to a
// day number before it multiplies the sum by 4.
constexpr long long kEpochJulianDay = 2440587;
constexpr long long kJulianDayOffset = 32046;
// The last local day, counted from the epoch's, whose date the toolkit can work out: it does so
// in long, in which four times the day number and offset must fit. With a 32-bit long (Windows)
// that day lies in the year 1,465,102; with a 64-bit one, far past the end of the count.
constexpr long long kLastDatedDay = LONG_MAX / 4 + 1 - kEpochJulianDay - kJulianDayOffset;
// Whether that day ends before the count does, and the local time that begins the next (held
// within the count where it does not, so that no constant overflows).
constexpr bool kDatesEndFirst = kLastDatedDay < LLONG_MAX / kMillisecondsPerDay;
constexpr long long kFirstUndatedTime =
    (std::min(kLastDatedDay, LLONG_MAX / kMillisecondsPerDay - 1) + 1) * kMillisecondsPerDay;

// Whether the toolkit can write @a time as a local time of day. Beyond the C library's range
// it takes the local time as the time plus the zone's standard offset, in its 64-bit count of
// milliseconds, and derives the date from the Julian day number of the local midnight: it
// asserts for a day before that of Julian day 0, a sum past the end of the count wraps round to
// a time of day that is not the one given (or to an assertion), and so does a day past the
// last it can date in a long. Every bound is reckoned here in 64 bits, whatever a long holds.
bool CanWrite(const wxDateTime& time)
{
    if ( !time.IsValid() )
        return false;
    const long long value = time.GetValue().GetValue();
    const long long offset =
        static_cast<long long>(wxDateTime::TimeZone(wxDateTime::Local).GetOffset()) * 1000;
    if ( (offset > 0 && value > LLONG_MAX - offset) || (offset < 0 && value < LLONG_MIN - offset) )
        return false;
    const long long local = value + offset;
    if ( kDatesEndFirst && local >= kFirstUndatedTime )
        return false;
    return local >= -kDaysFromJulianDayZero * kMillisecondsPerDay;
}

}  // namespace

namespace pwx::lcdclock {

wxDateTime CurrentLocalTime()
{
    const std::time_t now = std::time(nullptr);
    struct tm fields;
    if ( !wxLocaltime_r(&now, &fields) )
        return wxDateTime(static_cast<time_t>(now));
    return wxDateTime(fields);
}

}  // namespace pwx::lcdclock

wxIMPLEMENT_DYNAMIC_CLASS(pwxLCDClock, pwxLCDDisplay);

wxBEGIN_EVENT_TABLE(pwxLCDClock, pwxLCDDisplay)
    EVT_TIMER(pwx::lcdclock::kTimerId, pwxLCDClock::OnTimer)
wxEND_EVENT_TABLE()

pwxLCDClock::pwxLCDClock(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : pwxLCDClock()
{
    Create(parent, pos, size);
}

pwxLCDClock::pwxLCDClock()
    : m_lastShown(static_cast<time_t>(0))
{
}

bool pwxLCDClock::Create(wxWindow* parent, const wxPoint& pos, const wxSize& size)
{
    // A clock left to its best size is one whose host expects it to show the time: the
    // read-out's usual six cells would show ":MM:SS".
    const wxSize usable = pwx::detail::NonNegativeSize(size);
    if ( usable.x == wxDefaultCoord || usable.y == wxDefaultCoord )
        SetDefaultNumberDigits(pwx::lcdclock::kTimeCells);
    // Called once the clock is whole (from its constructor's body at the earliest), the
    // read-out's Create sizes it by the clock's own best size.
    return pwxLCDDisplay::Create(parent, pos, size);
}

wxSize pwxLCDClock::DoGetBestClientSize() const
{
    return BestClientSizeFor(std::max(pwx::lcdclock::kTimeCells, GetNumberDigits()));
}

pwxLCDClock::~pwxLCDClock()
{
    if ( m_timer.IsRunning() )
        m_timer.Stop();
}

void pwxLCDClock::Start()
{
    m_timer.SetOwner(this, pwx::lcdclock::kTimerId);
    m_timer.Start(pwx::lcdclock::kTimerPeriodMs, wxTIMER_CONTINUOUS);
}

void pwxLCDClock::ShowTime(const wxDateTime& now)
{
    if ( !CanWrite(now) || now == m_lastShown )
        return;
    SetValue(now.FormatISOTime());
    m_lastShown = now;
}

void pwxLCDClock::OnTimer(wxTimerEvent& WXUNUSED(event))
{
    ShowTime(pwx::lcdclock::CurrentLocalTime());
}
