#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace UI::Views {

/// The drop-down list that chooses the language.
class LanguageView : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Dropdown> languageDropdown;

    void SetLanguage();

    void WhenStarted() override;
};

}  // namespace UI::Views
