#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/minigames/framework/GambleState.h"

namespace Code::Game::Gambles::UI {

class ViewGambleResult;

/// Shows the result panel and the way out between plays, and hides them during one.
class UiGambleManager : public Engine::Component {
public:
    Engine::Ref<ViewGambleResult> viewGambleResult;
    Engine::Ref<Engine::SceneObject> viewGambleBG;
    Engine::Ref<Engine::SceneObject> viewBackButton;
    Engine::Ref<Engine::AudioSource> coinsSound;
    float coinsSoundDelay = 0.0f;  ///< Real seconds.

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void FollowState(GambleState state);
    Engine::Routine PlayCoins();
};

}  // namespace Code::Game::Gambles::UI
