/*
 * Holds the settings, the recorded pose and the character references for one get-up at a time.
 * Init has to run before anything else, as it fills the references that the other methods read.
 * From then on callers ask for changes of state, AfterFrame carries out the blend, and
 * DeInitRagdoll ends the use and gives the component back to its pool.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/animation/Avatar.h"
#include "engine/core/Component.h"
#include "engine/core/Layers.h"
#include "engine/core/Routine.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/ragdoll/RagdollState.h"
#include "game/player/damage/Defence.h"

namespace Game::Character::CharacterController {
class HitEntity;
class Human;
}  // namespace Game::Character::CharacterController

namespace Game::Enemy {

class HumanoidStatusNPC;
class RagdollStatus;

/// Gets a fallen character up: blends the ragdoll into a get-up clip, then brings the character back.
class RagdollWakeUper : public Engine::Component {
public:
    /// A bone and the world pose in which physics left it.
    struct BodyPart {
        Engine::Ref<Engine::SceneObject> Transform;
        Engine::Vec3 StoredPosition;
        Engine::Quat StoredRotation;
    };

    // While this lasts, the root is realigned each frame and the bones keep their stored pose.
    static constexpr float getUpTransTime = 0.05f;         ///< Seconds.
    static constexpr float ForceWakeupTime = 10.0f;        ///< Seconds.
    static constexpr float PushRigidbodiesRadius = 10.0f;  ///< Metres.
    static constexpr float PushForce = 500.0f;
    static constexpr float PeriodicDamage = 10.0f;
    // Limits the loosening of the limbs in TryWakeup, not the push or the damage.
    static constexpr float ResistTimeout = 3.0f;  ///< Seconds.

    // Counted from the end of getUpTransTime, so the default get-up blends for 0.55 s in all.
    float BlendTime = 0.5f;  ///< Seconds.
    // Layers that count as ground when the root is aligned.
    Engine::LayerMask RayLayerMask;
    // Only its graph is used; the animator found in the parents plays it.
    Engine::Ref<Engine::Animator> WakeUpAnimController;
    float WakeUpFromChestAnimLength = 0.0f;      ///< Seconds after the blend.
    float WakeUpFromBackAnimationLength = 0.0f;  ///< Seconds after the blend.
    RagdollState CurrentState = RagdollState::Ragdolled;

    bool IsPlayer() const;
    // Stays set after DeInitRagdoll, unlike mainObject.
    Engine::Ref<Character::CharacterController::HitEntity> OriginHitEntity() const { return mainHitEntity; }

    void Init(Engine::Ref<Engine::SceneObject> character, float maxHp, float currentHp,
              const Character::CharacterController::Defence& defence, Factions::Faction faction);
    void SetRagdollWakeUpStatus(bool wakeUp);
    // callOnDieEvent matters only with mainObjectDead, and instantly only without it, where it
    // places the character at the hips.
    void DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent = true, bool instantly = false);
    Engine::Routine ReplaceOnNpcWithDelay(float time);
    void OnHealthChange(float amount);
    void Drowning(float waterDepth);
    void TryWakeup();
    void PlaceEntityToRagdollPlace();
    static void SetupRagdollMark(Engine::Ref<Engine::SceneObject> object);

    void AfterFrame() override;

private:
    Engine::Vec3 BonePosition(Engine::HumanBone bone) const;
    void BeginGetUp();
    void FallBack();
    void AlignRootWithRagdoll();
    void BlendBones(float ragdollWeight);
    void FinishBlend();
    void LeaveCorpse(bool callOnDieEvent);
    void Revive(Engine::Ref<Engine::SceneObject> character);
    void ReviveHero();

    float rdEndTime = -100.0f;  ///< When the get-up began.
    Engine::Vec3 rdHipPosition;
    Engine::Vec3 rdHeadPosition;
    Engine::Vec3 rdFeetPosition;
    std::vector<BodyPart> bodyParts;
    Engine::Ref<Engine::Animator> anim;
    Engine::Ref<Engine::SceneObject> rootTransform;
    // Null once the ragdoll has ended.
    Engine::Ref<Engine::SceneObject> mainObject;
    Engine::Ref<Character::CharacterController::HitEntity> mainHitEntity;
    // Null for an NPC, in which case humanoidNPC is set.
    Engine::Ref<Character::CharacterController::Human> mainHuman;
    Engine::Ref<HumanoidStatusNPC> humanoidNPC;
    // Length of the chosen clip, waited out after the blend.
    float currentReplaceTime = 0.0f;
    Engine::Ref<RagdollStatus> rdStatus;
    float ragDollDestroyTime = 0.0f;
    // Set by Init and again by each get-up.
    float knockdownTime = 0.0f;
    float resistTime = 0.0f;
};

}  // namespace Game::Enemy
