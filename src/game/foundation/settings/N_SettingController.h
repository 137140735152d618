/*
 * Ties each settings page to a panel object, so that a page number from a click can select the
 * panel to show.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

// The values serve as indexes into settingPanel and as the numbers given to OnClickChange, so
// their order must match both.
enum class StateSetting { Game, Sound, Controls };

struct SettingPanel {
    Engine::Ref<Engine::SceneObject> Panel;
};

/// Switches between the pages of the in-game settings.
class N_SettingController : public Engine::Component {
public:
    StateSetting stateSetting = StateSetting::Game;
    std::vector<SettingPanel> settingPanel;  ///< By StateSetting.

    void OnClickChange(int page);

    void WhenStarted() override;

private:
    void ChangeUI(StateSetting state);
};
