#pragma once

#include <functional>
#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::Mission::Boss {

/// Plays a boss's walk, attacks and death.
class BossAnimationController : public Engine::Component {
public:
    using DoAction = std::function<void()>;

    static constexpr const char* ActionAnimationClipName = "DummyAction";
    static constexpr const char* ActionStateName = "Action";
    static constexpr const char* LocomotionStateName = "Locomotion";

    Engine::Ref<Engine::Animator> m_MainAnimator;
    float m_Speed = 0.0f;

    bool AnimatorIsPlaying() const;
    bool AnimatorIsPlaying(const std::string& stateName) const;
    bool ActionIsPlaying() const;
    bool CanPlayAction() const;
    void PlayAction(Engine::Ref<Engine::AnimationClip> clip, DoAction callback);
    void SetDie(bool value);

    /// The attack clip's events call these.
    void StartAction();
    void Action();
    void EndAction();

    bool IsDead() const { return m_Die; }
    void WhenAwake() override;
    void EachFrame() override;
    /// Clip events reach this only when it shares its object with the animator.
    void WhenClipEvent(const std::string& name, const std::string& argument) override;

private:
    Engine::Ref<Engine::AnimationGraph> animatorOverrideController;
    bool m_Action = false;
    bool m_Die = false;
    DoAction ActionDelegate;
};

}  // namespace Game::Mission::Boss
