#include "pwx/lcdclock.h"

#include <wx/time.h>

#include <ctime>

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

wxBEGIN_EVENT_TABLE(pwxLCDClock, pwxLCDDisplay)
    EVT_TIMER(pwx::lcdclock::kTimerId, pwxLCDClock::OnTimer)
wxEND_EVENT_TABLE()

pwxLCDClock::pwxLCDClock(wxWindow* parent, const wxPoint& pos, const wxSize& size)
    : pwxLCDDisplay(parent, pos, size)
    , m_lastShown(static_cast<time_t>(0))
{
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
    if ( !now.IsValid() || now == m_lastShown )
        return;
    SetValue(now.FormatISOTime());
    m_lastShown = now;
}

void pwxLCDClock::OnTimer(wxTimerEvent& WXUNUSED(event))
{
    ShowTime(pwx::lcdclock::CurrentLocalTime());
}
