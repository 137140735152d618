/*
 * Enters a renderer into the render world while it is enabled and manages its list of materials.
 * Copies made for this renderer alone are noted in `presence`, which lets later calls reuse them
 * and lets destruction release them.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/detail/RenderWorld.h"

namespace Engine {

Ref<Material> Renderer::SharedMaterial() const {
    return Materials.empty() ? nullptr : Materials.front();
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    if (Materials.empty()) Materials.emplace_back();
    Materials.front() = material;
}

Ref<Material> Renderer::OwnMaterial(int index) {
    // An empty list gains a single slot, enough for index 0; `at` throws for an index past the
    // end.
    if (Materials.empty()) Materials.emplace_back();
    Ref<Material>& material = Materials.at(index);
    std::vector<Ref<Material>>& own = presence.OwnMaterials;
    // A material missing from `own` is shared or was assigned since the last call, so it is
    // copied; a repeated call finds the copy and returns it.
    if (!material || std::find(own.begin(), own.end(), material) == own.end()) {
        material = material ? CopyAsset(material) : MakeAsset<Material>();
        own.push_back(material);
    }
    return material;
}

bool Renderer::IsVisible() const {
    if (presence.Place < 0) return false;
    const Bounds bounds = WorldBounds();
    return std::ranges::any_of(Camera::All(), [&](const Camera* camera) {
        return camera->CullingMask.Contains(Object().Layer()) && camera->Sees(bounds);
    });
}

void Renderer::WhenEnabled() {
    Detail::RenderWorld::Get().Add(*this);
}

void Renderer::WhenDisabled() {
    Detail::RenderWorld::Get().Remove(*this);
}

void Renderer::WhenDestroyed() {
    for (const Ref<Material>& material : presence.OwnMaterials) Destroy(material);
}

}  // namespace Engine
