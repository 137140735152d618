/*
 * Builds a small test yard with a plain Player, a model that points at a ball, a following camera
 * and a row of buttons to knock the player down, kill him and restart him. The managers and the
 * yard are set up first, then the player, whose reference goes on to the camera and the buttons.
 * He gets his common parts from AddPlayerParts, the same call that serves the full hero, but has a
 * ragdoll template instead of a double.
 */
#include "content/hero/PlainBodyScene.h"

#include "content/controls/Cameras.h"
#include "content/foundation/Foundation.h"
#include "content/hero/Hero.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Models.h"
#include "content/kit/Yard.h"
#include "content/npc/Factions.h"
#include "content/npc/Ragdolls.h"
#include "content/people/Cast.h"
#include "content/people/HeroMotion.h"
#include "content/people/Person.h"
#include "content/ui_kit/UiKit.h"
#include "engine/animation/AnimationGraph.h"
#include "engine/render/Camera.h"
#include "game/camera/config/ThirdPersonConfigBIG.h"
#include "game/camera/modes/ThirdPersonCameraModeBIG.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/player/body/PlayerDieManager.h"
#include "game/player/posing/RealFixedJoint.h"
#include "game/player/stats/StatText.h"

namespace Content {

using namespace Engine;
using namespace Game::Character;
using CharacterController::Player;
using Ui::Icon;

namespace {

void AddYard() {
    AddSunlitYard(400);
}

// The model and its motion come before AddPlayerParts, which looks up the Animator on rootModel.
Ref<Player> AddPlainBody() {
    const People::Looks looks = People::Cast::Hero();
    const auto root = SceneObject::Create("Plain body");
    const auto player = root->AddComponent<Player>();
    player->rootModel = root->AddChild("Model");
    People::BuildPerson(player->rootModel, looks);
    People::AddHeroMotion(player->rootModel);
    // The ragdoll is made from the same looks as the body, so the figure does not change its
    // appearance when one replaces the other.
    player->Ragdoll = RagdollTemplate(looks);
    player->RagdollWakeUper = WakerTemplate();
    AddPlayerParts(player);
    return player;
}

// The arm joint is given the upper arm it sits on, the forearm, the hand and a target. The ball is
// that target, so moving the ball moves the point that the hand reaches for.
void AddPointingModel() {
    const auto model = SceneObject::Create("Pointing model");
    model->SetPose({2.2f, 0, 2}, Quat::FromYaw(200));
    People::BuildPerson(model, People::Cast::Pedestrians().front());
    People::AddHumanAnimator(model, AnimationGraph::Playing(People::Clip("Stand")));
    const auto ball = MeshBuilder().Paint(Palette::Red).Sphere({}, 0.08f).Build("Ball");
    const auto arm =
        People::FindBone(model, HumanBone::RightUpperArm)->AddComponent<Game::GlobalComponent::RealFixedJoint>();
    arm->Forearm = People::FindBone(model, HumanBone::RightLowerArm);
    arm->Hand = People::FindBone(model, HumanBone::RightHand);
    arm->Target = AddMesh(model, "Ball", ball, {0.25f, 1.4f, 0.38f})->Object();
    // The skeleton's bones need none of the corrections.
    arm->RooTransform = model->AddChild("Solving frame");
    // Empty rotations leave the forearm and the hand as the joint solves them.
    arm->ForearmOfsetRotation = arm->HandOfsetRotation = {};
    arm->Transition = 1;
}

// The camera and the object with its mode are siblings under GameCamera, so the mode's object is
// not carried along when the camera itself moves.
void AddFollowingCamera(Ref<Player> player) {
    const auto camera = SceneObject::Create("GameCamera")->AddChild("Main Camera", {0, 2, -4});
    camera->SetTag(Camera::MainTag);
    camera->AddComponent<Camera>();
    const auto follow = camera->Parent()->AddChild("Follow");
    follow->AddComponent<Config::ThirdPersonConfigBIG>();
    AddCameraRig(camera, player->Object())->ActivateModeOnStart =
        follow->AddComponent<Modes::ThirdPersonCameraModeBIG>();
}

// The player must already have his parts, since the ammo label is hung on his weapon controller,
// which AddPlayerParts provides.
void AddButtons(Ref<Player> player) {
    const auto row = Ui::Row(Ui::Canvas("Canvas")).Aligned(Ui::At::Centre).Bottom(120, {0, 24, 0, 0});
    player->Health->StatDisplay = Ui::Chip(row, Icon::Heart, "")->Object().AddComponent<Stats::StatText>();
    Ui::Button(row, "Knock down", Ui::Palette::Info).OnClick([player] {
        // While a ragdoll is out, the click does nothing, so a second one is not made on top of
        // the first.
        if (!player->CurrentRagdoll()) player->ReplaceOnRagdoll(true, Vec3(0, 80, 120), false);
    });
    Ui::Button(row, "Die", Ui::Palette::Danger).OnClick([player] { player->Die(); });
    Ui::Button(row, "Restart", Ui::Palette::Good).OnClick([player] {
        // Restarting is only for the dead; on a living player the click is ignored.
        if (!player->IsDead()) return;
        CharacterController::PlayerDieManager::Instance()->RestartClick();
        // The camera is put back after the restart: first its mode is reset, then it is pointed at
        // the player's object again.
        CameraManager::Instance()->ResetCameraMode();
        CameraManager::Instance()->SetCameraTarget(player->Object());
    });
    // The ammo text gets a label of zero size, so that the weapon controller has a text to write
    // to without the label taking room in the row.
    player->WeaponController()->AmmoText = Ui::HudLabel(row, "").Size(0, 0);
}

}  // namespace

// The order matters for the last calls: the camera and the buttons both take the finished player.
void BuildPlainBodyScene() {
    const auto managers = SceneObject::Create("Managers");
    AddPoolAndDispatcher(managers);
    AddFactions(managers);
    AddPlayerManagers(managers);
    AddYard();
    const auto player = AddPlainBody();
    AddPointingModel();
    AddFollowingCamera(player);
    AddButtons(player);
}

}  // namespace Content
