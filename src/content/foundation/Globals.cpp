/*
 * Makes the shared events and variables through which separate parts of the game reach each other.
 * Each accessor builds its assets on the first call, keeps them in a function static and returns
 * the same ones from then on. Raisers and listeners must therefore fetch them here, since a second
 * asset of the same name would be a different object.
 */
#include "content/foundation/Globals.h"

#include "game/foundation/channels/GameEvent.h"
#include "game/quests/framework/QuestData.h"
#include "packages/events/Variable.h"

namespace Content {

using namespace Engine;
using Events::AssetEvent;
using Kr::Scripts::GlobalVariables;

// The lambda fills the fields before the static is set, so no caller sees a registry without these
// events.
Ref<GlobalVariables> Globals() {
    static const Ref<GlobalVariables> registry = [] {
        const auto globals = MakeAsset<GlobalVariables>("Global variables");
        globals->wastedEvent = MakeAsset<AssetEvent>("Wasted");
        globals->missionFailEvent = MakeAsset<AssetEvent>("Mission failed");
        globals->missionSuccessEvent = MakeAsset<QuestGameEvent>("Mission succeeded");
        globals->playerGetHitEvent = MakeAsset<AssetEvent>("Player hit");
        globals->buyAmmoEvent = MakeAsset<AssetEvent>("Buy ammunition");
        globals->openRateBoxEvent = MakeAsset<AssetEvent>("Open the rating box");
        globals->relationChangeEvent = MakeAsset<Game::Events::GameEvent>("Relations changed");
        globals->health = MakeAsset<Events::IntVariable>("Health");
        globals->phoneAction = MakeAsset<Events::BoolVariable>("Phone");
        return globals;
    }();
    return registry;
}

Ref<AssetEvent> OpenSettingsEvent() {
    static const auto event = MakeAsset<AssetEvent>("Open the settings");
    return event;
}

Ref<AssetEvent> OpenShopEvent() {
    static const auto event = MakeAsset<AssetEvent>("Open the shop");
    return event;
}

Ref<Game::Events::GameEvent> HeroRestartsEvent() {
    static const auto event = MakeAsset<Game::Events::GameEvent>("Hero restarts");
    return event;
}

}  // namespace Content
