/*
 * Turns on the mount of each listed slot that has one, whatever the subjects are and whether or
 * not HideAccessorys turned it off.
 */
#include "game/player/actions/ShowAccessorys.h"

#include "game/player/actions/IPlayerContext.h"
#include "game/player/appearance/StuffHelper.h"

namespace Game::Character::CharacterController {

void ShowAccessorys::Act(const ActionSubjects& /*subjects*/) {
    for (const Items::SkinSlot slot : slots) {
        if (const auto mount = context->GetStuffHelper()->GetPlaceholder(slot)) mount->SetActive(true);
    }
}

}  // namespace Game::Character::CharacterController
