#pragma once

#include "content/scenes/CityStage.h"
#include "content/ui_kit/Icons.h"
#include "game/player/progress/PlayerInfoType.h"

namespace Content {

/// The HUD's money, gems and level, and the belt's buttons. The pickups must be there.
void AddBelongingsDisplays(CityStage& stage);

/// A chip that follows one of the player's counters.
void AddCounter(Engine::Ref<Engine::SceneObject> row, Game::Character::PlayerInfoType type, Ui::Icon icon);

}  // namespace Content
