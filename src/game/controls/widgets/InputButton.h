#pragma once

#include <string>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::GlobalComponent {

/// Clicks the button on its object when a virtual button goes down, while a finger could reach that button.
class InputButton : public Engine::Component {
public:
    std::string InputButtonName;

    void EachFrame() override;

private:
    Engine::Ref<Engine::Gui::Button> button;
};

}  // namespace Game::GlobalComponent
