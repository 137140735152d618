/*
 * Ties the pause button's visibility to this component's enabled state; without a game UI in
 * Config, nothing happens.
 */
#include "game/foundation/scene_tools/EnableObject.h"

#include "game/services/offers/Config.h"
#include "game/ui/menus/N_UIGame.h"

namespace {

void ShowPauseButton(bool shown) {
    if (Config::n_UIGame) Config::n_UIGame->PanelButton->SetActive(shown);
}

}  // namespace

void EnableObject::WhenEnabled() {
    ShowPauseButton(false);
}

void EnableObject::WhenDisabled() {
    ShowPauseButton(true);
}
