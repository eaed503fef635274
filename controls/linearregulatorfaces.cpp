#include "linearregulatorfaces.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <algorithm>

namespace pwx::detail {

bool LinearRegulatorLook::operator==(const LinearRegulatorLook& other) const
{
    // The same font object, or an equal one: a font the owner changes in its own copy is a new
    // object for the control's copy, so that one slide's own font is always the same object,
    // while slides given equal fonts of their own share their faces.
    return client == other.client && horizontal == other.horizontal &&
           showLimits == other.showLimits && valueMin == other.valueMin &&
           valueMax == other.valueMax && bar == other.bar && fill == other.fill &&
           border == other.border && limitsText == other.limitsText && tag == other.tag &&
           (labelFont.IsSameAs(other.labelFont) || labelFont == other.labelFont) &&
           tagCount == other.tagCount &&
           std::equal(tags.begin(), tags.begin() + tagCount, other.tags.begin());
}

bool LinearRegulatorFaces::CanShow(const wxSize& size, const wxSize& client, bool horizontal,
                                   const wxRect& bar)
{
    if ( client != size || client.x < 5 || client.y < 5 )
        return false;
    if ( bar.IsEmpty() )
        return true;
    const wxRect track(1, 1, client.x - 2, client.y - 2);
    const int length = horizontal ? bar.width : bar.height;
    return track.Contains(bar) && length >= 2;
}

void LinearRegulatorFaces::Update(const LinearRegulatorLook& look, const wxSize& size,
                                  const Steps& draw)
{
    m_horizontal = look.horizontal;
    const wxSize client = look.client;
    // Each face is drawn only by the slide that asks for it first; the others take it.
    if ( m_empty.Renew({look, 0}) )
    {
        KeptPicture& empty = m_empty.Picture();
        empty.Make(size);
        draw.under(empty.Drawing(), wxRect());
        draw.marks(empty.Drawing());
        empty.Release();
    }
    if ( m_full.Renew({look, 1}) )
    {
        KeptPicture& full = m_full.Picture();
        full.Make(size);
        draw.under(full.Drawing(), wxRect(1, 1, client.x - 2, client.y - 2));
        draw.marks(full.Drawing());
        full.Release();
    }
    if ( m_ends.Renew({look, 2}) )
        m_ends.Picture().Adopt(std::make_unique<wxBitmap>(EndsFace(look, size, draw)));
}

wxBitmap LinearRegulatorFaces::EndsFace(const LinearRegulatorLook& look, const wxSize& size,
                                        const Steps& draw) const
{
    const int w = look.client.x;
    const int h = look.client.y;
    // The shading of the two corners at the bar's far end, read from a bar ending one pixel
    // short of the track's end. Nothing but the plain fill lies under it there.
    const wxRect sample = m_horizontal ? wxRect(1, 1, w - 3, h - 2) : wxRect(1, 2, w - 2, h - 3);
    const wxPoint corners[2] = {m_horizontal ? sample.GetTopRight() : sample.GetTopLeft(),
                                m_horizontal ? sample.GetBottomRight() : sample.GetTopRight()};
    wxBitmap bitmap(size.x, size.y, -1);
    {
        wxMemoryDC memory(bitmap);
        draw.under(memory, sample);
    }
    const wxImage sampled = bitmap.ConvertToImage();
    {
        wxMemoryDC memory(bitmap);
        draw.under(memory, wxRect(1, 1, w - 2, h - 2));
    }
    // The full bar with the far end's two shaded pixels at every step of the track.
    wxImage image = bitmap.ConvertToImage();
    const int steps = m_horizontal ? w - 2 : h - 2;
    for ( int i = 1; i <= steps; ++i )
    {
        for ( const wxPoint& corner : corners )
        {
            const wxPoint at = m_horizontal ? wxPoint(i, corner.y) : wxPoint(corner.x, i);
            image.SetRGB(at.x, at.y, sampled.GetRed(corner.x, corner.y),
                         sampled.GetGreen(corner.x, corner.y), sampled.GetBlue(corner.x, corner.y));
        }
    }
    wxBitmap ends(image, -1);
    {
        wxMemoryDC memory(ends);
        draw.marks(memory);
    }
    return ends;
}

void LinearRegulatorFaces::CopyTo(wxDC& dc, const wxRect& bar, const wxRect& area)
{
    // Each face is copied where it shows and @a area holds it, from its own kept context: a
    // shared face is only read.
    const auto copy = [&](KeptPicture& face, wxRect part) {
        part.Intersect(area);
        if ( !part.IsEmpty() )
            dc.Blit(part.x, part.y, part.width, part.height, &face.DC(), part.x, part.y, wxCOPY,
                    false);
    };
    copy(m_empty.Picture(), area);
    if ( bar.IsEmpty() )
        return;
    wxRect end = bar;
    wxRect rest = bar;
    if ( m_horizontal )
    {
        end.x = bar.GetRight();
        end.width = 1;
        rest.width -= 1;
    }
    else
    {
        end.height = 1;
        rest.y += 1;
        rest.height -= 1;
    }
    copy(m_full.Picture(), rest);
    copy(m_ends.Picture(), end);
}

}  // namespace pwx::detail
