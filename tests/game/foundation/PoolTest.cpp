#include "game/foundation/pool/PoolManager.h"

#include "game/support/InitCounter.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Game::GlobalComponent;

namespace {

struct Pool : Testing::EngineTest {
    Ref<PoolManager> pool = Spawn<PoolManager>();
    Ref<Testing::InitCounter> prefab = SceneObject::CreateTemplate("Crate")->AddComponent<Testing::InitCounter>();
};

TEST_F(Pool, RunsReturnCallbacksOnceNewestFirstAndReusesTheCopy) {
    const auto copy = pool->GetFromPool(prefab);
    std::string order;
    for (const char mark : {'a', 'b'}) pool->AddBeforeReturnEvent(copy, [&order, mark](auto) { order += mark; });
    EXPECT_TRUE(pool->ReturnToPool(copy));
    EXPECT_EQ(pool->ItemInUseCount, 0);
    EXPECT_EQ(pool->GetFromPool(prefab), copy);
    EXPECT_NE(pool->GetFromPool(prefab), copy);
    EXPECT_EQ(copy->Inits, 2);
    pool->ReturnToPool(copy);
    EXPECT_EQ(order, "ba");
}

TEST_F(Pool, ADelayedReturnEndsOnlyItsOwnUse) {
    const auto copy = pool->GetFromPool(prefab);
    pool->ReturnToPoolWithDelay(copy, 1);
    pool->ReturnToPool(copy);
    ASSERT_EQ(pool->GetFromPool(prefab), copy);
    pool->ReturnToPoolWithDelay(copy, 2);
    RunSeconds(1.5f);
    EXPECT_TRUE(copy->Object().IsActive());
    RunSeconds(1);
    EXPECT_FALSE(copy->Object().IsActive());
}

TEST_F(Pool, RefillsInTheBackgroundAndStopsAtItsMaximum) {
    pool->GetFromPool(prefab);
    pool->GetFromPool(prefab);
    RunSeconds(3);
    EXPECT_EQ(pool->TotalItemsCount, 5);
    while (pool->ItemInUseCount < 200) pool->GetFromPool(prefab);
    EXPECT_THROW(pool->GetFromPool(prefab), std::runtime_error);
    EXPECT_TRUE(WasLogged("exceed maximum object count 200"));
}

TEST_F(Pool, APoolThatRunsDryAgainBeforeItsRefillIsRefilledOnce) {
    pool->GetFromPool(prefab);
    const auto lent = pool->GetFromPool(prefab);
    for (int time = 0; time < 5; ++time) {
        pool->ReturnToPool(lent);
        ASSERT_EQ(pool->GetFromPool(prefab), lent);
    }
    RunSeconds(10);
    EXPECT_EQ(pool->TotalItemsCount, 5);

    // Once that refill has been served, the next time it runs dry brings another.
    for (int take = 0; take < 3; ++take) pool->GetFromPool(prefab);
    RunSeconds(10);
    EXPECT_EQ(pool->TotalItemsCount, 8);
    EXPECT_EQ(pool->ItemInUseCount, 5);
}

}  // namespace
