/*
 * Runs the single manager that holds the current language and its translations. On waking it loads
 * the language files and applies the stored choice through ChangeLanguage, which refills the
 * dictionary, tells the listeners and stores the choice. Translate cuts a text into keys and looks
 * them up; a key it cannot find is noted in unusedKeys, which WriteUnusedKeys can write to the
 * language files.
 */
#include "game/foundation/localisation/LocalizationManager.h"

#include "engine/core/EnumNames.h"
#include "engine/system/Device.h"
#include "engine/system/Text.h"
#include "engine/ui/Font.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/save/BaseProfile.h"

namespace Managers::Localization {

using namespace Engine;

namespace {

const std::map<LanguageType, std::string> languageNames{
    {LanguageType::None, "Auto"}, {LanguageType::En, "English"}, {LanguageType::Ru, "Русский"}};
const std::map<std::string, LanguageType> systemLanguagesDictionary{{"en", LanguageType::En}, {"ru", LanguageType::Ru}};

}  // namespace

void LocalizationManager::WhenAwake() {
    // A second manager removes itself and returns before it loads files or changes the language.
    if (instance) {
        Destroy(this);
        return;
    }
    instance = this;
    Object().SetParent(nullptr);
    Object().KeepAcrossScenes();

    for (const LanguageParameters& parameters : SpecificParameters) {
        if (!typeToParameters.emplace(parameters.LanguageType, parameters).second) {
            throw std::invalid_argument("A language is listed twice: " + EnumName(parameters.LanguageType));
        }
    }
    fileManager.InitLocalizationFiles();
    // A stored number that names no language is damaged, which counts as the automatic choice.
    const LanguageType stored = BaseProfile::ResolveValue(LanguageKey, LanguageType::None);
    ChangeLanguage(Contains(EnumValues<LanguageType>(), stored) ? stored : LanguageType::None);
}

std::string LocalizationManager::Translate(const std::string& text) {
    if (!localizationEnabled) return text;
    // The list is a member that lives on between calls, so the pieces of the previous text have to
    // go first.
    keysList.clear();
    LocalizationUtils::SplitTextOnKeys(text, keysList, false);

    std::string translated;
    for (const std::string& key : keysList) {
        // Blank pieces are copied as they are, which keeps the spacing between keys.
        if (LocalizationUtils::StringIsWhiteSpaces(key)) {
            translated += key;
        } else if (const std::string* value = Lookup(translations, key)) {
            translated += *value;
        } else {
            // One missing key gives back the whole original text, so no half-translated mixture
            // appears. The key is noted once, and the keys after it are not looked at in this
            // call.
            if (!Contains(unusedKeys, key)) unusedKeys.push_back(key);
            return text;
        }
    }
    // Files with Windows line ends leave a "\r" at the end of a value, since lines are split at
    // "\n" alone.
    return Text::Replace(Text::Replace(translated, "\r", ""), "\\n", "\n");
}

void LocalizationManager::ChangeLanguage(LanguageType newLanguage) {
    currentLanguage = newLanguage == LanguageType::None ? GetAutoLanguage() : newLanguage;
    // Filling only adds and overwrites, so texts of the previous language would remain without
    // this.
    translations.clear();
    fileManager.FillLanguageDictionary(currentLanguage, translations);
    // Raised after the dictionary is filled, so listeners can translate at once.
    OnLocalizationIsReady.Raise();
    isReady = true;
    // Stores the choice and not the language it led to: None stays None and follows the device
    // again at the next start.
    BaseProfile::StoreValue(newLanguage, LanguageKey);
}

LanguageType LocalizationManager::GetAutoLanguage() const {
    return ParseSystemLanguageToLanguageType(Device::Facts().Language);
}

Ref<Gui::Font> LocalizationManager::GetFontForCurrentLanguage() const {
    return GetFontForLanguage(currentLanguage);
}

Ref<Gui::Font> LocalizationManager::GetFontForLanguage(LanguageType language) const {
    const auto found = typeToParameters.find(language);
    // The standard font serves a language without parameters as well as one whose parameters name
    // no font.
    return found != typeToParameters.end() && found->second.LanguageFont ? found->second.LanguageFont : standardFont;
}

std::vector<LanguageType> LocalizationManager::GetAvailableLanguages() const {
    return fileManager.AvailableLanguages();
}

std::string LocalizationManager::GetLanguageName(LanguageType language) const {
    if (!languageNames.contains(language)) {
        throw std::invalid_argument(fmt::format("Not found language name for type: '{0}'.", EnumName(language)));
    }
    return languageNames.at(language);
}

void LocalizationManager::WriteUnusedKeys() {
    // Passing false keeps the other keys in the files; the noted ones are added with empty texts.
    if (WriteUnusedKeysInFiles && !unusedKeys.empty()) fileManager.RefreshLocalizationFiles(unusedKeys, false);
}

LanguageType LocalizationManager::ParseSystemLanguageToLanguageType(const std::string& systemLanguage) {
    const auto found = systemLanguagesDictionary.find(systemLanguage);
    // A code that is not in the table, such as "de", gives English.
    return found == systemLanguagesDictionary.end() ? LanguageType::En : found->second;
}

}  // namespace Managers::Localization
