/*
 * Switches objects, renderers and colliders on or off, finds an object's visual centre and logs
 * failed checks. No state is kept between calls. SetActive and IsActive accept a null target,
 * while the functions that walk children or components need a real one.
 */
#include "game/camera/utils/Debug.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedRenderer.h"

namespace Game::Character::Utils {

using namespace Engine;

void Debug::SetActive(Ref<SceneObject> target, bool status) {
    if (target) target->SetActive(status);
}

bool Debug::IsActive(Ref<SceneObject> target) {
    return target && target->IsActive();
}

void Debug::SetActiveRecursively(Ref<SceneObject> target, bool status) {
    // Sets the own flag of each descendant, children before parents, so the target itself switches
    // last.
    for (const Ref<SceneObject>& child : target->Children()) SetActiveRecursively(child, status);
    target->SetActive(status);
}

void Debug::SetVisible(Ref<SceneObject> target, bool status, bool includeInactive) {
    for (const auto& renderer :
         target->GetComponentsInChildren<Renderer>(includeInactive ? Inactive::Include : Inactive::Skip)) {
        // Renderers of other kinds keep their state.
        if (renderer.Is<MeshRenderer>() || renderer.Is<SkinnedRenderer>()) renderer->SetEnabled(status);
    }
}

void Debug::EnableCollider(Ref<SceneObject> target, bool status) {
    for (const auto& collider : target->GetComponentsInChildren<Collider>()) collider->SetEnabled(status);
}

Vec3 Debug::GetCentroid(Ref<SceneObject> target) {
    const auto meshes = target->GetComponentsInChildren<MeshRenderer>();
    // Without plain meshes, the first skinned renderer's bounds serve, or else the object's
    // position. Returning here also avoids a division by zero below.
    if (meshes.empty()) {
        const auto skin = target->GetComponentInChildren<SkinnedRenderer>();
        return skin ? skin->WorldBounds().Center : target->Position();
    }
    Vec3 sum;
    for (const auto& mesh : meshes) sum += mesh->WorldBounds().Center;
    // Meshes count equally whatever their size: centres at x 0 and 4 give 2.
    return sum / static_cast<float>(meshes.size());
}

void Debug::Destroy(Ref<SceneObject> target, bool /*allowDestroyingAssets*/) {
    Engine::Destroy(target);
}

void Debug::Assert(bool condition, const std::string& message) {
    if (!condition) Engine::Log::Error("Assert! {}", message);
}

}  // namespace Game::Character::Utils
