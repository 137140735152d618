/*
 * Pairs a text label with a waking hook and a private routine for the readout.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Shows the frame rate.
class Fps : public Engine::Component {
public:
    Engine::Ref<Engine::Gui::Label> fpsText;

    void WhenAwake() override;

private:
    Engine::Routine ShowRate();
};
