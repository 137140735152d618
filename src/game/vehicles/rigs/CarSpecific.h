/*
 * Extends the common vehicle rig with car parts and the IInitable pair Init and DeInit, which
 * paint and restore it.
 */
#pragma once

#include <vector>

#include "game/foundation/pool/IInitable.h"
#include "game/vehicles/rigs/VehicleSpecific.h"

namespace Game::Vehicle {

/// A car's rig: doors, tail lights, sounds and paint.
class CarSpecific : public VehicleSpecific, public Game::GlobalComponent::IInitable {
public:
    Engine::Ref<Engine::Animator> CarAnimator;
    float GetOutAnimationTime = 3;  ///< Seconds.
    float PitchOffset = 0;
    std::vector<Engine::Ref<Engine::SceneObject>> Taillights;
    Engine::Ref<Engine::AudioClip> GearShiftSound;
    std::vector<Engine::Ref<Engine::AudioClip>> EngineSounds;
    Engine::Ref<Engine::AudioClip> BrakeSound;
    // The renderers handed to ChangeColor; when the list is empty, Init leaves the paint alone.
    std::vector<Engine::Ref<Engine::Renderer>> m_Renderers;
    float scaleDriver = 1;

    void Init() override;
    void DeInit() override;
};

}  // namespace Game::Vehicle
