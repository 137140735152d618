/*
 * Puts guns, weapon slots, explosions and buffs through their rules with small numbers that can be
 * worked out by hand. The gun tests share one rifle whose rounds are split between the magazine
 * and the reserve, and follow how reloading and putting it away shift them. The explosion hits
 * dummies that only add up damage, and the buffs are judged by the rifle's damage or by whether
 * they are still active as time passes.
 */
#include "engine/physics/BoxCollider.h"
#include "game/combat/areas/Explosion.h"
#include "game/combat/combos/BaseBuff.h"
#include "game/combat/combos/DamageBurstCombo.h"
#include "game/combat/combos/SpecialWeaponComboController.h"
#include "game/combat/ranged/RangedWeapon.h"
#include "game/combat/weapons/WeaponSet.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/player/damage/HitEntity.h"
#include "support/EngineTest.h"

using namespace Engine;
using namespace Game::Weapons;
using Game::Character::CharacterController::DamageType;
using Game::Character::CharacterController::HitEntity;
using Game::Character::CharacterController::RangedAttackState;
using Game::Effects::Explosion;
using Game::GlobalComponent::PoolManager;

namespace {

/// Adds up the damage that it is dealt.
class Dummy : public HitEntity {
public:
    float Taken = 0;

    // Nothing but the amount is used, and the dummy takes any number of hits without further
    // effect.
    void OnHit(DamageType, Ref<HitEntity>, float damage, Vec3, Vec3, float) override { Taken += damage; }
};

class Combat : public Testing::EngineTest {
protected:
    Ref<RangedWeapon> Rifle(int loaded, int reserve) {
        // The fields are set while the gun is being spawned, and the two frames after that let it
        // start before a test uses it.
        const auto rifle = Spawn<RangedWeapon>([&](RangedWeapon& gun) {
            gun.Muzzle = gun.Object().AddChild("Muzzle");
            gun.AttackDistance = 50;
            gun.AttackDelay = 0.01f;
            gun.Damage = 50;
            gun.AmmoCartridgeCapacity = 30;
            gun.ammoInCartridgeCount = loaded;
            gun.AmmoOutOfCartridgeCount = reserve;
        });
        RunFrames(2);
        return rifle;
    }

    /// A cube of one metre.
    Ref<SceneObject> Block(Vec3 position, int layer) {
        const auto block = SceneObject::Create("Block");
        block->SetPosition(position);
        block->SetLayer(layer);
        block->AddComponent<BoxCollider>();
        return block;
    }
};

TEST_F(Combat, ReloadTakesWhatFitsFromTheReserve) {
    const struct {
        int Loaded;
        int Reserve;
        // With 12 loaded there is room for 18. A reserve of 10 goes in whole and gives 22; a
        // reserve of 100 gives 18 and keeps 82. An empty reserve changes nothing.
        const char* After;
    } cases[] = {{12, 10, "22 / 0"}, {12, 100, "30 / 82"}, {5, 0, "5 / 0"}};
    for (const auto& [loaded, reserve, after] : cases) {
        const auto rifle = Rifle(loaded, reserve);
        rifle->RechargeCall();
        // The two waits put the length of a reload between 0.9 and 1.1 seconds. The gun is
        // reloading at 0.9 even in the case with an empty reserve.
        RunSeconds(0.9f);
        EXPECT_EQ(rifle->GetRangedAttackState(), RangedAttackState::Recharge);
        RunSeconds(0.2f);
        EXPECT_EQ(rifle->AmmoCountText(), after);
    }
}

TEST_F(Combat, LastRoundStartsAReload) {
    const auto rifle = Rifle(1, 40);
    EXPECT_TRUE(rifle->PrepareAttack());
    RunFrames(2);
    // The only round is gone, so the attack is refused, and the reload has begun without a call
    // for it.
    EXPECT_FALSE(rifle->PrepareAttack());
    EXPECT_TRUE(rifle->IsRecharging());
}

TEST_F(Combat, GunPutAwayWhileReloadingLeavesEveryRoundInTheReserve) {
    const auto rifle = Rifle(12, 100);
    rifle->RechargeCall();
    rifle->DeInit();
    rifle->Object().SetActive(false);
    // Putting the gun away twice must not add its rounds twice: the 12 loaded join the 100 once
    // and make 112.
    rifle->DeInit();
    EXPECT_EQ(rifle->AmmoInCartridgeCount(), 0);
    EXPECT_EQ(rifle->AmmoOutOfCartridgeCount, 112);
    rifle->Init();
    // Taking the gun out again fills it at once from the reserve: 112 - 30 = 82.
    EXPECT_EQ(rifle->AmmoCountText(), "30 / 82");
}

TEST_F(Combat, FullSlotKindFallsBackToAUniversalSlot) {
    WeaponSet set{.Slots = {{.WeaponSlotType = WeaponSlotTypes::Universal}, {.WeaponSlotType = WeaponSlotTypes::Main}}};
    // The universal slot comes first in the list and is empty too, but a slot of the weapon's own
    // kind goes before it.
    EXPECT_EQ(set.GetEmptySlotOfTypeInt(WeaponSlotTypes::Main), 1);
    set.Slots[1].WeaponPrefab = Rifle(0, 0);
    EXPECT_EQ(set.GetEmptySlotOfTypeInt(WeaponSlotTypes::Main), 0);
    set.Slots[0].WeaponPrefab = Rifle(0, 0);
    // With both slots taken there is no index to give, and -1 says so.
    EXPECT_EQ(set.GetEmptySlotOfTypeInt(WeaponSlotTypes::Main), -1);
}

TEST_F(Combat, BlastFallsOffSparesTheShelteredAndForgetsGivenValues) {
    constexpr int Walls = 11;
    constexpr int People = 15;
    const auto pool = Spawn<PoolManager>();
    const auto blast = SceneObject::CreateTemplate("Blast")->AddComponent<Explosion>();
    // One mask says who is hurt, the other what gives shelter, so the wall stops the blast without
    // being a target.
    blast->AffectedLayerMask = LayerMask::Of({People});
    blast->ExplosionBlockerLayerMask = LayerMask::Of({Walls});
    // The block is one metre wide, so its near face is 5 from the blast.
    const auto exposed = Block({5.5f, 0, 0}, People)->AddComponent<Dummy>();
    const auto sheltered = Block({-5.5f, 0, 0}, People)->AddComponent<Dummy>();
    Block({-2, 0, 0}, Walls);

    const auto used = pool->GetFromPool(blast);
    // The damage is dealt within this call, as no frame runs before the checks.
    used->Init(nullptr, 400, 20, 1);
    // A quarter of the range of 20 costs a quarter of the damage: 400 * (1 - 5 / 20) = 300.
    EXPECT_NEAR(exposed->Taken, 300, 1);
    EXPECT_EQ(sheltered->Taken, 0);
    // The copy goes back to the pool and will be lent again, so the values given for one blast
    // must not stay on it.
    EXPECT_EQ(used->MaxDamage, blast->MaxDamage);
    EXPECT_EQ(used->ExplosionRange, blast->ExplosionRange);
    EXPECT_EQ(used->MaxForce, blast->MaxForce);
}

TEST_F(Combat, DamageBuffStacksUpToItsLimitAndRunsOut) {
    const auto rifle = Rifle(0, 0);
    // Kept disabled, as the test starts the buff itself.
    rifle->Object().AddComponent<SpecialWeaponComboController>()->SetEnabled(false);
    const auto buff =
        rifle->Object().AddComponent<DamageBurstCombo>([](DamageBurstCombo& burst) { burst.MaxStacks = 3; });
    RunFrames();
    // Each stack adds 5, a tenth of the rifle's own 50 and not of the raised damage. The fourth
    // start is over the limit of 3 and leaves 65.
    for (const float damage : {55.0f, 60.0f, 65.0f, 65.0f}) {
        buff->StartEffect();
        EXPECT_FLOAT_EQ(rifle->Damage, damage);
    }
    RunSeconds(5.1f);
    // The stacks run out together and leave exactly the damage from before.
    EXPECT_FLOAT_EQ(rifle->Damage, 50);
}

TEST_F(Combat, SecondStartExtendsOnlyAStackableDuration) {
    const auto plain = Spawn<BaseBuff>();
    const auto stackable = Spawn<BaseBuff>([](BaseBuff& buff) { buff.StackableDuration = true; });
    // The second start comes at 2 seconds and the checks at 7.1. With a length of 5 seconds, a
    // plain buff is over by 7 at the latest, while a stackable one adds both lengths, lasts until
    // 10 and has ended by the last check at 10.1.
    for (const float wait : {2.0f, 5.1f}) {
        plain->StartEffect();
        stackable->StartEffect();
        RunSeconds(wait);
    }
    EXPECT_FALSE(plain->IsActive());
    EXPECT_TRUE(stackable->IsActive());
    RunSeconds(3);
    EXPECT_FALSE(stackable->IsActive());
}

}  // namespace
