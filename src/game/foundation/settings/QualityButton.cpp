/*
 * Passes the button's level to QualityManager and lights its marker when that level is the saved
 * one. The marker is refreshed on enabling and whenever updateQuality is raised.
 */
#include "game/foundation/settings/QualityButton.h"

#include "game/foundation/settings/QualityManager.h"

namespace Game::GlobalComponent::Quality {

void QualityButton::WhenAwake() {
    QualityManager::updateQuality.Add(this, &QualityButton::ShowState);
}

void QualityButton::WhenEnabled() {
    ShowState();
}

void QualityButton::SetQualityLvl() {
    QualityManager::ChangeQuality(QualityLvl, ApplyNow);
    // Records that the player has chosen settings by hand; repeated calls change nothing.
    QualityManager::SetCustomQualitySettings(true);
}

void QualityButton::ShowState() {
    OnStateObject->SetActive(QualityManager::QualityLvl() == QualityLvl);
}

}  // namespace Game::GlobalComponent::Quality
