/*
 * Makes the object's own renderer the whole content of level 0 in its LodGroup, which must already
 * have that level.
 */
#include "game/city/tools/AddLOD.h"

#include "engine/render/LodGroup.h"
#include "engine/render/Renderer.h"
#include "game/city/lod/LOD.h"

using namespace Engine;

void AddLOD::AddLOD_0() {
    LOD = GetComponent<LodGroup>();
    render = {GetComponent<Renderer>()};
    LOD->Levels.at(0).Renderers = render;
}
