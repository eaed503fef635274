// The shared layer's kept pictures on the screen: a shaped copy leaves the window as the parent
// painted it outside the shape, at scale 1 here and at scale 2 in the scale-2 binary.

#include "pixelbounds.h"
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

// A sprite drawn over transparency and copied over a face covers it where drawn, and leaves it
// where not: GDI, which writes no alpha, would add the drawing to the face (red over green
// gives yellow) and the rest would be copied as black.
TEST(Sprite, CoversTheFaceWhereDrawnAndLeavesItElsewhere)
{
    pwx::detail::KeptPicture sprite;
    sprite.Adopt(pwx::detail::ClearSprite(wxSize(20, 20)));
    ASSERT_TRUE(sprite.IsOk());
    wxDC& drawing = sprite.Drawing();
    drawing.SetPen(*wxTRANSPARENT_PEN);
    drawing.SetBrush(*wxRED_BRUSH);
    drawing.DrawRectangle(5, 5, 10, 10);
    const wxImage image = pwxtest::PaintOffScreen(wxSize(20, 20), *wxGREEN, [&](wxDC& dc) {
        dc.Blit(0, 0, 20, 20, &sprite.DC(), 0, 0, wxCOPY, false);
    });
    EXPECT_EQ(PixelAt(image, 10, 10), *wxRED) << "drawn";
    EXPECT_EQ(PixelAt(image, 2, 2), *wxGREEN) << "left transparent";
    EXPECT_EQ(PixelAt(image, 17, 10), *wxGREEN) << "left transparent";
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

// A grey square on white, its left column a blend of the two: the edge is the blend and the
// pixels beside it, one either way.
TEST(EdgeBound, AllowsSmallDifferencesBesideAChangeOfColourOnly)
{
    wxImage reference(8, 8);
    reference.SetRGB(wxRect(0, 0, 8, 8), 255, 255, 255);
    reference.SetRGB(wxRect(3, 2, 4, 4), 100, 100, 100);
    reference.SetRGB(wxRect(3, 2, 1, 4), 180, 180, 180);
    struct Case
    {
        wxPoint at;
        int change;  // added to the red channel
        bool holds;
    };
    const Case cases[] = {
        {wxPoint(3, 3), 32, true},    // the blend
        {wxPoint(3, 3), -33, false},  // past the bound
        {wxPoint(2, 3), -32, true},   // background beside the blend
        {wxPoint(5, 1), -1, true},    // background above the square
        {wxPoint(0, 0), -1, false},   // background a pixel away from any change
        {wxPoint(5, 3), 1, false},    // inside the square
    };
    for ( const Case& c : cases )
    {
        wxImage actual = reference.Copy();
        const int red = reference.GetRed(c.at.x, c.at.y) + c.change;
        actual.SetRGB(c.at.x, c.at.y, static_cast<unsigned char>(red),
                      reference.GetGreen(c.at.x, c.at.y), reference.GetBlue(c.at.x, c.at.y));
        const pwxtest::EdgeDeparture d = pwxtest::CompareAtEdges(reference, actual);
        EXPECT_EQ(d.Holds(), c.holds) << c.at.x << ", " << c.at.y << ": " << d.first;
        EXPECT_EQ(d.differing, 1);
        EXPECT_EQ(d.worst, std::abs(c.change));
    }
    EXPECT_TRUE(pwxtest::CompareAtEdges(reference, reference.Copy()).Holds());
    EXPECT_FALSE(pwxtest::CompareAtEdges(reference, wxImage(8, 9)).Holds()) << "sizes differ";
}

namespace {

struct LookForSharing
{
    wxSize size;
    unsigned char shade;
    bool operator==(const LookForSharing& other) const
    {
        return size == other.size && shade == other.shade;
    }
};

// What a holder does on a paint: draws the picture when it must, in the look's shade.
bool DrawIfAsked(pwx::detail::SharedPicture<LookForSharing>& holder, const LookForSharing& look)
{
    if ( !holder.Renew(look) )
        return false;
    if ( holder.Picture().Fit(look.size) )
    {
        wxMemoryDC& dc = holder.Picture().FreshDC();
        dc.SetBackground(wxBrush(wxColour(look.shade, look.shade, look.shade)));
        dc.Clear();
    }
    return true;
}

}  // namespace

TEST(SharedPicture, IsDrawnOnceForAllHoldersOfALookAndAnewOnceNoneHoldsIt)
{
    using Holder = pwx::detail::SharedPicture<LookForSharing>;
    const LookForSharing grey{wxSize(20, 10), 128};
    auto first = std::make_unique<Holder>();
    auto second = std::make_unique<Holder>();
    Holder other;

    EXPECT_TRUE(DrawIfAsked(*first, grey));
    EXPECT_FALSE(DrawIfAsked(*second, grey));
    EXPECT_EQ(&first->Picture(), &second->Picture());
    EXPECT_EQ(2, first->Holders());
    EXPECT_FALSE(DrawIfAsked(*first, grey));  // nothing changed

    EXPECT_TRUE(DrawIfAsked(other, LookForSharing{wxSize(20, 10), 64}));
    EXPECT_NE(&other.Picture(), &first->Picture());
    EXPECT_EQ(wxColour(128, 128, 128),
              pwxtest::PixelAt(second->Picture().Bitmap().ConvertToImage(), 5, 5));

    // One holder moves to another look: the one left keeps the picture it shows.
    EXPECT_FALSE(DrawIfAsked(*first, LookForSharing{wxSize(20, 10), 64}));
    EXPECT_EQ(&other.Picture(), &first->Picture());
    EXPECT_EQ(1, second->Holders());

    // Once no holder keeps a look's picture, the next holder of that look draws it anew.
    second.reset();
    Holder later;
    EXPECT_TRUE(DrawIfAsked(later, grey));
}

TEST(SharedPicture, KeepsNothingOfALookOnceItsLastHolderLetsGo)
{
    using Holder = pwx::detail::SharedPicture<LookForSharing>;
    using Table = pwx::detail::LookTable<LookForSharing, pwx::detail::KeptPicture>;
    const size_t before = Table::Size();
    {
        Holder first;
        Holder second;
        for ( unsigned char shade = 0; shade < 100; ++shade )
        {
            DrawIfAsked(first, LookForSharing{wxSize(8, 8), shade});
            DrawIfAsked(second, LookForSharing{wxSize(8, 8), shade});
        }
        EXPECT_EQ(before + 1, Table::Size()) << "only the look the two hold now";
        second.Invalidate();
        EXPECT_EQ(before + 1, Table::Size()) << "still held by the first";
    }
    EXPECT_EQ(before, Table::Size());
}

TEST(SharedPicture, APictureWithoutPixelsIsNotShared)
{
    using Holder = pwx::detail::SharedPicture<LookForSharing>;
    const LookForSharing empty{wxSize(0, 10), 200};
    Holder first;
    Holder second;
    EXPECT_TRUE(DrawIfAsked(first, empty));
    EXPECT_FALSE(first.IsOk());
    EXPECT_TRUE(DrawIfAsked(second, empty));
    EXPECT_EQ(1, second.Holders());
}

namespace {

// A self-painted window that fills its client area with a colour and counts its paints.
class SolidFace : public pwx::detail::SelfPainted<wxWindow>
{
public:
    SolidFace(wxWindow* parent, const wxColour& colour)
        : m_colour(colour)
    {
        Create(parent, wxID_ANY, wxPoint(10, 10), wxSize(40, 30), wxNO_BORDER);
        KeepThemeAttributes();
    }
    void SetColour(const wxColour& colour)
    {
        m_colour = colour;
        Refresh(false);
    }
    int Paints() const { return m_paints; }

private:
    void PaintTo(wxDC& dc, const wxSize& client) override
    {
        ++m_paints;
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(m_colour));
        dc.DrawRectangle(wxPoint(0, 0), client);
    }

    wxColour m_colour;
    int m_paints = 0;
};

}  // namespace

// A self-painted control's Update() skips the toolkit's wait for the X server before the
// paint; what it does is still what wxWindow::Update() promises.
TEST(SelfPaintedUpdate, PaintsWhatIsInvalidBeforeItReturns)
{
    pwxtest::TestFrame frame(wxSize(120, 80));
    auto* face = new SolidFace(frame, *wxRED);
    auto* other = new SolidFace(frame, *wxRED);
    other->Move(60, 10);
    ASSERT_TRUE(frame.ShowAndWaitForPaint(face));
    pwxtest::Pump(50);
    const int paints = face->Paints();
    const int otherPaints = other->Paints();

    face->Update();  // nothing invalid: nothing painted
    EXPECT_EQ(paints, face->Paints());

    face->SetColour(*wxBLUE);
    other->SetColour(*wxGREEN);
    face->Update();
    EXPECT_EQ(paints + 1, face->Paints());
#ifdef __WXGTK__
    // As GTK's Update(), the whole top-level window's invalid area is painted.
    EXPECT_EQ(otherPaints + 1, other->Paints());
#else
    // As Windows' Update(), only the window's own; the rest at the next turn of the loop.
    EXPECT_EQ(otherPaints, other->Paints());
    pwxtest::Pump(50);
    EXPECT_EQ(otherPaints + 1, other->Paints());
#endif
    EXPECT_EQ(*wxBLUE, PixelAt(pwxtest::ReadClient(face), 20, 15));
    EXPECT_EQ(*wxGREEN, PixelAt(pwxtest::ReadClient(other), 20, 15));
}

TEST(SelfPaintedUpdate, OfAHiddenControlPaintsNothing)
{
    pwxtest::TestFrame frame(wxSize(120, 80));
    auto* face = new SolidFace(frame, *wxRED);
    face->Hide();
    ASSERT_TRUE(frame.ShowAndWaitForPaint());
    face->SetColour(*wxBLUE);
    face->Update();
    EXPECT_EQ(0, face->Paints());
}

namespace {

// Where RefreshFaceRect() rounds @a area of a window at @a at in a frame to, in the frame's
// coordinates; empty when it invalidates nothing.
wxRect InvalidatedInFrame(const wxPoint& at, const wxRect& area,
                          wxLayoutDirection direction = wxLayout_LeftToRight)
{
    pwxtest::TestFrame frame(wxSize(300, 200));
    auto* window =
        new pwxtest::RefreshRecorder<wxWindow>(frame, wxID_ANY, at, wxSize(60, 90), wxNO_BORDER);
    window->SetLayoutDirection(direction);
    // Windows repaints a window whose direction changes: that repaint is not under test.
    window->ClearRefreshes();
    pwx::detail::RefreshFaceRect(*window, area);
    if ( window->GetRefreshes().empty() )
        return wxRect();
    EXPECT_EQ(1u, window->GetRefreshes().size());
    const pwxtest::RefreshCall& call = window->GetRefreshes().front();
    EXPECT_FALSE(call.wholeWindow);
    wxRect inFrame = call.rect;
    inFrame.Offset(at + frame.Parent()->GetPosition());
    return inFrame;
}

}  // namespace

// Controls updated together leave the toolkit one invalid region for the whole frame: their
// rectangles, rounded to bands fixed in the frame, share their edges whatever each one moved.
TEST(RefreshFaceRect, RoundsToBandsSharedByTheWholeFrame)
{
    const int band = pwx::detail::kInvalidBand;
    const wxRect a = InvalidatedInFrame(wxPoint(0, 7), wxRect(10, 20, 30, 4));
    const wxRect b = InvalidatedInFrame(wxPoint(100, 7), wxRect(5, 18, 30, 20));
    const wxRect c = InvalidatedInFrame(wxPoint(200, 19), wxRect(5, 6, 30, 18));
    for ( const wxRect& r : {a, b, c} )
    {
        SCOPED_TRACE(testing::PrintToString(r));
        EXPECT_EQ(0, r.y % band);
        EXPECT_EQ(0, (r.y + r.height) % band);
    }
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.y, c.y);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(a.height, c.height);
    // Each holds what it was given, widthwise exactly, and no more than a band each way.
    EXPECT_TRUE(a.Contains(wxRect(10, 27, 30, 4)));
    EXPECT_EQ(10, a.x);
    EXPECT_EQ(30, a.width);
    EXPECT_LT(a.height, 4 + 2 * band);
}

TEST(RefreshFaceRect, StaysWithinTheClientAreaAndKeepsTheMirroredColumns)
{
    // Rounded past the client area's top and bottom, the rectangle stops at them.
    const wxRect whole = InvalidatedInFrame(wxPoint(0, 10), wxRect(0, 1, 60, 88));
    EXPECT_EQ(wxRect(0, 10, 60, 90), whole);
    // An area wholly outside the client area invalidates nothing.
    EXPECT_TRUE(InvalidatedInFrame(wxPoint(0, 10), wxRect(0, 95, 60, 10)).IsEmpty());
    EXPECT_TRUE(InvalidatedInFrame(wxPoint(0, 10), wxRect(0, -30, 60, 10)).IsEmpty());
    // Right to left, the face's columns are the window's mirrored ones.
    const wxRect mirrored =
        InvalidatedInFrame(wxPoint(0, 0), wxRect(10, 20, 15, 4), wxLayout_RightToLeft);
    EXPECT_EQ(60 - 10 - 15, mirrored.x);
    EXPECT_EQ(15, mirrored.width);
}
