#include "valueglyphs.h"

#include <wx/dcmemory.h>

#include <algorithm>
#include <vector>

namespace pwx::detail {

namespace {

constexpr std::array<char, 11> kGlyphs = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9', '-'};

// Pixels of transparency around each glyph, for ink past its box.
constexpr int kGlyphMargin = ValueGlyphs::kMargin;

}  // namespace

const ValueGlyphs::Glyph& ValueGlyphs::Of(char c) const
{
    return m_glyphs[c == '-' ? 10 : static_cast<size_t>(c - '0')];
}

void ValueGlyphs::Update(const wxColour& colour, const wxFont& font)
{
    if ( m_measured && m_colour == colour && m_font == font )
        return;
    // Measured and drawn in a fresh context, as the straightforward paint measures and draws
    // the value text: in the context's default font. Every holder measures the same glyphs in
    // it: they are measured once for each such font, the first time it is asked for.
    m_measured = true;
    m_colour = colour;
    m_font = font;
    m_sprite.Invalidate();
    wxBitmap probe(1, 1, -1);
    wxMemoryDC measure(probe);
    if ( font.IsOk() )
        measure.SetFont(font);
    const wxFont drawn = measure.GetFont();
    struct Measured
    {
        wxFont font;
        std::array<Glyph, 11> glyphs;
        int height;
        bool add;
    };
    static std::vector<Measured> measured;
    auto known = std::find_if(measured.begin(), measured.end(),
                              [&](const Measured& m) { return m.font == drawn; });
    if ( known == measured.end() )
    {
        Measured m{drawn, {}, 0, true};
        // Sizes of the glyphs one by one, and the test that a number is as wide as its glyphs
        // together: every ordered pair, measured whole.
        int x = 0;
        for ( size_t i = 0; i < kGlyphs.size(); ++i )
        {
            Glyph& glyph = m.glyphs[i];
            const wxSize size = measure.GetTextExtent(wxString(kGlyphs[i]));
            glyph.width = size.x;
            glyph.x = x;
            x += size.x + 2 * kGlyphMargin;
            m.height = i == 0 ? size.y : m.height;
            m.add = m.add && size.y == m.height;
        }
        for ( size_t i = 0; i < kGlyphs.size() && m.add; ++i )
        {
            for ( size_t j = 0; j < kGlyphs.size() && m.add; ++j )
            {
                const wxString pair = wxString(kGlyphs[i]) + kGlyphs[j];
                m.add = measure.GetTextExtent(pair) ==
                        wxSize(m.glyphs[i].width + m.glyphs[j].width, m.height);
            }
        }
        measured.push_back(m);
        known = measured.end() - 1;
    }
    m_glyphs = known->glyphs;
    m_height = known->height;
    m_add = known->add;
    const Glyph& last = m_glyphs.back();
    const int x = last.x + last.width + 2 * kGlyphMargin;
    if ( !m_add )
        return;

    if ( !m_sprite.Renew(Key{m_colour, drawn, m_glyphs, m_height}) )
        return;
    KeptPicture& sprite = m_sprite.Picture();
    sprite.Adopt(ClearSprite(wxSize(x, m_height + 2 * kGlyphMargin)));
    if ( !sprite.IsOk() )
    {
        m_add = false;
        return;
    }
    wxDC& dc = sprite.Drawing();
    dc.SetFont(drawn);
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
