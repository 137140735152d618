/*
 * Fills one achievement row, with a separate setter for each part. The setters write straight to
 * the widgets and keep no state, so a row that is used again shows old content wherever a setter
 * was not called. All the widget references must be set beforehand.
 */
#include "game/economy/achievement_views/AchievementPanelItem.h"

#include "engine/system/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/foundation/localisation/LocalizationManager.h"

namespace Game::GameAchievements {

using namespace Engine;

void AchievementPanelItem::SetTitle(const std::string& value) {
    // The title is shown as given, so the caller translates it; SetInfo takes a localisation key
    // instead.
    m_Title->Text = Text::ToUpper(value);
}

void AchievementPanelItem::SetInfo(const std::string& value) {
    const auto localization = ::Managers::Localization::LocalizationManager::Instance();
    m_Info->Text = Text::ToUpper(localization->Translate(value));
    // The font follows the language, since one font may lack another script's letters.
    m_Info->Font = localization->GetFontForCurrentLanguage();
}

void AchievementPanelItem::SetAchieveIcon(Ref<Sprite> icon, Color color) {
    m_IconAchieve->Sprite = icon;
    m_IconAchieve->Tint = color;
}

void AchievementPanelItem::SetActivateProgressBar(bool value) {
    m_SliderProgress->Object().SetActive(value);
    m_LabelProgress->Object().SetActive(value);
    // The description goes along with the bar, so a row without progress shows neither.
    m_Info->Object().SetActive(value);
}

void AchievementPanelItem::SetProgress(int current, int max) {
    m_SliderProgress->Interactable = false;
    // The range comes before the value, so the value is never set against an earlier maximum.
    m_SliderProgress->SetRange(0, static_cast<float>(max));
    m_SliderProgress->SetValue(static_cast<float>(current));
    // The label takes the numbers as they are, for example 3/10.
    m_LabelProgress->Text = fmt::format("{}/{}", current, max);
}

void AchievementPanelItem::SetReward(Ref<Sprite> icon, Color coloricon, const std::string& value, Color colortext) {
    m_IconReward->Sprite = icon;
    m_IconReward->Tint = coloricon;
    m_LabelReward->Text = value;
    m_LabelReward->Tint = colortext;
}

void AchievementPanelItem::SetViewColor(Color col) {
    m_BackgroundReward->Tint = col;
    m_SliderFill->Tint = col;
}

void AchievementPanelItem::SetActivateCompliteIcon(bool value) {
    m_CompliteIcon->SetActive(value);
}

}  // namespace Game::GameAchievements
