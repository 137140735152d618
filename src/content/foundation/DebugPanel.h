#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/input/Key.h"

namespace Content {

/// Opens and closes the developers' panel of cheats at a key, which a player is never told of.
class DebugPanelKey : public Engine::Component {
public:
    Engine::Key Key = Engine::Key::F9;
    Engine::Ref<Engine::SceneObject> Panel;

    void EachFrame() override;
};

}  // namespace Content
