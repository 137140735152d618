/*
 * Tests the view with several rays that run from a ring around the look point to a ring of another
 * radius at the camera's end. The hits of all rays are gathered first, so that one call to
 * FreeDistance finds the nearest solid one. With no segments no ray is cast, and the distance
 * counts as free.
 */
#include "game/camera/collision/VolumetricCollision.h"

#include <array>
#include <vector>

#include "engine/core/Containers.h"
#include "engine/physics/Physics.h"
#include "game/camera/config/Config.h"

namespace Game::Character::CollisionSystem {

using namespace Engine;

namespace {

constexpr int HitsPerRay = 10;
/// Each ray is splayed outwards by one of these. Segments beyond them cast no ray.
constexpr std::array<Vec3, 4> Splay{Vec3::Left, Vec3::Forward, Vec3::Right, Vec3::Back};

}  // namespace

float VolumetricCollision::Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) {
    const float tolerance = config->GetFloat("RaycastTolerance");
    const Vec2 radii = config->GetVector2("ConeRadius");
    const float segments = std::min<float>(config->GetFloat("ConeSegments"), maxRays);
    const Vec3 side = Vec3::Cross(cameraDir, Vec3::Up);

    std::vector<RayHit> hits;
    std::array<RayHit, HitsPerRay> currentHits;
    for (int i = 0; i < segments && i < SizeOf(Splay); ++i) {
        // Four segments give 0, 90, 180 and 270 degrees; segments is a float, so the division
        // keeps fractions.
        const Vec3 outwards = Quat::AngleAxis(360 * i / segments, cameraDir) * side;
        // Radii 0.1 and 0.5 at distance 4 lead 0.4 outwards and 4 back for a unit outwards.
        const Vec3 along = outwards * (radii.y - radii.x) - cameraDir * distance;
        const Ray ray(cameraTarget + outwards * radii.x, along + Splay[i]);
        const int count = Physics::RaycastInto(currentHits, ray, tolerance + along.Length());
        // The buffer is reused by the next ray, so its filled part is copied out now.
        hits.insert(hits.end(), currentHits.begin(), currentHits.begin() + count);
    }
    return FreeDistance(hits, distance, tolerance - offset);
}

}  // namespace Game::Character::CollisionSystem
