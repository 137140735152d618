#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace Engine::Detail {

/// Takes objects and components through their lives: made, loaded, woken, enabled, started, disabled, destroyed.
///
/// Any hook may change the tree, so every walk first lists what it will visit and tests each entry again when its turn
/// comes. Such lists hold plain pointers, which is safe because memory is only freed between frames.
class Lifecycle {
public:
    // The tree.
    /// `scene` is null for a template.
    static SceneObject& MakeObject(std::string name, Scene* scene, SceneObject* parent);
    static Scene* SceneForNewRoots();
    static void Reparent(SceneObject& object, SceneObject* parent, Scene* scene);
    static void MoveToKeptScene(SceneObject& root);
    static std::vector<SceneObject*>& Siblings(const SceneObject& object);
    static SceneObject& CopyTree(const SceneObject& original, Scene* scene, SceneObject* parent);
    /// Calls `visit(component)` through the tree until it returns true.
    template <class Visit>
    static bool Search(const SceneObject* start, Reach reach, Inactive inactive, const ClassQuery& query, Visit visit);

    // Waking and sleeping.
    /// Runs the load hooks of trees that have just entered a running scene, then wakes what is active.
    static void Enter(const std::vector<SceneObject*>& roots);
    static void Enter(Component& component);
    /// Brings a tree in line with its switches and its parent.
    static void UpdateActivity(SceneObject& object);
    static void UpdateRunning(Component& component);

    // The frame.
    static void StartPending();
    static void RunHook(Hook hook);
    /// Calls every woken component of an active object that overrides the hook.
    static void Broadcast(Hook hook, const std::function<void(Component&)>& call);
    static void NotifyTree(SceneObject& object, Hook hook, void (Component::*method)());
    static void Notify(SceneObject& object, Hook hook, void (Component::*method)());
    static bool Overrides(const Component& component, Hook hook);

    // The end.
    static void DestroyLater(Ref<Referent> target, float delay);
    static void DestroyNow(Referent& target);
    static void DestroyTrees(std::vector<SceneObject*> roots);
    static void RunDueDestroys();
    static bool IsBeingDestroyed(const SceneObject& object) {
        return object.dying || (object.parent && IsBeingDestroyed(*object.parent));
    }
    /// Empties the references to `thing` now and frees it between frames.
    static void Bury(Referent& thing);
    static void FreeBuried();

private:
    struct HookList;

    static HookList& ListFor(int index);
    static void JoinHookLists(Component& component);
    static void LeaveHookLists(Component& component);

    static void Link(SceneObject& object, SceneObject* parent, Scene* scene);
    static void Unlink(SceneObject& object);
    static void SetSceneOfTree(SceneObject& object, Scene* scene);
    static void ListObjects(const SceneObject& object, std::vector<SceneObject*>& list);
    static SceneObject* CopyObjects(const SceneObject& original, Scene* scene, SceneObject* parent);

    static bool ShouldBeActive(const SceneObject& object);
    static void SpreadActivity(SceneObject& object, bool active, std::vector<Component*>& affected);
    static void SortByOrder(std::vector<Component*>& components);
    static void Load(Component& component);
    static void Wake(Component& component);
    static void WakeAndEnable(std::vector<Component*>& components);
    static void PutToSleep(const std::vector<Component*>& components);
    static void Finish(Component& component);
    static void DestroyComponent(Component& component);
};

}  // namespace Engine::Detail
