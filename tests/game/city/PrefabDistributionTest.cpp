/*
 * Checks the shares that come out when prefab mixes are blended, read from their log text.
 */
#include "game/city/spawning/PrefabDistribution.h"
#include "support/EngineTest.h"

namespace {

using Game::Traffic::PrefabDistribution;
using Mixes = Testing::EngineTest;

TEST_F(Mixes, BlendEvenlyOrByNearness) {
    const auto a = Engine::SceneObject::CreateTemplate("A"), b = Engine::SceneObject::CreateTemplate("B");
    const PrefabDistribution onlyA{{{a, 100}}}, onlyB{{{b, 7}}}, both{{{a, 50}, {b, 50}}};
    const std::string threeToOne = "75% - A\n25% - B\n";

    // A gets (50 + 100) / 2 = 75.
    EXPECT_EQ(PrefabDistribution::AverageDistribution({both, onlyA}).GetStatusForLog(), threeToOne);
    // At distances 1 and 3 the nearer mix counts three times as much. The weight of 7 is all of
    // B's mix, so it counts as 100%.
    EXPECT_EQ(PrefabDistribution::AverageDistanceDistribution({{onlyA, 1}, {onlyB, 3}}).GetStatusForLog(), threeToOne);
    // An empty mix gives a null prefab.
    EXPECT_FALSE(PrefabDistribution().GetRandomPrefab());
}

}  // namespace
