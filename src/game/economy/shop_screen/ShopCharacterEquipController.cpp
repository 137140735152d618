/*
 * Dresses the shop's character in the selected garment and keeps it moving. Equipping plays a pose
 * that suits the garment, then hands over to an endless chain of random idle clips in which each
 * routine starts the next. A new chain must therefore be preceded by StopAllRoutines, or two
 * chains would drive the same clipPlayer.
 */
#include "game/economy/shop_screen/ShopCharacterEquipController.h"

#include "engine/animation/AnimationClip.h"
#include "engine/core/Containers.h"
#include "engine/math/Random.h"
#include "game/economy/equipment/EquipEvent.h"
#include "game/economy/items/GameItemClothes.h"
#include "game/player/appearance/ClothesType.h"
#include "packages/clip_player/ClipPlayer.h"
#include "packages/events/Bus.h"
#include "packages/events/Variable.h"

using namespace Engine;
using Game::Items::EquipEvent;

namespace Kr::Scripts {

namespace {

constexpr int MostIdleLoops = 2;

}  // namespace

void ShopCharacterEquipController::WhenEnabled() {
    clipPlayer = GetComponentInChildren<ClipPlaying::ClipPlayer>(Inactive::Include);
    // The open shop sets the time scale to zero, which would freeze clips played on scaled time.
    clipPlayer->UnscaledTime = true;
    CharacterEquipController::WhenEnabled();
    selectItem->Add(this, &ShopCharacterEquipController::SelectItem);
    ::Events::Bus::Add<EquipEvent>(this, &ShopCharacterEquipController::OnEquip);
    StopAllRoutines();
    StartIdling();
}

void ShopCharacterEquipController::WhenDisabled() {
    CharacterEquipController::WhenDisabled();
    selectItem->RemoveAll(this);
    ::Events::Bus::RemoveAll<EquipEvent>(this);
}

void ShopCharacterEquipController::SelectItem() {
    // A selected vehicle or weapon carries no GameItemClothes, so the outfit and lastClothes stay
    // as they are.
    const auto clothes = selectItem->Value() ? selectItem->Value()->GetComponent<GameItemClothes>() : nullptr;
    if (!clothes) return;
    lastClothes = clothes;
    EquipSkin(clothes);
}

void ShopCharacterEquipController::EquipSkin(Ref<GameItemClothes> clothes) {
    CharacterEquipController::EquipSkin(clothes);
    StopAllRoutines();
    // On an inactive object the garment still goes on through the base call, but no routine is
    // started.
    if (clipPlayer && Object().IsActiveInScene())
        StartRoutine(AnimationIdleIntro(static_cast<int>(clothes->clothesType)));
}

// The screen raises the selection again after equipping, which puts the garment back on.
void ShopCharacterEquipController::OnEquip(const EquipEvent& event) {
    if (lastClothes && event.gameItem == lastClothes) UnEquipSkin(lastClothes);
}

void ShopCharacterEquipController::StartIdling() {
    // The check also keeps an empty list from reaching the random pick and at().
    if (!idleClip.empty()) StartRoutine(AnimationIdle(Random::Range(0, SizeOf(idleClip))));
}

Routine ShopCharacterEquipController::AnimationIdle(int index) {
    // The upper bound of Range is exclusive, so the + 1 makes the result 1 or 2 loops.
    for (int loops = Random::Range(1, MostIdleLoops + 1); loops > 0; --loops) co_await PlayClip(idleClip.at(index));
    // Waiting a frame keeps the chain from restarting itself endlessly within one frame should a
    // clip end at once.
    co_await NextFrame();
    StartIdling();
}

Routine ShopCharacterEquipController::AnimationIdleIntro(int clothesType) {
    const auto type = static_cast<ClothesType>(clothesType);
    // Bottom has its own poses, other types share the top ones, and Head goes straight to idling.
    const auto& poses = type == ClothesType::Bottom ? idleEquipBottom : idleEquipTop;
    if (type != ClothesType::Head && !poses.empty()) co_await PlayClip(Random::Pick(poses));
    StartIdling();
}

Routine ShopCharacterEquipController::PlayClip(Ref<AnimationClip> clip) {
    return clipPlayer->PlayToEnd(clip, ClipPlaying::ClipPlayer::DefaultFade);
}

}  // namespace Kr::Scripts
