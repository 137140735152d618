#pragma once

#include <optional>

#include "engine/core/Routine.h"
#include "game/foundation/singletons/Singleton.h"
#include "packages/services/Consent.h"

/// Asks for consent at start-up, and starts the ads if it may.
class AdsConsentController : public OmbrixEngine::Core::Singleton<AdsConsentController> {
public:
    void OnConsentInfoUpdated(const std::optional<Services::ConsentError>& error);
    Engine::Routine DelayShow();

    void WhenStarted() override;

private:
    void OnFormClosed(const std::optional<Services::ConsentError>& error);
    void StartAdvertising();
};
