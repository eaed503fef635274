#ifndef PWX_LINEARREGULATORFACES_H
#define PWX_LINEARREGULATORFACES_H

// The slide's kept faces: its whole picture but the bar's length and the value's text, drawn
// once for the settings in force, and copied together at each paint.

#include <pwx/detail/painting.h>
#include <pwx/linearmeter.h>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

#include <algorithm>
#include <array>
#include <functional>

class wxDC;

namespace pwx::detail {

// Everything of the slide's picture but the bar and the value's text. The colours are held by
// value: an owner may change a colour through the pointer it lent.
struct LinearRegulatorLook
{
    wxSize client;
    bool horizontal;
    bool showLimits;
    int valueMin;
    int valueMax;
    wxColour bar;
    wxColour fill;
    wxColour border;
    wxColour limitsText;
    wxColour tag;
    wxFont labelFont;
    std::array<int, pwx::linearmeter::kMaxTags> tags;
    int tagCount;

    bool operator==(const LinearRegulatorLook& other) const;
};

// One of the three faces of a look, at scale 1 (the only scale the faces are made at), to
// share between slides of the same look.
struct LinearRegulatorFaceKey
{
    LinearRegulatorLook look;
    int part;  // 0: empty, 1: full, 2: ends

    bool operator==(const LinearRegulatorFaceKey& other) const
    {
        return part == other.part && look == other.look;
    }
};

// What a paint put on the slide's window: a new value needs only the bar's moving ends and the
// value text repainted while the rest is as it shows.
struct LinearRegulatorShown
{
    LinearRegulatorLook look;
    double scale;
    bool valueText;
    wxColour valueTextColour;
    wxRect valueTextArea;  // where the value text lay
    wxRect bar;
    bool greyed;
    bool focus;
};

// Three faces of the whole picture, each shared by the slides of the same look: one with an empty track, one with a full bar, and one
// whose bar has the bar's far end all along (the pen's rounded corners shade the two pixels
// at the end). Everything drawn after the bar is blended pixel by pixel with what lies under
// it, so each pixel of a paint is that of the face that has the same pixel under the labels:
// the bar's far end from the ends face, the rest of the bar from the full face, and everything
// else from the empty face.
class LinearRegulatorFaces
{
public:
    // The slide's own drawing steps that the faces are made of.
    struct Steps
    {
        // The track, and over it @a bar unless it is empty.
        std::function<void(wxDC& dc, const wxRect& bar)> under;
        // The limits and the tags, as shown, over what lies in @a dc.
        std::function<void(wxDC& dc)> marks;
    };

    // Whether faces made at @a size can show the picture of a client area of @a client with
    // @a bar: a client area other than the faces' own, or a bar off the track, is no part of
    // them, and a bar one pixel long is a line rather than a rectangle.
    static bool CanShow(const wxSize& size, const wxSize& client, bool horizontal,
                        const wxRect& bar);

    // Draws the faces again at @a size unless they show @a look already.
    void Update(const LinearRegulatorLook& look, const wxSize& size, const Steps& draw);
    // Copies the picture with @a bar, one CanShow() accepts, into @a dc, within @a area of it.
    void CopyTo(wxDC& dc, const wxRect& bar, const wxRect& area);
    // How many slides share the faces (the fewest of the three); 0 before any is made.
    long Holders() const
    {
        return std::min({m_empty.Holders(), m_full.Holders(), m_ends.Holders()});
    }

private:
    wxBitmap EndsFace(const LinearRegulatorLook& look, const wxSize& size, const Steps& draw) const;

    bool m_horizontal = true;
    // Shared by every slide of the same look and size.
    SharedPicture<LinearRegulatorFaceKey> m_empty;  // the picture without a bar
    SharedPicture<LinearRegulatorFaceKey> m_full;   // the picture with the whole track as the bar
    SharedPicture<LinearRegulatorFaceKey> m_ends;   // the full bar, its far end's shading all along
};

}  // namespace pwx::detail

#endif  // PWX_LINEARREGULATORFACES_H
