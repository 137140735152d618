/*
 * Passes icon, name, level and colours on to the widgets of one row. The widgets are used without
 * a check, so the template must have them all assigned.
 */
#include "game/player/upgrades/StatItemView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/foundation/localisation/LocalizationManager.h"

using namespace Engine;

namespace Game::Character::Stats {

void StatItemView::SetIcon(Ref<Sprite> icon) {
    m_Icon->Sprite = icon;
}

void StatItemView::SetName(const std::string& name) {
    const auto localization = ::Managers::Localization::LocalizationManager::Instance();
    // The font follows the current language, as the translated text may need other glyphs.
    m_NameLabel->Font = localization->GetFontForCurrentLanguage();
    m_NameLabel->Text = localization->Translate(name);
}

void StatItemView::SetColorPlus(Color color) {
    m_PlusBackground->Tint = color;
}

void StatItemView::SetMaxProgress(int levels) {
    m_ProgressBar->SetRange(0, static_cast<float>(levels));
}

void StatItemView::SetProgress(int level) {
    m_ProgressBar->SetValue(static_cast<float>(level));
}

void StatItemView::SetActivePlus(bool shown) {
    // Hides the whole object that carries the background, not just the image.
    m_PlusBackground->Object().SetActive(shown);
}

}  // namespace Game::Character::Stats
