/*
 * Reacts to colliders touching the hero's trigger. On entry, a talker found through the collider
 * may greet him; while contact lasts, vehicles go to the interaction manager and a metro station
 * becomes the current one.
 */
#include "game/player/sensors/CharacterSensor.h"

#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "game/city/metro/Metro.h"
#include "game/city/metro/MetroManager.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/TalkingObject.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/vehicles/body/DrivableVehicle.h"

namespace Game::Character {

using namespace Engine;

void CharacterSensor::ProceedOnEnter(Ref<Collider> other) {
    // A body's voice may sit on a child of the body, at the mouth, and not among the parents of its collider.
    auto voice = other->GetComponentInParent<Enemy::TalkingObject>();
    if (const auto body = voice ? nullptr : other->GetComponentInParent<Enemy::BaseNPC>()) voice = body->NPCPhrases;
    // IsGreetingAvaible is asked first, so not every entry brings a greeting.
    if (voice && voice->IsGreetingAvaible()) voice->TalkPhraseOfType(Enemy::TalkingObject::PhraseType::Greeting);
}

void CharacterSensor::ProceedOnStay(Ref<Collider> other) {
    const auto interactions = PlayerInteractionsManager::Instance();
    const auto hero = interactions ? interactions->Player() : nullptr;
    if (!hero) return;

    if (const auto vehicle = other->GetComponentInParent<Vehicle::DrivableVehicle>()) {
        // While the hero is already on his way to a car, a touched vehicle counts as an obstacle
        // and is not offered as the nearest one.
        hero->IsMoveToCar() ? interactions->AddObstacle(vehicle) : interactions->NewNearestVehicle(vehicle);
    }
    // Checked independently of the vehicle above; a flying hero is offered no metro.
    if (const auto station = other->GetComponentInParent<GlobalComponent::Metro>(); station && !hero->IsFlying()) {
        interactions->GetInMetroButton->Object().SetActive(true);
        GlobalComponent::MetroManager::Instance()->CurrentMetro = station;
    }
}

}  // namespace Game::Character
