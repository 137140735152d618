#include "content/services/ServiceObjects.h"

#include "game/services/ads/AdsConsentController.h"
#include "game/services/ads/AdsManager.h"
#include "game/services/ads/AdsPrefabController.h"
#include "game/services/ads/AppOpenAdsManager.h"
#include "game/services/analytics/Manager.h"
#include "game/services/analytics/TrackerController.h"
#include "game/services/config/RemoteConfigControl.h"

namespace Content {

using namespace Engine;

namespace {

/// Has the play time stored whenever the player leaves the game.
class PlayTimeKeeper : public Component {
public:
    void WhenPaused(bool paused) override {
        if (paused) WhenQuitting();
    }
    void WhenQuitting() override { GetComponent<Manager>()->SaveTimePlay(); }
};

/// The local services take any key and unit, so these are placeholders.
void AddAdvertising() {
    const auto object = SceneObject::Create("Ads");
    object->AddComponent<AdsPrefabController>();
    const auto ads = object->AddComponent<AdsManager>();
    ads->SdkKey = std::string(86, '0');
    ads->InterstitialUnitId = "0000000000000001";
    ads->RewardedUnitId = "0000000000000002";
    ads->AttributionToken = "xxxxxx";
    object->AddComponent<AppOpenAdsManager>()->ad_id_openapp = "0000000000000003";
    object->AddComponent<AdsConsentController>();
}

void AddReporting() {
    SceneObject::Create("Tracker")->AddComponent<Analytics::TrackerController>();
    // The manager keeps its object across scenes, and the other two with it.
    const auto object = SceneObject::Create("Services");
    object->AddComponent<Manager>();
    object->AddComponent<RemoteConfigControl>();
    object->AddComponent<PlayTimeKeeper>();
}

}  // namespace

void AddServiceObjects() {
    if (AdsManager::instance) return;
    AddReporting();
    AddAdvertising();
}

}  // namespace Content
