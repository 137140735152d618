#pragma once

#include <functional>
#include <vector>

#include "engine/core/SceneObject.h"
#include "packages/quests/Quest.h"

namespace Content {

/// A quest with its pay and its places.
struct Mission {
    Engine::Ref<Quests::Quest> Quest;
    int Reward = 0;  ///< Money.
    /// Fills the mission's part of the quest region, the giver first. Forced missions have none.
    std::function<void(Engine::Ref<Engine::SceneObject> region, Engine::Ref<Quests::Quest> quest)> BuildScenery = {};
};

/// In the order in which they are played.
const std::vector<Mission>& StoryMissions();
const std::vector<Mission>& SideMissions();
/// Handed to a hero who has been idle for a while.
const std::vector<Mission>& ForcedMissions();

}  // namespace Content
