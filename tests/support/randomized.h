#ifndef PWXTEST_RANDOMIZED_H
#define PWXTEST_RANDOMIZED_H

// Random arguments and steps for the randomized test of every control.

#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <random>

class wxWindow;

namespace pwxtest {

/// Draws arguments, mixing the values that break arithmetic (the ends of int, zero, one off
/// the ends of the demo's ranges) with ordinary ones. Reproducible from its seed.
class Dice
{
public:
    explicit Dice(unsigned seed)
        : m_engine(seed)
    {
    }

    /// A uniform integer in [lo, hi].
    int Between(int lo, int hi);
    bool Coin() { return Between(0, 1) == 1; }
    /// Any int, extreme ones often.
    int Int();
    /// A count of items or digits: -5 .. INT_MAX, small ones often.
    int Count();
    /// A text for a read-out: empty, long, non-ASCII, runs of full stops and colons, digits.
    wxString Text();
    wxColour Colour();
    /// A window size: 0 x 0, small, the construction size, larger than the screen.
    wxSize Size();
    /// A point inside @a client, on its edges, just outside it or far outside in any direction.
    wxPoint Point(const wxSize& client);

private:
    std::mt19937 m_engine;
};

/// One control under the randomized test.
class Subject
{
public:
    virtual ~Subject() = default;
    virtual wxWindow* Window() const = 0;
    /// One random call of the control's own operations (setters, value, appearance).
    virtual void Step(Dice& dice) = 0;
};

/// One random step on @a subject: its own operation, a resize, or a short mouse sequence
/// delivered to it as the toolkit would. A sequence ends early once the control is gone.
void RandomStep(Dice& dice, Subject& subject);

}  // namespace pwxtest

#endif  // PWXTEST_RANDOMIZED_H
