/*
 * Keeps enabled locations in KrTrafficManager's shared list and turns trigger contacts into quest
 * messages. An accepted visitor is reported to the quest system first, then to the event's
 * listeners, and last to the subclass through OnEnter or OnExit.
 */
#include "game/city/locations/KrLocation.h"

#include "engine/core/Containers.h"
#include "engine/physics/RigidBody.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "packages/quests/Messages.h"
#include "packages/quests/QuestGiver.h"

namespace Kr::Scripts {

using namespace Engine;

void KrLocation::WhenEnabled() {
    KrTrafficManager::locations.emplace_back(this);
}

void KrLocation::WhenDisabled() {
    RemoveFirst(KrTrafficManager::locations, Ref<IKr_Entity>(this));
}

void KrLocation::RequestOnEnter(Ref<SceneObject> other) {
    // The contact may be a limb or another child, so the filter judges the object that carries the
    // rigid body. Things without one are ignored.
    const auto body = other->GetComponentInParent<RigidBody>();
    if (!body) return;
    const Ref<SceneObject> visitor = body->Object();
    const bool isAccepted =
        filterMode == FilterMode::TAG ? tagMask.Contains(visitor->Tag()) : Contains(gameObjects, visitor);
    if (!isAccepted) return;
    onEnterEvent.Raise(Report("Enter", visitor));
    OnEnter(visitor);
}

void KrLocation::RequestOnExit(Ref<SceneObject> other) {
    if (!tagMask.Contains(other->Tag())) return;
    onExitEvent.Raise(Report("Exit", other));
    OnExit(other);
}

std::string KrLocation::Report(const std::string& message, Ref<SceneObject> visitor) const {
    const auto giver = visitor->GetComponentInParent<Quests::QuestGiver>();
    // A visitor without a quest giver is reported under the location's own object name.
    const std::string sender = giver ? giver->Id : Object().Name();
    Quests::Messages::SendAs(sender, message, id);
    return sender;
}

}  // namespace Kr::Scripts
