/*
 * Fills a drop-down with the available languages and hands the chosen index to the localisation
 * manager as a language. The manager must exist and have loaded its files before the list is
 * built.
 */
#include "game/foundation/localisation/LanguageView.h"

#include "engine/system/Text.h"
#include "engine/ui/Dropdown.h"
#include "game/foundation/localisation/LocalizationManager.h"
#include "game/foundation/save/BaseProfile.h"

namespace UI::Views {

using Managers::Localization::LanguageType;
using Managers::Localization::LocalizationManager;

void LanguageView::WhenStarted() {
    // An option's index is the number of its language.
    const auto manager = LocalizationManager::Instance();
    // AUTO takes index 0, the number of None.
    languageDropdown->Options = {"AUTO"};
    for (const LanguageType language : manager->GetAvailableLanguages()) {
        languageDropdown->Options.push_back(Engine::Text::ToUpper(manager->GetLanguageName(language)));
    }
    // Reads the stored choice and not the language in use, so an automatic choice still shows as
    // AUTO.
    languageDropdown->SetValue(
        static_cast<int>(BaseProfile::ResolveValue(LocalizationManager::LanguageKey, LanguageType::None)));
}

void LanguageView::SetLanguage() {
    LocalizationManager::Instance()->ChangeLanguage(static_cast<LanguageType>(languageDropdown->Value()));
}

}  // namespace UI::Views
