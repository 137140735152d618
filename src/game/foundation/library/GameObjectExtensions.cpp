/*
 * Finds an inactive object in a list, lists the component types of an object, and changes layers
 * or destroys children. The type list from getAllComponentStringType can go straight into
 * convertStrings to get names.
 */
#include "game/foundation/library/GameObjectExtensions.h"

#include "engine/core/Log.h"
#include "game/foundation/collections/ArrayExtension.h"

using namespace Engine;

Ref<SceneObject> GameObjectExtensions::findInActiveObject(const std::vector<Ref<SceneObject>>& objects) {
    // The test goes through each reference it is given, so the list should hold live objects.
    return ArrayExtension::Find(objects, [](const auto& object) { return !object->IsActive(); });
}

std::vector<const std::type_info*> GameObjectExtensions::getAllComponentStringType(Ref<SceneObject> object) {
    std::vector<const std::type_info*> types;
    if (!object) return types;
    for (const auto& entry : object->GetComponents<Component>()) {
        const Component& component = *entry;
        // typeid on a reference to a polymorphic object gives its actual class, not Component.
        // Type information lives as long as the program, so the pointers stay valid after the
        // component is gone. Two components of one class give two entries.
        types.push_back(&typeid(component));
    }
    return types;
}

std::vector<std::string> GameObjectExtensions::convertStrings(const std::vector<const std::type_info*>& types) {
    std::vector<std::string> names;
    for (const std::type_info* type : types) names.push_back(ShortTypeName(*type));
    return names;
}

void GameObjectExtensions::SetLayerRecursively(Ref<SceneObject> object, int layer) {
    object->SetLayerOfTree(layer);
}

void GameObjectExtensions::DestroyAllChildren(Ref<SceneObject> object) {
    for (const auto& child : object->Children()) Destroy(child);
}
