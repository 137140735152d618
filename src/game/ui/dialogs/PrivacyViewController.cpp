/*
 * Asks for consent on a panel while the music is muted, and stores the answer so that later starts
 * skip the question. Confirming saves the answer, hides the panel and plays the accept sound,
 * after which the music returns and the object is deactivated.
 */
#include "game/ui/dialogs/PrivacyViewController.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/EnumNames.h"
#include "engine/system/Links.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/audio/SoundManager.h"
#include "game/foundation/save/BaseProfile.h"
#include "game/foundation/save/SystemSettingsList.h"

using namespace Engine;
using Game::GlobalComponent::SystemSettingsList;
using Game::Managers::SoundManager;

namespace {

constexpr const char* ConfirmedKey = "PPConfirmed";

}  // namespace

void PrivacyViewController::ShowPanel(bool value) {
    m_CanvasGroup->Alpha = value ? 1 : 0;
    m_CanvasGroup->Interactable = value;
}

void PrivacyViewController::OpenLink() {
    Links::Open(m_Link);
}

void PrivacyViewController::Confirm() {
    BaseProfile::StoreValue(true, ConfirmedKey);
    ShowPanel(false);
    StartRoutine(Accept());
}

Routine PrivacyViewController::Accept() {
    if (m_AcceptSound) {
        SoundManager::PlaySoundAtPosition(m_AcceptSound, Object().Position(), SoundManager::SoundType::Sound);
        // The music stays muted until the sound has played out, measured in real time; without a
        // sound it returns at once.
        co_await RealSeconds(m_AcceptSound->Length());
    }
    UnmuteMusic();
    Object().SetActive(false);
}

void PrivacyViewController::MuteMusic() {
    SoundManager::instance().SetMusicMuted(true);
}

void PrivacyViewController::UnmuteMusic() {
    SoundManager::instance().SetMusicMuted(false);
}

void PrivacyViewController::WhenAwake() {
    ShowPanel(false);
}

void PrivacyViewController::WhenStarted() {
    // The panel stays away once consent is stored, and also while PerformanceDetected is not
    // stored as true; in that case a later start can still ask.
    if (BaseProfile::ResolveValue(ConfirmedKey, false) ||
        !BaseProfile::ResolveValue(EnumName(SystemSettingsList::PerformanceDetected), false)) {
        Object().SetActive(false);
        return;
    }
    MuteMusic();
    ShowPanel(true);
}

void PrivacyViewController::WhenDestroyed() {
    // Covers the object being destroyed before the accept routine has ended, which would otherwise
    // leave the music muted.
    if (SoundManager::instance().MusicMuted()) UnmuteMusic();
}
