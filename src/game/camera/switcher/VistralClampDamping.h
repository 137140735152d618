#pragma once

#include "engine/core/Component.h"

namespace VirtualCameras {
class VirtualCamera;
}

/// Limits how far the virtual camera on its object lags behind its target.
class VistralClampDamping : public Engine::Component {
private:
    Engine::Ref<VirtualCameras::VirtualCamera> virtualCamera;
};
