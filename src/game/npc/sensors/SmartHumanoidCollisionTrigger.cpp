/*
 * Reports its side to the controller on each contact with a layer in maskNPCSensorBlock, so the
 * report is repeated for as long as the obstacle stays.
 */
#include "game/npc/sensors/SmartHumanoidCollisionTrigger.h"

#include "engine/physics/Collider.h"
#include "game/foundation/registry/GlobalVariables.h"
#include "game/npc/fighting/SmartHumanoidController.h"

namespace Game::Enemy {

using namespace Engine;
using Kr::Scripts::GlobalVariables;

void SmartHumanoidCollisionTrigger::WhenTriggerStays(Ref<Collider> other) {
    if (HumanoidController && GlobalVariables::Instance()->maskNPCSensorBlock.Contains(other->Object().Layer())) {
        HumanoidController->UpdateSensorInfo(SensorType);
    }
}

}  // namespace Game::Enemy
