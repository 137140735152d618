/*
 * Gathers painted geometry in three mesh builders while creating colliders and signs at once as
 * scene objects. The builders keep their own stacks of transforms and the colliders use
 * `placement`; `At` moves both together through `Enter` and `Leave`, so nested calls add up.
 * `Finish` then turns the builders that hold anything into renderers and limits the distance at
 * which the details show.
 */
#include "content/city/SceneryPatch.h"

#include "content/kit/Models.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/render/LodGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/city/props/DontGoTrowBuilding.h"
#include "game/city/props/SurfaceEnvironment.h"

namespace Content {

using namespace Engine;

namespace {

/// The details of a patch this wide show while it fills this share of the picture: within about 170 m.
constexpr float PatchSize = 80;
constexpr float DetailScreenHeight = 0.4f;

}  // namespace

// Equal centres give equal dice, so a patch looks the same on each run. The factor on x keeps
// swapped coordinates apart: (1, 2) gives 4101 and (2, 1) gives 8199.
SceneryPatch::SceneryPatch(Ref<SceneObject> parent, std::string name, Vec3 centre)
    : Dice(Math::RoundToInt(centre.x * 4099 + centre.z)),
      root(parent->AddChild(std::move(name))),
      nearby(root->AddChild("Nearby", centre)) {}

Pose SceneryPatch::Enter(const Pose& pose) {
    for (MeshBuilder* mesh : {&Ground, &Shell, &Detail}) mesh->Push(pose.Position, pose.Rotation.Euler());
    // The new pose is worked out from the old placement before the exchange, and the old one is
    // returned for `Leave`. Inside a frame at (10, 0, 0) turned by a yaw of 90, entering (0, 0, 5)
    // leads to (15, 0, 0).
    return std::exchange(placement, {Placed(pose.Position), placement.Rotation * pose.Rotation});
}

void SceneryPatch::Leave(const Pose& outer) {
    for (MeshBuilder* mesh : {&Ground, &Shell, &Detail}) mesh->Pop();
    placement = outer;
}

Ref<SceneObject> SceneryPatch::Solid(int layer, Vec3 base, Vec3 size, const char* surface) {
    const auto box =
        AddSolidBox(root, "Solid", layer, Placed(base + Vec3::Up * (size.y / 2)), size, placement.Rotation);
    if (surface) box->Object().AddComponent<Kr::Scripts::SurfaceEnvironment>()->tagEnvironment = surface;
    return box->Object();
}

// Creates no mesh; the caller paints the walls. The footing lowers the base and adds the same to
// the height, so the roof stays where it was.
void SceneryPatch::Building(Vec3 base, Vec3 size, float footing) {
    // Deep enough inside that a hero who leans on a wall, or stands on the roof, never touches it.
    constexpr float Inset = 0.5f;
    Solid(Layer::Building, base + Vec3::Down * footing, size + Vec3::Up * footing);
    // A building of 10 by 8 by 6 m gets a trigger of 9 by 7.5 by 5 m that starts at its base. One
    // too small to leave any room inside gets none.
    const Vec3 inner = size - Vec3(2 * Inset, Inset, 2 * Inset);
    if (inner.x <= 0 || inner.y <= 0 || inner.z <= 0) return;
    const Vec3 centre = Placed(base + Vec3::Up * (inner.y / 2));
    const auto inside = AddTriggerBox(root, "Inside", Layer::Zone, centre, inner);
    inside->Object().SetRotation(placement.Rotation);
    inside->Object().AddComponent<DontGoTrowBuilding>();
}

void SceneryPatch::SolidBlock(int layer, Color color, Vec3 base, Vec3 size, const char* surface) {
    Shell.Paint(color).Block(base, size);
    Solid(layer, base, size, surface);
}

void SceneryPatch::Sign(const std::string& text, Vec3 position, float letterSize, Color color) {
    const auto sign = nearby->AddChild("Sign");
    sign->SetPose(Placed(position), placement.Rotation * Quat::FromYaw(180));
    sign->AddComponent<TextRenderer>([&](TextRenderer& lettering) {
        lettering.Text = text;
        lettering.LetterSize = letterSize;
        lettering.Tint = color;
    });
}

void SceneryPatch::Pave(const Rect& area, float height, Color color) {
    // The rectangle's y is the ground's z, measured in the current placement.
    Ground.Paint(color).Panel({area.Center().x, height, area.Center().y}, area.Size(), Vec3::Up);
}

void SceneryPatch::Finish() {
    if (!Ground.IsEmpty()) AddScenery(root, "Ground", Ground.Build("Ground"))->Shadows = ShadowCasting::Off;
    if (!Shell.IsEmpty()) AddScenery(root, "Shell", Shell.Build("Shell"));
    if (Detail.IsEmpty()) return;
    // The vertices are measured from the root, but `nearby` stands at the patch's centre; the
    // negative offset cancels that, so nothing shifts.
    AddScenery(nearby, "Detail", Detail.Build("Detail"), -nearby->LocalPosition());
    // Comes last because it lists the renderers that exist under `nearby` at this moment. The
    // fixed size makes large and small patches switch at the same distance.
    nearby->AddComponent<LodGroup>([this](LodGroup& group) {
        group.Size = PatchSize;
        group.Levels = {{DetailScreenHeight, nearby->GetComponentsInChildren<Renderer>()}};
    });
}

}  // namespace Content
