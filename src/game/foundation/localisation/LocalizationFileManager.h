#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Containers.h"
#include "engine/core/Ref.h"
#include "game/foundation/localisation/LanguageType.h"

namespace Managers::Localization {

/// Reads and writes the language files: one "key;value" per line.
class LocalizationFileManager {
public:
    using Dictionary = Engine::OrderedMap<std::string, std::string>;

    std::vector<LanguageType> AvailableLanguages() const;

    void InitLocalizationFiles();
    Engine::Ref<Engine::TextAsset> LoadLocalizationFile(LanguageType language) const;
    /// Adds the language's file. A damaged file adds nothing and is logged, so that the texts show as the game holds
    /// them.
    void FillLanguageDictionary(LanguageType language, Dictionary& dictionary) const;
    void RefreshLocalizationFiles(const std::vector<std::string>& allKeys, bool deleteUnusedKeys);
    /// Writes into the player's folder, since the game's own files are read-only. Throws when it cannot.
    void SaveLocalizationFile(LanguageType language, const std::string& text);
    /// Throws for a key that appears twice.
    static Dictionary ParseCSVToDict(const std::string& text);
    static std::string ParseDictToCSV(const Dictionary& dictionary);

private:
    Engine::OrderedMap<LanguageType, Engine::Ref<Engine::TextAsset>> files;
};

}  // namespace Managers::Localization
