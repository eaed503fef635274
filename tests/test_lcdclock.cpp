#include <pwx/lcdclock.h>
#include <pwx/detail/painting.h>

#include "recordingdc.h"
#include "wxtest.h"

#include <gtest/gtest.h>

#include <cstdlib>

using pwxtest::DrawCall;

namespace {

using Clock = pwxtest::RefreshRecorder<pwxLCDClock>;

wxDateTime LocalTime(int hour, int minute, int second, int day = 22)
{
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), wxDateTime::Dec, 2026,
                      static_cast<wxDateTime::wxDateTime_t>(hour),
                      static_cast<wxDateTime::wxDateTime_t>(minute),
                      static_cast<wxDateTime::wxDateTime_t>(second));
}

bool LooksLikeATimeOfDay(const wxString& text)
{
    if ( text.length() != 8 || text[2] != ':' || text[5] != ':' )
        return false;
    for ( int i : {0, 1, 3, 4, 6, 7} )
    {
        if ( !wxIsdigit(text[i]) )
            return false;
    }
    return text.Left(2) < "24" && text.Mid(3, 2) < "60" && text.Mid(6, 2) < "61";
}

}  // namespace

class LcdClock : public testing::Test
{
protected:
    LcdClock()
        : m_clock(new Clock(m_frame, wxPoint(0, 0), wxSize(140, 40)))
    {
    }

    pwxtest::TestFrame m_frame;
    Clock* m_clock;
};

TEST_F(LcdClock, StartsStoppedBlankOnSixCellsAtTheEpoch)
{
    EXPECT_FALSE(m_clock->IsRunning());
    EXPECT_EQ(m_clock->GetNumberDigits(), 6);
    EXPECT_EQ(m_clock->GetValue(), "");
    EXPECT_EQ(m_clock->GetLastShownTime(), wxDateTime(static_cast<time_t>(0)));
    EXPECT_TRUE(m_clock->HasFlag(wxSUNKEN_BORDER));
    EXPECT_TRUE(m_clock->GetRefreshes().empty());
}

TEST_F(LcdClock, ATickShowsANewSecondAndRepaintsWithoutErase)
{
    m_clock->ShowTime(LocalTime(9, 5, 30));
    EXPECT_EQ(m_clock->GetValue(), "09:05:30");
    EXPECT_EQ(m_clock->GetLastShownTime(), LocalTime(9, 5, 30));
    ASSERT_EQ(m_clock->GetRefreshes().size(), 1u);
    EXPECT_FALSE(m_clock->GetRefreshes()[0].eraseBackground);
}

TEST_F(LcdClock, TwoTicksWithinTheSameSecondRepaintOnce)
{
    m_clock->ShowTime(LocalTime(12, 34, 56));
    m_clock->SetValue("overwritten");
    m_clock->ClearRefreshes();
    m_clock->ShowTime(LocalTime(12, 34, 56));
    EXPECT_TRUE(m_clock->GetRefreshes().empty());
    EXPECT_EQ(m_clock->GetValue(), "overwritten") << "nothing changes";
}

TEST_F(LcdClock, ShowsEveryChangeOfTime)
{
    const struct
    {
        wxDateTime time;
        const char* shown;
    } ticks[] = {
        {LocalTime(23, 59, 58), "23:59:58"},   {LocalTime(23, 59, 59), "23:59:59"},
        {LocalTime(0, 0, 0, 23), "00:00:00"},   // midnight
        {LocalTime(0, 0, 0, 24), "00:00:00"},   // same time of day, another day
        {LocalTime(22, 0, 0, 23), "22:00:00"},  // the system clock set back
    };
    for ( const auto& tick : ticks )
    {
        m_clock->ClearRefreshes();
        m_clock->ShowTime(tick.time);
        EXPECT_EQ(m_clock->GetValue(), tick.shown);
        EXPECT_EQ(m_clock->GetRefreshes().size(), 1u) << tick.shown;
    }
}

TEST_F(LcdClock, IgnoresAnInvalidTime)
{
    m_clock->ShowTime(wxInvalidDateTime);
    EXPECT_EQ(m_clock->GetValue(), "");
    EXPECT_TRUE(m_clock->GetRefreshes().empty());
}

TEST_F(LcdClock, DrawsEachColonCellAsTwoLitDots)
{
    m_clock->SetNumberDigits(8);
    m_clock->ShowTime(LocalTime(12, 34, 56));

    const pwx::lcddisplay::Geometry geometry;
    pwxtest::RecordingDC dc(wxSize(445, 90));
    pwx::detail::PaintHooks::Draw(*m_clock, dc, wxSize(445, 90));
    // Six digit cells of eight shapes and two colon cells of two dots.
    const std::vector<DrawCall> calls = dc.GetCalls();
    ASSERT_EQ(calls.size(), 6u * 8u + 2u * 2u);
    const std::vector<DrawCall> ellipses = dc.CallsOf(DrawCall::Ellipse);
    for ( int cell : {2, 5} )
    {
        const wxPoint origin = geometry.CellOrigin(cell, 8);
        int dots = 0;
        for ( const DrawCall& ellipse : ellipses )
        {
            if ( ellipse.rect.GetSize() == wxSize(20, 20) && ellipse.rect.x == origin.x + 10 )
            {
                EXPECT_EQ(ellipse.brushColour, wxColour(0, 255, 0)) << "lit";
                ++dots;
            }
        }
        EXPECT_EQ(dots, 2) << "cell " << cell;
    }
}

TEST_F(LcdClock, CountsTheCurrentTimeToTheSecond)
{
    const wxDateTime before = wxDateTime::Now();
    const wxDateTime now = pwx::lcdclock::CurrentLocalTime();
    const wxDateTime after = wxDateTime::Now();
    EXPECT_EQ(now.GetMillisecond(), 0);
    EXPECT_TRUE(now.IsBetween(before, after)) << now.FormatISOCombined();
}

TEST_F(LcdClock, TheRealTimerShowsTheTimeAfterStart)
{
    m_clock->SetNumberDigits(8);
    m_clock->Start();
    EXPECT_TRUE(m_clock->IsRunning());
    EXPECT_EQ(m_clock->GetValue(), "") << "nothing before the first tick";

    ASSERT_TRUE(pwxtest::PumpUntil([&] { return !m_clock->GetValue().empty(); }, 1500))
        << "a tick within about half a second";
    EXPECT_TRUE(LooksLikeATimeOfDay(m_clock->GetValue())) << m_clock->GetValue();
    EXPECT_EQ(m_clock->GetValue(), m_clock->GetLastShownTime().FormatISOTime());
    const wxTimeSpan lag = wxDateTime::Now() - m_clock->GetLastShownTime();
    EXPECT_LE(std::abs(lag.GetSeconds().ToLong()), 2);

    // Restarting keeps it running.
    m_clock->Start();
    EXPECT_TRUE(m_clock->IsRunning());
}

TEST(LcdClockLifetime, DestroyedWhileRunningGetsNoMoreTicks)
{
    pwxtest::TestFrame frame;
    auto* clock = new pwxLCDClock(frame, wxPoint(0, 0), wxSize(140, 40));
    clock->Start();
    pwxtest::Pump(600);
    delete clock;
    pwxtest::Pump(1100);  // two more periods: a tick reaching the freed clock would crash here
    SUCCEED();
}
