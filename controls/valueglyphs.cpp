#include "valueglyphs.h"

#include <wx/dcmemory.h>

namespace pwx::detail {

namespace {

constexpr std::array<char, 11> kGlyphs = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '-'};

// Pixels of transparency around each glyph, for ink past its box.
constexpr int kGlyphMargin = 3;

}  // namespace

const ValueGlyphs::Glyph& ValueGlyphs::Of(char c) const
{
    return m_glyphs[c == '-' ? 10 : static_cast<size_t>(c - '0')];
}

void ValueGlyphs::Update(const wxColour& colour)
{
    if ( m_measured && m_colour == colour )
        return;
    // Measured and drawn in a fresh context, as the straightforward paint measures and draws
    // the value text: in the context's default font.
    m_measured = true;
    m_colour = colour;
    m_sprite.Invalidate();
    wxBitmap probe(1, 1, -1);
    wxMemoryDC measure(probe);

    // Sizes of the glyphs one by one, and the test that a number is as wide as its glyphs
    // together: every ordered pair, measured whole.
    int x = 0;
    m_add = true;
    for ( size_t i = 0; i < kGlyphs.size(); ++i )
    {
        Glyph& glyph = m_glyphs[i];
        const wxSize size = measure.GetTextExtent(wxString(kGlyphs[i]));
        glyph.width = size.x;
        glyph.x = x;
        x += size.x + 2 * kGlyphMargin;
        m_height = i == 0 ? size.y : m_height;
        m_add = m_add && size.y == m_height;
    }
    for ( size_t i = 0; i < kGlyphs.size() && m_add; ++i )
    {
        for ( size_t j = 0; j < kGlyphs.size() && m_add; ++j )
        {
            const wxString pair = wxString(kGlyphs[i]) + kGlyphs[j];
            m_add = measure.GetTextExtent(pair) ==
                    wxSize(m_glyphs[i].width + m_glyphs[j].width, m_height);
        }
    }
    if ( !m_add )
        return;

    if ( !m_sprite.Renew(Key{m_colour, m_glyphs, m_height}) )
        return;
    KeptPicture& sprite = m_sprite.Picture();
    sprite.Adopt(ClearSprite(wxSize(x, m_height + 2 * kGlyphMargin)));
    if ( !sprite.IsOk() )
    {
        m_add = false;
        return;
    }
    wxMemoryDC& dc = sprite.DC();
    dc.SetTextForeground(m_colour);
    for ( size_t i = 0; i < kGlyphs.size(); ++i )
        dc.DrawText(wxString(kGlyphs[i]), m_glyphs[i].x + kGlyphMargin, kGlyphMargin);
}

wxSize ValueGlyphs::Extent(const std::string& number) const
{
    int width = 0;
    for ( char c : number )
        width += Of(c).width;
    return wxSize(width, m_height);
}

void ValueGlyphs::LayDown(wxDC& dc, const std::string& number, const wxPoint& origin)
{
    int x = origin.x;
    for ( char c : number )
    {
        const Glyph& glyph = Of(c);
        dc.Blit(x - kGlyphMargin, origin.y - kGlyphMargin, glyph.width + 2 * kGlyphMargin,
                m_height + 2 * kGlyphMargin, &m_sprite.Picture().DC(), glyph.x, 0, wxCOPY, false);
        x += glyph.width;
    }
}

}  // namespace pwx::detail
