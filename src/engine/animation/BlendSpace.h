#pragma once

#include <array>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/math/Vec2.h"

namespace Engine {

/// Clips laid out on a plane or a line, and mixed in step by their nearness to a position. Beyond the outermost
/// clips the mix stays as it is there.
class BlendSpace : public Asset {
public:
    struct Point {
        Ref<AnimationClip> Clip;
        Vec2 Position;
    };

    static constexpr std::size_t MaxPoints = 16;
    using Weights = std::array<float, MaxPoints>;

    std::vector<Point> Points;
    float PlaybackSpeed = 1;

    static Ref<BlendSpace> Of(std::vector<Point> points);
    /// Each clip stands at its own velocity over the ground (x right, y forward, in metres per second).
    static Ref<BlendSpace> ByVelocity(const std::vector<Ref<AnimationClip>>& clips);

    /// The share of each point; together they make 1.
    Weights WeightsAt(Vec2 position) const;
};

}  // namespace Engine
