/*
 * Runs the shared controller set-up first, then gives the state-machine brain the controlled
 * body's scene object as its owner.
 */
#include "game/npc/brains/Kr_AIBrainController.h"

#include "game/npc/body/BaseNPC.h"
#include "game/npc/brains/BaseControllerNPC.h"
#include "packages/events/AiBrain.h"

namespace Kr::Scripts {

using namespace Engine;
using Game::Enemy::BaseControllerNPC;
using Game::Enemy::BaseNPC;

void Kr_AIBrainController::Init(Ref<BaseNPC> controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    brain->Owner = controlledNPC->Object();
}

}  // namespace Kr::Scripts
