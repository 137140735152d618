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

/// Walkers keep to the pavement, this far from the centre line plus half their lane.
constexpr float PavementSpacer = CityPlan::RoadWidth / 2 + PavementWalkInset - PavementLaneWidth / 2;

Ref<RoadMap> Bake(const std::string& name, float spacer, float height) {
    const auto drawing = SceneObject::CreateTemplate("Road nodes");
    std::vector<Ref<Node>> nodes;
    for (const CityPlan::Junction& junction : CityPlan::Junctions()) {
        nodes.push_back(drawing->AddChild("Node", junction.Position + Vec3::Up * height)->AddComponent<Node>());
        nodes.back()->SpeedLimit = JunctionSpeed;
    }
    for (const CityPlan::Road& road : CityPlan::Roads())
        nodes[road.From]->NodeLinks.push_back({nodes[road.To], spacer});
    RoadMapPreprocessor::CureNodes(nodes);

    const auto map = MakeAsset<RoadMap>(name);
    map->m_Details = drawing->AddComponent<RoadMapPreprocessor>()->PrebuildRoadPoints(nodes);
    Destroy(drawing);
    return map;
}

}  // namespace

Ref<RoadMap> CityRoadMap() {
    static const Ref<RoadMap> map = Bake("City roads", Spacer, 0);
    return map;
}

Ref<RoadMap> CityPavementMap() {
    static const Ref<RoadMap> map = Bake("City pavements", PavementSpacer, CityPlan::KerbHeight);
    return map;
}

}  // namespace Content
