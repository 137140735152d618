/*
 * Records which colliders overlap each trigger, and tells both sides what has changed. Record
 * keeps the last list and builds a new one ordered by serials; Send compares the two and calls the
 * hooks through Tell. A second Send without a Record in between would report the same changes
 * again. Hooks may change anything, so Tell checks the colliders again as it goes.
 */
#include "engine/physics/detail/TriggerPairs.h"

#include "engine/physics/detail/SortedChanges.h"
#include "engine/physics/detail/World.h"

namespace Engine::Detail {

// A collider that was disabled or enabled anew has another serial, so its old overlaps end without
// an exit call.
bool TriggerPairs::Overlap::BothRemain() const {
    return One && Other && One->State().Serial == Key.first && Other->State().Serial == Key.second;
}

void TriggerPairs::Record(const World& world) {
    std::swap(overlaps, previousOverlaps);
    overlaps.clear();
    for (const Proxy* trigger : triggers) {
        world.Index.ForEachIn(trigger->Bounds, world.LayersMeeting[trigger->Layer], Triggers::Hit, [&](Proxy& other) {
            // Two triggers can find each other, so the pair is kept only in the turn of the lower
            // serial: of 3 and 7, that of 3.
            const bool foundByOther = other.Trigger && other.Serial < trigger->Serial;
            if (foundByOther || trigger->Disregards(other)) return;
            if (!other.Overlaps(trigger->Volume)) return;
            // Lower serial first, so that a pair has the same key in every recording.
            const Proxy& first = trigger->Serial < other.Serial ? *trigger : other;
            const Proxy& second = trigger->Serial < other.Serial ? other : *trigger;
            overlaps.push_back({{first.Serial, second.Serial}, first.Owner, second.Owner});
        });
    }
    std::ranges::sort(overlaps, {}, &Overlap::Key);
}

void TriggerPairs::Send() {
    ForEachChange(previousOverlaps, overlaps, [](const Overlap& overlap, Change change) {
        switch (change) {
            case Change::Began:
                return Tell(overlap, Hook::WhenTriggerEnters, &Component::WhenTriggerEnters);
            case Change::Stayed:
                return Tell(overlap, Hook::WhenTriggerStays, &Component::WhenTriggerStays);
            case Change::Ended:
                return Tell(overlap, Hook::WhenTriggerExits, &Component::WhenTriggerExits);
        }
    });
}

void TriggerPairs::Tell(const Overlap& overlap, Hook hook, void (Component::*call)(Ref<Collider>)) {
    if (!overlap.BothRemain()) return;
    const auto tellSide = [&](const Ref<Collider>& own, const Ref<Collider>& other) {
        if (!own || !other) return;
        const Proxy& proxy = own->State();
        const Ref<SceneObject> object = own->Object();
        // Looked up before any hook runs, because the first call may destroy the collider or its
        // body.
        const Ref<SceneObject> bodyObject = proxy.Attached ? Ref<SceneObject>(proxy.Attached->Owner.Object()) : object;
        const auto send = [&](const Ref<SceneObject>& receiver) {
            if (!receiver || !receiver->Listens(hook) || !receiver->IsActiveInScene() || !other) return;
            receiver->Send(hook, [&](Component& component) { (component.*call)(other); });
        };
        if (proxy.Trigger && object != bodyObject) send(object);
        send(bodyObject);
    };
    tellSide(overlap.One, overlap.Other);
    tellSide(overlap.Other, overlap.One);
}

}  // namespace Engine::Detail
