#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Enemy {
class BaseStatusNPC;
}  // namespace Game::Enemy

namespace Kr::Scripts {

/// Sets a pedestrian against an enemy of its faction who comes near.
class FactionSensor : public Engine::Component {
public:
    Engine::Ref<Game::Enemy::BaseStatusNPC> parentNPC() const { return parent; }
    void SetParentNPC(Engine::Ref<Game::Enemy::BaseStatusNPC> value) { parent = value; }

    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;

private:
    Engine::Ref<Game::Enemy::BaseStatusNPC> parent;
};

}  // namespace Kr::Scripts
