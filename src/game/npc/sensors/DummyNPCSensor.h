#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Enemy {

/// Holds a walker up while something is in its trigger, and for a second after.
class DummyNPCSensor : public Engine::Component {
public:
    bool CanMove() const { return counter <= 0.0f; }

    void WhenTriggerStays(Engine::Ref<Engine::Collider> other) override;
    void EachFrame() override;

private:
    float counter = 0.0f;  ///< Seconds of blocking left.
};

}  // namespace Game::Enemy
