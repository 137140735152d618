/*
 * Adds a get-out button with a delayed show to the opening and closing of the stick panel.
 */
#include "game/controls/panels/HelicopterControlPanel.h"

#include <stdexcept>

namespace Game::Vehicle {

using namespace Engine;

Ref<HelicopterControlPanel> HelicopterControlPanel::Instance() {
    if (!instance) throw std::runtime_error("HelicopterControlPanel is not initialized");
    return instance;
}

void HelicopterControlPanel::OnOpen() {
    StickControlPanel::OnOpen();
    // Hidden first, so a button that is still active does not show before the delay is over.
    HideGetOutButton(GetOutButton);
    DefferedGetOutButtonActivate(GetOutButton, GetInAnimationLength);
}

void HelicopterControlPanel::OnClose() {
    StickControlPanel::OnClose();
    HideGetOutButton(GetOutButton);
}

}  // namespace Game::Vehicle
