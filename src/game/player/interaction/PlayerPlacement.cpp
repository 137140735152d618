// Where the hero is, and moving him elsewhere.

#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/hero/DummyRagdoll.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/services/analytics/AppEventTracker.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/transformer/Transformer.h"

namespace Game::Character {

using namespace Engine;
using Kr::Scripts::DummyRagdoll;
using Kr::Scripts::KrCharacter;

namespace {

// Seconds.
constexpr float TeleportRetryDelay = 0.25f;
constexpr float FirstReportDelay = 5.0f;
constexpr float ReportPeriod = 20.0f;

constexpr float TeleportTolerance = 5.0f;  // Metres.

/// Whether something under way will end by putting him back where he is now.
bool IsTiedToHisPlace(KrCharacter& hero) {
    const auto mover = hero.ControllerWrapper();
    const auto ragdoll = mover->Ragdoll();
    const bool aboutToGetUp = ragdoll && ragdoll->State() != DummyRagdoll::ZombieState::Idle && ragdoll->CanWakeUp();
    return mover->IsGettingInOrOut() || hero.CurrentRagdoll() || aboutToGetUp;
}

/// The robot's change of shape runs on him, and would stop half done if he were switched off to be moved.
bool IsChangingShape(const KrCharacter& hero) {
    return hero.IsTransformer && hero.Transformer && hero.Transformer->transformating;
}

bool IsFoldedIntoHisCar(const KrCharacter& hero) {
    return hero.IsTransformer && hero.Transformer && hero.Transformer->currentForm == TransformerForm::Car;
}

}  // namespace

bool PlayerInteractionsManager::TeleportPlayerToPosition(Vec3 position, Quat rotation) {
    if (!Player()) return false;
    m_TeleportCoroutine.Stop();
    m_TeleportCoroutine = StartRoutine(Teleport(position, rotation));
    return true;
}

bool PlayerInteractionsManager::TeleportPlayerToPosition(Ref<SceneObject> target) {
    return TeleportPlayerToPosition(target->Position(), target->Rotation());
}

Routine PlayerInteractionsManager::Teleport(Vec3 position, Quat rotation) {
    const auto hero = Player();
    if (hero->IsMoveToCar()) AbandonWalkToVehicle();
    while (IsChangingShape(*hero)) co_await Seconds(TeleportRetryDelay);
    if (inVehicle) co_await LeaveVehicleForTeleport();
    while (IsTiedToHisPlace(*hero)) co_await Seconds(TeleportRetryDelay);

    hero->BreakOffAirborneMove();
    hero->Object().SetActive(false);
    do {
        hero->Object().SetPose(position, rotation);
        co_await NextFrame();
    } while (Vec3::Distance(hero->Object().Position(), position) > TeleportTolerance);
    hero->Object().SetActive(true);
}

Routine PlayerInteractionsManager::LeaveVehicleForTeleport() {
    const auto hero = Player();
    // The car that a robot folds into has no seat to leave: he takes his robot form back at once, out of it.
    if (IsFoldedIntoHisCar(*hero)) {
        hero->Transformer->ResetToRobotForm();
        co_await NextFrame();
        co_await NextFrame();
        co_return;
    }
    while (hero->ControllerWrapper()->IsGettingInOrOut()) co_await Seconds(TeleportRetryDelay);

    const auto seat = hero->Object().Parent();
    if (!inVehicle || !seat || !seat->GetComponent<Game::Vehicle::DrivableVehicle>()) co_return;
    InstantExitVehicle(false);
    // An exit without animation runs on the hero in the next frame, and deactivating him would cut it off.
    co_await NextFrame();
    co_await NextFrame();
    while (hero->ControllerWrapper()->IsGettingInOrOut()) co_await Seconds(TeleportRetryDelay);
}

Vec3 PlayerInteractionsManager::GetPlayerPosition() const {
    if (IsDrivingAVehicle()) return _lastDrivableVehicle->Object().Position();
    const auto body = CharacterController::PlayerManager::Instance()->Player;
    return body->CurrentRagdoll() ? body->GetRagdollHips()->Position() : body->Object().Position();
}

Routine PlayerInteractionsManager::ReportPosition() {
    co_await Seconds(FirstReportDelay);
    while (true) {
        if (Kr::Scripts::GlobalVariables::Instance()->MainCharacter()) AppEventTracker::Push_UserPosition();
        co_await Seconds(ReportPeriod);
    }
}

}  // namespace Game::Character
