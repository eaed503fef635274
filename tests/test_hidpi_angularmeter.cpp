// The faces on a screen of scale 2: the binary starts the toolkit with GDK_SCALE=2.
#include "wxtest.h"

#include <gtest/gtest.h>

TEST(ScreenOfScaleTwo, WindowsReportIt)
{
    pwxtest::TestFrame frame(wxSize(100, 100), true);
    EXPECT_EQ(2.0, frame->GetDPIScaleFactor());
    const wxImage pixels = pwxtest::ReadClientDevicePixels(frame.Parent());
    EXPECT_EQ(2 * frame.Parent()->GetClientSize().x, pixels.GetWidth());
}
