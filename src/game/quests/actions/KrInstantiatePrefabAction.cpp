/*
 * Clones the prefab at one computed point, taken from what currently stands at a location, and
 * initialises those copies that are humanoids.
 */
#include "game/quests/actions/KrInstantiatePrefabAction.h"

#include "game/city/traffic/KrTrafficManager.h"
#include "game/npc/body/HumanoidNPC.h"

using namespace Engine;
using Game::Enemy::HumanoidNPC;

namespace Kr::Scripts {

void KrInstantiatePrefabAction::Execute() {
    const auto location = KrTrafficManager::GetLocation(locationID);
    // The offset is relative to the location, but when none is found it serves as the world
    // position itself.
    Vec3 position = offsetValue;
    if (location) {
        const Ref<SceneObject> content = location->GetCurrentContent();
        position += (content ? content : location->EntityObject())->Position();
    }
    // All copies share the same position; a count of zero or less makes none.
    for (int i = 0; i < count; ++i) {
        const auto copy = Instantiate(prefab, position, prefab->Rotation());
        if (const auto body = copy->GetComponent<HumanoidNPC>()) body->Init();
    }
}

}  // namespace Kr::Scripts
