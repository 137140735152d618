/*
 * Joins its container on waking, moves whenever DoUpdate is called, and leaves the container when
 * destroyed.
 */
#include "game/foundation/updates/SimpleUnit.h"

#include "engine/math/Random.h"
#include "game/foundation/updates/UpdateContainer.h"

using namespace Engine;

void SimpleUnit::DoUpdate(float deltaTime, float factor) {
    // World space keeps the path independent of the object's rotation.
    m_Transfrom->Translate(velocity * factor * deltaTime, Space::World);
}

void SimpleUnit::WhenAwake() {
    constexpr float TopSpeed = 10;
    m_Transfrom = Object();
    // The random vector is at most 1 long, so the speed is at most 10.
    velocity = Random::InUnitSphere() * TopSpeed;
    m_Container->Add(this);
}

void SimpleUnit::WhenEnabled() {
    UpdateMe = true;
}

void SimpleUnit::WhenDisabled() {
    UpdateMe = false;
}

void SimpleUnit::WhenDestroyed() {
    if (m_Container) m_Container->Remove(this);
}
