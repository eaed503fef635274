/*
 * Joins the five groups' cases into one list on the first call; later calls return the same list,
 * so pointers into it stay valid.
 */
#include "cases.h"

namespace pwxbench {

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = [] {
        std::vector<Case> all;
        for ( auto group : {MeterCases, RegulatorCases, DisplayCases, BitmapCases, FloorCases} )
        {
            for ( Case& c : group() )
                all.push_back(std::move(c));
        }
        return all;
    }();
    return cases;
}

}  // namespace pwxbench
