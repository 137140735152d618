#pragma once

#include <vector>

#include "engine/core/Component.h"

class Achievement;

namespace Managers::QuestsManager {

/// Keeps the list of achievements for the menu, across scenes.
class AchievementsInfoGetter : public Engine::Component {
public:
    std::vector<Engine::Ref<Achievement>> allAchievements;

    static Engine::Ref<AchievementsInfoGetter> Instance();
    const std::vector<Engine::Ref<Achievement>>& GetAllAchievements();
    void LoadAchievements();

    void WhenAwake() override;

private:
    static inline Engine::Ref<AchievementsInfoGetter> instance;
};

}  // namespace Managers::QuestsManager
