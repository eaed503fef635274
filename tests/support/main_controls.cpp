// Test main of the control tests: a bare application; each test builds what it needs.
#include "wxtest.h"

#include <cstdlib>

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

int main(int argc, char** argv)
{
#ifdef PWXTEST_SCREEN_SCALE
    // Before the toolkit starts: it reads the scale once.
    setenv("GDK_SCALE", PWXTEST_SCREEN_SCALE, 1);
#endif
    return pwxtest::RunWxTests(argc, argv);
}
