/*
 * Holds the band's settings and the shader property names they are written to.
 */
#pragma once

#include <string>

#include "game/ui/effects/UISpriteColorBase.h"

/// Draws a bright band across a graphic.
class UIColorShine : public UISpriteColorBase {
public:
    // The names must match properties of the shader set in m_Shader.
    std::string m_LocationPropertyName = "_ShineLocation";
    std::string m_ShineWidthPropertyName = "_ShineWidth";
    std::string m_EmissionPropertyName = "_EmissionGain";
    // A running ShineAnimation on the same object overwrites this each frame.
    float shinePositon = 0.0f;
    float shineWidth = 0.01f;
    float shineEmission = 0.3f;

protected:
    void UpdateShader() override;
};
