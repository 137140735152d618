/*
 * Looks up the hero, the story's scenery, the standing of a quest and the gang markers through
 * global objects, and keeps no state of its own. The global variables must exist before the hero
 * is asked for.
 */
#include "game/quests/framework/Missions.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/system/Text.h"
#include "game/economy/rewards/QuestRewardConfig.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/KrCharacter.h"
#include "packages/markers/MarkerSystem.h"
#include "packages/quests/Quest.h"
#include "packages/quests/QuestState.h"

using namespace Engine;

namespace Kr::Scripts {

Ref<KrCharacter> Missions::Hero() {
    return GlobalVariables::Instance()->MainCharacter();
}

Ref<SceneObject> Missions::RegionTemplate() {
    return Resources::Load<SceneObject>("QuestRegion");
}

// Without a reward config no quest counts as main.
bool Missions::IsMain(const std::string& questId) {
    const auto config = QuestRewardConfig::Instance();
    return config && std::ranges::any_of(config->mainQuest, [&](const auto& quest) { return quest->Id == questId; });
}

// Each state but the two named counts as open, so a new state added to the enumeration would be
// open too. The quest must not be null.
bool Missions::IsOpen(Ref<Quests::Quest> quest) {
    return quest->State() != Quests::QuestState::WaitingToStart && quest->State() != Quests::QuestState::Successful;
}

// Goes by the asset's name in any letter case, so Daily_Race and RACE_DAILY would both count.
bool Missions::IsDaily(Ref<Quests::Quest> quest) {
    return Text::ToUpper(quest->AssetName()).find("DAILY") != std::string::npos;
}

void Missions::HideGangMarkers(bool gang, bool yakuza) {
    const auto markers = Markers::MarkerSystem::Instance();
    if (!markers) return;
    markers->SetIndicatorsHidden(GlobalVariables::Instance()->ridaziviNavigator, gang);
    markers->SetIndicatorsHidden(GlobalVariables::Instance()->yakuzaNavigator, yakuza);
}

}  // namespace Kr::Scripts
