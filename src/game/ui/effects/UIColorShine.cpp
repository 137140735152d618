/*
 * Writes the band's place, width and emission to the graphic's material on each update.
 */
#include "game/ui/effects/UIColorShine.h"

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

using namespace Engine;

void UIColorShine::UpdateShader() {
    // EachFrame has already checked that the material exists.
    Material& material = *uispriteRenderer->Material;
    material.SetFloat(m_LocationPropertyName, shinePositon);
    material.SetFloat(m_ShineWidthPropertyName, shineWidth);
    material.SetFloat(m_EmissionPropertyName, shineEmission);
}
