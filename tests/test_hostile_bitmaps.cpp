// The bitmap controls given pictures as a careless or hostile host makes them: a mask of another
// size than its bitmap, a bitmap whose pixels do not divide by its scale factor, a picture
// larger than any picture can be. Each is drawn by a real paint beside a sibling window, and the
// screen shows what the control draws of it and that the sibling is painted all the same (a
// paint that puts the window's cairo context in an error state leaves the rest of the top-level
// window unpainted). Run under the sanitizers, the tables also show that nothing reads past a
// mask or builds a picture the toolkit cannot hold.
#include <pwx/bmpcheckbox.h>
#include <pwx/bmpswitcher.h>
#include <pwx/detail/facebitmap.h>

#include "wxtest.h"

#include <wx/bmpbndl.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/panel.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using pwxtest::PixelAt;

namespace {

const wxColour kParent(10, 20, 30);
const wxColour kPicture(200, 40, 40);
const wxColour kSiblingBefore(40, 160, 40);
const wxColour kSiblingAfter(40, 40, 160);
const wxSize kControlSize(80, 160);
const wxPoint kSiblingAt(120, 0);

// A picture of @a device pixels, solid kPicture, kept as the toolkit keeps one read from a file
// (a pixbuf), of the scale factor @a scale.
wxBitmap Picture(const wxSize& device, double scale)
{
    wxImage image(device);
    image.SetRGB(wxRect(device), kPicture.Red(), kPicture.Green(), kPicture.Blue());
    wxBitmap bitmap(image);
    bitmap.SetScaleFactor(scale);
    return bitmap;
}

// A mask of @a device pixels that hides its top-left 4 x 4 pixels and shows the rest.
wxMask* CornerMask(const wxSize& device)
{
    wxBitmap mono(device.x, device.y, 1);
    {
        wxMemoryDC dc(mono);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(*wxBLACK_BRUSH);
        dc.DrawRectangle(0, 0, 4, 4);
    }
    return new wxMask(mono);
}

enum class Form
{
    Lent,   // by pointer, the host's own bitmap
    Bundle  // a bundle of it, kept by value
};

enum class Kind
{
    CheckBox,
    GreyedCheckBox,  // disabled: composed, read back and greyed
    Switcher
};

const char* Name(Form form)
{
    return form == Form::Lent ? "lent" : "bundle";
}

const char* Name(Kind kind)
{
    switch ( kind )
    {
        case Kind::CheckBox: return "check box";
        case Kind::GreyedCheckBox: return "greyed check box";
        case Kind::Switcher: break;
    }
    return "switcher";
}

// The frame a test shows its hosts in, one after the other. Each host has a parent of its own
// in it: under wine on a display without a window manager, hiding a frame waits two seconds
// for a window manager to withdraw it, some fifty times what a host takes to be made, painted
// and read.
class Stage : public pwxtest::TestFrame
{
public:
    Stage()
        : TestFrame(wxSize(300, 200))
    {
    }
};

// In @a stage, the control of @a kind showing @a bitmap in @a form, at the top left of a parent
// of kParent, and a sibling window beside it that paints in a colour that changes between its
// first paint and the repaint of the whole frame that Repaint() makes. The control, its parent
// and the sibling go with the host.
class HostileHost
{
public:
    HostileHost(Stage& stage, Kind kind, Form form, wxBitmap& bitmap)
        : m_frame(stage)
        , m_parent(new wxPanel(stage, wxID_ANY, wxPoint(0, 0), stage->GetClientSize()))
    {
        m_parent->SetBackgroundColour(kParent);
        const wxBitmapBundle bundle =
            form == Form::Bundle ? wxBitmapBundle(bitmap) : wxBitmapBundle();
        if ( kind == Kind::Switcher )
        {
            auto* switcher =
                new pwxBmpSwitcher(m_parent, wxID_ANY, "", wxPoint(0, 0), kControlSize, 0);
            if ( form == Form::Lent )
                switcher->AddBitmap(new wxBitmap(bitmap));
            else
                switcher->AddBitmap(bundle);
            m_control = switcher;
        }
        else
        {
            m_control = form == Form::Lent
                            ? new pwxBmpCheckBox(m_parent, wxID_ANY, "", &bitmap, &bitmap, &bitmap,
                                                 &bitmap, wxPoint(0, 0), kControlSize, wxNO_BORDER)
                            : new pwxBmpCheckBox(m_parent, wxID_ANY, "", bundle, bundle, bundle,
                                                 bundle, wxPoint(0, 0), kControlSize, wxNO_BORDER);
            if ( kind == Kind::GreyedCheckBox )
                m_control->Disable();
        }
        m_sibling = new wxWindow(m_parent, wxID_ANY, kSiblingAt, wxSize(60, 60));
        m_sibling->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(m_sibling);
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(wxBrush(m_siblingColour));
            dc.DrawRectangle(wxPoint(0, 0), m_sibling->GetClientSize());
        });
    }

    ~HostileHost() { delete m_parent; }
    HostileHost(const HostileHost&) = delete;
    HostileHost& operator=(const HostileHost&) = delete;

    bool Show() { return m_frame.ShowAndWaitForPaint(m_control); }

    // Repaints the whole frame at once, the control and the sibling in one draw of the
    // top-level window, the sibling in its new colour.
    void Repaint()
    {
        m_siblingColour = kSiblingAfter;
        m_frame->Refresh();
        m_frame->Update();
    }

    wxWindow* Control() const { return m_control; }
    wxColour SiblingShows() const { return PixelAt(pwxtest::ReadClient(m_sibling), 30, 30); }

private:
    Stage& m_frame;
    wxPanel* m_parent;
    wxWindow* m_control = nullptr;
    wxWindow* m_sibling = nullptr;
    wxColour m_siblingColour = kSiblingBefore;
};

const Kind kKinds[] = {Kind::CheckBox, Kind::GreyedCheckBox, Kind::Switcher};

// The scale a window's context reports, at which the controls ask a bundle for its bitmap: 2
// when the binary runs as on a screen the toolkit doubles, else 1. On Windows it is the DPI's
// scale (2 at 192 dpi), though a window's contexts there draw the screen's pixels one to one.
double BundleScale()
{
    const pwxtest::TestFrame probe;
#ifdef __WXMSW__
    return probe->GetDPIScaleFactor();
#else
    return probe->GetContentScaleFactor();
#endif
}

// Whether @a shown is the picture as @a kind shows it: its own colour, or for a greyed face a
// grey, which is neither the picture's colour nor the parent's.
bool ShowsPicture(Kind kind, const wxColour& shown)
{
    if ( kind != Kind::GreyedCheckBox )
        return shown == kPicture;
    return shown != kPicture && shown != kParent && shown.Red() == shown.Green() &&
           shown.Green() == shown.Blue();
}

// Paints the control of each kind with @a bitmap in @a form on @a stage and hands its screen to
// @a check, after checking that the sibling was painted by the same repaint.
void ForEachKind(Stage& stage, Form form, wxBitmap& bitmap,
                 const std::function<void(Kind, const wxImage&)>& check)
{
    for ( Kind kind : kKinds )
    {
        SCOPED_TRACE(Name(kind));
        HostileHost host(stage, kind, form, bitmap);
        ASSERT_TRUE(host.Show());
        host.Repaint();
        EXPECT_EQ(host.SiblingShows(), kSiblingAfter) << "the rest of the window is painted";
        check(kind, pwxtest::ReadClient(host.Control()));
    }
}

}  // namespace

// A mask of another size than its bitmap is ignored: the bitmap is drawn whole, as if it had
// none, rather than through a mask the toolkit would read past the end of. A mask of the
// bitmap's own size is drawn through as ever.
TEST(HostileMasks, OfAnotherSizeAreIgnoredAndOfTheBitmapsSizeAreDrawnThrough)
{
    Stage stage;
    const wxSize device(51, 141);
    const struct
    {
        const char* name;
        wxSize mask;  // device pixels; (0, 0) for none
        bool drawnThrough;
    } masks[] = {
        {"no mask", {0, 0}, false},          {"a mask of its own size", device, true},
        {"a smaller mask", {3, 59}, false},  {"a mask as wide and less high", {51, 140}, false},
        {"a larger mask", {60, 150}, false},
    };
    for ( const double scale : {1.0, 2.0} )
    {
        for ( const auto& m : masks )
        {
            for ( const Form form : {Form::Lent, Form::Bundle} )
            {
                // A bundle that holds no bitmap of the device size asked for (the bitmap's
                // odd pixels make its size a rounded one) rescales its bitmap itself, reading
                // the mask as it goes: only a 1x bitmap asked for at scale 1 reaches the
                // control as it was made.
                if ( form == Form::Bundle && (scale != 1.0 || BundleScale() != 1.0) )
                    continue;
                SCOPED_TRACE(std::string(m.name) + ", " + Name(form) + " at scale " +
                             std::to_string(scale));
                wxBitmap bitmap = Picture(device, scale);
                if ( m.mask != wxSize(0, 0) )
                    bitmap.SetMask(CornerMask(m.mask));
                const wxSize drawn(int(device.x / scale), int(device.y / scale));
                ForEachKind(stage, form, bitmap, [&](Kind kind, const wxImage& shown) {
                    EXPECT_TRUE(ShowsPicture(kind, PixelAt(shown, drawn.x / 2, drawn.y / 2)));
                    EXPECT_TRUE(ShowsPicture(kind, PixelAt(shown, drawn.x - 1, drawn.y - 1)));
                    EXPECT_EQ(PixelAt(shown, drawn.x, drawn.y), kParent) << "past the picture";
                    const wxColour corner = PixelAt(shown, 0, 0);
                    if ( m.drawnThrough )
                    {
                        EXPECT_EQ(corner, kParent) << "the mask hides the corner";
                    }
                    else
                    {
                        EXPECT_TRUE(ShowsPicture(kind, corner)) << "no mask drawn through";
                    }
                });
            }
        }
    }
}

// A bitmap whose pixels do not divide by its scale factor is drawn over whole logical pixels:
// the largest part that does divide, from its top left. A bundle of it is the toolkit's to
// scale, and covers the bundle's size.
TEST(HostileScales, DrawTheLargestPartThatCoversWholeLogicalPixels)
{
    Stage stage;
    const struct
    {
        wxSize device;
        double scale;
    } bitmaps[] = {
        {{33, 33}, 2.0}, {{32, 33}, 2.0}, {{33, 32}, 1.5}, {{50, 50}, 3.0}, {{33, 33}, 1.0},
    };
    for ( const auto& b : bitmaps )
    {
        for ( const Form form : {Form::Lent, Form::Bundle} )
        {
            SCOPED_TRACE(std::to_string(b.device.x) + " x " + std::to_string(b.device.y) +
                         " at scale " + std::to_string(b.scale) + ", " + Name(form));
            wxBitmap bitmap = Picture(b.device, b.scale);
            const wxSize drawn = form == Form::Lent ? wxSize(int(std::floor(b.device.x / b.scale)),
                                                             int(std::floor(b.device.y / b.scale)))
                                                    : wxBitmapBundle(bitmap).GetDefaultSize();
            EXPECT_EQ(pwx::detail::FaceBitmap(&bitmap).GetSize(),
                      form == Form::Lent ? drawn : pwx::detail::DrawnSize(bitmap));
            ForEachKind(stage, form, bitmap, [&](Kind kind, const wxImage& shown) {
                EXPECT_TRUE(ShowsPicture(kind, PixelAt(shown, 0, 0)));
                EXPECT_TRUE(ShowsPicture(kind, PixelAt(shown, drawn.x - 1, drawn.y - 1)));
                EXPECT_EQ(PixelAt(shown, drawn.x, drawn.y - 1), kParent) << "right of it";
                EXPECT_EQ(PixelAt(shown, drawn.x - 1, drawn.y), kParent) << "below it";
            });
        }
    }
}

// A picture whose device or logical size no picture can have is not drawn: the control shows
// the parent, the rest of the window is painted as ever, and the control's best size takes no
// account of it.
TEST(HostileSizes, PastThePictureLimitsAreNotDrawn)
{
    Stage stage;
    const struct
    {
        wxSize device;
        double scale;
    } bitmaps[] = {
        {{32432, 6}, 0.5},  // 64864 logical pixels wide
        {{6, 32432}, 0.5}, {{40000, 4}, 1.0},
        {{4, 40000}, 1.0}, {{30000, 20}, 0.0},  // no scale at all
    };
    for ( const auto& b : bitmaps )
    {
        for ( const Form form : {Form::Lent, Form::Bundle} )
        {
            // The toolkit refuses a bundle of a bitmap without a scale outright.
            if ( form == Form::Bundle && b.scale == 0.0 )
                continue;
            SCOPED_TRACE(std::to_string(b.device.x) + " x " + std::to_string(b.device.y) +
                         " at scale " + std::to_string(b.scale) + ", " + Name(form));
            wxBitmap bitmap = Picture(b.device, b.scale);
            ForEachKind(stage, form, bitmap, [&](Kind, const wxImage& shown) {
                EXPECT_EQ(PixelAt(shown, 1, 1), kParent);
                EXPECT_EQ(PixelAt(shown, kControlSize.x - 1, kControlSize.y - 1), kParent);
            });
            if ( form == Form::Lent )
            {
                EXPECT_EQ(pwx::detail::DrawnSize(bitmap), wxSize(0, 0));
            }
        }
    }
}

// Made without a size, a control whose only picture is past the limits takes the toolkit's
// size rather than one no picture can be made at.
TEST(HostileSizes, LeaveTheBestSizeToTheToolkit)
{
    pwxtest::TestFrame frame;
    wxBitmap huge = Picture(wxSize(32432, 6), 0.5);
    const wxBitmapBundle bundle(huge);
    auto* box = new pwxBmpCheckBox(frame, wxID_ANY, "", &huge, &huge, &huge, &huge, wxPoint(0, 0),
                                   wxDefaultSize, wxNO_BORDER);
    auto* kept = new pwxBmpCheckBox(frame, wxID_ANY, "", bundle, bundle, bundle, bundle,
                                    wxPoint(0, 0), wxDefaultSize, wxNO_BORDER);
    auto* without = new pwxBmpCheckBox(frame, wxID_ANY, "", nullptr, nullptr, nullptr, nullptr,
                                       wxPoint(0, 0), wxDefaultSize, wxNO_BORDER);
    EXPECT_EQ(box->GetBestSize(), without->GetBestSize());
    EXPECT_EQ(kept->GetBestSize(), without->GetBestSize());

    auto* switcher = new pwxBmpSwitcher(frame, wxID_ANY, "", wxPoint(0, 0), wxDefaultSize, 0);
    switcher->AddBitmap(new wxBitmap(huge));
    switcher->AddBitmap(bundle);
    EXPECT_EQ(switcher->GetBestSize(), (new wxWindow(frame, wxID_ANY))->GetBestSize());
}
