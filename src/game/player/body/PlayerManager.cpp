/*
 * Swaps the body that the player controls and keeps his experience record. Waking loads the record
 * and finds the default body. SwitchPlayer and ResetPlayer then share one path: leave the old
 * body, point the current references at the new one, initialise it, and refresh the camera and the
 * quest arrow. The default body and its ragdoll are hidden rather than destroyed, so that
 * ResetPlayer can bring them back, while borrowed ones are created for each switch and destroyed
 * after it. Experience arrives over the event bus and is saved on request or when the level
 * changes.
 */
#include "game/player/body/PlayerManager.h"

#include "engine/physics/Physics.h"
#include "game/camera/CameraManager.h"
#include "game/camera/collision/CameraCollision.h"
#include "game/camera/modes/CameraMode.h"
#include "game/combat/shots/WeaponManager.h"
#include "game/combat/weapons/Weapon.h"
#include "game/combat/weapons/WeaponController.h"
#include "game/foundation/debug/PlayerSetuper.h"
#include "game/foundation/debug/PlayerSetuperHelper.h"
#include "game/npc/body/DriverStatus.h"
#include "game/player/abilities/PlayerAbilityManager.h"
#include "game/player/abilities/SuperKick.h"
#include "game/player/actions/PlayerActionController.h"
#include "game/player/appearance/StuffHelper.h"
#include "game/player/body/AnimationController.h"
#include "game/player/body/Player.h"
#include "game/player/body/PlayerInitializer.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/player/progress/PlayerDataVariable.h"
#include "game/quests/hub/GameEventManager.h"
#include "game/services/config/RemoteConfigControl.h"
#include "game/ui/hud/InGameLogManager.h"
#include "game/ui/menus/UIGame.h"
#include "game/vehicles/body/DrivableVehicle.h"
#include "game/vehicles/transformer/Transformer.h"
#include "packages/events/Bus.h"
#include "packages/save_file/SaveFile.h"

using namespace Engine;
using Game::Character::CollisionSystem::CameraCollision;
using Game::Character::Superpowers::PlayerAbilityManager;
using Game::Tools::PlayerSetuper;

namespace Game::Character::CharacterController {
namespace {

constexpr const char* PlayerDataKey = "PlayerData";
constexpr float ExperienceStep = 100.0f;

Vec3 ShootPoint(const HitEntity& entity) {
    return entity.Object().Position() + entity.NPCShootVectorOffset();
}

// A body without a ragdoll is allowed and gives null. The copy stays inactive so that it does not
// show up beside the living body.
Ref<SceneObject> HiddenCopy(Ref<SceneObject> original) {
    if (!original) return nullptr;
    const auto copy = Instantiate(original);
    copy->SetActive(false);
    return copy;
}

}  // namespace

const Kr::Scripts::PlayerData PlayerManager::DefaultData{.currentLevel = 1};

Ref<PlayerManager> PlayerManager::Instance() {
    if (!instance) instance = FindInScenes<PlayerManager>();
    return instance;
}

void PlayerManager::WhenAwake() {
    instance = this;
    // The record comes first: were setting up the body to fail, the next gain would overwrite the saved level.
    playerData->SetValue(SaveFile::Load(PlayerDataKey, DefaultData));
    SetDefualtPlayer();
}

void PlayerManager::WhenEnabled() {
    ::Events::Bus::Add<AddExpEvent>(this, &PlayerManager::OnAddExp);
}

// By now the shop has read the loadout and built the catalogue.
void PlayerManager::WhenStarted() {
    PlayerAbilityManager::LoadAbilities();
    PlayerAbilityManager::EnableEbilities();
}

void PlayerManager::WhenDisabled() {
    ::Events::Bus::Remove<AddExpEvent>(this, &PlayerManager::OnAddExp);
}

// Makes the default body the current one as well. GetDefaultHelper runs this again while no helper
// is known, so the steps below must bear repeating: the ragdoll is created only if none is held,
// and the body is initialised only when its helper is first found.
void PlayerManager::SetDefualtPlayer() {
    Player = defaultPlayer = FindInScenes<CharacterController::Player>();
    AnimationController = defaultAnimationController = Player->GetComponent<CharacterController::AnimationController>();
    WeaponController = defaultWeaponController = Player->GetComponent<Weapons::WeaponController>();
    CurrentStuffHelper = defaultStuffHelper = Player->GetComponent<StuffHelper>();
    CurrentActionController = defaultActionController = Player->GetComponent<PlayerActionController>();
    currPlayerInstance = defaultPlayerInstance = Player->Object();

    if (!playerRagdollInstance && Player->Ragdoll) {
        playerRagdollInstance = defaultRagdollInstance = Instantiate(Player->Ragdoll);
        defaultRagdollStuffHelper = defaultRagdollInstance->GetComponent<StuffHelper>();
        if (defaultRagdollStuffHelper && defaultStuffHelper) {
            // The ragdoll takes over the body's default clothes so that both fall back to the same
            // outfit.
            defaultRagdollStuffHelper->DefaultClotheses = defaultStuffHelper->DefaultClotheses;
        }
    }
    if (playerRagdollInstance) playerRagdollInstance->SetActive(false);

    if (defaultHelper) return;
    defaultHelper = Player->GetComponent<PlayerSetuperHelper>();
    if (defaultHelper) defaultHelper->Initializer->Initialaize();
}

Ref<PlayerSetuperHelper> PlayerManager::GetDefaultHelper() {
    if (!defaultHelper) SetDefualtPlayer();
    return defaultHelper;
}

void PlayerManager::SwitchPlayer(Ref<SceneObject> newPlayerPrefab) {
    // The mode is noted once and then kept. Otherwise a switch from one borrowed body straight to
    // another would record the first one's mode as the default that ResetPlayer restores.
    const auto rig = CameraManager::Instance();
    // The rig wakes after this manager, so its mode is noted only now.
    if (!defaulCameraMode)
        defaulCameraMode = rig->ActivateModeOnStart ? rig->ActivateModeOnStart : rig->GetCurrentCameraMode();

    // Must come before the new body is created: it puts a seated player beside his vehicle, and
    // the position read on the next line is then that spot and not the seat.
    LeaveCurrentBody();
    const auto body = Instantiate(newPlayerPrefab, Player->Object().Position(), Player->Object().Rotation());
    const auto helper = body->GetComponent<PlayerSetuperHelper>();
    // LeaveCurrentBody has destroyed the ragdoll of a previous borrowed body, so the reference is
    // replaced here before anything can ask for it.
    playerRagdollInstance = HiddenCopy(helper->PlayerScript->Ragdoll);
    AdoptBody(body, helper);

    // The rig's start mode changes only if the new body needs another type of mode. It has to be
    // set before AnnounceNewBody resets the camera.
    const auto mode = rig->GetCurrentCameraMode();
    if (!mode || mode->Type() != helper->CameraModeType)
        rig->ActivateModeOnStart = rig->GetCameraModeByType(helper->CameraModeType);
    CameraCollision::Instance()->SetCollisionConfig(helper->CollisionConfigName);
    AnnounceNewBody();
}

// Does nothing on the default body, or when that body has no helper to initialise it from.
void PlayerManager::ResetPlayer() {
    if (IsOriginalPlayer() || !defaultHelper) return;

    LeaveCurrentBody();
    // The default body stayed where it was left, so it is moved and turned to match the borrowed
    // one before it is shown.
    defaultPlayerInstance->SetPosition(currPlayerInstance->Position());
    defaultPlayerInstance->SetForward(currPlayerInstance->Forward());
    defaultPlayerInstance->SetActive(true);
    playerRagdollInstance = defaultRagdollInstance;
    AdoptBody(defaultPlayerInstance, defaultHelper);
    // Has to follow AdoptBody: until then WeaponController still belongs to the borrowed body.
    WeaponController->ChooseSlot(WeaponController->CurrentSlotIndex());

    CameraManager::Instance()->ActivateModeOnStart = defaulCameraMode;
    CameraCollision::Instance()->SetCollisionConfig("Default");
    AnnounceNewBody();
}

// A borrowed body can still be read until the end of the frame.
void PlayerManager::LeaveCurrentBody() {
    // The car form is undone first, before the checks on vehicles and the end of any fall. Bodies
    // without a Transformer skip this.
    const auto transformer = Player->GetComponent<Transformer>();
    if (transformer && transformer->currentForm == TransformerForm::Car) transformer->ResetToRobotForm();
    const auto interactions = PlayerInteractionsManager::Instance();
    if (interactions->inVehicle) {
        interactions->PutBesideVehicle();
    } else if (Player->IsMoveToCar()) {
        // Left on his way to a car, the body would hold it for himself until it is taken again, and then walk to it.
        interactions->AbandonWalkToVehicle();
    }
    Player->ResetRagdoll();

    if (IsOriginalPlayer()) {
        currPlayerInstance->SetActive(false);
    } else {
        Weapons::WeaponManager::Instance()->ResetShootSFX();
        Destroy(currPlayerInstance);
    }
    // The default ragdoll is spared here and only hidden below, because ResetPlayer puts the same
    // instance back into use. A borrowed body's ragdoll goes with its body.
    if (playerRagdollInstance != defaultRagdollInstance) Destroy(playerRagdollInstance);
    if (defaultRagdollInstance) defaultRagdollInstance->SetActive(false);
}

// Sets all the current references before the managers, the UI and the initializer run, so that
// whatever asks this manager during the setup gets the new body and not the one just left. The
// clothes and action components are looked up on the body itself, while the rest come from its
// helper.
void PlayerManager::AdoptBody(Ref<SceneObject> body, Ref<PlayerSetuperHelper> helper) {
    currPlayerInstance = body;
    CurrentStuffHelper = body->GetComponent<StuffHelper>();
    CurrentActionController = body->GetComponent<PlayerActionController>();
    Player = helper->PlayerScript;
    WeaponController = helper->WeaponController;
    AnimationController = helper->AnimationController;

    PlayerSetuper::SetUpManagers(helper, nullptr);
    PlayerSetuper::SetUpUI(helper, defaultHelper, nullptr);
    helper->Initializer->Initialaize();
}

void PlayerManager::AnnounceNewBody() {
    CameraManager::Instance()->ResetCameraMode();
    if (const auto hub = GlobalComponent::Qwest::GameEventManager::Instance()) hub->RefreshQwestArrow();
    // The kick is looked for on the default body even while another is in use. That body is
    // inactive then, so a search without inactive objects would miss it.
    if (const auto kick = defaultPlayerInstance->GetComponentInChildren<SuperKick>(Inactive::Include)) kick->Reset();
}

Ref<SceneObject> PlayerManager::PlayerRagdoll() {
    if (!playerRagdollInstance) playerRagdollInstance = Instantiate(Player->Ragdoll);
    return playerRagdollInstance;
}

// Tries the targets in order and falls through when one is missing: a vehicle with no driver hit
// box leads on to the ragdoll, and a ragdoll without a HitEntity leads to the player himself.
Ref<HitEntity> PlayerManager::PlayerAsTarget() const {
    const auto interactions = PlayerInteractionsManager::Instance();
    if (const auto vehicle = interactions->LastDrivableVehicle();
        interactions->inVehicle && vehicle && vehicle->CurrentDriver) {
        return vehicle->CurrentDriver;
    }
    if (const auto ragdoll = Player->CurrentRagdoll()) {
        if (const auto lying = ragdoll->GetComponentInChildren<HitEntity>()) return lying;
    }
    return Player;
}

bool PlayerManager::PlayerIsDefault() const {
    return Player == defaultPlayer;
}

bool PlayerManager::IsOriginalPlayer() const {
    return currPlayerInstance == defaultPlayerInstance;
}

bool PlayerManager::IsGettingInOrOut() const {
    return AnimationController->IsGettingInOrOut();
}

bool PlayerManager::WeaponIsRecharging() const {
    return WeaponController->IsRecharging();
}

// Tests the whole line between the two object positions, with no limit on distance. The overloads
// for a HitEntity run between shoot points and stop at a maximum distance.
bool PlayerManager::OnPlayerSignline(Ref<SceneObject> target) const {
    return !Physics::Linecast(Player->Object().Position(), target->Position(), PlayerSignlineMask);
}

bool PlayerManager::OnPlayerSignline(Ref<HitEntity> target) const {
    return OnPlayerSignline(target, PlayerSignlineRadius);
}

bool PlayerManager::OnPlayerSignline(Ref<HitEntity> target, float maxDistance) const {
    const Vec3 from = ShootPoint(*Player);
    const Vec3 toTarget = ShootPoint(*target) - from;
    // The ray ends at the target or at the limit, whichever is nearer. With a limit of 50 and a
    // target 80 away, only the first 50 metres are tested for something in the way.
    return !Physics::Raycast({from, toTarget}, std::min(toTarget.Length(), maxDistance), PlayerSignlineMask);
}

void PlayerManager::OnAddExp(const AddExpEvent& event) {
    const int levelBefore = playerData->Value().currentLevel;
    AddExp(event.exp);
    // A small gain that does not ask to be saved stays in memory until a later save. A change of
    // level is always stored, which is why the level is noted before the gain.
    if (event.save || playerData->Value().currentLevel != levelBefore) SavePlayerData();
}

void PlayerManager::SavePlayerData() const {
    SaveFile::Save(PlayerDataKey, playerData->Value());
}

void PlayerManager::AddExp(float exp) {
    playerData->Value().currentExp += exp;
    CheckExpLevel();
    // Only the message drops the fraction: a gain of 12.7 is shown as 12, but the record grows by
    // 12.7.
    GlobalComponent::InGameLogManager::Instance()->RegisterNewMessage(GlobalComponent::MessageType::Experience,
                                                                      std::to_string(Math::TruncateToInt(exp)));
}

void PlayerManager::CheckExpLevel() {
    Kr::Scripts::PlayerData& data = playerData->Value();
    // The cost is read before the level goes up, since GetNextExp depends on the current level.
    // What is left over carries on: with 350 gathered and 300 needed, the level rises by one and
    // 50 remain.
    if (const float needed = GetNextExp(); data.currentExp >= needed) {
        data.currentExp -= needed;
        ++data.currentLevel;
    }
    // Raised even without a new level, because the experience was changed in place and listeners
    // would not hear of it otherwise.
    playerData->Raise();
}

// Gives the cost of the next level alone, as the difference between two running totals that are
// each rounded up first. If exp_math_x were 0.0625 and exp_math_y 2, level 1 would total 256,
// rounded to 300, and level 2 would total 1024, rounded to 1100, so going from 1 to 2 would cost
// 800.
float PlayerManager::GetNextExp() const {
    const auto totalFor = [](int level) {
        return RoundUp(
            std::pow(static_cast<float>(level) / RemoteConfigControl::exp_math_x, RemoteConfigControl::exp_math_y));
    };
    const int level = playerData->Value().currentLevel;
    return totalFor(level + 1) - totalFor(level);
}

// Rounds up to a whole multiple of ExperienceStep: 100 stays 100, and 101 becomes 200.
float PlayerManager::RoundUp(float value) {
    return std::ceil(value / ExperienceStep) * ExperienceStep;
}

}  // namespace Game::Character::CharacterController
