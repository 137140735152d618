/*
 * Flies a rocket from where it was created to the spot where the player stood at launch. Init
 * scales the damage and calls Cast, which fixes the course; each physics step then moves the
 * rocket and checks whether it should go off. It explodes once, at the end point or close to the
 * player, and is removed when its lifetime is over.
 */
#include "game/quests/boss/attacks/RocketShot.h"

#include "engine/core/Time.h"
#include "game/player/interaction/PlayerInteractionsManager.h"

namespace Game::Mission::Boss {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;

void RocketShot::WhenStarted() {
    Destroy(Object(), m_MaxLifeTime);
}

void RocketShot::Init(float damageMul, Ref<BossManager> /*manager*/) {
    m_Damage *= damageMul;
    Cast();
}

void RocketShot::Cast() {
    startPosition = currentPosition = Object().Position();
    // Read once, so the player can dodge by moving away.
    endPosition = PlayerInteractionsManager::Instance()->GetPlayerPosition();
    Object().LookAt(endPosition);
    distance = Vec3::Distance(startPosition, endPosition);
    active = true;
}

void RocketShot::EachStep() {
    if (!active) return;
    Move();
    CheckReached();
}

void RocketShot::Move() {
    currentPosition = Vec3::MoveTowards(currentPosition, endPosition, m_FlySpeed * Time::StepLength());
    // Share of the way covered: with 12 of 30 metres left, 1 - 12 / 30 = 0.6. A rocket launched on
    // its end point counts as arrived, which avoids dividing by zero.
    const float progress = distance > 0 ? 1 - CurrenDistance() / distance : 1;
    const Vec3 curve{m_Xoffset.Evaluate(progress), m_Yoffset.Evaluate(progress), m_Zoffset.Evaluate(progress)};
    // The offset goes into the shown position only; added to currentPosition it would pile up step
    // by step.
    Object().SetPosition(currentPosition + curve);
}

float RocketShot::CurrenDistance() const {
    return Vec3::Distance(currentPosition, endPosition);
}

void RocketShot::CheckReached() {
    constexpr float ArrivalDistance = 0.5f;  // Metres.
    const Vec3 player = PlayerInteractionsManager::Instance()->GetPlayerPosition();
    const bool nearPlayer = Vec3::Distance(player, Object().Position()) < m_DetectionRadius;
    // Arrival is measured on the straight course, nearness to the player from the curved position.
    if (!active || (CurrenDistance() >= ArrivalDistance && !nearPlayer)) return;
    // Ends the flight, so the blast comes only once.
    active = false;
    Deativate();
    CheckCollision();
}

void RocketShot::Deativate() {
    m_Explotion->SetActive(true);
    m_Model->SetActive(false);
}

void RocketShot::CheckCollision() {
    Blast(dmgType, m_Damage, m_ExplosionRadius);
}

}  // namespace Game::Mission::Boss
