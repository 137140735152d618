/*
 * Refills a countdown on every trigger contact and runs it down each frame, so walking resumes
 * about a second after the last contact.
 */
#include "game/npc/sensors/DummyNPCSensor.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"

namespace Game::Enemy {

using namespace Engine;

namespace {

constexpr float BlockTime = 1.0f;  ///< Seconds.

}  // namespace

void DummyNPCSensor::WhenTriggerStays(Ref<Collider> /*other*/) {
    counter = BlockTime;
}

void DummyNPCSensor::EachFrame() {
    if (counter > 0) counter -= Time::Delta();
}

}  // namespace Game::Enemy
