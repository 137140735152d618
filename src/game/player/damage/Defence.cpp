/*
 * Stores per damage type the share that is absorbed and combines such sets. Reads and writes go
 * through GetValue and SetValue, and the limits are set before the values that they clamp.
 */
#include "game/player/damage/Defence.h"

#include "engine/math/Math.h"

namespace Game::Character::CharacterController {

void Defence::Init(int capacity) {
    defencePrimitives.reserve(capacity);
}

// A type without an entry yields 0, so its damage passes in full.
float Defence::GetValue(DamageType type) const {
    const auto last = std::find_if(defencePrimitives.rbegin(), defencePrimitives.rend(),
                                   [type](const DefencePrimitive& primitive) { return primitive.DamageType == type; });
    return last == defencePrimitives.rend() ? 0.0f : last->DefenceMultiplier;
}

void Defence::SetValue(DamageType type, float defValue) {
    // With limits 0 and 1, a value of 1.4 is stored as 1.
    const float value = Engine::Math::Clamp(defValue, MinLimit, MaxLimit);
    const auto first = std::ranges::find(defencePrimitives, type, &DefencePrimitive::DamageType);
    if (first == defencePrimitives.end()) {
        defencePrimitives.push_back({type, value});
    } else {
        first->DefenceMultiplier = value;
    }
}

void Defence::Set(const Defence& additionalDefence) {
    MinLimit = additionalDefence.MinLimit;
    MaxLimit = additionalDefence.MaxLimit;
    for (const auto [type, multiplier] : additionalDefence.defencePrimitives) SetValue(type, multiplier);
}

void Defence::Add(const Defence& additionalDefence) {
    // The limits grow first, or the sums would be cut: 0.7 + 0.6 stays 1.3 under a maximum of 1 +
    // 1.
    MinLimit += additionalDefence.MinLimit;
    MaxLimit += additionalDefence.MaxLimit;
    for (const auto [type, multiplier] : additionalDefence.defencePrimitives)
        SetValue(type, GetValue(type) + multiplier);
}

Defence operator+(const Defence& a, const Defence& b) {
    Defence sum;
    sum.Set(a);
    sum.Add(b);
    return sum;
}

Defence operator*(const Defence& a, float k) {
    Defence scaled;
    scaled.Set(a);
    // Each type already has its entry, so SetValue overwrites and the list does not grow during
    // the loop. The limits are not scaled: 0.6 * 2 ends at a maximum of 1.
    for (const auto [type, multiplier] : scaled.defencePrimitives) scaled.SetValue(type, multiplier * k);
    return scaled;
}

}  // namespace Game::Character::CharacterController
