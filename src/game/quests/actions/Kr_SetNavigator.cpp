/*
 * Marks whatever currently stands at a location, switching its marker and its outline together.
 */
#include "game/quests/actions/Kr_SetNavigator.h"

#include "game/city/traffic/KrTrafficManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/groups/Kr_RidaziviUtility.h"
#include "packages/effects/Outline.h"
#include "packages/markers/Marker.h"

using namespace Engine;

namespace Kr::Scripts {

void Kr_SetNavigator::Execute() {
    const auto place = KrTrafficManager::GetLocation(location);
    const Ref<SceneObject> content = place ? place->GetCurrentContent() : nullptr;
    // An unknown location, or one with no content at the moment, changes nothing.
    if (!content) return;

    // Inactive markers are searched too, since hiding deactivates the marker's object and a later
    // run would otherwise add a second one.
    auto marker = content->GetComponentInChildren<Markers::Marker>(Inactive::Include);
    // The offset counts only here; a marker that already exists keeps its place.
    if (!marker) marker = content->AddChild("Navigator", offset)->AddComponent<Markers::Marker>();
    marker->Settings = Kr_RidaziviUtility::GetNavigatorForType(navigatorType);
    marker->Object().SetActive(active);

    const auto outline = content->GetOrAddComponent<Effects::Outline>();
    if (active) outline->LoadProfile(GlobalVariables::Instance()->highlightProfileQuest);
    outline->Highlighted = active;
}

}  // namespace Kr::Scripts
