#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Game::PickUps {
class PickUp;
}

namespace Kr::Scripts {

/// Drops a pickup where it stands and tells when it is taken.
class DropItem : public Engine::Component {
public:
    Engine::Ref<Game::PickUps::PickUp> itemDrop;
    Engine::Ref<Engine::SceneObject> parent;
    Engine::Event<> PickUpEvent;

    void Drop();
    /// Drops when given true.
    void SetActive(bool value);
};

}  // namespace Kr::Scripts
