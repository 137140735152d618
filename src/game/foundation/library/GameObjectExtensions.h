/*
 * Templates that look up components, plus a search that tidies its list. The four interface
 * lookups first call RequireInterface, then ask the object itself or its children for one
 * component or for all. The functions that need no template are defined in the source file.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"

/// Helpers for whole trees of objects.
class GameObjectExtensions {
public:
    template <class T>
    static bool IsDestroyed(const Engine::Ref<T>& reference) {
        // Also true for a reference that was never set.
        return !reference;
    }

    /// Looks at inactive ancestors too.
    template <class T>
    static Engine::Ref<T> GetComponentInParents(Engine::Ref<Engine::SceneObject> object, bool includeSelf = true) {
        // Without includeSelf the search starts one level up, so a root object gives null. In that
        // case object itself must not be null, because its parent is read before the check.
        const auto start = includeSelf ? object : object->Parent();
        return start ? start->GetComponentInParent<T>(Engine::Inactive::Include) : nullptr;
    }

    // These four throw unless T is an interface.
    template <class T>
    static std::vector<Engine::Ref<T>> GetInterfaces(Engine::Ref<Engine::SceneObject> object) {
        RequireInterface<T>();
        return object->GetComponents<T>();
    }
    template <class T>
    static std::vector<Engine::Ref<T>> GetInterfacesInChildren(Engine::Ref<Engine::SceneObject> object) {
        RequireInterface<T>();
        return object->GetComponentsInChildren<T>();
    }
    template <class T>
    static Engine::Ref<T> GetInterface(Engine::Ref<Engine::SceneObject> object) {
        RequireInterface<T>();
        return object->GetComponent<T>();
    }
    template <class T>
    static Engine::Ref<T> GetInterfaceInChildren(Engine::Ref<Engine::SceneObject> object) {
        RequireInterface<T>();
        return object->GetComponentInChildren<T>();
    }

    /// Searches from the end, and removes the stale entries that it passes on the way.
    template <class T, class Test, class StaleTest>
    static T FindAndClean(std::vector<T>& list, Test matches, StaleTest isStale) {
        // Walking backwards means that an erase shifts only entries already visited, so none is
        // skipped. The decrement inside the condition lets the unsigned index stop at 0 and copes
        // with an empty list.
        for (std::size_t index = list.size(); index-- > 0;) {
            // Staleness is tested first, so matches never sees a stale entry. In {stale, match,
            // other, stale} the last entry is erased and the match returned, while the first entry
            // stays, because the search ends before it.
            if (isStale(list[index])) {
                list.erase(list.begin() + index);
            } else if (matches(list[index])) {
                return list[index];
            }
        }
        // No match gives a default value, which is an empty reference when T is a Ref.
        return T{};
    }

    static Engine::Ref<Engine::SceneObject> findInActiveObject(
        const std::vector<Engine::Ref<Engine::SceneObject>>& objects);
    static std::vector<const std::type_info*> getAllComponentStringType(Engine::Ref<Engine::SceneObject> object);
    static std::vector<std::string> convertStrings(const std::vector<const std::type_info*>& types);

    static void SetLayerRecursively(Engine::Ref<Engine::SceneObject> object, int layer);
    /// The children stay attached until the end of the frame.
    static void DestroyAllChildren(Engine::Ref<Engine::SceneObject> object);

private:
    template <class T>
    static void RequireInterface() {
        // What counts as an interface is any T that does not derive from Engine::Referent. The
        // test runs at run time: a wrong T still compiles and throws on the call.
        if (std::is_base_of_v<Engine::Referent, T>) throw std::invalid_argument("Specified type is not an interface!");
    }
};
