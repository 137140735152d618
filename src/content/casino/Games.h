#pragma once

#include "content/ui_kit/Built.h"
#include "game/minigames/framework/GambleManager.h"

/// Each of these builds a game on a closed screen of its own, which `StartMiniGame` opens.
namespace Content::Casino {

using Table = Engine::Ref<Code::Game::Gambles::GambleManager>;

Table AddSlots(Ui::Parent screens);
/// The slot machine with drums, which stands in the world on `stand` and faces along it.
Table AddDrumSlots(Ui::Parent screens, Engine::Ref<Engine::SceneObject> stand);
Table AddPoker(Ui::Parent screens);

}  // namespace Content::Casino
