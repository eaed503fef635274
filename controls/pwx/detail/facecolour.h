#ifndef PWX_DETAIL_FACECOLOUR_H
#define PWX_DETAIL_FACECOLOUR_H

/// @file
/// The colour of one part of a face, in either of the two forms a host may give it. Not a
/// stable API: hosts use the controls' own headers.

#include <wx/colour.h>
#include <pwx/export.h>

namespace pwx::detail {

/// A colour lent by the host (a pointer the control follows, so that a change the host makes
/// to its object shows at the next paint, and which must outlive every paint) or kept by the
/// control (a copy; the host need keep nothing alive).
class PWX_EXPORT FaceColour
{
public:
    /// Lends @a colour, which must not be null. Implicit, so that a control's members take a
    /// lent pointer by plain assignment as they did when they were pointers.
    FaceColour(const wxColour* colour)
        : m_lent(colour)
    {
    }
    /// Keeps a copy of @a colour; lends @a fallback (not null) instead when @a colour is not
    /// IsOk(), as a null pointer gives a role its default.
    FaceColour(const wxColour& colour, const wxColour* fallback)
        : m_lent(colour.IsOk() ? nullptr : fallback)
        , m_kept(colour)
    {
    }
    /// Neither lent nor kept: an invalid colour until one is given.
    FaceColour() = default;

    const wxColour& operator*() const { return m_lent ? *m_lent : m_kept; }

private:
    const wxColour* m_lent = nullptr;  // null while the colour is kept
    wxColour m_kept;
};

}  // namespace pwx::detail

#endif  // PWX_DETAIL_FACECOLOUR_H
