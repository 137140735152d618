#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "game/player/damage/IResurrect.h"

namespace Kr::Scripts {

class KrCharacter;

/// One way of getting up from the ground.
struct ClipInfoTransform {
    std::string clipName;  ///< Also the name of its animator state.
    Engine::Vec3 offsetRotation;
    float offsetClip = 0.0f;  ///< Normalised time at which to start.
    float sideUp = 0.0f;      ///< +1 when the clip starts with the head behind the root, -1 when ahead.
};

/// The hero's limp double, which takes his place when he is thrown and then gets back up.
class DummyRagdoll : public Engine::Component, public Game::Character::CharacterController::IResurrect {
public:
    enum class ZombieState { Idle, Ragdoll, StandingUp, ResettingBones, WaitStartStandUp };

    struct BoneTransform {
        Engine::Vec3 Position;
        Engine::Quat Rotation;
    };

    Engine::Ref<Engine::Animator> original;
    Engine::Ref<Engine::Animator> dummy;
    Engine::Ref<Engine::SceneObject> rootMotion;
    Engine::Vec3 forceDebug;
    Engine::Ref<Engine::SceneObject> dummyHips;
    std::vector<ClipInfoTransform> _standUpStateName;  ///< Entry 1 rises from the back, entry 0 from any other lie.
    float _timeToResetBones = 0.0f;                    ///< Seconds.
    float _timeToWakeUp = 0.0f;                        ///< Seconds.

    void PushForce(Engine::Vec3 force, bool mayWakeUp);
    /// Gives every part of the limp double this velocity.
    void Throw(Engine::Vec3 velocity);
    void TestForce();
    void Resurrect() override;
    bool CanWakeUp() const { return canWakeUp; }
    void SetCanWakeUp(bool value) { canWakeUp = value; }
    ZombieState State() const { return _currentState; }

    void WhenAwake() override;
    void EachFrame() override;

private:
    using Pose = std::vector<BoneTransform>;

    Pose CurrentPose() const;
    Engine::Ref<Engine::AnimationClip> FindClip(const std::string& name) const;
    void SetDummyLimp(bool limp);
    void SetHeroSolid(bool solid);
    void TakeHerosPlace();
    void GoLimp();
    void SuspendHero();
    void KeepAboveGround();
    void LieAndWait();
    void PrepareStandUp();
    void BlendBones(float share);
    void BeginStandUp();
    void GivePlaceBack();
    void ResumeHero();

    Engine::Ref<KrCharacter> _Character;
    Engine::Ref<Engine::SceneObject> oldParent;
    Engine::Ref<Engine::SceneObject> _hipsBone;
    std::vector<Engine::Ref<Engine::SceneObject>> _bones;
    std::vector<Engine::Ref<Engine::RigidBody>> _ragdollRigidbodies;
    std::vector<Engine::Ref<Engine::SkinnedRenderer>> _meshRenderer;
    std::vector<Pose> _standUpBoneSideTransforms;
    Pose _ragdollBoneTransforms;
    Pose choosingStandupSide;
    ClipInfoTransform choosingState;
    ZombieState _currentState = ZombieState::Idle;
    float _elapsedResetBonesTime = 0.0f;
    bool canWakeUp = false;
};

}  // namespace Kr::Scripts
