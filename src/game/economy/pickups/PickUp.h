#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/ui/hud/MessageType.h"

namespace Game::PickUps {

/// Base of the things that the hero collects by walking into them.
class PickUp : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> RotateCenter;
    Engine::Event<> onPickUp;
    std::function<void()> onPickUpCallBack;  ///< Set by whoever dropped it; lasts for one take.

    /// An override does its own part first and calls this last.
    virtual void TakePickUp();

    void EachFrame() override;
    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;

protected:
    /// Writes a line into the HUD's log.
    static void Announce(GlobalComponent::MessageType type, const std::string& text);
};

}  // namespace Game::PickUps
