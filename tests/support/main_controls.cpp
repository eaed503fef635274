// Test main of the control tests: a bare application; each test builds what it needs.
#include "wxtest.h"

namespace {

class ControlTestApp : public wxApp
{
public:
    bool OnInit() override
    {
        wxInitAllImageHandlers();
        return true;
    }
};

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(ControlTestApp);

int main(int argc, char** argv)
{
    return pwxtest::RunWxTests(argc, argv);
}
