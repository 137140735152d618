#include "game/foundation/debug/PlayerSetuper.h"

#include "engine/animation/Animator.h"
#include "engine/core/Containers.h"
#include "engine/render/SkinnedRenderer.h"
#include "game/camera/CameraManager.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/controls/panels/ControlsPanelManager.h"
#include "game/foundation/debug/PlayerSetuperHelper.h"
#include "game/player/abilities/SuperKick.h"
#include "game/player/body/AnimationController.h"
#include "game/player/body/Player.h"
#include "game/ui/menus/UIGame.h"
#include "game/ui/minimap/MiniMap.h"
#include "game/vehicles/transformer/Transformer.h"

namespace Game::Tools {

using namespace Engine;
using GlobalComponent::ControlsType;

namespace {

constexpr ControlsType allControlsPanels[] = {ControlsType::Moto, ControlsType::Car,  ControlsType::Copter,
                                              ControlsType::Mech, ControlsType::Mech, ControlsType::Tank};
constexpr const char* RightHand = "metarig/hips/spine/chest/shoulder.R/upper_arm.R/forearm.R/hand.R";
constexpr const char* LeftHand = "metarig/hips/spine/chest/shoulder.L/upper_arm.L/forearm.L/hand.L";

void ShowAll(const std::vector<Ref<SceneObject>>& objects, bool shown) {
    for (const auto& object : objects) {
        if (object) object->SetActive(shown);
    }
}

void TakeOverWidgets(const PlayerSetuperHelper& helper, const PlayerSetuperHelper& from) {
    helper.WeaponController->AmmoText = from.WeaponController->AmmoText;
    helper.WeaponController->WeaponImage = from.WeaponController->WeaponImage;

    const auto kick = helper.GetComponentInChildren<Character::SuperKick>(Inactive::Include);
    const auto defaultKick = from.GetComponentInChildren<Character::SuperKick>(Inactive::Include);
    if (kick && defaultKick) kick->SuperKickButton = defaultKick->SuperKickButton;

    auto& animation = *helper.AnimationController;
    animation.SprintButton = from.AnimationController->SprintButton;
    animation.ShootRopeButtons = from.AnimationController->ShootRopeButtons;
    animation.FlyInputs = from.AnimationController->FlyInputs;
    ShowAll(animation.ShootRopeButtons, helper.Rope);
    ShowAll(animation.FlyInputs, helper.SuperFly);

    helper.PlayerScript->Health->StatDisplay = from.PlayerScript->Health->StatDisplay;
    helper.PlayerScript->stats.stamina.StatDisplay = from.PlayerScript->stats.stamina.StatDisplay;
}

/// A player who transforms does that instead of getting in and out.
void ShowTransformationButtons(const SceneObject& screen, const std::vector<ControlsType>& forms) {
    const std::string onGround = std::string(PlayerSetuper::CharacterControls) + "OnGroundControls/";
    screen.FindChild(onGround + "Transformation")->SetActive(!forms.empty());
    screen.FindChild(onGround + "GetInButton")->SetActive(forms.empty());
    for (const ControlsType type : allControlsPanels) {
        const auto panel = GlobalComponent::ControlsPanelManager::Instance()->GetControlPanel(type);
        if (!panel) continue;
        ShowAll({panel->FindChild("Transformation")}, Contains(forms, type));
        ShowAll({panel->FindChild("GetOutButton")}, forms.empty());
    }
}

Ref<SceneObject> MakeModelBeside(Ref<SceneObject> original, const SceneObject& oldModel) {
    const auto model = Instantiate(original, oldModel.Position(), oldModel.Rotation(), oldModel.Parent());
    for (const auto& renderer : model->GetComponentsInChildren<SkinnedRenderer>(Inactive::Include)) {
        renderer->Shadows = ShadowCasting::On;
        renderer->ReceivesShadows = false;
    }
    return model;
}

}  // namespace

void PlayerSetuper::SetUpManagers(Ref<PlayerSetuperHelper> playerSetupHelperInstance, Ref<SceneObject> /*UIGO*/) {
    const Ref<SceneObject> player = playerSetupHelperInstance->PlayerScript->Object();
    Character::CameraManager::Instance()->SetCameraTarget(player);
    MiniMap::MiniMap::Instance()->SetTarget(player);
}

void PlayerSetuper::SetUpUI(Ref<PlayerSetuperHelper> playerSetupHelperInstance, Ref<PlayerSetuperHelper> defaultHelper,
                            Ref<SceneObject> UIGO) {
    TakeOverWidgets(*playerSetupHelperInstance, *defaultHelper);
    ShowTransformationButtons(UIGO ? *UIGO : UI::UIGame::Instance()->Object(),
                              playerSetupHelperInstance->TransformationControlsPanels);
}

Ref<SceneObject> PlayerSetuper::SwitchModel(Ref<PlayerSetuperHelper> playerSetupHelperInstance,
                                            Ref<SceneObject> newModelPrefab, Ref<SceneObject> oldModelInstance) {
    const auto model = MakeModelBeside(newModelPrefab, *oldModelInstance);
    const auto handOver = [&](const char* hand, const char* placeholder) {
        oldModelInstance->FindChild(hand)->FindChild(placeholder)->SetParent(*model->FindChild(hand), Keep::LocalPose);
    };
    handOver(RightHand, "WeaponsPlaceholder");
    handOver(RightHand, "HookPlaceholder");
    handOver(LeftHand, "LeftWeaponsPlaceholder");

    const PlayerSetuperHelper& helper = *playerSetupHelperInstance;
    helper.AnimationController->CharacterModel = model;
    helper.AnimationController->MainAnimator->SetAvatar(model->GetComponent<Animator>()->Avatar());
    if (!helper.TransformationControlsPanels.empty()) helper.PlayerScript->Transformer->robotModel = model;
    return model;
}

void PlayerSetuper::SwitchTransformationModel(Ref<PlayerSetuperHelper> playerSetupHelperInstance,
                                              Ref<SceneObject> NewTransformationModel,
                                              Ref<SceneObject> OldTransformationModel) {
    const auto model = MakeModelBeside(NewTransformationModel, *OldTransformationModel);
    model->SetActive(false);
    playerSetupHelperInstance->PlayerScript->Transformer->transformationModel = model;
    Destroy(OldTransformationModel);
}

}  // namespace Game::Tools
