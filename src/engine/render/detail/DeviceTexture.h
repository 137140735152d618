#pragma once

#include "engine/render/Texture.h"

namespace Engine::Detail {

/// A texture on the device, which can also be drawn into.
class DeviceTexture : public DeviceCopy::Resource {
public:
    DeviceTexture();
    DeviceTexture(const DeviceTexture&) = delete;
    ~DeviceTexture() override;

    static DeviceTexture& Of(const Texture& texture) { return texture.OnDevice().Fresh<DeviceTexture>(texture); }
    /// Null stands for plain white.
    static void Bind(const Texture* texture, int unit);

    void Load(const Texture& texture);
    /// Its framebuffer, with depth and stencil.
    unsigned Framebuffer();
    /// Makes all of it the target of drawing.
    void DrawInto();
    Bitmap ReadBack();

private:
    void ReleaseFramebuffer();

    unsigned name = 0;
    unsigned framebuffer = 0;
    unsigned depthBuffer = 0;
    int width = 0;
    int height = 0;
};

}  // namespace Engine::Detail
