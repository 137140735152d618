#pragma once

#include <vector>

#include "game/player/damage/DamageType.h"

namespace Game::Character::CharacterController {

/// The share of each kind of damage that an entity shrugs off.
class Defence {
public:
    struct DefencePrimitive {
        CharacterController::DamageType DamageType = CharacterController::DamageType::Instant;
        float DefenceMultiplier = 0.0f;  ///< 0 lets everything through, 1 stops it all.
    };

    std::vector<DefencePrimitive> defencePrimitives;
    float MinLimit = 0.0f;
    float MaxLimit = 1.0f;

    void Init(int capacity);
    float GetValue(DamageType type) const;
    /// Keeps the value within the limits.
    void SetValue(DamageType type, float defValue);
    void Set(const Defence& additionalDefence);
    void Add(const Defence& additionalDefence);
};

Defence operator+(const Defence& a, const Defence& b);
Defence operator*(const Defence& a, float k);

}  // namespace Game::Character::CharacterController
