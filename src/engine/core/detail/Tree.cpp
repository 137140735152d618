/*
 * Links, copies and searches trees of scene objects. Link() and Unlink() keep an object's parent,
 * its scene and the list that holds it in agreement, and Siblings() picks that list from the first
 * two. CopyTree() first reserves a counterpart for every object and component, then copies them,
 * and links the finished copy last. Both finders share Search() and differ only in whether their
 * visitor stops it.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/detail/ComponentClass.h"
#include "engine/core/detail/Lifecycle.h"

// The part of the lifecycle that links, searches and copies trees.

namespace Engine::Detail {

namespace {

/// While it lives, copies of references into the tree name the tree's copy.
class Remapping {
public:
    // Called for the whole tree before Begin(), so that a reference to an object copied later can
    // be mapped too.
    void Reserve(const Referent& original) {
        ReserveCopy(original);
        originals.push_back(original.Identity().Slot);
    }
    void Begin() { copyingTree = true; }

    // Runs also when copying throws, so that no later copy is mapped to this one.
    ~Remapping() {
        copyingTree = false;
        for (const std::uint32_t slot : originals) slots[slot].CopySlot = 0;
    }

private:
    std::vector<std::uint32_t> originals;
};

}  // namespace

Scene* Lifecycle::SceneForNewRoots() {
    return &Scenes::ForNewRoots();
}

SceneObject& Lifecycle::MakeObject(std::string name, Scene* scene, SceneObject* parent) {
    SceneObject& object = *new SceneObject;
    object.name = std::move(name);
    Link(object, parent, scene);
    object.activeInScene = ShouldBeActive(object);
    return object;
}

std::vector<SceneObject*>& Lifecycle::Siblings(const SceneObject& object) {
    static auto& templateRoots = *new std::vector<SceneObject*>;
    // An object with neither parent nor scene is the root of a template.
    return object.parent ? object.parent->children : object.scene ? object.scene->roots : templateRoots;
}

void Lifecycle::Link(SceneObject& object, SceneObject* parent, Scene* scene) {
    object.parent = parent;
    // A parent's scene takes precedence over `scene`. This comes before Siblings(), which finds a
    // root's list through its scene.
    SetSceneOfTree(object, parent ? parent->scene : scene);
    Siblings(object).push_back(&object);
    if (parent) parent->NoteTreeChange();
}

void Lifecycle::Unlink(SceneObject& object) {
    // Must come before the parent is cleared, or the wrong list would be searched. The scene stays
    // set, for Link() to replace.
    std::erase(Siblings(object), &object);
    if (object.parent) object.parent->NoteTreeChange();
    object.parent = nullptr;
}

void Lifecycle::SetSceneOfTree(SceneObject& object, Scene* scene) {
    // Relies on a tree lying wholly in one scene: if the top is already there, its children are
    // not visited.
    if (object.scene == scene) return;
    object.scene = scene;
    for (SceneObject* child : object.children) SetSceneOfTree(*child, scene);
}

void Lifecycle::Reparent(SceneObject& object, SceneObject* parent, Scene* scene) {
    Unlink(object);
    Link(object, parent, scene);
}

void Lifecycle::MoveToKeptScene(SceneObject& root) {
    Reparent(root, nullptr, &Scenes::Kept());
}

void Lifecycle::ListObjects(const SceneObject& object, std::vector<SceneObject*>& list) {
    list.push_back(const_cast<SceneObject*>(&object));
    for (const SceneObject* child : object.children) ListObjects(*child, list);
}

SceneObject* Lifecycle::CopyObjects(const SceneObject& original, Scene* scene, SceneObject* parent) {
    // The new object's lists still point to the original's components and children. The loops
    // below replace each entry with its copy.
    auto* copy = new SceneObject(original);
    copy->parent = parent;
    copy->scene = scene;
    copy->stale = true;
    copy->activeInScene = copy->dying = false;
    for (Component*& component : copy->components) {
        ComponentClass& description = *component->componentClass;
        component = description.Copy(*component);
        if (!component) throw std::logic_error(description.Name + " cannot be copied");
        component->object = copy;
        component->componentClass = &description;
    }
    for (SceneObject*& child : copy->children) child = CopyObjects(*child, scene, copy);
    return copy;
}

SceneObject& Lifecycle::CopyTree(const SceneObject& original, Scene* scene, SceneObject* parent) {
    std::vector<SceneObject*> objects;
    ListObjects(original, objects);

    Remapping remapping;
    for (const SceneObject* object : objects) {
        remapping.Reserve(*object);
        for (const Component* component : object->components) remapping.Reserve(*component);
    }
    remapping.Begin();
    // Made without a parent, so that a failed copy never shows up among the siblings. The scene is
    // already right, which spares Link() the walk through the tree.
    SceneObject& copy = *CopyObjects(original, parent ? parent->scene : scene, nullptr);
    Link(copy, parent, scene);
    return copy;
}

// Returns true as soon as `visit` does, which ends the whole search. `start` is not read for
// Reach::Scenes, and its own activity is not tested for the other reaches.
template <class Visit>
bool Lifecycle::Search(const SceneObject* start, Reach reach, Inactive inactive, const ClassQuery& query, Visit visit) {
    const auto counts = [inactive](const SceneObject* object) {
        return object->active || inactive == Inactive::Include;
    };
    const auto searchTrees = [&](const std::vector<SceneObject*>& roots) {
        return std::any_of(roots.begin(), roots.end(), [&](const SceneObject* root) {
            // An inactive object that does not count hides its whole subtree, even children whose
            // own flag is set.
            return counts(root) && Search(root, Reach::Children, inactive, query, visit);
        });
    };

    if (reach == Reach::Scenes) {
        return std::ranges::any_of(Scenes::All(), [&](const Ref<Scene>& scene) { return searchTrees(scene->roots); });
    }
    for (Component* component : start->components) {
        if (component->componentClass->Answers(query, *component) && visit(*component)) return true;
    }
    if (reach == Reach::Children) return searchTrees(start->children);
    if (reach == Reach::Parents) {
        for (const SceneObject* above = start->parent; above; above = above->parent) {
            // Looks at each ancestor alone, not at its other children. One that does not count is
            // skipped, but the climb goes on.
            if (counts(above) && Search(above, Reach::Self, inactive, query, visit)) return true;
        }
    }
    return false;
}

RefId FindFirst(const SceneObject* start, Reach reach, Inactive inactive, const ClassQuery& query) {
    // Stays a default RefId when nothing answers the query.
    RefId found;
    Lifecycle::Search(start, reach, inactive, query, [&found](const Component& component) {
        found = component.Identity();
        return true;
    });
    return found;
}

std::vector<RefId> FindEvery(const SceneObject* start, Reach reach, Inactive inactive, const ClassQuery& query) {
    std::vector<RefId> found;
    Lifecycle::Search(start, reach, inactive, query, [&found](const Component& component) {
        found.push_back(component.Identity());
        return false;
    });
    return found;
}

std::size_t NextQueryIndex() {
    // Every call uses up a number, starting from 0, so a caller that needs a lasting index must
    // keep it.
    static std::size_t count = 0;
    return count++;
}

}  // namespace Engine::Detail
