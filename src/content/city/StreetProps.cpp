#include "content/city/StreetProps.h"

#include "content/city/CityPlan.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/traffic/Traffic.h"
#include "content/world/Colliders.h"
#include "content/world/Surfaces.h"
#include "content/world/WorldLayers.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "game/city/culling/OptimizeGridGroup.h"
#include "game/city/lod/LOD.h"
#include "game/city/lod/LODActions.h"
#include "game/city/optimizer/Optimizer.h"
#include "game/city/props/ObjectProps.h"
#include "game/city/props/PDOManager.h"
#include "game/city/props/PdoConfiguration.h"
#include "game/city/props/PseudoDynamicObject.h"
#include "game/city/props/SurfaceEnvironment.h"

namespace Content {

using namespace Engine;
using namespace CityPlan;

namespace {

constexpr float BinMass = 25;       // Kilograms.
constexpr float BinDamage = 2;      // Hit points for each metre per second of a flying bin.
constexpr float HydrantMass = 120;  // Kilograms, once it is knocked loose.
constexpr Vec3 BinSize{0.56f, 0.95f, 0.56f};
constexpr Vec3 HydrantSize{0.36f, 0.8f, 0.36f};
// Metres along a kerb from the middle of each stretch, clear of its lamp and trees, and in from the kerb's edge.
constexpr float BinAlong = -6;
constexpr float HydrantAlong = 6;
constexpr float KerbInset = 0.6f;
constexpr float BinShare = 0.5f;
constexpr float HydrantShare = 0.35f;
// The props cast shadows within 40 m, and are not drawn beyond 120 m.
constexpr float DetailReach = 100;
constexpr float ShadowBand = 0.4f;
constexpr float DrawnBand = 1.2f;

Ref<Mesh> BinMesh() {
    static const Ref<Mesh> mesh = [] {
        MeshBuilder bin;
        bin.Paint(Palette::Green).Cylinder({}, {0, BinSize.y - 0.05f, 0}, BinSize.x / 2, 10);
        bin.Paint(Palette::Charcoal).Cylinder({0, BinSize.y - 0.05f, 0}, {0, BinSize.y, 0}, BinSize.x / 2 + 0.02f, 10);
        return bin.Build("Litter bin");
    }();
    return mesh;
}

Ref<Mesh> HydrantMesh() {
    static const Ref<Mesh> mesh = [] {
        MeshBuilder hydrant;
        hydrant.Paint(Palette::Red)
            .Cylinder({}, {0, HydrantSize.y * 0.8f, 0}, HydrantSize.x * 0.4f, 8)
            .Lathe({0, HydrantSize.y * 0.8f, 0}, {{HydrantSize.x * 0.45f, 0}, {0, HydrantSize.y * 0.2f}}, 8)
            .Cylinder({-HydrantSize.x / 2, HydrantSize.y * 0.55f, 0}, {HydrantSize.x / 2, HydrantSize.y * 0.55f, 0},
                      0.07f, 6);
        hydrant.Paint(Palette::Silver).Cylinder({}, {0, 0.08f, 0}, HydrantSize.x * 0.5f, 8);
        return hydrant.Build("Hydrant");
    }();
    return mesh;
}

/// Near, the prop is drawn with its shadow; farther, without; beyond that, not at all.
void ThinWithDistance(Ref<SceneObject> prop, Ref<Renderer> look) {
    using namespace Culvane::LOD;
    // In no culling group: it needs only the distance, which its band job measures.
    prop->AddComponent<Culvane::Optimizer>()->m_GroupKey = -1;
    prop->AddComponent<LOD>([&](LOD& lod) {
        lod.maxDistance = DetailReach;
        lod.lodRange = {ShadowBand, DrawnBand};
        lod.lods.resize(3);
        lod.lods[0]._actions.emplace_back()._action.Emplace<LODRender>()._renderers = {look};
        lod.lods[1]._actions.emplace_back()._action.Emplace<LODRender>()._renderers = {look};
        lod.lods[1]._actions.emplace_back()._action.Emplace<LODEnableShadow>()._renderers = {look};
    });
}

Ref<SceneObject> MakeProp(Ref<SceneObject> parent, const char* name, const Pose& pose, int layer, Ref<Mesh> mesh,
                          Vec3 size, const char* surface) {
    const auto prop = parent->AddChild(name, pose.Position, pose.Rotation);
    prop->SetLayer(layer);
    ThinWithDistance(prop, ShowMesh(prop, mesh));
    prop->AddComponent<BoxCollider>([&](BoxCollider& box) {
        box.SetSize(size);
        box.SetCenter({0, size.y / 2, 0});
    });
    prop->AddComponent<Kr::Scripts::SurfaceEnvironment>()->tagEnvironment = surface;
    return prop;
}

/// Held still until a blow or a shot (or the hero's vehicle, by its tag) knocks it over; then it flies, and hurts
/// whoever it hits.
void AddBin(Ref<SceneObject> parent, const Pose& pose) {
    const auto bin = MakeProp(parent, "Litter bin", pose, Layer::SmallDynamic, BinMesh(), BinSize, Surface::Metal);
    bin->SetTag("Props");  // The tag by which the hero's vehicle knows what it may knock over.
    bin->AddComponent<RigidBody>([](RigidBody& body) {
        body.SetMass(BinMass);
        body.SetKinematic(true);
    });
    MakeTriggerSphere(bin, Layer::SmallDynamic, BinSize.x * 0.7f, {0, BinSize.y / 2, 0});
    bin->AddComponent<Kr::Scripts::ObjectProps>()->damage = BinDamage;
}

/// Fixed scenery until a hard blow, a kick, an explosion or a rope tears it loose. It is back in place once its sector
/// has been put away.
void AddHydrant(Ref<SceneObject> parent, const Pose& pose, Ref<Game::GlobalComponent::PdoConfiguration> family) {
    const auto hydrant =
        MakeProp(parent, "Hydrant", pose, Layer::Furniture, HydrantMesh(), HydrantSize, Surface::Metal);
    hydrant->AddComponent<Game::GlobalComponent::PseudoDynamicObject>()->m_Config = family;
    StashBySector(hydrant);
}

}  // namespace

void AddStreetProps(CityStage& stage) {
    const auto family = MakeAsset<Game::GlobalComponent::PdoConfiguration>("Hydrants");
    family->BodyMass = HydrantMass;
    FindInScenes<Game::GlobalComponent::PDOManager>(Inactive::Include)->m_PdoConfigs.push_back(family);

    const auto bins = stage.Scenery->AddChild("Litter bins");
    const auto hydrants = stage.Scenery->AddChild("Hydrants");
    RandomStream dice(7);
    for (const Block& block : Blocks()) {
        if (block.IsEdge() || block.Kind == District::Airfield) continue;
        const Vec3 size{block.Outline.Width, 0, block.Outline.Height};
        for (const Side side : {Side::North, Side::East, Side::South, Side::West}) {
            const Vec3 out = Outward(side);
            const Pose kerb{OnLand(block.Outline.Center()) + Vec3::Scale(out, size) / 2, Quat::LookRotation(out)};
            const float length = out.x == 0 ? size.x : size.z;
            // One stretch for each road that meets this kerb, as the lamps stand.
            for (float middle = (Pitch - RoadWidth - length) / 2; middle < length / 2; middle += Pitch) {
                const auto spot = [&](float along) {
                    return Pose{kerb.Position + kerb.Rotation * Vec3(middle + along, 0, -KerbInset), kerb.Rotation};
                };
                if (dice.Value() < BinShare) AddBin(bins, spot(BinAlong));
                if (dice.Value() < HydrantShare) AddHydrant(hydrants, spot(HydrantAlong), family);
            }
        }
    }
    // The bins are switched on by the cell that they stand in, when it is seen or near the hero.
    stage.AddManager<Kr::Scripts::OptimizeGridGroup>("Activation grid")->groups = {bins};
}

}  // namespace Content
