#pragma once

#include "content/city/CityPlan.h"
#include "content/city/SceneryPatch.h"

namespace Content::Districts {

/// What the land inside a block's pavement is covered with; the map shows the same.
Engine::Color GroundColor(CityPlan::District district);

/// Builds what stands inside the pavement of a block that has roads all round.
void Fill(SceneryPatch& patch, const CityPlan::Block& block);

}  // namespace Content::Districts
