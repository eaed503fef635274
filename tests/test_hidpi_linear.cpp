// The faces on a screen of scale 2: the binary starts the toolkit with GDK_SCALE=2.
#include "wxtest.h"

#include <pwx/linearmeter.h>
#include <pwx/linearregulator.h>

#include <wx/dcmemory.h>

#include <gtest/gtest.h>

#include <string>

using pwx::detail::PaintHooks;
using pwxtest::PixelAt;

namespace {

const wxSize kDemoSize(50, 200);

const wxFont& LabelFont()
{
    static const wxFont font(8, wxFONTFAMILY_MODERN, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    return font;
}

// Empty when both pictures are equal, else how many pixels differ and where the first does.
std::string Difference(const wxImage& a, const wxImage& b)
{
    if ( a.GetSize() != b.GetSize() )
        return "sizes differ";
    int count = 0;
    std::string first;
    for ( int y = 0; y < a.GetHeight(); ++y )
    {
        for ( int x = 0; x < a.GetWidth(); ++x )
        {
            if ( PixelAt(a, x, y) != PixelAt(b, x, y) && count++ == 0 )
                first = "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    return count == 0 ? std::string() : std::to_string(count) + " pixels differ, " + first;
}

// The number of 2 x 2 blocks of @a image (aligned on even pixels) whose pixels are not all
// alike: none in a picture drawn at scale 1 and doubled.
int MixedBlocks(const wxImage& image)
{
    int mixed = 0;
    for ( int y = 0; y + 1 < image.GetHeight(); y += 2 )
    {
        for ( int x = 0; x + 1 < image.GetWidth(); x += 2 )
        {
            const wxColour c = PixelAt(image, x, y);
            if ( PixelAt(image, x + 1, y) != c || PixelAt(image, x, y + 1) != c ||
                 PixelAt(image, x + 1, y + 1) != c )
                ++mixed;
        }
    }
    return mixed;
}

// The straightforward drawing of @a control's face at logical @a client into a picture at
// scale 2, in device pixels.
template <class Control>
wxImage DrawnAtScaleTwo(const Control& control, const wxSize& client)
{
    wxBitmap bitmap;
    bitmap.CreateWithDIPSize(client, 2.0, -1);
    {
        wxMemoryDC dc(bitmap);
        PaintHooks::Draw(control, dc, client);
    }
    return bitmap.ConvertToImage();
}

void ConfigureBar(pwxLinearMeter& meter)
{
    meter.SetHorizontal(false);
    meter.SetValueRange(0, 151);
    meter.SetLabelFont(LabelFont());
    meter.AddTag(50);
    meter.AddTag(120);
}

void ConfigureSlide(pwxLinearRegulator& slide)
{
    slide.SetHorizontal(false);
    slide.SetLabelFont(LabelFont());
    slide.ShowValueText(false);
    slide.AddTag(30);
    slide.AddTag(80);
}

}  // namespace

TEST(BarAtScaleTwo, ComposesAPictureOfTwiceTheDevicePixelsAsTheStraightforwardDrawing)
{
    pwxtest::TestFrame frame(wxSize(100, 220));
    auto* meter = new pwxLinearMeter(frame, wxID_ANY, "", wxPoint(0, 0), kDemoSize, 0);
    ConfigureBar(*meter);
    // With the value text (whose glyphs' advances at this scale need not add up to the
    // number's, and which is then drawn whole), and without it, from the kept faces with the
    // bar's corners at both ends, in both orientations.
    for ( bool horizontal : {false, true} )
    {
        meter->SetHorizontal(horizontal);
        for ( bool text : {true, false} )
        {
            meter->ShowValueText(text);
            for ( int value : {0, 1, 2, 37, 75, 150, 151, 160, -5} )
            {
                meter->SetValue(value);
                PaintHooks::Compose(*meter, kDemoSize);
                const wxImage composed = PaintHooks::Picture(*meter).ConvertToImage();
                ASSERT_EQ(composed.GetSize(), wxSize(100, 400)) << "device pixels";
                EXPECT_EQ(Difference(composed, DrawnAtScaleTwo(*meter, kDemoSize)), "")
                    << "value " << value << (text ? ", with" : ", without") << " value text"
                    << (horizontal ? ", horizontal" : ", vertical");
            }
        }
    }
}

TEST(SlideAtScaleTwo, ComposesAPictureOfTwiceTheDevicePixelsAsTheStraightforwardDrawing)
{
    pwxtest::TestFrame frame(wxSize(100, 220));
    auto* slide =
        new pwxLinearRegulator(frame, wxID_ANY, "", wxPoint(0, 0), kDemoSize, wxNO_BORDER);
    ConfigureSlide(*slide);
    for ( bool horizontal : {false, true} )
    {
        slide->SetHorizontal(horizontal);
        for ( int value : {0, 1, 2, 30, 50, 99, 100, 101, -7} )
        {
            slide->SetValue(value);
            const wxImage composed = PaintHooks::Composed(*slide).ConvertToImage();
            ASSERT_EQ(composed.GetSize(), wxSize(100, 400)) << "device pixels";
            EXPECT_EQ(Difference(composed, DrawnAtScaleTwo(*slide, kDemoSize)), "")
                << "value " << value << (horizontal ? ", horizontal" : ", vertical");
        }
    }
}

// On the screen: the composed picture itself, with details that a doubled 1x picture cannot
// have: its text's and its border's edges fall between device pixels.
template <class Control>
void ExpectTheScreenShowsThePictureAtDeviceResolution(Control* control)
{
    control->Refresh();
    control->Update();
    pwxtest::Pump(20);
    const wxImage screen = pwxtest::ReadClientDevicePixels(control);
    ASSERT_EQ(screen.GetSize(), wxSize(100, 400));
    EXPECT_EQ(Difference(screen, PaintHooks::Picture(*control).ConvertToImage()), "");
    EXPECT_GT(MixedBlocks(screen), 20);
    // The border's edge lies between the two device pixels of its logical column.
    const wxColour border(255, 0, 0);
    EXPECT_EQ(PixelAt(screen, 0, 100), border);
    EXPECT_EQ(PixelAt(screen, 1, 100), wxColour(255, 255, 255));
}

TEST(BarAtScaleTwo, ShowsItsDevicePixelsOnTheScreen)
{
    pwxtest::TestFrame frame(wxSize(100, 220), true);
    auto* meter = new pwxLinearMeter(frame, wxID_ANY, "", wxPoint(0, 0), kDemoSize, 0);
    ConfigureBar(*meter);
    meter->SetValue(75);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(meter));
    ExpectTheScreenShowsThePictureAtDeviceResolution(meter);
}

TEST(SlideAtScaleTwo, ShowsItsDevicePixelsOnTheScreen)
{
    pwxtest::TestFrame frame(wxSize(100, 220), true);
    auto* slide =
        new pwxLinearRegulator(frame, wxID_ANY, "", wxPoint(0, 0), kDemoSize, wxNO_BORDER);
    ConfigureSlide(*slide);
    slide->SetValue(40);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(slide));
    ExpectTheScreenShowsThePictureAtDeviceResolution(slide);
}

TEST(BarAtScaleTwo, ANewValueRepaintsOnlyTheMovingEndAsAFullRepaintShowsIt)
{
    for ( const bool horizontal : {false, true} )
    {
        pwxtest::TestFrame frame(wxSize(240, 240), true);
        auto* meter = new pwxtest::RefreshRecorder<pwxLinearMeter>(
            frame, wxID_ANY, "", wxPoint(10, 10), horizontal ? wxSize(200, 50) : kDemoSize, 0);
        ConfigureBar(*meter);
        meter->SetHorizontal(horizontal);
        meter->SetValue(75);
        ASSERT_TRUE(frame.ShowAndWaitForPaint(meter));
        meter->Refresh();
        meter->Update();
        EXPECT_EQ(pwxtest::PartialRepaintsDifference(*meter,
                                                     {76, 74, 151, 150, 400, 0, 1, -50, 120, 75},
                                                     [&](int v) { meter->SetValue(v); }),
                  "")
            << (horizontal ? "horizontal" : "vertical");
    }
}

TEST(SlideAtScaleTwo, ANewValueRepaintsOnlyTheMovingPartsAsAFullRepaintShowsThem)
{
    for ( const bool horizontal : {false, true} )
    {
        for ( const bool valueText : {false, true} )
        {
            pwxtest::TestFrame frame(wxSize(240, 240), true);
            auto* slide = new pwxtest::RefreshRecorder<pwxLinearRegulator>(
                frame, wxID_ANY, "", wxPoint(10, 10), horizontal ? wxSize(200, 30) : kDemoSize,
                wxNO_BORDER);
            ConfigureSlide(*slide);
            slide->SetHorizontal(horizontal);
            slide->ShowValueText(valueText);
            slide->SetValue(50);
            ASSERT_TRUE(frame.ShowAndWaitForPaint(slide));
            slide->Refresh();
            slide->Update();
            EXPECT_EQ(pwxtest::PartialRepaintsDifference(*slide,
                                                         {51, 49, 100, 99, 400, 0, 1, -50, 50},
                                                         [&](int v) { slide->SetValue(v); }),
                      "")
                << (horizontal ? "horizontal" : "vertical") << (valueText ? " with" : " without")
                << " the value text";
        }
    }
}

#include <pwx/angularmeter.h>

#include <wx/stattext.h>

// A label font past what the toolkit draws at this scale, though not at scale 1: the toolkit
// scales the font by the screen's scale and draws it into a picture of that scale, and FreeType
// scales a face to fewer than 65536 device pixels. The whole window's repaint, the sibling's
// text included, goes on as ever.
TEST(TextAtScaleTwo, ALabelFontTooLargeToDrawLeavesTheSiblingsTextOnTheScreen)
{
    const wxFont font(wxFontInfo(30000));
    for ( int kind = 0; kind < 3; ++kind )
    {
        pwxtest::TestFrame frame(wxSize(300, 220), true);
        auto* sibling = new wxStaticText(frame, wxID_ANY, "MMMM", wxPoint(210, 20));
        sibling->SetForegroundColour(*wxBLACK);
        wxWindow* control = nullptr;
        if ( kind == 0 )
        {
            auto* dial =
                new pwxAngularMeter(frame, wxID_ANY, "", wxPoint(0, 0), wxSize(200, 200), 0);
            dial->SetTickCount(5);
            dial->SetLabelFont(font);
            control = dial;
        }
        else if ( kind == 1 )
        {
            auto* meter = new pwxLinearMeter(frame, wxID_ANY, "", wxPoint(0, 0), kDemoSize, 0);
            ConfigureBar(*meter);
            meter->SetLabelFont(font);
            control = meter;
        }
        else
        {
            auto* slide =
                new pwxLinearRegulator(frame, wxID_ANY, "", wxPoint(0, 0), kDemoSize, wxNO_BORDER);
            ConfigureSlide(*slide);
            slide->SetLabelFont(font);
            control = slide;
        }
        const char* name = kind == 0 ? "dial" : kind == 1 ? "bar" : "slide";
        ASSERT_TRUE(frame.ShowAndWaitForPaint(control)) << name;
        frame.Parent()->Refresh();
        frame.Parent()->Update();
        pwxtest::Pump(20);
        const wxImage text = pwxtest::ReadClient(sibling);
        const int ink = pwxtest::DarkPixels(text);
        EXPECT_GT(ink, 20) << name;
    }
}
