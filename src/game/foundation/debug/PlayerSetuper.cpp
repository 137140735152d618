/*
 * Moves the camera, map, markers and HUD from one player template to another, and swaps the models
 * beneath it. SetUpManagers points the scene's managers at the new player and hands over the view,
 * while SetUpUI gives him the default template's widgets and shows the buttons that fit his
 * abilities. The two model switches put a new instance where the old one stands and then repoint
 * the references to it. The GlobalVariables registry links successive set-ups, since its main
 * character is where the next view is taken from.
 */
#include "game/foundation/debug/PlayerSetuper.h"

#include "engine/animation/Animator.h"
#include "engine/core/Containers.h"
#include "engine/render/SkinnedRenderer.h"
#include "game/camera/CameraManager.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/controls/panels/ControlPanel.h"
#include "game/foundation/debug/PlayerSetuperHelper.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/player/abilities/SuperKick.h"
#include "game/player/body/AnimationController.h"
#include "game/player/body/Player.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/hero/KrCharacterAiming.h"
#include "game/ui/minimap/MiniMap.h"
#include "game/vehicles/transformer/Transformer.h"
#include "packages/markers/MarkerSystem.h"
#include "packages/motion/TrajectoryGenerator.h"

namespace Game::Tools {

using namespace Engine;
using GlobalComponent::ControlsType;

namespace {

// Only membership is tested, so neither the order nor the repeated entry matters.
constexpr ControlsType allControlsPanels[] = {ControlsType::Moto, ControlsType::Car,  ControlsType::Copter,
                                              ControlsType::Mech, ControlsType::Mech, ControlsType::Tank};
// SwitchModel follows these paths from the root of both the old and the new model, so both need
// bones with these names.
constexpr const char* RightHand = "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R";
constexpr const char* LeftHand = "metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L";

void ShowAll(const std::vector<Ref<SceneObject>>& objects, bool shown) {
    for (const auto& object : objects) {
        // Skipping empty entries lets callers pass the result of a search straight in.
        if (object) object->SetActive(shown);
    }
}

// Both templates must have their weapon controller, animation controller and player script set,
// since these are used directly.
void TakeOverWidgets(const PlayerSetuperHelper& helper, const PlayerSetuperHelper& from) {
    helper.WeaponController->AmmoText = from.WeaponController->AmmoText;
    helper.WeaponController->WeaponImage = from.WeaponController->WeaponImage;

    const auto kick = helper.GetComponentInChildren<Character::SuperKick>(Inactive::Include);
    const auto defaultKick = from.GetComponentInChildren<Character::SuperKick>(Inactive::Include);
    // Either template may lack the kick, even among its inactive children; the button then stays
    // as it was.
    if (kick && defaultKick) kick->SuperKickButton = defaultKick->SuperKickButton;

    auto& animation = *helper.AnimationController;
    animation.SprintButton = from.AnimationController->SprintButton;
    animation.ShootRopeButtons = from.AnimationController->ShootRopeButtons;
    animation.FlyInputs = from.AnimationController->FlyInputs;
    // This has to follow the copying above, so that it switches the HUD's own buttons and not
    // whatever the template listed before.
    ShowAll(animation.ShootRopeButtons, helper.Rope);
    ShowAll(animation.FlyInputs, helper.SuperFly);

    // The new player's health and stamina now write to the displays that the default player used.
    helper.PlayerScript->Health->StatDisplay = from.PlayerScript->Health->StatDisplay;
    helper.PlayerScript->stats.stamina.StatDisplay = from.PlayerScript->stats.stamina.StatDisplay;
}

/// A player who transforms does that instead of getting in and out.
void ShowTransformationButtons(Ref<SceneObject> screen, const std::vector<ControlsType>& forms) {
    using GlobalComponent::ControlPanel;
    // Without a screen, the panels of all scenes are searched; inactive ones count too, as most
    // vehicle panels may be hidden at this moment.
    for (const auto& panel : screen ? screen->GetComponentsInChildren<ControlPanel>(Inactive::Include)
                                    : FindAllInScenes<ControlPanel>(Inactive::Include)) {
        const SceneObject& buttons = panel->Object();
        const ControlsType type = panel->GetPanelType();
        if (type == ControlsType::Character) {
            // On foot, one form of any kind is enough to show the button.
            ShowAll({buttons.FindDescendant("Transformation")}, !forms.empty());
            // The next vehicle on offer brings it back.
            ShowAll({buttons.FindDescendant("GetInButton")}, false);
        } else if (std::ranges::count(allControlsPanels, type) > 0) {
            // A vehicle panel offers the change only for its own form: with forms {Car}, the Car
            // panel shows it and the Tank panel does not.
            ShowAll({buttons.FindDescendant("Transformation")}, Contains(forms, type));
            // The exit depends on having no forms at all, so with {Car} it is hidden on the Tank
            // panel as well.
            ShowAll({buttons.FindDescendant("GetOutButton")}, forms.empty());
            // The keyboard table follows the buttons: a panel with a second table names the fold in place of the exit.
            if (const auto folding = buttons.FindDescendant("TransformKeyHint")) {
                // The two tables exclude each other, so exactly one is on when the panel has both.
                folding->SetActive(Contains(forms, type));
                ShowAll({buttons.FindDescendant("KeyHint")}, !Contains(forms, type));
            }
        }
    }
}

/// A template cannot name the scene's camera, so the new body takes the view over from the old one.
void TakeOverView(Ref<Kr::Scripts::KrCharacter> body) {
    const auto registry = Kr::Scripts::GlobalVariables::Instance();
    const auto previous = registry->MainCharacter();
    // With no earlier character, or the same one again, there is nothing to copy, and the registry
    // keeps its entry.
    if (!body || !previous || body == previous) return;
    body->trajectoryGenerator->CameraTransform = previous->trajectoryGenerator->CameraTransform;
    auto& view = *body->GetComponent<Kr::Scripts::KrCharacterAiming>();
    const auto& oldView = *previous->GetComponent<Kr::Scripts::KrCharacterAiming>();
    view.cameraLookAt = oldView.cameraLookAt;
    view.aimingCamera = oldView.aimingCamera;
    view.aimConfig = oldView.aimConfig;
    // Only the angles are copied, so the new body looks the same way as the old one while keeping
    // its own axis settings.
    view.xAxisLook.SetValue(oldView.xAxisLook.Value());
    view.yAxisLook.SetValue(oldView.yAxisLook.Value());
    // This comes last because the old body is found through the registry; from here on the new
    // body is the source for the next switch.
    registry->SetMainCharacter(body);
}

// The copy shares the old model's parent and pose. The old model is left untouched, so each caller
// decides what becomes of it.
Ref<SceneObject> MakeModelBeside(Ref<SceneObject> original, const SceneObject& oldModel) {
    const auto model = Instantiate(original, oldModel.Position(), oldModel.Rotation(), oldModel.Parent());
    // Inactive renderers are included so that parts shown later get the same shadow settings.
    for (const auto& renderer : model->GetComponentsInChildren<SkinnedRenderer>(Inactive::Include)) {
        renderer->Shadows = ShadowCasting::On;
        renderer->ReceivesShadows = false;
    }
    return model;
}

}  // namespace

// The camera manager must exist, while the map and the marker system are optional.
void PlayerSetuper::SetUpManagers(Ref<PlayerSetuperHelper> playerSetupHelperInstance, Ref<SceneObject> /*UIGO*/) {
    const Ref<SceneObject> player = playerSetupHelperInstance->PlayerScript->Object();
    Character::CameraManager::Instance()->SetCameraTarget(player);
    if (const auto map = MiniMap::MiniMap::Instance()) map->SetTarget(player);
    if (const auto markers = Markers::MarkerSystem::Instance()) markers->Player = player;
    // The cast gives an empty reference for a player of another class, and TakeOverView then does
    // nothing.
    TakeOverView(playerSetupHelperInstance->PlayerScript.As<Kr::Scripts::KrCharacter>());
}

void PlayerSetuper::SetUpUI(Ref<PlayerSetuperHelper> playerSetupHelperInstance, Ref<PlayerSetuperHelper> defaultHelper,
                            Ref<SceneObject> UIGO) {
    TakeOverWidgets(*playerSetupHelperInstance, *defaultHelper);
    // The panels follow the template's list of forms, not the transformer itself.
    ShowTransformationButtons(UIGO, playerSetupHelperInstance->TransformationControlsPanels);
}

// The old instance is not destroyed here, unlike in SwitchTransformationModel; it stays in the
// scene without its three placeholders.
Ref<SceneObject> PlayerSetuper::SwitchModel(Ref<PlayerSetuperHelper> playerSetupHelperInstance,
                                            Ref<SceneObject> newModelPrefab, Ref<SceneObject> oldModelInstance) {
    const auto model = MakeModelBeside(newModelPrefab, *oldModelInstance);
    // Moves a placeholder with everything attached to it. Keeping the local pose preserves its
    // offset from the hand, so it sits in the new hand as it did in the old one, wherever the two
    // hands are.
    const auto handOver = [&](const char* hand, const char* placeholder) {
        oldModelInstance->FindChild(hand)->FindChild(placeholder)->SetParent(*model->FindChild(hand), Keep::LocalPose);
    };
    // The hand-over must happen while the old model still exists, or the placeholders would go
    // with it.
    handOver(RightHand, "WeaponsPlaceholder");
    handOver(RightHand, "HookPlaceholder");
    handOver(LeftHand, "LeftWeaponsPlaceholder");

    const PlayerSetuperHelper& helper = *playerSetupHelperInstance;
    helper.AnimationController->CharacterModel = model;
    // The animator itself stays in use and only takes on the new model's avatar, so that its
    // animation fits the new skeleton.
    helper.AnimationController->MainAnimator->SetAvatar(model->GetComponent<Animator>()->Avatar());
    // The forms list decides whether a Transformer is expected, so a template that lists forms
    // must have one.
    if (!helper.TransformationControlsPanels.empty()) helper.PlayerScript->Transformer->robotModel = model;
    return model;
}

void PlayerSetuper::SwitchTransformationModel(Ref<PlayerSetuperHelper> playerSetupHelperInstance,
                                              Ref<SceneObject> NewTransformationModel,
                                              Ref<SceneObject> OldTransformationModel) {
    const auto model = MakeModelBeside(NewTransformationModel, *OldTransformationModel);
    // The vehicle form starts hidden, until something activates it.
    model->SetActive(false);
    playerSetupHelperInstance->PlayerScript->Transformer->transformationModel = model;
    // The old model goes last: its pose and parent were needed for the copy, and the transformer
    // already points to the new one.
    Destroy(OldTransformationModel);
}

}  // namespace Game::Tools
