/*
 * Sets up the managers that keep a large city affordable: a grid of sectors, a stash for scenery,
 * culling by distance, and settings for loose props and physics. AddStreaming puts them on the
 * stage. StashBySector looks the stash manager up in the scenes, so it can be called only once
 * that manager exists.
 */
#include "content/city/CityPlan.h"
#include "content/foundation/Globals.h"
#include "content/traffic/Traffic.h"
#include "game/city/lod/CameraLOD.h"
#include "game/city/optimizer/Kr_PhysicsSimulate.h"
#include "game/city/optimizer/OptimizerManager.h"
#include "game/city/props/PDOManager.h"
#include "game/city/sectors/SectorManager.h"
#include "game/city/sectors/StashManager.h"
#include "game/city/tools/HoldingAsset.h"
#include "game/foundation/channels/GameEventListener.h"
#include "packages/culling/CullingGroup.h"

namespace Content {

using namespace Engine;
using namespace Game::GlobalComponent;

namespace {

/// The grid reaches this far beyond the walls, over the side lots.
constexpr float GridMargin = 200;

void AddCullingGroup(CityStage& stage, int key, std::vector<float> bands) {
    const auto group = stage.AddManager<Culling::CullingGroup>("Culling group");
    group->Key = key;
    group->Distances = std::move(bands);
}

}  // namespace

void AddStreaming(CityStage& stage) {
    const auto sectors = stage.AddManager<SectorManager>("Sectors");
    sectors->Object().SetPosition({CityPlan::Size / 2, 0, CityPlan::Size / 2});
    // The margin counts on both sides, and rounding up keeps the grid from falling short: a width
    // of 1400 with sectors of 150 would need 10, not 9.
    sectors->SectorLineCount = Math::CeilToInt((CityPlan::Size + 2 * GridMargin) / sectors->SectorSize);
    const auto restart = sectors->Object().AddComponent<Game::Events::GameEventListener>();
    restart->Event = HeroRestartsEvent();
    // The hero's restart reaches the sectors through the same handler as his death.
    restart->Response.Bind(sectors, &SectorManager::PlayerDieEvent);
    stage.AddManager<StashManager>("Stash")->RootCity = stage.Scenery;

    stage.AddManager<Culvane::LOD::OptimizerManager>("Optimizers");
    stage.MainCamera->AddComponent<Culvane::LOD::CameraLOD>();
    // The two groups are told apart by key, each with its own rising distances.
    AddCullingGroup(stage, CullingKey::Movers, {25, 60, 160});
    AddCullingGroup(stage, CullingKey::Grid, {60, 120, 200});

    stage.AddManager<PDOManager>("Loose props");
    stage.AddManager<Kr::Scripts::Kr_PhysicsSimulate>("Physics settings");
    stage.AddManager<HoldingAsset>("Shared assets")->globalVariable = Globals();
}

void StashBySector(Ref<SceneObject> object) {
    // Nothing checks for repeats, so an object passed twice is listed twice.
    FindInScenes<StashManager>(Inactive::Include)->ObjectsToManage.push_back(object);
}

}  // namespace Content
