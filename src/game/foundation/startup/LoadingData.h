#pragma once

#include "engine/core/Component.h"

/// Keeps the screen awake and notes the launch at start-up.
class LoadingData : public Engine::Component {
public:
    void WhenStarted() override;

private:
    Engine::Routine NoteLaunch();
};
