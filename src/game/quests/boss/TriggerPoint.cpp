/*
 * Raises an event when a collider with a CharacterSensor enters, by default once until Reset
 * re-arms it.
 */
#include "game/quests/boss/TriggerPoint.h"

#include "engine/physics/Collider.h"
#include "game/player/sensors/CharacterSensor.h"

namespace Game::Mission {

using namespace Engine;

void TriggerPoint::WhenEnabled() {
    if (!m_Collider) m_Collider = GetComponent<Collider>();
}

void TriggerPoint::WhenTriggerEnters(Ref<Collider> other) {
    if (!other->GetComponent<Character::CharacterSensor>() || (triggered && m_Once)) return;
    // Set before the event goes out, so that a listener may call Reset and leave the trigger armed
    // again.
    triggered = true;
    if (m_Once) m_Collider->SetEnabled(false);
    m_OnCharacterEnter.Raise();
}

void TriggerPoint::Reset() {
    triggered = false;
    // Reset may be called before WhenEnabled has found the collider.
    if (m_Collider) m_Collider->SetEnabled(true);
    m_OnTriggerReset.Raise();
}

}  // namespace Game::Mission
