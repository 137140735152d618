#pragma once

#include "engine/core/Component.h"

namespace VirtualCameras {
class VirtualCamera;
}

/// Limits how far the virtual camera on its object drifts ahead of its target.
class VistralClampDamping : public Engine::Component {
public:
    void WhenStarted() override;
    void AfterFrame() override;

private:
    Engine::Ref<VirtualCameras::VirtualCamera> virtualCamera;
};
