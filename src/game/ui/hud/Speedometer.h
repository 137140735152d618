#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Kr::Scripts {

/// Shows the speed of the player's vehicle.
class Speedometer : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Label> speedText;

    void EachFrame() override;

    void WhenQuitting() override;

private:
    bool quitting = false;
};

}  // namespace Kr::Scripts
