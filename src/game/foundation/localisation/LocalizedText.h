#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Managers::Localization {

/// Translates the label on its object, whose first text is the key, and again whenever the language changes.
class LocalizedText : public Engine::Component {
public:
    void TranslateText();
    std::string GetText() const;
    void SetTextAndFont(const std::string& text, Engine::Ref<Engine::Gui::Font> font);

    void WhenAwake() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Engine::Ref<Engine::Gui::Label> uiText;
    std::string keyString;
    std::string shownText;  ///< What this last put on the label.
};

}  // namespace Managers::Localization
