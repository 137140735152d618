/*
 * Turns language files into dictionaries and back. InitLocalizationFiles has to run first, because
 * it loads the resources that AvailableLanguages and FillLanguageDictionary work from.
 * RefreshLocalizationFiles loads the resources anew, merges keys into them and writes the results
 * to the user's folder, leaving the loaded set as it was.
 */
#include "game/foundation/localisation/LocalizationFileManager.h"

#include <fstream>

#include "engine/core/Asset.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/system/Application.h"
#include "engine/system/Text.h"
#include "game/foundation/localisation/LocalizationUtils.h"

namespace Managers::Localization {

using namespace Engine;

namespace {

// A backslash and an n, two characters that stand for a line break inside an entry.
constexpr const char* EscapedLineBreak = "\\n";

std::string ResourceName(LanguageType language) {
    // En gives "EnLocalizationFile".
    return EnumName(language) + "LocalizationFile";
}

std::vector<LanguageType> RealLanguages() {
    std::vector<LanguageType> languages = EnumValues<LanguageType>();
    // None is a setting and has no file of its own.
    std::erase(languages, LanguageType::None);
    return languages;
}

}  // namespace

std::vector<LanguageType> LocalizationFileManager::AvailableLanguages() const {
    std::vector<LanguageType> languages;
    for (const auto& [language, file] : files) languages.push_back(language);
    return languages;
}

void LocalizationFileManager::InitLocalizationFiles() {
    for (const LanguageType language : RealLanguages()) {
        // A language without a file is left out, and so is not offered as available.
        if (const auto file = LoadLocalizationFile(language)) files.emplace(language, file);
    }
}

Ref<TextAsset> LocalizationFileManager::LoadLocalizationFile(LanguageType language) const {
    return Resources::Load<TextAsset>(ResourceName(language));
}

void LocalizationFileManager::FillLanguageDictionary(LanguageType language, Dictionary& dictionary) const {
    const Ref<TextAsset>* file = Lookup(files, language);
    if (!file) return;
    try {
        // Parsing ends before the first entry is stored. Keys already in the dictionary are
        // overwritten.
        for (const auto& [key, value] : ParseCSVToDict((*file)->Text)) dictionary[key] = value;
    } catch (const std::exception& error) {
        // The texts then show as the game holds them.
        dictionary.clear();
        Log::Error("The language file {} is damaged: {}", ResourceName(language), error.what());
    }
}

void LocalizationFileManager::RefreshLocalizationFiles(const std::vector<std::string>& allKeys, bool deleteUnusedKeys) {
    for (const LanguageType language : RealLanguages()) {
        const auto file = LoadLocalizationFile(language);
        Dictionary refreshed;
        for (const auto& [key, value] : ParseCSVToDict(file ? file->Text : "")) {
            if (!deleteUnusedKeys || Contains(allKeys, key)) refreshed.emplace(key, value);
        }
        // emplace leaves existing keys alone, so translations survive and only new keys get an
        // empty text.
        for (const std::string& key : allKeys) refreshed.emplace(key, "");
        SaveLocalizationFile(language, ParseDictToCSV(refreshed));
    }
}

void LocalizationFileManager::SaveLocalizationFile(LanguageType language, const std::string& text) {
    // With an empty folder the path below would be relative to the working directory.
    if (Application::UserFolder().empty()) throw std::runtime_error("There is no folder to write language files to");
    const std::filesystem::path path = Application::UserFolder() / (ResourceName(language) + ".csv");
    // Binary mode keeps line ends as "\n" on every platform.
    std::ofstream file(path, std::ios::binary);
    // The flush brings a failed write to light here. A file that did not open fails the same test.
    if (!(file << text << std::flush)) throw std::runtime_error("Cannot write " + path.string());
}

LocalizationFileManager::Dictionary LocalizationFileManager::ParseCSVToDict(const std::string& text) {
    Dictionary dictionary;
    for (const std::string& line : Text::Split(text, '\n')) {
        // This also skips the empty piece after the last line break.
        if (LocalizationUtils::StringIsWhiteSpaces(line)) continue;
        // Escapes are resolved after the split into lines, so a restored break does not cut its
        // entry in two. A line without a semicolon gets an empty text.
        const auto cells = Text::Split(Text::Replace(line, EscapedLineBreak, "\n"), ';');
        if (!dictionary.emplace(cells[0], cells.size() > 1 ? cells[1] : "").second) {
            throw std::runtime_error("Found duplicate key: '" + cells[0] + ".'");
        }
    }
    return dictionary;
}

std::string LocalizationFileManager::ParseDictToCSV(const Dictionary& dictionary) {
    std::string text;
    // Breaks are escaped before the closing one is added, which keeps each entry on one line for
    // ParseCSVToDict.
    for (const auto& [key, value] : dictionary) text += Text::Replace(key + ";" + value, "\n", EscapedLineBreak) + "\n";
    return text;
}

}  // namespace Managers::Localization
