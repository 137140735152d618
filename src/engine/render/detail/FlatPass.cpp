/*
 * Uploads an overlay's vertices into one streamed buffer and draws them batch by batch, each with
 * the program, texture and clip rectangle that its style asks for. The two public draws set the
 * blend state and then share the same loop. That loop leaves the depth test and culling switched
 * off, so a later pass has to set both for itself.
 */
#include "engine/render/detail/FlatPass.h"

#include <GLES3/gl3.h>

#include "engine/render/detail/Context.h"
#include "engine/render/detail/DeviceTexture.h"
#include "engine/render/detail/Program.h"

namespace Engine::Detail {
namespace {

// Both edges are rounded and then subtracted, so clips that share an edge also share its pixel: at
// a scale of 1.25, a clip from 1 to 3 covers pixels 1 to 4. OpenGL rejects a negative size, hence
// the clamp to 0.
void ClipTo(const std::optional<Rect>& clip, float pixelScale) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const auto toPixel = [&](float value) { return Math::RoundToInt(value * pixelScale); };
    const int left = toPixel(clip->x);
    const int bottom = toPixel(clip->y);
    glScissor(left, bottom, std::max(toPixel(clip->Max().x) - left, 0), std::max(toPixel(clip->Max().y) - bottom, 0));
    glEnable(GL_SCISSOR_TEST);
}

// Returns false when the variant did not compile, and the batch is then skipped. Without a
// material, or with one that has no shader, the plain UI shader steps in.
bool UseStyle(const OverlayStyle& style, Vec2 screenSize) {
    static const Ref<Shader> plain = Shader::Find("UI/Default");
    const Material* material = style.Material.Get();
    unsigned features = Feature::Flat;
    if (style.Texture) features |= Feature::Textured;
    if (style.Grey > 0) features |= Feature::Greyed;
    const Program& program = Program::For(material && material->Shader ? *material->Shader : *plain, features);
    if (!program.IsValid()) return false;

    const Program::Uniforms& uniforms = program.Use();
    const Color tint = material ? material->MainColor() : Color::White;
    glUniform4fv(uniforms.Tint, 1, &tint.r);
    glUniform4f(uniforms.UvPlacement, 1, 1, 0, 0);
    // Clip space is 2 units wide, so on a screen 800 wide one unit becomes 0.0025.
    glUniform2f(uniforms.ScreenScale, 2 / screenSize.x, 2 / screenSize.y);
    glUniform1f(uniforms.Grey, style.Grey);
    DeviceTexture::Bind(style.Texture.Get(), Unit::Main);
    program.FillEffect(material, nullptr);
    return true;
}

}  // namespace

FlatPass::FlatPass() {
    glGenVertexArrays(1, &layout);
    glGenBuffers(1, &buffer);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The layout remembers the buffer bound here. Draw refills that same buffer, so the attributes
    // need no second description.
    DescribeAttribute(Attribute::Position, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, Position));
    DescribeAttribute(Attribute::Uv, 2, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, Uv));
    DescribeAttribute(Attribute::Tint, 4, GL_FLOAT, sizeof(OverlayVertex), offsetof(OverlayVertex, Tint));
}

void FlatPass::DrawOverlay(const Overlay& overlay, Vec2 screenSize, float pixelScale) {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Draw(overlay, screenSize, pixelScale);
}

// A unit square on a screen of size one covers the target at any resolution. With blending off,
// the source's alpha is written as it is.
void FlatPass::DrawFullScreen(Ref<Texture> source, Ref<Material> material) {
    Overlay sheet;
    sheet.AddRect({0, 0, 1, 1}, Color::White, {.Texture = source, .Material = material});
    glDisable(GL_BLEND);
    Draw(sheet, Vec2::One, 1);
}

void FlatPass::Draw(const Overlay& overlay, Vec2 screenSize, float pixelScale) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(overlay.Vertices()).size_bytes(), overlay.Vertices().data(),
                 GL_STREAM_DRAW);
    for (const Overlay::Batch& batch : overlay.Batches()) {
        if (!UseStyle(batch.Style, screenSize)) continue;
        ClipTo(batch.Style.Clip, pixelScale);
        glDrawArrays(GL_TRIANGLES, batch.First, batch.Count);
        Context::CountDraw(batch.Count);
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace Engine::Detail
