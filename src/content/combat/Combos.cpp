/*
 * Builds the combo meter in the stage's banners and the buffs that a run of kills sets off.
 * `AddCombos` first adds the manager with its panel, then puts the buff components on one object
 * of their own, and lastly lists them by combo length in a controller. The buffs live apart from
 * the hero, but the glow and hand streaks of the rage buff hang on his body, so he must have been
 * built, with his skeleton, and armed beforehand.
 */
#include "content/combat/Combos.h"

#include "content/combat/Effects.h"
#include "content/combat/Particles.h"
#include "content/people/Skeleton.h"
#include "content/ui_kit/UiKit.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/combos/CombosPlaceholder.h"
#include "game/combat/combos/DamageBurstCombo.h"
#include "game/combat/combos/DefenceBurstCombo.h"
#include "game/combat/combos/EnrageCombo.h"
#include "game/combat/combos/ExperienceBurstCombo.h"
#include "game/combat/combos/HPRegenCombo.h"
#include "game/combat/combos/ImuneToFallCombo.h"
#include "game/combat/combos/SpecialWeaponComboController.h"
#include "game/combat/combos/SpeedBurstCombo.h"
#include "game/combat/visuals/TrailedComboVFX.h"
#include "game/combat/weapons/Weapon.h"

namespace Content {

using namespace Engine;
using Game::Character::CharacterController::DamageType;

namespace {

constexpr float BuffSeconds = 8;
constexpr int MostStacks = 4;

void AddMeter(CityStage& stage) {
    const auto combos = stage.AddManager<ComboManager>("Combos");
    // Turned off so that the gap between kills is the fixed one set below.
    combos->AutoCalculateMaxTime = false;
    combos->MaxTimeBetweenKills = 6;
    combos->ComboPanel = Ui::Group(stage.Banners, "Combo").Size(520, 76).Hidden().Object();
    const auto plate = Ui::Plate(combos->ComboPanel, Ui::Palette::Glass).Stretch(Ui::Margins::Sides(20, 0));
    // Above the messages, which would push it about.
    combos->ComboPanel->SetSiblingIndex(0);
    combos->ComboMeterText = Ui::Label(plate, "", {30, true, Ui::Palette::Accent}).Top(48, {16, 0, 16, 4});

    const auto track = Ui::Plate(plate, Ui::Palette::Well, 5).Bottom(10, {20, 12, 20, 0});
    combos->ComboMeterSlider = track.Add<Gui::Slider>([&](Gui::Slider& slider) {
        slider.FillBox = Ui::Plate(track, Ui::Palette::Accent, 5);
        // The slider only shows the combo's state; the player must not be able to drag it.
        slider.Interactable = false;
    });
}

/// Golden motes round the hero and streaks behind his hands.
Ref<BaseFX> AddAura(Ref<SceneObject> buffs, Ref<SceneObject> hero) {
    constexpr Color Gold = Ui::Palette::Accent;
    const auto aura = buffs->AddComponent<TrailedComboVFX>();
    const auto motes = AddPlume(hero->AddChild("Aura"), Plume::Glitter, {0, 0.7f, 0});
    // The glitter plume sets no colour of its own, so it gets its gold here.
    motes->Tint = Gold;
    // Without this the motes would start whenever the hero is enabled, buff or no buff. They wait
    // for the aura to play them.
    motes->PlaysWhenEnabled = false;
    aura->ParticleEffects = {motes};
    aura->OneshotParticles = {AddFlash(motes->Object(), Gold.WithAlpha(0.5f), 1.2f, 0.15f)};
    for (const HumanBone hand : {HumanBone::LeftHand, HumanBone::RightHand}) {
        const auto streak = People::FindBone(hero, hand)->AddChild("Streak");
        // The streaks start switched off, and before the renderer is added, so that no trail is
        // drawn behind the hands until the aura wants one.
        streak->SetActive(false);
        aura->Trails.push_back(streak->AddComponent<TrailRenderer>([&](TrailRenderer& trail) {
            trail.Lifetime = 0.25f;
            // A new point for every 0.08 m of travel, the same as the width at the hand, from
            // where the streak tapers to nothing.
            trail.Spacing = trail.StartWidth = 0.08f;
            trail.EndWidth = 0;
            trail.StartColor = Gold;
        }));
    }
    return aura;
}

// Gives each buff the same length and the same limit of stacks. What a single stack is worth is
// set by the caller on the returned component.
template <class Buff>
Ref<Buff> AddBuff(Ref<SceneObject> buffs) {
    const auto buff = buffs->AddComponent<Buff>();
    buff->EffectDuration = BuffSeconds;
    buff->MaxStacks = MostStacks;
    return buff;
}

}  // namespace

void AddCombos(CityStage& stage, Ref<Game::Weapons::WeaponController> holder) {
    AddMeter(stage);

    // They go under the combo manager, and not on the hero, whose buffs must run out while he is hidden too.
    const auto buffs = SceneObject::Create("Combo buffs");
    buffs->AddComponent<CombosPlaceholder>();
    const auto rage = AddBuff<EnrageCombo>(buffs);
    rage->VFX = AddAura(buffs, stage.Hero);
    const auto toughness = AddBuff<DefenceBurstCombo>(buffs);
    // Only these three kinds of damage get a value here; the others keep the buff's defaults.
    for (const DamageType type : {DamageType::MeleeHit, DamageType::Bullet, DamageType::Explosion})
        toughness->DefencePerStack.SetValue(type, 0.1f);
    const auto footing = AddBuff<ImuneToFallCombo>(buffs);
    footing->CollisionInvul = footing->ExplosionInvul = true;
    const auto hardFists = AddBuff<DamageBurstCombo>(buffs);
    hardFists->DamagePercentPerStack = 25;
    const auto haste = AddBuff<SpeedBurstCombo>(buffs);

    const auto controller = buffs->AddComponent<SpecialWeaponComboController>();
    controller->WeaponDependent = false;
    // Needs a filled first slot: `front()` on an empty list is undefined behaviour. That is why
    // the hero is armed before this runs.
    controller->LinkedWeapon = holder->WeaponSet.Slots.front().WeaponInstance;
    // Each row pairs a combo length with its buffs: two brings experience alone, three brings four
    // buffs at once, and five adds sure footing and healing. Two of the buffs are created right
    // here in the table.
    controller->comboEffectTriggers = {{2, {AddBuff<ExperienceBurstCombo>(buffs)}},
                                       {3, {rage, toughness, hardFists, haste}},
                                       {5, {footing, AddBuff<HPRegenCombo>(buffs)}}};
    // Finds the component that the table above has just added, so it has to stay after it.
    buffs->GetComponent<HPRegenCombo>()->MaxAdditionalHPRegen = 0.05f;
}

}  // namespace Content
