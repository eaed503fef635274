#include "angularmeterface.h"

#include <wx/dc.h>

namespace pwx::detail {

bool AngularMeterFaceKey::operator==(const AngularMeterFaceKey& other) const
{
    return client == other.client && scale == other.scale && valueMin == other.valueMin &&
           valueMax == other.valueMax && startAngle == other.startAngle &&
           endAngle == other.endAngle && tickCount == other.tickCount &&
           sectorCount == other.sectorCount && sectorColours == other.sectorColours &&
           font == other.font && textColour == other.textColour && fillColour == other.fillColour &&
           borderColour == other.borderColour;
}

bool AngularMeterHubKey::operator==(const AngularMeterHubKey& other) const
{
    return colour == other.colour && size == other.size && scale == other.scale;
}

void AngularMeterFace::Restore(const AngularMeterFaceKey& key,
                               const std::function<void(wxDC&, FaceLayer)>& drawFace)
{
    // The buffer holds the last paint over the face it was restored from; a face taken from
    // another meter is another picture, and goes back whole.
    const KeptPicture* before = FacePicture();
    if ( m_face.Renew(key) )
    {
        m_movingArea = wxRect();
        m_shaped = false;
        // Drawn now, before any other meter can look for it.
        KeptPicture& face = m_face.Picture();
        if ( !face.Fit(key.client, -1, key.scale) )
            return;
        DrawSmoothed(face, drawFace);
    }
    else if ( &m_face.Picture() != before )
    {
        m_movingArea = wxRect();
        m_shaped = false;
    }
    if ( !m_face.IsOk() )
        return;

    // The buffer still holds the last paint, which differs from the face only where the
    // needle, the hub and the value text were; copying back just that much costs a fraction
    // of the whole copy. An empty area stands for "unknown": the whole face is copied.
    KeptPicture& face = m_face.Picture();
    const wxRect restore = m_movingArea.IsEmpty() ? wxRect(face.GetSize()) : m_movingArea;
    m_buffer.DC().Blit(restore.x, restore.y, restore.width, restore.height, &face.DC(), restore.x,
                       restore.y, wxCOPY, false);
}

void AngularMeterFace::LayHub(const wxRect& hub, const wxColour& colour, double scale,
                              const std::function<void(wxDC&, const wxRect&)>& drawHub)
{
    // The hub is the same circle in every paint, but its anti-aliased rim blends with what lies
    // under it, the needle included. It is drawn once over transparency and laid over the
    // needle: the blend then happens at the copy, as it would at the drawing.
    const wxSize size = hub.GetSize() + wxSize(2 * kMargin, 2 * kMargin);
    if ( m_hubSprite.Renew(AngularMeterHubKey{colour, size, scale}) )
    {
        KeptPicture& sprite = m_hubSprite.Picture();
        const wxRect inSprite(kMargin, kMargin, hub.width, hub.height);
        sprite.Adopt(SmoothSprite(size, scale, [&](wxDC& dc) { drawHub(dc, inSprite); }));
        if ( !sprite.IsOk() )
            return;
    }
    if ( !m_hubSprite.IsOk() )
        return;
    KeptPicture& sprite = m_hubSprite.Picture();
    m_buffer.DC().Blit(hub.x - kMargin, hub.y - kMargin, size.x, size.y, &sprite.DC(), 0, 0, wxCOPY,
                       false);
}

void AngularMeterFace::DrewOver(const wxRect& area)
{
    const wxSize face = m_face.IsOk() ? m_face.Picture().GetSize() : wxSize();
    m_movingArea = wxRect(area).Intersect(wxRect(face));
}

const KeptPicture* AngularMeterFace::FacePicture()
{
    return m_face.IsOk() ? &m_face.Picture() : nullptr;
}

void AngularMeterFace::Showed(const AngularMeterFaceKey& key, const wxColour& needle, bool text,
                              const wxRect& area)
{
    if ( !m_shownKey || !(*m_shownKey == key) )
        m_shownKey = std::make_unique<AngularMeterFaceKey>(key);
    m_shownNeedle = needle;
    m_shownText = text;
    m_shownArea = area;
}

wxRect AngularMeterFace::ShownArea(const AngularMeterFaceKey& key, const wxColour& needle,
                                   bool text) const
{
    if ( !m_shownKey || !(*m_shownKey == key) || m_shownNeedle != needle || m_shownText != text )
        return wxRect();
    return m_shownArea;
}

void AngularMeterFace::ShapeLike(const wxColour& free)
{
    if ( !m_face.IsOk() || !m_buffer.IsOk() )
        return;
    if ( m_shaped && m_buffer.HasShape() && free == m_shapeFree )
        return;
    m_buffer.SetShape(m_face.Picture().Bitmap(), free);
    m_shaped = true;
    m_shapeFree = free;
}

}  // namespace pwx::detail
