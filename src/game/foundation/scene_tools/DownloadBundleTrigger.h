#pragma once

#include "engine/core/Component.h"

namespace Game::AssetBundle {

/// Notes when something last entered its trigger.
class DownloadBundleTrigger : public Engine::Component {
public:
    float lastTriggeredTime = 0.0f;

    void WhenTriggerEnters(Engine::Ref<Engine::Collider> other) override;
};

}  // namespace Game::AssetBundle
