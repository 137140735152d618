/*
 * Draws the depth of nearby casters as seen from the sun, and tells the shaders how that picture
 * lies over the world. `Update` drives it all: `Follow` settles the placement, `FindCasters`
 * collects what lies in the box around it, and `Draw` renders those casters if the picture is out
 * of date. The order matters, because the later steps read the placement and the caster list that
 * the earlier ones leave behind.
 */
#include "engine/render/detail/ShadowMap.h"

#include <GLES3/gl3.h>

#include "engine/render/detail/ScenePass.h"

namespace Engine::Detail {
namespace {

/// Metres towards the sun and away from it that a map covers.
constexpr float HalfDepth = 300;
// For the wide map a texel is 2 * 130 / 2048 = 0.127 m, so surfaces are lifted by about 0.15 m
// before the lookup.
constexpr float LiftInTexels = 1.2f;
// Both biases push the stored depth away from the sun, or lit surfaces would speckle themselves
// with shadow; this one grows with the slope.
constexpr float SlopeBias = 1;
constexpr float ConstantBias = 2;

}  // namespace

// Straight ahead the map must reach past the end of its fade, or shadows would be cut off at its
// edge. Wide reaches at least 35 + 130 - 30 = 135 m, beyond 120; Close reaches 21 + 28 = 49 m,
// beyond 46.
const ShadowMap::Layout& ShadowMap::LayoutOf(Kind kind) {
    static constexpr Layout Wide{2048, 130, 35, 30, {85, 120}, Unit::StaticShadows};
    static constexpr Layout Close{1024, 28, 21, 0, {34, 46}, Unit::MovingShadows};
    return kind == Kind::Static ? Wide : Close;
}

ShadowMap::ShadowMap(Kind mapKind) : kind(mapKind), layout(LayoutOf(mapKind)) {
    glGenTextures(1, &texture);
    glActiveTexture(GL_TEXTURE0 + layout.TextureUnit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, layout.Side, layout.Side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // A point beyond the map reads the outermost texels, which `Draw` keeps empty.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A `sampler2DShadow` needs this mode: the lookup returns the result of the depth comparison,
    // not the depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
}

std::optional<ShadowArea> ShadowMap::Update(const Matrix& eye, Quat sunRotation,
                                            const std::vector<Candidate>& candidates) {
    const bool moved = Follow(eye, sunRotation);
    const std::uint64_t fingerprint = FindCasters(candidates);
    // The fingerprint is stored even when no caster is left, so that casters coming back count as
    // a change and are drawn at the current placement.
    const bool castersChanged = std::exchange(drawnCasters, fingerprint) != fingerprint;
    if (casters.empty()) return std::nullopt;
    if (moved || castersChanged || kind == Kind::Moving) Draw();

    const Vec3 size = Vec3(layout.Radius, layout.Radius, HalfDepth) * 2;
    // The box matches the one `Draw` renders. With a radius of 130, a point 65 m to the side of
    // the centre lands at (65 + 130) / 260 = 0.75.
    const Vec3 corner = placement->Position - placement->Rotation * (size / 2);
    return ShadowArea{Matrix::From(corner, placement->Rotation, size).Inverse(), layout.Fade,
                      TexelSize() * LiftInTexels};
}

bool ShadowMap::Follow(const Matrix& eye, Quat sunRotation) {
    const Vec3 wanted = eye.Origin + eye.Z * layout.Lead;
    // A slack of 0 never passes this test, so the close map follows on every call.
    if (placement && placement->Rotation == sunRotation && Vec3::Distance(placement->Position, wanted) < layout.Slack) {
        return false;
    }
    // Moving by whole texels keeps the edges of shadows from crawling.
    const Vec3 texels = sunRotation.Inverse() * wanted / TexelSize();
    // Only x and y are rounded, since z runs along the sunlight and does not shift the texels.
    placement = {sunRotation * Vec3(Math::Round(texels.x), Math::Round(texels.y), texels.z) * TexelSize(), sunRotation};
    return true;
}

// Needs the placement from `Follow`. A sum does not depend on the order of the candidates, and
// squaring tells apart sets with equal sums: 1 and 4 give 17, 2 and 3 give 13.
std::uint64_t ShadowMap::FindCasters(const std::vector<Candidate>& candidates) {
    const Matrix toSunSpace = Matrix::From(placement->Position, placement->Rotation).Inverse();
    const Bounds covered{Vec3::Zero, Vec3(layout.Radius, layout.Radius, HalfDepth) * 2};
    std::uint64_t fingerprint = 0;
    casters.clear();
    for (const Candidate& candidate : candidates) {
        if (candidate.Source->IsStatic != (kind == Kind::Static)) continue;
        if (!covered.Intersects(toSunSpace.Box(candidate.Box))) continue;
        casters.push_back(candidate);
        const std::uint64_t id = static_cast<unsigned>(candidate.Source->InstanceId());
        fingerprint += id * id;
    }
    return fingerprint;
}

void ShadowMap::Draw() {
    // The eye sits in the middle of the box, hence the negative near plane: casters behind it,
    // towards the sun, count too.
    const View view{.Eye = Matrix::From(placement->Position, placement->Rotation),
                    .Orthographic = true,
                    .HalfSize = Vec2::One * layout.Radius,
                    .Near = -HalfDepth,
                    .Far = HalfDepth};
    queue.Reset(view.Eye);
    for (const Candidate& caster : casters) queue.Add(*caster.Source, caster.Box);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, layout.Side, layout.Side);
    ScenePass pass(view, queue, std::nullopt);
    // The outermost texels stay empty, and stand for everything beyond the map.
    glScissor(1, 1, layout.Side - 2, layout.Side - 2);
    glEnable(GL_SCISSOR_TEST);
    glPolygonOffset(SlopeBias, ConstantBias);
    glEnable(GL_POLYGON_OFFSET_FILL);
    pass.DrawShadowCasters();
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine::Detail
