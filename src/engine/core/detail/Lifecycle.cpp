/*
 * Decides which components run, calls their hooks in order and takes objects and components out of
 * use. A change of activity first spreads over the tree's flags; the gathered components are then
 * woken and enabled, or put to sleep, by way of UpdateRunning. A component that overrides
 * WhenStarted waits in a queue when first enabled, and joins the per-hook lists once RunHook
 * drains that queue. Destruction runs the closing hooks, then unlinks and buries, while FreeBuried
 * releases the memory later.
 */
#include "engine/core/detail/Lifecycle.h"

#include <algorithm>
#include <map>

#include "engine/core/Asset.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/detail/ComponentClass.h"
#include "engine/core/detail/RoutineRun.h"

namespace Engine::Detail {

namespace {

/// The first hooks of the enumeration run every step or frame, each from a list of its own.
constexpr int HookListCount = 3;
// Indexed by the numeric value of Hook, so this table, the names below it and the first
// enumerators must keep the same order.
constexpr void (Component::*ListedHooks[HookListCount])() = {&Component::EachStep, &Component::EachFrame,
                                                             &Component::AfterFrame};
constexpr const char* ListedHookNames[HookListCount] = {"EachStep", "EachFrame", "AfterFrame"};

struct Doomed {
    Ref<Referent> Target;
    // Game time, so a delayed destroy waits longer while the game is held or slowed.
    double At;
};

struct Queues {
    std::vector<Ref<Component>> Unstarted;
    std::vector<Doomed> Destroys;
    std::vector<Referent*> Buried;
};

Queues& Pending() {
    // Never deleted, so the queues stay usable while other statics are torn down at exit.
    static Queues& queues = *new Queues;
    return queues;
}

/// Reaches the protected step that empties a thing's references.
struct Retirement : Referent {
    // Naming the member through the derived struct passes the access check, yet the pointer
    // applies to any Referent.
    static void Of(Referent& thing) { (thing.*&Retirement::Retire)(); }
};

void Call(Component& component, const char* name, void (Component::*hook)()) {
    Shielded(&component, name, [&] { (component.*hook)(); });
}

}  // namespace

/// The running components that override one hook, by order number. One that leaves is set to null, and the gaps are
/// closed before the next run.
struct Lifecycle::HookList {
    struct Group {
        std::vector<Component*> Members;
        bool HasGaps = false;
    };

    // Lower order numbers run first. Map nodes stay put, so a hook may add a group during a run
    // without upsetting the iteration.
    std::map<int, Group> Groups;
};

Lifecycle::HookList& Lifecycle::ListFor(int index) {
    static auto& lists = *new std::array<HookList, HookListCount>;
    return lists[index];
}

void Lifecycle::JoinHookLists(Component& component) {
    for (int list = 0; list < HookListCount; ++list) {
        if (!Overrides(component, static_cast<Hook>(list)) || component.placeInHookList[list] >= 0) continue;
        std::vector<Component*>& members = ListFor(list).Groups[component.componentClass->Order].Members;
        component.placeInHookList[list] = static_cast<int>(members.size());
        members.push_back(&component);
    }
}

void Lifecycle::LeaveHookLists(Component& component) {
    for (int list = 0; list < HookListCount; ++list) {
        const int place = std::exchange(component.placeInHookList[list], -1);
        if (place < 0) continue;
        HookList::Group& group = ListFor(list).Groups[component.componentClass->Order];
        // Erasing here would shift members that RunHook may be walking and make their stored
        // places wrong.
        group.Members[place] = nullptr;
        group.HasGaps = true;
    }
}

bool Lifecycle::Overrides(const Component& component, Hook hook) {
    return component.componentClass->Has(hook);
}

void Lifecycle::RunHook(Hook hook) {
    StartPending();
    const int list = static_cast<int>(hook);
    for (auto& [order, group] : ListFor(list).Groups) {
        std::vector<Component*>& members = group.Members;
        // Places are renumbered because LeaveHookLists indexes by them: in A, null, C the last
        // moves from place 2 to 1.
        if (std::exchange(group.HasGaps, false)) {
            std::erase(members, nullptr);
            for (std::size_t i = 0; i < members.size(); ++i) members[i]->placeInHookList[list] = static_cast<int>(i);
        }
        // With the count fixed up front, members that join this group during the run wait for the
        // next one. Indexing also survives a reallocation.
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (members[i]) Call(*members[i], ListedHookNames[list], ListedHooks[list]);
        }
    }
}

void Lifecycle::StartPending() {
    std::vector<Ref<Component>>& unstarted = Pending().Unstarted;
    while (!unstarted.empty()) {
        std::vector<Component*> batch;
        for (const Ref<Component>& component : unstarted) {
            if (component) batch.push_back(component.Get());
        }
        // Emptied before the calls, so components enabled by a WhenStarted hook queue up for
        // another round of the outer loop.
        unstarted.clear();
        SortByOrder(batch);
        for (Component* component : batch) {
            // A component disabled since it was queued keeps `started` false and is queued again
            // when next enabled. The exchange also drops duplicates, left when one was disabled
            // and enabled again before its start.
            if (!component->running || std::exchange(component->started, true)) continue;
            // Joined before the call: if WhenStarted disables the component, LeaveHookLists must
            // find its places, or it would be listed while not running.
            JoinHookLists(*component);
            Call(*component, "WhenStarted", &Component::WhenStarted);
        }
    }
}

void Lifecycle::Broadcast(Hook hook, const std::function<void(Component&)>& call) {
    std::vector<Component*> listeners;
    for (const Ref<Component>& component : FindAllInScenes<Component>()) {
        // Tests `woken` rather than `running`, so disabled components on active objects are called
        // too.
        if (component->woken && Overrides(*component, hook)) listeners.push_back(component.Get());
    }
    SortByOrder(listeners);
    for (Component* listener : listeners) {
        if (listener->Exists()) Shielded(listener, "an application hook", [&] { call(*listener); });
    }
}

void Lifecycle::Notify(SceneObject& object, Hook hook, void (Component::*method)()) {
    if (!object.Listens(hook)) return;
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        if (component.running && Overrides(component, hook)) Call(component, "a tree change", method);
    }
}

void Lifecycle::NotifyTree(SceneObject& object, Hook hook, void (Component::*method)()) {
    if (!object.activeInScene) return;
    Notify(object, hook, method);
    for (std::size_t i = 0; i < object.children.size(); ++i) NotifyTree(*object.children[i], hook, method);
}

bool Lifecycle::ShouldBeActive(const SceneObject& object) {
    if (!object.active || object.dying) return false;
    // A child reads its parent's resulting flag, so parents must be updated first. A root needs a
    // loaded scene, which a template lacks.
    return object.parent ? object.parent->activeInScene : object.scene && object.scene->loaded;
}

void Lifecycle::SpreadActivity(SceneObject& object, bool active, std::vector<Component*>& affected) {
    // An unchanged object ends the descent. If a parent is switched on while its child is switched
    // off, the child is already inactive and nothing below it is gathered.
    if (object.activeInScene == active) return;
    object.activeInScene = active;
    affected.insert(affected.end(), object.components.begin(), object.components.end());
    for (SceneObject* child : object.children) SpreadActivity(*child, ShouldBeActive(*child), affected);
}

void Lifecycle::UpdateActivity(SceneObject& object) {
    const bool active = ShouldBeActive(object);
    std::vector<Component*> affected;
    // The flags of the whole tree change before any hook runs, so hooks see the final activity.
    SpreadActivity(object, active, affected);
    if (active) {
        WakeAndEnable(affected);
    } else {
        PutToSleep(affected);
    }
}

void Lifecycle::SortByOrder(std::vector<Component*>& components) {
    const auto earlier = [](const Component* a, const Component* b) {
        return a->componentClass->Order < b->componentClass->Order;
    };
    // Stability keeps tree order and order of adding among components of equal order.
    if (!std::is_sorted(components.begin(), components.end(), earlier)) {
        std::stable_sort(components.begin(), components.end(), earlier);
    }
}

void Lifecycle::Load(Component& component) {
    if (!component.dying && !std::exchange(component.loaded, true))
        Call(component, "WhenLoaded", &Component::WhenLoaded);
}

void Lifecycle::Wake(Component& component) {
    if (component.woken || component.dying || !component.object->activeInScene) return;
    // Set before the hooks, so a nested call cannot wake the component twice.
    component.woken = true;
    Load(component);
    Call(component, "WhenAwake", &Component::WhenAwake);
}

void Lifecycle::WakeAndEnable(std::vector<Component*>& components) {
    SortByOrder(components);
    // Takes one stretch of equal order at a time and wakes all of it before enabling any. Orders
    // -1, 0, 0, 5 make three stretches: both zeros wake, then both are enabled, and only then is 5
    // woken.
    for (auto first = components.begin(); first != components.end();) {
        const int order = (*first)->componentClass->Order;
        const auto last = std::find_if(first, components.end(),
                                       [order](const Component* next) { return next->componentClass->Order != order; });
        std::for_each(first, last, [](Component* component) { Wake(*component); });
        std::for_each(first, last, [](Component* component) { UpdateRunning(*component); });
        first = last;
    }
}

void Lifecycle::PutToSleep(const std::vector<Component*>& components) {
    // Routines stop on all components before the first WhenDisabled. Delayed calls are left alone
    // until Bury.
    for (Component* component : components) RoutineRun::StopHosted(*component, RoutineRun::Kind::Routine);
    for (Component* component : components) UpdateRunning(*component);
}

void Lifecycle::UpdateRunning(Component& component) {
    // Callers change one of these conditions and then call this; if the outcome is the same, no
    // hook runs.
    const bool shouldRun = component.enabled && component.woken && !component.dying && component.object->activeInScene;
    if (component.running == shouldRun) return;
    component.running = shouldRun;
    if (!shouldRun) {
        LeaveHookLists(component);
        Call(component, "WhenDisabled", &Component::WhenDisabled);
        return;
    }
    // Queuing a first start keeps EachFrame and its like from running before WhenStarted. Either
    // way this precedes WhenEnabled, so a hook that disables the component again can undo the
    // joining.
    if (component.started || !Overrides(component, Hook::WhenStarted)) {
        component.started = true;
        JoinHookLists(component);
    } else {
        Pending().Unstarted.push_back(component);
    }
    Call(component, "WhenEnabled", &Component::WhenEnabled);
}

void Lifecycle::Enter(const std::vector<SceneObject*>& roots) {
    std::vector<SceneObject*> objects;
    std::vector<Component*> affected;
    for (SceneObject* root : roots) {
        ListObjects(*root, objects);
        SpreadActivity(*root, ShouldBeActive(*root), affected);
    }
    // Loads the listed components before WakeAndEnable, so load hooks can prepare what waking
    // hooks use.
    for (SceneObject* object : objects) {
        for (std::size_t i = 0; i < object->components.size(); ++i) Load(*object->components[i]);
    }
    WakeAndEnable(affected);
}

void Lifecycle::Enter(Component& component) {
    const Scene* scene = component.object->scene;
    if (!scene || !scene->loaded) return;
    // Loading does not depend on activity; on an inactive object the next two calls do nothing.
    Load(component);
    Wake(component);
    UpdateRunning(component);
}

void Lifecycle::DestroyLater(Ref<Referent> target, float delay) {
    // At game time 10 a delay of 2.5 falls due at 12.5.
    Pending().Destroys.push_back({std::move(target), Time::ExactNow() + delay});
}

void Lifecycle::RunDueDestroys() {
    std::vector<Doomed>& destroys = Pending().Destroys;
    // A destroy hook may doom more, which then goes in this frame too.
    for (std::size_t i = 0; i < destroys.size(); ++i) {
        if (destroys[i].Target && destroys[i].At <= Time::ExactNow()) DestroyNow(*destroys[i].Target);
    }
    // Burial empties references, so this drops finished entries and those whose target was
    // destroyed some other way.
    std::erase_if(destroys, [](const Doomed& doomed) { return !doomed.Target; });
}

void Lifecycle::DestroyNow(Referent& target) {
    if (auto* object = dynamic_cast<SceneObject*>(&target)) {
        DestroyTrees({object});
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        DestroyComponent(*component);
    } else if (auto* asset = dynamic_cast<Asset*>(&target)) {
        AssetStore::Release(*asset);
    } else {
        Log::Error("A {} is not the engine's to destroy", TypeName(typeid(target)));
        // The target stays alive, so a queued entry would come due and log the error again each
        // frame.
        std::erase_if(Pending().Destroys, [&](const Doomed& doomed) { return doomed.Target == target; });
    }
}

void Lifecycle::Finish(Component& component) {
    // Setting `dying` first makes UpdateRunning switch the component off, so WhenDisabled precedes
    // WhenDestroyed. A component that never woke gets neither.
    if (std::exchange(component.dying, true)) return;
    UpdateRunning(component);
    if (component.woken) Call(component, "WhenDestroyed", &Component::WhenDestroyed);
}

void Lifecycle::DestroyComponent(Component& component) {
    if (component.dying || !component.object) return;
    Finish(component);
    // A hook may have destroyed the whole object and buried this component with it.
    if (!component.Exists()) return;
    std::erase(component.object->components, &component);
    component.object->NoteTreeChange();
    Bury(component);
}

void Lifecycle::DestroyTrees(std::vector<SceneObject*> roots) {
    // Also drops a root listed twice, since its second entry finds the flag set.
    std::erase_if(roots, [](SceneObject* root) { return std::exchange(root->dying, true); });
    std::vector<Component*> affected;
    for (SceneObject* root : roots) SpreadActivity(*root, false, affected);
    PutToSleep(affected);

    const auto listObjects = [&roots] {
        std::vector<SceneObject*> objects;
        for (SceneObject* root : roots) {
            if (root->Exists()) ListObjects(*root, objects);
        }
        return objects;
    };
    for (SceneObject* object : listObjects()) {
        // Iterates over a copy, because a hook may add or remove components.
        for (Component* component : std::vector(object->components)) Finish(*component);
    }

    // Listed afresh: the hooks may have taken children out of the trees or put others in.
    const std::vector<SceneObject*> objects = listObjects();
    for (SceneObject* root : roots) {
        if (root->Exists()) Unlink(*root);
    }
    for (SceneObject* object : objects) {
        // Descendants get the flag only here; DestroyTrees then ignores them if asked again.
        object->dying = true;
        for (Component* component : object->components) Bury(*component);
        Bury(*object);
    }
}

void Lifecycle::Bury(Referent& thing) {
    // A second burial would queue the same pointer twice and delete it twice.
    if (!thing.Exists()) return;
    if (auto* component = dynamic_cast<Component*>(&thing)) {
        component->dying = true;
        RoutineRun::StopHosted(*component, RoutineRun::Kind::Routine);
        RoutineRun::StopHosted(*component, RoutineRun::Kind::DelayedCall);
    }
    Retirement::Of(thing);
    Pending().Buried.push_back(&thing);
}

void Lifecycle::FreeBuried() {
    RoutineRun::FreeEnded();
    // The list is taken out first, so a burial during a destructor goes to a fresh one. No walk
    // may still hold these pointers.
    for (Referent* thing : std::exchange(Pending().Buried, {})) delete thing;
}

}  // namespace Engine::Detail
