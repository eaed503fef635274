#ifndef PWX_XRC_H
#define PWX_XRC_H

#include <pwx/xrc_export.h>
#include <wx/xrc/xmlres.h>

#include <vector>

class pwxAngularMeter;
class pwxAngularRegulator;
class pwxBmpCheckBox;
class pwxBmpSwitcher;
class pwxLCDClock;
class pwxLCDDisplay;
class pwxLinearMeter;
class pwxLinearRegulator;

/// XRC handlers of the eight controls, in the library pwx::xrc (CMake: find_package(pwx
/// COMPONENTS xrc), target pwx::xrc), all registered by one call:
///
///     wxXmlResource::Get()->InitAllHandlers();
///     pwx::xrc::AddHandlers();
///     wxXmlResource::Get()->Load("panel.xrc");
///
/// An object's `class` is the control's class name (`subclass` works as for any wx class). The
/// control is made by its two-step Create(), given the common window properties (`bg`, `fg`,
/// `font`, `tooltip`, `enabled`, `hidden`...; `style` takes the wx border and window styles), its
/// `name` and that name's identifier (XRCCTRL and XRCID find every control, the read-out and
/// the clock included), then the properties below, in their order. A property left out, or one
/// that does not parse (reported by XRC's usual error), leaves the control's default.
///
/// Values: integers in decimal; booleans 0 or 1; colours, `<font>` children and bitmaps as
/// XRC's own (`file_1x.png;file_2x.png` for a bundle with a 2x bitmap); integer lists
/// comma-separated ("30,80").
///
/// - pwxAngularMeter: `label`; `sectors` (SetSectorCount), `sectorcolours` with one `<colour>`
///   child per sector (also `rgb(r, g, b)`), `ticks`, `min` and `max` (SetValueRange),
///   `startangle` and `endangle` (SetAngleRange; of each pair, one left out keeps its current
///   value), `needlecolour`, `labelfont`, `showvalue` (ShowValueText), `value`.
/// - pwxLinearMeter and pwxLinearRegulator: `label`; `min`, `max`, `horizontal`, `barcolour`,
///   `fillcolour`, `limitstextcolour`, `valuetextcolour`, `bordercolour`, `tagcolour`,
///   `labelfont`, `showvalue`, `showlimits`, `tags` (AddTag for each); the regulator also
///   `keyboard` (EnableKeyboard) and `pagesize`; `value`.
/// - pwxAngularRegulator: `label`; `min`, `max`, `startangle`, `endangle`,
///   `externalcirclecolour`, `internalcirclecolour`, `knobbordercolour`, `knobcolour`,
///   `tagcolour`, `limitscolour`, `tags`, `keyboard`, `pagesize`, `value`.
/// - pwxLCDDisplay: `digits`, `value` (the text as written: no translation, no mnemonics).
/// - pwxLCDClock: `digits`, `running` (1 calls Start()).
/// - pwxBmpCheckBox: `label`; the bitmaps `pressed` and `released` (the mouse away),
///   `pressedover` and `releasedover` (over; each defaults to its away-state bitmap);
///   `hoverframe` (ShowHoverFrame), `hoverframestyle` (a pen style's name, `wxPENSTYLE_DOT`...,
///   or number), `keyboard`.
/// - pwxBmpSwitcher: `label`; `bitmaps` with one `<bitmap>` child per state, in order
///   (AddBitmap), `state` (SetState(), once the bitmaps are added).
///
/// The example `examples/xrc/demo_panel.xrc` builds the demo program's panel this way.
namespace pwx::xrc {

/// What the handlers share: the property readers the controls' XRC formats need.
class PWX_XRC_EXPORT HandlerBase : public wxXmlResourceHandler
{
protected:
    HandlerBase();

    /// The integers of the comma-separated @a param (none when absent); a piece that is no
    /// integer is reported and left out.
    std::vector<int> GetIntList(const wxString& param);
    /// The @a child elements of @a param, in order.
    std::vector<const wxXmlNode*> GetListItems(const wxString& param, const wxString& child);
    /// One colour per @a child element of @a param, in order.
    std::vector<wxColour> GetColourList(const wxString& param, const wxString& child);
    /// One bitmap bundle per @a child element of @a param, in order.
    std::vector<wxBitmapBundle> GetBitmapList(const wxString& param, const wxString& child);
    /// The pen style @a param names, or @a fallback when absent or unknown (reported).
    int GetPenStyle(const wxString& param, int fallback);
    /// Whether @a param is there and an int, then in @a value; one that is not is reported.
    bool ReadInt(const wxString& param, int& value);
    /// The int value of @a param, or @a fallback when ReadInt() finds none.
    int GetInt(const wxString& param, int fallback);
    /// Gives @a window the identifier and the name of the object being made.
    void Name(wxWindow& window);

    /// Each calls the setter with the property's value when it is there (these and the Take
    /// functions below are defined for the eight controls alone).
    /// @{
    template <class Control>
    void TakeInt(Control& control, const wxString& param, void (Control::*setter)(int));
    template <class Control>
    void TakeBool(Control& control, const wxString& param, void (Control::*setter)(bool));
    template <class Control>
    void TakeColour(Control& control, const wxString& param,
                    void (Control::*setter)(const wxColour&));
    /// @}
    /// `min` and `max`; one left out keeps the control's current bound.
    template <class Control>
    void TakeRange(Control& control);
    /// `startangle` and `endangle`; one left out keeps the control's current angle.
    template <class Control>
    void TakeAngles(Control& control);
    /// `tags`, each added in turn.
    template <class Control>
    void TakeTags(Control& control);
    /// The regulators' `keyboard` and `pagesize`.
    template <class Regulator>
    void TakeKeyboard(Regulator& regulator);
    /// What the bar meter and the slide share, from `min` to `tags` in the list above.
    template <class Linear>
    void TakeLinear(Linear& linear);
};

/// The handler of one control class: the eight below are all there are.
template <class Control>
class PWX_XRC_EXPORT Handler : public HandlerBase
{
public:
    /// True for an object whose `class` is the control's class name.
    bool CanHandle(wxXmlNode* node) override;
    /// Makes the control and sets its properties, as the list above says.
    wxObject* DoCreateResource() override;
};

// Each control's own, declared before any use; the reference shows the one above.
/// @cond
template <>
wxObject* Handler<pwxAngularMeter>::DoCreateResource();
template <>
wxObject* Handler<pwxLinearMeter>::DoCreateResource();
template <>
wxObject* Handler<pwxAngularRegulator>::DoCreateResource();
template <>
wxObject* Handler<pwxLinearRegulator>::DoCreateResource();
template <>
wxObject* Handler<pwxLCDDisplay>::DoCreateResource();
template <>
wxObject* Handler<pwxLCDClock>::DoCreateResource();
template <>
wxObject* Handler<pwxBmpCheckBox>::DoCreateResource();
template <>
wxObject* Handler<pwxBmpSwitcher>::DoCreateResource();
/// @endcond

extern template class Handler<pwxAngularMeter>;
extern template class Handler<pwxLinearMeter>;
extern template class Handler<pwxAngularRegulator>;
extern template class Handler<pwxLinearRegulator>;
extern template class Handler<pwxLCDDisplay>;
extern template class Handler<pwxLCDClock>;
extern template class Handler<pwxBmpCheckBox>;
extern template class Handler<pwxBmpSwitcher>;

/// Adds one handler per control to @a resource (the global resource by default); the
/// resource owns them. Call it once per resource, after or before InitAllHandlers().
PWX_XRC_EXPORT void AddHandlers(wxXmlResource& resource = *wxXmlResource::Get());

}  // namespace pwx::xrc

#endif  // PWX_XRC_H
