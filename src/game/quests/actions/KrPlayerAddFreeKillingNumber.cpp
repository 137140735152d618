/*
 * Adds countKilling to the hero's present allowance, so repeated runs accumulate and do not
 * replace it.
 */
#include "game/quests/actions/KrPlayerAddFreeKillingNumber.h"

#include "game/player/hero/KrCharacter.h"
#include "game/quests/framework/Missions.h"

namespace Kr::Scripts {

void KrPlayerAddFreeKillingNumber::Execute() {
    const auto hero = Missions::Hero();
    hero->SetCountKillFree(hero->CountKillFree() + countKilling);
}

}  // namespace Kr::Scripts
