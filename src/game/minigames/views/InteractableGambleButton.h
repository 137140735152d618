#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/minigames/framework/GambleState.h"

namespace Code::Game::Gambles {

class BetManager;

enum class GambleButtonType { BetStep, BetMax, Spin, Help };

/// Keeps a casino button usable only while pressing it makes sense.
class InteractableGambleButton : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Button> button;
    Engine::Ref<Engine::Gui::Label> text;  ///< Only the bet step button needs one.
    GambleButtonType gambleButtonType = GambleButtonType::BetStep;
    Engine::Ref<BetManager> betManager;

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void Refresh();
    void FollowState(GambleState state);
};

}  // namespace Code::Game::Gambles
