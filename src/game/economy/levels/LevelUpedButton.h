#pragma once

#include "engine/core/Component.h"

namespace Game::UI {

/// Shows itself while there are upgrade points to spend.
class LevelUpedButton : public Engine::Component {
public:
    void Activator(int points);

    void WhenAwake() override;
};

}  // namespace Game::UI
