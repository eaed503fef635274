// Compiled into the Windows build of the binary of doubled windows. Its tests are of a toolkit
// that doubles a window's pixels, as GTK does at GDK_SCALE=2: the window keeps its logical size
// and the controls make their pictures at twice it. Windows doubles no window at any DPI: a
// window's coordinates are the screen's own pixels, its host scales its sizes (FromDIP()), and
// the controls' pictures are made at 1. So every test of the binary is skipped there, and its
// ctest entry reports the run as skipped (tests/CMakeLists.txt), not as passed.
#include <gtest/gtest.h>

namespace {

class NoDoubledWindows : public testing::Environment
{
public:
    void SetUp() override { GTEST_SKIP() << "Windows doubles no window's pixels at any DPI"; }
};

const testing::Environment* const g_noDoubledWindows =
    testing::AddGlobalTestEnvironment(new NoDoubledWindows);

}  // namespace
