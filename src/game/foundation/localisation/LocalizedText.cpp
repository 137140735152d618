#include "game/foundation/localisation/LocalizedText.h"

#include "engine/ui/Font.h"
#include "engine/ui/Label.h"
#include "game/foundation/localisation/LocalizationManager.h"

namespace Managers::Localization {

using namespace Engine;

void LocalizedText::WhenAwake() {
    uiText = GetComponent<Gui::Label>();
    keyString = uiText->Text;
}

void LocalizedText::WhenEnabled() {
    LocalizationManager::OnLocalizationIsReady.Add(this, &LocalizedText::TranslateText);
    if (const auto manager = LocalizationManager::Instance(); manager && manager->IsReady()) TranslateText();
}

void LocalizedText::WhenDisabled() {
    LocalizationManager::OnLocalizationIsReady.RemoveAll(this);
}

void LocalizedText::TranslateText() {
    const auto manager = LocalizationManager::Instance();
    SetTextAndFont(manager->Translate(keyString), manager->GetFontForCurrentLanguage());
}

std::string LocalizedText::GetText() const {
    return uiText->Text;
}

void LocalizedText::SetTextAndFont(const std::string& text, Ref<Gui::Font> font) {
    uiText->Text = text;
    uiText->Font = font;
}

}  // namespace Managers::Localization
