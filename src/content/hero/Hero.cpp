/*
 * Puts the playable hero together on the stage. The body comes first, then its ties to the camera,
 * its store profile, journal and sensors, then the player's managers and the prompts that those
 * managers use. The order matters, since later steps look up components that earlier ones have
 * added. The moves for vehicles go into the shared global variables before the body is built.
 */
#include "content/hero/Hero.h"

#include "content/controls/Cameras.h"
#include "content/controls/ControlWidgets.h"
#include "content/foundation/Globals.h"
#include "content/hero/HeroStats.h"
#include "content/people/Cast.h"
#include "content/people/HeroMotion.h"
#include "content/world/Colliders.h"
#include "content/world/WorldLayers.h"
#include "engine/core/Scene.h"
#include "game/controls/widgets/InputButton.h"
#include "game/economy/equipment/PlayerStoreProfile.h"
#include "game/foundation/debug/PlayerSetuperHelper.h"
#include "game/player/abilities/SuperKick.h"
#include "game/player/animation/WarpKinexEventDefinition.h"
#include "game/player/body/PlayerDieManager.h"
#include "game/player/body/PlayerManager.h"
#include "game/player/hero/KrCharacterAiming.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/progress/LevelManager.h"
#include "game/player/progress/PlayerInfoManager.h"
#include "game/quests/framework/KrQuestSensor.h"
#include "game/ui/hud/HUDManager.h"
#include "packages/motion/TrajectoryGenerator.h"
#include "packages/quests/QuestJournal.h"

namespace Content {

using namespace Engine;
using namespace Game::Character;
using namespace Kr::Scripts;
using Ui::Icon;

namespace {

// Fills the global slots for getting in and out of vehicles with the hero's events. Leaving by a
// jump and leaving dead share one definition. Getting in differs from the rest: its slot holds an
// asset of its own, which carries the event as its trigger.
void RegisterVehicleMoves() {
    using enum People::HeroEvent;
    GlobalVariables& globals = *Globals();
    globals.OpenVehicleCar = People::HeroEventDefinition(OpenVehicle);
    globals.ForceGetInCar = People::HeroEventDefinition(PullDriver);
    globals.ShuffleSeatCar = People::HeroEventDefinition(ShuffleSeat);
    globals.GetOutCar = People::HeroEventDefinition(GetOut);
    globals.GetOutJumpCar = globals.GetOutCarDead = People::HeroEventDefinition(JumpOut);
    globals.GetInCar = MakeAsset<WarpKinexEventDefinition>("GetIn");
    globals.GetInCar->eventTrigger = People::HeroEventDefinition(GetIn);
}

// Joins the hero to the camera and to the pivot that the view turns on. The pivot must be a root
// of the camera's scene under ViewPivotName, since the result of the search is used at once.
void TieToCamera(KrCharacter& hero, Ref<SceneObject> camera) {
    constexpr float AimRange = 25;  // Metres at which the gun's line meets the line of sight.
    hero.trajectoryGenerator->CameraTransform = camera;
    const auto roots = camera->GetScene()->Roots();
    const auto aiming = hero.GetComponent<KrCharacterAiming>();
    aiming->cameraLookAt = *std::ranges::find(roots, ViewPivotName, [](const auto& root) { return root->Name(); });
    // The pivot is moved to the hero before the forced update, so that aiming does not start from
    // wherever the pivot stood.
    aiming->cameraLookAt->SetPosition(hero.Object().Position() + aiming->offsetCam);
    aiming->ForceUpdate();
    // The target hangs on the pivot, so it turns with the view. It keeps the shoulder's sideways
    // and upward offset and lies 25 ahead.
    aiming->aimConfig = {{.aimObject = aiming->cameraLookAt->AddChild("Aim Target", ViewShoulder.WithZ(AimRange))}};
}

void AddSuperKick(const CityStage& stage) {
    const auto reach = AddTriggerBox(stage.Hero, "SuperKick", Layer::BodySensor, {}, {1.1f, 1.6f, 1.5f});
    // Shifts the box in front of him at body height, so that the kick finds those he faces and not
    // those behind.
    reach->SetCenter({0, 0.9f, 1.1f});
    const auto kick = reach->Object().AddComponent<SuperKick>();
    kick->TimeOffsetForAnimation = 0.32f;
    kick->SuperKickButton = Ui::HoldsVirtualButton(Ui::PromptButton(stage.Prompts, "SuperKick", Icon::Kick, "E"),
                                                   SuperKick::SuperKickAxisName);
    // The helper comes with the body, so BuildHeroBody must have run on this object.
    stage.Hero->GetComponent<PlayerSetuperHelper>()->SuperKick = true;
    // It is a power of the shop's, which switches it on from its slot.
    kick->SetEnabled(false);
}

// Makes the buttons for entering a vehicle and the metro and hands them to their users. The
// interactions manager is looked up under the stage's managers, so AddPlayerManagers has to come
// first.
void AddEntryPrompts(const CityStage& stage) {
    const auto interactions = stage.Managers->GetComponentInChildren<PlayerInteractionsManager>();
    // It belongs to the controls on foot, so that it goes with them as he gets in.
    const auto enter = Ui::PromptButton(stage.Controls->FindChild("Character"), "GetInButton", Icon::Car, "F");
    Ui::HoldsAction(enter, "InteractiveObject").Place(Ui::At::BottomRight, {-470, 350}, {130, 130});
    // The search includes inactive objects, so the HUD may still be hidden at this point, but it
    // must exist.
    FindInScenes<HUDManager>(Inactive::Include)->getInCarButton = enter;
    interactions->m_EnterButtonIcon = Ui::IconOf(enter);
    using Ui::IconSprite;
    interactions->GetInSprites = {.Car = IconSprite(Icon::Car),
                                  .Motorbike = IconSprite(Icon::Bike),
                                  .Bicycle = IconSprite(Icon::Bike),
                                  .Tank = IconSprite(Icon::Tank),
                                  .Copter = IconSprite(Icon::Helicopter),
                                  .Mech = IconSprite(Icon::Robot),
                                  .Boat = IconSprite(Icon::Steering),
                                  .Aircraft = IconSprite(Icon::Plane)};

    // Unlike the vehicle button, this one sits among the general prompts, so it does not belong to
    // the controls on foot.
    const auto metro = Ui::PromptButton(stage.Prompts, "GetInMetroButton", Icon::Train, "G");
    metro.Add<Game::GlobalComponent::InputButton>()->InputButtonName = "Metro";
    interactions->GetInMetroButton = metro;
}

}  // namespace

void AddPlayerManagers(Ref<SceneObject> parent) {
    // It lives on when another scene is loaded in place of this one, and it takes its whole root with it, so it is a
    // root of its own rather than one more of the scene's managers.
    SceneObject::Create("PlayerInfoManager")->AddComponent<PlayerInfoManager>();
    parent->AddChild("LevelManager")->AddComponent<Stats::LevelManager>();
    parent->AddChild("PlayerInteractionsManager")->AddComponent<PlayerInteractionsManager>();
    const auto deaths = parent->AddChild("PlayerDieManager")->AddComponent<CharacterController::PlayerDieManager>();
    // Deaths are reported through the shared restart event, so listeners need no reference to this
    // manager.
    deaths->OnPlayerDieEvent = HeroRestartsEvent();
    const auto manager = parent->AddChild("PlayerManager")->AddComponent<CharacterController::PlayerManager>();
    manager->playerData = PlayerLevelData();
    manager->PlayerSignlineMask = Mask::SightBlockers;
}

void AddHero(CityStage& stage) {
    RegisterVehicleMoves();
    const auto hero = BuildHeroBody(stage.Hero, People::Cast::Hero());
    // This mark and the footsteps are set here and not in BuildHeroBody, which also makes the
    // template of a body he changes into.
    hero->IsMainPlayer = true;
    hero->RegisterCustomUpdateMethod<CharacterController::Player>(hero.Get(), &CharacterController::Player::Footsteps);
    TieToCamera(*hero, stage.MainCamera);
    stage.Hero->AddComponent<Game::Shop::PlayerStoreProfile>()->weaponController = hero->WeaponController();
    stage.Hero->AddComponent<::Quests::QuestJournal>();
    // Centred 1 above his feet with a radius of 1, the sensor reaches from the ground to a height
    // of 2.
    AddTriggerSphere(stage.Hero, "QuestSensor", Layer::HeroSensor, {0, 1, 0}, 1)
        ->Object()
        .AddComponent<KrQuestSensor>();
    AddSuperKick(stage);

    // The managers must precede the prompts, which look one of them up.
    AddPlayerManagers(stage.Managers);
    AddEntryPrompts(stage);
}

}  // namespace Content
