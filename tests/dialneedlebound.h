#ifndef PWXTEST_DIALNEEDLEBOUND_H
#define PWXTEST_DIALNEEDLEBOUND_H

// The dial's needle against the needle drawn with the calls it is specified with (its outline
// filled and stroked with the 1-pixel pen of its colour), under the rule of pixelbounds.h, at
// the scale of the binary's screen. Included by the tests at scale 1 and at scale 2.

#include <pwx/angularmeter.h>

#include "pixelbounds.h"
#include "wxtest.h"

#include <wx/dcmemory.h>

#include <gtest/gtest.h>

#include <vector>

namespace pwxtest::dialneedle {

// A dial on a plain face: no sectors, no ticks, no value text, so that only the boundary
// radii, the needle and the hub are drawn over the fill colour.
struct Case
{
    wxSize client;
    int valueMin;
    int valueMax;
    int startAngle;
    int endAngle;
    std::vector<int> values;
    wxColour needle;
};

inline const wxColour& Fill()
{
    static const wxColour fill(255, 255, 255);
    return fill;
}

inline std::vector<Case> Cases()
{
    const std::vector<int> sweep = {0, 7, 13, 25, 38, 50, 61, 77, 89, 100};
    return {
        // The demo's dial, its ranges and the slider's ends.
        {wxSize(200, 200), 0, 151, -20, 200, {0, 1, 40, 75, 110, 151}, wxColour(255, 0, 0)},
        // Wider than tall: the needle follows the circle of radius h / 2.
        {wxSize(300, 200), 0, 100, 0, 180, sweep, wxColour(0, 0, 255)},
        {wxSize(120, 260), 0, 100, -45, 225, sweep, wxColour(0, 128, 0)},
        // Tiny: the shoulders come down to the hub.
        {wxSize(24, 24), 0, 100, 0, 360, sweep, wxColour(255, 0, 0)},
        {wxSize(40, 40), 0, 100, 0, 360, sweep, wxColour(255, 0, 0)},
        // Large, an arc turning the other way.
        {wxSize(600, 600), 0, 100, 300, -60, sweep, wxColour(90, 30, 160)},
    };
}

inline void Configure(pwxAngularMeter& meter, const Case& c)
{
    meter.SetBackgroundColour(Fill());
    meter.SetSectorCount(0);
    meter.SetTickCount(0);
    meter.ShowValueText(false);
    meter.SetValueRange(c.valueMin, c.valueMax);
    meter.SetAngleRange(c.startAngle, c.endAngle);
    meter.SetNeedleColour(c.needle);
}

// The plain face with the needle and the hub as the dial's drawing specifies them, at @a scale.
inline wxImage Reference(const Case& c, int value, double scale)
{
    namespace am = pwx::angularmeter;
    wxBitmap bitmap;
    bitmap.CreateWithDIPSize(c.client, scale, -1);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(Fill()));
        dc.Clear();
        const wxPoint centre = am::Centre(c.client);
        dc.SetPen(wxPen(*wxBLACK, 1));
        dc.DrawLine(centre, am::BoundaryEnd(c.startAngle, c.client));
        dc.DrawLine(centre, am::BoundaryEnd(c.endAngle, c.client));
        const double offset =
            am::NeedleOffset(value, c.valueMin, c.valueMax, c.startAngle, c.endAngle);
        const std::vector<wxPoint> outline = am::NeedlePolygon(c.startAngle + offset, c.client);
        dc.SetPen(wxPen(c.needle, 1));
        dc.SetBrush(wxBrush(c.needle));
        dc.DrawPolygon(static_cast<int>(outline.size()), outline.data(), 0, 0, wxODDEVEN_RULE);
        dc.SetBrush(wxBrush(*wxWHITE));
        dc.DrawEllipse(am::Hub(c.client));
    }
    return bitmap.ConvertToImage();
}

inline int CountOf(const wxImage& image, const wxColour& colour)
{
    int count = 0;
    const unsigned char* p = image.GetData();
    for ( int i = 0; i < image.GetWidth() * image.GetHeight(); ++i, p += 3 )
        count += p[0] == colour.Red() && p[1] == colour.Green() && p[2] == colour.Blue() ? 1 : 0;
    return count;
}

inline std::string Describe(const EdgeDeparture& d)
{
    return std::to_string(d.faults) + " faults of " + std::to_string(d.differing) +
           " differing pixels, worst " + std::to_string(d.worst) + " " + d.first;
}

// The drawn needle in every case: straightforwardly, and composed over the kept face, both
// at @a scale, against the reference. Returns the largest difference seen.
inline int ExpectDrawingsWithinBound(wxWindow* parent, double scale)
{
    int worst = 0;
    for ( const Case& c : Cases() )
    {
        auto* meter = new pwxAngularMeter(parent, wxID_ANY, "", wxPoint(0, 0), c.client, 0);
        Configure(*meter, c);
        for ( int value : c.values )
        {
            SCOPED_TRACE(testing::Message()
                         << c.client.x << "x" << c.client.y << ", angles " << c.startAngle << ".."
                         << c.endAngle << ", value " << value << ", scale " << scale);
            meter->SetValue(value);
            const wxImage reference = Reference(c, value, scale);
            wxBitmap bitmap;
            bitmap.CreateWithDIPSize(c.client, scale, -1);
            {
                wxMemoryDC dc(bitmap);
                pwx::detail::PaintHooks::Draw(*meter, dc, c.client);
            }
            const wxImage drawn = bitmap.ConvertToImage();
            const wxImage composed =
                pwx::detail::PaintHooks::Composed(*meter, c.client).ConvertToImage();
            // Where the port draws without anti-aliasing (Windows), the paint smooths the
            // needle: it blends at its edges what meets there, the face under the needle too,
            // which the reference with the needle half the range away shows.
            const bool smoothed = pwx::detail::kSmoothing > 1;
            const wxImage under = smoothed ? Reference(c, value + 75, scale) : wxImage();
            for ( const wxImage* image : {&drawn, &composed} )
            {
                const EdgeDeparture d = smoothed && image == &composed
                                            ? pwxtest::CompareAsBlends(reference, *image, under)
                                            : CompareAtEdges(reference, *image);
                EXPECT_TRUE(d.Holds())
                    << (image == &drawn ? "drawn: " : "composed: ") << Describe(d);
                // Not two blank pictures: the needle's colour fills the inside of its shaft,
                // of which smoothed edges leave about a third unblended.
                const int share = smoothed && image == &composed ? 4 : 2;
                EXPECT_GE(CountOf(*image, c.needle), CountOf(reference, c.needle) / share);
                worst = std::max(worst, d.worst);
            }
        }
        meter->Destroy();
    }
    return worst;
}

// The needle on the screen, in device pixels at @a scale, against the reference.
inline void ExpectScreenWithinBound(TestFrame& frame, double scale)
{
    for ( const Case& c : Cases() )
    {
        if ( c.client.x > 320 || c.client.y > 320 )
            continue;  // the frame's client area
        auto* meter = new pwxAngularMeter(frame, wxID_ANY, "", wxPoint(0, 0), c.client, 0);
        Configure(*meter, c);
        meter->SetValue(c.values[c.values.size() / 2]);
        ASSERT_TRUE(frame.ShowAndWaitForPaint(meter));
        for ( int value : c.values )
        {
            SCOPED_TRACE(testing::Message() << c.client.x << "x" << c.client.y << ", value "
                                            << value << ", scale " << scale);
            meter->SetValue(value);
            meter->Update();
            const wxImage screen = ReadClientDevicePixels(meter);
            // Smoothed where the port draws without anti-aliasing, as the composed picture.
            const EdgeDeparture d =
                pwx::detail::kSmoothing > 1
                    ? pwxtest::CompareAsBlends(Reference(c, value, scale), screen,
                                               Reference(c, value + 75, scale))
                    : CompareAtEdges(Reference(c, value, scale), screen);
            EXPECT_TRUE(d.Holds()) << Describe(d);
        }
        meter->Destroy();
    }
}

}  // namespace pwxtest::dialneedle

#endif  // PWXTEST_DIALNEEDLEBOUND_H
