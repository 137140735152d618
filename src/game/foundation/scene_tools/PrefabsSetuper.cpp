/*
 * Fills holders with copies and remembers the latest batch, so that it can be removed alone.
 */
#include "game/foundation/scene_tools/PrefabsSetuper.h"

#include "game/city/props/ObjectRespawner.h"
#include "game/foundation/library/ExtensionMethods.h"

using namespace Engine;

// A holder's respawner decides the template, even over Prefab. Copies from an earlier call are
// forgotten, not destroyed, so DeleteLastCreated no longer reaches them.
void PrefabsSetuper::SetMeUp() {
    lastCreated.clear();
    for (const auto& holder : Holders) {
        const auto respawner = holder->GetComponent<Game::GlobalComponent::ObjectRespawner>();
        const auto original = respawner ? respawner->ObjectPrefab : Prefab;
        if (original) lastCreated.push_back(Instantiate(original, holder->Position(), holder->Rotation(), holder));
    }
}

void PrefabsSetuper::DeleteLastCreated() {
    for (const auto& copy : std::exchange(lastCreated, {})) DestroyNow(copy);
}

void PrefabsSetuper::DeleteAllCreatedPrefabs() {
    lastCreated.clear();
    for (const auto& holder : Holders) ExtensionMethods::DestroyChildrens(holder);
}

// The flag starts false, so the first call activates the holders.
void PrefabsSetuper::ActivateHolder() {
    holdersEnabled = !holdersEnabled;
    for (const auto& holder : Holders) holder->SetActive(holdersEnabled);
}
