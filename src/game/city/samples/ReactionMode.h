#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Sets a sample character up for the mode that `SwapModeButton` has chosen.
class ReactionMode : public Engine::Component {
public:
    Engine::Ref<Engine::Renderer> renderDefault;  ///< All that shows while everything is off.

    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void ApplyMode();
    void SwitchOptimizer(bool on);
};
