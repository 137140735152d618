#include "game/city/locations/PortalScene.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/CharacterCapsule.h"
#include "engine/physics/Collider.h"
#include "game/camera/CameraWeapon.h"
#include "game/city/interiors/LocationsManager.h"
#include "game/city/locations/IKr_Entity.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/DummyRagdoll.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterAiming.h"
#include "game/player/hero/KrCharacterController.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/framework/ForceMissionGiver.h"
#include "game/ui/state/TransitionEvent.h"
#include "packages/events/Bus.h"
#include "packages/virtual_camera/Brain.h"

namespace Kr::Scripts {

using namespace Engine;

namespace {

constexpr float ArrivalHeight = 1;    // Metres.
constexpr float CameraSnapTime = 10;  // Seconds; far longer than any camera's lag.

void TurnView(KrCharacter& hero, float yaw) {
    const auto aiming = hero.KrCharacterAiming();
    aiming->xAxisLook.SetValue(yaw);
    aiming->cameraLookAt->SetEuler(aiming->cameraLookAt->Euler().WithY(yaw));
    const auto brain = GlobalVariables::Instance()->CameraWeapon()->GetComponent<VirtualCameras::Brain>();
    if (brain && brain->LiveCamera()) brain->LiveCamera()->Advance(CameraSnapTime);
}

}  // namespace

void PortalScene::WhenTriggerEnters(Ref<Collider> /*other*/) {
    // A door of an interior that has begun to take him in keeps him, and the portal stays armed: taken by both, he
    // would come out in the interior, with this scene loaded round an empty spot.
    if (const auto interiors = Game::Locations::LocationsManager::Instance(); interiors && interiors->HoldsPlayer())
        return;
    if (std::exchange(active, false)) StartRoutine(LoadScene());
}

Routine PortalScene::LoadScene() {
    Events::Bus::Raise(TransitionEvent{true});
    const auto loading = Scenes::LoadAsync(sceneToLoad, LoadMode::Additive);
    // He may ride in. He gets off at the door, as for any move across the town: put inside still seated, he would
    // stay fixed to the vehicle left outside and swing with it, far off, through the floor.
    const auto interactions = Game::Character::PlayerInteractionsManager::Instance();
    if (interactions->inVehicle) co_await interactions->LeaveVehicleForTeleport();
    while (!loading->IsDone) co_await NextFrame();
    co_await NextFrame();
    LoadSceneComplete();
    Events::Bus::Raise(TransitionEvent{false});
}

void PortalScene::LoadSceneComplete() {
    const auto location = KrTrafficManager::GetLocation(locationPortal);
    if (!location) {
        Log::Error("The portal's location '{}' does not exist", locationPortal);
        return;
    }
    if (const auto giver = ForceMissionGiver::Instance()) giver->StopAllRoutines();
    PutHeroAt(*location->EntityObject());
}

void PortalScene::PutHeroAt(const SceneObject& arrival) {
    const float yaw = arrival.Euler().y;
    const auto hero = GlobalVariables::Instance()->MainCharacter();
    const auto capsule = hero->GetComponent<CharacterCapsule>();
    capsule->SetEnabled(false);
    hero->ControllerWrapper()->Ragdoll()->Object().SetPosition(arrival.Position());
    hero->Object().SetPose(arrival.Position() + Vec3::Up * ArrivalHeight, Quat::FromYaw(yaw));
    TurnView(*hero, yaw);
    capsule->SetEnabled(true);
    hero->ControllerWrapper()->gravityEnabled = true;
}

}  // namespace Kr::Scripts
