/*
 * Puts a group's icon on its tab button.
 */
#include "game/player/upgrades/StatGroupButton.h"

#include "engine/ui/Image.h"

namespace Game::Character::Stats {

void StatGroupButton::SetIcon(Engine::Ref<Engine::Sprite> icon) {
    m_Icon->Sprite = icon;
}

}  // namespace Game::Character::Stats
