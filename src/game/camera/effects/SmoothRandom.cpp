#include "game/camera/effects/SmoothRandom.h"

#include "engine/core/Time.h"

namespace Game::Character::CameraEffects {

using namespace Engine;

namespace {

constexpr float Roughness = 1.27f;
constexpr float Lacunarity = 2.04f;
constexpr int WholeOctaves = 8;
constexpr float LastOctaveShare = 0.36f;
constexpr float TimeScale = 0.01f;
/// Each axis reads its own row of the noise.
constexpr Vec3 Rows{15.73f, 63.94f, 0.2f};

/// Signed noise at one octave, with that octave's strength.
float Octave(Vec2 point, int octave) {
    const float frequency = std::pow(Lacunarity, static_cast<float>(octave));
    return (2 * Math::Noise(point.x * frequency, point.y * frequency) - 1) * std::pow(frequency, -Roughness);
}

/// Each octave counts as much as the coarser ones came to.
float HybridMultifractal(Vec2 point) {
    float sum = Octave(point, 0);
    float weight = sum;
    for (int octave = 1; octave < WholeOctaves; ++octave) {
        weight = std::min(weight, 1.0f) * Octave(point, octave);
        sum += weight;
    }
    return sum + LastOctaveShare * Octave(point, WholeOctaves);
}

}  // namespace

Vec3 SmoothRandom::GetVector3(float speed) {
    const float time = Time::Now() * TimeScale * speed;
    return {HybridMultifractal({time, Rows.x}), HybridMultifractal({time, Rows.y}), HybridMultifractal({time, Rows.z})};
}

}  // namespace Game::Character::CameraEffects
