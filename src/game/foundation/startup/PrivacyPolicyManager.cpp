/*
 * Lets the player into the main scene once acceptance is stored. WhenAwake goes straight there if
 * the flag is set, and the accept button sets it and then loads the same scene. The other buttons
 * open the policy or leave the application.
 */
#include "game/foundation/startup/PrivacyPolicyManager.h"

#include "engine/core/Scene.h"
#include "engine/storage/Preferences.h"
#include "engine/system/Application.h"
#include "engine/system/Device.h"
#include "engine/system/Links.h"

namespace Velmo::Top::Common::PrivacyPolicy {

using namespace Engine;

bool PrivacyPolicyManager::PrivacyPolicyPrefs::GetBool(const std::string& key) {
    // Only 1, the value SetBool writes for true, counts as accepted.
    return Preferences::GetInt(key) == 1;
}

void PrivacyPolicyManager::PrivacyPolicyPrefs::SetBool(const std::string& key, bool state) {
    Preferences::SetInt(key, state ? 1 : 0);
}

void PrivacyPolicyManager::WhenAwake() {
    if (PrivacyPolicyPrefs::GetBool(privacyPolicyAcceptedKey)) Scenes::Load(mainSceneName);
}

void PrivacyPolicyManager::AcceptButtonClicked() {
    // Stored before the scene changes, so that WhenAwake passes the gate next time.
    PrivacyPolicyPrefs::SetBool(privacyPolicyAcceptedKey, true);
    Scenes::Load(mainSceneName);
}

void PrivacyPolicyManager::ShowPrivatePolicyClicked() {
    Links::Open(policyLink);
}

void PrivacyPolicyManager::CloseButtonClicked() {
    constexpr int LastLevelWithoutBackground = 25;
    // The limit itself still quits: level 25 quits, level 26 goes to the background.
    if (Device::Facts().SystemLevel > LastLevelWithoutBackground) {
        Application::SendToBackground();
    } else {
        Application::Quit();
    }
}

}  // namespace Velmo::Top::Common::PrivacyPolicy
