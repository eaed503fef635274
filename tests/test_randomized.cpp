// Every control driven for thousands of random steps: setters with extreme and ordinary
// arguments, resizes, mouse sequences, and a real paint on the screen after each step.
//
// The run passes when nothing crashes, no sanitizer reports (in the sanitizer build) and no
// single paint takes longer than kPaintBound. The seed is printed first; PWX_RANDOM_SEED=<n>
// repeats a run exactly, PWX_RANDOM_STEPS=<n> changes its length.

#include "randomized.h"
#include "wxtest.h"

#include <pwx/lcddisplay.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <random>

namespace {

using pwxtest::Dice;
using pwxtest::Subject;

// Generous: a paint that takes this long is hanging, not slow.
constexpr auto kPaintBound = std::chrono::seconds(2);
constexpr int kDefaultSteps = 2000;

unsigned SeedFromEnvironment()
{
    if ( const char* seed = std::getenv("PWX_RANDOM_SEED") )
        return static_cast<unsigned>(std::strtoul(seed, nullptr, 10));
    return std::random_device{}();
}

int StepsFromEnvironment()
{
    if ( const char* steps = std::getenv("PWX_RANDOM_STEPS") )
        return std::atoi(steps);
    return kDefaultSteps;
}

class LCDSubject : public Subject
{
public:
    explicit LCDSubject(wxWindow* parent)
        : m_display(new pwxLCDDisplay(parent, wxPoint(10, 10), wxSize(150, 40)))
    {
    }
    wxWindow* Window() const override { return m_display; }

    void Step(Dice& dice) override
    {
        switch ( dice.Between(0, 3) )
        {
            case 0: m_display->SetValue(dice.Text()); break;
            case 1: m_display->SetNumberDigits(dice.Count()); break;
            case 2: m_display->SetBackgroundColour(dice.Colour()); break;
            default: m_display->SetValue(wxString::Format("%d", dice.Int())); break;
        }
    }

private:
    pwxLCDDisplay* m_display;
};

struct SubjectKind
{
    const char* name;
    std::function<std::unique_ptr<Subject>(wxWindow* parent)> create;
};

const SubjectKind kSubjects[] = {
    {"LCDDisplay", [](wxWindow* p) { return std::make_unique<LCDSubject>(p); }},
};

class Randomized : public testing::TestWithParam<SubjectKind>
{
};

TEST_P(Randomized, SurvivesAnySequenceOfCallsSizesAndMouseEvents)
{
    const unsigned seed = SeedFromEnvironment();
    const int steps = StepsFromEnvironment();
    std::printf("%s: PWX_RANDOM_SEED=%u PWX_RANDOM_STEPS=%d\n", GetParam().name, seed, steps);
    RecordProperty("seed", static_cast<int>(seed));

    pwxtest::TestFrame frame(wxSize(400, 300));
    std::unique_ptr<Subject> subject = GetParam().create(frame.Parent());
    ASSERT_TRUE(frame.ShowAndWaitForPaint(subject->Window()));

    Dice dice(seed);
    for ( int step = 0; step < steps; ++step )
    {
        pwxtest::RandomStep(dice, *subject);

        const auto start = std::chrono::steady_clock::now();
        subject->Window()->Refresh();
        subject->Window()->Update();
        const auto took = std::chrono::steady_clock::now() - start;
        ASSERT_LT(took, kPaintBound) << "paint after step " << step << ", seed " << seed;
        if ( HasFatalFailure() || HasNonfatalFailure() )
            FAIL() << "after step " << step << ", seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryControl, Randomized, testing::ValuesIn(kSubjects),
                         [](const testing::TestParamInfo<SubjectKind>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
