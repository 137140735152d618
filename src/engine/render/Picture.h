#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"

namespace Engine {

/// What a camera has just drawn, open to full-screen passes. A pass runs the effect of a material's shader on every
/// pixel, with the picture as `_MainTex`.
class Picture {
public:
    virtual ~Picture() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// Replaces the picture by the result of the pass.
    virtual void Apply(Ref<Material> material) = 0;
    /// Runs the pass into another texture, at that texture's size, and leaves the picture as it is.
    virtual void CopyTo(Ref<RenderTexture> target, Ref<Material> material) = 0;
};

/// A component beside a camera that filters each of its pictures while it is enabled.
class IPictureFilter {
public:
    virtual ~IPictureFilter() = default;

    virtual void FilterPicture(Picture& picture) = 0;
};

}  // namespace Engine
