#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::GlobalComponent::Qwest {

/// Shows the distance to the spied car and how much of the spying is done.
class SpyingSlider : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Slider> slider;
    Engine::Ref<Engine::Animator> blinker;
    Engine::Ref<Engine::Gui::Label> percentTextComponent;

    void SetValue(float value, float complete);

private:
    int percentOfCompleteness = 0;
};

}  // namespace Game::GlobalComponent::Qwest
