// The text of the controls that write numbers (the dial, the bar, the slide): the window's own
// font and foreground colour where the host set them, and fonts too large for the toolkit.
#include "wxtest.h"

#include <pwx/angularmeter.h>
#include <pwx/linearmeter.h>
#include <pwx/linearregulator.h>

#include <wx/stattext.h>
#ifdef PWXTEST_XRC
#include <pwx/xrc.h>

#include <wx/panel.h>
#include <wx/sstream.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>
#endif

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using pwxtest::PixelAt;

namespace {

enum class Kind
{
    Dial,
    Bar,
    Slide
};

const char* NameOf(Kind kind)
{
    switch ( kind )
    {
        case Kind::Dial: return "dial";
        case Kind::Bar: return "bar";
        case Kind::Slide: return "slide";
    }
    return "";
}

// A colour none of the faces has by default, to tell text written in it from the rest.
const wxColour kHostColour(200, 0, 200);

// A control of @a kind at @a pos on @a parent, with text in every place it writes some: tick
// labels and the value on the dial, the limits, the value and a tag on the bar and the slide.
wxWindow* MakeControl(Kind kind, wxWindow* parent, const wxPoint& pos)
{
    switch ( kind )
    {
        case Kind::Dial:
        {
            auto* dial = new pwxAngularMeter(parent, wxID_ANY, "", pos, wxSize(200, 200), 0);
            dial->SetTickCount(5);
            dial->SetValue(40);
            return dial;
        }
        case Kind::Bar:
        {
            auto* bar = new pwxLinearMeter(parent, wxID_ANY, "", pos, wxSize(50, 200), 0);
            bar->SetHorizontal(false);
            bar->AddTag(70);
            bar->SetValue(40);
            return bar;
        }
        case Kind::Slide:
        {
            auto* slide = new pwxLinearRegulator(parent, wxID_ANY, "", pos, wxSize(50, 200), 0);
            slide->SetHorizontal(false);
            slide->ShowValueText(true);
            slide->AddTag(70);
            slide->SetValue(40);
            return slide;
        }
    }
    return nullptr;
}

// Gives @a control of @a kind the label font @a font, through the control's own setter (the
// slide's value text has none, so its label font is given and the font of the window too).
void SetLabelFont(Kind kind, wxWindow* control, const wxFont& font)
{
    switch ( kind )
    {
        case Kind::Dial: static_cast<pwxAngularMeter*>(control)->SetLabelFont(font); break;
        case Kind::Bar: static_cast<pwxLinearMeter*>(control)->SetLabelFont(font); break;
        case Kind::Slide:
            static_cast<pwxLinearRegulator*>(control)->SetLabelFont(font);
            control->SetFont(font);
            break;
    }
}

int PixelsOf(const wxImage& image, const wxColour& colour)
{
    int count = 0;
    for ( int y = 0; y < image.GetHeight(); ++y )
    {
        for ( int x = 0; x < image.GetWidth(); ++x )
            count += PixelAt(image, x, y) == colour;
    }
    return count;
}

// Lets the repaints asked for happen, repainting nothing else.
wxImage ScreenAfterPendingRepaints(wxWindow* control)
{
    control->Update();
    pwxtest::Pump(20);
    return pwxtest::ReadClient(control);
}

}  // namespace

// What the host gives the window, and what the control's own setter for the same text gives it
// instead (no own setter: the control has none for all its text).
struct HostTextCase
{
    const char* name;
    Kind kind;
    std::function<void(wxWindow*)> host;
    std::function<void(wxWindow*)> own;
};

void PrintTo(const HostTextCase& c, std::ostream* os)
{
    *os << NameOf(c.kind) << " " << c.name;
}

class ControlText : public testing::TestWithParam<HostTextCase>
{};

TEST_P(ControlText, TheWindowsFontOrColourReachesTheTextAndRepaints)
{
    const HostTextCase& c = GetParam();
    pwxtest::TestFrame frame(wxSize(240, 240), true);
    wxWindow* control = MakeControl(c.kind, frame, wxPoint(10, 10));
    ASSERT_TRUE(frame.ShowAndWaitForPaint(control));
    const wxImage before = pwxtest::CaptureClient(control);

    c.host(control);
    // No Refresh() of the test's own: the setter asks for the repaint.
    const wxImage after = ScreenAfterPendingRepaints(control);
    EXPECT_GT(pwxtest::DifferentPixels(before, after), 20);
    if ( control->UseForegroundColour() )
    {
        EXPECT_EQ(PixelsOf(before, kHostColour), 0);
        EXPECT_GT(PixelsOf(after, kHostColour), 0) << "text in the foreground colour";
    }
    // Taken back, the text is as before.
    if ( control->UseForegroundColour() )
        control->SetForegroundColour(wxNullColour);
    else
        control->SetFont(wxNullFont);
    EXPECT_EQ(pwxtest::FirstDifference(ScreenAfterPendingRepaints(control), before), "");
}

namespace {

const wxFont& HostFont()
{
    static const wxFont font(wxFontInfo(14).Bold().Family(wxFONTFAMILY_ROMAN));
    return font;
}

const wxFont& OwnFont()
{
    static const wxFont font(wxFontInfo(7).Family(wxFONTFAMILY_TELETYPE));
    return font;
}

void SetHostFont(wxWindow* control)
{
    control->SetFont(HostFont());
}

void SetHostColour(wxWindow* control)
{
    control->SetForegroundColour(kHostColour);
}

std::vector<HostTextCase> HostTextCases()
{
    return {{"font", Kind::Dial, SetHostFont,
             [](wxWindow* w) { static_cast<pwxAngularMeter*>(w)->SetLabelFont(OwnFont()); }},
            {"colour", Kind::Dial, SetHostColour, nullptr},
            // The bar's value text has no font of its own: hidden, it leaves the labels.
            {"font", Kind::Bar, SetHostFont,
             [](wxWindow* w) {
                 auto* bar = static_cast<pwxLinearMeter*>(w);
                 bar->ShowValueText(false);
                 bar->SetLabelFont(OwnFont());
             }},
            {"colour", Kind::Bar, SetHostColour,
             [](wxWindow* w) {
                 auto* bar = static_cast<pwxLinearMeter*>(w);
                 bar->SetLimitsTextColour(*wxBLACK);
                 bar->SetValueTextColour(*wxRED);
             }},
            {"font", Kind::Slide, SetHostFont, nullptr},
            {"colour", Kind::Slide, SetHostColour,
             [](wxWindow* w) { static_cast<pwxLinearRegulator*>(w)->SetValueTextColour(*wxRED); }}};
}

std::string CaseName(const testing::TestParamInfo<HostTextCase>& param)
{
    return std::string(NameOf(param.param.kind)) + "_" + param.param.name;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Cases, ControlText, testing::ValuesIn(HostTextCases()), CaseName);

// The cases where the control has a setter of its own for all the text the window's attribute
// reaches.
class ControlOwnText : public testing::TestWithParam<HostTextCase>
{};

TEST_P(ControlOwnText, WinsOverTheWindowsFontOrColour)
{
    const HostTextCase& c = GetParam();
    pwxtest::TestFrame frame(wxSize(480, 240), true);
    wxWindow* both = MakeControl(c.kind, frame, wxPoint(10, 10));
    wxWindow* own = MakeControl(c.kind, frame, wxPoint(250, 10));
    c.own(both);
    c.host(both);
    c.own(own);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(own));
    EXPECT_EQ(pwxtest::FirstDifference(pwxtest::CaptureClient(both), pwxtest::CaptureClient(own)),
              "");
}

INSTANTIATE_TEST_SUITE_P(Cases, ControlOwnText, testing::ValuesIn([] {
                             std::vector<HostTextCase> cases;
                             for ( const HostTextCase& c : HostTextCases() )
                             {
                                 if ( c.own )
                                     cases.push_back(c);
                             }
                             return cases;
                         }()),
                         CaseName);

// Fonts past what the toolkit can draw: FreeType scales a face to fewer than 65536 pixels, and
// a face asked for more fails for every text of the process drawn with it, a sibling's label
// included, until the size is no longer asked for.
struct HugeFontCase
{
    Kind kind;
    double points;
    const char* name;
    bool fromXrc = false;  // the label font (and the slide's window font) given in a resource

    wxFont Font() const { return wxFont(wxFontInfo(points)); }
};

#ifdef PWXTEST_XRC
// @a c's control, as the only child of a panel loaded from a resource onto @a parent.
wxWindow* LoadControl(const HugeFontCase& c, wxWindow* parent)
{
    static const bool ready = [] {
        wxXmlResource::Get()->InitAllHandlers();
        pwx::xrc::AddHandlers();
        return true;
    }();
    (void)ready;
    const wxString classes[] = {"pwxAngularMeter", "pwxLinearMeter", "pwxLinearRegulator"};
    const wxString font = wxString::Format("<size>%g</size>", c.points);
    const wxString objects =
        "<object class=\"" + classes[static_cast<int>(c.kind)] +
        "\" name=\"control\"><size>50,200</size><ticks>5</ticks><tags>70</tags>"
        "<horizontal>0</horizontal><showvalue>1</showvalue><value>40</value><labelfont>" +
        font + "</labelfont>" + (c.kind == Kind::Slide ? "<font>" + font + "</font>" : "") +
        "</object>";
    const wxString panel = wxString("hugefont_") + c.name + NameOf(c.kind);
    const wxString text = "<?xml version=\"1.0\"?><resource version=\"2.5.3.0\">"
                          "<object class=\"wxPanel\" name=\"" +
                          panel + "\"><size>200,200</size>" + objects + "</object></resource>";
    wxStringInputStream stream(text);
    if ( !wxXmlResource::Get()->LoadDocument(new wxXmlDocument(stream), panel) )
        return nullptr;
    wxPanel* loaded = wxXmlResource::Get()->LoadPanel(parent, panel);
    return loaded ? loaded->FindWindow("control") : nullptr;
}
#endif

void PrintTo(const HugeFontCase& c, std::ostream* os)
{
    *os << NameOf(c.kind) << " " << c.name;
}

class ControlHugeFont : public testing::TestWithParam<HugeFontCase>
{};

TEST_P(ControlHugeFont, LeavesTheSiblingsTextOnTheScreen)
{
    const HugeFontCase& c = GetParam();
    pwxtest::TestFrame frame(wxSize(400, 240), true);
    auto* sibling = new wxStaticText(frame, wxID_ANY, "MMMM", wxPoint(250, 20));
    sibling->SetForegroundColour(*wxBLACK);
    wxWindow* control = nullptr;
#ifdef PWXTEST_XRC
    if ( c.fromXrc )
        control = LoadControl(c, frame);
#endif
    if ( !c.fromXrc )
    {
        control = MakeControl(c.kind, frame, wxPoint(10, 10));
        SetLabelFont(c.kind, control, c.Font());
    }
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(control));
    // The whole window repainted at once, the control with the sibling.
    frame.Parent()->Refresh();
    frame.Parent()->Update();
    pwxtest::Pump(20);
    const wxImage text = pwxtest::ReadClient(sibling);
    const int ink = pwxtest::DarkPixels(text);
    EXPECT_GT(ink, 20) << "the sibling's text";
}

namespace {

// Built apart from the instantiation: a preprocessor directive may not sit inside the
// arguments of a macro.
std::vector<HugeFontCase> HugeFontCases()
{
    std::vector<HugeFontCase> cases;
    for ( Kind kind : {Kind::Dial, Kind::Bar, Kind::Slide} )
    {
        // Just past the limit, the size of the report, and far past it. (A font made by
        // its pixel size is left out: the toolkit measures text at sizes up to that one to
        // find its points, and so breaks the text by itself.)
        cases.push_back({kind, 49200, "49200pt"});
        cases.push_back({kind, 100000, "100000pt"});
        cases.push_back({kind, 1e6, "1000000pt"});
#ifdef PWXTEST_XRC
        cases.push_back({kind, 100000, "100000pt_from_XRC", true});
#endif
    }
    return cases;
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Cases, ControlHugeFont, testing::ValuesIn(HugeFontCases()),
                         [](const testing::TestParamInfo<HugeFontCase>& param) {
                             return std::string(NameOf(param.param.kind)) + "_" + param.param.name;
                         });
