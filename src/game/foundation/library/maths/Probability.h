#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

/// The weighted pick, and a component that tries it out once.
class Probability : public Engine::Component {
public:
    std::vector<float> probability;      ///< Cumulative thresholds, rising from 0 to 1.
    std::vector<std::string> OriginObj;  ///< One more than there are thresholds.

    /// The flag is false when the counts do not fit or the pick is an empty reference.
    template <class T>
    static std::pair<bool, T> ProbabilityObject(const std::vector<T>& candidates,
                                                const std::vector<float>& thresholds) {
        const bool isOnlyOne = candidates.size() == 1;
        if (!isOnlyOne && candidates.size() != thresholds.size() + 1) return {false, T{}};
        const T& picked = candidates[isOnlyOne ? 0 : RollBucket(thresholds)];
        if constexpr (requires { picked.operator->(); }) {
            return {static_cast<bool>(picked), picked};
        } else {
            return {true, picked};
        }
    }

    void WhenStarted() override;

private:
    static std::size_t RollBucket(const std::vector<float>& thresholds);
};
