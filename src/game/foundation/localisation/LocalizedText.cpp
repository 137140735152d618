#include "game/foundation/localisation/LocalizedText.h"

#include "engine/ui/Font.h"
#include "engine/ui/Label.h"
#include "game/foundation/localisation/LocalizationManager.h"

namespace Managers::Localization {

using namespace Engine;

void LocalizedText::WhenAwake() {
    uiText = GetComponent<Gui::Label>();
    keyString = shownText = uiText->Text;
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
    if (!manager) return;
    // A view that has written the label since holds the text now: a name or an amount stays as it is, and a text
    // that the language file knows is put in the language.
    if (uiText->Text != shownText) keyString = uiText->Text;
    SetTextAndFont(manager->Translate(keyString), manager->GetFontForCurrentLanguage());
}

std::string LocalizedText::GetText() const {
    return uiText->Text;
}

void LocalizedText::SetTextAndFont(const std::string& text, Ref<Gui::Font> font) {
    uiText->Text = shownText = text;
    uiText->Font = font;
}

}  // namespace Managers::Localization
