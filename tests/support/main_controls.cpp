// Test main of the control tests: a bare application; each test builds what it needs.
#include "wxtest.h"

// At namespace scope rather than in an unnamed one: the wxGetApp() that the macro below defines
// for it would otherwise be a function of this file that nothing calls.
class ControlTestApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        return true;
    }
};

wxIMPLEMENT_APP_NO_MAIN(ControlTestApp);

// A binary on a screen of more pixels sets the scale before main() (support/screen_scale.cpp):
// this file is compiled once, into a library that the test binaries share.
int main(int argc, char** argv)
{
    return pwxtest::RunWxTests(argc, argv);
}
