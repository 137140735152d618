/*
 * Keeps a texture's pixels on the device and builds a framebuffer around them once something draws
 * into or reads from it. `Load` sets the size, filtering and wrapping and drops the old
 * framebuffer, so that the next use builds one that fits. Most calls leave their own texture or
 * framebuffer bound, and callers must not count on earlier bindings.
 */
#include "engine/render/detail/DeviceTexture.h"

#include <GLES3/gl3.h>

#include "engine/render/detail/Context.h"
#include "engine/render/detail/Program.h"

namespace Engine::Detail {

DeviceTexture::DeviceTexture() {
    glGenTextures(1, &name);
}

DeviceTexture::~DeviceTexture() {
    if (!Context::IsOpen()) return;
    ReleaseFramebuffer();
    glDeleteTextures(1, &name);
}

void DeviceTexture::Bind(const Texture* texture, int unit) {
    static const Ref<Texture> white = Texture::Create("White", Bitmap(1, 1, Color::White));
    // Fetched before the unit is selected, since `Of` may load the texture and `Load` makes
    // another unit active.
    const GLuint bound = Of(texture ? *texture : *white).name;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, bound);
}

void DeviceTexture::Load(const Texture& texture) {
    const Bitmap& pixels = texture.Pixels();
    // Without pixels, as for a texture that is only drawn into, the size is the texture's own and
    // the storage starts with undefined content.
    width = pixels.IsEmpty() ? texture.Width() : pixels.Width();
    height = pixels.IsEmpty() ? texture.Height() : pixels.Height();
    // Its depth buffer has the former size and would no longer match.
    ReleaseFramebuffer();

    // Loading has a unit to itself and so leaves the textures bound for drawing alone.
    glActiveTexture(GL_TEXTURE0 + Unit::Loading);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.IsEmpty() ? nullptr : pixels.Data());
    const GLint filter = texture.Smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = texture.Repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    // With mipmaps this filter applies even if `Smooth` is off, which then affects only
    // magnification.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.Mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (texture.Mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

unsigned DeviceTexture::Framebuffer() {
    if (framebuffer) return framebuffer;
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    return framebuffer;
}

void DeviceTexture::DrawInto() {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glViewport(0, 0, width, height);
}

// Waits until the device has finished drawing the texture. Row 0 is the bottom one, as OpenGL
// counts.
Bitmap DeviceTexture::ReadBack() {
    Bitmap picture(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    return picture;
}

void DeviceTexture::ReleaseFramebuffer() {
    // OpenGL ignores the name 0, so this may run when there is no framebuffer. Resetting both
    // names makes `Framebuffer` build anew.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
    framebuffer = depthBuffer = 0;
}

}  // namespace Engine::Detail
