#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Game::Shop {

/// The movements that the info panels share. They run on real time, as the shops stop the game's clock.
class PanelMotion {
public:
    /// Units that a panel travels while it fades.
    static constexpr float SlideDistance = 50.0f;

    /// One frame further towards 1 when opening, else towards 0.
    static float Advance(float progress, bool opening, float speed);
    static void EaseBar(Engine::Ref<Engine::Gui::Slider> bar, float target, float speed);
};

}  // namespace Game::Shop
