/*
 * Takes a picture of one model on its own, under fixed lights that turn with the camera. The
 * renderers are queued first, because the queue's meshes are measured to frame the view. The scene
 * is then drawn enlarged into a shared film texture, read back and shrunk to the requested size.
 */
#include "engine/render/detail/Photographer.h"

#include "engine/render/LodGroup.h"
#include "engine/render/detail/DeviceTexture.h"
#include "engine/render/detail/ScenePass.h"

namespace Engine::Detail {
namespace {

// Each side is drawn three times as large, so every final pixel comes from 3 x 3 drawn ones.
constexpr int Supersampling = 3;
/// In the space of the camera: from above its left shoulder.
constexpr Vec3 ToKeyLight{-0.45f, 0.7f, -0.55f};
constexpr Color KeyLight{0.5f, 0.48f, 0.43f};
constexpr Color FillLight{0.68f, 0.69f, 0.74f};
constexpr float FillFromBelow = 0.75f;

/// The renderers that show when the model is seen from close by.
std::vector<Ref<Renderer>> DetailedRenderers(const SceneObject& model) {
    // Disabled renderers go first. Then every renderer of a coarser level goes too, unless the
    // finest level of its group also lists it. A group without levels changes nothing.
    std::vector<Ref<Renderer>> renderers = model.GetComponentsInChildren<Renderer>();
    std::erase_if(renderers, [](const Ref<Renderer>& renderer) { return !renderer->IsEnabled(); });
    for (const Ref<LodGroup>& group : model.GetComponentsInChildren<LodGroup>()) {
        for (std::size_t level = 1; level < group->Levels.size(); ++level) {
            const std::vector<Ref<Renderer>>& detailed = group->Levels.front().Renderers;
            for (const Ref<Renderer>& coarse : group->Levels[level].Renderers) {
                if (std::find(detailed.begin(), detailed.end(), coarse) == detailed.end())
                    std::erase(renderers, coarse);
            }
        }
    }
    return renderers;
}

/// The box around the queue's meshes, in the axes of the camera.
Bounds SeenBounds(const DrawQueue& queue, Quat cameraRotation) {
    // Walks every index of every queued submesh, so the box fits the posed vertices and not just
    // the renderers' looser bounds. Patches have no mesh and do not count; if nothing is left, a
    // unit box keeps the view usable.
    std::optional<Bounds> bounds;
    for (const DrawItem& item : queue.Items()) {
        if (!item.Mesh) continue;
        const MeshData& data = item.Mesh->Data();
        const std::span<const Matrix> poses = queue.MatricesOf(item);
        for (const int index : data.SubMeshes[item.SubMesh]) {
            // A rigid item has a single pose and uses index 0. The clamp keeps a bone number
            // beyond the given poses within the span.
            const std::size_t bone = item.IsSkinned ? data.Bones.at(index) : 0;
            const Matrix& pose = poses[std::min(bone, poses.size() - 1)];
            const Vec3 point = cameraRotation.Inverse() * pose.Point(data.Positions.at(index));
            if (!bounds) bounds = Bounds{point, Vec3::Zero};
            bounds->Encapsulate(point);
        }
    }
    return bounds.value_or(Bounds{Vec3::Zero, Vec3::One});
}

View StudioView(const Bounds& seen, Quat rotation, const PhotoSetup& setup) {
    const float aspect = static_cast<float>(setup.Width) / static_cast<float>(setup.Height);
    // The tighter of the two directions decides. A box 4 wide and 1 high at aspect 2 needs a half
    // height of 1; a margin of 0.1 on each side leaves 0.8 of the picture, which makes it 1.25.
    // The margin must stay below 0.5.
    const float halfHeight = std::max(seen.Size.y, seen.Size.x / aspect) / 2 / (1 - 2 * setup.Margin);
    // Twice the box's diagonal puts the eye well outside the model, and a far plane at double that
    // distance lies well behind it.
    const float distance = 2 * seen.Size.Length();
    return {.Eye = Matrix::From(rotation * (seen.Center + Vec3::Back * distance), rotation),
            .Orthographic = true,
            .HalfSize = Vec2(aspect, 1) * halfHeight,
            .Far = 2 * distance,
            .ToSun = rotation * ToKeyLight.Normalized(),
            .SunColor = KeyLight,
            .AmbientSky = FillLight,
            .AmbientSides = FillLight,
            .AmbientGround = FillLight.Shaded(FillFromBelow),
            .Reflection = Color::White};
}

}  // namespace

Bitmap Photograph(const SceneObject& model, const PhotoSetup& setup) {
    const Quat rotation = model.Rotation() * Quat::FromEuler(setup.ViewAngles);
    DrawQueue queue;
    // The final eye depends on the measured bounds, so the queue starts from the model's position
    // with the final rotation.
    queue.Reset(Matrix::From(model.Position(), rotation));
    for (const Ref<Renderer>& renderer : DetailedRenderers(model)) queue.Add(*renderer, renderer->WorldBounds());
    queue.Sort();
    const View view = StudioView(SeenBounds(queue, rotation), rotation, setup);

    // One film serves all calls and is resized for each, so a picture must be read back before the
    // next one begins.
    static const Ref<RenderTexture> film = RenderTexture::Create("Film", 1, 1);
    film->Resize(setup.Width * Supersampling, setup.Height * Supersampling);
    DeviceTexture::Of(*film).DrawInto();
    ScenePass pass(view, queue, Color::Clear);
    pass.DrawOpaque();
    pass.DrawBlended();
    return DeviceTexture::Of(*film).ReadBack().Shrunk(Supersampling);
}

}  // namespace Engine::Detail
