/*
 * Holds the numbers behind the hero's upgrades and turns them into the assets that the game reads.
 * One table of rows gives each stat its name, icon, first value and last value, and both the value
 * list and the icon list are made from it, so the two cannot disagree. The groups choose which of
 * these stats are offered and under which tab. Each accessor builds its asset on the first call
 * and hands out the same one afterwards.
 */
#include "content/hero/HeroStats.h"

#include "content/ui_kit/Icons.h"

namespace Content {

using namespace Engine;
using namespace Game::Character::Stats;
using Ui::Icon;

namespace {

// Levels run from 0 to 5 inclusive, so each stat has six values.
constexpr int TopLevel = 5;

/// A stat grows evenly from its first value to its last.
struct StatRow {
    // Ties a row's values to its icon entry, so each stat should appear in one row only.
    StatsList Stat;
    const char* Name;
    Icon Picture;
    float First;
    float Last;
};

using enum StatsList;

// Last may be lower than First where less is better: ScatterBullets falls from 1 to 0.4, and
// SuperFlySprintStaminaCost from 4 to 2.
constexpr StatRow Rows[] = {
    {Health, "Health", Icon::Heart, 250, 500},
    {HealthRegeneration, "Recovery", Icon::Medkit, 1.5f, 6.5f},
    {Stamina, "Stamina", Icon::Bolt, 200, 400},
    {StaminaRegeneration, "Second wind", Icon::Bolt, 1, 2},
    {DrivingMaxSpeed, "Top speed", Icon::Car, 1, 1.25f},
    {CarAcceleration, "Acceleration", Icon::Pedal, 1, 1.5f},
    {MeleeWeaponDamage, "Melee damage", Icon::Fist, 1, 2},
    {MeleeWeaponAttackSpeed, "Melee speed", Icon::Bat, 1, 1.5f},
    {ScatterBullets, "Accuracy", Icon::Target, 1, 0.4f},
    {SpecialWeaponDamage, "Energy damage", Icon::Eye, 1, 2},
    {SpecialWeaponStaminaCost, "Energy thrift", Icon::Eye, 1, 0.5f},
    {SuperFlySpeedMult, "Flight speed", Icon::Plane, 1, 1.5f},
    {SuperFlySprintStaminaCost, "Flight thrift", Icon::Plane, 4, 2},
    {ExplosionDamageMult, "Blast damage", Icon::Grenade, 1, 1.75f},
    {ExplosionForceMult, "Blast force", Icon::Rocket, 1, 1.75f},
    {BulletsDefence, "Bullet defence", Icon::Shield, 0, 0.4f},
    {EnergyDefence, "Energy defence", Icon::Bolt, 0, 0.4f},
    {ExplosionsDefence, "Blast defence", Icon::Flame, 0, 0.4f},
    {SpecialStat1, "First power", Icon::Star, 1, 2},
    {SpecialStat2, "Second power", Icon::Star, 1, 2},
    {SpecialStat3, "Third power", Icon::Star, 1, 2},
    {HealthPickupChance, "Medkit finds", Icon::Medkit, 5, 20},
    {BodyArmorPickupChance, "Armour finds", Icon::Shield, 2, 12},
};

Ref<UpgradeList> MakeStatTable() {
    const auto table = MakeAsset<UpgradeList>("Stats");
    for (const StatRow& row : Rows) {
        StatsMas stat{.name = row.Name, .stat = row.Stat, .values = {}};
        for (int level = 0; level <= TopLevel; ++level) {
            // The cast keeps the division from being done in integers, which would give 0 for each
            // level below the top. Health goes 250, 300, 350, 400, 450, 500, and ScatterBullets at
            // level 3 is 1 - 0.6 * 0.6 = 0.64.
            stat.values.push_back(Math::Lerp(row.First, row.Last, static_cast<float>(level) / TopLevel));
        }
        table->Add(stat);
    }
    return table;
}

Ref<StatIconList> MakeStatIcons() {
    const auto icons = MakeAsset<StatIconList>("StatIcons");
    for (const StatRow& row : Rows) {
        // The last number is the whole span of the stat without its sign, so a falling one also
        // gives a positive figure: 0.6 for ScatterBullets, 250 for Health.
        icons->Add({Ui::IconSprite(row.Picture), row.Stat, row.Name, 0, std::abs(row.Last - row.First)});
    }
    return icons;
}

// The name becomes the asset's name, which is also the title of the tab.
Ref<UpgradeGroup> Group(std::string name, Icon icon, std::vector<StatsList> stats) {
    const auto group = MakeAsset<UpgradeGroup>(std::move(name));
    group->m_Icon = Ui::IconSprite(icon);
    group->m_Details = std::move(stats);
    return group;
}

}  // namespace

Ref<UpgradeList> StatTable() {
    // Callers share this one asset, so a change made through one reference is seen by them all.
    static const Ref<UpgradeList> table = MakeStatTable();
    return table;
}

Ref<StatIconList> StatIcons() {
    static const Ref<StatIconList> icons = MakeStatIcons();
    return icons;
}

// Only stats that change something in play are offered.
const std::vector<Ref<UpgradeGroup>>& StatGroups() {
    // A stat may have a row and still be in no group: SuperFlySpeedMult has its values in the
    // table but is not offered here.
    static const std::vector groups{
        Group("Body", Icon::Heart, {Health, HealthRegeneration, Stamina, HealthPickupChance}),
        Group("Attack", Icon::Fist,
              {MeleeWeaponDamage, MeleeWeaponAttackSpeed, ScatterBullets, ExplosionDamageMult, ExplosionForceMult}),
        Group("Defence", Icon::Shield, {BulletsDefence, EnergyDefence, ExplosionsDefence, BodyArmorPickupChance}),
        Group("Driving", Icon::Car, {DrivingMaxSpeed, CarAcceleration}),
    };
    return groups;
}

Ref<PlayerDataVariable> PlayerLevelData() {
    // One shared object, so whoever writes the level and whoever shows it must both get it from
    // here.
    static const auto data = MakeAsset<PlayerDataVariable>("PlayerData");
    return data;
}

}  // namespace Content
