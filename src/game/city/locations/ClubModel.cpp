/*
 * Runs a dancer as a loop of two states: walk to a table, dance there, choose again.
 * WalkToNextTable picks the target and starts the agent, EachFrame notices the arrival or the end
 * of the dance, and Dance stops the agent and sets the timer. Both states play their clips through
 * the one RandomAnimation component.
 */
#include "game/city/locations/ClubModel.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavAgent.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/venue/RandomAnimation.h"
#include "game/npc/venue/TableClub.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Enemy::BaseNPC;

namespace {

constexpr int Walking = 0;
constexpr int Dancing = 1;
constexpr float WalkSpeed = 1;            // Metres per second.
constexpr float StoppingDistance = 0.5f;  // Metres.
constexpr float DanceTime = 5;            // Seconds.
constexpr float TurnRate = 3;

}  // namespace

void ClubModel::Init(Ref<BaseNPC> npc) {
    BaseControllerNPC::Init(npc);
    anmationRandom = npc->Object().GetOrAddComponent<RandomAnimation>();
    agentNavmesh = npc->Object().GetOrAddComponent<NavAgent>();
    WalkToNextTable();
}

void ClubModel::EachFrame() {
    if (!IsInited()) return;
    if (currentState == Walking) {
        if (agentNavmesh->RemainingDistance() <= agentNavmesh->StoppingDistance) Dance();
        return;
    }
    timeDance -= Time::Delta();
    if (timeDance <= 0) WalkToNextTable();
}

void ClubModel::WalkToNextTable() {
    // A copy, so that filtering leaves the shared list of tables alone. What remains is filled
    // tables not yet serviced.
    auto waiting = TableClub::tables;
    std::erase_if(waiting, [](const auto& table) { return table->IsServiced() || !table->IsFilled(); });
    if (waiting.empty()) {  // She dances where she is, and looks again afterwards.
        pointTarget = nullptr;
        Dance();
        return;
    }
    pointTarget = Random::Pick(waiting)->pointMove;
    Play(clipWalk);
    agentNavmesh->Speed = WalkSpeed;
    agentNavmesh->StoppingDistance = StoppingDistance;
    agentNavmesh->SetDestination(pointTarget->Position());
    // Dance stopped the agent, so it must be released for each new walk.
    agentNavmesh->SetStopped(false);
    currentState = Walking;
}

void ClubModel::Dance() {
    agentNavmesh->SetStopped(true);
    currentState = Dancing;
    timeDance = DanceTime;
    Play(dancePG);
    // On arrival she takes the target's yaw; with no target she keeps her facing.
    if (pointTarget) CurrentControlledNpc->NPCAnimator->Object().SetRotation(Quat::FromYaw(pointTarget->Euler().y));
}

void ClubModel::Play(const std::vector<AnimationConfig>& clips) {
    anmationRandom->clips = clips;
    anmationRandom->Play();
}

void ClubModel::LerpLookToPoint(Vec3 point) {
    SceneObject& body = CurrentControlledNpc->Object();
    const Vec3 direction = (point - body.Position()).Normalized();
    // Runs from 0 when facing the point, through 0.5 at a right angle, to 1 when turned away.
    // Dividing by it evens out the turn: a frame of 0.02 seconds gives a share of 0.12 at a right
    // angle and 0.06 from behind. At 0 there is nothing to turn and no division.
    const float turnLeft = 0.5f - 0.5f * Vec3::Dot(direction, body.Forward());
    if (turnLeft > 0) body.SetForward(Vec3::Slerp(body.Forward(), direction, Time::Delta() * TurnRate / turnLeft));
}

}  // namespace Kr::Scripts
