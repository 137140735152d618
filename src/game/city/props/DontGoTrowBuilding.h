#pragma once

#include "engine/core/Component.h"

/// A trigger that fills a building, against things that slip through its walls.
class DontGoTrowBuilding : public Engine::Component {
public:
    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;

private:
    bool IsInside(Engine::Vec3 point) const;
};
