/*
 * Writes mixFactor to the graphic's material each time the base class calls UpdateShader.
 */
#include "game/ui/effects/UIColorBlackWhite.h"

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

using namespace Engine;

void UIColorBlackWhite::UpdateShader() {
    uispriteRenderer->Material->SetFloat(m_MixColorPropertyName, mixFactor);
}
