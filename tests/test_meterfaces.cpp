// The meters keep what no value changes in bitmaps of their own and paint the rest over a copy.
// Each paint must give the very picture the straightforward Draw() gives, and any setting
// change must show at the next paint: a face a setter leaves stale fails these tests.

#include <pwx/angularmeter.h>
#include <pwx/linearmeter.h>

#include "pixelbounds.h"
#include "wxtest.h"

#include <metersettings.h>

#include <wx/dcmemory.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

const wxFont& LabelFont()
{
    static const wxFont font(8, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    return font;
}

const wxFont& LargeFont()
{
    static const wxFont font(14, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
    return font;
}

const wxFont& SmallFont()
{
    static const wxFont font(6, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    return font;
}

// A paint's first half, in the meter's buffer, its context kept as a paint keeps it.
template <class Meter>
void ComposeOffScreen(Meter& meter, const wxSize& client)
{
    pwx::detail::PaintHooks::Compose(meter, client);
}

// The straightforward picture: Draw() in a fresh context on a bitmap of the buffer's kind.
template <class Meter>
wxImage DrawnFresh(const Meter& meter, const wxSize& client, const wxSize& buffer)
{
    wxBitmap bitmap(buffer.x, buffer.y, -1);
    {
        wxMemoryDC dc(bitmap);
        pwx::detail::PaintHooks::Draw(meter, dc, client);
    }
    return bitmap.ConvertToImage();
}

// Whether each channel of @a a is within one step of @a b's.
bool WithinOneStep(const wxColour& a, const wxColour& b)
{
    return std::abs(a.Red() - b.Red()) <= 1 && std::abs(a.Green() - b.Green()) <= 1 &&
           std::abs(a.Blue() - b.Blue()) <= 1;
}

// Empty when the pictures are equal, else where and how they first differ. Inside @a blended,
// where a picture drawn once over transparency is laid over the rest, the two roundings of
// the blend may leave a channel one step apart from the blend of a direct drawing.
std::string Difference(const wxImage& painted, const wxImage& drawn,
                       const wxRect& blended = wxRect())
{
    if ( painted.GetSize() != drawn.GetSize() )
        return "sizes differ";
    int count = 0;
    std::string first;
    for ( int y = 0; y < painted.GetHeight(); ++y )
    {
        for ( int x = 0; x < painted.GetWidth(); ++x )
        {
            const wxColour a = pwxtest::PixelAt(painted, x, y);
            const wxColour b = pwxtest::PixelAt(drawn, x, y);
            if ( a == b || (blended.Contains(x, y) && WithinOneStep(a, b)) )
                continue;
            if ( count++ == 0 )
            {
                first = "first at (" + std::to_string(x) + ", " + std::to_string(y) +
                        "): " + a.GetAsString(wxC2S_CSS_SYNTAX).ToStdString() + " painted, " +
                        b.GetAsString(wxC2S_CSS_SYNTAX).ToStdString() + " drawn";
            }
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ, " + first;
}

// Where the dial lays its hub over the needle: the hub with a margin for its rim.
wxRect BlendedArea(const pwxAngularMeter&, const wxSize& client)
{
    return pwx::angularmeter::Hub(client).Inflate(3);
}

// The bar lays nothing over anything: exact everywhere.
wxRect BlendedArea(const pwxLinearMeter&, const wxSize&)
{
    return wxRect();
}

bool SmoothsFaces(const pwxAngularMeter&)
{
    return pwx::detail::kSmoothing > 1;
}

bool SmoothsFaces(const pwxLinearMeter&)
{
    return false;
}

// Where the port draws without anti-aliasing (Windows' GDI), a paint draws its face smoothed
// (kSmoothing) and differs from the plain drawing wherever two colours meet: it must blend
// there the colours that meet, and match the drawing everywhere else.
template <class Meter>
void ExpectPaintMatchesDraw(Meter& meter, const wxSize& client, const std::string& what)
{
    ComposeOffScreen(meter, client);
    const wxBitmap& painted = pwx::detail::PaintHooks::Picture(meter);
    const wxImage drawn = DrawnFresh(meter, client, painted.GetSize());
    if ( SmoothsFaces(meter) )
    {
        // The same face with the needle half the demo's range away shows what it covers.
        const wxImage smooth = painted.ConvertToImage();
        const int value = meter.GetValue();
        meter.SetValue(value + 75);
        const wxImage under = DrawnFresh(meter, client, smooth.GetSize());
        meter.SetValue(value);
        const pwxtest::EdgeDeparture d = pwxtest::CompareAsBlends(drawn, smooth, under);
        EXPECT_TRUE(d.Holds()) << what << ": " << d.faults << " pixels, first " << d.first;
        return;
    }
    EXPECT_EQ(Difference(painted.ConvertToImage(), drawn, BlendedArea(meter, client)), "") << what;
}

// A paint of @a value that nobody reads back: the next one then starts from what it left in
// the buffer and its context.
template <class Meter>
void PaintUnseen(Meter& meter, int value, const wxSize& client)
{
    meter.SetValue(value);
    ComposeOffScreen(meter, client);
}

// Values inside, at and beyond the ends of the demo's range 0..151.
const std::vector<int> kValues = {0, 1, 2, 37, 75, 76, 99, 150, 151, 152, 160, 200, -1, -40, 75, 0};

// The dial.

void ConfigureDemoDial(pwxAngularMeter& meter)
{
    ostrel::ConfigureDemoDial(meter, LabelFont(), 75);
}

// A meter's size and what a test changes after the demo's settings.
template <class Meter>
struct Setting
{
    const char* name;
    wxSize size;
    std::function<void(Meter&)> change;
};

template <class Meter>
void PrintTo(const Setting<Meter>& setting, std::ostream* os)
{
    *os << setting.name;
}

// Paints every value of kValues, each after a paint of another value that nobody read back,
// and compares each with a fresh straightforward draw.
template <class Meter>
void ExpectEveryPaintGivesTheStraightforwardPicture(const Setting<Meter>& setting,
                                                    void (*configureDemo)(Meter&),
                                                    const wxSize& frameSize)
{
    pwxtest::TestFrame frame(frameSize);
    auto* meter = new Meter(frame, wxID_ANY, "", wxPoint(0, 0), setting.size, 0);
    configureDemo(*meter);
    setting.change(*meter);
    int previous = 0;
    for ( int value : kValues )
    {
        PaintUnseen(*meter, previous + 50, setting.size);
        meter->SetValue(value);
        ExpectPaintMatchesDraw(*meter, setting.size, "value " + std::to_string(value));
        previous = value;
    }
}

// The test name of a setting: its name with every character but letters and digits as '_'.
template <class Meter>
std::string SettingName(const testing::TestParamInfo<Setting<Meter>>& info)
{
    std::string name;
    for ( const char* c = info.param.name; *c; ++c )
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

using DialSetting = Setting<pwxAngularMeter>;

const std::vector<DialSetting>& DialSettings()
{
    static const std::vector<DialSetting> settings = {
        {"demo", wxSize(200, 200), [](pwxAngularMeter&) {}},
        {"value text", wxSize(200, 200), [](pwxAngularMeter& m) { m.ShowValueText(true); }},
        {"other colours", wxSize(200, 200),
         [](pwxAngularMeter& m) {
             m.SetSectorColour(0, wxColour(200, 30, 30));
             m.SetSectorColour(2, wxColour(250, 250, 0));
             m.SetNeedleColour(wxColour(0, 0, 0));
         }},
        {"other ranges", wxSize(200, 200),
         [](pwxAngularMeter& m) {
             m.SetValueRange(-50, 250);
             m.SetAngleRange(0, 180);
         }},
        {"many ticks, many sectors", wxSize(200, 200),
         [](pwxAngularMeter& m) {
             m.SetTickCount(20);
             m.SetSectorCount(12);
         }},
        {"no ticks, no sectors", wxSize(200, 200),
         [](pwxAngularMeter& m) {
             m.SetTickCount(0);
             m.SetSectorCount(0);
         }},
        {"wide", wxSize(300, 150), [](pwxAngularMeter& m) { m.ShowValueText(true); }},
        {"small, default font", wxSize(100, 100),
         [](pwxAngularMeter& m) { m.SetLabelFont(wxNullFont); }},
    };
    return settings;
}

class DialFaces : public testing::TestWithParam<DialSetting>
{};

TEST_P(DialFaces, EveryPaintGivesTheStraightforwardPicture)
{
    ExpectEveryPaintGivesTheStraightforwardPicture(GetParam(), &ConfigureDemoDial,
                                                   wxSize(320, 220));
}

INSTANTIATE_TEST_SUITE_P(Settings, DialFaces, testing::ValuesIn(DialSettings()),
                         SettingName<pwxAngularMeter>);

TEST(DialFaces, EveryValueOfTheDemoRangeGivesTheStraightforwardPicture)
{
    // Each paint copies back only where the last needle was: every step from one needle
    // position to the next, in both directions, must leave nothing of the old one behind.
    pwxtest::TestFrame frame(wxSize(220, 220));
    auto* meter = new pwxAngularMeter(frame, wxID_ANY, "", wxPoint(0, 0), wxSize(200, 200), 0);
    ConfigureDemoDial(*meter);
    for ( int i = 0; i < 152; ++i )
    {
        const int value = (i * 37) % 152;
        PaintUnseen(*meter, (i * 53) % 152, wxSize(200, 200));
        meter->SetValue(value);
        ExpectPaintMatchesDraw(*meter, wxSize(200, 200), "value " + std::to_string(value));
    }
}

// GDI alone draws the ring's outline in pixels of black or of what lies beside it; a dial's
// face blends them on every port, as cairo's drawing does: the outermost pixels of the ring's
// upper left quarter, where it runs at a slant, are greys between the two, column after column.
TEST(DialFaces, TheRingsOutlineIsAntiAliased)
{
    pwxtest::TestFrame frame(wxSize(220, 220));
    const wxSize client(200, 200);
    auto* meter = new pwxAngularMeter(frame, wxID_ANY, "", wxPoint(0, 0), client, 0);
    ConfigureDemoDial(*meter);
    ComposeOffScreen(*meter, client);
    const wxImage painted = pwx::detail::PaintHooks::Picture(*meter).ConvertToImage();
    const wxColour corner = pwxtest::PixelAt(painted, 0, 0);
    const auto grey = [](const wxColour& c) {
        const auto within = [](int v) { return v > 24 && v < 200; };
        return within(c.Red()) && within(c.Green()) && within(c.Blue());
    };
    int columns = 0;
    int blended = 0;
    for ( int x = 20; x < 80; ++x )
    {
        int y = 0;
        while ( y < client.y / 2 && pwxtest::PixelAt(painted, x, y) == corner )
            ++y;
        ++columns;
        // The first pixel off the corner, or the one inside it.
        if ( grey(pwxtest::PixelAt(painted, x, y)) || grey(pwxtest::PixelAt(painted, x, y + 1)) )
            ++blended;
    }
    EXPECT_GE(blended, columns * 3 / 4) << "of " << columns << " columns";
}

TEST(DialFaceRebuild, EverySettingShowsAtTheNextPaint)
{
    pwxtest::TestFrame frame(wxSize(320, 220));
    auto* meter = new pwxAngularMeter(frame, wxID_ANY, "", wxPoint(0, 0), wxSize(200, 200), 0);
    ConfigureDemoDial(*meter);
    const wxSize client(200, 200);
    ExpectPaintMatchesDraw(*meter, client, "demo");

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"value range", [&] { meter->SetValueRange(20, 120); }},
        {"angle range", [&] { meter->SetAngleRange(10, 170); }},
        {"sector count", [&] { meter->SetSectorCount(4); }},
        {"sector colour", [&] { meter->SetSectorColour(1, wxColour(128, 0, 128)); }},
        {"unused sector colour", [&] { meter->SetSectorColour(5, wxColour(10, 20, 30)); }},
        {"tick count", [&] { meter->SetTickCount(4); }},
        {"needle colour", [&] { meter->SetNeedleColour(wxColour(0, 128, 0)); }},
        {"label font", [&] { meter->SetLabelFont(LargeFont()); }},
        {"value text", [&] { meter->ShowValueText(true); }},
        {"value", [&] { meter->SetValue(140); }},
    };
    for ( const auto& [what, change] : changes )
    {
        change();
        ExpectPaintMatchesDraw(*meter, client, what);
    }
    // A client area other than the buffer's: the face is drawn for it.
    ExpectPaintMatchesDraw(*meter, wxSize(160, 180), "smaller client");
    ExpectPaintMatchesDraw(*meter, wxSize(260, 240), "larger client");
    ExpectPaintMatchesDraw(*meter, client, "back to the buffer's size");
}

// The bar.

void ConfigureDemoBar(pwxLinearMeter& meter)
{
    ostrel::ConfigureDemoBar(meter, LabelFont(), 75);
}

using BarSetting = Setting<pwxLinearMeter>;

const std::vector<BarSetting>& BarSettings()
{
    static const wxColour orange(255, 128, 0);
    static const wxColour grey(90, 90, 90);
    static const std::vector<BarSetting> settings = {
        {"demo", wxSize(50, 200), [](pwxLinearMeter&) {}},
        {"other colours", wxSize(50, 200),
         [](pwxLinearMeter& m) {
             m.SetBarColour(&orange);
             m.SetFillColour(&grey);
             m.SetValueTextColour(wxBLACK);
             m.SetTagColour(wxWHITE);
         }},
        {"horizontal", wxSize(200, 50), [](pwxLinearMeter& m) { m.SetHorizontal(true); }},
        {"other range", wxSize(50, 200), [](pwxLinearMeter& m) { m.SetValueRange(-20, 80); }},
        {"no limits", wxSize(50, 200), [](pwxLinearMeter& m) { m.ShowLimits(false); }},
        {"no value text", wxSize(50, 200), [](pwxLinearMeter& m) { m.ShowValueText(false); }},
        // The value text runs into the tag labels and the limits: drawn in its place.
        {"crowded", wxSize(40, 60),
         [](pwxLinearMeter& m) {
             m.AddTag(75);
             m.SetLabelFont(LargeFont());
         }},
        {"taller", wxSize(60, 300), [](pwxLinearMeter& m) { m.AddTag(151); }},
        {"no font", wxSize(50, 200), [](pwxLinearMeter& m) { m.SetLabelFont(wxNullFont); }},
    };
    return settings;
}

class BarFaces : public testing::TestWithParam<BarSetting>
{};

TEST_P(BarFaces, EveryPaintGivesTheStraightforwardPicture)
{
    ExpectEveryPaintGivesTheStraightforwardPicture(GetParam(), &ConfigureDemoBar, wxSize(320, 320));
}

INSTANTIATE_TEST_SUITE_P(Settings, BarFaces, testing::ValuesIn(BarSettings()),
                         SettingName<pwxLinearMeter>);

TEST(BarFaces, EveryValueOfTheDemoRangeGivesTheStraightforwardPicture)
{
    pwxtest::TestFrame frame(wxSize(100, 220));
    auto* meter = new pwxLinearMeter(frame, wxID_ANY, "", wxPoint(0, 0), wxSize(50, 200), 0);
    ConfigureDemoBar(*meter);
    for ( int value = 0; value <= 151; ++value )
    {
        PaintUnseen(*meter, 151 - value, wxSize(50, 200));
        meter->SetValue(value);
        ExpectPaintMatchesDraw(*meter, wxSize(50, 200), "value " + std::to_string(value));
    }
}

TEST(BarFaceRebuild, EverySettingShowsAtTheNextPaint)
{
    pwxtest::TestFrame frame(wxSize(320, 320));
    auto* meter = new pwxLinearMeter(frame, wxID_ANY, "", wxPoint(0, 0), wxSize(50, 200), 0);
    ConfigureDemoBar(*meter);
    meter->SetValue(100);
    const wxSize client(50, 200);
    ExpectPaintMatchesDraw(*meter, client, "demo");

    static const wxColour colours[] = {wxColour(255, 128, 0), wxColour(90, 90, 90),
                                       wxColour(0, 128, 128), wxColour(128, 0, 128),
                                       wxColour(40, 200, 40), wxColour(200, 200, 0)};
    // The meter borrows its colours: one changed where it lives shows too.
    wxColour borrowed(0, 0, 255);
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"bar colour", [&] { meter->SetBarColour(&colours[0]); }},
        {"fill colour", [&] { meter->SetFillColour(&colours[1]); }},
        {"limits text colour", [&] { meter->SetLimitsTextColour(&colours[2]); }},
        {"value text colour", [&] { meter->SetValueTextColour(&colours[3]); }},
        {"border colour", [&] { meter->SetBorderColour(&colours[4]); }},
        {"tag colour", [&] { meter->SetTagColour(&colours[5]); }},
        {"borrowed bar colour", [&] { meter->SetBarColour(&borrowed); }},
        {"borrowed colour changed in place", [&] { borrowed.Set(250, 20, 120); }},
        {"value range", [&] { meter->SetValueRange(-10, 150); }},
        {"tag", [&] { meter->AddTag(130); }},
        {"limits hidden", [&] { meter->ShowLimits(false); }},
        {"value text hidden", [&] { meter->ShowValueText(false); }},
        {"value text shown", [&] { meter->ShowValueText(true); }},
        {"value", [&] { meter->SetValue(30); }},
        {"label font", [&] { meter->SetLabelFont(SmallFont()); }},
    };
    for ( const auto& [what, change] : changes )
    {
        change();
        ExpectPaintMatchesDraw(*meter, client, what);
    }
    ExpectPaintMatchesDraw(*meter, wxSize(40, 150), "smaller client");
    ExpectPaintMatchesDraw(*meter, wxSize(80, 260), "larger client");
    ExpectPaintMatchesDraw(*meter, client, "back to the buffer's size");
}

TEST(BarFaceRebuild, TurningTheBarShowsAtTheNextPaint)
{
    pwxtest::TestFrame frame(wxSize(320, 320));
    const wxSize client(200, 50);
    auto* meter = new pwxLinearMeter(frame, wxID_ANY, "", wxPoint(0, 0), client, 0);
    ConfigureDemoBar(*meter);
    ExpectPaintMatchesDraw(*meter, client, "vertical");
    meter->SetHorizontal(true);
    ExpectPaintMatchesDraw(*meter, client, "horizontal, the bar's length as it was");
    meter->SetValue(60);
    ExpectPaintMatchesDraw(*meter, client, "horizontal");
    meter->SetHorizontal(false);
    meter->SetValue(60);
    ExpectPaintMatchesDraw(*meter, client, "vertical again");
}

}  // namespace
