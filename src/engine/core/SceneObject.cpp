/*
 * Implements the object tree: searching, parenting, activity, poses, and creating, copying and
 * destroying objects, with `Lifecycle` doing the registration and the waking. World poses are
 * cached: `MarkMoved` flags an object and its descendants as stale, and `UpdateWorldPose`
 * recomputes from the parent down when a pose is needed. World setters convert to local values,
 * which are the ones stored. Changes to the tree, components or activity also raise `treeRevision`
 * up to the root.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Containers.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/detail/ComponentClass.h"
#include "engine/core/detail/Lifecycle.h"

namespace Engine {

using Detail::Lifecycle;

namespace {

/// An axis that is scaled to nothing cannot be undone, and gives 0.
Vec3 Unscale(Vec3 v, Vec3 scale) {
    return {scale.x != 0 ? v.x / scale.x : 0, scale.y != 0 ? v.y / scale.y : 0, scale.z != 0 ? v.z / scale.z : 0};
}

std::vector<Ref<SceneObject>> ActiveObjects() {
    std::vector<Ref<SceneObject>> objects;
    for (const Ref<Scene>& scene : Scenes::All()) {
        for (const Ref<SceneObject>& root : scene->Roots()) {
            // `Tree` does not test the object it starts from, so an inactive root has to be left
            // out here.
            if (root->IsActive()) std::ranges::move(root->Tree(Inactive::Skip), std::back_inserter(objects));
        }
    }
    return objects;
}

Ref<SceneObject> Place(SceneObject& copy) {
    // Taken before waking, since a hook may destroy the copy; the caller then gets a reference
    // that reads as empty.
    const Ref<SceneObject> placed = copy;
    // In a scene still being built the copy stays asleep, and `LoadNow` wakes it together with the
    // rest.
    if (const Ref<Scene> scene = copy.GetScene(); scene && scene->IsLoaded()) Lifecycle::Enter({&copy});
    return placed;
}

}  // namespace

Ref<SceneObject> SceneObject::Create(std::string name) {
    return Lifecycle::MakeObject(std::move(name), Lifecycle::SceneForNewRoots(), nullptr);
}

Ref<SceneObject> SceneObject::CreateTemplate(std::string name) {
    return Lifecycle::MakeObject(std::move(name), nullptr, nullptr);
}

Ref<SceneObject> SceneObject::AddChild(std::string childName, Vec3 position, Quat rotation) {
    SceneObject& child = Lifecycle::MakeObject(std::move(childName), scene, this);
    child.layer = layer;
    child.SetLocalPose(position, rotation);
    return child;
}

// For "A/B/C", looks for active objects named "A" at any depth and asks each for the child path
// "B/C", going on to the next "A" if that fails. Only the first part has to be active, as
// `FindChild` does not test activity.
Ref<SceneObject> SceneObject::Find(std::string_view name) {
    const std::size_t slash = name.find('/');
    for (const Ref<SceneObject>& object : ActiveObjects()) {
        if (object->name != name.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return object;
        if (const Ref<SceneObject> below = object->FindChild(name.substr(slash + 1))) return below;
    }
    return nullptr;
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= Layers::Count) return Log::Error("\"{}\" cannot go on layer {}", name, value);
    if (std::exchange(layer, value) != value)
        Lifecycle::Notify(*this, Hook::WhenLayerChanges, &Component::WhenLayerChanges);
}

void SceneObject::SetLayerOfTree(int value) {
    SetLayer(value);
    for (SceneObject* child : children) child->SetLayerOfTree(value);
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(active, value) == value) return;
    NoteTreeChange();
    Lifecycle::UpdateActivity(*this);
}

Ref<Scene> SceneObject::GetScene() const {
    return scene;
}

void SceneObject::KeepAcrossScenes() {
    // Moves the whole tree from its root, not just this object. Templates belong to no scene and
    // are left alone.
    if (scene) Lifecycle::MoveToKeptScene(*Root());
}

Ref<SceneObject> SceneObject::Root() const {
    return parent ? parent->Root() : this;
}

// An empty `newParent` makes this a root. The checks come before any change, so a refused move
// leaves the tree as it was.
void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    SceneObject* const target = newParent.Get();
    if (target == parent || !Exists()) return;
    // `IsUnder` counts the object itself, so this also refuses making it its own parent.
    if (target && target->IsUnder(this)) return Log::Error("\"{}\" cannot become its own descendant", name);
    if (target && target->IsTemplate() && !IsTemplate() && scene->IsLoaded()) {
        return Log::Error("\"{}\" cannot move from a scene into the template \"{}\"", name, target->name);
    }

    // Must be read before the move, because both depend on the old parent.
    const Pose pose{Position(), Rotation()};
    const Vec3 scale = WorldScale();
    Lifecycle::Reparent(*this, target, scene);
    MarkMoved();
    if (keep == Keep::WorldPose) {
        // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3. If the
        // parent's x scale is 0, the local scale stays as it was.
        if (target && target->WorldScale().x != 0) {
            localScale = Unscale(scale, target->WorldScale());
        } else if (!target) {
            localScale = scale;
        }
        SetPose(pose.Position, pose.Rotation);
    }
    // Sent once the pose is settled, so hooks see the final one. Activity follows, since the new
    // parent may be inactive.
    Lifecycle::NotifyTree(*this, Hook::WhenReparented, &Component::WhenReparented);
    Lifecycle::UpdateActivity(*this);
}

// Lists parents before their children and always includes this object, even if inactive. With
// `Inactive::Skip`, an inactive child drops out along with everything below it.
std::vector<Ref<SceneObject>> SceneObject::Tree(Inactive inactive) const {
    std::vector<Ref<SceneObject>> objects;
    const auto add = [&](const auto& self, const SceneObject& object) -> void {
        objects.push_back(object);
        for (const SceneObject* child : object.children) {
            if (child->active || inactive == Inactive::Include) self(self, *child);
        }
    };
    add(add, *this);
    return objects;
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const SceneObject* child : children) {
        if (child->name != path.substr(0, slash)) continue;
        // The first child with the right name decides: if the rest of the path is not below it, a
        // later sibling of the same name is not tried.
        return slash == std::string_view::npos ? child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

// Searches depth first, so a match deep under the first child wins over a direct child further on.
Ref<SceneObject> SceneObject::FindDescendant(std::string_view wanted) const {
    for (const SceneObject* child : children) {
        if (child->name == wanted) return child;
        if (const Ref<SceneObject> found = child->FindDescendant(wanted)) return found;
    }
    return nullptr;
}

bool SceneObject::IsUnder(Ref<SceneObject> ancestor) const {
    return ancestor == this || (parent && parent->IsUnder(ancestor));
}

int SceneObject::SiblingIndex() const {
    return Engine::IndexOf(Lifecycle::Siblings(*this), this);
}

void SceneObject::SetSiblingIndex(int index) {
    std::vector<SceneObject*>& siblings = Lifecycle::Siblings(*this);
    if (!RemoveFirst(siblings, this)) return;
    // The index counts the siblings without this one: moving A to 1 in A, B, C gives B, A, C. A
    // negative or too large index puts it last.
    siblings.insert(index < 0 || index > SizeOf(siblings) ? siblings.end() : siblings.begin() + index, this);
    if (parent) parent->NoteTreeChange();
}

// Raises the count on every ancestor too, so comparing one object's revision reveals a change
// anywhere below it.
void SceneObject::NoteTreeChange() {
    for (SceneObject* object = this; object; object = object->parent) ++object->treeRevision;
}

// A stale object has only stale descendants, because refreshing a child refreshes its parent
// first. The walk can therefore stop at a stale child, and listeners there are not told again
// until their pose has been read. The flag is set before the hook, so a hook that reads the pose
// gets the new one.
void SceneObject::MarkMoved() {
    stale = true;
    if (Listens(Hook::WhenMoved)) Lifecycle::Notify(*this, Hook::WhenMoved, &Component::WhenMoved);
    for (SceneObject* child : children) {
        if (!child->stale) child->MarkMoved();
    }
}

void SceneObject::UpdateWorldPose() const {
    if (parent) {
        const SceneObject& above = parent->Fresh();
        // With an unrotated parent at x 10 and scale 2, a local x of 3 ends up at 16.
        worldPosition = above.worldPosition + above.worldRotation * Vec3::Scale(above.worldScale, localPosition);
        worldRotation = above.worldRotation * localRotation;
        worldScale = Vec3::Scale(above.worldScale, localScale);
    } else {
        worldPosition = localPosition;
        worldRotation = localRotation;
        worldScale = localScale;
    }
    stale = false;
}

void SceneObject::SetLocalScale(Vec3 value) {
    localScale = value;
    if (!stale) MarkMoved();
}

void SceneObject::SetPosition(Vec3 value) {
    SetLocalPosition(parent ? parent->PointToLocal(value) : value);
}

void SceneObject::SetRotation(Quat value) {
    // Normalizing keeps rounding errors from building up over repeated turns.
    SetLocalRotation((parent ? parent->Rotation().Inverse() * value : value).Normalized());
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = point - Position();
    // A point at the object's own position gives no direction, so the rotation stays.
    if (direction != Vec3::Zero) SetRotation(Quat::LookRotation(direction, up));
}

void SceneObject::Translate(Vec3 offset, Space space) {
    SetPosition(Position() + (space == Space::Local ? DirectionToWorld(offset) : offset));
}

void SceneObject::Rotate(Vec3 euler, Space space) {
    const Quat turn = Quat::FromEuler(euler);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    SetRotation(space == Space::Local ? Rotation() * turn : turn * Rotation());
}

void SceneObject::Rotate(Vec3 axis, float angle, Space space) {
    SetRotation(Quat::AngleAxis(angle, space == Space::Local ? DirectionToWorld(axis) : axis) * Rotation());
}

Vec3 SceneObject::PointToWorld(Vec3 point) const {
    return Position() + Rotation() * Vec3::Scale(WorldScale(), point);
}

// Undoes `PointToWorld` in reverse order: position, rotation, then scale. On an axis scaled to 0
// the result is 0.
Vec3 SceneObject::PointToLocal(Vec3 point) const {
    return Unscale(DirectionToLocal(point - Position()), WorldScale());
}

void SceneObject::Attach(Component* component, Detail::ComponentClass& description) {
    component->object = this;
    component->componentClass = &description;
    components.push_back(component);
    // Merges the hooks of all components, so `Listens` can rule out a hook without visiting them.
    hooks |= description.Hooks;
    NoteTreeChange();
}

void SceneObject::Introduce(Component& component) {
    Lifecycle::Enter(component);
}

std::size_t SceneObject::IndexOf(const Component& component) const {
    return Engine::IndexOf(components, &component);
}

Ref<Component> SceneObject::ComponentAt(std::size_t index) const {
    return index < components.size() ? components[index] : nullptr;
}

void SceneObject::Send(Hook hook, const std::function<void(Component&)>& call) {
    if (!Listens(hook)) return;
    // Goes by index and rereads the size, because a hook may add components and move the vector.
    // It stops as soon as a hook deactivates the object.
    for (std::size_t i = 0; i < components.size() && activeInScene; ++i) {
        Component& component = *components[i];
        if (component.running && Lifecycle::Overrides(component, hook)) {
            Shielded(&component, "a hook", [&] { call(component); });
        }
    }
}

// An empty `original` throws `MissingReference`, while an empty `parent` makes the copy a root.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    return Place(Lifecycle::CopyTree(*original, Lifecycle::SceneForNewRoots(), parent.Get()));
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Vec3 position, Quat rotation, Ref<SceneObject> parent) {
    SceneObject& copy = Lifecycle::CopyTree(*original, Lifecycle::SceneForNewRoots(), parent.Get());
    // The pose is in world space even under a parent, and is set before `Place` so that waking
    // hooks already see it.
    copy.SetPose(position, rotation);
    return Place(copy);
}

Ref<SceneObject> CopyAsTemplate(Ref<SceneObject> original, std::string name) {
    // Has no scene and skips `Place`, so the copy is not woken.
    SceneObject& copy = Lifecycle::CopyTree(*original, nullptr, nullptr);
    copy.SetName(std::move(name));
    return copy;
}

void Destroy(Ref<Referent> target, float delay) {
    // A target that is empty or already destroyed is ignored.
    if (target) Lifecycle::DestroyLater(target, delay);
}

void DestroyNow(Ref<Referent> target) {
    if (target) Lifecycle::DestroyNow(*target);
}

}  // namespace Engine
