#include "content/traffic/RoadGraph.h"

#include "content/city/CityPlan.h"
#include "game/city/roads/Node.h"
#include "game/city/roads/RoadMapPreprocessor.h"

namespace Content {

using namespace Engine;
using namespace Game::Traffic;

namespace {

constexpr float JunctionSpeed = 28;  ///< Kilometres an hour.
/// A lane is 3 m wide and starts this far from the centre line.
constexpr float Spacer = CityPlan::LaneOffset - 1.5f;

Ref<RoadMap> Bake() {
    const auto drawing = SceneObject::CreateTemplate("Road nodes");
    std::vector<Ref<Node>> nodes;
    for (const CityPlan::Junction& junction : CityPlan::Junctions()) {
        nodes.push_back(drawing->AddChild("Node", junction.Position)->AddComponent<Node>());
        nodes.back()->SpeedLimit = JunctionSpeed;
    }
    for (const CityPlan::Road& road : CityPlan::Roads())
        nodes[road.From]->NodeLinks.push_back({nodes[road.To], Spacer});
    RoadMapPreprocessor::CureNodes(nodes);

    const auto map = MakeAsset<RoadMap>("City roads");
    map->m_Details = drawing->AddComponent<RoadMapPreprocessor>()->PrebuildRoadPoints(nodes);
    Destroy(drawing);
    return map;
}

}  // namespace

Ref<RoadMap> CityRoadMap() {
    static const Ref<RoadMap> map = Bake();
    return map;
}

}  // namespace Content
