/*
 * Shows an offer, waits for an answer and runs the action stored for the pressed button.
 * DisplayOffer fills the panel and keeps both actions; YesClick and NoClick pass theirs to Answer,
 * which runs it and then calls HidePanel. HidePanel drops the actions and resumes the game only if
 * timeWasFrozen says that this panel paused it.
 */
#include "game/ui/dialogs/UniversalYesNoPanel.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/system/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/foundation/localisation/LocalizationManager.h"
#include "game/foundation/settings/GameplayUtils.h"
#include "game/ui/styling/PaletteColor.h"

namespace Game::UI {

using namespace Engine;
using Managers::Localization::LocalizationManager;

void UniversalYesNoPanel::DisplayOffer(const std::string& header, const std::string& message,
                                       std::function<void()> onYesAction, bool revertButtonsColor,
                                       std::function<void()> onNoAction, bool disableYesBitton) {
    m_MasterBackground->Tint = (revertButtonsColor ? m_SlaveColor : m_MasterColor)->Color();
    m_SlaveBackground->Tint = (revertButtonsColor ? m_MasterColor : m_SlaveColor)->Color();
    Content->Object().SetActive(true);
    HeaderContent->Object().SetActive(!header.empty());

    const auto localization = LocalizationManager::Instance();
    // Upper-casing comes before the lookup, so the header "Quit" is translated under the key
    // "QUIT".
    if (!header.empty()) HeaderText->Text = localization->Translate(Text::ToUpper(header));
    MessageText->Text = localization->Translate(message);
    HeaderText->Font = MessageText->Font = localization->GetFontForCurrentLanguage();

    currentYesAction = std::move(onYesAction);
    currentNoAction = std::move(onNoAction);
    YesButton->Interactable = !disableYesBitton;

    // A game that already stands still is left alone, so closing the panel won't end a pause begun
    // elsewhere. The flag is never cleared here, so an offer that replaces another still ends in a
    // resume.
    if (Time::Scale() != 0) {
        GameplayUtils::PauseGame();
        timeWasFrozen = true;
    }
}

void UniversalYesNoPanel::DisplayOffer(const std::string& message, std::function<void()> onYesAction,
                                       bool revertButtonsColor) {
    DisplayOffer({}, message, std::move(onYesAction), revertButtonsColor);
}

void UniversalYesNoPanel::YesClick() {
    Answer(currentYesAction);
}

void UniversalYesNoPanel::NoClick() {
    Answer(currentNoAction);
}

// The action is taken by value, so it stays alive even if it calls HidePanel, which clears the
// stored one.
void UniversalYesNoPanel::Answer(std::function<void()> action) {
    // The game must resume even when the action fails.
    if (action) Shielded(this, "the answer to an offer", action);
    HidePanel();
}

void UniversalYesNoPanel::HidePanel() {
    // Clearing the flag in the same step keeps a second call from resuming again.
    if (std::exchange(timeWasFrozen, false)) GameplayUtils::ResumeGame();
    Content->Object().SetActive(false);
    currentYesAction = nullptr;
    currentNoAction = nullptr;
}

void UniversalYesNoPanel::WhenAwake() {
    instance = this;
}

}  // namespace Game::UI
