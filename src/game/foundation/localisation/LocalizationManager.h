/*
 * Declares the access point that gives components their texts and fonts in the current language. A
 * component reads Instance, which may still be empty, and calls Translate and
 * GetFontForCurrentLanguage. LocalizedText shows the order needed: it subscribes to
 * OnLocalizationIsReady when enabled and also checks IsReady, because the event may have fired
 * before it began to listen.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/core/Containers.h"
#include "engine/core/Event.h"
#include "game/foundation/localisation/LanguageType.h"
#include "game/foundation/localisation/LocalizationFileManager.h"

namespace Managers::Localization {

struct LanguageParameters {
    // The type is written with its namespaces because the member has the same name, which hides
    // the type inside this struct.
    Managers::Localization::LanguageType LanguageType{};
    Engine::Ref<Engine::Gui::Font> LanguageFont;
};

using LocalizationIsReady = Engine::Event<>;

/// Keeps the current language, and translates texts and chooses fonts for it.
class LocalizationManager : public Engine::Component {
public:
    /// In the profile: the language last asked for.
    static constexpr const char* LanguageKey = "LocalizationCurrentLanguage";

    // Static, so that a component can subscribe before any manager has woken. A subscriber removes
    // itself when it is disabled, as LocalizedText does.
    static inline LocalizationIsReady OnLocalizationIsReady;

    std::vector<LanguageParameters> SpecificParameters;
    bool WriteUnusedKeysInFiles = false;
    Engine::Ref<Engine::Gui::Font> standardFont;

    // Empty until a manager has been stored, so callers test the result before using it.
    static Engine::Ref<LocalizationManager> Instance() { return instance; }
    bool IsReady() const { return isReady; }
    LanguageType GetCurrentLanguageType() const { return currentLanguage; }

    std::string Translate(const std::string& text);
    void ChangeLanguage(LanguageType newLanguage);
    LanguageType GetAutoLanguage() const;
    Engine::Ref<Engine::Gui::Font> GetFontForCurrentLanguage() const;
    Engine::Ref<Engine::Gui::Font> GetFontForLanguage(LanguageType language) const;
    std::vector<LanguageType> GetAvailableLanguages() const;
    std::string GetLanguageName(LanguageType language) const;
    void WriteUnusedKeys();
    /// Takes the device's two-letter language code.
    static LanguageType ParseSystemLanguageToLanguageType(const std::string& systemLanguage);

    void WhenAwake() override;

private:
    static inline Engine::Ref<LocalizationManager> instance;
    Engine::OrderedMap<std::string, std::string> translations;
    Engine::OrderedMap<LanguageType, LanguageParameters> typeToParameters;
    std::vector<std::string> keysList;
    std::vector<std::string> unusedKeys;
    LocalizationFileManager fileManager;
    LanguageType currentLanguage = LanguageType::None;
    bool isReady = false;
    bool localizationEnabled = true;
};

}  // namespace Managers::Localization
