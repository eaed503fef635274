// The shared layer's kept pictures on the screen: a shaped copy leaves the window as the parent
// painted it outside the shape, at scale 1 here and at scale 2 in the scale-2 binary.

#include "wxtest.h"

#include <pwx/detail/painting.h>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/panel.h>

#include <gtest/gtest.h>

namespace {

using pwx::detail::KeptPicture;
using pwxtest::PixelAt;

const wxColour kFree(1, 2, 3);
const wxColour kFace(200, 30, 40);
const wxColour kParent(20, 120, 220);

// A window that paints a kept picture, red with a disc of the free colour in its middle, shaped
// by that picture: the disc is where the parent is to show.
class ShapedWindow : public wxWindow
{
public:
    explicit ShapedWindow(wxWindow* parent)
        : wxWindow(parent, wxID_ANY, wxPoint(10, 10), wxSize(60, 40))
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            const wxSize client = GetClientSize();
            if ( !m_picture.Fit(client, 24, pwx::detail::PictureScale(*this)) )
                return;
            wxMemoryDC& memory = m_picture.FreshDC();
            memory.SetBackground(wxBrush(kFace));
            memory.Clear();
            memory.SetPen(*wxTRANSPARENT_PEN);
            memory.SetBrush(wxBrush(kFree));
            memory.DrawRectangle(20, 10, 20, 20);
            m_picture.SetShape(m_picture.Bitmap(), kFree);
            m_picture.CopyShapedTo(dc, client);
        });
    }

    KeptPicture& Picture() { return m_picture; }

private:
    KeptPicture m_picture;
};

TEST(ShapedPicture, LeavesThePixelsOutsideItsShapeToTheParent)
{
    pwxtest::TestFrame frame(wxSize(100, 80));
    frame.Parent()->SetBackgroundColour(kParent);
    auto* window = new ShapedWindow(frame.Parent());
    ASSERT_TRUE(frame.ShowAndWaitForPaint(window));
    const wxImage shown = pwxtest::CaptureClient(window);
    EXPECT_EQ(kFace, PixelAt(shown, 5, 5));
    EXPECT_EQ(kFace, PixelAt(shown, 45, 25));
    EXPECT_EQ(kParent, PixelAt(shown, 25, 15));
    EXPECT_EQ(kParent, PixelAt(shown, 39, 29));

    // The picture itself reads back as drawn, its shape not applied, in device pixels.
    const int scale = static_cast<int>(window->Picture().GetScale());
    const wxImage picture = window->Picture().Bitmap().ConvertToImage();
    EXPECT_EQ(60 * scale, picture.GetWidth());
    EXPECT_EQ(kFree, PixelAt(picture, 25 * scale, 15 * scale));
    EXPECT_EQ(kFace, PixelAt(picture, 5 * scale, 5 * scale));
    EXPECT_TRUE(window->Picture().HasShape());
}

TEST(ShapedPicture, MadeAnewHasNoShapeAndCopiesWhole)
{
    pwxtest::TestFrame frame(wxSize(100, 80));
    auto* window = new ShapedWindow(frame.Parent());
    ASSERT_TRUE(frame.ShowAndWaitForPaint(window));
    KeptPicture& picture = window->Picture();
    ASSERT_TRUE(picture.HasShape());
    picture.Make(wxSize(30, 30));
    EXPECT_FALSE(picture.HasShape());
    picture.SetShape(wxBitmap(30, 30, 24), kFree);
    EXPECT_TRUE(picture.HasShape());
    picture.ClearShape();
    EXPECT_FALSE(picture.HasShape());
}

}  // namespace
