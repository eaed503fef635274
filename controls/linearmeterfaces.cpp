#include "linearmeterfaces.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>

namespace pwx::detail {

namespace {

// Anti-aliasing smears a glyph or a line end up to a pixel past the box it measures; two
// drawings whose boxes, each grown by this much, stay apart touch no pixel in common.
constexpr int kMarkMargin = 1;

// The model of the bar's corners: a bar of 4 x 4 pixels with a pixel of fill around it.
constexpr int kCornersSize = 6;
const wxRect kCornersBar(1, 1, 4, 4);

// The corners of @a bar: top left, top right, bottom left, bottom right.
std::array<wxPoint, 4> Corners(const wxRect& bar)
{
    return {bar.GetTopLeft(), bar.GetTopRight(), bar.GetBottomLeft(), bar.GetBottomRight()};
}

}  // namespace

bool LinearMeterLook::operator==(const LinearMeterLook& other) const
{
    return client == other.client && horizontal == other.horizontal && valueMin == other.valueMin &&
           valueMax == other.valueMax && tagCount == other.tagCount &&
           std::equal(tags.begin(), tags.begin() + tagCount, other.tags.begin()) &&
           showLimits == other.showLimits && fill == other.fill && border == other.border &&
           bar == other.bar && limitsText == other.limitsText && tag == other.tag &&
           font == other.font;
}

void LinearMeterFaces::Update(const LinearMeterLook& look, const wxSize& size, const Steps& draw)
{
    // The faces follow the picture's size; made anew, they are blank.
    if ( !m_empty.IsOk() || m_empty.GetSize() != size )
    {
        m_empty.Make(size);
        m_full.Make(size);
        m_empty.Invalidate();
    }
    if ( !m_empty.Renew(look) )
        return;
    m_client = look.client;
    m_horizontal = look.horizontal;

    // Each in a fresh context, as the straightforward paint starts; the value text, left out,
    // selects no font, so the labels get the font they get there.
    m_marks.clear();
    draw.frame(m_empty.FreshDC());
    draw.marks(m_empty.DC(), &m_marks);
    for ( wxRect& mark : m_marks )
        mark.Inflate(kMarkMargin);

    // Where the bar lies it covers the frame, border included.
    wxMemoryDC& full = m_full.FreshDC();
    full.SetBackground(SolidBrush(look.bar));
    full.Clear();
    draw.marks(full, nullptr);

    MakeCornerFaces(look, draw);

    // The corners at the bar's fixed end never move: the full face takes them once.
    const wxRect fixedEnd = pwx::linearmeter::BarRect(
        m_horizontal, std::max(2, pwx::linearmeter::InnerLength(m_horizontal, m_client) - 1),
        look.valueMin, look.valueMax, m_client);
    const std::array<wxPoint, 4> corners = Corners(fixedEnd);
    for ( int i : m_horizontal ? std::array<int, 2>{0, 2} : std::array<int, 2>{2, 3} )
        CopyCorner(full, corners[i], i);
}

void LinearMeterFaces::MakeCornerFaces(const LinearMeterLook& look, const Steps& draw)
{
    // The bar's outline rounds its corners, so each corner pixel mixes the bar with the fill
    // under it. A small bar drawn over the fill gives the four mixes; a face in each of them,
    // with the labels and tags over it as over the bar, gives every corner pixel wherever the
    // bar ends, under a label or not.
    std::array<wxColour, 4> mixes;
    {
        wxBitmap model(kCornersSize, kCornersSize, -1);
        {
            wxMemoryDC dc(model);
            dc.SetBackground(SolidBrush(look.fill));
            dc.Clear();
            dc.SetPen(SolidPen(look.bar));
            dc.SetBrush(SolidBrush(look.bar));
            dc.DrawRectangle(kCornersBar);
        }
        const wxImage image = model.ConvertToImage();
        const std::array<wxPoint, 4> at = Corners(kCornersBar);
        for ( size_t i = 0; i < at.size(); ++i )
            mixes[i] = wxColour(image.GetRed(at[i].x, at[i].y), image.GetGreen(at[i].x, at[i].y),
                                image.GetBlue(at[i].x, at[i].y));
    }

    const wxSize size = m_empty.GetSize();
    m_cornerFaces.clear();
    for ( size_t i = 0; i < mixes.size(); ++i )
    {
        const auto same = std::find_if(m_cornerFaces.begin(), m_cornerFaces.end(),
                                       [&](const CornerFace& f) { return f.mix == mixes[i]; });
        if ( same != m_cornerFaces.end() )
        {
            m_cornerFaceOf[i] = static_cast<int>(same - m_cornerFaces.begin());
            continue;
        }
        CornerFace face;
        face.mix = mixes[i];
        // Filled as an image rather than with a brush: the mixes are no colours of the
        // meter's, and the toolkit's list would keep a brush for each for good.
        wxImage plain(size);
        plain.SetRGB(wxRect(size), face.mix.Red(), face.mix.Green(), face.mix.Blue());
        face.picture.Adopt(std::make_unique<wxBitmap>(plain, -1));
        draw.marks(face.picture.DC(), nullptr);
        m_cornerFaceOf[i] = static_cast<int>(m_cornerFaces.size());
        m_cornerFaces.push_back(std::move(face));
    }
}

bool LinearMeterFaces::CanShow(const wxRect& bar) const
{
    if ( bar.width == 0 || bar.height == 0 )
        return true;
    if ( bar.width < 2 || bar.height < 2 )
        return false;
    const wxRect inside =
        wxRect(1, 1, m_client.x - 2, m_client.y - 2).Intersect(wxRect(m_empty.GetSize()));
    return inside.Contains(bar);
}

bool LinearMeterFaces::Touches(const wxRect& box) const
{
    const wxRect grown = wxRect(box).Inflate(kMarkMargin);
    return std::any_of(m_marks.begin(), m_marks.end(),
                       [&](const wxRect& mark) { return mark.Intersects(grown); });
}

void LinearMeterFaces::CopyTo(wxDC& dc, const wxRect& bar)
{
    const wxSize size = m_empty.GetSize();
    dc.Blit(0, 0, size.x, size.y, &m_empty.DC(), 0, 0, wxCOPY, false);
    if ( bar.width == 0 || bar.height == 0 )
        return;
    dc.Blit(bar.x, bar.y, bar.width, bar.height, &m_full.DC(), bar.x, bar.y, wxCOPY, false);
    // The full face has those of the fixed end already.
    const std::array<wxPoint, 4> corners = Corners(bar);
    for ( int i : m_horizontal ? std::array<int, 2>{1, 3} : std::array<int, 2>{0, 1} )
        CopyCorner(dc, corners[i], i);
}

void LinearMeterFaces::CopyCorner(wxDC& dc, const wxPoint& at, int corner)
{
    KeptPicture& face = m_cornerFaces[static_cast<size_t>(m_cornerFaceOf[corner])].picture;
    dc.Blit(at.x, at.y, 1, 1, &face.DC(), at.x, at.y, wxCOPY, false);
}

}  // namespace pwx::detail
