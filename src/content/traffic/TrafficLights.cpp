/*
 * Builds one signal template and stands a copy of it on each road into each junction that has
 * lights. The template joins a mast, a solid pole, a trigger barrier across the lane and three
 * lamps, and its TrafficLight holds a time and a set of objects for each colour. Red and yellow
 * both list the barrier; green leaves it out. Each copy is turned to suit the traffic that arrives
 * by its road.
 */
#include "content/traffic/TrafficLights.h"

#include "content/city/CityPlan.h"
#include "content/kit/Materials.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/kit/Palette.h"
#include "content/traffic/Traffic.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/render/MeshRenderer.h"
#include "game/city/roads/TrafficLight.h"

namespace Content {

using namespace Engine;
using Game::Traffic::TrafficLight;
using Signal = TrafficLight::TrafficLightColor;

namespace {

// Seconds. During yellow nobody goes, which clears the junction.
constexpr float GoTime = 9;
constexpr float YellowTime = 3;

// A signal is built about the junction's middle, for traffic that arrives driving forward.
constexpr float StopLine = -(CityPlan::RoadWidth / 2 + 5);
constexpr Vec3 Foot{CityPlan::RoadWidth / 2 + 0.45f, CityPlan::KerbHeight, StopLine + 1};
constexpr Vec3 Head{CityPlan::LaneOffset + 0.6f, 5.2f, Foot.z};

struct LampRow {
    Signal Shows;
    Color Tint;
    float Height;  ///< Above the middle of the head.
    float Seconds;
};

// Red and green share GoTime, so crossing roads that begin on opposite colours can change in step.
constexpr LampRow Lamps[] = {{Signal::Red, Color::Hex(0xFF3B30), 0.42f, GoTime},
                             {Signal::Yellow, Color::Hex(0xFFCC22), 0, YellowTime},
                             {Signal::Green, Color::Hex(0x35F070), -0.42f, GoTime}};

Ref<Mesh> MastMesh() {
    MeshBuilder mast;
    const Vec3 top = Foot.WithY(Head.y + 0.4f);
    mast.Paint(Palette::Charcoal).Block(Foot, {0.16f, top.y, 0.16f}).Beam(top, Head.WithY(top.y), {0.1f, 0.1f});
    mast.Paint(Palette::Ink).Box(Head, {0.48f, 1.36f, 0.3f});
    for (const LampRow& lamp : Lamps)
        mast.Paint(lamp.Tint.Shaded(0.25f)).Disc(Head + Vec3(0, lamp.Height, -0.16f), 0.16f, Vec3::Back, 6);
    return mast.Build("Signal mast");
}

Ref<SceneObject> MakeSignal() {
    const auto root = SceneObject::CreateTemplate("Signal");
    ShowMesh(root, MastMesh());
    AddSolidBox(root, "Pole", Layer::Furniture, Foot + Vec3::Up * 2.5f, {0.2f, 5, 0.2f});
    const Ref<SceneObject> barrier =
        AddTriggerBox(root, "Barrier", Layer::TrafficBarrier, {CityPlan::LaneOffset, 1, StopLine}, {2, 2, 0.3f})
            ->Object();
    barrier->SetActive(false);

    const auto light = root->AddComponent<TrafficLight>();
    for (const LampRow& lamp : Lamps) {
        MeshBuilder glow;
        // A lit lamp is larger than its dark disc (0.2 against 0.16) and 0.03 nearer to the
        // arriving traffic, so it covers the disc instead of fighting with it for the same depth.
        glow.Paint(lamp.Tint).Disc(Head + Vec3(0, lamp.Height, -0.19f), 0.2f, Vec3::Back, 8);
        const Ref<SceneObject> lit =
            AddMesh(root, "Lamp", glow.Build("Signal lamp"), {}, {Materials::Glowing()})->Object();
        lit->SetActive(false);
        light->LightAndObjects.push_back({lamp.Shows, lamp.Seconds, {lit}});
        if (lamp.Shows != Signal::Green) light->LightAndObjects.back().Objects.push_back(barrier);
    }
    return root;
}

}  // namespace

void AddTrafficLights(Ref<SceneObject> parent) {
    // Made on the first call and kept, so all signals are copies of one template.
    static const Ref<SceneObject> model = MakeSignal();
    for (const CityPlan::Junction& junction : CityPlan::Junctions()) {
        if (!junction.HasLights) continue;
        const auto signals = parent->AddChild("Traffic lights", junction.Position);
        for (const int neighbour : junction.Neighbours) {
            // Points from the neighbour into the junction, the way that arriving traffic drives,
            // so the template's negative z falls on the approach side.
            const Vec3 heading = junction.Position - CityPlan::Junctions()[neighbour].Position;
            const auto signal = Instantiate(model, junction.Position, Quat::LookRotation(heading), signals);
            // Roads along x get RedFirst and the others do not. The test is exact, so it needs
            // both junctions to have the very same z.
            signal->GetComponent<TrafficLight>()->RedFirst = heading.z == 0;
        }
        StashBySector(signals);
    }
}

}  // namespace Content
