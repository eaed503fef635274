// The widget set linked into a loadable module, as a plugin or a Python extension has it, loads
// and gives its functions; the module links only where the library is position-independent.

#include <gtest/gtest.h>

#include <dlfcn.h>

TEST(Plugin, WithTheWidgetSetLinkedInLoadsAndGivesItsFunctions)
{
    void* module = dlopen(PWXTEST_PLUGIN_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    EXPECT_NE(dlsym(module, "pwxtest_plugin_make_dial"), nullptr) << dlerror();
    dlclose(module);
}
