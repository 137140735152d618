#pragma once

#include <functional>

#include "engine/core/Asset.h"
#include "engine/math/Vec2.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DeviceCopy.h"

namespace Engine {

/// A picture that materials, sprites and widgets show. Texture coordinates start at the bottom-left corner.
class Texture : public Asset {
public:
    // Read when the picture is first drawn or changes.
    bool Repeats = false;  ///< Otherwise the edge pixels stretch on.
    bool Smooth = true;    ///< Blends between pixels.
    bool Mipmaps = false;  ///< For pictures that are seen much smaller than they are.

    static Ref<Texture> Create(std::string name, Bitmap picture);
    /// `paint` runs only when the picture is first needed, so a game that draws nothing never pays for it.
    static Ref<Texture> CreateLazily(std::string name, int width, int height, std::function<Bitmap()> paint);

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }

    const Bitmap& Pixels() const;
    /// For changing pixels in place; the size stays.
    Bitmap& EditPixels();
    void SetPixels(Bitmap picture);

    const DeviceCopy& OnDevice() const { return onDevice; }

protected:
    void SetSize(int newWidth, int newHeight);

private:
    int width = 0;
    int height = 0;
    mutable Bitmap pixels;
    mutable std::function<Bitmap()> painter;
    DeviceCopy onDevice;
};

/// A texture that a camera draws into. Its pixels live on the graphics device only.
class RenderTexture : public Texture {
public:
    static Ref<RenderTexture> Create(std::string name, int width, int height);

    void Resize(int newWidth, int newHeight);
};

}  // namespace Engine
