#pragma once

#include "engine/core/Component.h"

namespace Game::NPCsWave {

/// The barriers around a wave's arena, which are this object's children.
class Borders : public Engine::Component {
public:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    void Show(bool shown);
};

}  // namespace Game::NPCsWave
