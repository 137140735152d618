/*
 * Combines the tuning, input axes and physics state of a motorbike moved by forces on a main body
 * and its wheel bodies. EachFrame or a MobileController writes the axes, and EachStep turns them
 * into steering, gears, thrust and lean through the private methods. The rider member handles the
 * hero's pose and the stand. EachStep does nothing until Init has supplied the vehicle and its
 * parts.
 */
#pragma once

#include <string>

#include "engine/math/Curve.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "game/vehicles/bikes/EngineSettings.h"
#include "game/vehicles/bikes/MotoGeometry.h"
#include "game/vehicles/bikes/MotorbikeRider.h"
#include "game/vehicles/controllers/VehicleController.h"

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace RivoScripts {

/// Rides a sport motorbike whose wheels are jointed bodies.
class MotoController : public Game::Vehicle::VehicleController {
public:
    // Init overwrites topSpeed, and ShiftGears rewrites gearRatio and currentGear while riding, so
    // only the other values are lasting tuning.
    EngineSettings engineSettings;
    MotoGeometry motoGeometry;
    WheelFrictionSettings wheelFrictionSettings;
    AirTimeSettings airTimeSettings;
    Engine::Curve steerAngle;    ///< Degrees over m/s.
    Engine::Vec2 steerControls;  ///< Rates of rise and fall.
    Engine::Curve leanCurve;
    // The handlebars tip by this much at a steer axis of 1 and by half of it at 0.5.
    float axisAngle = 0;  ///< Degrees.
    Engine::Vec3 centerOfMassOffset;
    bool groundConformity = false;

    float customSteerAxis = 0;
    float customLeanAxis = 0;
    float customAccelerationAxis = 0;
    // Its sign chooses between thrust, braking and coasting; the eased customAccelerationAxis sets
    // the strength.
    float rawCustomAccelerationAxis = 0;
    bool wheelieInput = false;

    bool Crashed() const { return crashed; }
    void SetCrashed(bool value) { crashed = value; }
    Engine::Ref<Game::Vehicle::DrivableVehicle> MainDrivableVehicle() const { return mainDrivableVehicle; }
    void SetMainDrivableVehicle(Engine::Ref<Game::Vehicle::DrivableVehicle> value) { mainDrivableVehicle = value; }
    Engine::Vec2 MoveInput() const;
    void Init(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;
    using VehicleController::DeInit;
    void DeInit() override;
    void DropFrom() override;
    void GetInComplete() override;
    void GetInStart() override;
    void GetOutStart() override;
    void DropFromSpeed(float relativeSpeed);
    // Negative while rolling backwards.
    float CalcSpeedKmh() const;
    // With toggle off it returns the roll last stored, or 0 if none was.
    float GroundConformity(bool toggle);
    static void CustomInput(const std::string& action, float& axis, float rise, float fall, bool isRaw);

    bool IsMoving() const { return rider.IsMoving(); }
    bool IsReverse() const { return rider.IsReverse(); }
    bool Animation() const { return rider.IsAnimating(); }

    void WhenAwake() override;
    void WhenStarted() override;
    void EachFrame() override;
    void EachStep() override;
    void WhenDisabled() override;

private:
    void FindParts();
    void ReadInputs();
    void SteerFrontWheels(float angle);
    void PlaceCenterOfMass();
    void ShiftGears(float speed);
    Engine::Routine GearChange(float seconds);
    void Propel(float speed);
    void PoseVisuals(float angle);
    void Grip();
    void CheckAirTime();
    void Lean(float speed);
    void Wheelie();

    Game::Vehicle::MotorbikeRider rider;

    Engine::Ref<Engine::RigidBody> rb;
    Engine::Ref<Engine::RigidBody> fWheelRb;
    Engine::Ref<Engine::RigidBody> secondaryFWheelRb;
    Engine::Ref<Engine::RigidBody> rWheelRb;
    Engine::Ref<Engine::ConfigurableJoint> fJoint;
    Engine::Ref<Engine::ConfigurableJoint> secondaryFJoint;
    Engine::Quat initialHandlesRotation;
    bool isReversing = false;
    bool isAirborne = false;
    bool stuntMode = false;
    // EachStep needs both this and the base's IsInitialized. WhenDisabled clears it, so its
    // cleanup runs once per Init.
    bool isInitialized = false;
    // False during a shift and until the first one ends, which holds engineSettings.currentGear at
    // 0.
    bool changeGear = false;
    int currGear = 0;
    int prevGear = 0;
    float turnLeanAmount = 0;
    float groundZ = 0;
    float wheeliePower = 0;
    bool crashed = false;
    Engine::Ref<Game::Vehicle::DrivableVehicle> mainDrivableVehicle;
};

}  // namespace RivoScripts
