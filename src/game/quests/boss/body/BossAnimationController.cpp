/*
 * Plays attack clips through one action state of the animator and reports their moments back.
 * PlayAction swaps the clip in, raises m_Action and stores a callback; EachFrame passes the flags
 * to the animator. The clip's events then drive the rest: Action runs the callback and EndAction
 * lowers the flag. Callers should ask CanPlayAction first, because PlayAction replaces a waiting
 * callback without a check.
 */
#include "game/quests/boss/body/BossAnimationController.h"

#include "engine/animation/AnimationGraph.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"

namespace Game::Mission::Boss {

using namespace Engine;

void BossAnimationController::WhenAwake() {
    // PlayAction swaps clips in this override, so it must be in place before the first attack.
    animatorOverrideController = m_MainAnimator->Graph()->MakeOverride();
    animatorOverrideController->SetAssetName("OverridedAnimator");
    m_MainAnimator->SetGraph(animatorOverrideController);
}

void BossAnimationController::EachFrame() {
    m_MainAnimator->SetFloat("Velocity", m_Speed);
    m_MainAnimator->SetBool("DoAction", m_Action);
    m_MainAnimator->SetBool("Die", m_Die);
}

bool BossAnimationController::AnimatorIsPlaying() const {
    // Normalized time reaches 1 at the end of the clip: 0.4 is still playing, 1 is not.
    return m_MainAnimator->CurrentState().NormalizedTime < 1;
}

bool BossAnimationController::AnimatorIsPlaying(const std::string& stateName) const {
    return AnimatorIsPlaying() && m_MainAnimator->CurrentState().Name == stateName;
}

bool BossAnimationController::ActionIsPlaying() const {
    return AnimatorIsPlaying(ActionStateName);
}

bool BossAnimationController::CanPlayAction() const {
    // All three are needed: the flag and the callback are set at once by PlayAction, while the
    // animator enters the action state later and may still be in it after EndAction.
    return !ActionIsPlaying() && !m_Action && !ActionDelegate;
}

void BossAnimationController::PlayAction(Ref<AnimationClip> clip, DoAction callback) {
    animatorOverrideController->ReplaceClip(ActionAnimationClipName, clip);
    m_Action = true;
    ActionDelegate = std::move(callback);
}

void BossAnimationController::SetDie(bool value) {
    m_Die = value;
}

void BossAnimationController::WhenClipEvent(const std::string& name, const std::string& /*argument*/) {
    // The names must match the events in the clips exactly. A clip without Action or EndAction
    // leaves the callback or the flag set, and CanPlayAction then stays false.
    if (name == "StartAction") StartAction();
    if (name == "Action") Action();
    if (name == "EndAction") EndAction();
}

void BossAnimationController::StartAction() {
    Log::Info("StartAction");
}

void BossAnimationController::Action() {
    Log::Info("Action");
    // Emptied before the call, so a repeated event finds nothing to run and one attack fires once.
    if (const DoAction pending = std::exchange(ActionDelegate, nullptr)) pending();
}

void BossAnimationController::EndAction() {
    m_Action = false;
    Log::Info("EndAction");
}

}  // namespace Game::Mission::Boss
