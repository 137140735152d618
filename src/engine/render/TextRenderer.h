#pragma once

#include <string>

#include "engine/render/Renderer.h"

namespace Engine {

/// Shows a text, centred on its object in the x-y plane. It reads right for a camera that looks the same way.
class TextRenderer : public Renderer {
public:
    std::string Text;  ///< UTF-8; may have several lines.
    Color Tint = Color::White;
    float LetterSize = 0.3f;  ///< Metres.
    bool IsBold = true;
    int SortingOrder = 0;  ///< Higher numbers are drawn over lower ones.

    Bounds WorldBounds() const override;
    void Submit(Detail::DrawQueue& queue) const override;
};

}  // namespace Engine
