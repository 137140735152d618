#include "game/quests/cutscenes/CutscenePlayerMoveToPoint.h"

#include "engine/navigation/NavAgent.h"
#include "game/player/body/AnimationController.h"
#include "game/player/body/Input.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/cutscenes/Cutscene.h"

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::CharacterController::AnimationController;

namespace Game::GlobalComponent {

void CutscenePlayerMoveToPoint::StartScene() {
    constexpr int FilterSamples = 10;
    Cutscene::StartScene();
    velocityFilter.emplace(FilterSamples, 1.0f);
    player = PlayerInteractionsManager::Instance()->Player();
    playerTransform = player->Object();
    agent = player->agent;
    animationController = player->GetComponent<AnimationController>();
    StartRoutine(Walk());
}

void CutscenePlayerMoveToPoint::EndScene(bool isCheck) {
    // The hero is let go first, because the check may start another walk.
    agent->SetEnabled(false);
    agent->MovesObject = false;
    player->SetEnabled(true);
    StopAllRoutines();
    Cutscene::EndScene(isCheck);
}

void CutscenePlayerMoveToPoint::EachFrame() {
    if (!IsPlaying) return;
    velocityFilter->AddSample((agent->SteeringTarget() - playerTransform->Position()).Normalized().XZ());
    const Vec2 smoothed = velocityFilter->GetValue().Normalized();
    animationController->Move(Character::CharacterController::Input{
        .camMove = Vec3(smoothed.x, 0, smoothed.y) * MoveSpeed, .lookPos = EndPosition->Position() + Vec3::Up});
}

Routine CutscenePlayerMoveToPoint::Walk() {
    constexpr float CheckPeriod = 0.25f;  // Seconds.
    constexpr float FullPace = 2.0f;      // Metres per second.
    while (PlayerInteractionsManager::Instance()->inVehicle || animationController->IsGettingInOrOut())
        co_await Seconds(CheckPeriod);
    player->SetEnabled(false);
    // At all other times his agent only plans.
    agent->MovesObject = true;
    agent->Speed = FullPace * MoveSpeed;
    agent->SetEnabled(true);
    // It always waits once, so that it cannot end a frame whose other pieces have yet to start.
    do {
        if (agent->IsEnabled()) agent->SetDestination(EndPosition->Position());
        co_await Seconds(CheckPeriod);
    } while (IsPlaying && Vec3::Distance(playerTransform->Position(), EndPosition->Position()) > DistanceToPoint);
    EndScene(true);
}

}  // namespace Game::GlobalComponent
