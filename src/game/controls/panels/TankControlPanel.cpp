/*
 * Shows the get-out button some time after opening, and on closing hides it and cancels a show
 * still pending.
 */
#include "game/controls/panels/TankControlPanel.h"

#include <stdexcept>

namespace Game::GlobalComponent {

using namespace Engine;

Ref<TankControlPanel> TankControlPanel::Instance() {
    if (!instance) throw std::runtime_error("TankControlPanel is not initialized");
    return instance;
}

void TankControlPanel::OnOpen() {
    DefferedGetOutButtonActivate(GetOutButton, GetInAnimationLength);
}

void TankControlPanel::OnClose() {
    HideGetOutButton(GetOutButton);
}

}  // namespace Game::GlobalComponent
