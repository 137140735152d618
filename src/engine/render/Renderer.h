#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Matrix.h"
#include "engine/render/PropertyBlock.h"

namespace Engine {

namespace Detail {
class DrawQueue;
class RenderWorld;
}  // namespace Detail

enum class ShadowCasting { Off, On };

/// A line around the silhouette of a mesh.
struct OutlineStyle {
    Color Tint = Color::Yellow;
    float Width = 3;  ///< Pixels on a screen 720 high.
    bool ThroughWalls = false;
};

/// Base of the components that show something in the 3D world. It is drawn while it is enabled.
class Renderer : public Component {
public:
    static constexpr int HookOrder = Order::EngineParts;

    /// Shared with other renderers; one for each sub-mesh, the last serving any further ones.
    std::vector<Ref<Material>> Materials;
    PropertyBlock Properties;
    ShadowCasting Shadows = ShadowCasting::On;  ///< Only opaque, lit meshes cast any.
    bool ReceivesShadows = true;
    /// A promise that it never moves. Its shadow is then drawn once in a while and reaches further. Only static
    /// renderers, and those that cast no shadow, take the shadows of what moves.
    bool IsStatic = false;
    std::optional<OutlineStyle> Outline;

    /// The first material, or empty.
    Ref<Material> SharedMaterial() const;
    void SetSharedMaterial(Ref<Material> material);
    /// Puts a copy in the shared material's place on the first call. The copy is destroyed with this renderer.
    Ref<Material> OwnMaterial(int index = 0);

    virtual Bounds WorldBounds() const = 0;
    /// Whether it is enabled and in the view of any camera now, whether or not anything is drawn. When that changes,
    /// the components of its object get `WhenBecameVisible` or `WhenBecameInvisible`.
    bool IsVisible() const;

    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

    /// Hands what it shows to the picture that is being drawn.
    virtual void Submit(Detail::DrawQueue& queue) const = 0;

private:
    friend class Detail::RenderWorld;
    friend class LodGroup;

    /// What belongs to one instance, and so is not copied.
    struct Presence {
        Presence() = default;
        Presence(const Presence&) {}

        int Place = -1;
        bool WasVisible = false;
        float LodOpacity = 1;
        std::vector<Ref<Material>> OwnMaterials;
    };

    Presence presence;
};

/// From an object's own space to the world.
inline Matrix WorldMatrix(const SceneObject& object) {
    return Matrix::From(object.Position(), object.Rotation(), object.WorldScale());
}

}  // namespace Engine
