/*
 * Binds a brain to the body it drives and turns that body; TurnTowards needs the
 * CurrentControlledNpc that Init sets and DeInit clears.
 */
#include "game/npc/brains/BaseControllerNPC.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "game/npc/body/BaseNPC.h"

namespace Game::Enemy {

using namespace Engine;

void BaseControllerNPC::Init(Ref<BaseNPC> controlledNPC) {
    CurrentControlledNpc = controlledNPC;
    isInited = true;
    if (AnimatorWithController) controlledNPC->NPCAnimator->SetGraph(AnimatorWithController->Graph());
}

void BaseControllerNPC::DeInit() {
    CurrentControlledNpc = nullptr;
    isInited = false;
}

void BaseControllerNPC::TurnTowards(Vec3 point, float speed) {
    SceneObject& body = CurrentControlledNpc->Object();
    const Vec3 direction = (point - body.Position()).Flat().Normalized();
    if (direction == Vec3::Zero) return;
    // Dividing by what is left of the turn makes it end instead of fading out.
    const float remaining = 0.5f - 0.5f * Vec3::Dot(direction, body.Forward());
    if (remaining <= Math::Epsilon) return;
    const float share = std::min(speed * Time::Delta() / remaining, 1.0f);
    body.SetRotation(Quat::FromYaw(Math::LerpAngle(body.Forward().Yaw(), direction.Yaw(), share)));
}

}  // namespace Game::Enemy
