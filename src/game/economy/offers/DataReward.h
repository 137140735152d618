#pragma once

enum class RewardType { money, gem, hp, armor, patron, clothes };

/// What one spin of the wheel won.
struct DataReward {
    int valueReward = 0;
    RewardType rewardType = RewardType::money;
};
