#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/npc/fighting/ActionType.h"

namespace Game::Enemy {

class WeaponForSmartHumanoidNPC;

/// What is particular to one character: hands, colliders, weapon kit and temperament.
class SpecificNPCLinks : public Engine::Component {
public:
    // These three are looked up on first use when left empty.
    Engine::Ref<Engine::SceneObject> _LeftHand;
    Engine::Ref<Engine::SceneObject> _RightHand;
    Engine::Ref<Engine::Animator> _animator;
    std::vector<Engine::Ref<Engine::Collider>> ModelColliders;
    Engine::Ref<WeaponForSmartHumanoidNPC> UsingWeapons;
    ActionType SmartActionType = ActionType::Coward;
    float SmartSprintTime = 2.0f;  ///< Seconds.

    Engine::Ref<Engine::Animator> Animator();
    Engine::Ref<Engine::SceneObject> LeftHand();
    Engine::Ref<Engine::SceneObject> RightHand();
};

}  // namespace Game::Enemy
