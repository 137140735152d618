#pragma once

#include "engine/core/Component.h"

/// Gives a boost to vehicles that cross a ramp.
class RampJump : public Engine::Component {
public:
    float factor = 1;

    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;
};
