/*
 * Resets progress key by key instead of emptying the store as ClearProfile does, so settings that
 * it does not name can stay. Values whose keys are enumerator names go first, then the
 * skip-training flag, and after that the game's systems are told to clear their own state. A new
 * saved value needs a place in one of these steps to be reset.
 */
#include "engine/core/EnumNames.h"
#include "game/combat/kinds/WeaponNameList.h"
#include "game/economy/equipment/PlayerStoreProfile.h"
#include "game/economy/shop/ShopManager.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/foundation/time/DataMaster.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/player/stats/StatsList.h"
#include "game/quests/hub/QwestProfileList.h"
#include "game/vehicles/garage/GarageManager.h"

// The reset is apart from the rest of the profile because it alone knows the whole game.

namespace {

// The enumerator's name is itself the key, so renaming one leaves the value under its old name in
// storage.
template <class KeyNames>
void ClearKeysNamedBy() {
    for (const KeyNames name : Engine::EnumValues<KeyNames>()) BaseProfile::ClearValue(Engine::EnumName(name));
}

}  // namespace

void BaseProfile::ClearBaseProfileWithoutSystemSettings() {
    ClearKeysNamedBy<Game::Character::Stats::StatsList>();
    ClearKeysNamedBy<Game::Shop::WeaponNameList>();
    ClearKeysNamedBy<Game::GlobalComponent::Qwest::QwestProfileList>();
    ClearValue(SkipTrainingKey);

    Game::Shop::ShopManager::ClearBI(false);
    Game::Shop::PlayerStoreProfile::ClearLoadout();
    Game::Factions::FactionsManager::ClearPlayerRelations();
    Game::Character::PlayerInfoManager::ClearPlayerInfo();
    GarageManager::ClearGarageInfo();
    DataMaster::DeleteAllPropertys();
}
