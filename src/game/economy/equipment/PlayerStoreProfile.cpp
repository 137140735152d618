/*
 * Moves the one shared loadout between memory and the profile, and announces when it has been
 * read.
 */
#include "game/economy/equipment/PlayerStoreProfile.h"

#include "engine/core/Log.h"
#include "game/economy/equipment/LoadoutCompleteEvent.h"
#include "game/foundation/save/BaseProfile.h"
#include "packages/events/Bus.h"

namespace Game::Shop {

using namespace Engine;

Ref<PlayerStoreProfile> PlayerStoreProfile::Instance() {
    if (!instance) throw std::runtime_error("PlayerStoreProfile is not initialized");
    return instance;
}

void PlayerStoreProfile::WhenAwake() {
    instance = this;
}

void PlayerStoreProfile::SaveLoadout() {
    // Nothing is written before a load, so an early call cannot overwrite the stored loadout with
    // an empty one.
    if (CurrentLoadout) BaseProfile::StoreValue(CurrentLoadout->Kept(), loadoutSavingKey);
}

void PlayerStoreProfile::LoadLoadout() {
    // If reading fails with a runtime error, a new loadout takes its place, and the event follows
    // in either case.
    CurrentLoadout.reset();
    try {
        CurrentLoadout = BaseProfile::GetValue<Loadout>(loadoutSavingKey);
    } catch (const std::runtime_error&) {
        Log::Warning("Cant find saved loadout. Creating new one.");
        CurrentLoadout.emplace();
    }
    ::Events::Bus::Raise(LoadoutCompleteEvent{});
}

void PlayerStoreProfile::ClearLoadout() {
    BaseProfile::ClearValue(loadoutSavingKey);
}

}  // namespace Game::Shop
