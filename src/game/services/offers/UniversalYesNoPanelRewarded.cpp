/*
 * Asks a yes-or-no question and pauses the game for as long as it is open. DisplayOffer fills the
 * panel and stores the two actions; yes runs its action after a rewarded video, no after another
 * ad unit. Both go through Answer, which closes the panel and drops the actions.
 */
#include "game/services/offers/UniversalYesNoPanelRewarded.h"

#include "engine/core/Log.h"
#include "engine/system/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rectangle.h"
#include "game/foundation/localisation/LocalizationManager.h"
#include "game/foundation/settings/GameplayUtils.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/offers/AdOffers.h"
#include "game/ui/styling/PaletteColor.h"

using namespace Engine;

namespace Game::UI {

void UniversalYesNoPanelRewarded::WhenAwake() {
    Instance = this;
}

void UniversalYesNoPanelRewarded::DisplayOffer(const std::string& header, const std::string& message,
                                               std::function<void()> onYesAction, bool revertButtonsColor,
                                               std::function<void()> onNoAction, bool disableYesBitton) {
    m_MasterBackground->Tint = (revertButtonsColor ? m_SlaveColor : m_MasterColor)->Color();
    m_SlaveBackground->Tint = (revertButtonsColor ? m_MasterColor : m_SlaveColor)->Color();
    Content->Object().SetActive(true);
    HeaderContent->Object().SetActive(!header.empty());

    const auto localization = ::Managers::Localization::LocalizationManager::Instance();
    HeaderText->Font = MessageText->Font = localization->GetFontForCurrentLanguage();
    HeaderText->Text = Text::ToUpper(localization->Translate(header));
    MessageText->Text = localization->Translate(message);

    currentYesAction = std::move(onYesAction);
    currentNoAction = std::move(onNoAction);
    YesButton->Interactable = !disableYesBitton;
    // A pause that was already in force belongs to someone else, so the flag is left alone and
    // HidePanel will not end that pause.
    if (GameplayUtils::OnPause()) return;
    GameplayUtils::PauseGame();
    timeWasFrozen = true;
}

void UniversalYesNoPanelRewarded::DisplayOffer(const std::string& message, std::function<void()> onYesAction,
                                               bool revertButtonsColor) {
    // The empty header hides the header area, and the empty no action makes "no" simply close the
    // panel.
    DisplayOffer("", message, std::move(onYesAction), revertButtonsColor, {}, false);
}

void UniversalYesNoPanelRewarded::YesClick() {
    AdOffers::Watch(this, "RW_UnlockSlot_Yes", [this] { Answer(currentYesAction); });
}

void UniversalYesNoPanelRewarded::NoClick() {
    AdsManager::instance->ShowAdUnit(Guarded(this, [this] { Answer(currentNoAction); }), "FA_UlockSlot_No");
}

// Taken by value, so the action stays alive while it runs even if it calls HidePanel, which clears
// the stored members.
void UniversalYesNoPanelRewarded::Answer(std::function<void()> action) {
    // The game must resume even when the action fails.
    if (action) Shielded(this, "the answer to an offer", action);
    HidePanel();
}

void UniversalYesNoPanelRewarded::HidePanel() {
    // The exchange resets the flag as it is read, so a second call does not resume the game again.
    if (std::exchange(timeWasFrozen, false)) GameplayUtils::ResumeGame();
    Content->Object().SetActive(false);
    currentYesAction = nullptr;
    currentNoAction = nullptr;
}

}  // namespace Game::UI
