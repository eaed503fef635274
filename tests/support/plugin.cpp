// A loadable module, as a plugin or a Python extension is, with the widget set linked into it:
// it links only if the library's code is position-independent.

#include <pwx/angularmeter.h>

extern "C" wxWindow* pwxtest_plugin_make_dial(wxWindow* parent)
{
    auto* dial = new pwxAngularMeter(parent, wxID_ANY, "", wxDefaultPosition, wxSize(80, 80), 0);
    dial->SetValue(40);
    return dial;
}
