#pragma once

#include "game/player/hero/KrCharacter.h"
#include "pilot/Pilot.h"

namespace Tools {

/// The hero's steps on foot, taken with the keys and the mouse or with two thumbs. A step that fails throws.
///
///     HeroPilot hero(*this);
///     hero.WalkTo(shop);
///     hero.AimAt(guard->Object().Position() + Vec3::Up);
///     hero.Use(HeroPilot::Control::Fire, 1);
class HeroPilot {
public:
    enum class Device { Keys, Touch };
    enum class Control { Jump, Sprint, Fire, Aim, Reload, NextWeapon, Enter, Leave, Kick };

    explicit HeroPilot(Pilot& pilot, Device device = Device::Keys) : pilot(pilot), device(device) {}

    /// The time limits of a walk or a drive are of game time, which slows with the time scale and stands still while
    /// a window holds the game; they end all the same after as many frames as the limit would take at this pace of
    /// game time, the slowest at which the game lets him move.
    static constexpr float SlowestPace = 0.2f;

    static Engine::Ref<Kr::Scripts::KrCharacter> Hero();
    static Engine::Vec3 Position();
    /// Standing in the ordinary way: grounded, solid, under gravity, in no vehicle and free to be steered.
    static bool IsOnHisFeet();
    static bool IsDriving();
    /// Play runs at its own speed, and nothing holds his input back.
    static bool IsInPlay();

    /// Sets the stage: puts him there, with the view along `yaw`, and lets him settle.
    void Place(Engine::Vec3 position, float yaw = 0);
    void Place(const Engine::Pose& pose) { Place(pose.Position, pose.Rotation.Euler().y); }

    void Hold(Control control);
    void Release(Control control);
    void Use(Control control, float seconds = 0.05f);
    /// Pushes the stick, or holds the nearest keys, until told otherwise: y is ahead, and zero lets go.
    void Steer(Engine::Vec2 direction);

    /// Turns the view level towards a point.
    void Face(Engine::Vec3 point);
    /// Brings the middle of the screen onto a point.
    void AimAt(Engine::Vec3 point, float toleranceDegrees = 0.3f);
    /// Runs there in a straight line, and stops. The limit is seconds of game time.
    void WalkTo(Engine::Vec3 point, float tolerance = 0.6f, float limitSeconds = 30);
    /// Runs towards a vehicle until it is offered (for up to 20 s of game time), gets in and waits until he can drive.
    void Enter(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle);
    /// Gets out and waits until he is on his feet.
    void Leave();

private:
    void TakeUpDevice();
    /// One frame's turn of the view towards these angles.
    void TurnTowards(float yaw, float pitch);
    /// Runs towards the goal until he has arrived or `limitSeconds` of game time have passed, and stops.
    bool RunUntil(const std::function<Engine::Vec3()>& goal, const std::function<bool()>& arrived, float limitSeconds);

    Pilot& pilot;
    Device device;
    std::optional<Engine::Vec2> stickCentre;  ///< Set while a thumb is on the stick.
};

}  // namespace Tools
