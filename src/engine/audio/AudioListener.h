#pragma once

#include "engine/core/Component.h"

namespace Engine {

/// The player's ears, usually on the main camera. The one enabled last hears; without any, the world's origin does.
class AudioListener : public Component {
public:
    void WhenEnabled() override;
};

}  // namespace Engine
