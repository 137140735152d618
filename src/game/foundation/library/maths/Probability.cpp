#include "game/foundation/library/maths/Probability.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"

using namespace Engine;

void Probability::WhenStarted() {
    Log::Info("{}", ProbabilityObject(OriginObj, probability).second);
}

std::size_t Probability::RollBucket(const std::vector<float>& thresholds) {
    // A bucket includes its upper bound, which gives the first one a chance more than its threshold says.
    const int roll = Random::Range(0, 100);
    const auto catches = [roll](float threshold) { return Math::TruncateToInt(threshold * 100) >= roll; };
    return std::ranges::find_if(thresholds, catches) - thresholds.begin();
}
