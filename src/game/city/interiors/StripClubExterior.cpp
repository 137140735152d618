/*
 * Listens to the trigger at the street door and, when a character enters it, asks LocationsManager
 * to let the player into the interior described by locationInfo.
 */
#include "game/city/interiors/StripClubExterior.h"

#include "game/city/interiors/LocationInfo.h"
#include "game/city/interiors/LocationsManager.h"
#include "game/quests/boss/TriggerPoint.h"

namespace Game::Locations {

using namespace Engine;

void StripClubExterior::WhenStarted() {
    triggerPoint->m_OnCharacterEnter.Add(this, &StripClubExterior::OnPlayerEnter);
}

void StripClubExterior::OnPlayerEnter() {
    LocationsManager::Instance()->PlayerTryEnterLocation(this, locationInfo);
}

}  // namespace Game::Locations
