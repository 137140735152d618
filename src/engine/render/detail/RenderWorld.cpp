/*
 * Keeps the list of renderers that take part in drawing and tells their objects when they come
 * into or go out of view. Each renderer stores its place in the list, which makes removal quick.
 * Visibility is compared once per Prepare phase.
 */
#include "engine/render/detail/RenderWorld.h"

#include "engine/core/Frame.h"

namespace Engine::Detail {

RenderWorld& RenderWorld::Get() {
    static RenderWorld world;
    return world;
}

RenderWorld::RenderWorld() {
    Frame::Join(Phase::Prepare, [this] { ReportVisibility(); });
}

void RenderWorld::Add(Renderer& renderer) {
    renderer.presence.Place = static_cast<int>(renderers.size());
    renderers.push_back(&renderer);
}

void RenderWorld::Remove(Renderer& renderer) {
    const int place = renderer.presence.Place;
    if (place < 0) return;
    // The last renderer fills the gap: of five, removing place 1 moves the one at 4 there. Order
    // is not kept.
    renderers[place] = renderers.back();
    renderers[place]->presence.Place = place;
    renderers.pop_back();
    // This must follow the move, which writes the old place back when the renderer is itself the
    // last.
    renderer.presence.Place = -1;
    // The flag is cleared before the hook runs, so the hook cannot cause a second report.
    if (std::exchange(renderer.presence.WasVisible, false)) {
        renderer.Object().Send(Hook::WhenBecameInvisible, &Component::WhenBecameInvisible);
    }
}

void RenderWorld::ReportVisibility() {
    // The hooks may switch renderers, so they run after the walk.
    std::vector<Ref<Renderer>> changed;
    for (Renderer* renderer : renderers) {
        const SceneObject& object = renderer->Object();
        if (!object.Listens(Hook::WhenBecameVisible) && !object.Listens(Hook::WhenBecameInvisible)) continue;
        if (renderer->IsVisible() != renderer->presence.WasVisible) changed.emplace_back(renderer);
    }
    for (const Ref<Renderer>& renderer : changed) {
        // An earlier hook may have destroyed or removed this renderer, and Remove has already
        // reported its disappearance.
        if (!renderer || renderer->presence.Place < 0) continue;
        renderer->presence.WasVisible = !renderer->presence.WasVisible;
        if (renderer->presence.WasVisible) {
            renderer->Object().Send(Hook::WhenBecameVisible, &Component::WhenBecameVisible);
        } else {
            renderer->Object().Send(Hook::WhenBecameInvisible, &Component::WhenBecameInvisible);
        }
    }
}

}  // namespace Engine::Detail
