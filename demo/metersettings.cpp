/*
 * Gives two meters owned by the caller a fixed look, keeping no state between calls. Each function
 * takes the starting value from its caller and sets every other property itself.
 */
#include "metersettings.h"

#include <pwx/angularmeter.h>
#include <pwx/linearmeter.h>

#include <wx/font.h>

namespace ostrel {

void ConfigureDemoDial(pwxAngularMeter& meter, const wxFont& labelFont, int value)
{
    meter.SetSectorCount(3);
    meter.SetSectorColour(0, wxColour(255, 255, 255));
    meter.SetSectorColour(1, wxColour(0, 255, 0));
    meter.SetSectorColour(2, wxColour(0, 0, 255));
    meter.SetSectorColour(3, wxColour(0, 255, 255));  // spare: three sectors
    meter.SetTickCount(9);
    meter.SetAngleRange(-20, 200);
    // The demo slider runs over the same 0 to 151, so each of its positions falls on the scale;
    // change the two together.
    meter.SetValueRange(0, 151);
    meter.SetNeedleColour(wxColour(255, 0, 0));
    meter.SetLabelFont(labelFont);
    meter.SetValue(value);
    meter.ShowValueText(false);
}

void ConfigureDemoBar(pwxLinearMeter& meter, const wxFont& labelFont, int value)
{
    meter.SetLabel("Test");
    meter.SetValueRange(0, 151);
    meter.SetBarColour(wxBLUE);
    meter.SetFillColour(wxWHITE);
    meter.SetLimitsTextColour(wxBLACK);
    meter.SetValueTextColour(wxRED);
    meter.SetBorderColour(wxRED);
    meter.SetTagColour(wxGREEN);
    meter.SetLabelFont(labelFont);
    meter.SetHorizontal(false);
    meter.ShowValueText(true);
    meter.ShowLimits(true);
    meter.SetValue(value);
    // Tags are placed in value units, in no particular order.
    meter.AddTag(90);
    meter.AddTag(20);
    meter.AddTag(40);
}

}  // namespace ostrel
