/*
 * Checks how hits and crashes turn into damage, death and knock-downs. A hit passes through the
 * defence for its type before it reaches the health, and a crash gets its damage from the
 * contact's velocity and normal. Health has to be set up before the first hit in these tests.
 */
#include "engine/physics/Contact.h"
#include "game/player/body/Human.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Game::Character::CharacterController;

namespace {

using Damage = Testing::EngineTest;

/// Notes knock-downs in place of falling.
class Bystander : public Human {
public:
    int Falls = 0;

    bool AllowRagdoll() const override { return true; }
    // Replaces the reaction to a collision, so crashes can be counted without a ragdoll.
    void OnCollisionSpecific(const Contact&) override { ++Falls; }
};

TEST_F(Damage, DefenceTakesItsShareLessThePiercing) {
    struct Case {
        DamageType Type;
        float Piercing;
        float Taken;
    };
    // Piercing is taken off the defence: 0.3 - 0.1 leaves 0.2, so 50 becomes 40. Piercing above
    // the defence gives the full 50 and no more. A defence of 1.5 stops at no damage instead of
    // healing, and a type without defence takes everything.
    for (const Case& hit : {Case{DamageType::Bullet, 0.1f, 40},
                            {DamageType::Bullet, 0.6f, 50},
                            {DamageType::Energy, 0, 0},
                            {DamageType::Water, 0, 50}}) {
        const auto target = Spawn<HitEntity>();
        target->Health->Setup();
        target->Defence.SetValue(DamageType::Bullet, 0.3f);
        target->Defence.SetValue(DamageType::Energy, 1.5f);
        target->OnHit(hit.Type, nullptr, 50, {}, {}, hit.Piercing);
        EXPECT_NEAR(target->Health->Current, 100 - hit.Taken, 0.001f);
    }
}

TEST_F(Damage, ABodyLeftLyingIgnoresHitsForASecondAndThenDiesAgain) {
    const auto target = Spawn<HitEntity>();
    target->Health->Setup();
    int deaths = 0;
    target->DiedEvent.Add(target, [&] { ++deaths; });
    target->Die();
    ASSERT_TRUE(target->IsDead());

    // Hits right after death and half a second later are ignored. The third comes after 1.2
    // seconds, past the one-second limit, and raises the death event again.
    target->OnHit(DamageType::Bullet, nullptr, 10, {}, {});
    RunSeconds(0.5f);
    target->OnHit(DamageType::Bullet, nullptr, 10, {}, {});
    EXPECT_TRUE(target->IsDead());
    EXPECT_EQ(deaths, 1);

    RunSeconds(0.7f);
    target->OnHit(DamageType::Bullet, nullptr, 10, {}, {});
    EXPECT_TRUE(target->IsDead());
    EXPECT_EQ(deaths, 2);
}

TEST_F(Damage, AnImmortalRecordsTheHitButKeepsItsHealth) {
    const auto target = Spawn<HitEntity>();
    target->Health->Setup();
    target->Immortal = true;
    int hits = 0;
    target->OnHitEvent.Add(target, [&](Ref<HitEntity>) { ++hits; });
    // The vector is not a number in one part, so it is recorded as zero. The damage is still
    // recorded, but the hit event is not raised.
    target->OnHit(DamageType::Explosion, nullptr, 60, {}, {NAN, 0, 0});
    EXPECT_EQ(target->Health->Current, 100);
    EXPECT_EQ(target->LastDamage(), 60);
    EXPECT_EQ(target->LastHitVector(), Vec3::Zero);
    EXPECT_EQ(hits, 0);
}

TEST_F(Damage, ACrashHurtsAndNeverHeals) {
    const auto human = Spawn<Bystander>();
    // Half health leaves room in both directions, so healing would show.
    human->Health->Setup(50, 100);
    // The velocity points against the normal, which would give -15. It must count as no damage.
    Contact crash{.OtherObject = SceneObject::Create("Car"), .Normal = Vec3::Right, .RelativeVelocity = {-15, 0, 0}};
    human->WhenContactBegins(crash);
    EXPECT_EQ(human->Health->Current, 50);

    crash.RelativeVelocity = {15, 0, 0};
    human->WhenContactBegins(crash);
    EXPECT_EQ(human->Health->Current, 35);
    // Both crashes knock him down, even the one that did not hurt.
    EXPECT_EQ(human->Falls, 2);
}

}  // namespace
