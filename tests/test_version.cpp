// The version three ways: the CMake project's VERSION (given to this test by the build), the
// macros of the generated header and the library's run-time answer must all be one version.
#include <pwx/version.h>

#include <gtest/gtest.h>

#include <string>

TEST(Version, MacrosAreTheProjectVersion)
{
    EXPECT_EQ(PWX_VERSION_MAJOR, PWXTEST_PROJECT_VERSION_MAJOR);
    EXPECT_EQ(PWX_VERSION_MINOR, PWXTEST_PROJECT_VERSION_MINOR);
    EXPECT_EQ(PWX_VERSION_PATCH, PWXTEST_PROJECT_VERSION_PATCH);
    EXPECT_STREQ(PWX_VERSION_STRING, PWXTEST_PROJECT_VERSION);
    EXPECT_EQ(std::string(PWX_VERSION_STRING), std::to_string(PWX_VERSION_MAJOR) + "." +
                                                   std::to_string(PWX_VERSION_MINOR) + "." +
                                                   std::to_string(PWX_VERSION_PATCH));
}

TEST(Version, LibraryTellsTheHeadersVersion)
{
    const wxVersionInfo info = pwx::GetLibraryVersionInfo();
    EXPECT_EQ(info.GetName().ToStdString(), "pwx");
    EXPECT_EQ(info.GetMajor(), PWX_VERSION_MAJOR);
    EXPECT_EQ(info.GetMinor(), PWX_VERSION_MINOR);
    EXPECT_EQ(info.GetMicro(), PWX_VERSION_PATCH);
    EXPECT_EQ(info.GetDescription().ToStdString(), "pwx " PWX_VERSION_STRING);
    EXPECT_EQ(info.ToString().ToStdString(), "pwx " PWX_VERSION_STRING);
}

// The comparison macro at, just below and just above the version, in each of its numbers.
TEST(Version, AtLeastComparesNumberByNumber)
{
    constexpr int major = PWX_VERSION_MAJOR, minor = PWX_VERSION_MINOR, patch = PWX_VERSION_PATCH;
    EXPECT_TRUE(PWX_VERSION_AT_LEAST(major, minor, patch));
    EXPECT_TRUE(PWX_VERSION_AT_LEAST(major, minor, patch - 1));
    EXPECT_TRUE(PWX_VERSION_AT_LEAST(major, minor - 1, patch + 99));
    EXPECT_TRUE(PWX_VERSION_AT_LEAST(major - 1, minor + 99, patch + 99));
    EXPECT_FALSE(PWX_VERSION_AT_LEAST(major, minor, patch + 1));
    EXPECT_FALSE(PWX_VERSION_AT_LEAST(major, minor + 1, 0));
    EXPECT_FALSE(PWX_VERSION_AT_LEAST(major + 1, 0, 0));
}
