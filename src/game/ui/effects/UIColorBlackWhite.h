#pragma once

#include <string>

#include "game/ui/effects/UISpriteColorBase.h"

/// Drains the colour from a graphic.
class UIColorBlackWhite : public UISpriteColorBase {
public:
    std::string m_MixColorPropertyName = "_MixFactor";
    float mixFactor = 0.0f;

protected:
    void UpdateShader() override;
};
