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

TEST_F(Pool, EachTimeAPoolRunsDryItQueuesARefillOfThree) {
    pool->GetFromPool(prefab);
    const auto lent = pool->GetFromPool(prefab);
    // Dry five more times before the first refill is served: six refills of three wait in turn.
    for (int time = 0; time < 5; ++time) {
        pool->ReturnToPool(lent);
        ASSERT_EQ(pool->GetFromPool(prefab), lent);
    }
    RunSeconds(15);
    EXPECT_EQ(pool->TotalItemsCount, 2 + 6 * 3);
    RunSeconds(5);
    EXPECT_EQ(pool->TotalItemsCount, 2 + 6 * 3);
    EXPECT_EQ(pool->ItemInUseCount, 2);
}

/// Notes how many copies the pool counted as in use while it readied and cleared this one.
struct InUseWitness : Component, IInitable {
    Ref<PoolManager> Pool;
    int AtInit = -1;
    int AtDeInit = -1;

    void Init() override { AtInit = Pool->ItemInUseCount; }
    void DeInit() override { AtDeInit = Pool->ItemInUseCount; }
};

TEST_F(Pool, CountsACopyInUseOnlyFromItsReadyingToItsClearing) {
    const auto witnessPrefab = SceneObject::CreateTemplate("Witness")->AddComponent<InUseWitness>();
    witnessPrefab->Pool = pool;
    pool->GetFromPool(prefab);
    const auto copy = pool->GetFromPool<InUseWitness>(witnessPrefab);
    EXPECT_EQ(copy->AtInit, 1);
    EXPECT_EQ(pool->ItemInUseCount, 2);
    pool->ReturnToPool(copy);
    EXPECT_EQ(copy->AtDeInit, 2);
    EXPECT_EQ(pool->ItemInUseCount, 1);
}

// What the pool does not hold in use it leaves alone: a vacant copy comes back as one already home, a stranger not at
// all, and neither may be given a delayed return or a return callback.
TEST_F(Pool, LeavesAloneWhatItDoesNotHoldInUse) {
    const auto copy = pool->GetFromPool(prefab);
    pool->ReturnToPool(copy);
    const auto stranger = SceneObject::Create("Stranger");
    bool called = false;
    for (const Ref<SceneObject>& object : {Ref<SceneObject>(copy->Object()), stranger}) {
        EXPECT_EQ(pool->ReturnToPool(object), object != stranger) << object->Name();
        EXPECT_FALSE(pool->ReturnToPoolWithDelay(object, 0.1f)) << object->Name();
        EXPECT_FALSE(pool->AddBeforeReturnEvent(object, [&](auto) { called = true; })) << object->Name();
    }
    EXPECT_EQ(pool->ItemInUseCount, 0);
    EXPECT_EQ(pool->GetFromPool(prefab), copy) << "the copy was put back twice";
    EXPECT_NE(pool->GetFromPool(prefab), copy);
    RunSeconds(1);
    EXPECT_TRUE(copy->Object().IsActive());
    EXPECT_FALSE(called);
    EXPECT_FALSE(stranger->IsUnder(pool->Object()));
}

// Copies and templates are only ever lent, but the scene may destroy one: a copy destroyed after its return is not
// lent again, and a refill for a template that is gone is dropped, so that the refills behind it are served.
TEST_F(Pool, ForgetsACopyOrATemplateThatIsGone) {
    const auto first = pool->GetFromPool(prefab);
    const auto second = pool->GetFromPool(prefab);
    pool->ReturnToPool(first);
    pool->ReturnToPool(second);
    DestroyNow(Ref<SceneObject>(second->Object()));
    const auto taken = pool->GetFromPool(prefab);
    ASSERT_TRUE(taken);
    EXPECT_EQ(taken, first);
    EXPECT_TRUE(taken->Object().IsActive());

    // The crate's pool, dry twice, asks for copies before the barrel's does.
    const auto barrel = SceneObject::CreateTemplate("Barrel")->AddComponent<Testing::InitCounter>();
    pool->GetFromPool(barrel);
    pool->GetFromPool(barrel);
    const int made = pool->TotalItemsCount;
    DestroyNow(Ref<SceneObject>(prefab->Object()));
    RunSeconds(5);
    EXPECT_EQ(pool->TotalItemsCount, made + 3) << "the barrel's refill was not served";
}

}  // namespace
