#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Kr::Scripts {
class KrCharacter;
}  // namespace Kr::Scripts

/// Small things that vehicles of every kind need.
namespace Game::Vehicle::Driving {

constexpr float KmhPerMps = 3.6f;

// The player's input actions.
constexpr const char* SteerAction = "MoveHorizontal";
constexpr const char* ThrottleAction = "MoveVertical";
constexpr const char* ExitAction = "InteractiveObject";

Engine::Ref<Kr::Scripts::KrCharacter> Hero();
/// Steering in x, throttle in y.
Engine::Vec2 Stick();
/// Builds an axis up at `rise` per second while `input` is not 0, and lets it sink back at `fall`. Runs on real time.
void EaseAxis(float input, float& axis, float rise, float fall, bool isRaw);

/// Metres per second, negative in reverse; 0 without a body.
float ForwardSpeed(Engine::Ref<Engine::RigidBody> body);
void SetBrakes(const std::vector<Engine::Ref<Engine::Wheel>>& wheels, float torque);
/// The front wheel is the first that steers; any other counts as the rear one.
void FindTwoWheels(const Engine::SceneObject& bike, Engine::Ref<Engine::Wheel>& front,
                   Engine::Ref<Engine::Wheel>& rear);

/// Puts an object at its new parent's origin, unturned.
void Mount(Engine::SceneObject& object, Engine::Ref<Engine::SceneObject> parent);
/// Does nothing without an object.
void Show(Engine::Ref<Engine::SceneObject> object, bool shown);
/// Switches a skid mark and its smoke.
void EmitTrail(const Engine::SceneObject& trail, bool emitting);
/// Keeps an engine loop playing at a pitch, and silent at 0.
void Hum(Engine::Ref<Engine::AudioSource> source, float pitch);

}  // namespace Game::Vehicle::Driving
