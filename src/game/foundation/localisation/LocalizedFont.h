#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Managers::Localization {

class LocalizationManager;

/// Gives the label on its object the current language's font.
class LocalizedFont : public Engine::Component {
public:
    Engine::Ref<LocalizationManager> localizationManager;

    void PostResolved();
    void ApplyFont();

private:
    Engine::Ref<Engine::Gui::Label> uiText;
};

}  // namespace Managers::Localization
