#ifndef PWXBENCH_CASES_H
#define PWXBENCH_CASES_H

// The faces the benchmarks repaint: every control at its demo size and with the demo's settings.

#include <wx/dc.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class wxDC;
class wxWindow;

namespace pwxbench {

/// One control of one face, created in a parent window.
class Face
{
public:
    virtual ~Face() = default;
    /// The control itself.
    virtual wxWindow* Window() const = 0;
    /// Gives the control the @a i-th value of a sequence in which neighbours differ, so that
    /// nothing keyed on the value can skip work.
    virtual void SetValue(int i) = 0;
    /// Does all that the control's paint handler does, into @a target, a context of the face's
    /// size that stands for the window's (a paint's context, which the platform double-buffers,
    /// is a picture of the same kind), without touching the window.
    virtual void PaintOffScreen(wxDC& target) = 0;
    /// The bytes of the pictures this face lends its control (w x h x 4 each), which a control
    /// that shows given bitmaps costs on top of its own: 0 for a face that lends none.
    virtual size_t LentBitmapBytes() const { return 0; }
};

/// A control that keeps what it invalidated since the last paint, which on the screen is what
/// the paint's context is clipped to: an off-screen repaint clips its target the same way, so
/// that it does the work a paint does, no more.
template <class Control>
class Clipped : public Control
{
public:
    using Control::Control;

    void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override
    {
        m_invalid.Union(rect ? *rect : wxRect(this->GetClientSize()));
        Control::Refresh(eraseBackground, rect);
    }

    /// Clips @a target to what was invalidated, has @a paint paint into it, then takes the clip
    /// away again and forgets the area.
    template <class Paint>
    void PaintClipped(wxDC& target, Paint&& paint)
    {
        if ( !m_invalid.IsEmpty() )
            target.SetClippingRegion(m_invalid);
        paint();
        target.DestroyClippingRegion();
        m_invalid = wxRect();
    }

private:
    wxRect m_invalid;
};

struct Case
{
    const char* name;  // as the peer script names the comparable face
    wxSize size;
    std::function<std::unique_ptr<Face>(wxWindow* parent)> create;
};

/// Every case, in the order of the tables: the meters, the regulators, the read-outs, the
/// bitmap controls; last, the toolkit's floor under them.
const std::vector<Case>& Cases();

// Each group's cases, defined next to the faces they need.
std::vector<Case> MeterCases();
std::vector<Case> RegulatorCases();
std::vector<Case> DisplayCases();
std::vector<Case> BitmapCases();
std::vector<Case> FloorCases();

}  // namespace pwxbench

#endif  // PWXBENCH_CASES_H
