#pragma once

#include "engine/core/Component.h"

namespace Services {

/// Draws `Engine::Toast` near the bottom of the screen, above everything else.
class ToastView : public Engine::Component {
public:
    /// Once, when the game starts.
    static void Install();

    void AfterFrame() override;

private:
    Engine::Ref<Engine::Gui::Image> strip;
    Engine::Ref<Engine::Gui::Label> label;
};

}  // namespace Services
