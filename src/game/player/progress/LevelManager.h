#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Game::Character::Stats {

/// Turns experience into levels and upgrade points.
class LevelManager : public Engine::Component {
public:
    int ExpForFirstLevel = 1000;
    float PercenOfExpForNextLevel = 0.1f;  ///< Growth per level, as a fraction.
    int ExpForNextLevel = 0;
    Engine::Event<> OnLevelUpAction;

    static Engine::Ref<LevelManager> Instance();

    void AddExperience(int amount, bool useVIPmult = false);
    void LevelUp();
    int CalculateExpForLvl(int level, int baseExperience) const;

    void WhenAwake() override;

private:
    static inline Engine::Ref<LevelManager> instance;
};

}  // namespace Game::Character::Stats
