#pragma once

#include <functional>

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Game::GlobalComponent::Quality {

/// Covers the screen while a slow change of settings is applied.
class WaitingPanelController : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> PanelWaiting;

    static Engine::Ref<WaitingPanelController> Instance();
    void StartWaiting(std::function<void()> callback);

    void WhenAwake() override;

private:
    Engine::Routine Cover(std::function<void()> callback);

    static inline Engine::Ref<WaitingPanelController> instance;
};

}  // namespace Game::GlobalComponent::Quality
