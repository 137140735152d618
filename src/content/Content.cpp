/*
 * Sets up the content as a whole: first the layers and shared resources, then the table of scene
 * names and the functions that build them. Registering a scene only pairs a name with a builder;
 * building waits until that scene is loaded. The game runner calls this before it checks the
 * requested scene name, so a name missing from the table by then is refused.
 */
#include "content/Content.h"

#include "content/casino/Casino.h"
#include "content/combat/Combat.h"
#include "content/controls/CameraRigScene.h"
#include "content/controls/Controls.h"
#include "content/foundation/Foundation.h"
#include "content/hero/PlainBodyScene.h"
#include "content/interface/HudMap.h"
#include "content/interface/Menus.h"
#include "content/interface/OlderLevel.h"
#include "content/npc/Crowd.h"
#include "content/places/Club.h"
#include "content/quests/Quests.h"
#include "content/scenes/CityScene.h"
#include "content/services/Advertising.h"
#include "content/traffic/SideStreets.h"
#include "content/world/WorldLayers.h"
#include "engine/core/Scene.h"

namespace Content {

void Install() {
    InstallLayers();
    InstallFoundation();
    InstallMarkers();
    InstallPeople();
    InstallInputTables();
    InstallCombat();
    InstallClub();
    InstallQuests();
    // A name given to the scene option must match one registered here or by one of the install
    // functions.
    Engine::Scenes::Register(CitySceneName, BuildCityScene);
    // The older menus know the city by this name, and play it as a level with a finish.
    Engine::Scenes::Register("Game", BuildOlderLevelScene);
    Engine::Scenes::Register(PlainBodySceneName, BuildPlainBodyScene);
    Engine::Scenes::Register(GamesRoomSceneName, BuildGamesRoomScene);
    Engine::Scenes::Register(CameraRigSceneName, BuildCameraRigScene);
    Engine::Scenes::Register(HouseAdsSceneName, BuildHouseAdsScene);
    Engine::Scenes::Register(OlderGameMenuSceneName, BuildOlderGameMenuScene);
    InstallTrafficScenes();
}

}  // namespace Content
