#ifndef PWX_VALUEGLYPHS_H
#define PWX_VALUEGLYPHS_H

// The glyphs of a number written in a given font or a fresh context's default font, drawn once
// and laid down one by one: measuring and laying out a text costs more than the rest of a paint together.

#include <pwx/detail/painting.h>

#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>

#include <array>
#include <string>

class wxDC;

namespace pwx::detail {

// '0' to '9' and '-', side by side over transparency in the colour they were drawn in. A
// number is laid down glyph by glyph only when the glyphs' widths add up to the number's, as
// they do with whole-pixel advances; a glyph laid over a picture blends as the drawn text
// would have blended there. The picture of the glyphs is shared by every holder that draws them
// in the same colour and measures them alike; each measures them itself.
class ValueGlyphs
{
public:
    // Pixels around a number's box that laying it down may touch: the glyphs' ink past their
    // boxes.
    static constexpr int kMargin = 3;

    // Measures and draws the glyphs again unless they are drawn in @a colour and @a font
    // already; a font that is not ok stands for the default font of a fresh context.
    void Update(const wxColour& colour, const wxFont& font = wxFont());
    // Whether a number laid down glyph by glyph looks as the number drawn whole.
    bool Add() const { return m_add; }
    // The size of @a number ("%d") laid down glyph by glyph.
    wxSize Extent(const std::string& number) const;
    // Lays @a number down into @a dc with the top-left corner of its box at @a origin.
    void LayDown(wxDC& dc, const std::string& number, const wxPoint& origin);

private:
    struct Glyph
    {
        int x;      // left edge of its cell in the sprite, the margin not counted
        int width;  // as measured

        bool operator==(const Glyph& other) const { return x == other.x && width == other.width; }
    };
    // What the picture of the glyphs shows.
    struct Key
    {
        wxColour colour;
        wxFont font;
        std::array<Glyph, 11> glyphs;
        int height;

        bool operator==(const Key& other) const
        {
            return height == other.height && colour == other.colour && font == other.font &&
                   glyphs == other.glyphs;
        }
    };
    const Glyph& Of(char c) const;

    std::array<Glyph, 11> m_glyphs{};
    int m_height = 0;
    bool m_add = false;
    bool m_measured = false;
    wxColour m_colour;
    wxFont m_font;  // as given to Update()
    SharedPicture<Key> m_sprite;
};

}  // namespace pwx::detail

#endif  // PWX_VALUEGLYPHS_H
