#pragma once

#include <functional>

#include "game/vehicles/body/DrivableVehicle.h"
#include "pilot/HeroPilot.h"

namespace Tools {

/// Steers the car, motorbike, bicycle or tank that the hero sits in. A step that fails throws.
///
///     hero.Enter(car);
///     DrivingPilot driver(*this);
///     for (const Vec3 corner : corners) driver.DriveTo(corner);
///     driver.Stop();
///     hero.Leave();
class DrivingPilot {
public:
    explicit DrivingPilot(Pilot& pilot, HeroPilot::Device device = HeroPilot::Device::Keys)
        : pilot(pilot), device(device), stick(pilot, device) {}

    static Engine::Ref<Game::Vehicle::DrivableVehicle> Vehicle();

    /// Called after every frame of a drive, to look about on the way.
    std::function<void()> OnTheWay;

    /// Works the controls until told otherwise: x steers right, y is the throttle, and zero lets go.
    void Steer(Engine::Vec2 controls);
    /// Drives there in a straight line at up to `speed` km/h, backing away from whatever stops it, and rolls on at a
    /// speed at which it can take a corner.
    void DriveTo(Engine::Vec3 point, float speed = 45, float tolerance = 7, float limitSeconds = 60);
    /// Brakes to a standstill.
    void Stop();

private:
    void PressButtons(Engine::Vec2 controls);
    /// Which way to steer for the point: -1, 0 or 1.
    static float TurnFor(Engine::Vec3 point);
    void BackAwayFrom(Engine::Vec3 point);

    Pilot& pilot;
    HeroPilot::Device device;
    HeroPilot stick;
    std::array<std::optional<Engine::Vec2>, 4> buttonPlaces;
    std::array<bool, 4> buttonsHeld{};
};

}  // namespace Tools
