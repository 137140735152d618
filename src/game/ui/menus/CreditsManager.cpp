/*
 * Builds a flat list under one content object: a station's heading, then a row for each of its
 * tracks. The list is made on enabling and destroyed on disabling.
 */
#include "game/ui/menus/CreditsManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/system/Text.h"
#include "game/economy/achievement_views/BonusInfoPrimitive.h"
#include "game/foundation/audio/MusicList.h"
#include "game/foundation/library/ExtensionMethods.h"
#include "game/foundation/library/GameObjectExtensions.h"

namespace Game::GlobalComponent {

using namespace Engine;

void CreditsManager::Init() {
    // Clears earlier rows, so that calling Init() again doesn't double the list.
    ExtensionMethods::DestroyChildrens(m_Content);
    for (const RadioStation& station : m_StationList->m_Details) {
        // A station without clips would leave a heading with nothing under it.
        if (station.AudioClips.empty()) continue;
        const auto heading = Instantiate(m_StationViewObject, m_Content);
        heading->SetIcon(station.LogoSprite);
        heading->SetLabel(Text::ToUpper(station.Name));
        for (const auto& track : station.AudioClips)
            Instantiate(m_TrackViewObject, m_Content)->SetLabel(track->AssetName());
    }
}

void CreditsManager::WhenEnabled() {
    Init();
}

void CreditsManager::WhenDisabled() {
    // The content object may already be gone when this component is disabled.
    if (m_Content) GameObjectExtensions::DestroyAllChildren(m_Content);
}

}  // namespace Game::GlobalComponent
