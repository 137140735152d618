#pragma once

#include "game/vehicles/mechs/MechController.h"

namespace Game::Vehicle {
class DrivableVehicle;
}  // namespace Game::Vehicle

namespace CalveraGames::Mech {

/// The two-legged mech, which turns on the spot in steps.
class MechBigfootController : public MechController {
public:
    static constexpr float turnBackInputValue = -0.8f;

    Engine::Ref<Engine::AudioClip> toSideRotation;
    Engine::Ref<Engine::AudioClip> toBackRotation;

    void Init(Engine::Ref<Game::Vehicle::DrivableVehicle> vehicle) override;

protected:
    void Footsteps() override;

private:
    void PlayTurnSound(Engine::Ref<Engine::AudioClip> clip);
};

}  // namespace CalveraGames::Mech
