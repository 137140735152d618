/*
 * Later starters with a key take its block; the first only creates it.
 */
#include "game/city/optimizer/GPUInstancing.h"

#include "engine/render/Renderer.h"

using namespace Engine;

void GPUInstancing::WhenStarted() {
    const auto [block, isFirst] = blocks.try_emplace(key);
    if (!isFirst) GetComponent<Renderer>()->Properties = block->second;
    Destroy(this);
}
