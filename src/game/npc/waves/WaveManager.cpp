/*
 * Drives an attack wave from its start to its result. InitBeatingWave picks the wave and sets off
 * a chain of enter cutscene, teleport and exit cutscene, after which BeginFight clears the traffic
 * and starts the first tide. Kill reports then empty or refill the slots in `npcs`; once all are
 * empty the next tide starts, and after the last one the state becomes Finish. DeInit lets traffic
 * spawn again.
 */
#include "game/npc/waves/WaveManager.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Containers.h"
#include "engine/core/Time.h"
#include "game/city/traffic/TrafficManager.h"
#include "game/npc/body/BaseNPC.h"
#include "game/npc/body/BaseStatusNPC.h"
#include "game/npc/factions/Faction.h"
#include "game/npc/waves/BeatingWaveState.h"
#include "game/npc/waves/Wave.h"
#include "game/player/damage/HitEntity.h"
#include "game/player/hero/KrCharacter.h"
#include "game/player/interaction/PlayerInteractionsManager.h"
#include "game/quests/cutscenes/CutsceneManager.h"

namespace Game::NPCsWave {

using namespace Engine;
using Game::Character::PlayerInteractionsManager;
using Game::Character::CharacterController::HitEntity;
using Game::Enemy::BaseStatusNPC;
using Game::Factions::Faction;
using Game::Traffic::TrafficManager;

namespace {

// In seconds.
constexpr float CutsceneDelay = 0.5f;
constexpr float TeleportDelay = 1.0f;

}  // namespace

Ref<WaveManager> WaveManager::Instance() {
    if (!instance) throw std::runtime_error("WaveManager is not initialized");
    return instance;
}

void WaveManager::EachFrame() {
    if (currentBeatingWaveState == BeatingWaveState::Process) time += Time::Delta();
}

// An unknown number throws from at() before anything changes, so the clock and tide count stay as
// they were.
void WaveManager::InitBeatingWave(int waveNumber) {
    currentWave = waves.at(waveNumber);
    time = 0;
    tidesCount = currentWave->Tides();
    currentTideNumber = 0;
    StartRoutine(Teleport(currentWave->GetStartPoint()));
}

Routine WaveManager::Teleport(Ref<SceneObject> target) {
    co_await Seconds(CutsceneDelay);
    const auto next = Guarded(this, [this] { ExitFromCutscene(); });
    // Both callbacks are the same, so either leads on to the exit cutscene. The teleport below
    // does not wait for them: it comes TeleportDelay after this call.
    enterCutsceneManager->Init(next, next);
    co_await Seconds(TeleportDelay);
    PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(target);
}

void WaveManager::ExitFromCutscene() {
    const auto next = Guarded(this, [this] { BeginFight(); });
    exitCutsceneManager->Init(next, next);
}

void WaveManager::BeginFight() {
    TrafficManager::Instance()->EnableTrafficSpawn(false);
    TrafficManager::Instance()->ClearTraffic();
    SetBeatingWaveState(BeatingWaveState::Process);
    StartTide();
}

// Counts first, then compares: with tidesCount at 3, the first three calls spawn a tide and the
// fourth finishes the wave. Zero tides finish at once.
void WaveManager::StartTide() {
    if (++currentTideNumber > tidesCount) {
        SetBeatingWaveState(BeatingWaveState::Finish);
    } else {
        SpawnNPCsTide();
    }
}

void WaveManager::SpawnNPCsTide() {
    // The slots must exist before SpawnNpc fills them through at().
    npcs.assign(currentWave->GetNpcs().size(), nullptr);
    for (int slot = 0; slot < SizeOf(npcs); ++slot) SpawnNpc(slot, Vec3::Right * static_cast<float>(slot + 1));
}

void WaveManager::SpawnNpc(int slot, Vec3 offset) {
    const Ref<BaseStatusNPC> member = TrafficManager::Instance()->SpawnConcreteNpcAtPoint(
        currentWave->GetNpcs().at(slot), currentWave->GetStartPoint()->Position() + offset);
    npcs.at(slot) = member;
    member->Faction = Faction::Gang;
    member->BaseNPC->OnAlarm(PlayerInteractionsManager::Instance()->Player(), nullptr);
}

// A member killed by anyone else is replaced in the same slot, at the start point itself, so only
// the player's kills wear a tide down. A second report of the same victim finds no slot and
// changes nothing.
void WaveManager::NpsKilledControl(Ref<HitEntity> victim, Ref<HitEntity> killer) {
    const int slot = victim ? IndexOf(npcs, victim) : -1;
    if (slot < 0) return;
    if (killer != PlayerInteractionsManager::Instance()->Player()) {
        SpawnNpc(slot);
        return;
    }
    npcs[slot] = nullptr;
    if (std::ranges::all_of(npcs, [](const auto& member) { return !member; })) StartTide();
}

void WaveManager::CheckNpcForDied(Ref<BaseStatusNPC> npc) {
    // An empty `npc` has to be ruled out, since it would match a slot that a player's kill has
    // emptied.
    if (const int slot = IndexOf(npcs, npc); npc && slot >= 0) SpawnNpc(slot);
}

void WaveManager::DeInit(bool failed) {
    // With the slots gone, later death reports match none, so they neither spawn a replacement nor
    // start a tide.
    npcs.clear();
    TrafficManager::Instance()->EnableTrafficSpawn(true);
    if (failed) SetBeatingWaveState(BeatingWaveState::Failed);
}

void WaveManager::SetBeatingWaveState(BeatingWaveState state) {
    currentBeatingWaveState = state;
    OnBeatingWaveStateChanged.Raise(state, time);
}

}  // namespace Game::NPCsWave
