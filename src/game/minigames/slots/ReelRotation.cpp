#include "game/minigames/slots/ReelRotation.h"

#include "engine/core/Time.h"

namespace Code::Game::Gambles::SlotMachine {

using namespace Engine;

namespace {

/// Lays the drum's axis across the machine.
constexpr float DrumRoll = -90.0f;

}  // namespace

void ReelRotation::Turn() {
    Object().Rotate(Vec3::Up, static_cast<float>(rotationSpeed) * Time::UnscaledDelta());
}

void ReelRotation::LandOn(int slotId) {
    Object().SetLocalEuler({static_cast<float>(slotId), 0.0f, DrumRoll});
}

}  // namespace Code::Game::Gambles::SlotMachine
