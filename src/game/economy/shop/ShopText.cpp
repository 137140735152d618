/*
 * Turns shop texts into label text in the current language, falling back to the text as given when
 * there is no localization manager.
 */
#include "game/economy/shop/ShopText.h"

#include "engine/system/Text.h"
#include "engine/ui/Label.h"
#include "game/foundation/localisation/LocalizationManager.h"

using namespace Engine;
using Managers::Localization::LocalizationManager;

namespace Game::Shop {

std::string ShopText::Translate(const std::string& text) {
    const auto localization = LocalizationManager::Instance();
    return localization ? localization->Translate(text) : text;
}

// Capitals are applied after translation, so the lookup still sees the text in its original case.
std::string ShopText::Heading(const std::string& text) {
    return Text::ToUpper(Translate(text));
}

// Only the caption is translated; the value is inserted as given.
std::string ShopText::Fact(const std::string& caption, const std::string& value) {
    return Heading(caption) + "<color=orange>" + value + "</color>";
}

void ShopText::Show(Ref<Gui::Label> label, const std::string& text) {
    if (!label) return;
    label->Text = text;
    if (const auto localization = LocalizationManager::Instance())
        label->Font = localization->GetFontForCurrentLanguage();
}

}  // namespace Game::Shop
