/*
 * Turns a sorted queue into draw calls for one view. The constructor uploads the view and the
 * patch vertices, resets the depth and blend state and clears the target; the Draw methods then
 * choose items and pass them to DrawSurface or DrawSilhouette, which both end in DrawTriangles.
 * Outlines and blended items leave state changed, so opaque items and the sky come before them.
 * View and queue are held by reference and must outlive the pass.
 */
#include "engine/render/detail/ScenePass.h"

#include <GLES3/gl3.h>

#include "engine/render/Environment.h"
#include "engine/render/detail/DeviceTexture.h"
#include "engine/render/detail/SkyDome.h"

namespace Engine::Detail {
namespace {

// Outline widths are in pixels of a picture this high, so they keep their proportion at any
// resolution.
constexpr float OutlineReferenceHeight = 720;

// All passes share these vertices. Another pass that streams its own replaces them, so finish one
// pass before starting the next.
DeviceMesh& Patches() {
    static DeviceMesh patches;
    return patches;
}

void Switch(GLenum ability, bool on) {
    (on ? glEnable : glDisable)(ability);
}

bool CastsShadow(const DrawItem& item) {
    return item.Mesh && !item.IsBlended && item.Shader->Recipe().Lit && item.Source->Shadows == ShadowCasting::On;
}

// Items on top ignore depth, so they have to wait until the opaque scene is complete even if they
// do not blend.
bool IsDrawnLate(const DrawItem& item) {
    return item.IsBlended || item.Shader->Recipe().OnTop;
}

}  // namespace

ScenePass::ScenePass(const View& drawnView, const DrawQueue& drawnQueue, std::optional<Color> background)
    : view(drawnView), queue(drawnQueue) {
    view.Upload();
    if (!queue.Vertices().empty()) Patches().Stream(queue.Vertices());
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Clearing obeys the depth mask, and an earlier pass may have left it off; the depth would
    // then survive the clear.
    glDepthMask(GL_TRUE);
    if (background) glClearColor(background->r, background->g, background->b, background->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (background ? GL_COLOR_BUFFER_BIT : 0));
}

void ScenePass::DrawOpaque() {
    for (const DrawItem& item : queue.Items()) {
        if (!IsDrawnLate(item)) DrawSurface(item, queue.MatricesOf(item));
    }
}

void ScenePass::DrawSky() {
    const Environment& environment = Environment::Current();
    const Quat turn = Quat::FromYaw(environment.Sky->GetFloat("_Rotation"));
    // Everything lands at depth 1, the cleared value. The less-or-equal test lets the sky pass
    // only where nothing was drawn, and lets the scenery cover the dome.
    glDepthRangef(1, 1);
    for (const Ref<Mesh>& mesh :
         {SkyDome(environment.Sky->GetColor("_SkyColor"), HorizonColor()), environment.SkyScenery}) {
        if (!mesh || mesh->Data().SubMeshes.empty()) continue;
        const Bounds& bounds = mesh->LocalBounds();
        // No corner is farther from the mesh's origin than this sum, so the scaled mesh stays
        // within the far plane. Centred at the origin with a diagonal of 4, its corners end up at
        // half of Far.
        const float scale = view.Far / (bounds.Center.Length() + bounds.Size.Length());
        const Matrix pose = Matrix::From(view.Eye.Origin, turn, Vec3::One * scale);
        // With no source or material, the item receives no shadows and its effect gets no values
        // from either.
        DrawSurface({.Shader = Shader::Find("Sky").Get(), .Tint = Color::White, .Mesh = mesh.Get()}, {&pose, 1});
    }
    glDepthRangef(0, 1);
}

void ScenePass::DrawOutlines() {
    std::vector<const DrawItem*> outlined;
    for (const DrawItem& item : queue.Items()) {
        if (item.Mesh && item.Source->Outline) outlined.push_back(&item);
    }
    if (outlined.empty()) return;

    // The silhouettes are masked out, and then drawn again a little to each side.
    glEnable(GL_STENCIL_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_DEPTH_TEST);
    // First round: every outlined silhouette writes 1 into the stencil that the constructor
    // cleared, and no colour.
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    for (const DrawItem* item : outlined) DrawSilhouette(*item, Color::Clear, Vec2::Zero);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    // Second round: only pixels outside all the silhouettes pass. The replace operation is still
    // on, so a rim pixel is marked once drawn and later copies leave it alone.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    // Clip space is 2 high, so a width of 3 shifts by 3 * 2 / 720, about 0.0083. The x part is
    // divided by the aspect to look equally wide.
    const Vec2 clipPerPixel = Vec2(view.HalfSize.y / view.HalfSize.x, 1) * (2 / OutlineReferenceHeight);
    for (const DrawItem* item : outlined) {
        const OutlineStyle& style = *item->Source->Outline;
        Switch(GL_DEPTH_TEST, !style.ThroughWalls);
        for (const Vec2 side : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
            DrawSilhouette(*item, style.Tint, Vec2::Scale(side, clipPerPixel) * style.Width);
        }
    }
    glDisable(GL_STENCIL_TEST);
}

void ScenePass::DrawBlended() {
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : queue.Items()) {
        if (!IsDrawnLate(item)) continue;
        const ShaderRecipe& recipe = item.Shader->Recipe();
        const GLenum kept = recipe.Blend == Blending::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA;
        // Alpha has its own factors so that coverage adds up in the target: 0.5 over 0.5 gives 0.5
        // + 0.5 * 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, kept, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        Switch(GL_DEPTH_TEST, !recipe.OnTop);
        DrawSurface(item, queue.MatricesOf(item));
    }
}

void ScenePass::DrawShadowCasters() {
    for (const DrawItem& item : queue.Items()) {
        if (CastsShadow(item)) DrawSilhouette(item, Color::Black, Vec2::Zero);
    }
}

// Shadows are left out beyond the distance where they have faded, which selects a variant without
// them.
unsigned ScenePass::ShadowsOn(const DrawItem& item) const {
    if (!item.Source || !item.Source->ReceivesShadows || !item.Shader->Recipe().Lit) return 0;
    const auto reaches = [&](const std::optional<ShadowArea>& area) { return area && item.Distance < area->Fade.End; };
    // The map is too coarse for what moves to shade itself.
    const bool castsMovingShadow = !item.Source->IsStatic && CastsShadow(item);
    unsigned features = 0;
    if (reaches(view.StaticShadows)) features |= Feature::StaticShadows;
    if (reaches(view.MovingShadows) && !castsMovingShadow) features |= Feature::MovingShadows;
    return features;
}

void ScenePass::DrawSurface(const DrawItem& item, std::span<const Matrix> poses) {
    unsigned features = ShadowsOn(item);
    if (item.IsSkinned) features |= Feature::Skinned;
    if (item.Texture) features |= Feature::Textured;
    const Program& program = Program::For(*item.Shader, features);
    if (!program.IsValid()) return;

    const Program::Uniforms& uniforms = program.Use();
    glUniform4fv(uniforms.Tint, 1, &item.Tint.r);
    // A place of -1 means the variant does not use the main texture, so placing and binding it can
    // be skipped.
    if (uniforms.UvPlacement >= 0) {
        const Vec2 scale = item.Material ? item.Material->TextureScale(Material::MainTextureName) : Vec2::One;
        const Vec2 offset = item.Material ? item.Material->TextureOffset(Material::MainTextureName) : Vec2::Zero;
        glUniform4f(uniforms.UvPlacement, scale.x, scale.y, offset.x, offset.y);
        DeviceTexture::Bind(item.Texture, Unit::Main);
    }
    if (uniforms.Gloss >= 0) {
        const Vec4* gloss = item.Property("_Paint_Smooth");
        glUniform1f(uniforms.Gloss, gloss ? gloss->x : 0);
    }
    program.FillEffect(item.Material, item.Source ? &item.Source->Properties : nullptr);
    DrawTriangles(item, poses, uniforms);
}

// One plain shader serves every item, as the item's own shader does not matter for its shape. The
// shift moves the shape on screen and is zero for masks and shadows.
void ScenePass::DrawSilhouette(const DrawItem& item, Color color, Vec2 shift) {
    static const Ref<Shader> plain = Shader::Find("Unlit");
    const unsigned features = item.IsSkinned ? Feature::Silhouette | Feature::Skinned : Feature::Silhouette;
    const Program::Uniforms& uniforms = Program::For(*plain, features).Use();
    glUniform4fv(uniforms.Tint, 1, &color.r);
    glUniform2f(uniforms.ScreenShift, shift.x, shift.y);
    DrawTriangles(item, queue.MatricesOf(item), uniforms);
}

void ScenePass::DrawTriangles(const DrawItem& item, std::span<const Matrix> poses, const Program::Uniforms& uniforms) {
    // The list is reused between calls to save allocations, so drawing must stay on one thread.
    // There must be at least one pose.
    static std::vector<Vec4> rows;
    rows.clear();
    for (const Matrix& pose : poses) {
        // Each matrix travels as three rows, its constant last row left out. A move by 5 along x
        // has the first row 1, 0, 0, 5.
        for (int axis = 0; axis < 3; ++axis)
            rows.push_back({pose.X[axis], pose.Y[axis], pose.Z[axis], pose.Origin[axis]});
    }
    glUniform4fv(uniforms.Poses, static_cast<GLsizei>(rows.size()), &rows.front().x);
    const bool oneSided = item.Mesh && !item.Shader->Recipe().TwoSided;
    Switch(GL_CULL_FACE, oneSided);
    // Front faces wind clockwise. A mirroring pose, such as a scale of -1 along x, has a negative
    // determinant and reverses the winding; without the switch the wrong side would be culled.
    glFrontFace(poses.front().Determinant() < 0 ? GL_CCW : GL_CW);
    if (item.Mesh) {
        std::optional<Vec3> eye;
        // The eye in the mesh's own space makes sense only if a single pose places all vertices
        // and the view has one eye point, which rules out skinned meshes and orthographic views.
        if (oneSided && !item.IsSkinned && !view.Orthographic) eye = poses.front().Inverse().Point(view.Eye.Origin);
        DeviceMesh::Of(*item.Mesh).DrawSubMesh(item.SubMesh, eye);
    } else {
        Patches().DrawVertices(item.FirstVertex, item.VertexCount);
    }
}

}  // namespace Engine::Detail
