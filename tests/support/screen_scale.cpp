// Compiled into a test binary that runs as on a screen of PWXTEST_SCREEN_SCALE device pixels per
// logical pixel, however the binary is run: the shared test main is the same for every binary,
// so the scale is set here, before main() starts the toolkit, which reads it once.
#include <cstdlib>

namespace {

struct ScreenScale
{
    ScreenScale() { setenv("GDK_SCALE", PWXTEST_SCREEN_SCALE, 1); }
};

const ScreenScale g_screenScale;

}  // namespace
