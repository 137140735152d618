#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Hook.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"

namespace Engine {

/// Which clock a delay counts on.
enum class Clock { Game, Real };

/// A piece of behaviour or data on a scene object. Made by `SceneObject::AddComponent`, and copied, with its `Ref`s
/// remapped, by `Instantiate`. An exception ends only the hook that it leaves.
class Component : public Referent {
public:
    /// A class hides this with its own number to wake and run earlier or later; see `Order` and `SetHookOrder`.
    static constexpr int HookOrder = Order::Default;

    Component() = default;
    Component(const Component& original) : Referent(original), enabled(original.enabled) {}
    Component& operator=(const Component&) = delete;

    /// The scene object that carries this. Throws for a component that was made without one.
    SceneObject& Object() const {
        if (!object) Detail::ThrowMissing(typeid(SceneObject));
        return *object;
    }
    const std::string& ClassName() const;

    bool IsEnabled() const { return enabled; }
    /// Runs the enable or disable hook inside the call.
    void SetEnabled(bool value);
    /// Enabled, on an active object of a scene.
    bool IsActiveAndEnabled() const { return running; }
    bool HasWoken() const { return woken; }

    /// Runs `routine` to its first wait. It also runs while this component is disabled, and ends for good when the
    /// object is deactivated.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Delayed calls survive deactivation and end only with this component.
    RoutineHandle CallLater(float delay, std::function<void()> call, Clock clock = Clock::Game);
    RoutineHandle CallRepeatedly(float delay, float period, std::function<void()> call, Clock clock = Clock::Game);
    void CancelDelayedCalls();

    template <class T>
    Ref<T> GetComponent() const {
        return Object().GetComponent<T>();
    }
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return Object().GetComponentInParent<T>(inactive);
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return Object().GetComponentInChildren<T>(inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Object().GetComponents<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Object().GetComponentsInChildren<T>(inactive);
    }

    /// Once, on entering a scene, before anything that came with it wakes; also on inactive objects.
    virtual void WhenLoaded() {}
    /// Once, when the object is first active; also when this component is disabled.
    virtual void WhenAwake() {}
    virtual void WhenEnabled() {}
    /// Once, before the first step or frame hook.
    virtual void WhenStarted() {}
    virtual void EachStep() {}
    virtual void EachFrame() {}
    virtual void AfterFrame() {}
    virtual void WhenDisabled() {}
    /// Only if it has woken.
    virtual void WhenDestroyed() {}

    virtual void WhenContactBegins(const Contact&) {}
    virtual void WhenContactStays(const Contact&) {}
    virtual void WhenContactEnds(const Contact&) {}
    virtual void WhenTriggerEnters(Ref<Collider> /*other*/) {}
    virtual void WhenTriggerStays(Ref<Collider> /*other*/) {}
    virtual void WhenTriggerExits(Ref<Collider> /*other*/) {}
    /// A pointer went down on a collider of this object.
    virtual void WhenPressed() {}

    /// Takes over the root motion of the animator on this object.
    virtual void WhenRootMotion() {}
    virtual void WhenIkPass(int /*layer*/) {}
    virtual void WhenClipEvent(const std::string& /*name*/, const std::string& /*argument*/) {}
    virtual void WhenBecameVisible() {}
    virtual void WhenBecameInvisible() {}

    /// These three reach every woken component on an active object, enabled or not.
    virtual void WhenPaused(bool /*paused*/) {}
    virtual void WhenFocusChanges(bool /*focused*/) {}
    virtual void WhenQuitting() {}

    /// For engine modules that mirror the tree. The world pose went stale, through this object or an ancestor. Only
    /// take a note here, and do not read the pose: the next call comes once the pose has been read again.
    virtual void WhenMoved() {}
    /// This object or an ancestor has a new parent.
    virtual void WhenReparented() {}
    virtual void WhenLayerChanges() {}

private:
    friend class SceneObject;
    friend class Detail::Lifecycle;
    friend class Detail::RoutineRun;

    SceneObject* object = nullptr;
    Detail::ComponentClass* componentClass = nullptr;
    Detail::RoutineRun* firstRoutine = nullptr;
    std::array<int, 3> placeInHookList{-1, -1, -1};
    bool enabled = true;
    bool loaded = false;
    bool woken = false;
    bool started = false;
    bool running = false;
    bool dying = false;
};

namespace Detail {

// A hook that T inherits untouched from Component still has Component's member type.
#define ENGINE_NOTE_HOOK(Name)                                                                              \
    if constexpr (!requires { requires std::is_same_v<decltype(&T::Name), decltype(&Component::Name)>; }) { \
        hooks |= Bit(Hook::Name);                                                                           \
    }

template <class T>
constexpr HookSet OverriddenHooks() {
    HookSet hooks = 0;
    ENGINE_NOTE_HOOK(EachStep)
    ENGINE_NOTE_HOOK(EachFrame)
    ENGINE_NOTE_HOOK(AfterFrame)
    ENGINE_NOTE_HOOK(WhenStarted)
    ENGINE_NOTE_HOOK(WhenContactBegins)
    ENGINE_NOTE_HOOK(WhenContactStays)
    ENGINE_NOTE_HOOK(WhenContactEnds)
    ENGINE_NOTE_HOOK(WhenTriggerEnters)
    ENGINE_NOTE_HOOK(WhenTriggerStays)
    ENGINE_NOTE_HOOK(WhenTriggerExits)
    ENGINE_NOTE_HOOK(WhenPressed)
    ENGINE_NOTE_HOOK(WhenRootMotion)
    ENGINE_NOTE_HOOK(WhenIkPass)
    ENGINE_NOTE_HOOK(WhenClipEvent)
    ENGINE_NOTE_HOOK(WhenBecameVisible)
    ENGINE_NOTE_HOOK(WhenBecameInvisible)
    ENGINE_NOTE_HOOK(WhenPaused)
    ENGINE_NOTE_HOOK(WhenFocusChanges)
    ENGINE_NOTE_HOOK(WhenQuitting)
    ENGINE_NOTE_HOOK(WhenMoved)
    ENGINE_NOTE_HOOK(WhenReparented)
    ENGINE_NOTE_HOOK(WhenLayerChanges)
    return hooks;
}

#undef ENGINE_NOTE_HOOK

template <class T>
ComponentClass& ClassOf() {
    static ComponentClass& description =
        DescribeClass(typeid(T), OverriddenHooks<T>(), T::HookOrder, [](const Component& original) -> Component* {
            if constexpr (std::is_copy_constructible_v<T>) {
                return new T(static_cast<const T&>(original));
            } else {
                return nullptr;
            }
        });
    return description;
}

void SetOrder(ComponentClass& description, int order);

}  // namespace Detail

/// Gives exactly the class `T` another order number. Content calls it before any `T` is in a scene.
template <class T>
void SetHookOrder(int order) {
    Detail::SetOrder(Detail::ClassOf<T>(), order);
}

/// Copies the whole object that carries `original` and returns the copy's counterpart of it.
template <class T, class... Placement>
    requires std::is_base_of_v<Component, T>
Ref<T> Instantiate(const Ref<T>& original, Placement&&... placement) {
    const SceneObject& source = original->Component::Object();
    const std::size_t index = source.IndexOf(*original);
    const Ref<SceneObject> copy = Instantiate(Ref<SceneObject>(source), std::forward<Placement>(placement)...);
    return copy->ComponentAt(index).template As<T>();
}

}  // namespace Engine
