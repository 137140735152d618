#pragma once

#include <functional>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "game/services/promotion/AdsResult.h"

/// A full-screen ad of our own, for when the service has none.
class OfflineAdsFullscreen : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> CloseButton;
    float timeToEnableCoseButton = 0.0f;  ///< Seconds.

    void ShowAd(std::function<void(AdsResult)> adsCallback);
    void CloseButtonClick();
    virtual void Click() {}

    void EachFrame() override;

private:
    static inline std::function<void(AdsResult)> callback;
};
