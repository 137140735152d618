#pragma once

#include "engine/core/Component.h"

namespace Kr::Scripts {

/// Sets the side missions up as the scene wakes.
class SideQuestManager : public Engine::Component {
public:
    void WhenAwake() override;
};

}  // namespace Kr::Scripts
