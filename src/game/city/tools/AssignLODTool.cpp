/*
 * Replaces the whole level list of each group found, so levels set up earlier are dropped and a
 * second run changes nothing more.
 */
#include "game/city/tools/AssignLODTool.h"

#include "engine/render/LodGroup.h"
#include "engine/render/Renderer.h"

using namespace Engine;

void AssignLODTool::Assign() {
    constexpr float SmallestScreenHeight = 0.026f;
    for (const auto& group : GetComponentsInChildren<LodGroup>())
        group->Levels = {{SmallestScreenHeight, {group->GetComponent<Renderer>()}}};
}
