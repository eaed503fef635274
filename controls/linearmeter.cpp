#include "pwx/linearmeter.h"

#include <wx/brush.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/pen.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace pwx::linearmeter {

namespace {

// Differences of ints are taken in double: exact for any two ints, and no overflow.
double Span(int from, int to)
{
    return static_cast<double>(to) - static_cast<double>(from);
}

} // namespace

int InnerLength(bool horizontal, const wxSize& client)
{
    return (horizontal ? client.x : client.y) - 2;
}

int Length(int value, int valueMin, int valueMax, int innerLength)
{
    if ( valueMax == valueMin )
        return 0;
    const double perUnit = innerLength / Span(valueMin, valueMax);
    const double length = std::ceil(Span(valueMin, value) * perUnit);
    return static_cast<int>(std::clamp(length, -double(kMaxLength), double(kMaxLength)));
}

wxRect BarRect(bool horizontal, int length, int value, int valueMax, const wxSize& client)
{
    if ( horizontal )
        return wxRect(1, 1, length, client.y - 2);

    wxRect bar(1, client.y - length, client.x - 2, length);
    if ( length != 0 )
    {
        // Below the maximum the bar would otherwise overlap the bottom border by a pixel; at
        // the maximum it is moved up instead, so that it fills the inside of the border.
        if ( value == valueMax )
            bar.y -= 1;
        else
            bar.height -= 1;
    }
    return bar;
}

wxPoint ValueTextOrigin(const wxSize& text, const wxSize& client)
{
    return wxPoint(client.x / 2 - text.x / 2, client.y / 2 - text.y / 2);
}

wxPoint MinimumLabelOrigin(bool horizontal, const wxSize& text, const wxSize& client)
{
    if ( horizontal )
        return wxPoint(kLimitMargin, client.y / 2 - text.y / 2);
    return wxPoint(client.x / 2 - text.x / 2, client.y - text.y - kLimitMargin);
}

wxPoint MaximumLabelOrigin(bool horizontal, const wxSize& text, const wxSize& client)
{
    if ( horizontal )
        return wxPoint(client.x - text.x - kLimitMargin, client.y / 2 - text.y / 2);
    return wxPoint(client.x / 2 - text.x / 2, kLimitMargin);
}

TagStroke TagStrokeAt(bool horizontal, int position, const wxSize& client)
{
    if ( horizontal )
    {
        const int x = position + 1;
        return {wxPoint(x, client.y - 2), wxPoint(x, client.y - 2 - kTagLength)};
    }
    const int y = client.y - position;
    return {wxPoint(client.x - 2, y), wxPoint(client.x - 2 - kTagLength, y)};
}

wxPoint TagLabelOrigin(bool horizontal, int position, const wxSize& text, const wxSize& client)
{
    // The label's edge meets the stroke's inner end, 2 + kTagLength from the meter's edge.
    if ( horizontal )
        return wxPoint(position + 1 - text.x / 2, client.y - text.y - 2 - kTagLength);
    return wxPoint(client.x - text.x - 2 - kTagLength, client.y - position - text.y / 2);
}

} // namespace pwx::linearmeter

namespace {

const wxPen& SolidPen(const wxColour& colour)
{
    return *wxThePenList->FindOrCreatePen(colour, 1, wxPENSTYLE_SOLID);
}

const wxBrush& SolidBrush(const wxColour& colour)
{
    return *wxTheBrushList->FindOrCreateBrush(colour, wxBRUSHSTYLE_SOLID);
}

// Anti-aliasing smears a glyph or a line end up to a pixel past the box it measures; two
// drawings whose boxes, each grown by this much, stay apart touch no pixel in common.
constexpr int kFaceMarkMargin = 1;

// The model of the bar's corners: a bar of 4 x 4 pixels with a pixel of fill around it.
constexpr int kCornersSize = 6;
const wxRect kCornersBar(1, 1, 4, 4);

// Pixels of transparency around each glyph of the value text, for ink past its box.
constexpr int kGlyphMargin = 3;

wxSize TextSize(const wxDC& dc, const wxString& text)
{
    wxCoord width = 0;
    wxCoord height = 0;
    dc.GetTextExtent(text, &width, &height);
    return wxSize(width, height);
}

} // namespace

wxBEGIN_EVENT_TABLE(pwxLinearMeter, wxWindow)
    EVT_PAINT(pwxLinearMeter::OnPaint)
    EVT_ERASE_BACKGROUND(pwxLinearMeter::OnEraseBackground)
wxEND_EVENT_TABLE()

const wxSize pwxLinearMeter::kDefaultSize(200, 30);

pwxLinearMeter::pwxLinearMeter(wxWindow* parent, wxWindowID id, const wxString& WXUNUSED(label),
                               const wxPoint& pos, const wxSize& size, long WXUNUSED(style))
{
    const wxSize usable(size.x > 0 ? size.x : kDefaultSize.x, size.y > 0 ? size.y : kDefaultSize.y);
    Create(parent, id, pos, usable, 0, wxPanelNameStr);
    SetBackgroundColour(parent ? parent->GetBackgroundColour() : *wxLIGHT_GREY);
    SetAutoLayout(true);
    Refresh();
    m_buffer = std::make_unique<wxBitmap>(usable.x, usable.y, -1);

    m_barColour = wxGREEN;
    m_fillColour = wxWHITE;
    m_limitsTextColour = wxBLACK;
    m_valueTextColour = wxRED;
    m_borderColour = wxRED;
    m_tagColour = wxGREEN;

    m_barLength = 0;
    m_value = 0;
    m_horizontal = true;
    m_valueMax = 100;
    m_valueMin = 0;
    m_tags.fill(0);
    m_tagCount = 0;
    m_showValueText = true;
    m_showLimits = true;
}

pwxLinearMeter::~pwxLinearMeter() = default;

void pwxLinearMeter::SetValue(int value)
{
    const int inner = pwx::linearmeter::InnerLength(m_horizontal, GetClientSize());
    m_barLength = pwx::linearmeter::Length(value, m_valueMin, m_valueMax, inner);
    m_value = value;
    Refresh();
}

void pwxLinearMeter::SetValueRange(int min, int max)
{
    m_valueMin = min;
    m_valueMax = max;
}

void pwxLinearMeter::SetHorizontal(bool horizontal)
{
    m_horizontal = horizontal;
}

void pwxLinearMeter::SetBarColour(const wxColour* colour)
{
    m_barColour = colour ? colour : wxGREEN;
}

void pwxLinearMeter::SetFillColour(const wxColour* colour)
{
    m_fillColour = colour ? colour : wxWHITE;
}

void pwxLinearMeter::SetLimitsTextColour(const wxColour* colour)
{
    m_limitsTextColour = colour ? colour : wxBLACK;
}

void pwxLinearMeter::SetValueTextColour(const wxColour* colour)
{
    m_valueTextColour = colour ? colour : wxRED;
}

void pwxLinearMeter::SetBorderColour(const wxColour* colour)
{
    m_borderColour = colour ? colour : wxRED;
}

void pwxLinearMeter::SetTagColour(const wxColour* colour)
{
    m_tagColour = colour ? colour : wxGREEN;
}

void pwxLinearMeter::SetLabelFont(const wxFont& font)
{
    m_font = font;
}

void pwxLinearMeter::ShowValueText(bool show)
{
    m_showValueText = show;
}

void pwxLinearMeter::ShowLimits(bool show)
{
    m_showLimits = show;
}

void pwxLinearMeter::AddTag(int value)
{
    if ( m_tagCount >= pwx::linearmeter::kMaxTags )
        return;
    m_tags[m_tagCount++] = value;
}

void pwxLinearMeter::OnPaint(wxPaintEvent& WXUNUSED(event))
{
    wxPaintDC dc(this);
    PaintTo(dc, GetClientSize());
}

void pwxLinearMeter::OnEraseBackground(wxEraseEvent& WXUNUSED(event))
{
    // The paint covers every pixel; erasing first would only make the bar flicker.
}

void pwxLinearMeter::PaintTo(wxDC& window, const wxSize& clientSize)
{
    wxMemoryDC& memory = Compose(clientSize);
    // The buffer keeps the construction size; a larger window gets only what it holds.
    const int w = std::min(clientSize.x, m_buffer->GetWidth());
    const int h = std::min(clientSize.y, m_buffer->GetHeight());
    window.Blit(0, 0, w, h, &memory, 0, 0, wxCOPY, false);
}

void pwxLinearMeter::PaintOffScreen(const wxSize& clientSize)
{
    Compose(clientSize);
}

const wxBitmap& pwxLinearMeter::GetBuffer() const
{
    m_bufferDC.reset();
    return *m_buffer;
}

wxMemoryDC& pwxLinearMeter::BufferDC()
{
    // Kept from paint to paint: making a context costs as much as a good part of the paint.
    // A paint from the faces only copies into it, so what it has selected does not matter.
    if ( !m_bufferDC )
        m_bufferDC = std::make_unique<wxMemoryDC>(*m_buffer);
    return *m_bufferDC;
}

bool pwxLinearMeter::FaceKey::operator==(const FaceKey& other) const
{
    return client == other.client && horizontal == other.horizontal &&
           valueMin == other.valueMin && valueMax == other.valueMax &&
           tagCount == other.tagCount &&
           std::equal(tags.begin(), tags.begin() + tagCount, other.tags.begin()) &&
           showLimits == other.showLimits && fill == other.fill && border == other.border &&
           bar == other.bar && limitsText == other.limitsText && tag == other.tag &&
           font == other.font;
}

pwxLinearMeter::FaceKey pwxLinearMeter::CurrentFaceKey(const wxSize& client) const
{
    return {client,       m_horizontal,  m_valueMin,        m_valueMax,
            m_tags,       m_tagCount,    m_showLimits,      *m_fillColour,
            *m_borderColour, *m_barColour, *m_limitsTextColour, *m_tagColour,
            m_font};
}

void pwxLinearMeter::DrawMarks(wxDC& dc, const wxSize& client, std::vector<wxRect>* marks) const
{
    if ( m_showLimits )
        DrawLimits(dc, client, marks);
    if ( m_tagCount > 0 )
        DrawTags(dc, client, marks);
}

void pwxLinearMeter::BuildFaces(const wxSize& client)
{
    const int w = m_buffer->GetWidth();
    const int h = m_buffer->GetHeight();
    m_emptyFaceDC.reset();
    m_fullFaceDC.reset();
    m_cornerFaces.clear();
    if ( !m_emptyFace )
    {
        m_emptyFace = std::make_unique<wxBitmap>(w, h, -1);
        m_fullFace = std::make_unique<wxBitmap>(w, h, -1);
    }

    // Each in a fresh context, as Draw() starts; the value text, left out, selects no font, so
    // the labels get the font they get there.
    m_faceMarks.clear();
    {
        wxMemoryDC dc(*m_emptyFace);
        DrawFrame(dc, client);
        DrawMarks(dc, client, &m_faceMarks);
    }
    // Where the bar lies it covers the frame, border included.
    m_fullFaceDC = std::make_unique<wxMemoryDC>(*m_fullFace);
    m_fullFaceDC->SetBackground(SolidBrush(*m_barColour));
    m_fullFaceDC->Clear();
    DrawMarks(*m_fullFaceDC, client);

    // The bar's outline rounds its corners, so each corner pixel mixes the bar with the fill
    // under it. A small bar drawn over the fill gives the four mixes; a face in each of them,
    // with the labels and tags over it as over the bar, gives every corner pixel wherever the
    // bar ends, under a label or not.
    std::array<wxColour, 4> mixes;
    {
        wxBitmap model(kCornersSize, kCornersSize, -1);
        {
            wxMemoryDC dc(model);
            dc.SetBackground(SolidBrush(*m_fillColour));
            dc.Clear();
            dc.SetPen(SolidPen(*m_barColour));
            dc.SetBrush(SolidBrush(*m_barColour));
            dc.DrawRectangle(kCornersBar);
        }
        const wxImage image = model.ConvertToImage();
        const wxPoint at[] = {kCornersBar.GetTopLeft(), kCornersBar.GetTopRight(),
                              kCornersBar.GetBottomLeft(), kCornersBar.GetBottomRight()};
        for ( int i = 0; i < 4; ++i )
            mixes[i] = wxColour(image.GetRed(at[i].x, at[i].y), image.GetGreen(at[i].x, at[i].y),
                                image.GetBlue(at[i].x, at[i].y));
    }
    for ( int i = 0; i < 4; ++i )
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
        wxImage plain(w, h);
        plain.SetRGB(wxRect(0, 0, w, h), face.mix.Red(), face.mix.Green(), face.mix.Blue());
        face.bitmap = std::make_unique<wxBitmap>(plain, -1);
        face.dc = std::make_unique<wxMemoryDC>(*face.bitmap);
        DrawMarks(*face.dc, client);
        m_cornerFaceOf[i] = static_cast<int>(m_cornerFaces.size());
        m_cornerFaces.push_back(std::move(face));
    }

    // The corners at the bar's fixed end never move: the full face takes them once.
    const wxRect fixedEnd = pwx::linearmeter::BarRect(
        m_horizontal, std::max(2, pwx::linearmeter::InnerLength(m_horizontal, client) - 1),
        m_valueMin, m_valueMax, client);
    const std::array<wxPoint, 4> corners = Corners(fixedEnd);
    for ( int i : m_horizontal ? std::array<int, 2>{0, 2} : std::array<int, 2>{2, 3} )
        CopyCorner(*m_fullFaceDC, corners[i], i);

    m_emptyFaceDC = std::make_unique<wxMemoryDC>(*m_emptyFace);
}

std::array<wxPoint, 4> pwxLinearMeter::Corners(const wxRect& bar)
{
    return {bar.GetTopLeft(), bar.GetTopRight(), bar.GetBottomLeft(), bar.GetBottomRight()};
}

void pwxLinearMeter::CopyCorner(wxDC& dc, const wxPoint& at, int corner)
{
    wxMemoryDC* face = m_cornerFaces[m_cornerFaceOf[corner]].dc.get();
    dc.Blit(at.x, at.y, 1, 1, face, at.x, at.y, wxCOPY, false);
}

void pwxLinearMeter::BuildGlyphs()
{
    // Measured and drawn in a fresh context, as Draw() measures and draws the value text:
    // in the context's default font.
    m_glyphsDC.reset();
    m_glyphColour = *m_valueTextColour;
    wxBitmap probe(1, 1, -1);
    wxMemoryDC measure(probe);

    // Sizes of the glyphs one by one, and the test that a number is as wide as its glyphs
    // together: every ordered pair, measured whole.
    int x = 0;
    m_glyphsAdd = true;
    for ( size_t i = 0; i < kGlyphs.size(); ++i )
    {
        Glyph& glyph = m_glyphs[i];
        const wxSize size = TextSize(measure, wxString(kGlyphs[i]));
        glyph.width = size.x;
        glyph.x = x;
        x += size.x + 2 * kGlyphMargin;
        m_glyphHeight = i == 0 ? size.y : m_glyphHeight;
        m_glyphsAdd = m_glyphsAdd && size.y == m_glyphHeight;
    }
    for ( size_t i = 0; i < kGlyphs.size() && m_glyphsAdd; ++i )
    {
        for ( size_t j = 0; j < kGlyphs.size() && m_glyphsAdd; ++j )
        {
            const wxString pair = wxString(kGlyphs[i]) + kGlyphs[j];
            m_glyphsAdd = TextSize(measure, pair) ==
                          wxSize(m_glyphs[i].width + m_glyphs[j].width, m_glyphHeight);
        }
    }
    if ( !m_glyphsAdd )
        return;

    // Each glyph over transparency, with a margin for ink past its box. Laying one over the
    // picture blends it as drawing the text blends its glyphs, so the result is the same.
    wxImage clear(x, m_glyphHeight + 2 * kGlyphMargin);
    clear.InitAlpha();
    std::fill_n(clear.GetAlpha(), clear.GetWidth() * clear.GetHeight(), 0);
    m_glyphsBitmap = std::make_unique<wxBitmap>(clear, 32);
    m_glyphsDC = std::make_unique<wxMemoryDC>(*m_glyphsBitmap);
    m_glyphsDC->SetTextForeground(m_glyphColour);
    for ( size_t i = 0; i < kGlyphs.size(); ++i )
        m_glyphsDC->DrawText(wxString(kGlyphs[i]), m_glyphs[i].x + kGlyphMargin, kGlyphMargin);
}

bool pwxLinearMeter::PaintFromFaces(wxMemoryDC& memory, const wxSize& client)
{
    using namespace pwx::linearmeter;

    // A bar of two pixels or more either way fills its rectangle exactly, but for its corners,
    // and so does the copy of it from the full face. Thinner bars, bars of negative length
    // (values below the minimum) and bars that reach the border (values beyond the maximum)
    // are left to the straightforward paint.
    const wxRect bar = BarRect(m_horizontal, m_barLength, m_value, m_valueMax, client);
    const bool noBar = bar.width == 0 || bar.height == 0;
    if ( !noBar )
    {
        if ( bar.width < 2 || bar.height < 2 )
            return false;
        const wxRect inside =
            wxRect(1, 1, client.x - 2, client.y - 2).Intersect(wxRect(m_buffer->GetSize()));
        if ( !inside.Contains(bar) )
            return false;
    }

    // The value text is drawn before the labels and the tags; written last, it must not touch
    // them. It is laid down glyph by glyph, which needs glyphs that add up to the number.
    char digits[16];
    int length = 0;
    int textWidth = 0;
    wxPoint textOrigin;
    if ( m_showValueText )
    {
        if ( !m_glyphsDC || m_glyphColour != *m_valueTextColour )
            BuildGlyphs();
        if ( !m_glyphsAdd )
            return false;
        length = std::snprintf(digits, sizeof digits, "%d", m_value);
        for ( int i = 0; i < length; ++i )
            textWidth += m_glyphs[GlyphIndex(digits[i])].width;
        const wxSize textSize(textWidth, m_glyphHeight);
        textOrigin = ValueTextOrigin(textSize, client);
        const wxRect textBox = wxRect(textOrigin, textSize).Inflate(kFaceMarkMargin);
        for ( const wxRect& mark : m_faceMarks )
        {
            if ( mark.Intersects(textBox) )
                return false;
        }
    }

    const wxSize buffer = m_buffer->GetSize();
    memory.Blit(0, 0, buffer.x, buffer.y, m_emptyFaceDC.get(), 0, 0, wxCOPY, false);
    if ( !noBar )
    {
        memory.Blit(bar.x, bar.y, bar.width, bar.height, m_fullFaceDC.get(), bar.x, bar.y,
                    wxCOPY, false);
        // The full face has those of the fixed end already.
        const std::array<wxPoint, 4> corners = Corners(bar);
        for ( int i : m_horizontal ? std::array<int, 2>{1, 3} : std::array<int, 2>{0, 1} )
            CopyCorner(memory, corners[i], i);
    }
    int x = textOrigin.x;
    for ( int i = 0; i < length; ++i )
    {
        const Glyph& glyph = m_glyphs[GlyphIndex(digits[i])];
        memory.Blit(x - kGlyphMargin, textOrigin.y - kGlyphMargin, glyph.width + 2 * kGlyphMargin,
                    m_glyphHeight + 2 * kGlyphMargin, m_glyphsDC.get(), glyph.x, 0, wxCOPY,
                    false);
        x += glyph.width;
    }
    return true;
}

int pwxLinearMeter::GlyphIndex(char c)
{
    return c == '-' ? 10 : c - '0';
}

wxMemoryDC& pwxLinearMeter::Compose(const wxSize& client)
{
    // The labels and tags cost most of a straightforward paint, text layout above all, and
    // change only with the settings; they are drawn once into the faces and copied.
    FaceKey key = CurrentFaceKey(client);
    if ( !m_emptyFace || !(key == m_faceKey) )
    {
        BuildFaces(client);
        m_faceKey = std::move(key);
    }
    // Deciding changes nothing in the context. The straightforward paint needs a fresh one.
    if ( PaintFromFaces(BufferDC(), client) )
        return *m_bufferDC;
    m_bufferDC.reset();
    Draw(BufferDC(), client);
    return *m_bufferDC;
}

void pwxLinearMeter::Draw(wxDC& dc, const wxSize& clientSize) const
{
    // The order is what makes the font rule: the value text comes before any font is
    // selected, and the tags inherit the font the limits selected.
    DrawFrame(dc, clientSize);
    DrawBar(dc, clientSize);
    if ( m_showValueText )
        DrawValueText(dc, clientSize);
    if ( m_showLimits )
        DrawLimits(dc, clientSize);
    if ( m_tagCount > 0 )
        DrawTags(dc, clientSize);
}

void pwxLinearMeter::DrawFrame(wxDC& dc, const wxSize& client) const
{
    dc.SetBackground(SolidBrush(*m_fillColour));
    dc.SetBrush(SolidBrush(*m_fillColour));
    dc.Clear();
    dc.SetPen(SolidPen(*m_borderColour));
    dc.DrawRectangle(0, 0, client.x, client.y);
}

void pwxLinearMeter::DrawBar(wxDC& dc, const wxSize& client) const
{
    dc.SetPen(SolidPen(*m_barColour));
    dc.SetBrush(SolidBrush(*m_barColour));
    dc.DrawRectangle(
        pwx::linearmeter::BarRect(m_horizontal, m_barLength, m_value, m_valueMax, client));
}

void pwxLinearMeter::DrawValueText(wxDC& dc, const wxSize& client) const
{
    const wxString text = wxString::Format("%d", m_value);
    dc.SetTextForeground(*m_valueTextColour);
    dc.DrawText(text, pwx::linearmeter::ValueTextOrigin(TextSize(dc, text), client));
}

void pwxLinearMeter::DrawLimits(wxDC& dc, const wxSize& client, std::vector<wxRect>* marks) const
{
    // An unset font would leave the context's own in place.
    if ( m_font.IsOk() )
        dc.SetFont(m_font);
    dc.SetTextForeground(*m_limitsTextColour);

    const wxString minimum = wxString::Format("%d", m_valueMin);
    const wxSize minimumSize = TextSize(dc, minimum);
    const wxPoint minimumAt =
        pwx::linearmeter::MinimumLabelOrigin(m_horizontal, minimumSize, client);
    dc.DrawText(minimum, minimumAt);
    const wxString maximum = wxString::Format("%d", m_valueMax);
    const wxSize maximumSize = TextSize(dc, maximum);
    const wxPoint maximumAt =
        pwx::linearmeter::MaximumLabelOrigin(m_horizontal, maximumSize, client);
    dc.DrawText(maximum, maximumAt);

    if ( marks )
    {
        marks->push_back(wxRect(minimumAt, minimumSize).Inflate(kFaceMarkMargin));
        marks->push_back(wxRect(maximumAt, maximumSize).Inflate(kFaceMarkMargin));
    }
}

void pwxLinearMeter::DrawTags(wxDC& dc, const wxSize& client, std::vector<wxRect>* marks) const
{
    using namespace pwx::linearmeter;

    dc.SetPen(SolidPen(*m_tagColour));
    dc.SetBrush(SolidBrush(*m_tagColour));
    dc.SetTextForeground(*m_tagColour);

    // From the client size at paint time, unlike the bar, which keeps the size of SetValue.
    const int inner = InnerLength(m_horizontal, client);
    for ( int i = 0; i < m_tagCount; ++i )
    {
        const int position = Length(m_tags[i], m_valueMin, m_valueMax, inner);
        const TagStroke stroke = TagStrokeAt(m_horizontal, position, client);
        dc.DrawLine(stroke.from, stroke.to);
        const wxString label = wxString::Format("%d", m_tags[i]);
        const wxSize labelSize = TextSize(dc, label);
        const wxPoint labelAt = TagLabelOrigin(m_horizontal, position, labelSize, client);
        dc.DrawText(label, labelAt);

        if ( marks )
        {
            marks->push_back(wxRect(stroke.from, stroke.to).Inflate(kFaceMarkMargin));
            marks->push_back(wxRect(labelAt, labelSize).Inflate(kFaceMarkMargin));
        }
    }
}
