#include <pwx/lcdclock.h>
#include <pwx/detail/painting.h>

#include "recordingdc.h"
#include "wxtest.h"

#include <gtest/gtest.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stopwatch.h>
#include <wx/time.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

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

// The first time puts colons where blank cells stood, which paint only their dots: that
// repaint erases. Every tick after it repaints without.
TEST_F(LcdClock, ATickShowsANewSecondAndRepaintsWithoutEraseOnceTheColonsStand)
{
    m_clock->ShowTime(LocalTime(9, 5, 30));
    EXPECT_EQ(m_clock->GetValue(), "09:05:30");
    EXPECT_EQ(m_clock->GetLastShownTime(), LocalTime(9, 5, 30));
    ASSERT_EQ(m_clock->GetRefreshes().size(), 1u);
    EXPECT_TRUE(m_clock->GetRefreshes()[0].eraseBackground);

    m_clock->ClearRefreshes();
    m_clock->ShowTime(LocalTime(9, 5, 31));
    EXPECT_EQ(m_clock->GetValue(), "09:05:31");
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

// Valid times far from now. The toolkit writes a time of day from the first local day of
// Julian day number 0 on, and only while the local time fits its 64-bit count of milliseconds;
// a wx assertion fails the test.
namespace {

wxDateTime FromMilliseconds(long long milliseconds)
{
    return wxDateTime(wxLongLong(milliseconds));
}

// Midnight, local time, that begins 24 November 4714 BC (the proleptic Gregorian year -4713),
// the day of Julian day 0.
wxDateTime FirstMomentOfJulianDayZero()
{
    return wxDateTime(24, wxDateTime::Nov, -4713, 0, 0, 0);
}

// How far the local time of far-away times lies east of UTC, as the toolkit takes it.
long long LocalOffsetMilliseconds()
{
    return static_cast<long long>(wxDateTime::TimeZone(wxDateTime::Local).GetOffset()) * 1000;
}

// The last local day, from the epoch's, whose date the toolkit works out in a long: four times
// its Julian day number (the epoch's midnight ends day 2440587) plus 32046 fits one.
constexpr long long kLastDatedDay = LONG_MAX / 4 + 1 - 2440587 - 32046;
constexpr long long kMillisecondsPerDay = 86400000;

// Whether that day comes before the end of the toolkit's count of milliseconds, as with a
// 32-bit long (Windows).
bool EndsBeforeTheCount()
{
    return kLastDatedDay < LLONG_MAX / kMillisecondsPerDay;
}

// The local time of that day's last millisecond, held within the count.
long long EndOfTheLastDatedDay()
{
    return (std::min(kLastDatedDay, LLONG_MAX / kMillisecondsPerDay - 1) + 1) *
               kMillisecondsPerDay -
           1;
}

// The latest time the toolkit can write: the last millisecond it can count, unless west of
// UTC, where that one's local time is still within the count; or the last millisecond of the
// last day it can date, where that comes first.
wxDateTime LatestLocalTime()
{
    if ( EndsBeforeTheCount() )
        return FromMilliseconds(EndOfTheLastDatedDay() - LocalOffsetMilliseconds());
    return FromMilliseconds(LLONG_MAX - std::max(0LL, LocalOffsetMilliseconds()));
}

// Its time of day: 2^63 - 1 ms after a midnight is 07:12:55, the local time west of UTC lies
// the zone's offset before it; the end of the last day that can be dated is 23:59:59.
wxString LatestLocalTimeOfDay()
{
    if ( EndsBeforeTheCount() )
        return "23:59:59";
    const long long offset = std::min(0LL, LocalOffsetMilliseconds()) / 1000;
    const long long seconds = ((7 * 60 + 12) * 60 + 55 + offset % 86400 + 86400) % 86400;
    return wxString::Format("%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60,
                            seconds % 60);
}

struct FarTimeCase
{
    const char* name;
    std::function<wxDateTime()> time;
    std::function<wxString()> shown;  // empty: ignored
};

void PrintTo(const FarTimeCase& c, std::ostream* os)
{
    *os << c.name;
}

const FarTimeCase kFarTimes[] = {
    {"TheFirstMomentOfJulianDayZero", FirstMomentOfJulianDayZero, [] { return "00:00:00"; }},
    {"OneMillisecondEarlier",
     [] { return FirstMomentOfJulianDayZero() - wxTimeSpan::Milliseconds(1); }, nullptr},
    {"JulianDayMinusOneBillion", [] { return wxDateTime(-1e9); }, nullptr},
    {"TheEarliestValidTime", [] { return FromMilliseconds(LLONG_MIN + 1); }, nullptr},
    {"TheLatestTime", LatestLocalTime, LatestLocalTimeOfDay},
};

}  // namespace

class LcdClockFarTime : public LcdClock, public testing::WithParamInterface<FarTimeCase>
{};

TEST_P(LcdClockFarTime, ShowsATimeOnlyWhereTheToolkitCanWriteIt)
{
    const wxDateTime before = LocalTime(9, 5, 30);
    m_clock->ShowTime(before);
    const wxDateTime faraway = GetParam().time();
    ASSERT_TRUE(faraway.IsValid());
    m_clock->ShowTime(faraway);
    if ( GetParam().shown )
    {
        EXPECT_EQ(m_clock->GetValue(), GetParam().shown());
        EXPECT_EQ(m_clock->GetLastShownTime(), faraway);
        EXPECT_EQ(m_clock->GetRefreshes().size(), 2u);
    }
    else
    {
        EXPECT_EQ(m_clock->GetValue(), "09:05:30") << "the text stays as it was";
        EXPECT_EQ(m_clock->GetLastShownTime(), before);
        EXPECT_EQ(m_clock->GetRefreshes().size(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Boundaries, LcdClockFarTime, testing::ValuesIn(kFarTimes),
                         [](const testing::TestParamInfo<FarTimeCase>& row) {
                             return std::string(row.param.name);
                         });

// East of UTC the local time of the latest times passes the end of the count; the build runs
// this test a second time in such a zone.
TEST_F(LcdClock, IgnoresATimeWhoseLocalTimeIsPastTheEndOfTheCount)
{
    const long long offset = LocalOffsetMilliseconds();
    if ( offset <= 0 )
        GTEST_SKIP() << "no time lies past the end here: the zone is not east of UTC";
    if ( EndsBeforeTheCount() )
        GTEST_SKIP() << "the last day the toolkit can date ends before the count (a long of 32 "
                        "bits): IgnoresATimePastTheLastDayTheToolkitCanDate holds the bound";
    m_clock->ShowTime(LatestLocalTime());
    ASSERT_EQ(m_clock->GetValue(), "07:12:55");
    m_clock->ShowTime(FromMilliseconds(LLONG_MAX - offset + 1));
    EXPECT_EQ(m_clock->GetValue(), "07:12:55");
    m_clock->ShowTime(FromMilliseconds(LLONG_MAX));
    EXPECT_EQ(m_clock->GetValue(), "07:12:55");
    EXPECT_EQ(m_clock->GetLastShownTime(), LatestLocalTime());
}

// With a 32-bit long the toolkit dates no day past its last (and wraps round or asserts there),
// long before the end of its count of milliseconds.
TEST_F(LcdClock, IgnoresATimePastTheLastDayTheToolkitCanDate)
{
    if ( !EndsBeforeTheCount() )
        GTEST_SKIP() << "a long holds every day the count reaches here";
    m_clock->ShowTime(LatestLocalTime());
    ASSERT_EQ(m_clock->GetValue(), "23:59:59");
    for ( const wxTimeSpan& later : {wxTimeSpan::Milliseconds(1), wxTimeSpan::Seconds(1),
                                     wxTimeSpan::Days(1), wxTimeSpan::Days(400 * 365)} )
    {
        SCOPED_TRACE(later.GetMilliseconds().ToString());
        m_clock->ShowTime(LatestLocalTime() + later);
        EXPECT_EQ(m_clock->GetValue(), "23:59:59");
        EXPECT_EQ(m_clock->GetLastShownTime(), LatestLocalTime());
    }
    EXPECT_EQ(m_clock->GetRefreshes().size(), 1u);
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

namespace {

// The local calendar fields of @a seconds since the epoch as the C library gives them.
bool LocalFields(std::time_t seconds, struct tm& fields)
{
#ifdef _WIN32
    return localtime_s(&fields, &seconds) == 0;
#else
    return localtime_r(&seconds, &fields) != nullptr;
#endif
}

// How many seconds east of UTC the local @a fields of @a seconds since the epoch lie.
long SecondsEastOfUtc(std::time_t seconds, struct tm fields)
{
#ifdef _WIN32
    // The fields read back as UTC's give the local time as a count, of which UTC's is the rest.
    return static_cast<long>(_mkgmtime(&fields) - seconds);
#else
    (void)seconds;
    return fields.tm_gmtoff;
#endif
}

// The local time of day at @a seconds since the epoch as the C library gives it, HH:MM:SS.
wxString LocalTimeOfDay(std::time_t seconds)
{
    struct tm fields;
    EXPECT_TRUE(LocalFields(seconds, fields));
    char text[16];
    std::strftime(text, sizeof(text), "%H:%M:%S", &fields);
    return text;
}

// Ticks as they reach the clock, before the clock's own handler: the period and repetition of
// the timer that sent each, and what the clock showed until then.
struct Tick
{
    int interval;
    bool oneShot;
    wxString shownBefore;
    std::time_t at;  // the system time as the tick arrived
};

}  // namespace

// Several ticks in a row, counted as they reach the clock: each comes from the clock's timer
// of 500 ms that repeats, four of them arrive in about two seconds (with a period of a second
// they would take four seconds, a one-shot timer never sends a second), and each shows the
// local time it came at.
TEST_F(LcdClock, TheRealTimerTicksTwiceASecondAndShowsEachNewSecond)
{
    m_clock->SetNumberDigits(8);
    m_clock->ClearRefreshes();
    std::vector<Tick> ticks;
    pwxtest::EventCounter counter(m_clock, wxEVT_TIMER, pwx::lcdclock::kTimerId);
    counter.OnEach([&](wxEvent& event) {
        const wxTimerEvent& tick = static_cast<wxTimerEvent&>(event);
        ticks.push_back({tick.GetInterval(), tick.GetTimer().IsOneShot(), m_clock->GetValue(),
                         std::time(nullptr)});
    });

    constexpr int kTicks = 4;
    const wxStopWatch watch;
    m_clock->Start();
    // Four periods of 500 ms are two seconds; a generous margin for a loaded machine stays
    // short of the four seconds that a period of a second would need.
    ASSERT_TRUE(pwxtest::PumpUntil([&] { return counter.GetCount() >= kTicks; }, 3800))
        << counter.GetCount() << " ticks";
    EXPECT_GE(watch.Time(), 1500) << "no tick comes before its period is over";
    ASSERT_GE(ticks.size(), static_cast<size_t>(kTicks));
    ticks.resize(kTicks);

    std::vector<wxString> shown;  // after each tick
    for ( size_t i = 0; i < ticks.size(); ++i )
    {
        EXPECT_EQ(ticks[i].interval, 500) << "tick " << i;
        EXPECT_FALSE(ticks[i].oneShot) << "tick " << i;
        shown.push_back(i + 1 < ticks.size() ? ticks[i + 1].shownBefore : m_clock->GetValue());
        // The clock reads the time just after the tick arrived, perhaps a second later.
        EXPECT_TRUE(shown[i] == LocalTimeOfDay(ticks[i].at) ||
                    shown[i] == LocalTimeOfDay(ticks[i].at + 1))
            << "tick " << i << " shows " << shown[i] << " at " << LocalTimeOfDay(ticks[i].at);
    }
    EXPECT_EQ(ticks[0].shownBefore, "") << "nothing before the first tick";

    // A second and a half from the first tick to the last: at least one new second, and a
    // repaint for each change of the text only.
    size_t changes = 1;
    for ( size_t i = 1; i < shown.size(); ++i )
        changes += shown[i] != shown[i - 1];
    EXPECT_GE(changes, 2u);
    EXPECT_EQ(m_clock->GetRefreshes().size(), changes);
}

// The build runs this binary again in these zones (tests/CMakeLists.txt), with the offsets
// from UTC that each can have, in minutes: Tokyo keeps nine hours all year, St. John's three
// and a half hours west, two and a half in summer, a half hour that an offset in whole hours
// misses. Windows' C library knows no zone database: there TZ gives the zone's names and
// offset itself, and its summer time follows the rules of the United States, as St. John's
// does.
namespace {

struct Zone
{
    const char* name;
    std::vector<long> offsetsMinutes;
};

const Zone kZones[] = {
#ifdef _WIN32
    {"JST-9", {9 * 60}},
    {"NST3:30NDT", {-(3 * 60 + 30), -(2 * 60 + 30)}},
#else
    {"Asia/Tokyo", {9 * 60}},
    {"America/St_Johns", {-(3 * 60 + 30), -(2 * 60 + 30)}},
#endif
};

}  // namespace

TEST_F(LcdClock, ShowsTheTimeOfDayOfTheLocalZone)
{
    // Read twice until the second did not change in between.
    std::time_t seconds = 0;
    wxDateTime now;
    for ( int attempt = 0; attempt < 5; ++attempt )
    {
        seconds = std::time(nullptr);
        now = pwx::lcdclock::CurrentLocalTime();
        if ( std::time(nullptr) == seconds )
            break;
    }
    EXPECT_EQ(now.GetTicks(), seconds) << "the same moment";
    m_clock->ShowTime(now);
    EXPECT_EQ(m_clock->GetValue(), LocalTimeOfDay(seconds));

    // In a zone of the build's, the zone is in force: its data is installed and read.
    const char* tz = std::getenv("TZ");
    for ( const Zone& zone : kZones )
    {
        if ( !tz || std::strcmp(tz, zone.name) != 0 )
            continue;
        struct tm fields;
        ASSERT_TRUE(LocalFields(seconds, fields));
        const long east = SecondsEastOfUtc(seconds, fields);
        EXPECT_NE(std::find(zone.offsetsMinutes.begin(), zone.offsetsMinutes.end(), east / 60),
                  zone.offsetsMinutes.end())
            << "TZ=" << tz << " is " << east << " s from UTC: is tzdata installed?";
    }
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

TEST(LcdClockBestSize, HasRoomForTheWholeTimeOrForEveryCell)
{
    pwxtest::TestFrame frame;
    auto* clock = new pwxLCDClock(frame, wxPoint(0, 0), wxDefaultSize);
    const wxSize eightCells = pwx::lcddisplay::BestClientSize(pwx::lcddisplay::Geometry(), 8);
    ASSERT_EQ(eightCells, wxSize(178, 36));
    EXPECT_EQ(clock->GetClientSize(), eightCells) << "with its usual six cells";
    EXPECT_EQ(clock->GetSize(), clock->GetBestSize());

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(clock, wxSizerFlags().Left());
    frame.Parent()->SetSizer(sizer);
    struct Count
    {
        int digits;
        wxSize client;
    };
    for ( const Count& c : {Count{8, eightCells}, Count{10, wxSize(222, 36)}, Count{6, eightCells},
                            Count{3, eightCells}} )
    {
        clock->SetNumberDigits(c.digits);
        frame.Parent()->Layout();
        EXPECT_EQ(clock->GetClientSize(), c.client) << c.digits << " cells";
    }
}

TEST(LcdClockRightToLeft, ShowsTheTimeInOrder)
{
    pwxtest::TestFrame frame(wxSize(400, 200));
    auto* ltr = new pwxLCDClock(frame, wxPoint(0, 0), wxSize(140, 40));
    auto* panel = new wxPanel(frame, wxID_ANY, wxPoint(0, 60), wxSize(400, 100));
    panel->SetLayoutDirection(wxLayout_RightToLeft);
    auto* rtl = new pwxLCDClock(panel, wxPoint(0, 0), wxSize(140, 40));
    for ( pwxLCDClock* clock : {ltr, rtl} )
    {
        clock->SetNumberDigits(8);
        clock->ShowTime(LocalTime(12, 34, 56));
    }
    ASSERT_TRUE(frame.ShowAndWaitForPaint(rtl));
    pwxtest::Pump(50);

    const wxImage expected = pwxtest::CaptureClient(ltr);
    const wxImage shown = pwxtest::CaptureClient(rtl);
    ASSERT_EQ(shown.GetSize(), expected.GetSize());
    int differing = 0;
    int mirroredDiffering = 0;
    const wxImage mirrored = shown.Mirror();
    for ( int y = 0; y < shown.GetHeight(); ++y )
    {
        for ( int x = 0; x < shown.GetWidth(); ++x )
        {
            differing += pwxtest::PixelAt(shown, x, y) != pwxtest::PixelAt(expected, x, y);
            mirroredDiffering +=
                pwxtest::PixelAt(mirrored, x, y) != pwxtest::PixelAt(expected, x, y);
        }
    }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(mirroredDiffering, 0) << "the time is not its own mirror image";
}

// A clock left to its best size shows the whole time, as one given eight cells does; a host's
// own number of cells, or a size of its own, keeps the read-out's six.
TEST(LcdClockAtItsBestSize, ShowsTheWholeTimeUnlessItsHostSetTheCells)
{
    pwxtest::TestFrame frame(wxSize(400, 300));
    const wxSize eightCells = pwx::lcddisplay::BestClientSize(pwx::lcddisplay::Geometry(), 8);
    auto* asked = new pwxLCDClock(frame, wxPoint(0, 0), eightCells);
    asked->SetClientSize(eightCells);
    asked->SetNumberDigits(8);
    auto* best = new pwxLCDClock(frame, wxPoint(0, 50), wxDefaultSize);
    auto* bestWidth = new pwxLCDClock(frame, wxPoint(0, 100), wxSize(-1, 40));
    bestWidth->SetClientSize(eightCells);
    auto* sixFirst = new pwxLCDClock();
    sixFirst->SetNumberDigits(6);
    sixFirst->Create(frame, wxPoint(0, 150), wxDefaultSize);
    auto* sized = new pwxLCDClock(frame, wxPoint(0, 200), eightCells);
    sized->SetClientSize(eightCells);
    for ( pwxLCDClock* clock : {asked, best, bestWidth, sixFirst, sized} )
        clock->ShowTime(LocalTime(12, 34, 56));
    ASSERT_TRUE(frame.ShowAndWaitForPaint(sized));

    EXPECT_EQ(best->GetNumberDigits(), 8);
    EXPECT_EQ(bestWidth->GetNumberDigits(), 8);
    EXPECT_EQ(sixFirst->GetNumberDigits(), 6);
    EXPECT_EQ(sized->GetNumberDigits(), 6);
    const wxImage whole = pwxtest::CaptureClient(asked);
    EXPECT_EQ(pwxtest::FirstDifference(pwxtest::CaptureClient(best), whole), "");
    EXPECT_EQ(pwxtest::FirstDifference(pwxtest::CaptureClient(bestWidth), whole), "");
    EXPECT_NE(pwxtest::FirstDifference(pwxtest::CaptureClient(sixFirst), whole), "");
    EXPECT_NE(pwxtest::FirstDifference(pwxtest::CaptureClient(sized), whole), "");
}
