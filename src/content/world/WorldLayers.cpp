/*
 * Holds the table of physics layers and puts it into force. InstallLayers first parts the layers
 * from one another, then names the listed ones and joins the pairs they ask for, so two layers
 * meet only if a row says so.
 */
#include "content/world/WorldLayers.h"

#include "engine/physics/Physics.h"

namespace Content {

using namespace Engine;

namespace {

struct LayerRow {
    int Number;
    const char* Name;
    LayerMask Meets;  ///< A pair works both ways, so it is listed once.
};

// A row without a mask can still meet others: Portal lists nothing, but HeroSensor lists Portal.
// Ui and MiniMap are in no row's mask and so meet nothing.
constexpr LayerRow LayerTable[] = {
    {Layer::Default, "Default", Mask::Solids},
    {Layer::Zone, "IgnoreRaycast", Mask::Bodies | LayerMask::Of({Layer::SpecificSource, Layer::HeroSensor})},
    {Layer::Water, "Water", LayerMask::Of({Layer::SpecificSensor})},
    {Layer::Ui, "UI"},
    {Layer::Terrain, "Terrain", Mask::Solids},
    {Layer::Building, "ComplexStaticObject", Mask::Solids},
    {Layer::Furniture, "SimpleStaticObject", Mask::Solids},
    {Layer::SmallDynamic, "SmallDynamic", Mask::Solids},
    {Layer::BigDynamic, "BigDynamic", Mask::Solids},
    {Layer::BodySensor, "BodySensor", Mask::Bodies},
    {Layer::Character, "Character", Mask::Solids},
    {Layer::SpecificSensor, "SpecificSensor"},
    {Layer::SpecificSource, "SpecificSource"},
    {Layer::CollisionSensor, "CollisionSensor", Mask::Bodies | LayerMask::Of({Layer::Building, Layer::Furniture})},
    {Layer::TrafficBarrier, "TrafficPseudoObstacles"},
    {Layer::AmbientSound, "AmbiantSound"},
    {Layer::MiniMap, "MiniMap"},
    {Layer::HeroSensor, "HeroSensor",
     LayerMask::Of({Layer::BigDynamic, Layer::Character, Layer::AmbientSound, Layer::Portal})},
    {Layer::Portal, "Portal"},
    {Layer::TrafficSensor, "TrafficSensor",
     LayerMask::Of({Layer::BigDynamic, Layer::Character, Layer::TrafficBarrier})},
};

}  // namespace

void InstallLayers() {
    // Clearing comes before the first row is read. Done row by row, it would undo pairs that
    // earlier rows had set.
    for (int layer = 0; layer < Layers::Count; ++layer) Physics::SetLayerMeetsOnly(layer, {});
    for (const LayerRow& row : LayerTable) {
        Layers::SetName(row.Number, row.Name);
        for (int other = 0; other < Layers::Count; ++other) {
            if (row.Meets.Contains(other)) Physics::SetLayersMeet(row.Number, other, true);
        }
    }
}

}  // namespace Content
