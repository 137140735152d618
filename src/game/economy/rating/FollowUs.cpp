/*
 * Opens the social pages and pays a single bonus for the first one opened, whichever it is. The
 * saved flag decides both the payment and the text shown. ChangeText picks the key, and
 * TranslateText turns it into a label, either at once or when the localisation reports that it is
 * ready.
 */
#include "game/economy/rating/FollowUs.h"

#include "engine/system/Links.h"
#include "engine/ui/Label.h"
#include "game/foundation/localisation/LocalizationManager.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/player/progress/PlayerInfoManager.h"

namespace Game::FollowUs {

using namespace Engine;
using ::Managers::Localization::LocalizationManager;

namespace {

constexpr const char* BonusKey = "SocialBonus";

}  // namespace

bool FollowUs::BonusUsed() {
    return BaseProfile::ResolveValue(BonusKey, false);
}

void FollowUs::SetBonusUsed(bool value) {
    // The value comes before the key here, the reverse of ResolveValue.
    BaseProfile::StoreValue(value, BonusKey);
}

void FollowUs::WhenEnabled() {
    // Covers the case where ChangeText ran too early to translate: keyString is already set by
    // then, and this event finishes the job.
    LocalizationManager::OnLocalizationIsReady.Add(this, &FollowUs::TranslateText);
}

void FollowUs::WhenStarted() {
    ChangeText();
}

void FollowUs::WhenDisabled() {
    LocalizationManager::OnLocalizationIsReady.RemoveAll(this);
}

void FollowUs::openVkPage() {
    OpenPage(vkLink);
}

void FollowUs::openFBPage() {
    OpenPage(fbLink);
}

void FollowUs::openYouTubePage() {
    OpenPage(youTubeLink);
}

void FollowUs::OpenPage(const std::string& link) {
    Links::Open(link);
    // The three pages share one flag, so opening a second page pays nothing more. The flag is
    // stored before the money is added.
    if (!BonusUsed()) {
        SetBonusUsed(true);
        Character::PlayerInfoManager::Instance()->ChangeInfoValue(Character::PlayerInfoType::Money, bonus);
    }
    ChangeText();
}

void FollowUs::ChangeText() {
    // The amount is written into the key itself, so changing the bonus field does not change this
    // text.
    keyString = BonusUsed() ? "Follow us" : "Follow us to get bonuses 15000 money";
    const auto localization = LocalizationManager::Instance();
    if (localization && localization->IsReady()) TranslateText();
}

void FollowUs::TranslateText() {
    // The event can come before WhenStarted has chosen a key.
    if (keyString.empty()) return;
    const auto localization = LocalizationManager::Instance();
    SetTextAndFont(localization->Translate(keyString), localization->GetFontForCurrentLanguage());
}

void FollowUs::SetTextAndFont(const std::string& text, Ref<Gui::Font> font) {
    bonusText->Text = text;
    bonusText->Font = font;
}

}  // namespace Game::FollowUs
