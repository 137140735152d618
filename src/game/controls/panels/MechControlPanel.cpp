/*
 * Adds a delayed get-out button and two rotation buttons to the stick panel.
 */
#include "game/controls/panels/MechControlPanel.h"

#include <stdexcept>

namespace Game::GlobalComponent {

using namespace Engine;

Ref<MechControlPanel> MechControlPanel::Instance() {
    if (!instance) throw std::runtime_error("MechControlPanel is not initialized");
    return instance;
}

void MechControlPanel::OnOpen() {
    StickControlPanel::OnOpen();
    DefferedGetOutButtonActivate(GetOutButton, GetInAnimationLength);
}

void MechControlPanel::OnClose() {
    StickControlPanel::OnClose();
    HideGetOutButton(GetOutButton);
    // Opening does not bring the rotation buttons back, so EnableToSideRotationButtons must be
    // called again after each close.
    RotateLeft->SetActive(false);
    RotateRight->SetActive(false);
}

void MechControlPanel::EnableToSideRotationButtons() {
    RotateLeft->SetActive(true);
    RotateRight->SetActive(true);
}

}  // namespace Game::GlobalComponent
