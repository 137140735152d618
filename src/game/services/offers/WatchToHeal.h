#pragma once

#include "engine/core/Component.h"

/// A pickup that trades a video for health.
class WatchToHeal : public Engine::Component {
public:
    int heal = 0;

    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;
};
