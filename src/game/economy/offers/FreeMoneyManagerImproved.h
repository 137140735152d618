#pragma once

#include "engine/Forward.h"
#include "game/economy/offers/FreeMoneyManager.h"

namespace Game::GlobalComponent {

/// A free-money button that goes away, or dead, once pressed.
class FreeMoneyManagerImproved : public FreeMoneyManager {
public:
    bool HideOnDeactivate = false;

    void ButtonClick() override;

    void WhenAwake() override;

private:
    Engine::Ref<Engine::Gui::Button> button;
};

}  // namespace Game::GlobalComponent
