/*
 * Listens to kills and to the balance from WhenStarted on, and passes on as quest messages only
 * the hero's own kills of a BaseStatusNPC and the rises in money.
 */
#include "content/quests/DeedReporter.h"

#include "game/npc/body/BaseStatusNPC.h"
#include "game/player/damage/KillEvent.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/quests/framework/Missions.h"
#include "packages/events/Bus.h"
#include "packages/quests/Messages.h"

namespace Content {

using Game::Character::PlayerInfoManager;
using Game::Character::CharacterController::KillEvent;

void DeedReporter::WhenStarted() {
    ::Events::Bus::Add<KillEvent>(this, &DeedReporter::OnKill);
    // Left at 0, a first change from 500 down to 400 would pass for a gain.
    balance = PlayerInfoManager::Money();
    PlayerInfoManager::Instance()->AddOnValueChangedEvent(Game::Character::PlayerInfoType::Money, this,
                                                          &DeedReporter::OnMoneyChanged);
}

void DeedReporter::OnKill(const KillEvent& kill) {
    // The null test comes first, since a missing instigator would equal a missing hero.
    if (!kill.instigator || kill.instigator != Kr::Scripts::Missions::Hero()) return;
    if (kill.deadEntity.Is<Game::Enemy::BaseStatusNPC>()) Quests::Messages::Send(this, FightWon);
}

void DeedReporter::OnMoneyChanged(int newBalance) {
    // The exchange stores the new balance even after a fall, so 100, 80, 90 sends one message, for
    // the last step.
    if (newBalance > std::exchange(balance, newBalance)) Quests::Messages::Send(this, MoneyGained);
}

}  // namespace Content
