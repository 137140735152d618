// Keeps the world in step with the scene. The simulation is in WorldStep.cpp.

#include "engine/physics/detail/World.h"

#include "engine/core/Frame.h"
#include "engine/core/Time.h"

namespace Engine::Detail {

namespace {

// The search starts at the object itself and climbs, taking the nearest body that is in the world.
// One that is out of the world is passed over, so its colliders go to a body further up or, with
// null, to none.
Body* BodyAbove(const SceneObject& start) {
    for (const SceneObject* object = &start; object; object = object->Parent().Get()) {
        const Ref<RigidBody> body = object->GetComponent<RigidBody>();
        if (body && body->State().InWorld) return &body->State();
    }
    return nullptr;
}

}  // namespace

World::World() {
    LayersMeeting.fill(LayerMask::All());
    Frame::Join(Phase::Simulate, [this] {
        if (StepsAutomatically) Step(Time::StepLength());
    });
}

World& World::Get() {
    static World& world = *new World;  // Never destroyed: components may outlive any static.
    return world;
}

World& World::Synced() {
    World& world = Get();
    world.Sync();
    return world;
}

void World::Add(Proxy& proxy) {
    // Serials start at 1, so the 0 that Remove leaves stands for no serial. With Changed set, the
    // next Sync files the proxy even if its pose is the same.
    proxy.Serial = ++lastSerial;
    proxy.Changed = true;
    NoteMove(proxy);
}

void World::Remove(Proxy& proxy) {
    Unfile(proxy);
    // Both lists hold bare pointers, so the proxy has to leave them here, or Sync or the next step
    // would follow a pointer to something gone.
    if (std::exchange(proxy.Queued, false)) std::erase(queuedProxies, &proxy);
    if (std::exchange(proxy.Shoving, false)) std::erase(shoving, &proxy);
    proxy.Serial = 0;
}

void World::Add(Body& body) {
    body.InWorld = true;
    body.MassStale = true;
    body.Wake();
    bodies.push_back(&body);
    // The body goes to the end of the list whatever its depth; PrepareBodies sorts parents before
    // children when it finds this set.
    orderStale = true;
    NoteMove(body);
    for (const Ref<Collider>& collider : body.Owner.GetComponentsInChildren<Collider>()) collider->WhenReparented();
}

void World::Remove(Body& body) {
    // Unfile takes the proxy out of this list, which ends the loop. A new body is looked for only
    // when File runs in a later Sync, and by then InWorld is false, so BodyAbove passes this one
    // over.
    while (!body.Proxies.empty()) {
        Proxy& proxy = *body.Proxies.back();
        Unfile(proxy);
        proxy.Owner.WhenReparented();
    }
    body.InWorld = false;
    body.Stop();
    std::erase(bodies, &body);
    if (std::exchange(body.Queued, false)) std::erase(queuedBodies, &body);
}

void World::NoteMove(Proxy& proxy) {
    if (proxy.InWorld() && !std::exchange(proxy.Queued, true)) queuedProxies.push_back(&proxy);
}

void World::NoteMove(Body& body) {
    if (body.InWorld && !std::exchange(body.Queued, true)) queuedBodies.push_back(&body);
}

void World::Sync() {
    // Putting a refused pose right queues the body again, so the list may grow.
    for (size_t i = 0; i < queuedBodies.size(); ++i) {
        queuedBodies[i]->ReadPose();
        queuedBodies[i]->Queued = false;
    }
    queuedBodies.clear();

    // Colliders come after the bodies, since putting a body's pose right can still move the
    // objects they are placed by.
    for (Proxy* proxy : queuedProxies) {
        Follow(*proxy);
        proxy->Queued = false;
    }
    queuedProxies.clear();
}

void World::Follow(Proxy& proxy) {
    const Pose before = proxy.Placement;
    const bool resized = proxy.Place();
    // A change, or a new size on a solid, means filing afresh, because File is what rereads the
    // layer and body and marks the mass stale. A mere move, or a resized trigger, only updates the
    // index.
    if (std::exchange(proxy.Changed, false) || (resized && !proxy.Trigger)) {
        Unfile(proxy);
        File(proxy);
    } else if (resized || !Identical(before, proxy.Placement)) {
        Index.Update(proxy);
        NoteShove(proxy);
    }
}

void World::File(Proxy& proxy) {
    proxy.Layer = proxy.Owner.Object().Layer();
    // Unfile goes by this stored flag, not the owner's present one, so a solid that has since
    // become a trigger still has its contacts forgotten before it joins the trigger pairs.
    proxy.Trigger = proxy.Owner.IsTrigger();
    proxy.Attached = BodyAbove(proxy.Owner.Object());
    if (proxy.Attached) proxy.Attached->Proxies.push_back(&proxy);
    Index.Insert(proxy);
    if (proxy.Trigger) {
        triggerPairs.Add(proxy);
    } else if (proxy.Attached) {
        proxy.Attached->MassStale = true;
        proxy.Attached->Wake();
    }
    NoteShove(proxy);
}

void World::Unfile(Proxy& proxy) {
    if (!proxy.Leaf) return;
    Index.Remove(proxy);
    if (proxy.Trigger) {
        triggerPairs.Remove(proxy);
    } else {
        Contacts.Forget(proxy);
        if (proxy.Attached) proxy.Attached->MassStale = true;
    }
    if (proxy.Attached) std::erase(std::exchange(proxy.Attached, nullptr)->Proxies, &proxy);
}

void World::NoteShove(Proxy& proxy) {
    // Colliders of awake dynamic bodies are visited by FindContacts anyway. This list adds solids
    // moved by other means, which wake the dynamic bodies they press on.
    if (proxy.Trigger || IsDynamic(proxy)) return;
    if (!std::exchange(proxy.Shoving, true)) shoving.push_back(&proxy);
}

}  // namespace Engine::Detail
