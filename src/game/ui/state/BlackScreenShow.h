#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Blacks the screen out during a teleport to a property.
class BlackScreenShow : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Image> BlackScreen;

    void EachFrame() override;

private:
    Engine::Routine Fade();
};
