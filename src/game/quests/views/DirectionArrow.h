#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace Game::GlobalComponent::Qwest {

/// The bobbing arrow that points at the marked quest's target. Its model is its children, hidden while the marked
/// quest has no target.
class DirectionArrow : public Engine::Component {
public:
    Engine::Vec3 Shift;
    float AnimSpeed = 0.4f;

    void RefreshShift(Engine::Vec3 offset) { currShift = Shift + offset; }

    void WhenStarted() override;
    void EachStep() override;

private:
    Engine::Vec3 NextPosition(Engine::Vec3 bob) const;
    void ShowModel(bool shown);

    static constexpr float AmpValue = 0.3f;

    float animValue = 0.0f;  ///< Radians.
    Engine::Vec3 currShift;
};

}  // namespace Game::GlobalComponent::Qwest
