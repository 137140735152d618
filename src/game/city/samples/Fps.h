#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

namespace Culvane::Example {

/// Shows the frame rate in the top left corner, on a canvas of its own.
class Fps : public Engine::Component {
public:
    void WhenStarted() override;

private:
    Engine::Ref<Engine::Gui::Label> label;
};

}  // namespace Culvane::Example
