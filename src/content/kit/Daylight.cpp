/*
 * Sets the fog, sky colours and cloud scenery of a day, and turns an object into its sun. The
 * clouds are a single mesh of flat puffs around the eye, built from a fixed seed on the first call
 * and reused afterwards.
 */
#include "content/kit/Daylight.h"

#include "content/kit/MeshBuilder.h"
#include "content/kit/Palette.h"
#include "engine/math/Random.h"
#include "engine/render/Environment.h"
#include "engine/render/Material.h"

namespace Content {

using namespace Engine;

namespace {

// Degrees: pitched 50 down, then turned 35 about the vertical.
constexpr Vec3 SunAngles{50, 35, 0};
constexpr int CloudCount = 18;
constexpr std::uint64_t CloudSeed = 11;

/// A row of puffs on a flat base, one unit in front of the eye and facing it.
void AddCloud(MeshBuilder& sky, RandomStream& random, float size) {
    constexpr int ArcSteps = 7;
    const int puffs = random.Range(3, 6);
    for (int puff = 0; puff < puffs; ++puff) {
        // Centres the row on zero: four puffs stand at -1.5, -0.5, 0.5 and 1.5. The outer ones are
        // then divided by 1.6, which makes the cloud taper to its ends.
        const float place = static_cast<float>(puff) - static_cast<float>(puffs - 1) / 2;
        const float radius = size * random.Range(0.8f, 1.2f) / (1 + 0.4f * std::abs(place));
        std::vector<Vec3> arc;
        for (int step = 0; step <= ArcSteps; ++step) {
            const float angle = Math::Pi * step / ArcSteps;
            // Runs from the left end over the top to the right, clockwise for the eye as Face
            // requires. The closing edge from last corner to first is the flat base.
            arc.emplace_back(place * size * 0.8f - std::cos(angle) * radius, std::sin(angle) * radius * 0.7f, 1);
        }
        sky.Face(arc);
    }
}

Ref<Mesh> Clouds() {
    RandomStream random(CloudSeed);
    MeshBuilder sky;
    for (int cloud = 0; cloud < CloudCount; ++cloud) {
        // All draws come from one stream, so an added or reordered draw changes the clouds that
        // follow.
        const float height = random.Range(0.0f, 1.0f);
        // Each cloud gets its own sector of 20 degrees, so they can't all gather on one side:
        // cloud 3 lies between 60 and 80.
        const float heading = 360.0f * (static_cast<float>(cloud) + random.Value()) / CloudCount;
        sky.Paint(Color::Lerp(Palette::Horizon, Color::White, 0.55f + height));
        // Squaring the height crowds the clouds towards the horizon: 0.5 becomes 0.25, which is 13
        // degrees up instead of 20.
        sky.Push({}, {-Math::Lerp(6, 34, height * height), heading, 0});
        AddCloud(sky, random, Math::Lerp(0.035f, 0.085f, height));
        sky.Pop();
    }
    return sky.Build("Clouds");
}

}  // namespace

void SetDaylight() {
    static const Ref<Mesh> clouds = Clouds();
    Environment& environment = Environment::Current();
    // The assignment replaces the whole environment, so fields not listed fall back to their
    // defaults. Sky is carried over by reading it first, and must already be set, as the next
    // lines colour it.
    environment = {.Fog = true, .FogColor = Palette::Horizon, .Sky = environment.Sky, .SkyScenery = clouds};
    environment.Sky->SetColor("_SkyColor", Palette::Zenith);
    environment.Sky->SetColor("_HorizonColor", Palette::Horizon);
}

Ref<Light> AddSun(Ref<SceneObject> object) {
    object->SetEuler(SunAngles);
    return object->AddComponent<Light>();
}

}  // namespace Content
