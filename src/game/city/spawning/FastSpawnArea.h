#pragma once

#include "engine/core/Component.h"

/// A place where transforming cars come quickly.
class FastSpawnArea : public Engine::Component {
public:
    bool DebugLog = false;

    static bool PlayerInArea();

    void WhenTriggerStays(Engine::Ref<Engine::Collider> other) override;

private:
    static inline float lastTimeTriggerStay = 0;
};
