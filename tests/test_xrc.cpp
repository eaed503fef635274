// The controls from XRC: the example resource builds the demo's panel (the same children at the
// same places, and each of our controls with the demo's settings, as its getters and its pixels
// on the screen show), every property of every control reaches it, a value that does not
// parse is reported and changes nothing, and a control is found by its name.

#include "panel.h"

#include "wxtest.h"

#include <pwx/angularmeter.h>
#include <pwx/angularregulator.h>
#include <pwx/bmpcheckbox.h>
#include <pwx/bmpswitcher.h>
#include <pwx/lcdclock.h>
#include <pwx/lcddisplay.h>
#include <pwx/linearmeter.h>
#include <pwx/linearregulator.h>
#include <pwx/xrc.h>

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/stattext.h>
#include <wx/xml/xml.h>
#include <wx/xrc/xmlres.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The build passes the root of the source tree as a macro. The demo's images and the example
// resource are found below it, whatever directory the tests run in.
const wxString kSourceDir = PWXTEST_SOURCE_DIR;

// What XRC reports fails the test that made it report, with its message, as a host reads its
// log through a target of its own. Left to the toolkit's log window, a report would be shown
// at some later idle time, in whichever test runs then, or once the tests are over, in a
// dialog that no one closes.
class FailOnReport : public wxLog
{
protected:
    void DoLogTextAtLevel(wxLogLevel level, const wxString& message) override
    {
        // Log levels count upwards from the gravest, so this takes fatal errors, errors and
        // warnings and lets messages, status and debug output go by. ADD_FAILURE does not stop the
        // test, so several reports in one load are all listed.
        if ( level <= wxLOG_Warning )
            ADD_FAILURE() << "reported: " << message;
    }
};

// The handlers are the global resource's for the whole binary, as in a program.
wxXmlResource& Resource()
{
    // A static initialised by a lambda runs the set-up once, on the first call, however many tests
    // ask for the resource. The value itself means nothing; it only gives the static something to
    // hold.
    static const bool ready = [] {
        // Another test in the same binary may have added the image handlers already, and adding
        // them twice would leave duplicates. The XPM handler stands for the whole set in this
        // check.
        if ( !wxImage::FindHandler(wxBITMAP_TYPE_XPM) )
            wxInitAllImageHandlers();
        // The toolkit's own handlers build the panel, the button and the static text; the line
        // after adds those for the pwx classes. Without both, LoadPanel could not build the mixed
        // panels used here.
        wxXmlResource::Get()->InitAllHandlers();
        pwx::xrc::AddHandlers();
        // SetActiveTarget returns the target it replaces and leaves it to the caller, hence the
        // delete. The new target stays for the rest of the run, except while a LogCollector takes
        // its place.
        delete wxLog::SetActiveTarget(new FailOnReport);
        return true;
    }();
    (void)ready;
    return *wxXmlResource::Get();
}

// An image of the demo's, by its absolute path as the platform writes one. XRC takes a path
// that starts with a slash as the path of a file: URL, which on Windows starts with the drive
// ("/C:/..."), so that the Unix path the tests are given under wine would be read as relative
// to the current directory; made absolute there, it is given its drive.
wxString Image(const wxString& name)
{
    wxFileName path(kSourceDir + "/demo/images/" + name);
    path.MakeAbsolute();
    return path.GetFullPath();
}

// Loads @a objects, XRC object elements, as the children of a panel named @a panel.
void LoadObjects(const wxString& panel, const wxString& objects)
{
    // The objects go into the text as they are, so whatever XML reserves must be escaped by the
    // caller. The panel's name serves twice, as the object's name for LoadPanel and as the
    // document's name for Unload.
    const wxString text = "<?xml version=\"1.0\"?><resource version=\"2.5.3.0\">"
                          "<object class=\"wxPanel\" name=\"" +
                          panel + "\">" + objects + "</object></resource>";
    wxStringInputStream stream(text);
    auto* document = new wxXmlDocument(stream);
    // A failed assertion returns from this helper only, not from the test that called it. The test
    // goes on to LoadPanel and stops at its own null check.
    ASSERT_TRUE(document->IsOk()) << text;
    // The resource takes ownership of the document, so it is not deleted here. It stays loaded
    // until the caller unloads it by the same name, which each test does at its end.
    ASSERT_TRUE(Resource().LoadDocument(document, panel));
}

std::string KindOf(const wxWindow* window)
{
    // GetClassInfo is virtual, so this gives the name of the object's own class even through a
    // base pointer. As a std::string it compares and prints plainly in a failure.
    return std::string(wxString(window->GetClassInfo()->GetClassName()).utf8_str());
}

// What the getters tell of one of our controls; equal for two controls with equal settings.
std::vector<long> Readings(wxWindow* window)
{
    // The needle's offset is cut to a whole number, so two dials less than a degree apart can read
    // the same. The pixel comparison is there for such small differences.
    if ( auto* dial = dynamic_cast<pwxAngularMeter*>(window) )
        return {dial->GetValue(),    dial->GetMin(),
                dial->GetMax(),      dial->GetStartAngle(),
                dial->GetEndAngle(), static_cast<long>(dial->GetNeedleOffset())};
    // The bar's length depends on the client area as well as on the value, so two bars read the
    // same only when their sizes agree too.
    if ( auto* bar = dynamic_cast<pwxLinearMeter*>(window) )
        return {bar->GetValue(), bar->GetMin(), bar->GetMax(), bar->GetBarLength(),
                bar->GetTagCount()};
    if ( auto* knob = dynamic_cast<pwxAngularRegulator*>(window) )
        return {knob->GetValue(),         knob->GetMin(),      knob->GetMax(),
                knob->GetStartAngle(),    knob->GetEndAngle(), knob->GetTagCount(),
                knob->IsKeyboardEnabled()};
    if ( auto* slide = dynamic_cast<pwxLinearRegulator*>(window) )
        return {slide->GetValue(),    slide->GetMin(),       slide->GetMax(),
                slide->GetTagCount(), slide->GetBarLength(), slide->IsKeyboardEnabled()};
    // Asked before the display, so that a clock which is also a display would still be read as a
    // clock. Its text is left out, since two clocks read a moment apart may show different
    // seconds.
    if ( auto* clock = dynamic_cast<pwxLCDClock*>(window) )
        return {clock->GetNumberDigits(), clock->IsRunning()};
    if ( auto* display = dynamic_cast<pwxLCDDisplay*>(window) )
    {
        long text = 0;
        // The result of ToLong is not looked at, so a text that is no whole number gives at best
        // its leading part, or 0. The length is read beside it: "7" and "007" are equal as numbers
        // but have 1 and 3 characters.
        display->GetValue().ToLong(&text);
        return {display->GetNumberDigits(), text, static_cast<long>(display->GetValue().length())};
    }
    if ( auto* box = dynamic_cast<pwxBmpCheckBox*>(window) )
        return {box->IsPressed(), box->IsKeyboardEnabled()};
    if ( auto* switcher = dynamic_cast<pwxBmpSwitcher*>(window) )
        return {switcher->GetState(), switcher->GetStateCount(), switcher->GetBitmapCount()};
    // The toolkit's own controls end here. BuildsTheDemosPanel relies on the empty list to tell
    // them from ours when it counts.
    return {};
}

bool IsOurs(const wxWindow* window)
{
    // Searching backwards from position 0 can only match at the very start, so this asks whether
    // the name begins with pwx without scanning the rest of it.
    return KindOf(window).rfind("pwx", 0) == 0;
}

// One panel's children as the test compares them: kind, place, size, text, and for our
// controls their getters and their pixels on the screen (but the running clock's).
struct Child
{
    std::string kind;
    wxRect rect;
    wxString label;
    std::vector<long> readings;
    // Stays an empty image for the toolkit's controls and for the clock. The same child is left
    // empty in both panels, so the comparison sets one empty image against another.
    wxImage pixels;
};

// Copies everything and keeps no pointer into the panel, because the frame and its children are
// gone by the time two lists are compared. Call it only once the panel is on the screen: the
// pixels are captured from there. The order is that of the panel's own child list, which is why an
// index can pair the children of two panels.
std::vector<Child> ChildrenOf(wxWindow* panel)
{
    std::vector<Child> children;
    for ( wxWindow* window : panel->GetChildren() )
    {
        // The braces fill the fields in the order they are declared. The label and the pixels
        // start empty and are set below for the children that have them.
        Child child{KindOf(window), window->GetRect(), {}, Readings(window), {}};
        if ( dynamic_cast<wxStaticText*>(window) )
            child.label = window->GetLabel();
        if ( IsOurs(window) && !dynamic_cast<pwxLCDClock*>(window) )
            child.pixels = pwxtest::CaptureClient(window);
        children.push_back(child);
    }
    return children;
}

TEST(XrcExample, BuildsTheDemosPanel)
{
    // Called for its set-up alone, so that the image handlers and the failing log target are in
    // place before the demo's own panel is made.
    Resource();
    // Each panel gets its own frame in its own block. The list outside the block is all that
    // remains of the first panel when the second one is shown.
    std::vector<Child> demo;
    {
        pwxtest::TestFrame frame(wxSize(700, 480));
        auto* panel = new OstrelPanel(frame.Parent(), wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                      wxRAISED_BORDER);
        // Painting comes first for more than the pixels: a switcher counts its states only when it
        // paints, and that count is one of the readings.
        ASSERT_TRUE(frame.ShowAndWaitForPaint(panel));
        demo = ChildrenOf(panel);
    }
    ASSERT_TRUE(Resource().Load(kSourceDir + "/examples/xrc/demo_panel.xrc"));
    std::vector<Child> fromXrc;
    {
        // The same frame size as above, so that a difference found between the panels comes from
        // the panels and not from the room they were given.
        pwxtest::TestFrame frame(wxSize(700, 480));
        wxPanel* panel = Resource().LoadPanel(frame.Parent(), "panel");
        ASSERT_NE(panel, nullptr);
        panel->SetSize(frame.Parent()->GetClientSize());
        // The panel is not in its own list of children, so its border is checked apart. The mask
        // leaves only the border bits of the style, whatever other flags are set.
        EXPECT_EQ(panel->GetWindowStyleFlag() & wxBORDER_MASK, wxBORDER_RAISED);
        // As the demo (and the example program) does: GTK measures a label in its own font
        // only once it is shown.
        auto* address = XRCCTRL(*panel, "address", wxStaticText);
        ASSERT_NE(address, nullptr);
        address->SetSize(address->GetTextExtent(address->GetLabel()));
        ASSERT_TRUE(frame.ShowAndWaitForPaint(panel));
        fromXrc = ChildrenOf(panel);
    }
    // The resource is global to the binary, so the file is taken out again under the very path it
    // was loaded with.
    Resource().Unload(kSourceDir + "/examples/xrc/demo_panel.xrc");

    // This has to stop the test: the loop indexes fromXrc by the demo's count and would run past
    // the end of a shorter list.
    ASSERT_EQ(fromXrc.size(), demo.size());
    int ours = 0;
    for ( size_t index = 0; index < demo.size(); ++index )
    {
        // Adds the child's index and kind to each failure reported inside the loop, since the
        // values compared do not say which child they belong to.
        SCOPED_TRACE(testing::Message() << "child " << index << ", " << demo[index].kind);
        EXPECT_EQ(fromXrc[index].kind, demo[index].kind);
        EXPECT_EQ(fromXrc[index].rect, demo[index].rect);
        EXPECT_EQ(fromXrc[index].label, demo[index].label);
        EXPECT_EQ(fromXrc[index].readings, demo[index].readings);
        EXPECT_EQ(pwxtest::DifferentPixels(fromXrc[index].pixels, demo[index].pixels), 0);
        // The comparison is a bool, so this adds 1 for a child with readings, which is one of
        // ours, and 0 for a button or a text.
        ours += !demo[index].readings.empty();
    }
    // The loop alone would also pass if Readings recognised none of the children, as two empty
    // lists are equal. The count rules that out.
    EXPECT_EQ(ours, 10) << "the demo's eight kinds, with its three read-outs more";
}

// One control given every property, loaded from XRC, against the same control made in code
// with the same setters, side by side on the screen.
struct PropertyCase
{
    // Names the test and, behind a prefix, the panel in the resource, so it must be unique among
    // the cases and made of letters and digits.
    const char* name;
    wxString object;  // the XRC object, named "subject", at (10, 10)
    // Makes the counterpart in code as a child of parent, which then owns it. To match pixel for
    // pixel, it has to give the same settings as the object above.
    std::function<wxWindow*(wxWindow* parent, const wxPoint& pos)> make;
    // Run on both controls, the one from the resource first; may be null where the readings and
    // the pixels say enough. An assertion that fails in it leaves the check but not the test.
    std::function<void(wxWindow* control)> check;
    // Shown with the mouse over it, for what only the hover shows.
    bool hover = false;
    // What the code does to its control once it has painted.
    std::function<void(wxWindow* control)> shown = nullptr;
};

// Shows the case's name in googletest's output in place of the raw bytes of its strings and
// functions.
void PrintTo(const PropertyCase& c, std::ostream* os)
{
    *os << c.name;
}

// The name and the position are fixed here because the test looks the control up as "subject" and
// expects it at (10, 10). The body is inserted as raw XML.
wxString Object(const wxString& className, const wxString& body)
{
    return "<object class=\"" + className + "\" name=\"subject\"><pos>10,10</pos>" + body +
           "</object>";
}

// A function and not a constant, because a font can only be made once the toolkit is running. It
// has to stay the same font as kTestFontXrc describes, or each case with a label font fails on its
// pixels.
wxFont TestFont()
{
    return wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
}

const wxString kTestFontXrc = "<size>10</size><family>swiss</family><weight>bold</weight>";

// googletest calls this when it registers the tests, before the first of them runs. So it builds
// only strings and lambdas; controls, fonts and bitmaps are made inside the lambdas, when a test
// calls them.
std::vector<PropertyCase> PropertyCases()
{
    std::vector<PropertyCase> cases;
    // The two sector colours are written in different notations, hexadecimal and rgb(), and both
    // have to parse. Their place in the list gives the sector's index, counted from 0.
    cases.push_back(
        {"Dial",
         Object("pwxAngularMeter",
                "<size>180,160</size><bg>#202040</bg><sectors>2</sectors>"
                "<sectorcolours><colour>#FF0000</colour><colour>rgb(255, 255, 0)</colour>"
                "</sectorcolours><ticks>4</ticks><min>-50</min><max>50</max>"
                "<startangle>0</startangle><endangle>180</endangle>"
                "<needlecolour>#00A000</needlecolour><labelfont>" +
                    kTestFontXrc + "</labelfont><showvalue>1</showvalue><value>20</value>"),
         [](wxWindow* parent, const wxPoint& pos) {
             auto* dial = new pwxAngularMeter(parent, wxID_ANY, "", pos, wxSize(180, 160), 0);
             dial->SetBackgroundColour(wxColour(0x20, 0x20, 0x40));
             dial->SetSectorCount(2);
             dial->SetSectorColour(0, wxColour(255, 0, 0));
             dial->SetSectorColour(1, wxColour(255, 255, 0));
             dial->SetTickCount(4);
             dial->SetValueRange(-50, 50);
             dial->SetAngleRange(0, 180);
             dial->SetNeedleColour(wxColour(0, 0xA0, 0));
             dial->SetLabelFont(TestFont());
             dial->ShowValueText(true);
             dial->SetValue(20);
             return dial;
         },
         [](wxWindow* control) {
             auto* dial = dynamic_cast<pwxAngularMeter*>(control);
             ASSERT_NE(dial, nullptr);
             // The last number is the needle's offset: 20 lies 70 above the minimum in a range of
             // 100, and 0.7 of the 180 degrees is 126.
             EXPECT_EQ(Readings(dial), (std::vector<long>{20, -50, 50, 0, 180, 126}));
         }});
    // A bound left out keeps the control's own.
    cases.push_back(
        {"DialHalfRanges", Object("pwxAngularMeter", "<max>50</max><endangle>90</endangle>"),
         [](wxWindow* parent, const wxPoint& pos) {
             auto* dial = new pwxAngularMeter(parent, wxID_ANY, "", pos, wxDefaultSize, 0);
             // The code has to spell out the bounds that the resource leaves alone, since its
             // setters take both at once: a minimum of 0 and, on the next line, a start angle of
             // -20.
             dial->SetValueRange(0, 50);
             dial->SetAngleRange(-20, 90);
             return dial;
         },
         [](wxWindow* control) {
             auto* dial = dynamic_cast<pwxAngularMeter*>(control);
             ASSERT_NE(dial, nullptr);
             EXPECT_EQ(dial->GetMin(), 0);
             EXPECT_EQ(dial->GetMax(), 50);
             EXPECT_EQ(dial->GetStartAngle(), -20);
             EXPECT_EQ(dial->GetEndAngle(), 90);
         }});
    // The tags have a space after the comma here and none in the slide's and the knob's cases, so
    // the list is read in both forms.
    cases.push_back(
        {"Bar",
         Object("pwxLinearMeter",
                "<size>220,40</size><horizontal>1</horizontal><min>10</min><max>60</max>"
                "<barcolour>#804000</barcolour><fillcolour>#E0E0FF</fillcolour>"
                "<limitstextcolour>#0000A0</limitstextcolour>"
                "<valuetextcolour>#A000A0</valuetextcolour><bordercolour>#00A0A0"
                "</bordercolour><tagcolour>#A0A000</tagcolour><labelfont>" +
                    kTestFontXrc +
                    "</labelfont><showvalue>1</showvalue><showlimits>1</showlimits>"
                    "<tags>20, 50</tags><value>35</value>"),
         [](wxWindow* parent, const wxPoint& pos) {
             auto* bar = new pwxLinearMeter(parent, wxID_ANY, "", pos, wxSize(220, 40), 0);
             bar->SetHorizontal(true);
             bar->SetValueRange(10, 60);
             bar->SetBarColour(wxColour(0x80, 0x40, 0));
             bar->SetFillColour(wxColour(0xE0, 0xE0, 0xFF));
             bar->SetLimitsTextColour(wxColour(0, 0, 0xA0));
             bar->SetValueTextColour(wxColour(0xA0, 0, 0xA0));
             bar->SetBorderColour(wxColour(0, 0xA0, 0xA0));
             bar->SetTagColour(wxColour(0xA0, 0xA0, 0));
             bar->SetLabelFont(TestFont());
             bar->AddTag(20);
             bar->AddTag(50);
             bar->SetValue(35);
             return bar;
         },
         [](wxWindow* control) {
             auto* bar = dynamic_cast<pwxLinearMeter*>(control);
             ASSERT_NE(bar, nullptr);
             EXPECT_EQ(bar->GetTagCount(), 2);
             EXPECT_EQ(bar->GetMin(), 10);
             EXPECT_EQ(bar->GetMax(), 60);
         }});
    // The switches are given as 0 where the case before gives 1, so a handler that only looked
    // whether the element is there would fail. No range is given on either side, so 70 is measured
    // against the control's own bounds.
    cases.push_back(
        {"BarWithoutTexts",
         Object("pwxLinearMeter", "<size>50,200</size><horizontal>0</horizontal><showvalue>0"
                                  "</showvalue><showlimits>0</showlimits><value>70</value>"),
         [](wxWindow* parent, const wxPoint& pos) {
             auto* bar = new pwxLinearMeter(parent, wxID_ANY, "", pos, wxSize(50, 200), 0);
             bar->SetHorizontal(false);
             bar->ShowValueText(false);
             bar->ShowLimits(false);
             bar->SetValue(70);
             return bar;
         },
         nullptr});
    cases.push_back(
        {"Slide",
         Object("pwxLinearRegulator",
                "<size>220,40</size><style>wxNO_BORDER</style><min>-20</min><max>20</max>"
                "<horizontal>1</horizontal><barcolour>#804000</barcolour>"
                "<fillcolour>#E0E0FF</fillcolour><bordercolour>#00A0A0</bordercolour>"
                "<limitstextcolour>#0000A0</limitstextcolour>"
                "<valuetextcolour>#A000A0</valuetextcolour><tagcolour>#A0A000</tagcolour>"
                "<labelfont>" +
                    kTestFontXrc +
                    "</labelfont><showvalue>1</showvalue><showlimits>1</showlimits>"
                    "<tags>-10,10</tags><keyboard>1</keyboard><pagesize>7</pagesize>"
                    "<value>5</value>"),
         [](wxWindow* parent, const wxPoint& pos) {
             auto* slide =
                 new pwxLinearRegulator(parent, wxID_ANY, "", pos, wxSize(220, 40), wxNO_BORDER);
             // The range goes first, so that the tags at -10 and 10 and the value 5 lie within the
             // bounds when they are given.
             slide->SetValueRange(-20, 20);
             slide->SetHorizontal(true);
             slide->SetBarColour(wxColour(0x80, 0x40, 0));
             slide->SetFillColour(wxColour(0xE0, 0xE0, 0xFF));
             slide->SetBorderColour(wxColour(0, 0xA0, 0xA0));
             slide->SetLimitsTextColour(wxColour(0, 0, 0xA0));
             slide->SetValueTextColour(wxColour(0xA0, 0, 0xA0));
             slide->SetTagColour(wxColour(0xA0, 0xA0, 0));
             slide->SetLabelFont(TestFont());
             slide->AddTag(-10);
             slide->AddTag(10);
             slide->EnableKeyboard();
             slide->SetPageSize(7);
             slide->SetValue(5);
             return slide;
         },
         [](wxWindow* control) {
             auto* slide = dynamic_cast<pwxLinearRegulator*>(control);
             ASSERT_NE(slide, nullptr);
             EXPECT_EQ(slide->GetValue(), 5);
             EXPECT_EQ(slide->GetTagCount(), 2);
             EXPECT_TRUE(slide->IsKeyboardEnabled());
             // Readings leaves the page size out, so a page size lost on the way from the resource
             // would only be noticed here.
             EXPECT_EQ(slide->GetPageSize(), 7);
         }});
    // The slide's counterpart of BarWithoutTexts: upright, with both texts switched off by a 0 and
    // the control's own range.
    cases.push_back(
        {"SlideWithoutTexts",
         Object("pwxLinearRegulator", "<size>50,200</size><horizontal>0</horizontal><showvalue>0"
                                      "</showvalue><showlimits>0</showlimits><value>70</value>"),
         [](wxWindow* parent, const wxPoint& pos) {
             auto* slide = new pwxLinearRegulator(parent, wxID_ANY, "", pos, wxSize(50, 200), 0);
             slide->SetHorizontal(false);
             slide->ShowValueText(false);
             slide->ShowLimits(false);
             slide->SetValue(70);
             return slide;
         },
         nullptr});
    cases.push_back(
        {"Knob",
         Object("pwxAngularRegulator",
                "<size>120,120</size><style>wxNO_BORDER</style><min>-10</min><max>10</max>"
                "<startangle>0</startangle><endangle>270</endangle>"
                "<externalcirclecolour>#404040</externalcirclecolour>"
                "<internalcirclecolour>#A00000</internalcirclecolour>"
                "<knobbordercolour>#FFFF00</knobbordercolour><knobcolour>#00FF00"
                "</knobcolour><tagcolour>#00FFFF</tagcolour><limitscolour>#FF00FF"
                "</limitscolour><tags>-5,0,5</tags><keyboard>1</keyboard>"
                "<pagesize>3</pagesize><value>4</value>"),
         [](wxWindow* parent, const wxPoint& pos) {
             auto* knob =
                 new pwxAngularRegulator(parent, wxID_ANY, "", pos, wxSize(120, 120), wxNO_BORDER);
             knob->SetValueRange(-10, 10);
             knob->SetAngleRange(0, 270);
             knob->SetExternalCircleColour(wxColour(0x40, 0x40, 0x40));
             knob->SetInternalCircleColour(wxColour(0xA0, 0, 0));
             knob->SetKnobBorderColour(wxColour(255, 255, 0));
             knob->SetKnobColour(wxColour(0, 255, 0));
             knob->SetTagColour(wxColour(0, 255, 255));
             knob->SetLimitsColour(wxColour(255, 0, 255));
             knob->AddTag(-5);
             knob->AddTag(0);
             knob->AddTag(5);
             knob->EnableKeyboard();
             knob->SetPageSize(3);
             knob->SetValue(4);
             return knob;
         },
         [](wxWindow* control) {
             auto* knob = dynamic_cast<pwxAngularRegulator*>(control);
             ASSERT_NE(knob, nullptr);
             // In order: value, bounds, angles, then the three tags and the keyboard flag, where
             // true reads as 1. The page size is not among them and is checked next.
             EXPECT_EQ(Readings(knob), (std::vector<long>{4, -10, 10, 0, 270, 3, 1}));
             EXPECT_EQ(knob->GetPageSize(), 3);
         }});
    // Readings reduces this text to a number and its length of 6 characters, so the check has to
    // compare the string itself.
    cases.push_back({"Display",
                     Object("pwxLCDDisplay", "<size>120,36</size><digits>4</digits>"
                                             "<value>-1_2.5</value>"),
                     [](wxWindow* parent, const wxPoint& pos) {
                         auto* display = new pwxLCDDisplay(parent, pos, wxSize(120, 36));
                         display->SetNumberDigits(4);
                         display->SetValue("-1_2.5");
                         return display;
                     },
                     [](wxWindow* control) {
                         auto* display = dynamic_cast<pwxLCDDisplay*>(control);
                         ASSERT_NE(display, nullptr);
                         EXPECT_EQ(display->GetValue(), "-1_2.5") << "as written";
                         EXPECT_EQ(display->GetNumberDigits(), 4);
                     }});
    // Adds two cases that differ only in the running flag. The lambdas capture it by value,
    // because they are called long after the loop variable is gone.
    for ( const bool running : {false, true} )
    {
        cases.push_back({running ? "RunningClock" : "StoppedClock",
                         Object("pwxLCDClock", wxString::Format("<digits>6</digits>"
                                                                "<running>%d</running>",
                                                                running)),
                         [running](wxWindow* parent, const wxPoint& pos) {
                             auto* clock = new pwxLCDClock(parent, pos, wxDefaultSize);
                             clock->SetNumberDigits(6);
                             if ( running )
                                 clock->Start();
                             return clock;
                         },
                         [running](wxWindow* control) {
                             auto* clock = dynamic_cast<pwxLCDClock*>(control);
                             ASSERT_NE(clock, nullptr);
                             // The expected value is the case's own flag, so a clock that starts
                             // although the resource says 0 fails just as one that stays stopped
                             // when it says 1.
                             EXPECT_EQ(clock->IsRunning(), running);
                             EXPECT_EQ(clock->GetNumberDigits(), 6);
                             // Both show one time, so the faces compare whatever the timers do.
                             clock->ShowTime(wxDateTime(12, 34, 56).MakeTimezone(0));
                         }});
    }
    // The over-state bitmaps left out: the away-state ones stand in; the hover frame shows.
    cases.push_back(
        {"CheckBox",
         Object("pwxBmpCheckBox", "<pressed>" + Image("submit_green.xpm") + "</pressed><released>" +
                                      Image("reset_green.xpm") +
                                      "</released><hoverframe>1</hoverframe>"
                                      "<hoverframestyle>wxPENSTYLE_SOLID</hoverframestyle>"
                                      "<keyboard>1</keyboard>"),
         [](wxWindow* parent, const wxPoint& pos) {
             const wxBitmapBundle pressed(wxBitmap(Image("submit_green.xpm"), wxBITMAP_TYPE_XPM));
             const wxBitmapBundle released(wxBitmap(Image("reset_green.xpm"), wxBITMAP_TYPE_XPM));
             // The pressed and released bitmaps are passed a second time as the over-state ones.
             // That is what the resource has to arrive at by itself when it leaves them out.
             auto* box = new pwxBmpCheckBox(parent, wxID_ANY, "", pressed, released, pressed,
                                            released, pos, wxDefaultSize, 0);
             box->ShowHoverFrame(true);
             box->SetHoverFrameStyle(wxPENSTYLE_SOLID);
             box->EnableKeyboard();
             return box;
         },
         [](wxWindow* control) {
             auto* box = dynamic_cast<pwxBmpCheckBox*>(control);
             ASSERT_NE(box, nullptr);
             EXPECT_TRUE(box->IsKeyboardEnabled());
         },
         true});
    cases.push_back(
        {"Switcher",
         Object("pwxBmpSwitcher",
                "<size>60,60</size><bitmaps><bitmap>" + Image("switcher_red.xpm") +
                    "</bitmap><bitmap>" + Image("switcher_green.xpm") + ";" +
                    Image("switcher_green_2x.xpm") + "</bitmap></bitmaps><state>1</state>"),
         [](wxWindow* parent, const wxPoint& pos) {
             auto* switcher = new pwxBmpSwitcher(parent, wxID_ANY, "", pos, wxSize(60, 60), 0);
             switcher->AddBitmap(
                 wxBitmapBundle(wxBitmap(Image("switcher_red.xpm"), wxBITMAP_TYPE_XPM)));
             // The counterpart of the two paths joined by a semicolon in one bitmap element: a
             // single state whose picture comes in two sizes. Three files are read, yet the bitmap
             // count stays 2.
             switcher->AddBitmap(wxBitmapBundle::FromBitmaps(
                 wxBitmap(Image("switcher_green.xpm"), wxBITMAP_TYPE_XPM),
                 wxBitmap(Image("switcher_green_2x.xpm"), wxBITMAP_TYPE_XPM)));
             // The state is not set here but in the shown step, after the first paint. The
             // resource's switcher gets its state while loading, and the two must still end up
             // alike.
             return switcher;
         },
         [](wxWindow* control) {
             auto* switcher = dynamic_cast<pwxBmpSwitcher*>(control);
             ASSERT_NE(switcher, nullptr);
             EXPECT_EQ(switcher->GetBitmapCount(), 2);
             EXPECT_EQ(switcher->GetState(), 1);
         },
         false, [](wxWindow* control) { static_cast<pwxBmpSwitcher*>(control)->SetState(1); }});
    return cases;
}

class XrcProperty : public testing::TestWithParam<PropertyCase>
{};

TEST_P(XrcProperty, ReachesTheControlAsItsSetterDoes)
{
    const PropertyCase& c = GetParam();
    // The prefix and the case's name give each document its own name in the global resource, for
    // example properties_Dial, so that no case loads the panel of another.
    const wxString panelName = wxString("properties_") + c.name;
    LoadObjects(panelName, c.object);
    pwxtest::TestFrame frame(wxSize(500, 260));
    wxPanel* panel = Resource().LoadPanel(frame.Parent(), panelName);
    ASSERT_NE(panel, nullptr);
    panel->SetSize(frame.Parent()->GetClientSize());
    // XRCID turns the name into the number that the toolkit gave the control as its identifier
    // while loading, and FindWindow searches by that number.
    wxWindow* fromXrc = panel->FindWindow(XRCID("subject"));
    ASSERT_NE(fromXrc, nullptr) << "found by its name's identifier";
    EXPECT_EQ(fromXrc->GetName(), "subject");
    EXPECT_EQ(fromXrc->GetPosition(), wxPoint(10, 10));
    // Both controls sit in one panel without touching: the widest size given in the cases is 220,
    // so the left one ends at 230 and the right one starts at 250.
    wxWindow* fromCode = c.make(panel, wxPoint(250, 10));
    // The focus goes elsewhere, so that a control that takes it shows no focus rectangle.
    auto* elsewhere = new wxButton(panel, wxID_ANY, "", wxPoint(460, 225), wxSize(30, 25));
    EXPECT_EQ(fromXrc->GetSize(), fromCode->GetSize());
    ASSERT_TRUE(frame.ShowAndWaitForPaint(fromCode));
    elsewhere->SetFocus();
    // Most cases leave this function empty, and calling an empty std::function would throw. The
    // same holds for the check below.
    if ( c.shown )
        c.shown(fromCode);
    // Gives the change of focus and any repaint asked for by the step above time to reach the
    // screen before it is captured.
    pwxtest::Pump(50);
    EXPECT_EQ(Readings(fromXrc), Readings(fromCode));
    // The checks come before the captures because the clock's check also sets the face: it puts
    // both clocks on one time, without which their pixels could differ.
    if ( c.check )
    {
        c.check(fromXrc);
        c.check(fromCode);
    }
    if ( c.hover )
    {
        // Each control is sent its own enter event, since one real pointer could not be over both
        // at once. The point (5, 5) lies inside either of them.
        for ( wxWindow* window : {fromXrc, fromCode} )
            pwxtest::SendMouse(window, wxEVT_ENTER_WINDOW, 5, 5, false);
    }
    const wxImage xrcPixels = pwxtest::CaptureClient(fromXrc);
    EXPECT_EQ(pwxtest::DifferentPixels(xrcPixels, pwxtest::CaptureClient(fromCode)), 0);
    Resource().Unload(panelName);
}

INSTANTIATE_TEST_SUITE_P(EveryControl, XrcProperty, testing::ValuesIn(PropertyCases()),
                         [](const testing::TestParamInfo<PropertyCase>& param) {
                             return std::string(param.param.name);
                         });

// The resource's state is the switcher's from the start, before anything has painted it, and a
// state the host sets afterwards stays: no later step of the resource's puts its own back.
// A box from XRC without bitmaps has the size of the same box made in code, a plain window's
// best size where the resource gives none (wxMSW's controls would take 100 x 80), and the size
// the resource gives otherwise.
TEST(XrcCheckBox, WithoutBitmapsSizesAsTheSameBoxMadeInCode)
{
    // One document holds both boxes: the first gives no size, the second gives 60 by 40. Only
    // sizes are compared, so this test never waits for a paint.
    LoadObjects("box_sizes", "<object class=\"pwxBmpCheckBox\" name=\"unsized\">"
                             "<pos>10,10</pos></object>"
                             "<object class=\"pwxBmpCheckBox\" name=\"sized\">"
                             "<pos>10,100</pos><size>60,40</size></object>");
    pwxtest::TestFrame frame(wxSize(300, 200));
    wxPanel* panel = Resource().LoadPanel(frame.Parent(), "box_sizes");
    ASSERT_NE(panel, nullptr);
    wxWindow* unsized = panel->FindWindow(XRCID("unsized"));
    wxWindow* sized = panel->FindWindow(XRCID("sized"));
    ASSERT_NE(unsized, nullptr);
    ASSERT_NE(sized, nullptr);
    // An empty bundle, passed for all four pictures, is the code's way of leaving the bitmaps out.
    const wxBitmapBundle none;
    auto* fromCode = new pwxBmpCheckBox(panel, wxID_ANY, "", none, none, none, none,
                                        wxPoint(150, 10), wxDefaultSize, 0);
    // This window is made only to ask its best size, which gives the expected number on each
    // platform without writing it down. The panel owns it and deletes it.
    const wxSize plain = (new wxWindow(panel, wxID_ANY, wxPoint(150, 100)))->GetBestSize();
    EXPECT_EQ(unsized->GetSize(), fromCode->GetSize());
    EXPECT_EQ(unsized->GetSize(), plain);
    // The best size is asked as well as the size in use, because a sizer would lay the box out by
    // it later.
    EXPECT_EQ(unsized->GetBestSize(), plain);
    EXPECT_EQ(sized->GetSize(), wxSize(60, 40));
    Resource().Unload("box_sizes");
}

// Loads the resource once and builds a new panel from it for each row, so no row sees the state
// that an earlier one left. What is shown is told by the colour in the middle of the control.
TEST(XrcSwitcher, TakesTheResourcesStateAtOnceAndLeavesTheHostsOwnAlone)
{
    LoadObjects("switcher_state",
                "<object class=\"pwxBmpSwitcher\" name=\"lights\"><size>60,60</size><bitmaps>"
                "<bitmap>" +
                    Image("switcher_red.xpm") + "</bitmap><bitmap>" + Image("switcher_green.xpm") +
                    "</bitmap><bitmap>" + Image("switcher_blue.xpm") +
                    "</bitmap></bitmaps><state>1</state></object>");
    // The rows cover the host leaving the resource's state 1 alone and moving to either side of
    // it. The expected colours follow the bitmaps' order: 0 is red, 1 green and 2 blue.
    const struct
    {
        const char* host;
        int set;  // by the host once loaded, -1 for nothing
        wxColour shown;
    } rows[] = {
        {"sets nothing", -1, wxColour(0x25, 0xFF, 0x08)},
        {"sets the last state", 2, wxColour(0x36, 0x42, 0xE8)},
        {"sets the first state", 0, wxColour(0xFF, 0x01, 0x01)},
    };
    for ( const auto& row : rows )
    {
        SCOPED_TRACE(row.host);
        pwxtest::TestFrame frame(wxSize(200, 100));
        wxPanel* panel = Resource().LoadPanel(frame.Parent(), "switcher_state");
        ASSERT_NE(panel, nullptr);
        panel->SetSize(frame.Parent()->GetClientSize());
        auto* switcher = XRCCTRL(*panel, "lights", pwxBmpSwitcher);
        ASSERT_NE(switcher, nullptr);
        // Nothing has been painted or pumped yet, so the state can only have come from loading
        // itself.
        EXPECT_EQ(switcher->GetState(), 1) << "before the first paint";
        if ( row.set >= 0 )
            switcher->SetState(row.set);
        // The host's state is set before this first paint. A step that applied the resource's
        // state while painting or at idle time would overwrite it now, and the checks below would
        // see 1 again.
        ASSERT_TRUE(frame.ShowAndWaitForPaint(switcher));
        pwxtest::Pump(100);  // idle time, more than once
        EXPECT_EQ(switcher->GetState(), row.set >= 0 ? row.set : 1);
        // (30, 30) is the centre of the 60 by 60 control. It shows that the state is also drawn,
        // which GetState alone would not tell.
        EXPECT_EQ(pwxtest::PixelAt(pwxtest::CaptureClient(switcher), 30, 30), row.shown);
    }
    Resource().Unload("switcher_state");
}

// Collects what XRC reports instead of showing it.
class LogCollector : public wxLog
{
public:
    // Takes over as the active target for as long as the object lives and remembers the one it
    // replaced. In the test below that is FailOnReport, so the reports expected there do not fail
    // the test.
    LogCollector()
        : m_previous(wxLog::SetActiveTarget(this))
    {
    }
    // Restores the former target before the text is destroyed, so no report can reach a collector
    // that is going away. The pointer returned is this object, which its scope frees, so it is
    // dropped.
    ~LogCollector() override { wxLog::SetActiveTarget(m_previous); }
    wxString text;

protected:
    // The level is ignored: whatever reaches the target is kept, one message to a line, in the
    // order it was reported.
    void DoLogTextAtLevel(wxLogLevel, const wxString& message) override { text += message + "\n"; }

private:
    // Not owned, only put back; deleting it here would take the log target away from the tests
    // that follow.
    wxLog* m_previous;
};

TEST(XrcProperty, ValueThatDoesNotParseIsReportedAndChangesNothing)
{
    // The XML is well formed, so loading the document reports nothing; the values are read later,
    // when the panel is built. 99999999999 consists of digits only, but is larger than 2147483647,
    // the most a 32-bit int holds.
    LoadObjects("bad_values", "<object class=\"pwxAngularMeter\" name=\"dial\"><ticks>many</ticks>"
                              "<sectorcolours><colour>no such colour</colour></sectorcolours>"
                              "<max>99999999999</max></object>"
                              "<object class=\"pwxLinearMeter\" name=\"bar\"><pos>0,230</pos>"
                              "<tags>1,x,3</tags></object>"
                              "<object class=\"pwxBmpCheckBox\" name=\"box\"><pos>250,230</pos>"
                              "<hoverframestyle>dotted</hoverframestyle></object>");
    pwxtest::TestFrame frame(wxSize(500, 300));
    wxString reported;
    wxPanel* panel = nullptr;
    {
        // The collector covers only the building of the panel. After the block a report fails the
        // test again.
        LogCollector log;
        panel = Resource().LoadPanel(frame.Parent(), "bad_values");
        // Flushed while the collector is still active, so that a message held back by the toolkit
        // ends up in its text and not with the target restored after it.
        wxLog::FlushActive();
        reported = log.text;
    }
    ASSERT_NE(panel, nullptr);
    panel->SetSize(frame.Parent()->GetClientSize());
    // Looks for each message anywhere in the collected text, so neither their order nor the words
    // around them matter, and one missing message does not hide the others.
    for ( const char* what : {"\"many\" is not an integer", "\"no such colour\" is not a colour",
                              "\"99999999999\" is not an integer", "\"x\" is not an integer",
                              "\"dotted\" is not a pen style"} )
        EXPECT_NE(reported.Find(what), wxNOT_FOUND) << what << " in:\n" << reported;

    auto* dial = XRCCTRL(*panel, "dial", pwxAngularMeter);
    ASSERT_NE(dial, nullptr);
    // The resource gives no minimum and a maximum that does not parse, so the upper bound has to
    // be the one the control was made with.
    EXPECT_EQ(dial->GetMax(), 220) << "the default bound";
    auto* bar = XRCCTRL(*panel, "bar", pwxLinearMeter);
    ASSERT_NE(bar, nullptr);
    // Of 1, x and 3 only the x is dropped. A bad entry costs neither the entry before it nor the
    // one after it.
    EXPECT_EQ(bar->GetTagCount(), 2) << "the tags that parse";

    // The dial with the bad ticks and sector colour paints as one given neither.
    auto* plain = new pwxAngularMeter(panel, wxID_ANY, "", wxPoint(250, 0), wxDefaultSize, 0);
    // The plain dial is in the same panel as the one from the resource and has the same default
    // size, so both are on the screen under the same conditions when they are captured.
    ASSERT_TRUE(frame.ShowAndWaitForPaint(plain));
    EXPECT_EQ(pwxtest::DifferentPixels(pwxtest::CaptureClient(dial), pwxtest::CaptureClient(plain)),
              0);
    Resource().Unload("bad_values");
}

}  // namespace
