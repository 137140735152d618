#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "packages/tween/Tween.h"

/// One star, which hops when it lights up.
class StarRate : public Engine::Component {
public:
    void SetState(Engine::Color color, bool isOn);
    /// Stops at once, in its own place and in this colour.
    void Rest(Engine::Color color);

    void WhenStarted() override;

private:
    Engine::Ref<Engine::Gui::Image> image;
    Tween::Handle scaleTween;
    Tween::Handle rotateTween;
    Tween::Handle moveTween;
    Engine::Vec3 basePos;
};
