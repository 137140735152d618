#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Velmo::Top::Common::PrivacyPolicy {

/// The gate that lets the player on once the privacy policy is accepted.
class PrivacyPolicyManager : public Engine::Component {
public:
    class PrivacyPolicyPrefs {
    public:
        static bool GetBool(const std::string& key);
        static void SetBool(const std::string& key, bool state);
    };

    std::string privacyPolicyAcceptedKey = "PrivacyPolicyAcceptedKey";
    std::string mainSceneName = "Menu";
    std::string policyLink;

    void AcceptButtonClicked();
    void ShowPrivatePolicyClicked();
    void CloseButtonClicked();

    void WhenAwake() override;
};

}  // namespace Velmo::Top::Common::PrivacyPolicy
