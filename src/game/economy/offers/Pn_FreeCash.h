#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Hands out free gems in five rising steps.
class Pn_FreeCash : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Gui::Button>> btn_cash;  ///< One for each step.

    void LoadBtn();
    void Btn_Cash();
    void Complete();

    void WhenEnabled() override;
};
