#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Lists its button among the back buttons while it is enabled.
class BackButton : public Engine::Component {
public:
    static inline std::vector<Engine::Ref<Engine::Gui::Button>> s_Buttons;

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    Engine::Ref<Engine::Gui::Button> _button;
};
