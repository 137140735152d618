#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Quests {
class Quest;
}  // namespace Quests

namespace Kr::Scripts {

class KrCharacter;

/// What the parts of the mission flow all need to know.
class Missions {
public:
    static Engine::Ref<KrCharacter> Hero();
    /// The template of the story's scenery: one child for each main quest, named by its title.
    static Engine::Ref<Engine::SceneObject> RegionTemplate();

    static bool IsMain(const std::string& questId);
    /// Running, or lost and not yet cleared away.
    static bool IsOpen(Engine::Ref<Quests::Quest> quest);
    static bool IsDaily(Engine::Ref<Quests::Quest> quest);

    static void HideGangMarkers(bool gang, bool yakuza);
};

}  // namespace Kr::Scripts
