/*
 * Tells the quest events when the player enters or leaves the area, and warns when he strays too
 * far from it during a wave.
 */
#include "game/npc/waves/Area.h"

#include "engine/physics/Collider.h"
#include "game/npc/waves/Wave.h"
#include "game/npc/waves/WaveManager.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/hub/GameEventManager.h"

namespace Game::NPCsWave {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::GlobalComponent::Qwest::GameEventManager;

void Area::WhenStarted() {
    coll = GetComponent<Collider>();
    playerTransform = PlayerInteractionsManager::Instance()->Player()->Object();
}

void Area::NotePresence(Ref<Collider> other, bool present) {
    if (other->Object().Tag() != "Player") return;
    beyond = !present;
    GameEventManager::Instance()->Event->QuestAreaPlayerPresenceEvent(present);
}

// Distance is measured to the nearest point of the collider, not to its centre. With a MaxDistance
// of 20, a player 25 away raises the event in every frame until he comes closer, re-enters or the
// wave is gone.
void Area::EachFrame() {
    if (!beyond) return;
    const auto wave = WaveManager::Instance()->GetCurrentWave();
    const Vec3 position = playerTransform->Position();
    if (wave && Vec3::Distance(position, coll->ClosestPoint(position)) > static_cast<float>(wave->MaxDistance())) {
        GameEventManager::Instance()->Event->ToFarFromQuestTargetEvent();
    }
}

}  // namespace Game::NPCsWave
