#include "cases.h"

namespace pwxbench {

std::vector<Case> MeterCases()
{
    return {};
}

} // namespace pwxbench
