// Compiled into a test binary that runs as on a screen of PWXTEST_SCREEN_SCALE device pixels per
// logical pixel, however the binary is run: the shared test main is the same for every binary,
// so the scale is set here, before main() starts the toolkit, which reads it once.
#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdio>
#include <cstdlib>

namespace {

struct ScreenScale
{
    ScreenScale()
    {
#ifdef _WIN32
        // Windows' scale is the screen's, set for the whole session (the tests' wine prefix
        // sets it, tests/CMakeLists.txt); a program sees it only once it says it draws at any
        // scale itself, as the toolkit's own manifest would say. A screen of another scale
        // would run these tests at the wrong one, which nothing else would tell.
        SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
        const UINT expected =
            USER_DEFAULT_SCREEN_DPI * static_cast<UINT>(std::atoi(PWXTEST_SCREEN_SCALE));
        if ( GetDpiForSystem() != expected )
        {
            std::fprintf(stderr,
                         "This binary runs on a screen of %u dots per inch, not %u: set "
                         "HKCU\\Control Panel\\Desktop\\LogPixels to %u.\n",
                         GetDpiForSystem(), expected, expected);
            std::exit(1);
        }
#else
        setenv("GDK_SCALE", PWXTEST_SCREEN_SCALE, 1);
#endif
    }
};

const ScreenScale g_screenScale;

}  // namespace
