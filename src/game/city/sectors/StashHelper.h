#pragma once

#include "engine/core/Component.h"

namespace Game::GlobalComponent {

/// Authoring shortcut to the stash on the same object.
class StashHelper : public Engine::Component {
public:
    void UpdateObjects();
};

}  // namespace Game::GlobalComponent
