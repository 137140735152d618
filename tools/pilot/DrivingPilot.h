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
    /// Slows for the cars and people in the way ahead, steers round them, or stops behind them. Off by default, since
    /// some drives are meant to hit whatever is there.
    bool GivesWay = false;
    /// Keeps to the road as a careful driver does: steers round what is in the way only where the way round is road,
    /// and otherwise stops behind it; stops for people in the way rather than steering round them; slows to a crawl
    /// while it heads off the road; and backs away from what holds the car up only when nobody stands close behind
    /// it. Needs `GivesWay`.
    bool KeepsToTheRoad = false;

    /// Whether the vehicle's whole width, `halfWidth` metres either side of the point, is on the road there and not
    /// on a pavement or the land behind it.
    static bool OnTheRoad(Engine::Vec3 point, float halfWidth = 0);
    /// Whether the line from the vehicle to the point keeps on the road for the vehicle's width.
    static bool RoadAllTheWayTo(Engine::Vec3 point);

    /// Works the controls until told otherwise: x steers right, y is the throttle, and zero lets go.
    void Steer(Engine::Vec2 controls);
    /// Drives there in a straight line at up to `speed` km/h, backing away from whatever stops it, and rolls on at a
    /// speed at which it can take a corner. The limit is seconds of game time.
    void DriveTo(Engine::Vec3 point, float speed = 45, float tolerance = 7, float limitSeconds = 60);
    /// Brakes to a standstill.
    void Stop();

private:
    /// A car or person that the vehicle would hit if it drove straight on.
    struct Obstacle {
        Engine::Vec3 Position;
        float Gap;        ///< Metres from the nose to its near side.
        float Side;       ///< Metres to the right of the vehicle's line.
        float HalfWidth;  ///< Its half width across that line.
        bool Blocks;      ///< Whether the vehicle would hit it, and not only pass it too closely.
        bool Person;
    };

    void PressButtons(Engine::Vec2 controls);
    /// The nearest obstacle whose near side lies within `reach` metres of the nose; people only on the road, if so.
    static std::optional<Obstacle> ObstacleAhead(float reach, bool onTheRoadOnly);
    /// Where to aim to pass beside it, on the side that takes the smaller swerve.
    static Engine::Vec3 WayRound(const Obstacle& obstacle, Engine::Vec3 goal);
    /// Whether someone or something stands close behind the vehicle, where backing would hit it.
    static bool SomethingBehind();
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
