#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/foundation/audio/SoundManager.h"

/// A toggle that switches sound or music on and off.
class SoundButtonToggle : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Slider> ValueSlider;  ///< Optional.
    Game::Managers::SoundManager::SoundType Type_{};

    void ToggleAction(bool isChecked);

    void WhenAwake() override;
    void WhenStarted() override;

private:
    void ShowVolume(float value);
};
