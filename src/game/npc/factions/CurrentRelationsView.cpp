/*
 * Colours each star by comparing the player's standing with the observed faction against that
 * star's own limit.
 */
#include "game/npc/factions/CurrentRelationsView.h"

#include "engine/ui/Image.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/npc/factions/RelationManager.h"
#include "game/ui/styling/PaletteColor.h"

using namespace Engine;
using Kr::Scripts::KrTrafficManager;

void CurrentRelationsView::UpdateValues() {
    const float value = m_RelationManager->GetPlayerRelations(m_ObservedFaction).RelationValue;
    const Ref<KrTrafficManager> traffic = KrTrafficManager::InstanceRaw();
    const bool overridden = traffic && traffic->StarOverride() > 0;
    for (const RelationImage& view : m_RelationViews) {
        // The comparison is strict: at a standing of -4, stars with limits 0 and -2 are lit and
        // one with limit -4 is not. A star override above zero lights the whole row whatever the
        // standing.
        view.image->Tint = (overridden || value < view.relation ? view.color : m_NormalColor)->Color();
    }
}
