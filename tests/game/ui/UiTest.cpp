/*
 * Drives the heads-up display, the shop, the weapon ring, a grid and the route finder, and checks
 * what they show or return. The interface tests set up components while spawning them, then act
 * through method calls or raised events. The route tests build a street of linked points and hand
 * it to the calculator before asking for a path or a nearest node.
 */
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/city/roads/RoadMapPoint.h"
#include "game/city/sectors/SectorManager.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/combat/weapons/WeaponEvents.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/ui/gps/AlgorithmDijkstra.h"
#include "game/ui/gps/GPSCalculator.h"
#include "game/ui/hud/HUDManager.h"
#include "game/ui/kit/UIElement.h"
#include "game/ui/kit/UIGrid.h"
#include "game/ui/state/UIManager.h"
#include "game/ui/weapons/ChooseWeaponPanel.h"
#include "packages/events/AssetEvent.h"
#include "packages/events/Bus.h"
#include "packages/events/Variable.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Game::GPS;
using namespace Kr::Scripts;
using namespace OmbrixEngine::UI;

namespace {

class Ui : public Testing::EngineTest {
protected:
    // The camera with the main tag is spawned first, so it is already there when the sector
    // manager comes to life.
    Ref<Game::GlobalComponent::SectorManager> SpawnSectors() {
        Spawn<Camera>()->Object().SetTag(Camera::MainTag);
        return Spawn<Game::GlobalComponent::SectorManager>();
    }
};

/// Points joined both ways in the order given.
RoadPointList Street(const std::vector<Vec3>& places) {
    RoadPointList points;
    for (int index = 0; index < SizeOf(places); ++index) {
        const auto point = points.emplace_back(std::make_shared<Game::Traffic::RoadMapPoint>());
        point->Point = places[index];
        // Links are indices into the list, and a neighbour is linked from both sides. In a street
        // of three points the middle one links to 0 and 2, while the ends have a single link.
        if (index > 0) point->links.emplace_back().index = index - 1;
        if (index + 1 < SizeOf(places)) point->links.emplace_back().index = index + 1;
    }
    return points;
}

TEST_F(Ui, GridCentresItsPartialLastRow) {
    const auto grid = Spawn<UIGrid>();
    grid->col = 3;
    grid->cellSize = {100, 50};
    // Five cells in three columns make two rows, centred on y = 25 and y = -25. The full row is
    // centred at x = -100, 0 and 100; the two cells left over are centred on their own at -50 and
    // 50.
    EXPECT_EQ(grid->GetSortPosition(5),
              (std::vector<Vec3>{{-100, 25, 0}, {0, 25, 0}, {100, 25, 0}, {-50, -25, 0}, {50, -25, 0}}));
}

TEST_F(Ui, ShopHidesTheHudAndItsCloseBringsItBack) {
    const auto hud = Spawn<UIElement>([](UIElement& panel) { panel.keyElement = "HUD"; });
    const auto shop = Spawn<UIElement>([](UIElement& panel) { panel.state = UIState::Shop; });
    const auto machine = Spawn<UIManager>([](UIManager& manager) {
        manager.states = {{GUI_STATE::HOME, GUI_STATE::SHOP_GAME, "ShopShow"},
                          {GUI_STATE::SHOP_GAME, GUI_STATE::GAME, "ShopClose"}};
    });
    shop->Show();
    EXPECT_FALSE(hud->Object().IsActive());
    shop->Close();
    // Closing follows the second row of the table, so the machine ends in GAME and does not return
    // to HOME, where the first row began.
    EXPECT_EQ(machine->currentGUIState(), GUI_STATE::GAME);
    EXPECT_TRUE(hud->Object().IsActive());
}

TEST_F(Ui, RingPicksBySectorAndReleasesItsBlockOnce) {
    const auto ring = Spawn<ChooseWeaponPanel>([&](ChooseWeaponPanel& panel) {
        panel.showWeaponEvent = MakeAsset<Events::BoolEvent>();
        panel.deltaDrag = MakeAsset<Events::Vec2Variable>();
        panel.selectSlot = MakeAsset<Events::IntVariable>();
        panel.nameItem = panel.damageWeapon = Spawn<Gui::Label>();
        panel.container = Spawn<UIElement>();
        panel.stick = Spawn<Gui::Rectangle>();
        panel.center = SceneObject::Create();
    });
    ring->showWeaponEvent->Raise(true);
    // The answers fit slots of 60 degrees counted clockwise from the top, with halves going up:
    // right is 90 / 60 = 1.5 and gives 2, left is 270 / 60 = 4.5 and gives 5.
    for (const auto& [drag, slot] : {std::pair{Vec2(0, 300), 0}, {{300, 0}, 2}, {{0, -300}, 3}, {{-300, 0}, 5}}) {
        ring->deltaDrag->SetValue(drag);
        EXPECT_EQ(ring->selectSlot->Value(), slot);
    }
    ring->SelectSlotIndex(1);
    // The pick above is followed by the hiding event. If both released the input block, the value
    // would be carried past 0.
    ring->showWeaponEvent->Raise(false);
    EXPECT_EQ(GlobalVariables::blockInput, 0);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Ui, AnotherFightersWeaponLeavesTheHerosReloadButtonAlone) {
    const auto hud = Spawn<HUDManager>([](HUDManager& manager) { manager.btnReload = SceneObject::Create("Reload"); });
    hud->btnReload->SetActive(true);
    // A passer-by puts his gun away: the hero still holds his.
    Events::Bus::Raise(Game::Weapons::ChangeSlotWeaponEvent{Spawn<Game::Weapons::WeaponController>(), nullptr, 0});
    EXPECT_TRUE(hud->btnReload->IsActive());
}

TEST_F(Ui, RouteEndsOnTheProjectionsAndStaysFinite) {
    SpawnSectors();
    const auto street = Street({{10, 0, 10}, {50, 0, 10}, {50, 0, 50}, {90, 0, 50}});
    GPSCalculator::Init(street);
    AlgorithmDijkstra search;
    search.Init(street, true);
    RoutePositions route;
    GPSCalculator::CalculateAdvancedPath({20, 0, 13}, {80, 0, 47}, route, search);
    // The route runs from the goal back to the start, and both projections appear twice. The start
    // (20, 0, 13) falls on the first stretch at z = 10, the goal (80, 0, 47) on the last at z =
    // 50.
    EXPECT_EQ(route, (std::vector<Vec3>{{80, 0, 50}, {80, 0, 50}, {50, 0, 50}, {50, 0, 10}, {20, 0, 10}, {20, 0, 10}}));

    RoadPointRef other;
    // This position is 77.3 to the side of the first point but only about 0.00001 along the road,
    // so its projection nearly coincides with the point. Rounding there must not turn the result
    // into NaN or infinity.
    EXPECT_TRUE(GPSCalculator::CalculateNearestPointOfRoad(street[0], other, {10.00001f, 0, 87.3f}).IsFinite());
}

TEST_F(Ui, NearestRoadSearchDoesNotWrapRoundTheCity) {
    const auto sectors = SpawnSectors();
    const auto at = [&](int x, int z) { return sectors->GetSectorCenter(sectors->SectorByCoords(x, z)); };
    const auto street = Street({at(9, 5), at(2, 5)});
    GPSCalculator::Init(street);
    // Column 0 is the edge. The point in column 2 is two sectors away, the one in column 9 nine; a
    // search that stepped over the edge to the far side could meet the wrong one first.
    EXPECT_EQ(GPSCalculator::GetNearestNodeBySectors(at(0, 5)), street[1]);
}

}  // namespace
