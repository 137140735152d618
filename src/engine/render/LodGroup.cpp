/*
 * Chooses a level of detail from how tall the object looks to a camera, and shows it by writing an
 * opacity into the renderers. The render world lists the group while it is enabled.
 */
#include "engine/render/LodGroup.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/Renderer.h"
#include "engine/render/detail/RenderWorld.h"

namespace Engine {

int LodGroup::LevelFor(const Camera& camera) const {
    const float distance = Vec3::Distance(Object().Position(), camera.Object().Position());
    const float size = Size * std::abs(Object().WorldScale().y) * Quality::Current().LodBias;
    const float viewHeight = 2 * camera.HalfHeightAt(distance);
    // Size 2 in a view 20 high fails a level that asks for 0.5 (10) and passes one that asks for
    // 0.05 (1).
    const auto shown =
        std::ranges::find_if(Levels, [&](const Level& level) { return size >= level.ScreenHeight * viewHeight; });
    return static_cast<int>(shown - Levels.begin());
}

void LodGroup::ShowLevelFor(const Camera& camera) {
    // Clearing all levels first lets a renderer that is listed in several keep the shown level's
    // opacity.
    for (const Level& level : Levels) SetOpacity(level, 0);
    const int shown = LevelFor(camera);
    const float fadeSeconds = Quality::Current().LodFadeSeconds;
    if (shown == std::ssize(Levels)) {
        // Cameras with a target leave the fade's clock alone.
        if (!camera.Target) lastTooSmall = Time::UnscaledNow();
    } else {
        SetOpacity(Levels[shown],
                   fadeSeconds > 0 ? Math::Clamp01((Time::UnscaledNow() - lastTooSmall) / fadeSeconds) : 1);
    }
}

void LodGroup::WhenEnabled() {
    Detail::RenderWorld::Get().LodGroups.push_back(this);
}

void LodGroup::WhenDisabled() {
    std::erase(Detail::RenderWorld::Get().LodGroups, this);
    for (const Level& level : Levels) SetOpacity(level, 1);
}

void LodGroup::SetOpacity(const Level& level, float opacity) {
    for (const Ref<Renderer>& renderer : level.Renderers) {
        if (renderer) renderer->presence.LodOpacity = opacity;
    }
}

}  // namespace Engine
