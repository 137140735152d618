#pragma once

#include <optional>
#include <vector>

#include "engine/render/detail/DrawQueue.h"
#include "engine/render/detail/View.h"

namespace Engine::Detail {

/// The sun's view of the casters around the camera. One map covers much ground for what stands still and is redrawn
/// only when the camera has gone far or the casters have changed; another follows what moves, close by.
class ShadowMap {
public:
    enum class Kind { Static, Moving };

    /// A renderer that the camera's layers and the levels of detail let through.
    struct Candidate {
        const Renderer* Source = nullptr;
        Bounds Box;
    };

    explicit ShadowMap(Kind kind);

    /// Brings the map up to date and binds it. None when nothing casts a shadow. It changes the bound target.
    std::optional<ShadowArea> Update(const Matrix& eye, Quat sunRotation, const std::vector<Candidate>& candidates);

private:
    struct Layout {
        int Side;      ///< Texels.
        float Radius;  ///< Metres.
        float Lead;    ///< Metres in front of the eye at which the map is centred.
        float Slack;   ///< Metres by which that point may wander before the map follows.
        Ramp Fade;
        int TextureUnit;
    };

    static const Layout& LayoutOf(Kind kind);
    float TexelSize() const { return 2 * layout.Radius / static_cast<float>(layout.Side); }
    bool Follow(const Matrix& eye, Quat sunRotation);
    std::uint64_t FindCasters(const std::vector<Candidate>& candidates);
    void Draw();

    Kind kind;
    const Layout& layout;
    unsigned texture = 0;
    unsigned framebuffer = 0;
    std::optional<Pose> placement;
    std::vector<Candidate> casters;
    std::uint64_t drawnCasters = 0;
    DrawQueue queue;
};

}  // namespace Engine::Detail
