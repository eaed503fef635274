/*
 * Turns the XRC description of each of the eight controls into a live control. wxXmlResource asks
 * the registered handlers' CanHandle() about an object node, and the one whose class name matches
 * runs its DoCreateResource(). That makes the instance, calls Create(), then Name() and
 * SetupWindow(), and only afterwards passes the control's own properties to its setters. The Take
 * helpers join the two sides: they read a property with the readers of HandlerBase or of wx, and
 * call a setter given as a member pointer. The readers work on the node that the wx base class
 * holds as current, so they make sense only while an object is being created.
 */
#include "pwx/xrc.h"

#include "pwx/angularmeter.h"
#include "pwx/angularregulator.h"
#include "pwx/bmpcheckbox.h"
#include "pwx/bmpswitcher.h"
#include "pwx/lcdclock.h"
#include "pwx/lcddisplay.h"
#include "pwx/linearmeter.h"
#include "pwx/linearregulator.h"

#include <wx/tokenzr.h>
#include <wx/xml/xml.h>

#include <climits>

namespace pwx::xrc {

namespace {

struct PenStyleName
{
    const char* name;
    int style;
};

// The lookup in GetPenStyle() compares whole names, case included. A style that has no row here
// can still be given in XRC as its number.
constexpr PenStyleName kPenStyles[] = {
    {"wxPENSTYLE_SOLID", wxPENSTYLE_SOLID},
    {"wxPENSTYLE_DOT", wxPENSTYLE_DOT},
    {"wxPENSTYLE_LONG_DASH", wxPENSTYLE_LONG_DASH},
    {"wxPENSTYLE_SHORT_DASH", wxPENSTYLE_SHORT_DASH},
    {"wxPENSTYLE_DOT_DASH", wxPENSTYLE_DOT_DASH},
    {"wxPENSTYLE_TRANSPARENT", wxPENSTYLE_TRANSPARENT},
    {"wxPENSTYLE_BDIAGONAL_HATCH", wxPENSTYLE_BDIAGONAL_HATCH},
    {"wxPENSTYLE_CROSSDIAG_HATCH", wxPENSTYLE_CROSSDIAG_HATCH},
    {"wxPENSTYLE_FDIAGONAL_HATCH", wxPENSTYLE_FDIAGONAL_HATCH},
    {"wxPENSTYLE_CROSS_HATCH", wxPENSTYLE_CROSS_HATCH},
    {"wxPENSTYLE_HORIZONTAL_HATCH", wxPENSTYLE_HORIZONTAL_HATCH},
    {"wxPENSTYLE_VERTICAL_HATCH", wxPENSTYLE_VERTICAL_HATCH},
};

// A whole number that fits an int, with nothing after it but blanks.
bool ParseInt(const wxString& text, int& value)
{
    long number = 0;
    // ToLong() refuses empty text and trailing characters, as in "12px". The range test matters
    // where long is 64 bits wide: there "3000000000" converts, but exceeds INT_MAX (2147483647)
    // and would be changed by the cast. On failure the caller's value is left untouched.
    if ( !text.Strip(wxString::both).ToLong(&number) || number < INT_MIN || number > INT_MAX )
        return false;
    value = static_cast<int>(number);
    return true;
}

}  // namespace

HandlerBase::HandlerBase()
{
    // The controls have no styles of their own: the borders and the window styles are all.
    AddWindowStyles();
}

std::vector<int> HandlerBase::GetIntList(const wxString& param)
{
    std::vector<int> values;
    if ( !HasParam(param) )
        return values;
    // With a comma as delimiter the tokenizer returns empty pieces between two commas but ignores
    // trailing ones. "30,,80" gives 30 and 80 and reports the empty piece; "30,80," gives the same
    // two with no report. Order and duplicates are kept.
    wxStringTokenizer pieces(GetParamValue(param), ",");
    while ( pieces.HasMoreTokens() )
    {
        const wxString piece = pieces.GetNextToken();
        int value = 0;
        if ( ParseInt(piece, value) )
            values.push_back(value);
        else
            ReportParamError(param, wxString::Format("\"%s\" is not an integer", piece));
    }
    return values;
}

std::vector<const wxXmlNode*> HandlerBase::GetListItems(const wxString& param,
                                                        const wxString& child)
{
    std::vector<const wxXmlNode*> items;
    const wxXmlNode* list = GetParamNode(param);
    // An absent property has a null node, so the loop does not run and the list is empty.
    for ( const wxXmlNode* node = list ? list->GetChildren() : nullptr; node;
          node = node->GetNext() )
    {
        // Comments and the white space between elements are nodes too; the type test drops them.
        // An element of another name is skipped without a report. The pointers returned belong to
        // the XML document and must not outlive it.
        if ( node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == child )
            items.push_back(node);
    }
    return items;
}

std::vector<wxColour> HandlerBase::GetColourList(const wxString& param, const wxString& child)
{
    std::vector<wxColour> colours;
    for ( const wxXmlNode* item : GetListItems(param, child) )
    {
        const wxString text = GetNodeText(item).Strip(wxString::both);
        wxColour colour;
        if ( !colour.Set(text) )
            ReportParamError(param, wxString::Format("\"%s\" is not a colour", text));
        // A colour that failed to parse is still added, as one that is not ok, so that an entry's
        // position stays the position of its element. Dropping it would shift the later colours to
        // the wrong sectors; the caller tests IsOk() instead.
        colours.push_back(colour);
    }
    return colours;
}

std::vector<wxBitmapBundle> HandlerBase::GetBitmapList(const wxString& param, const wxString& child)
{
    std::vector<wxBitmapBundle> bitmaps;
    for ( const wxXmlNode* item : GetListItems(param, child) )
        bitmaps.push_back(wxXmlResourceHandler::GetBitmapBundle(item));
    return bitmaps;
}

// Tries the names first, then a plain integer. The number is passed on without being checked
// against the table; only text that is neither is reported and replaced by the fallback.
int HandlerBase::GetPenStyle(const wxString& param, int fallback)
{
    if ( !HasParam(param) )
        return fallback;
    const wxString text = GetParamValue(param).Strip(wxString::both);
    for ( const PenStyleName& known : kPenStyles )
    {
        if ( text == known.name )
            return known.style;
    }
    int style = 0;
    if ( ParseInt(text, style) )
        return style;
    ReportParamError(param, wxString::Format("\"%s\" is not a pen style", text));
    return fallback;
}

// Separates the two ways of having no value: an absent property returns false silently, a
// malformed one is reported first. An element that is present but empty counts as malformed. In
// both cases the value argument keeps what it held.
bool HandlerBase::ReadInt(const wxString& param, int& value)
{
    if ( !HasParam(param) )
        return false;
    if ( ParseInt(GetParamValue(param), value) )
        return true;
    ReportParamError(param, wxString::Format("\"%s\" is not an integer", GetParamValue(param)));
    return false;
}

int HandlerBase::GetInt(const wxString& param, int fallback)
{
    int value = 0;
    return ReadInt(param, value) ? value : fallback;
}

void HandlerBase::Name(wxWindow& window)
{
    // The LCD controls' Create() is given no identifier, so this is where they get theirs; for the
    // others it repeats the one passed to Create(). SetupWindow() does not set the name, hence the
    // second call.
    window.SetId(GetID());
    window.SetName(GetName());
}

template <class Control>
bool Handler<Control>::CanHandle(wxXmlNode* node)
{
    // The name comes from wx's class information, so each control class needs its own class-info
    // macro: one that merely inherited it would answer to its base's name.
    return IsOfClass(node, wxCLASSINFO(Control)->GetClassName());
}

// Control is deduced from both the object and the setter, and the two must agree exactly. A setter
// inherited from a base class therefore needs the object cast to that base, as the clock's handler
// does.
template <class Control>
void HandlerBase::TakeInt(Control& control, const wxString& param, void (Control::*setter)(int))
{
    int value = 0;
    if ( ReadInt(param, value) )
        (control.*setter)(value);
}

template <class Control>
void HandlerBase::TakeBool(Control& control, const wxString& param, void (Control::*setter)(bool))
{
    // GetBool() gives false for an absent property, so without this test leaving one out would
    // switch off a feature the control has on by default.
    if ( HasParam(param) )
        (control.*setter)(GetBool(param));
}

// A colour that does not parse reaches the setter as wxNullColour, which gives the role its
// default back: what a control does with a colour that is not ok.
template <class Control>
void HandlerBase::TakeColour(Control& control, const wxString& param,
                             void (Control::*setter)(const wxColour&))
{
    if ( HasParam(param) )
        (control.*setter)(GetColour(param));
}

template <class Control>
void HandlerBase::TakeRange(Control& control)
{
    // Both bounds go to the control in one call, the missing or malformed one filled in from its
    // getter. If the control has 0 to 100 and the XRC only a max of 50, the call is
    // SetValueRange(0, 50).
    if ( HasParam("min") || HasParam("max") )
        control.SetValueRange(GetInt("min", control.GetMin()), GetInt("max", control.GetMax()));
}

template <class Control>
void HandlerBase::TakeAngles(Control& control)
{
    // Works as TakeRange() does, on the pair of angles: with only one given, the other is read
    // back from the control and passed again.
    if ( HasParam("startangle") || HasParam("endangle") )
        control.SetAngleRange(GetInt("startangle", control.GetStartAngle()),
                              GetInt("endangle", control.GetEndAngle()));
}

template <class Control>
void HandlerBase::TakeTags(Control& control)
{
    for ( int tag : GetIntList("tags") )
        control.AddTag(tag);
}

template <class Regulator>
void HandlerBase::TakeKeyboard(Regulator& regulator)
{
    TakeBool(regulator, "keyboard", &Regulator::EnableKeyboard);
    TakeInt(regulator, "pagesize", &Regulator::SetPageSize);
}

template <class Linear>
void HandlerBase::TakeLinear(Linear& linear)
{
    // The range comes first, so it is already in force when the tags below are added and when the
    // caller sets the value.
    TakeRange(linear);
    TakeBool(linear, "horizontal", &Linear::SetHorizontal);
    TakeColour(linear, "barcolour", &Linear::SetBarColour);
    TakeColour(linear, "fillcolour", &Linear::SetFillColour);
    TakeColour(linear, "limitstextcolour", &Linear::SetLimitsTextColour);
    TakeColour(linear, "valuetextcolour", &Linear::SetValueTextColour);
    TakeColour(linear, "bordercolour", &Linear::SetBorderColour);
    TakeColour(linear, "tagcolour", &Linear::SetTagColour);
    if ( HasParam("labelfont") )
        linear.SetLabelFont(GetFont("labelfont", &linear));
    TakeBool(linear, "showvalue", &Linear::ShowValueText);
    TakeBool(linear, "showlimits", &Linear::ShowLimits);
    TakeTags(linear);
}

template <>
wxObject* Handler<pwxAngularMeter>::DoCreateResource()
{
    // Uses the instance wx supplies when the XRC names a subclass, and otherwise makes a new
    // pwxAngularMeter. Either way the object has no window until Create().
    XRC_MAKE_INSTANCE(meter, pwxAngularMeter)
    meter->Create(m_parentAsWindow, GetID(), GetText("label"), GetPosition(), GetSize(),
                  GetStyle());
    Name(*meter);
    SetupWindow(meter);
    // The count is set before the colours, since those are addressed by sector index.
    TakeInt(*meter, "sectors", &pwxAngularMeter::SetSectorCount);
    const std::vector<wxColour> sectors = GetColourList("sectorcolours", "colour");
    for ( size_t index = 0; index < sectors.size(); ++index )
    {
        // Skipping a bad colour leaves its sector as it was while the index moves on. With "red",
        // "bogus" and "blue", sector 0 becomes red, sector 1 is untouched and sector 2 becomes
        // blue.
        if ( sectors[index].IsOk() )
            meter->SetSectorColour(static_cast<int>(index), sectors[index]);
    }
    TakeInt(*meter, "ticks", &pwxAngularMeter::SetTickCount);
    TakeRange(*meter);
    TakeAngles(*meter);
    if ( HasParam("needlecolour") )
        meter->SetNeedleColour(GetColour("needlecolour"));
    if ( HasParam("labelfont") )
        meter->SetLabelFont(GetFont("labelfont", meter));
    TakeBool(*meter, "showvalue", &pwxAngularMeter::ShowValueText);
    // Comes after the range, so that the value is set against the bounds from the XRC and not the
    // control's defaults.
    TakeInt(*meter, "value", &pwxAngularMeter::SetValue);
    return meter;
}

template <>
wxObject* Handler<pwxLinearMeter>::DoCreateResource()
{
    XRC_MAKE_INSTANCE(meter, pwxLinearMeter)
    meter->Create(m_parentAsWindow, GetID(), GetText("label"), GetPosition(), GetSize(),
                  GetStyle());
    Name(*meter);
    SetupWindow(meter);
    TakeLinear(*meter);
    TakeInt(*meter, "value", &pwxLinearMeter::SetValue);
    return meter;
}

template <>
wxObject* Handler<pwxLinearRegulator>::DoCreateResource()
{
    XRC_MAKE_INSTANCE(slide, pwxLinearRegulator)
    slide->Create(m_parentAsWindow, GetID(), GetText("label"), GetPosition(), GetSize(),
                  GetStyle());
    Name(*slide);
    SetupWindow(slide);
    TakeLinear(*slide);
    TakeKeyboard(*slide);
    // Set last, once TakeLinear() has put the range in place.
    TakeInt(*slide, "value", &pwxLinearRegulator::SetValue);
    return slide;
}

template <>
wxObject* Handler<pwxAngularRegulator>::DoCreateResource()
{
    XRC_MAKE_INSTANCE(knob, pwxAngularRegulator)
    knob->Create(m_parentAsWindow, GetID(), GetText("label"), GetPosition(), GetSize(), GetStyle());
    Name(*knob);
    SetupWindow(knob);
    TakeRange(*knob);
    TakeAngles(*knob);
    TakeColour(*knob, "externalcirclecolour", &pwxAngularRegulator::SetExternalCircleColour);
    TakeColour(*knob, "internalcirclecolour", &pwxAngularRegulator::SetInternalCircleColour);
    TakeColour(*knob, "knobbordercolour", &pwxAngularRegulator::SetKnobBorderColour);
    TakeColour(*knob, "knobcolour", &pwxAngularRegulator::SetKnobColour);
    TakeColour(*knob, "tagcolour", &pwxAngularRegulator::SetTagColour);
    TakeColour(*knob, "limitscolour", &pwxAngularRegulator::SetLimitsColour);
    TakeTags(*knob);
    TakeKeyboard(*knob);
    // As with the slide, the range, angles and tags are settled before the value is set.
    TakeInt(*knob, "value", &pwxAngularRegulator::SetValue);
    return knob;
}

template <>
wxObject* Handler<pwxLCDDisplay>::DoCreateResource()
{
    XRC_MAKE_INSTANCE(display, pwxLCDDisplay)
    display->Create(m_parentAsWindow, GetPosition(), GetSize());
    Name(*display);
    SetupWindow(display);
    TakeInt(*display, "digits", &pwxLCDDisplay::SetNumberDigits);
    // The text is shown as written: GetText() would turn an underscore into a mnemonic.
    if ( HasParam("value") )
        display->SetValue(GetParamValue("value"));
    return display;
}

template <>
wxObject* Handler<pwxLCDClock>::DoCreateResource()
{
    XRC_MAKE_INSTANCE(clock, pwxLCDClock)
    clock->Create(m_parentAsWindow, GetPosition(), GetSize());
    Name(*clock);
    SetupWindow(clock);
    // The setter is a member of pwxLCDDisplay, so the clock is passed as its base; otherwise
    // TakeInt() would deduce two different Control types and not compile.
    TakeInt(static_cast<pwxLCDDisplay&>(*clock), "digits", &pwxLCDDisplay::SetNumberDigits);
    // Needs no HasParam() test: an absent property reads as false, which just leaves Start()
    // uncalled. The digits are set beforehand, so the clock starts with its final layout.
    if ( GetBool("running") )
        clock->Start();
    return clock;
}

template <>
wxObject* Handler<pwxBmpCheckBox>::DoCreateResource()
{
    XRC_MAKE_INSTANCE(box, pwxBmpCheckBox)
    const wxBitmapBundle pressed = GetBitmapBundle("pressed");
    const wxBitmapBundle released = GetBitmapBundle("released");
    // The over-state bitmaps fall back on whether the property is present, not on whether its
    // bitmap loads. With only `pressed` and `released` given, the box gets each of them twice.
    box->Create(m_parentAsWindow, GetID(), GetText("label"), pressed, released,
                HasParam("pressedover") ? GetBitmapBundle("pressedover") : pressed,
                HasParam("releasedover") ? GetBitmapBundle("releasedover") : released,
                GetPosition(), GetSize(), GetStyle());
    Name(*box);
    SetupWindow(box);
    TakeBool(*box, "hoverframe", &pwxBmpCheckBox::ShowHoverFrame);
    if ( HasParam("hoverframestyle") )
        box->SetHoverFrameStyle(GetPenStyle("hoverframestyle", wxPENSTYLE_DOT));
    TakeBool(*box, "keyboard", &pwxBmpCheckBox::EnableKeyboard);
    return box;
}

template <>
wxObject* Handler<pwxBmpSwitcher>::DoCreateResource()
{
    XRC_MAKE_INSTANCE(switcher, pwxBmpSwitcher)
    switcher->Create(m_parentAsWindow, GetID(), GetText("label"), GetPosition(), GetSize(),
                     GetStyle());
    Name(*switcher);
    SetupWindow(switcher);
    // The bitmaps define the states, so they must all be added before a state is selected below.
    for ( const wxBitmapBundle& bitmap : GetBitmapList("bitmaps", "bitmap") )
        switcher->AddBitmap(bitmap);
    int state = 0;
    if ( ReadInt("state", state) )
        switcher->SetState(state);
    return switcher;
}

// The template bodies are in this source file, and the header's extern declarations keep other
// files from instantiating them, so these lines supply the code they link to. Another control
// needs a line here, a DoCreateResource() specialization declared in the header, and a handler in
// AddHandlers().
template class Handler<pwxAngularMeter>;
template class Handler<pwxLinearMeter>;
template class Handler<pwxAngularRegulator>;
template class Handler<pwxLinearRegulator>;
template class Handler<pwxLCDDisplay>;
template class Handler<pwxLCDClock>;
template class Handler<pwxBmpCheckBox>;
template class Handler<pwxBmpSwitcher>;

void AddHandlers(wxXmlResource& resource)
{
    // The order of these calls does not matter as long as the class names differ, since
    // CanHandle() matches one name. Each handler is allocated separately because the resource
    // deletes those it holds.
    resource.AddHandler(new Handler<pwxAngularMeter>);
    resource.AddHandler(new Handler<pwxLinearMeter>);
    resource.AddHandler(new Handler<pwxAngularRegulator>);
    resource.AddHandler(new Handler<pwxLinearRegulator>);
    resource.AddHandler(new Handler<pwxLCDDisplay>);
    resource.AddHandler(new Handler<pwxLCDClock>);
    resource.AddHandler(new Handler<pwxBmpCheckBox>);
    resource.AddHandler(new Handler<pwxBmpSwitcher>);
}

}  // namespace pwx::xrc
