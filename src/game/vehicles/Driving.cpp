/*
 * Reads the player's input, eases axes, measures speed, and handles wheels, parenting, effects and
 * engine sound for the vehicle code. The functions keep no state of their own: axes and wheel
 * references are passed in and changed in place.
 */
#include "game/vehicles/Driving.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/Wheel.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/TrailRenderer.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/vehicles/rigs/SteeringWheels.h"
#include "packages/input_map/Player.h"

namespace Game::Vehicle::Driving {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;

Ref<Kr::Scripts::KrCharacter> Hero() {
    return PlayerInteractionsManager::Instance()->Player();
}

Vec2 Stick() {
    const auto& input = InputMap::Player::Main();
    return {input.Axis(SteerAction), input.Axis(ThrottleAction)};
}

// Input scales the pace, not the end point: held at 0.5 the axis still climbs to 1. With a rise of
// 2, 0.1 seconds add 0.1.
void EaseAxis(float input, float& axis, float rise, float fall, bool isRaw) {
    if (isRaw) {
        axis = input;
    } else if (input != 0) {
        axis = Math::Clamp(axis + input * rise * Time::UnscaledDelta(), -1, 1);
    } else {
        // Stops exactly at 0 instead of swinging past it.
        axis = Math::MoveTowards(axis, 0, fall * Time::UnscaledDelta());
    }
}

float ForwardSpeed(Ref<RigidBody> body) {
    // Sideways motion does not count: facing along z, a velocity of (3, 0, 4) gives 4.
    return body ? Vec3::Dot(body->Velocity(), body->Object().Forward()) : 0;
}

void SetBrakes(const std::vector<Ref<Wheel>>& wheels, float torque) {
    for (const auto& wheel : wheels) wheel->BrakeTorque = torque;
}

void FindTwoWheels(const SceneObject& bike, Ref<Wheel>& front, Ref<Wheel>& rear) {
    // Needs a SteeringWheels on the bike or below it, with at least one wheel listed.
    const auto steered = bike.GetComponentInChildren<SteeringWheels>(Inactive::Include)->Wheels.at(0);
    // Wheels are told apart by identity, so the order of the children does not matter for two;
    // with more, the last unsteered one found ends up as the rear.
    for (const auto& wheel : bike.GetComponentsInChildren<Wheel>(Inactive::Include)) {
        (wheel == steered ? front : rear) = wheel;
    }
}

void Mount(SceneObject& object, Ref<SceneObject> parent) {
    object.SetParent(parent, Keep::LocalPose);
    // The old local pose survives the change of parent, so it is cleared afterwards.
    object.SetLocalPose(Vec3::Zero, Quat::Identity);
}

void Show(Ref<SceneObject> object, bool shown) {
    if (object) object->SetActive(shown);
}

void EmitTrail(const SceneObject& trail, bool emitting) {
    // Mark and smoke are looked up separately, so a trail may have just one of them.
    if (const auto mark = trail.GetComponentInChildren<TrailRenderer>()) mark->Emitting = emitting;
    if (const auto smoke = trail.GetComponentInChildren<ParticleEmitter>()) emitting ? smoke->Play() : smoke->Stop();
}

void Hum(Ref<AudioSource> source, float pitch) {
    if (!source) return;
    if (pitch > 0) {
        source->Pitch = pitch;
        // Started only when silent, so calls on every frame can change the pitch without
        // restarting the loop.
        if (!source->IsPlaying()) source->Play();
    } else if (source->IsPlaying()) {
        source->Stop();
    }
}

}  // namespace Game::Vehicle::Driving
