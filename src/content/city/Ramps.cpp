#include "content/city/Ramps.h"

#include "content/city/Places.h"
#include "content/city/SceneryPatch.h"
#include "content/kit/Palette.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "game/vehicles/damage/RampJump.h"

namespace Content {

using namespace Engine;

namespace {

// Gentle enough that a car meeting it at full speed does not crash into it.
constexpr float Slope = 11;  // Degrees.
constexpr float Length = 10;
constexpr float Width = 5;
// The wedge is a thick slab whose underside is buried, so that only its top and its back show.
constexpr float Thickness = 3;
constexpr float Lift = 1.1f;  ///< How much faster a car leaves the lip than it met it.

void AddRamp(Ref<SceneObject> city, const Pose& foot) {
    const Quat tilt = foot.Rotation * Quat::FromEuler(-Slope, 0, 0);
    const Vec3 centre = foot.Position + tilt * Vec3(0, -Thickness / 2, Length / 2);
    const Vec3 size{Width, Thickness, Length};

    SceneryPatch patch(city, "Ramp", foot.Position);
    patch.Shell.Paint(Palette::Concrete).Push(centre, tilt.Euler()).Box({}, size).Pop();
    // Warning stripes across the top, and the edge of the lip picked out.
    patch.Detail.Paint(Palette::Yellow).Push(centre, tilt.Euler());
    for (float z = 1; z < Length - 1; z += 2.5f)
        patch.Detail.Box({0, Thickness / 2 + 0.01f, z - Length / 2}, {Width - 0.6f, 0.02f, 0.8f});
    patch.Detail.Paint(Palette::Charcoal)
        .Box({0, Thickness / 2 + 0.01f, Length / 2 - 0.3f}, {Width, 0.03f, 0.6f})
        .Pop();
    patch.Finish();
    AddSolidBox(city, "Ramp", Layer::Terrain, centre, size, tilt);

    // The lip: a car that reaches it is sent on along the ramp.
    const Vec3 lip = foot.Position + tilt * Vec3(0, 0.75f, Length - 1.5f);
    const auto trigger = AddTriggerBox(city, "Ramp lip", Layer::Zone, lip, {Width, 1.5f, 2});
    trigger->Object().SetRotation(tilt);
    trigger->Object().AddComponent<RampJump>()->factor = Lift;
}

}  // namespace

void AddRamps(Ref<SceneObject> city) {
    for (const Pose& foot : Places::Ramps()) AddRamp(city, foot);
}

}  // namespace Content
