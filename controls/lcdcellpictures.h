#ifndef PWX_LCDCELLPICTURES_H
#define PWX_LCDCELLPICTURES_H

// The pictures the read-out keeps of its cells. Private to the library: not installed.

#include "pwx/lcddisplay.h"

#include <pwx/detail/painting.h>

#include <wx/bitmap.h>
#include <wx/colour.h>

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace pwx::detail {
class KeptPicture;
}

namespace pwx::lcddisplay {

/// The colours a cell is drawn in.
struct Colours
{
    wxColour outline;  ///< also the background of a cell picture
    wxColour lit;
    wxColour unlit;

    bool operator==(const Colours& other) const
    {
        return outline == other.outline && lit == other.lit && unlit == other.unlit;
    }
};

/// Beyond this many cells the pictures are not kept: the cells are then a few pixels wide, and
/// a cache per cell would cost more to look after than the drawing it saves.
constexpr size_t kMaxPicturedCells = 64;

/// What a set of cell pictures is drawn for: everything a cell's pixels depend on besides its
/// content and its place.
struct CellLook
{
    Geometry geometry;
    wxSize client;
    int digits = 0;
    Colours colours;
    double scale = 1.0;  ///< device pixels per logical pixel
    int smoothing = 1;   ///< times the pixels on each side that a picture is drawn at

    bool operator==(const CellLook& other) const;
};

/// The picture of each (place, content) a read-out has painted, copied in place of drawing the
/// segments again, with the pixels the drawing gives in a memory context; copied to the screen,
/// anti-aliased edges may come out up to 32 of 255 in a channel (64 at scale 2) from the
/// drawing straight to the window (see pwxLCDDisplay::PaintTo()).
///
/// A cell's picture depends only on its content, its place and the look (CellLook: the client
/// size, the number of cells, the colours, the scale); the pictures of one look are dropped when
/// the holder paints another, and their total area in device pixels is bounded. The pictures
/// are made at the scale of the window's pixels (2 device pixels per logical one on a doubled
/// screen), each covering a box of whole logical pixels, so that a copy lands on the window's
/// device pixels one to one. Where the pixels of neighbouring cells would meet, a cell is drawn
/// over its neighbour instead, as the drawing without pictures does it.
///
/// Where the toolkit draws without anti-aliasing (Windows' GDI, detail::kSmoothing), the
/// pictures are drawn smoothed, at several times their pixels and averaged, the geometry the
/// same, so that the slanted edges of the segments, the points and the colons blend as cairo's
/// do; a cell drawn over its neighbour is then laid over it as a smoothed sprite.
///
/// Holders made with the same non-null sharing tag draw every cell alike (the read-outs pass
/// their own drawing and the tag that names it): those that paint one look share one set of
/// pictures, process-wide, so a page of like read-outs keeps the pictures once. Each picture is
/// drawn by the holder that first needs it, with its own drawing, and never drawn into again; a
/// set lives while a holder paints that look, and a holder going keeps none of the others'
/// pictures from them. A holder without a tag keeps a set of its own. For the toolkit's main
/// thread, as every paint is.
class CellPictures
{
public:
    /// Draws @a cell with its origin at @a origin, in logical units, into @a dc as the read-out
    /// draws it, the DC already scaled and placed for the read-out.
    using DrawCell = std::function<void(wxDC& dc, const wxPoint& origin, const Cell& cell,
                                        const Colours& colours)>;

    /// Pictures of the cells of a read-out of @a geometry, drawn by @a drawCell; shared with
    /// every holder of the same @a sharedBy, when that is not null (see the class comment),
    /// drawn at @a smoothing times their pixels on each side and averaged (1: as drawn).
    CellPictures(const Geometry& geometry, DrawCell drawCell, const void* sharedBy = nullptr,
                 int smoothing = detail::kSmoothing);
    ~CellPictures();

    /// Paints @a cells (element 0 the rightmost; at most kMaxPicturedCells) of a read-out of
    /// @a digits cells on a client area of @a client mapped by @a fit, whose scale must be
    /// positive, with pictures of @a pictureScale device pixels per logical pixel. Fills no
    /// background; leaves the DC's scale and origin as the last cell needed them.
    void Paint(wxDC& dc, const std::vector<Cell>& cells, int digits, const wxSize& client,
               const Fit& fit, const Colours& colours, double pictureScale);

    /// How many holders paint from the set of pictures this one last painted from (0 before
    /// its first paint): for the tests.
    long Holders() const { return m_set ? m_set.use_count() : 0; }

private:
    // The pixels a cell can touch at one place, found by drawing it there.
    struct CellBox
    {
        bool known = false;
        bool bounded = false;  // the pixels touched lie in rect; otherwise they are unknown
        wxRect rect;           // in logical client pixels, holding every device pixel
                               // touched; empty when the cell touches none
    };

    struct Place
    {
        std::array<CellBox, 2> boxes;    // of a digit cell, of a colon cell
        std::vector<wxBitmap> pictures;  // by content; null until first shown
    };

    // The pictures of one look, shared by the holders of one tag that paint it.
    struct Set
    {
        CellLook look;
        const void* sharedBy = nullptr;
        std::vector<Place> places;  // by cell, 0 the rightmost
        long area = 0;              // device pixels of all pictures kept
    };

    // The sets that holders with a sharing tag paint from, found by the tag and the look; a
    // set goes, entry and all, when its last holder does.
    using SetKey = std::pair<const void*, CellLook>;
    using SharedSets = detail::LookTable<SetKey, Set>;
    // Holds the set of @a look: the one held, another holder's, or a new one without pictures.
    void Renew(const CellLook& look);
    // False, and nothing drawn, where no picture of the client's size can be made.
    bool DrawAlone(detail::KeptPicture& scratch, const Fit& fit, const wxPoint& origin,
                   const Cell& cell, const wxColour& ground, const Colours& colours) const;
    CellBox FindCellBox(detail::KeptPicture& scratch, const Fit& fit, const wxPoint& origin,
                        bool colon) const;
    const wxBitmap* PictureOf(Place& place, detail::KeptPicture& scratch, const Fit& fit,
                              const wxPoint& origin, const Cell& cell, const wxRect& box);
    // The cell drawn with m_drawCell under the read-out's transformation, as the context of a
    // drawing at several times the pixels hands it: @a dc's scale and origin are those of the
    // large picture of logical @a area of the client.
    void DrawInArea(wxDC& dc, const Fit& fit, const wxPoint& origin, const Cell& cell,
                    const Colours& colours, const wxRect& area) const;
    // A picture of logical @a area of the client with the cell drawn smoothed over @a ground;
    // not IsOk() where none can be made.
    wxBitmap DrawnSmoothly(const Fit& fit, const wxPoint& origin, const Cell& cell,
                           const wxColour& ground, const Colours& colours,
                           const wxRect& area) const;

    Geometry m_geometry;
    DrawCell m_drawCell;     // this holder's own: a shared set keeps no holder's drawing
    const void* m_sharedBy;  // null: the set is this holder's alone
    int m_smoothing;         // 1: the pictures are drawn as the drawing without them draws
    std::shared_ptr<Set> m_set;
};

}  // namespace pwx::lcddisplay

#endif  // PWX_LCDCELLPICTURES_H
