#include "engine/animation/BlendSpace.h"

#include <stdexcept>

namespace Engine {

Ref<BlendSpace> BlendSpace::Of(std::vector<Point> points) {
    if (points.size() > MaxPoints) throw std::length_error("A blend space has too many clips");
    const Ref<BlendSpace> space = MakeAsset<BlendSpace>();
    space->Points = std::move(points);
    return space;
}

Ref<BlendSpace> BlendSpace::ByVelocity(const std::vector<Ref<AnimationClip>>& clips) {
    std::vector<Point> points;
    for (const Ref<AnimationClip>& clip : clips) points.push_back({clip, clip->Travel().XZ() / clip->Length});
    return Of(std::move(points));
}

// A clip's weight falls to nothing on the way from its own point to any other, so along a line only the two
// neighbours are mixed.
BlendSpace::Weights BlendSpace::WeightsAt(Vec2 position) const {
    Weights weights{};
    const std::size_t count = std::min(Points.size(), MaxPoints);
    float total = 0;
    for (std::size_t i = 0; i < count; ++i) {
        float weight = 1;
        for (std::size_t other = 0; other < count && weight > 0; ++other) {
            const Vec2 way = Points[other].Position - Points[i].Position;
            if (way.SqrLength() == 0) continue;
            weight = std::min(weight, 1 - Vec2::Dot(position - Points[i].Position, way) / way.SqrLength());
        }
        weights[i] = std::max(weight, 0.0f);
        total += weights[i];
    }
    if (total > 0) {
        for (float& weight : weights) weight /= total;
    }
    return weights;
}

}  // namespace Engine
