#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Sends a glint over an image or sprite again and again.
class Shining : public Engine::Component {
public:
    float width = 0.3f;
    float shiningTime = 5.0f;  ///< Seconds.
    Engine::Ref<Engine::Gui::Image> image;
    Engine::Ref<Engine::SpriteRenderer> sprite;

    void WhenAwake() override;
    void WhenEnabled() override;

private:
    Engine::Routine Sweep(Engine::Ref<Engine::Material> material);
};
