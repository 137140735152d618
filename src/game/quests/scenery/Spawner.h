#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/npc/fighting/WeaponForSmartHumanoidNPC.h"

namespace Events {
class ObjectPooler;
}  // namespace Events

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Kr::Scripts {

/// Sends out armed enemies until enough of them have died.
class Spawner : public Engine::Component {
public:
    Engine::Ref<Events::ObjectPooler> poolSelect;
    std::vector<Game::Enemy::WeaponForSmartHumanoidNPC> sequenceWeapon;
    int countNPCFinish = 1;
    Engine::Event<> onFinishEvent;

    bool IsFinish() const { return isFinish; }
    void SetIsFinish(bool value) { isFinish = value; }
    void OnDieEvent(Engine::Ref<Game::Character::CharacterController::HitEntity> entity);
    /// Whether a pooled body may be used again.
    virtual bool IsValid(Engine::Ref<Engine::SceneObject> candidate) const;

    void WhenEnabled() override;

private:
    bool isFinish = false;
    int indexWeapon = 0;
    int countDieNPC = 0;
};

}  // namespace Kr::Scripts
