#include "content/scenes/CityScene.h"

#include "content/casino/Casino.h"
#include "content/city/StreetProps.h"
#include "content/combat/Combat.h"
#include "content/controls/Controls.h"
#include "content/economy/Achievements.h"
#include "content/economy/BelongingsDisplays.h"
#include "content/economy/Catalogue.h"
#include "content/economy/Pickups.h"
#include "content/economy/Properties.h"
#include "content/economy/Rewards.h"
#include "content/economy/Shop.h"
#include "content/foundation/Foundation.h"
#include "content/hero/Hero.h"
#include "content/interface/Hud.h"
#include "content/interface/HudMap.h"
#include "content/interface/Menus.h"
#include "content/npc/Crowd.h"
#include "content/npc/Factions.h"
#include "content/npc/GangCorner.h"
#include "content/npc/WaveArena.h"
#include "content/places/Club.h"
#include "content/places/Metro.h"
#include "content/places/OverheadMap.h"
#include "content/quests/Quests.h"
#include "content/scenes/CityStage.h"
#include "content/services/Advertising.h"
#include "content/services/ServiceObjects.h"
#include "content/traffic/Traffic.h"
#include "content/vehicles/CityVehicles.h"

namespace Content {

void BuildCityScene() {
    CityStage stage = SetCityStage();

    // Services that everything else stands on.
    AddFoundation(stage);

    // The interface's frame, which the others put their displays and screens into.
    AddHud(stage);
    AddHudMap(stage);
    AddRoadGps(stage);

    // The camera and the controls.
    AddCameras(stage);
    AddControlPanels(stage);

    // The hero.
    AddHero(stage);
    AddUpgradeScreen(stage);

    // Weapons and effects.
    AddCombat(stage);

    // People.
    AddFactions(stage.Managers);
    AddGangCorner(stage);

    // Vehicles.
    AddVehicles(stage);

    // Traffic and places.
    AddStreaming(stage);
    AddStreetProps(stage);
    AddCrowd(stage);
    AddHomes(stage);
    AddRoadTraffic(stage);

    // Things to own.
    AddCatalogue(stage);
    AddPickups(stage);
    AddBelongingsDisplays(stage);
    AddShop(stage);

    // Things to do.
    AddQuests(stage);
    AddWaveArena(stage);

    // Places to go.
    AddClubEntrance(stage);
    AddOverheadMap(stage);
    AddMetro(stage);
    AddProperties(stage);

    // Advertising and the casino.
    AddServiceObjects();
    AddAdOffers(stage);
    AddAdPickups(stage);
    AddHouseAds(stage);
    AddCasino(stage);

    // Last, what ties the screens together.
    AddWeaponRing(stage);
    AddMenus(stage);
    AddAchievements(stage);
    AddDailyBonuses(stage);
    AddRatingBox(stage);
    AddHomeScreen(stage);
    AddWhatsNew(stage);
    AddSettingsScreen(stage);
    AddDebugPanel(stage);
    FinishInterface(stage);
}

}  // namespace Content
