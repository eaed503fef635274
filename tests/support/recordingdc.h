#ifndef PWXTEST_RECORDINGDC_H
#define PWXTEST_RECORDINGDC_H

// A device context that draws nothing and logs every drawing call, in logical coordinates,
// together with the pen, brush, font and transformation in force. Tests assert on the exact
// geometry a control asks for, independently of anti-aliasing and installed fonts.

#include <wx/bitmap.h>
#include <wx/dc.h>

#include <string>
#include <vector>

namespace pwxtest {

struct DrawCall
{
    enum Kind
    {
        Point,
        Line,
        Lines,
        Polygon,
        Rectangle,
        RoundedRectangle,
        Ellipse,
        EllipticArc,
        Arc,
        Text,
        RotatedText,
        Bitmap,
        Blit,
        Clear,
        FloodFill
    };

    Kind kind;
    std::vector<wxPoint> points;  ///< Point, Line, Lines, Polygon (offset applied), Arc
    wxRect rect;                  ///< Rectangle, Ellipse, EllipticArc, Bitmap, Blit; Text origin
    double angle1 = 0;            ///< EllipticArc start; RotatedText angle; RoundedRectangle radius
    double angle2 = 0;            ///< EllipticArc end
    wxString text;                ///< Text, RotatedText
    wxPolygonFillMode fillRule = wxODDEVEN_RULE;
    wxRasterOperationMode rop = wxCOPY;  ///< Blit
    bool useMask = false;                ///< Blit, Bitmap
    wxBitmap bitmap;  ///< Bitmap: the picture itself (IsSameAs tells pictures apart)

    // State in force at the call.
    wxColour penColour;
    int penWidth = 0;
    wxPenStyle penStyle = wxPENSTYLE_INVALID;
    wxColour brushColour;
    wxBrushStyle brushStyle = wxBRUSHSTYLE_INVALID;
    wxFont font;
    wxColour textForeground;
    int backgroundMode = wxBRUSHSTYLE_TRANSPARENT;
    double userScaleX = 1, userScaleY = 1;
    wxPoint deviceOrigin;
};

/// Fixed text metrics: every character is kCharWidth wide, every line kCharHeight high.
class RecordingDC : public wxDC
{
public:
    static constexpr int kCharWidth = 6;
    static constexpr int kCharHeight = 10;

    explicit RecordingDC(const wxSize& size = wxSize(400, 300));

    const std::vector<DrawCall>& GetCalls() const;
    /// The calls of one kind, in order.
    std::vector<DrawCall> CallsOf(DrawCall::Kind kind) const;
    void ClearCalls();
};

/// Readable form of a kind, for failure messages.
std::string KindName(DrawCall::Kind kind);

}  // namespace pwxtest

#endif  // PWXTEST_RECORDINGDC_H
