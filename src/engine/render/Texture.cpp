/*
 * Keeps a texture's size, pixels and device copy in step, marking the copy stale when pixels are
 * set or opened for editing. A lazily created texture knows its size at once but runs its painter
 * on the first access to its pixels. A render texture is given a size alone.
 */
#include "engine/render/Texture.h"

namespace Engine {

Ref<Texture> Texture::Create(std::string name, Bitmap picture) {
    const Ref<Texture> texture = MakeAsset<Texture>(std::move(name));
    texture->SetPixels(std::move(picture));
    return texture;
}

Ref<Texture> Texture::CreateLazily(std::string name, int width, int height, std::function<Bitmap()> paint) {
    const Ref<Texture> texture = MakeAsset<Texture>(std::move(name));
    texture->SetSize(width, height);
    texture->painter = std::move(paint);
    return texture;
}

const Bitmap& Texture::Pixels() const {
    // Emptying `painter` as it is called makes it run once; later reads return the stored pixels.
    if (painter) pixels = std::exchange(painter, nullptr)();
    return pixels;
}

Bitmap& Texture::EditPixels() {
    // Runs a pending painter first, which would otherwise overwrite the edits on the next read.
    Pixels();
    onDevice.MarkStale();
    return pixels;
}

void Texture::SetPixels(Bitmap picture) {
    painter = nullptr;
    pixels = std::move(picture);
    SetSize(pixels.Width(), pixels.Height());
}

void Texture::SetSize(int newWidth, int newHeight) {
    width = newWidth;
    height = newHeight;
    onDevice.MarkStale();
}

Ref<RenderTexture> RenderTexture::Create(std::string name, int width, int height) {
    const Ref<RenderTexture> texture = MakeAsset<RenderTexture>(std::move(name));
    texture->Resize(width, height);
    return texture;
}

void RenderTexture::Resize(int newWidth, int newHeight) {
    newWidth = std::max(newWidth, 1);
    newHeight = std::max(newHeight, 1);
    // An equal size is skipped because `SetSize` marks the device copy stale regardless.
    if (newWidth != Width() || newHeight != Height()) SetSize(newWidth, newHeight);
}

}  // namespace Engine
