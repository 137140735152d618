#pragma once

#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/FlatPass.h"
#include "engine/render/detail/ShadowMap.h"

namespace Engine::Detail {

/// Makes a whole picture: the cameras in turn with their filters, scaled to the screen, and the overlay on top.
class Compositor {
public:
    /// Only while the device is open.
    static Compositor& Get();

    void DrawScreen();
    Bitmap Capture(int factor);
    Bitmap RenderCamera(Camera& camera);

private:
    class FilteredPicture;

    Compositor() = default;

    /// An empty `screen` is the window.
    void Compose(Ref<RenderTexture> screen, Resolution pictureSize, int pixelScale);
    void DrawCameras();
    void DrawCamera(Camera& camera, Ref<RenderTexture> target, bool withShadows);
    void Collect(const Camera& camera, const View& view);
    void Filter(Camera& camera, Ref<RenderTexture> target);

    Ref<RenderTexture> picture = RenderTexture::Create("Picture", 1, 1);
    Ref<RenderTexture> spare = RenderTexture::Create("Spare picture", 1, 1);
    Ref<RenderTexture> offscreen = RenderTexture::Create("Screen", 1, 1);
    ShadowMap staticShadows{ShadowMap::Kind::Static};
    ShadowMap movingShadows{ShadowMap::Kind::Moving};
    std::vector<ShadowMap::Candidate> shadowCandidates;
    DrawQueue queue;
    Overlay overlay;
    FlatPass flatPass;
};

}  // namespace Engine::Detail
