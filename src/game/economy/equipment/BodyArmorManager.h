#pragma once

#include "engine/core/Component.h"
#include "game/player/stats/CharacterStat.h"

namespace Prefabs::Effects::PowerShield {

/// The hero's armour bar, and the use of plates and health kits.
class BodyArmorManager : public Engine::Component {
public:
    Game::Character::Stats::CharacterStat BodyArmor;

    BodyArmorManager();

    static Engine::Ref<BodyArmorManager> Instance();
    /// Damage is negative.
    void Change(float amount);
    /// Showing the bar uses up a plate.
    void EnableSlider(bool value);
    void ResurrectBodyArmor();
    void ResurrectHealth();

    void WhenAwake() override;
    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;

private:
    void UsePlate();

    static inline Engine::Ref<BodyArmorManager> instance;
};

}  // namespace Prefabs::Effects::PowerShield
