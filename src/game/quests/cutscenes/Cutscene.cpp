/*
 * Ends a cutscene piece and, if asked, lets the manager decide whether its frame is over.
 */
#include "game/quests/cutscenes/Cutscene.h"

#include "game/quests/cutscenes/CutsceneManager.h"

namespace Game::GlobalComponent {

void Cutscene::EndScene(bool isCheck) {
    // Cleared first, because CheckFrame counts the pieces still playing.
    IsPlaying = false;
    if (isCheck) mainManager->CheckFrame(this);
}

}  // namespace Game::GlobalComponent
