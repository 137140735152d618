/*
 * Assembles the hero's body on a scene object: a dressed and animated model, a hidden double for
 * ragdoll falls, then aiming, vaulting, hats and the phone. BuildHeroBody runs the steps in a
 * fixed order, because later ones read what earlier ones left on the KrCharacter or on its root.
 * The model supplies the root model and the animator, the shared player parts then add the
 * capsule, and the vaulting step measures that capsule. Dress fills a wardrobe with renderers and
 * serves both the model and the double.
 */
#include "content/controls/Cameras.h"
#include "content/foundation/Globals.h"
#include "content/foundation/SoundSources.h"
#include "content/hero/Hero.h"
#include "content/people/Graphs.h"
#include "content/people/HeroMotion.h"
#include "content/people/Person.h"
#include "content/people/Ragdoll.h"
#include "content/sounds/Sounds.h"
#include "content/world/WorldLayers.h"
#include "engine/physics/CharacterCapsule.h"
#include "game/controls/schemes/KrInputTessil.h"
#include "game/player/actions/HideAccessorys.h"
#include "game/player/actions/PlayerActionController.h"
#include "game/player/actions/ShowAccessorys.h"
#include "game/player/actions/SimplePlayerContext.h"
#include "game/player/animation/AnimationEventDispatcher.h"
#include "game/player/appearance/PlayerEquipController.h"
#include "game/player/appearance/StuffHelper.h"
#include "game/player/hero/DummyRagdoll.h"
#include "game/player/hero/KrCharacterAiming.h"
#include "game/player/hero/KrVaultDetector.h"
#include "game/player/hero/PlayerPhoneController.h"
#include "game/player/posing/CharacterHipIK.h"
#include "packages/events/FeedbackPlayer.h"
#include "packages/ik/AimSolver.h"
#include "packages/ik/InteractionSystem.h"
#include "packages/motion/TrajectoryGenerator.h"

namespace Content {

using namespace Engine;
using namespace Kr::Scripts;
using People::FindBone;
using People::Side;

namespace {

constexpr float EyeHeight = 1.55f;  ///< Metres.

// The trajectory generator, the animator and the aim solver are not added here by name but read
// back from the model, so Dress and AddHeroMotion must run before the lines that fetch them.
void AddModel(KrCharacter& hero, const People::Looks& looks) {
    const auto model = hero.Object().AddChild("Model");
    Dress(*hero.Object().AddComponent<PlayerEquipController>(), model, looks);
    hero.rootModel = model;
    hero.motionAnimator = People::AddHeroMotion(model);
    hero.trajectoryGenerator = model->GetComponent<Motion::TrajectoryGenerator>();
    hero.MainAnimator = model->GetComponent<Animator>();
    model->AddComponent<AnimationEventDispatcher>();

    // The solver aims the right hand's weapon holder, so it is handed over as soon as it is made.
    // The two holders below are only created, and no reference to them is kept here.
    model->GetComponent<Ik::AimSolver>()->AimTransform = People::AddHolder(model, Side::Right, "WeaponsPlaceholder");
    People::AddHolder(model, Side::Right, "HookPlaceholder");
    People::AddHolder(model, Side::Left, "LeftWeaponsPlaceholder");
}

// Runs after AddModel, since the ragdoll takes the hero's MainAnimator as its original. The double
// gets the same looks but a wardrobe and an animation graph of its own.
void AddDouble(KrCharacter& hero, const People::Looks& looks) {
    const auto twin = hero.Object().AddChild("Double");
    // Switched off before it is dressed, and left off, so that he is not seen twice.
    twin->SetActive(false);
    Dress(*twin->AddComponent<CharacterEquipController>(), twin, looks);
    People::AddRagdoll(twin, Layer::SmallDynamic);

    // This component sits on the hero's root and not on the double, so it does not go inactive
    // together with the double.
    const auto ragdoll = hero.Object().AddComponent<DummyRagdoll>();
    ragdoll->original = hero.MainAnimator;
    ragdoll->dummy = People::AddHumanAnimator(twin, People::HeroDoubleGraph());
    ragdoll->forceDebug = {0, 60, 60};
    ragdoll->_timeToResetBones = 0.3f;
    for (const People::StandUp& way : People::HeroStandUps) {
        ragdoll->_standUpStateName.push_back({.clipName = way.ClipName, .sideUp = way.SideUp});
    }
}

// The source and its feedback player share one child named after the cue, so each cue keeps its
// own volume.
Ref<Events::FeedbackPlayer> AddSoundCue(SceneObject& root, const char* name, Sound sound, float volume) {
    const auto source = AddWorldSound(root.AddChild(name), volume);
    const auto cue = source->Object().AddComponent<Events::FeedbackPlayer>();
    // The position and strength passed to the feedback are ignored: the sound comes from the
    // child, at the volume given to its source.
    cue->Feedbacks.push_back(
        Events::CallFeedback([source, sound](Vec3, float) { source->PlayOneShot(SoundClip(sound)); }));
    return cue;
}

// Reads the capsule on the root, so it has to follow AddPlayerParts, which adds it.
void AddVaulting(SceneObject& root) {
    const auto detector = root.AddComponent<KrVaultDetector>();
    detector->m_vaultDefinitions = People::HeroVaults();
    for (const auto& vault : detector->m_vaultDefinitions) {
        // The contact is the ledge's edge, and he must end with his whole capsule on top.
        vault->OffsetMethod = Motion::ContactOffsetMethod::Offset;
        // With the capsule's radius of 0.33 the offset becomes {0, 0, 0.33}, one radius past the
        // edge. It is read from the capsule, so a change of the radius carries over to the vaults.
        vault->ContactOffset = {0, 0, root.GetComponent<CharacterCapsule>()->Radius()};
    }
    const auto probe = MakeAsset<Motion::VaultDetectionConfig>("VaultProbe");
    probe->ProbeRadius = 0.75f;
    detector->m_vaultConfigurations = {probe};
    detector->m_minStepUpDepth = 0.5f;
    detector->m_layerMask = Mask::Ground;
    detector->vaultPlayer = AddSoundCue(root, "Vault Sound", Sound::Whoosh, 0.4f);
}

// The placeholders hang from bones of the root model, so that what is worn follows the animation.
// AddModel must have set rootModel before this runs.
void AddAccessories(KrCharacter& hero) {
    using namespace Game::Character::CharacterController;
    using Game::Items::SkinSlot;
    const auto bone = [&](HumanBone which) { return FindBone(hero.rootModel, which); };
    SceneObject& root = hero.Object();
    const auto stuff = root.AddComponent<StuffHelper>();
    stuff->HatPlaceholder = bone(HumanBone::Head)->AddChild("HatPlaceholder", {0, 0.2f, 0});
    stuff->GlassPlaceholder = bone(HumanBone::Head)->AddChild("GlassPlaceholder", {0, 0.1f, 0.11f});
    stuff->MaskPlaceholder = bone(HumanBone::Head)->AddChild("MaskPlaceholder", {0, 0.05f, 0.11f});
    stuff->LeftUpperArm = bone(HumanBone::LeftUpperArm);
    stuff->LeftForeArm = bone(HumanBone::LeftLowerArm);
    stuff->RightUpperArm = bone(HumanBone::RightUpperArm);
    stuff->RightForeArm = bone(HumanBone::RightLowerArm);
    stuff->Spine = bone(HumanBone::Spine);
    stuff->Chest = bone(HumanBone::Chest);
    root.AddComponent<SimplePlayerContext>()->StuffHelper = stuff;

    const auto hide = root.AddComponent<HideAccessorys>();
    const auto show = root.AddComponent<ShowAccessorys>();
    // Both actions get the same slots, so that what is taken off is also what comes back. A slot
    // added to one alone would be hidden for good or shown without cause.
    hide->slots = show->slots = {SkinSlot::Hat};
    const auto actions = root.AddComponent<PlayerActionController>();
    // Appends one trigger with a single action. The reference into the list is used only until the
    // next call, which may move the elements.
    const auto on = [&](PlayerActionTriggerTypes moment, Ref<BasePlayerAction> action) {
        PlayerActionTrigger& trigger = actions->triggers.emplace_back();
        trigger.triggerType = moment;
        trigger.actions = {action};
    };
    // The hat goes when he starts to get in and returns when he has finished getting out, so it
    // stays off for the whole ride.
    on(PlayerActionTriggerTypes::OnVehicleEnterStart, hide);
    on(PlayerActionTriggerTypes::OnVehicleExitEnd, show);
}

void AddAiming(SceneObject& root) {
    const auto aiming = root.AddComponent<KrCharacterAiming>();
    aiming->lingerTime = 0.6f;
    aiming->turnSpeed = 18;
    aiming->offsetCam = {0, EyeHeight, 0};
    // The yaw starts from the root's own heading, so a body placed at 90 degrees also begins by
    // looking along 90.
    aiming->xAxisLook = YawAxis(root.Euler().y);
    aiming->yAxisLook = PitchAxis(8);
}

}  // namespace

// Puts two sets of renderers on one model. The default set is the person's own head, body and
// bottom; the worn set covers the same three parts and starts switched off, so an undressed person
// shows only the defaults.
void Dress(CharacterEquipController& wardrobe, Ref<SceneObject> model, const People::Looks& looks) {
    const People::DressableRenderers own = People::BuildDressablePerson(model, looks);
    wardrobe.defaultHeadRender = own.Head;
    wardrobe.defaultBodyRender = own.Body;
    wardrobe.defaultBottomRender = own.Bottom;
    const auto worn = [&](const char* name, People::Part part) {
        const auto renderer = People::AddPart(model, name, looks, part);
        renderer->Object().SetActive(false);
        return renderer;
    };
    wardrobe.headRender = worn("Worn Head", People::Part::Head);
    wardrobe.bodyRender = worn("Worn Body", People::Part::Body);
    wardrobe.bottomRender = worn("Worn Bottom", People::Part::Bottom);
}

Ref<KrCharacter> BuildHeroBody(Ref<SceneObject> root, const People::Looks& looks) {
    const auto hero = root->AddComponent<KrCharacter>();
    AddModel(*hero, looks);
    AddDouble(*hero, looks);
    // Comes after AddModel because the mover reads rootModel and the Animator on it, and before
    // AddVaulting because that needs the capsule.
    AddPlayerParts(hero);

    hero->config = People::HeroLocomotion();
    hero->inputScheme = MakeAsset<KrInputTessil>("Controls");
    hero->crashSound.clips = {SoundClip(Sound::Grunt)};
    hero->JumpStart = AddSoundCue(*root, "Jump Sound", Sound::Whoosh, 0.3f);
    hero->JumpEnd = AddSoundCue(*root, "Landing Sound", Sound::Landing, 0.6f);

    AddAiming(*root);
    AddVaulting(*root);
    AddAccessories(*hero);
    root->AddComponent<CharacterHipIK>();
    root->AddComponent<Ik::InteractionSystem>();
    root->AddComponent<PlayerPhoneController>([](PlayerPhoneController& phone) {
        phone.phoneAction = Globals()->phoneAction;
        phone.mask = People::UpperBodyMask();
        phone.phoneIdle = People::PhoneSpace();
    });
    return hero;
}

}  // namespace Content
