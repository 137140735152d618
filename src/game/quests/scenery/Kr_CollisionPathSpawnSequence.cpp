/*
 * Leads the player along a path by showing one checkpoint at a time. The checkpoints are built
 * once from contents and points, all hidden; switching the path on shows the first, and each entry
 * hides the current one and shows the next. The index and enableObject move together, and a null
 * enableObject means that no checkpoint is showing.
 */
#include "game/quests/scenery/Kr_CollisionPathSpawnSequence.h"

#include <algorithm>

#include "engine/core/Containers.h"
#include "game/city/locations/Kr_Path.h"
#include "game/ui/map/GPSController.h"
#include "packages/quests/TriggerEvent.h"

using namespace Engine;

namespace Kr::Scripts {

void Kr_CollisionPathSpawnSequence::WhenStarted() {
    MakeCheckpoints();
}

void Kr_CollisionPathSpawnSequence::MakeCheckpoints() {
    // Starts after those already built, so a repeated call adds nothing unless points has grown.
    for (int i = SizeOf(instanceObjects); i < SizeOf(points); ++i) {
        // With two contents and four points, the points take contents 0, 1, 1 and 1. If there are
        // points but no contents, at() throws.
        Ref<SceneObject> checkpoint = contents.at(std::min(i, SizeOf(contents) - 1));
        // An object with no parent is copied, as is the last one once it has to serve again. A
        // placed one is used itself and keeps its own trigger setup.
        if (!checkpoint->Parent() || i >= SizeOf(contents)) {
            checkpoint = Instantiate(checkpoint, Object());
            const auto trigger = checkpoint->GetOrAddComponent<Quests::TriggerEvent>();
            trigger->Mask = tagMask;
            // A copy of a placed checkpoint brings its wiring along, which would count it twice.
            trigger->Entered.RemoveAll(this);
            trigger->Exited.RemoveAll(this);
            trigger->Entered.Add(this, &Kr_CollisionPathSpawnSequence::RequestOnEnter);
            trigger->Exited.Add(this, &Kr_CollisionPathSpawnSequence::RequestOnExit);
        }
        checkpoint->SetLocalPosition(points[i]);
        checkpoint->SetActive(false);
        instanceObjects.push_back(checkpoint);
    }
}

void Kr_CollisionPathSpawnSequence::SetActive(bool value) {
    Kr_Path::SetActive(value);
    MakeCheckpoints();
    // Hides whatever an earlier run left showing, so switching on again restarts from the first
    // checkpoint.
    for (const auto& checkpoint : instanceObjects) checkpoint->SetActive(false);
    enableObject = nullptr;
    if (value) ShowCheckpoint(0);
}

void Kr_CollisionPathSpawnSequence::OnEnter(Ref<SceneObject> other) {
    Kr_Path::OnEnter(other);
    // Nothing is showing while the path is off or after its end, so such an entry moves nothing
    // on.
    if (!enableObject) return;
    enableObject->SetActive(false);
    ShowCheckpoint(index + 1);
    // With three checkpoints, entering number 2 asks for number 3, which leaves enableObject null
    // and sends no new GPS target.
    if (enableObject) GPSController::Instance()->RequestGPSWorldTarget(enableObject->Position());
}

void Kr_CollisionPathSpawnSequence::ShowCheckpoint(int number) {
    index = number;
    enableObject = index < SizeOf(instanceObjects) ? instanceObjects[index] : nullptr;
    if (enableObject) enableObject->SetActive(true);
}

}  // namespace Kr::Scripts
