/*
 * Sorts the children of the groups into cells at the start, then keeps telling each cell where the
 * player is. A cell gets its own object, optimizer and OptimizeGrid when its first child turns up.
 * Scenery and player go through the same CellAt with the same size, so that their cells can be
 * compared.
 */
#include "game/city/culling/OptimizeGridGroup.h"

#include <algorithm>

#include "engine/math/Math.h"
#include "game/city/culling/OptimizeGrid.h"
#include "game/city/optimizer/Optimizer.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/hero/KrCharacter.h"

namespace Kr::Scripts {

using namespace Engine;

namespace {

constexpr int CullingGroupKey = 1;
constexpr float SphereSpacing = 50;     // Metres.
constexpr float SphereRadius = 35.33f;  // Metres.

OptimizeGrid::Cell CellAt(Vec3 position, float size) {
    const Vec3 cell = position / size;
    return {Math::TruncateToInt(cell.x), Math::TruncateToInt(cell.y), Math::TruncateToInt(cell.z)};
}

}  // namespace

void OptimizeGridGroup::WhenStarted() {
    const auto holder = SceneObject::Create("Grids");
    for (const auto& group : groups) {
        for (const auto& child : group->Children())
            GridFor(CellAt(child->Position(), gridSize), holder)->gos.push_back(child);
    }
    StartRoutine(FollowPlayer());
}

Ref<OptimizeGrid> OptimizeGridGroup::GridFor(std::array<int, 3> cell, Ref<SceneObject> holder) {
    const auto known = std::ranges::find_if(grids, [&](const auto& grid) { return grid->pos == cell; });
    if (known != grids.end()) return *known;

    // Places the object in the middle of its cell: index 2 lies at 2.5 * 50 = 125 m on its axis.
    const auto object =
        holder->AddChild("OptimizeGrid", Vec3(cell[0] + 0.5f, cell[1] + 0.5f, cell[2] + 0.5f) * SphereSpacing);
    // Kept inactive during the set-up, so that the optimizer has its key, radius and mode, and the
    // grid its handler, before either goes to work.
    object->SetActive(false);
    const auto optimizer = object->AddComponent<Culvane::Optimizer>();
    optimizer->m_GroupKey = CullingGroupKey;
    optimizer->_radius = SphereRadius;
    optimizer->updateMode = Culling::UpdateMode::Static;
    const auto grid = grids.emplace_back(object->AddComponent<OptimizeGrid>());
    grid->range = range;
    grid->pos = cell;
    grid->Init();
    object->SetActive(true);
    return grid;
}

Routine OptimizeGridGroup::FollowPlayer() {
    while (true) {
        // The hero is fetched anew each round, and a round without one leaves the cells as they
        // are.
        if (const auto hero = GlobalVariables::Instance()->MainCharacter()) {
            const OptimizeGrid::Cell playerCell = CellAt(hero->Object().Position(), gridSize);
            for (const auto& grid : grids) grid->UpdatePos(playerCell);
        }
        // Must match what UpdatePos takes off LifeTime in each call, or the hold would last longer
        // or shorter than intended.
        co_await Seconds(OptimizeGrid::UpdatePeriod);
    }
}

}  // namespace Kr::Scripts
