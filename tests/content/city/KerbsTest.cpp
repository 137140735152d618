#include <stdexcept>

#include "content/vehicles/CityVehicles.h"
#include "gtest/gtest.h"

namespace {

using namespace Engine;
using Content::CarSpot;

CarSpot At(const char* name, float x, float z = 0) {
    return {name, {Vec3(x, 0, z)}};
}

// Only the parked vehicles keep their room: from each other, and from the kerbs that the jobs take, which may lie
// closer to each other (the test drive's car comes 6 m from its ring). An error names the two spots.
TEST(Kerbs, AParkedCarTooCloseToAnotherOrToAJobsKerbIsRefusedWithBothNames) {
    const struct {
        std::vector<CarSpot> Parked;
        std::vector<CarSpot> Jobs;
        const char* Error;
    } cases[] = {
        {{At("the Jeep", 0), At("the Sedan", 7)}, {At("the rental's car", 14), At("the ring", 20)}, nullptr},
        {{At("the Jeep", 0), At("the Sedan", 0, 7)}, {At("the test drive's car", 20), At("the ring", 26)}, nullptr},
        {{At("the Jeep", 0), At("the Sedan", 10)},
         {At("the rental's car", 4)},
         "Too close at the kerb: the Jeep stands 4.0 m from the rental's car, where 7 m keeps two cars clear of each "
         "other"},
        {{At("the Jeep", 0), At("the Van", 30), At("the Sedan", 36.5f)},
         {},
         "Too close at the kerb: the Van stands 6.5 m from the Sedan, where 7 m keeps two cars clear of each other"},
    };
    for (const auto& [parked, jobs, error] : cases) {
        if (!error) {
            EXPECT_NO_THROW(Content::CheckRoomAtTheKerbs(parked, jobs)) << parked.front().Name;
            continue;
        }
        try {
            Content::CheckRoomAtTheKerbs(parked, jobs);
            ADD_FAILURE() << "Passed: " << error;
        } catch (const std::logic_error& refused) {
            EXPECT_STREQ(refused.what(), error);
        }
    }
}

}  // namespace
