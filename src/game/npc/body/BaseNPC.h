#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/foundation/pool/IInitable.h"
#include "game/foundation/updates/SlowUpdateProc.h"
#include "game/npc/body/TalkingObject.h"

namespace Culvane {
class Optimizer;
}  // namespace Culvane

namespace Game::Character {
class WaterSensor;
}  // namespace Game::Character

namespace Game::Character::CharacterController {
class HitEntity;
}  // namespace Game::Character::CharacterController

namespace Game::Enemy {

class BaseControllerNPC;
class BaseStatusNPC;
class SmartHumanoidController;
class SpecificNPCLinks;

/// The pooled body of a non-player character. It runs one brain at a time and swaps it as things happen.
class BaseNPC : public Engine::Component, public GlobalComponent::IInitable {
public:
    enum class NPCControllerType { None = -1, Simple, Smart, Pedestrian, Custom };

    /// The brain that this body takes for one kind.
    struct NPCControllerLink {
        NPCControllerType ControllerType = NPCControllerType::Simple;
        Engine::Ref<BaseControllerNPC> Controller;           ///< The template.
        Engine::Ref<BaseControllerNPC> InstancedController;  ///< Kept only with cacheController.
    };

    static constexpr float ToCheckSectorTime = 1.0f;  ///< Seconds.

    std::vector<NPCControllerLink> Controllers;
    NPCControllerType QuietControllerType = NPCControllerType::Simple;  ///< The brain at Init and whenever calm.
    Engine::Ref<BaseControllerNPC> customController;
    Engine::Ref<Engine::RigidBody> NPCRigidbody;
    Engine::Ref<Engine::Animator> NPCAnimator;
    Engine::Ref<Engine::SceneObject> RootModel;  ///< The ragdoll copies its pose from here.
    Engine::Ref<SpecificNPCLinks> SpecificNpcLinks;
    Engine::Ref<BaseStatusNPC> StatusNpc;
    Engine::Ref<TalkingObject> NPCPhrases;
    Engine::Ref<Character::WaterSensor> WaterSensor;  ///< Looked for among the children when empty.
    bool cacheController = false;                     ///< Keep brains under the body instead of pooling them.

    Engine::Ref<BaseControllerNPC> CurrentController() const { return currentNpcController; }
    NPCControllerType CurrentControllerType() const { return currentControllerType; }
    bool DefaultKinematic() const { return defaultKinematic; }
    void SetDefaultKinematic(bool value) { defaultKinematic = value; }
    bool RemoveOnInvisible() const { return removeOnInvisible; }
    void SetRemoveOnInvisible(bool value) { removeOnInvisible = value; }
    /// Whether alarms reach this body.
    bool FactionEffect() const { return factionEffect; }
    void SetFactionEffect(bool value) { factionEffect = value; }
    /// Counts the people that the body has stood for: each `DeInit` (back to the pool or to the crowd's idle bodies)
    /// ends one, and the body comes out again as somebody new.
    int Life() const { return life; }
    Engine::Ref<Culvane::Optimizer> Optimizer();

    void Init() override;
    void DeInit() override;
    virtual void OnAlarm(Engine::Ref<Character::CharacterController::HitEntity> disturber,
                         Engine::Ref<Character::CharacterController::HitEntity> victim);
    virtual void ChangeController(NPCControllerType type);
    /// Leaves controller empty when the body went back to the pool instead.
    virtual void ChangeController(NPCControllerType type, Engine::Ref<BaseControllerNPC>& controller);
    virtual void ChangeCustomController(Engine::Ref<BaseControllerNPC> controllerTemplate);
    void InitController(Engine::Ref<BaseControllerNPC> controllerTemplate);
    void DeInitCurrentController();
    void FacingTarget(Engine::Ref<Engine::SceneObject> target);
    void TryTalk(TalkingObject::PhraseType type);

    /// Switches to the fighting brain and gives it; empty when the body has none.
    Engine::Ref<SmartHumanoidController> BecomeFighter();
    bool IsQuestGiver() const;

    void WhenAwake() override;
    void EachStep() override;

protected:
    NPCControllerType currentControllerType = NPCControllerType::None;
    Engine::Ref<BaseControllerNPC> currentNpcController;

private:
    NPCControllerLink* FindLink(NPCControllerType type);
    void SlowUpdate();

    GlobalComponent::SlowUpdateProc slowUpdateProc;
    float toCheckSectorTimer = 0.0f;
    Engine::Ref<Culvane::Optimizer> _optimizer;
    bool defaultKinematic = false;
    bool removeOnInvisible = false;
    bool factionEffect = true;
    int life = 0;
};

}  // namespace Game::Enemy
