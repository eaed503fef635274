// Test main of the demo tests: the demo's own application object, so that OnInit builds and
// shows the real main frame before the first test runs.
#include "wxtest.h"

#include "app.h"

wxIMPLEMENT_APP_NO_MAIN(OstrelApp);

int main(int argc, char** argv)
{
    return pwxtest::RunWxTests(argc, argv);
}
