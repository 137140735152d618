/*
 * Walks the dancer to the pole, starts the dance there once and then lets the animation move the
 * body. moveToPole separates the two phases: EachFrame works while it is true, ApplyRootMotion
 * after it has turned false.
 */
#include "game/npc/venue/StripDanceController.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "game/city/props/PoleObject.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/brains/BaseControllerNPC.h"
#include "game/npc/venue/StripDanceTarget.h"
#include "packages/warp/MotionWarper.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Enemy::BaseControllerNPC;
using Game::Enemy::BaseNPC;
using Warp::MotionWarper;
using Warp::WarpResult;

namespace {

constexpr float ArrivalDistance = 0.1f;  ///< Metres.
constexpr float WalkSpeed = 1.0f;        ///< Metres per second.
constexpr float TurnSpeed = 3.0f;

}  // namespace

void StripDanceController::Init(Ref<BaseNPC> controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    // The NPC has to carry a StripDanceTarget, as its pole is read without a test.
    poleObject = controlledNPC->GetComponent<StripDanceTarget>()->poleObject;
    moveToPole = true;
    _warping = controlledNPC->Object().GetOrAddComponent<MotionWarper>();
}

void StripDanceController::EachFrame() {
    if (!IsInited() || !moveToPole) return;
    SceneObject& body = CurrentControlledNpc->Object();
    const Vec3 goal = poleObject->pointMoveTo->Position();
    // Height is left out, so a goal above or below the body can still be reached; the snap below
    // then corrects it.
    if ((goal - body.Position()).Flat().Length() < ArrivalDistance) {
        body.SetPosition(goal);
        moveToPole = false;
        CurrentControlledNpc->NPCAnimator->SetTrigger("Dance");
    } else {
        TurnTowards(goal, TurnSpeed);
        // The step follows the body's own forward, so it depends on the turn made just before. A
        // frame of 0.02 s moves it 0.02 m.
        body.Translate(Vec3::Forward * WalkSpeed * Time::Delta());
    }
}

void StripDanceController::ApplyRootMotion() {
    if (IsInited() && !moveToPole) CurrentControlledNpc->NPCAnimator->ApplyBuiltInRootMotion();
}

WarpResult StripDanceController::Interact(Ref<SceneObject> /*instigator*/) {
    return {true, poleWarpAsset, {poleObject->pointHand->Position(), Quat::Identity}};
}

}  // namespace Kr::Scripts
