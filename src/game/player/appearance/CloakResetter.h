#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"

/// Lets a cloak settle afresh a few frames after it appears.
class CloakResetter : public Engine::Component {
public:
    bool DebugLog = false;
    Engine::Ref<Engine::Cloth> cloak;
    int Frames = 1;

    void WhenEnabled() override;
    void WhenStarted() override;
    void EachFrame() override;

private:
    int framesToWait = 0;
    bool reseted = false;
};
