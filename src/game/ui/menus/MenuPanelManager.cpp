/*
 * Closes the current panel, activates the next and remembers it. OpenPanel ignores a request for
 * the panel already open and sets the open flag; SwitchPanel answers the same request by going to
 * FirstOpen, and leaves the flag off.
 */
#include "game/ui/menus/MenuPanelManager.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/system/Application.h"
#include "game/foundation/save/BaseProfile.h"

using namespace Engine;

namespace {

void SetOpenFlag(Animator& panel, bool open) {
    // An animator that isn't ready is skipped, and its flag stays as it was.
    if (panel.IsInitialized() && panel.HasGraph()) panel.SetBool(MenuPanelManager::AnimKey, open);
}

}  // namespace

void MenuPanelManager::OpenPanel(Ref<Animator> panelAnimator) {
    if (panelAnimator != _currentPanelAnimator) ChangeTo(panelAnimator, true);
}

void MenuPanelManager::SwitchPanel(Ref<Animator> switchPanel) {
    ChangeTo(switchPanel == _currentPanelAnimator ? FirstOpen : switchPanel, false);
}

void MenuPanelManager::ChangeTo(Ref<Animator> panel, bool playOpening) {
    if (_currentPanelAnimator) {
        SetOpenFlag(*_currentPanelAnimator, false);
        _currentPanelAnimator->Object().SetActive(false);
    }
    if (panel) {
        // Activation comes before the flag, because SetOpenFlag skips an animator that isn't
        // initialized yet.
        panel->Object().SetActive(true);
        SetOpenFlag(*panel, playOpening);
    }
    // A null panel is accepted: the current one closes and none is open afterwards.
    _currentPanelAnimator = panel;
    if (const auto click = GetComponent<AudioSource>(); click && click->IsActiveAndEnabled()) click->Play();
}

void MenuPanelManager::ResetSaves() {
    BaseProfile::ClearBaseProfileWithoutSystemSettings();
}

void MenuPanelManager::ExitApplication() {
    Application::Quit();
}

void MenuPanelManager::WhenStarted() {
    // A panel opened before this point is kept.
    if (FirstOpen && !_currentPanelAnimator) OpenPanel(FirstOpen);
}
