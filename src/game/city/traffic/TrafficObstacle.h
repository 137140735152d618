#pragma once

#include "engine/core/Component.h"

namespace Kr::Scripts {

/// Something that waypoint traffic stops for, and must forget once it is gone.
class TrafficObstacle : public Engine::Component {
public:
    void WhenStarted() override;
    void WhenDisabled() override;

private:
    Engine::Ref<Engine::Collider> _collider;
};

}  // namespace Kr::Scripts
