/*
 * Keeps the equipped abilities in two fixed sets of static slots and mirrors them as item IDs in
 * the player's loadout. AddAbility and RemoveAbility load the stored slots, alter one, switch the
 * ability on or off and save the result. Loading only fills slots; switching the loaded abilities
 * on is left to EnableEbilities.
 */
#include "game/player/abilities/PlayerAbilityManager.h"

#include "game/economy/abilities/GameItemAbility.h"
#include "game/economy/equipment/PlayerStoreProfile.h"
#include "game/economy/items/GameItemSkin.h"
#include "game/economy/items/ItemsManager.h"

using namespace Engine;
using Game::Items::GameItemAbility;
using Game::Items::ItemsManager;
using Game::Shop::PlayerStoreProfile;

namespace Game::Character::Superpowers {
namespace {

using Slots = std::span<Ref<GameItemAbility>>;

Slots SlotsFor(const GameItemAbility& ability) {
    return ability.IsActive ? Slots(PlayerAbilityManager::ActiveAbilities)
                            : Slots(PlayerAbilityManager::PasiveAbilities);
}

/// Active ones first.
std::vector<Ref<GameItemAbility>> Equipped() {
    // Callers get a list of their own, so they do not walk the live slots while calling into
    // abilities.
    std::vector<Ref<GameItemAbility>> abilities;
    for (const Slots slots :
         {Slots(PlayerAbilityManager::ActiveAbilities), Slots(PlayerAbilityManager::PasiveAbilities)}) {
        for (const auto& ability : slots) {
            if (ability) abilities.push_back(ability);
        }
    }
    return abilities;
}

// An empty slot becomes 0 so that the others keep their places: an ability with ID 7 in the middle
// of three slots gives 0, 7, 0.
std::vector<int> IdsOf(Slots slots) {
    std::vector<int> ids;
    for (const auto& ability : slots) ids.push_back(ability ? ability->ID : 0);
    return ids;
}

// A zero leaves the slot as it is rather than emptying it. The loop stops at the shorter length,
// so a stored list of another size cannot overrun the slots.
void Fill(Slots slots, const std::vector<int>& ids) {
    for (std::size_t i = 0; i < std::min(slots.size(), ids.size()); ++i) {
        if (ids[i] != 0) slots[i] = ItemsManager::Instance()->GetItem(ids[i]).As<GameItemAbility>();
    }
}

}  // namespace

std::array<Ref<GameItemAbility>, 3> PlayerAbilityManager::ActiveAbilities;
std::array<Ref<GameItemAbility>, 5> PlayerAbilityManager::PasiveAbilities;

// Every change loads first, so that one made while the scene is still waking cannot save empty slots over stored ones.
void PlayerAbilityManager::AddAbility(Ref<GameItemAbility> ability, int slot) {
    const Slots slots = SlotsFor(*ability);
    // The range depends on the kind: slot 3 fits a passive ability but throws for an active one.
    // The check comes before any change, so a bad slot leaves everything as it was.
    if (slot < 0 || slot >= SizeOf(slots)) throw std::out_of_range(fmt::format("There is no ability slot {}", slot));
    LoadAbilities();
    if (const auto previous = std::exchange(slots[slot], ability)) previous->Disable();
    ability->Enable();
    SaveAbilities();
}

void PlayerAbilityManager::RemoveAbility(Ref<GameItemAbility> ability) {
    LoadAbilities();
    if (const int slot = GetSlotIndex(ability); slot >= 0) {
        SlotsFor(*ability)[slot] = nullptr;
        ability->Disable();
    }
    SaveAbilities();
}

bool PlayerAbilityManager::IsAbilityAdded(Ref<GameItemAbility> ability) {
    return GetSlotIndex(ability) >= 0;
}

// Matches by ID, not by reference, and looks only among the slots of the ability's own kind.
int PlayerAbilityManager::GetSlotIndex(Ref<GameItemAbility> ability) {
    const Slots slots = SlotsFor(*ability);
    for (int slot = 0; slot < SizeOf(slots); ++slot) {
        if (slots[slot] && slots[slot]->ID == ability->ID) return slot;
    }
    return -1;
}

// Without an `ability` to leave out, every equipped one counts.
bool PlayerAbilityManager::SkinCanBeRemoved(Ref<GameItemSkin> skin, Ref<GameItemAbility> ability) {
    return std::ranges::none_of(Equipped(), [&](const Ref<GameItemAbility>& other) {
        return (!ability || other->ID != ability->ID) && Contains(other->RelatedSkins, skin);
    });
}

void PlayerAbilityManager::SaveAbilities() {
    // Saving needs a loadout: value() throws when there is none, whereas LoadAbilities just
    // returns.
    Shop::Loadout& loadout = PlayerStoreProfile::CurrentLoadout.value();
    loadout.ActiveSuperpowers = IdsOf(ActiveAbilities);
    loadout.PasiveSuperpowers = IdsOf(PasiveAbilities);
    PlayerStoreProfile::SaveLoadout();
}

void PlayerAbilityManager::LoadAbilities() {
    const auto& loadout = PlayerStoreProfile::CurrentLoadout;
    if (!loadout) return;
    Fill(ActiveAbilities, loadout->ActiveSuperpowers);
    Fill(PasiveAbilities, loadout->PasiveSuperpowers);
}

void PlayerAbilityManager::EnableEbilities() {
    for (const auto& ability : Equipped()) ability->Enable();
}

}  // namespace Game::Character::Superpowers
