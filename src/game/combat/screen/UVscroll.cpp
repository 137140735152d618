/*
 * Derives the texture's offset from the clock, so at speed 0.5 it has moved one width after 2
 * seconds.
 */
#include "game/combat/screen/UVscroll.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

using namespace Engine;

void UVscroll::WhenStarted() {
    rend = GetComponent<Renderer>();
}

void UVscroll::EachFrame() {
    rend->OwnMaterial(materialId)
        ->SetTextureOffset(Material::MainTextureName, Vec2{scrollSpeedX, scrollSpeedY} * Time::Now());
}
