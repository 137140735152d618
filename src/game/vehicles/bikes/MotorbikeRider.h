#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Motion {
class EventDefinition;
}  // namespace Motion

namespace Game::Vehicle {

class DrivableMotorcycle;
class VehicleController;

/// The hero in the saddle, as both motorbike controllers show him: setting off, stopping, pushing the bike backwards,
/// leaning it on its stand and falling off.
class MotorbikeRider : public Engine::Referent {
public:
    /// Leans the bike on its stand. `seatedLoop` names the loop blend to ride in, if there is one.
    void Bind(VehicleController& boundController, std::string seatedLoop = {});
    /// Gives the hero's animator back.
    void Release();

    bool IsMoving() const { return moving; }
    bool IsReverse() const { return reverse; }
    bool IsAnimating() const { return animating; }
    /// Seated, and input is not blocked.
    static bool IsInControl();
    bool IsDrowned() const;
    /// Whether a throttle asks for reverse, as opposed to the brake.
    bool WantsReverse(float throttle) const;

    void Sit();
    void Dismount();
    /// Starts to ride or to push backwards from a standstill.
    void FollowThrottle(float throttle);
    /// Does nothing unless he is riding.
    void Halt();
    /// Call every step.
    void TiltOnStand();
    /// Throws him forwards as a ragdoll, if he can leave now.
    void Fall(float force);

private:
    bool IsPlayer() const;
    void SetTrait(const std::string& trait, bool present);
    Engine::Routine StartAnimation();
    Engine::Routine StopAnimation();
    Engine::Routine Play(Engine::Ref<Motion::EventDefinition> event);

    Engine::Ref<VehicleController> controller;
    Engine::Ref<DrivableMotorcycle> bike;
    std::string loopName;
    float standAngle = 0;        ///< Degrees of roll.
    float currentTimeTween = 0;  ///< Seconds left of the tilt.
    bool moving = false;
    bool reverse = false;
    bool animating = false;
};

}  // namespace Game::Vehicle
