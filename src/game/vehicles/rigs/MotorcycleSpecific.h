/*
 * Adds to the car rig what a two-wheeler needs: steering and lean parts, and four grips that
 * OnIKHumanBone hands to the rider's limbs.
 */
#pragma once

#include <string>

#include "game/vehicles/rigs/CarSpecific.h"

// Declared outside any namespace, hence the leading :: where the member below names it.
class MotorcicleHandsPositionController;

namespace Ik {
class InteractionObject;
}  // namespace Ik

namespace Game::Vehicle {

/// A motorbike's rig: the handlebar and the places for hands and feet.
class MotorcycleSpecific : public CarSpecific {
public:
    static constexpr float IKDriverUpdateTime = 3;

    Engine::Ref<Engine::SceneObject> handles;
    Engine::Ref<Engine::SceneObject> DriverModel;
    Engine::Ref<Engine::SceneObject> Helm;
    Engine::Ref<Engine::SceneObject> FrontWheelPoint;
    Engine::Ref<::MotorcicleHandsPositionController> HandsController;
    float HelmAngle = 40;     ///< Degrees.
    float MaxLeanAngle = 35;  ///< Degrees.
    float angleIdle = -12;    ///< Degrees.
    // Each grip serves the bone of the matching side, so swapping two of them crosses the rider's
    // limbs.
    Engine::Ref<Ik::InteractionObject> leftHand;
    Engine::Ref<Ik::InteractionObject> rightHand;
    Engine::Ref<Ik::InteractionObject> righFoot;
    Engine::Ref<Ik::InteractionObject> leftFoot;

    void OnIKHumanBone(const std::string& bone, float value) override;
};

}  // namespace Game::Vehicle
