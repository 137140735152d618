/*
 * Adds walking, root motion and the pedestrian flow to the pooled body. Init and DeInit extend the
 * base versions with the health and the police car slot. A change of brain passes through the
 * override here, which also sets a pedestrian brain walking and adjusts the animator. The crowd
 * brings a body out through ActivateVehicle and can ask CanBeRemoved whether it may go.
 */
#include "game/npc/body/HumanoidNPC.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/core/Resources.h"
#include "engine/physics/RigidBody.h"
#include "game/city/optimizer/Optimizer.h"
#include "game/city/traffic/KrTrafficManager.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/brains/BaseControllerNPC.h"
#include "game/npc/crowd/AIHumanTraffic.h"
#include "game/npc/crowd/HumanDensityManager.h"
#include "game/npc/fighting/SmartHumanoidController.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/sensors/WaterSensor.h"

namespace Game::Enemy {

using namespace Engine;
using Game::Character::WaterSensor;
using Kr::Scripts::AIHumanTraffic;
using Kr::Scripts::GlobalVariables;
using Kr::Scripts::HumanDensityManager;
using Kr::Scripts::KrTrafficManager;

namespace {

/// Metres from the hero within which a pedestrian stays, seen or not.
constexpr float KeepDistance = 100.0f;

}  // namespace

void HumanoidNPC::WhenStarted() {
    // Quest givers are initialised here even when autoInitOnStart is off.
    if (autoInitOnStart || IsQuestGiver()) Init();
    if (IsQuestGiver() && WaterSensor) WaterSensor->Object().SetActive(false);
    // The instance becomes a child of this body, where Optimizer() looks for it.
    if (const auto visibility = Resources::Load<SceneObject>("OptimizerNPC")) Instantiate(visibility, Object());
}

void HumanoidNPC::WhenRootMotion() {
    if (currentNpcController) currentNpcController->ApplyRootMotion();
}

void HumanoidNPC::WhenClipEvent(const std::string& name, const std::string& /*argument*/) {
    if (name == "Smash") Smash();
}

Ref<KrTrafficManager> HumanoidNPC::TrafficManager() {
    if (!_trafficManager) _trafficManager = KrTrafficManager::InstanceRaw();
    return _trafficManager;
}

void HumanoidNPC::Init() {
    BaseNPC::Init();
    StatusNpc->Init();
}

void HumanoidNPC::DeInit() {
    BaseNPC::DeInit();
    // The flag is cleared as it is read, so one police car frees its slot only once, even if
    // DeInit runs again.
    if (std::exchange(freesCopSlot, false) && TrafficManager()) TrafficManager()->FreeCopVehicleSlot();
}

void HumanoidNPC::ChangeController(NPCControllerType type, Ref<BaseControllerNPC>& controller) {
    // This must be read before the base call, which installs the new brain. The walker is told by
    // it whether the body had no brain before.
    const bool firstBrain = !currentNpcController;
    BaseNPC::ChangeController(type, controller);
    // If the base call sent the body back to the pool, controller is empty and this block is
    // skipped.
    if (const auto walker = controller.As<AIHumanTraffic>()) {
        const auto traffic = TrafficManager();
        walker->SetParent(this);
        walker->ActivateVehicle(traffic ? traffic->HumanDensityManager() : nullptr, Object().Position(),
                                Object().Rotation(), 1.0f, firstBrain);
        NPCAnimator->Culling = Animator::CullingMode::WhenSeen;
    }
    NPCAnimator->ApplyRootMotion = type == NPCControllerType::Smart;
}

void HumanoidNPC::ActivateVehicle(Ref<HumanDensityManager> destiny, Vec3 position, Quat rotation, float masterVolume) {
    // The pose is set before the object is switched on, so that whatever runs on enabling, such as
    // the health's speed check, starts from the new place.
    Object().SetPose(position, rotation);
    if (const auto walker = currentNpcController.As<AIHumanTraffic>();
        walker && currentControllerType == NPCControllerType::Pedestrian) {
        walker->ActivateVehicle(destiny, position, rotation, masterVolume, true);
    }
    Object().SetActive(true);
    Init();
}

// An unseen body 110 metres from the hero may go, while one at 90 metres stays. With no optimizer
// or no hero the answer is no.
bool HumanoidNPC::CanBeRemoved() {
    const auto visibility = Optimizer();
    if (!visibility || visibility->IsVisible()) return false;
    const auto hero = GlobalVariables::Instance()->MainCharacter();
    return hero && Vec3::Distance(visibility->Object().Position(), hero->Object().Position()) > KeepDistance;
}

void HumanoidNPC::Smash() {
    // The clip event can arrive while another kind of brain is running, and then nothing happens.
    if (const auto fighter = currentNpcController.As<SmartHumanoidController>()) {
        fighter->AnimationController->Smash(StatusNpc, {Object()});
    }
}

}  // namespace Game::Enemy
