#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Hook.h"
#include "engine/core/Ref.h"
#include "engine/math/Quat.h"

namespace Engine {

/// Whether a search looks at inactive objects too.
enum class Inactive { Skip, Include };
/// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };
enum class Space { Local, World };

namespace Detail {

class Lifecycle;
struct ComponentClass;

template <class T>
ComponentClass& ClassOf();
ComponentClass& DescribeClass(const std::type_info& type, HookSet hooks, int order,
                              Component* (*copy)(const Component&));

/// A search for one class or interface. The verdict on each component class is remembered under `Index`.
struct ClassQuery {
    std::size_t Index;
    bool (*Matches)(const Component*);
};

std::size_t NextQueryIndex();

template <class T>
const ClassQuery& QueryFor() {
    static const ClassQuery query{
        NextQueryIndex(), [](const Component* candidate) { return dynamic_cast<const T*>(candidate) != nullptr; }};
    return query;
}

enum class Reach { Self, Parents, Children, Scenes };

RefId FindFirst(const SceneObject* start, Reach reach, Inactive inactive, const ClassQuery& query);
std::vector<RefId> FindEvery(const SceneObject* start, Reach reach, Inactive inactive, const ClassQuery& query);

template <class T>
std::vector<Ref<T>> FindEvery(const SceneObject* start, Reach reach, Inactive inactive) {
    const std::vector<RefId> found = FindEvery(start, reach, inactive, QueryFor<T>());
    return std::vector<Ref<T>>(found.begin(), found.end());
}

}  // namespace Detail

/// A named node of a scene or template: a pose, children, and the components that give it meaning.
class SceneObject final : public Referent {
public:
    /// A new root in the scene that is being built, or else in the main scene.
    static Ref<SceneObject> Create(std::string name = {});
    /// A new root that belongs to no scene. Nothing in it ever wakes; it is there to be read and copied.
    static Ref<SceneObject> CreateTemplate(std::string name);
    /// The first active object of that name in any scene. A name with slashes is a path from such an object.
    static Ref<SceneObject> Find(std::string_view name);

    /// A new last child, on this object's layer.
    Ref<SceneObject> AddChild(std::string childName, Vec3 position = {}, Quat rotation = {});

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value);
    void SetLayerOfTree(int value);

    /// The object's own switch.
    bool IsActive() const { return active; }
    /// Switched on, as are all its ancestors, and in a scene.
    bool IsActiveInScene() const { return activeInScene; }
    /// Runs the wake, enable or disable hooks of the tree inside the call.
    void SetActive(bool value);

    bool IsTemplate() const { return scene == nullptr; }
    Ref<Scene> GetScene() const;
    /// Lets this object's root survive the loading of other scenes.
    void KeepAcrossScenes();

    // The tree.
    Ref<SceneObject> Parent() const { return parent; }
    Ref<SceneObject> Root() const;
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
    int ChildCount() const { return static_cast<int>(children.size()); }
    Ref<SceneObject> Child(int index) const { return children.at(index); }
    /// A snapshot, so the tree may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const { return {children.begin(), children.end()}; }
    /// This object and all below it, depth first.
    std::vector<Ref<SceneObject>> Tree(Inactive inactive = Inactive::Include) const;
    /// A direct child by name, or a deeper one by a path with slashes.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first of that name below this object, depth first.
    Ref<SceneObject> FindDescendant(std::string_view wanted) const;
    /// True for the ancestor itself too.
    bool IsUnder(Ref<SceneObject> ancestor) const;
    int SiblingIndex() const;
    /// Clamped; a negative index means last.
    void SetSiblingIndex(int index);
    /// Grows whenever an object of this tree gains, loses or reorders a child or a component, or is switched.
    /// Counted on every ancestor, so that a cache of a tree can tell when it is stale.
    std::uint32_t TreeRevision() const { return treeRevision; }

    // The pose. Angles are degrees.
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    Vec3 LocalEuler() const { return localRotation.Euler(); }
    void SetLocalPosition(Vec3 value) { SetLocalPose(value, localRotation); }
    void SetLocalRotation(Quat value) { SetLocalPose(localPosition, value); }
    void SetLocalEuler(Vec3 value) { SetLocalRotation(Quat::FromEuler(value)); }
    void SetLocalScale(Vec3 value);
    void SetLocalPose(Vec3 position, Quat rotation) {
        localPosition = position;
        localRotation = rotation;
        if (!stale) MarkMoved();
    }

    Vec3 Position() const { return Fresh().worldPosition; }
    Quat Rotation() const { return Fresh().worldRotation; }
    /// The product of the scales down from the root. Scale never shears.
    Vec3 WorldScale() const { return Fresh().worldScale; }
    Vec3 Euler() const { return Rotation().Euler(); }
    Vec3 Forward() const { return Rotation() * Vec3::Forward; }
    Vec3 Right() const { return Rotation() * Vec3::Right; }
    Vec3 Up() const { return Rotation() * Vec3::Up; }
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);
    void SetPose(Vec3 position, Quat rotation);
    void SetEuler(Vec3 value) { SetRotation(Quat::FromEuler(value)); }
    void SetForward(Vec3 direction) { SetRotation(Quat::LookRotation(direction)); }
    void SetUp(Vec3 direction) { SetRotation(Quat::FromTo(Vec3::Up, direction)); }
    void LookAt(Vec3 point, Vec3 up = Vec3::Up);
    void Translate(Vec3 offset, Space space = Space::Local);
    void Rotate(Vec3 euler, Space space = Space::Local);
    void Rotate(Vec3 axis, float angle, Space space = Space::Local);

    /// Points take position, rotation and scale; directions only the rotation.
    Vec3 PointToWorld(Vec3 point) const;
    Vec3 PointToLocal(Vec3 point) const;
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return Rotation().Inverse() * direction; }

    // Components. Searches take a class, base or interface, and go self first, depth first, in order of adding.
    /// On an active object of a running scene the component wakes inside the call, after `setUp(T&)` has filled it in.
    template <class T, class SetUp>
    Ref<T> AddComponent(SetUp&& setUp) {
        T* component = new T();
        const Ref<T> added = component;
        Attach(component, Detail::ClassOf<T>());
        setUp(*component);
        Introduce(*component);
        return added;
    }
    template <class T>
    Ref<T> AddComponent() {
        return AddComponent<T>([](T&) {});
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> existing = GetComponent<T>();
        return existing ? existing : AddComponent<T>();
    }

    template <class T>
    Ref<T> GetComponent() const {
        return Ref<T>(Detail::FindFirst(this, Detail::Reach::Self, Inactive::Include, Detail::QueryFor<T>()));
    }
    /// The searches through the tree always look at this object itself, active or not.
    template <class T>
    Ref<T> GetComponentInParent(Inactive inactive = Inactive::Skip) const {
        return Ref<T>(Detail::FindFirst(this, Detail::Reach::Parents, inactive, Detail::QueryFor<T>()));
    }
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return Ref<T>(Detail::FindFirst(this, Detail::Reach::Children, inactive, Detail::QueryFor<T>()));
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return Detail::FindEvery<T>(this, Detail::Reach::Self, Inactive::Include);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInParent(Inactive inactive = Inactive::Skip) const {
        return Detail::FindEvery<T>(this, Detail::Reach::Parents, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Detail::FindEvery<T>(this, Detail::Reach::Children, inactive);
    }
    std::size_t IndexOf(const Component& component) const;
    Ref<Component> ComponentAt(std::size_t index) const;

    /// Whether any component here overrides the hook; lets a module skip the work of preparing a call.
    bool Listens(Hook hook) const { return (hooks & Bit(hook)) != 0; }
    /// Calls `call` on each enabled component that overrides the hook, catching errors, until the object goes inactive.
    void Send(Hook hook, const std::function<void(Component&)>& call);

private:
    friend class Detail::Lifecycle;

    SceneObject() = default;
    SceneObject(const SceneObject&) = default;

    const SceneObject& Fresh() const {
        if (stale) UpdateWorldPose();
        return *this;
    }
    void UpdateWorldPose() const;
    void MarkMoved();
    void NoteTreeChange();
    void Attach(Component* component, Detail::ComponentClass& description);
    void Introduce(Component& component);

    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale = Vec3::One;
    mutable Vec3 worldPosition;
    mutable Quat worldRotation;
    mutable Vec3 worldScale = Vec3::One;
    mutable bool stale = true;  ///< When set, it is set on all descendants too.
    bool active = true;
    bool activeInScene = false;
    bool dying = false;
    HookSet hooks = 0;
    int layer = 0;
    std::uint32_t treeRevision = 0;
    SceneObject* parent = nullptr;
    Scene* scene = nullptr;
    std::vector<SceneObject*> children;
    std::vector<Component*> components;
    std::string name;
    std::string tag;
};

/// Copies a template or a live tree. `Ref`s and bindings that point into the tree point into the copy; an active copy
/// in a running scene wakes inside the call. The copy has the original's name and local pose.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = nullptr);
/// As above, at a world pose.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation,
                             Ref<SceneObject> parent = nullptr);
/// A new template that starts as a copy of `original`.
Ref<SceneObject> CopyAsTemplate(Ref<SceneObject> original, std::string name);

/// Destroys a scene object with its tree, one component or an asset, at the end of the frame or after `delay` seconds
/// of game time. An empty reference is harmless.
void Destroy(Ref<Referent> target, float delay = 0);
void DestroyNow(Ref<Referent> target);

/// Searches all scenes, also objects that have not woken yet. Walks every object, so keep the answer.
template <class T>
Ref<T> FindInScenes(Inactive inactive = Inactive::Skip) {
    return Ref<T>(Detail::FindFirst(nullptr, Detail::Reach::Scenes, inactive, Detail::QueryFor<T>()));
}
template <class T>
std::vector<Ref<T>> FindAllInScenes(Inactive inactive = Inactive::Skip) {
    return Detail::FindEvery<T>(nullptr, Detail::Reach::Scenes, inactive);
}

}  // namespace Engine
