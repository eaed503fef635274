// The widget set linked into a loadable module, as a plugin or a Python extension has it, loads
// and gives its functions; the module links only where the library is position-independent.

#include <gtest/gtest.h>

#include <wx/dynlib.h>

TEST(Plugin, WithTheWidgetSetLinkedInLoadsAndGivesItsFunctions)
{
    // Its symbols stay its own, as without RTLD_GLOBAL; the toolkit's loader says itself, on
    // the standard error, why a module did not load.
    wxDynamicLibrary module(PWXTEST_PLUGIN_PATH, wxDL_NOW | wxDL_VERBATIM);
    ASSERT_TRUE(module.IsLoaded());
    EXPECT_TRUE(module.HasSymbol("pwxtest_plugin_make_dial"));
}
