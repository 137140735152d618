/*
 * Declares a widget that follows playerData while enabled; its references must be set before that.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

class PlayerDataVariable;

namespace Kr::Scripts {

/// Shows the player's level and experience.
class PlayerInfoDisplayUI : public Engine::Component {
public:
    Engine::Ref<PlayerDataVariable> playerData;
    Engine::Ref<Engine::Gui::Image> expSlide;
    Engine::Ref<Engine::Gui::Label> level;
    Engine::Ref<Engine::Gui::Label> exp;

    void UpdateView();
    // Forwards to PlayerManager, so the thresholds here are rounded by its rule.
    static float RoundUp(float input);

    void WhenEnabled() override;
    void WhenDisabled() override;
};

}  // namespace Kr::Scripts
