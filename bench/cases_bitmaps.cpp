#include "cases.h"

namespace pwxbench {

std::vector<Case> BitmapCases()
{
    return {};
}

} // namespace pwxbench
