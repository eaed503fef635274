// What the toolkit itself costs a control: a plain window that paints by blitting a finished
// picture, as every control of the set ends its paint. Its screen time is the floor under
// every control's screen time (the expose through the frame and the panel, the double buffer,
// the copy to the X window); the controls' own work is what they add to it.

#include "cases.h"

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/window.h>

namespace pwxbench {

namespace {

class Floor : public wxWindow
{
public:
    Floor(wxWindow* parent, const wxSize& size)
        : wxWindow(parent, wxID_ANY, wxPoint(0, 0), size, wxNO_BORDER)
        , m_picture(size, 24)
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        {
            wxMemoryDC dc(m_picture);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
        }
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            wxMemoryDC source(m_picture);
            dc.Blit(0, 0, m_picture.GetWidth(), m_picture.GetHeight(), &source, 0, 0, wxCOPY);
        });
    }

private:
    wxBitmap m_picture;
};

class FloorFace : public Face
{
public:
    FloorFace(wxWindow* parent, const wxSize& size)
        : m_window(new Floor(parent, size))
    {
    }

    wxWindow* Window() const override { return m_window; }
    void SetValue(int) override { m_window->Refresh(false); }
    void PaintOffScreen(wxDC&) override {}

private:
    Floor* m_window;
};

}  // namespace

std::vector<Case> FloorCases()
{
    auto floor = [](const wxSize& size) {
        return [size](wxWindow* parent) -> std::unique_ptr<Face> {
            return std::make_unique<FloorFace>(parent, size);
        };
    };
    return {
        {"floor200", wxSize(200, 200), floor(wxSize(200, 200))},
        {"floor50", wxSize(50, 200), floor(wxSize(50, 200))},
    };
}

}  // namespace pwxbench
