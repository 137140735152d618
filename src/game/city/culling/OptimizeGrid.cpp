/*
 * Decides whether a cell's objects are active from its visibility, the player's distance and the
 * chosen setting. Coming into sight switches them at once and starts a hold, during which
 * UpdatePos changes nothing.
 */
#include "game/city/culling/OptimizeGrid.h"

#include <cmath>

#include "game/city/optimizer/Optimizer.h"
#include "game/foundation/settings/PanelSetting.h"
#include "packages/culling/CullingGroup.h"

namespace Kr::Scripts {

using namespace Engine;

namespace {

constexpr float HoldTime = 2;   // Seconds.
constexpr float NearCells = 3;  // Nearer cells stay whole, seen or not.

}  // namespace

Ref<Culvane::Optimizer> OptimizeGrid::Optimizer() {
    if (!_optimizer) _optimizer = GetComponent<Culvane::Optimizer>();
    return _optimizer;
}

void OptimizeGrid::Init() {
    Optimizer()->OnStateChanged().Add(this, &OptimizeGrid::OnStateChanged);
}

void OptimizeGrid::OnStateChanged(const Culling::CullingEvent& event) {
    isVisible = event.IsVisible;
    // Losing sight is only recorded here; the objects change at a later UpdatePos.
    if (!isVisible) return;
    SwitchObjects(false);
    LifeTime = HoldTime;
}

void OptimizeGrid::UpdatePos(Cell playerPosition) {
    // A hold of 2 s outlasts three calls, at 1.5, 1 and 0.5, and the fourth switches again.
    if (LifeTime > 0) LifeTime -= UpdatePeriod;
    if (LifeTime > 0) return;
    SwitchObjects(std::hypot(pos[0] - playerPosition[0], pos[1] - playerPosition[1], pos[2] - playerPosition[2]) <
                  NearCells);
}

void OptimizeGrid::SwitchObjects(bool isNear) {
    const bool thinned = PanelSetting::currentIndexSetting <= 0;
    for (std::size_t index = 0; index < gos.size(); ++index) {
        // Near cells ignore thinning. A thinned cell of five objects in sight keeps those at 1 and
        // 3.
        if (gos[index]) gos[index]->SetActive(isNear || (isVisible && (!thinned || index % 2 == 1)));
    }
}

}  // namespace Kr::Scripts
