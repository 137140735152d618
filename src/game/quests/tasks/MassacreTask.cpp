/*
 * Runs a task that counts the player's kills, usually with a lent weapon, until the required
 * number is reached. TaskStart raises the shared massacre flag, lends the weapon, subscribes to
 * kills and sets up the search marks; Finished undoes all of this. The last kill moves the quest
 * on, then mends faction relations and calms the surroundings.
 */
#include "game/quests/tasks/MassacreTask.h"

#include <algorithm>
#include <utility>

#include "engine/core/EnumNames.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/economy/items/GameItemWeapon.h"
#include "game/economy/items/ItemsManager.h"
#include "game/economy/offers/OneTimeOffer.h"
#include "game/npc/factions/EntityManager.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/factions/FactionsManager.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/damage/HitEntity.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/hub/BaseTask.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/quests/hub/Qwest.h"
#include "game/quests/search/Searches.h"
#include "game/vehicles/damage/VehicleStatus.h"

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::PlayerManager;
using Game::Character::Extras::EntityManager;
using Game::Factions::Faction;
using Game::Factions::FactionsManager;
using Game::Items::GameItemWeapon;
using Game::Items::ItemsManager;
using Game::Traffic::TrafficManager;
using Game::Vehicle::VehicleStatus;

namespace Game::GlobalComponent::Qwest {

void MassacreTask::TaskStart() {
    // With another player form nothing starts, not even the base task, so no flag, weapon or
    // subscription is left to undo.
    if (!PlayerManager::Instance()->PlayerIsDefault()) return;
    BaseTask::TaskStart();
    GameEventManager::Instance()->MassacreTaskActive = true;
    LendWeapon();
    EntityManager::Instance()->PlayerKillEvent.Add(this, &MassacreTask::CheckForComplite);
    searchGo = NewSearchObject(*this);
    AddSearch<HitEntity>(searchGo, MarksCount, MarksTypeNPC);
}

void MassacreTask::Finished(bool onSucces) {
    BaseTask::Finished(onSucces);
    // A search object shows that this task really started. One that never did must leave the
    // shared flag alone.
    if (searchGo) {
        // Another job's massacre may still be under way.
        const auto hub = GameEventManager::Instance();
        hub->MassacreTaskActive = std::ranges::any_of(hub->ActiveQwests, [this](const auto& qwest) {
            const auto other = std::dynamic_pointer_cast<MassacreTask>(qwest->GetCurrentTask());
            return other && other.get() != this && other->searchGo;
        });
    }
    if (lentSlot >= 0) TakeWeaponBack();
    // A task started again counts from zero.
    currVictimsCount = 0;
    EntityManager::Instance()->PlayerKillEvent.RemoveAll(this);
    Destroy(std::exchange(searchGo, nullptr));
}

std::string MassacreTask::TaskStatus() const {
    return fmt::format("{}\nKilled  {}/{}", TaskText, currVictimsCount, RequiredVictimsCount);
}

void MassacreTask::LendWeapon() {
    // Without such a weapon item or a slot for its type, the task still runs, but lentSlot stays
    // -1 and nothing is taken back later.
    const auto item = ItemsManager::Instance()->GetItem(WeaponItemID).As<GameItemWeapon>();
    if (!item) return;
    const auto weapons = PlayerManager::Instance()->DefaultWeaponController();
    const int slot = weapons->WeaponSet.FirstSlotOfType(weapons->GetTargetSlot(item->Weapon));
    if (slot < 0) return;
    const int own = weapons->EquipWeapon(item, slot, true);
    // A locked set, as while another job has a weapon out, takes none: then nothing is lent, nor given back.
    if (own < 0) return;
    lentSlot = slot;
    // What EquipWeapon returned names the weapon that was in the slot; TakeWeaponBack looks it up
    // to restore it.
    defaultWeaponID = own;
    weapons->ChooseSlot(lentSlot);
    // Locked last, because a locked set would refuse the lent weapon too.
    weapons->LockWeponSet();
}

void MassacreTask::TakeWeaponBack() {
    // Clearing lentSlot first means that a second Finished does not take the weapon back again.
    const int slot = std::exchange(lentSlot, -1);
    const auto items = ItemsManager::Instance();
    const auto weapons = PlayerManager::Instance()->DefaultWeaponController();
    // The lock has to go before the slot can take the player's own weapon. If the saved ID gives
    // no weapon, the slot stays empty.
    weapons->UnlockWeponSet();
    weapons->UnEquipWeapon(slot);
    if (const auto own = items->GetItem(defaultWeaponID).As<GameItemWeapon>()) weapons->EquipWeapon(own, slot);
    if (OfferWeapon && OneTimeOffer::Instance()) OneTimeOffer::Instance()->OfferItem(items->GetItem(WeaponItemID));
}

void MassacreTask::CheckForComplite(Ref<HitEntity> enemy) {
    constexpr float CleanUpRadius = 100.0f;  // Metres.
    // The order of the tests matters: a destroyed vehicle ends the check before the counter is
    // raised. With 50 required, the 49th victim gives 49 < 50 and returns, while the 50th gives 50
    // and completes the task.
    if (enemy.Is<VehicleStatus>() || ++currVictimsCount < RequiredVictimsCount) return;
    MoveOn();
    RestoreRelations();
    if (TrafficManager::InstanceExists()) TrafficManager::Instance()->CalmDownCops();
    EntityManager::Instance()->ReturnAllLivingRagdollsAroundPoint(
        PlayerInteractionsManager::Instance()->GetPlayerPosition(), CleanUpRadius);
}

void MassacreTask::RestoreRelations() {
    for (const Faction faction : EnumValues<Faction>()) FactionsManager::Instance()->SetDefaultPlayerRelations(faction);
}

}  // namespace Game::GlobalComponent::Qwest
