#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/foundation/updates/SlowUpdateProc.h"

namespace Game::PickUps {

/// Base of the things that the hero collects by walking into them.
class PickUp : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> RotateCenter;
    Engine::Event<> onPickUp;
    std::function<void()> onPickUpCallBack;  ///< Set by whoever dropped it.

    /// An override does its own part first and calls this last.
    virtual void TakePickUp();

private:
    GlobalComponent::SlowUpdateProc slowUpdateProc;
};

}  // namespace Game::PickUps
