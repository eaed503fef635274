#include "cases.h"

namespace pwxbench {

std::vector<Case> RegulatorCases()
{
    return {};
}

} // namespace pwxbench
