/*
 * Plays a burst with the clock stopped and counts its particles as they reach the attractor.
 */
#include "packages/ui_effects/ParticleBurst.h"

#include "engine/core/Time.h"
#include "support/WidgetTest.h"

namespace {

using namespace UiEffects;
using ParticleBurstTest = Testing::WidgetTest;

TEST_F(ParticleBurstTest, EveryParticleArrivesAlsoWhilePaused) {
    Engine::Time::SetScale(0);
    const auto burst = canvas->AddChild("Coins")->AddComponent<ParticleBurst>();
    burst->Target = AddArea({0, 0, 10, 10})->AddComponent<Attractor>();
    int arrivals = 0;
    burst->Target->Arrived.Add([&] { ++arrivals; });
    burst->Play();
    // During the scatter none may arrive; afterwards each must be counted exactly once by the time
    // playing ends.
    RunSeconds(burst->ScatterTime);
    EXPECT_EQ(arrivals, 0);
    ASSERT_TRUE(RunUntil([&] { return !burst->IsPlaying(); }));
    EXPECT_EQ(arrivals, burst->Count);
}

}  // namespace
