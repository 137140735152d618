/*
 * Runs the shop's preview room, where the dummy tries on or holds the selected item. Shop events
 * show and hide the room and hand the screen over between the game camera and its own. ShowItem
 * stages an item: it moves the dummy, sets a camera goal, rebuilds a loadout kept for the preview
 * and dresses the dummy from it. The frame hook then glides the camera to its goal and can dim the
 * background on the way. Init must run before the rest, as it finds the dummy's components and
 * subscribes to the shop.
 */
#include "game/economy/preview/PreviewManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "game/camera/CameraManager.h"
#include "game/economy/abilities/GameItemAbility.h"
#include "game/economy/equipment/PlayerStoreProfile.h"
#include "game/economy/equipment/StuffManager.h"
#include "game/economy/items/GameItem.h"
#include "game/economy/items/GameItemAccessory.h"
#include "game/economy/items/GameItemClothes.h"
#include "game/economy/items/GameItemSkin.h"
#include "game/economy/items/GameItemWeapon.h"
#include "game/economy/items/ItemsTypes.h"
#include "game/economy/preview/PrevewAnimationController.h"
#include "game/economy/preview/PreviewRotator.h"
#include "game/economy/preview/PreviewStuffHelper.h"
#include "game/economy/shop/ShopItem.h"
#include "game/economy/shop/ShopManager.h"
#include "game/player/appearance/CharacterEquipController.h"
#include "game/player/appearance/SkinSlot.h"
#include "game/player/body/PlayerManager.h"

using namespace Engine;
using Game::Character::CameraManager;
using Game::Character::CharacterController::PlayerManager;
using Game::Items::GameItem;
using Game::Items::GameItemAbility;
using Game::Items::GameItemAccessory;
using Game::Items::GameItemWeapon;
using Game::Items::ItemsTypes;
using Game::Items::SkinSlot;
using Game::Items::StuffManager;

namespace Game::Shop {

namespace {

constexpr float ShownCameraDepth = 2.0f;
constexpr float HiddenCameraDepth = -2.0f;
// Each glide step covers a share of what is left and so does not quite arrive; within these two
// limits the camera counts as there.
constexpr float ArrivalDistance = 0.01f;  // Metres.
constexpr float ArrivalAngle = 1.0f;      // Degrees.
// The fade closes in on 1 and 0 in the same way, so these levels count as fully dark and fully
// clear.
constexpr float OpaqueAlpha = 0.95f;
constexpr float ClearAlpha = 0.05f;

// Serves the camera, dummy and item lists alike. The first entry with the wanted position wins;
// without one the result is null, which callers have to check.
template <class Marker, class Position>
Ref<SceneObject> FindMarker(const std::vector<Marker>& markers, Position wanted) {
    for (const auto& [position, place] : markers) {
        if (position == wanted) return place;
    }
    Log::Error("Для выбранной позиции не задан соответствующий трансформ!");
    return nullptr;
}

// Writes one id into each slot that the skin occupies; an id of 0 empties them.
void FillSlots(Loadout& loadout, const GameItemSkin& skin, int id) {
    for (const auto slot : skin.OccupiedSlots) loadout.Skin[Loadout::KeyFromSkinSlot().at(slot)] = id;
}

void WarnOfKind(const char* kind) {
    Log::Warning("Trying to preview unknown item as {}.", kind);
}

}  // namespace

Ref<PreviewManager> PreviewManager::Instance() {
    // Covers calls made before Init has set the instance. If nothing is found, the next call
    // searches again.
    if (!instance) instance = FindInScenes<PreviewManager>();
    return instance;
}

void PreviewManager::WhenAwake() {
    Init();
}

void PreviewManager::Init() {
    instance = this;
    animController = PreviewDummy->GetComponent<PrevewAnimationController>();
    previewHelper = PreviewDummy->GetComponent<PreviewStuffHelper>();
    rotator = GetComponent<PreviewRotator>();
    dresser = PreviewDummy->GetComponent<Kr::Scripts::CharacterEquipController>();

    // With the hero's mounts copied, accessories sit on the dummy as they do on him. Without a
    // hero helper the dummy keeps its own.
    if (const auto hero = PlayerManager::Instance()->DefaultStuffHelper()) {
        previewHelper->DefaultClotheses = hero->DefaultClotheses;
        using enum Items::SkinSlot;
        for (const auto mount : {Hat, Glass, Mask, LeftBracelet, RightBracelet, LeftHuckle, RightHuckle})
            CopyTransform(hero->GetPlaceholder(mount), previewHelper->GetPlaceholder(mount));
    }
    ResetPreviewLoadout();

    const auto shop = ShopManager::Instance();
    shop->ShopOpeningEvent.Add(this, &PreviewManager::OnShopOpening);
    shop->ShopCloseningEvent.Add(this, &PreviewManager::OnShopClosed);
    background = shop->Links.Background;
    ShopObject->SetActive(false);
}

void PreviewManager::OnShopOpening() {
    ShopObject->SetActive(true);
    PreviewCamera->Depth = ShownCameraDepth;
    // The game camera is off while the room is shown; OnShopClosed must turn it on again.
    CameraManager::Instance()->SetCameraStatus(false);
    ResetRotators();
}

void PreviewManager::OnShopClosed() {
    ShopObject->SetActive(false);
    PreviewCamera->Depth = HiddenCameraDepth;
    CameraManager::Instance()->SetCameraStatus(true);
}

void PreviewManager::ResetRotators() {
    rotator->ResetRotators();
}

// With showOrigin the dummy and camera are staged for the item, but the dummy keeps what the
// player wears. The loadout has to be final before the accessories and clothes are updated, since
// both read it.
void PreviewManager::ShowItem(Ref<ShopItem> item, bool showOrigin) {
    const auto& staging = item->GameItem->PreviewVariables;
    MoveDummyTo(staging.DummyPosition, staging.PositionOffset);
    MoveCameraTo(staging.CameraPosition, staging.AdditionalCameraDistance, false);
    // Put away at once, so that a gun's grip lets the dummy's hand go before the next gun's takes it.
    if (currentPreviewObject) currentPreviewObject->SetActive(false);
    Destroy(currentPreviewObject);
    // Starts again from the player's own outfit, or parts of the item shown before would stay on.
    ResetPreviewLoadout();
    if (!showOrigin) SetNewItem(item->GameItem);
    StuffManager::Instance()->UpdateAllAccesories(previewHelper, &PreviewLoadout);
    StuffManager::Instance()->UpdateClothes(previewHelper, &PreviewLoadout);
    // Those hooks leave the models alone, so the dummy is dressed here.
    if (dresser) dresser->Wear(PreviewLoadout);
    // Only the room's camera draws what was put on or set out.
    PreviewDummy->SetLayerOfTree(ShopObject->Layer());
    if (currentPreviewObject) currentPreviewObject->SetLayerOfTree(ShopObject->Layer());
    AnimateDummy(item->GameItem);
}

void PreviewManager::MoveDummyTo(PreviewDummyPositions position, Vec3 offset) {
    const auto marker = GetTransform(position);
    if (!marker) return;
    PreviewDummy->SetParent(marker);
    // The pose is local to the marker, so the offset is measured from it and a zero offset puts
    // the dummy exactly there.
    PreviewDummy->SetLocalPose(offset, Quat::Identity);
}

void PreviewManager::MoveCameraTo(PreviewCameraPositions position, float addDistance, bool immediatly) {
    const auto marker = GetTransform(position);
    // Choosing another item with the same view changes nothing; going on would start the
    // background fade again for a camera that stays put.
    if (!marker || (marker == cameraTargetTransform && addDistance == currentAddCameraDistance)) return;
    cameraTargetTransform = marker;
    currentAddCameraDistance = addDistance;
    needToMove = true;
    // Lets the background darken once for this new move.
    faded = false;
    if (!immediatly) return;
    // Rotation comes first, because CameraGoal steps back along the camera's current forward
    // direction. The move flag stays set until the next glide finds the camera in place.
    PreviewCamera->Object().SetRotation(marker->Rotation());
    PreviewCamera->Object().SetPosition(CameraGoal());
}

void PreviewManager::SetNewItem(Ref<GameItem> item) {
    switch (item->Type) {
        case ItemsTypes::Weapon:
            return SetNewWeapon(item);
        case ItemsTypes::Clothes:
            return SetNewClothes(item);
        case ItemsTypes::Accessory:
            return SetNewAccessory(item);
        case ItemsTypes::Ability:
            return SetNewAbility(item);
        default:
            // Kinds without a case of their own are shown as a loose model at their item marker,
            // if they have one.
            if (item->PreviewVariables.PreviewModel) return ShowDefaultPreview(item);
            Log::Info("Невозможно отобразить предмет, т.к не задана превью модель!");
    }
}

void PreviewManager::AnimateDummy(Ref<GameItem> item) {
    currentPreviewAnim = item->PreviewVariables.PreviewAnimation;
    animController->SetPreviewAnimation(static_cast<int>(currentPreviewAnim));
}

void PreviewManager::ShowDefaultPreview(Ref<GameItem> item) {
    ShowModel(item, GetTransform(item->PreviewVariables.ItemPosition), item->PreviewVariables.PositionOffset);
}

void PreviewManager::ShowModel(Ref<GameItem> item, Ref<SceneObject> place, Vec3 offset) {
    // Also catches a null marker from a failed lookup, so callers can pass the result on
    // unchecked.
    if (!place || !item->PreviewVariables.PreviewModel) return;
    currentPreviewObject = Instantiate(item->PreviewVariables.PreviewModel, place);
    currentPreviewObject->SetLocalPose(offset, Quat::Identity);
}

void PreviewManager::SetNewWeapon(Ref<GameItem> item) {
    // The Type field chose this path, but the object's class is tested too before the model goes
    // into the dummy's weapon mount.
    item.Is<GameItemWeapon>() ? ShowModel(item, previewHelper->PreviewWeaponPlaceholder, {}) : WarnOfKind("weapon");
}

void PreviewManager::SetNewClothes(Ref<GameItem> item) {
    item.Is<GameItemClothes>() ? TryOn(item.As<GameItemSkin>()) : WarnOfKind("skin");
}

void PreviewManager::SetNewAccessory(Ref<GameItem> item) {
    item.Is<GameItemAccessory>() ? TryOn(item.As<GameItemSkin>()) : WarnOfKind("accessory");
}

void PreviewManager::SetNewAbility(Ref<GameItem> item) {
    const auto ability = item.As<GameItemAbility>();
    if (!ability) return WarnOfKind("ability");
    // An ability can dress the dummy in several skins and, besides, set out a model of its own.
    for (const auto& skin : ability->RelatedSkins) TryOn(skin);
    if (item->PreviewVariables.PreviewModel) ShowDefaultPreview(item);
}

// A worn item can cover several slots, so it is taken off whole. If it covers Hat and Mask and the
// new skin just Hat, both are set to 0 and then Hat gets the new ID; otherwise half of the old
// item would stay on. Clearing has to come first, or it could wipe the ID just written.
void PreviewManager::TryOn(Ref<GameItemSkin> skin) {
    for (const auto slot : skin->OccupiedSlots) {
        if (const auto worn = StuffManager::ItemInSkinSlot(slot).As<GameItemSkin>())
            FillSlots(PreviewLoadout, *worn, 0);
    }
    FillSlots(PreviewLoadout, *skin, skin->ID);
}

void PreviewManager::ResetPreviewLoadout() {
    // The dummy starts without the player's guns, so that a previewed weapon is the one it holds.
    for (const char* key : {"MeleeWeaponID", "AdditionalWeaponID", "MainWeaponID", "HeavyWeaponID", "UniversalWeaponID",
                            "SpecialWeaponID"})
        PreviewLoadout.Weapons[key] = 0;
    // Without a current loadout, Skin stays as it was.
    if (PlayerStoreProfile::CurrentLoadout) PreviewLoadout.Skin = PlayerStoreProfile::CurrentLoadout->Skin;
}

void PreviewManager::CopyTransform(Ref<SceneObject> from, Ref<SceneObject> to) {
    if (!from || !to) return;
    to->SetLocalPose(from->LocalPosition(), from->LocalRotation());
    to->SetLocalScale(from->LocalScale());
}

void PreviewManager::EachFrame() {
    // The glide goes first, as it updates needToMove, which the fade reads in the same frame.
    if (needToMove) GlideCamera();
    if (UseFadeOut) FadeBackground();
}

Vec3 PreviewManager::CameraGoal() const {
    // The goal lies behind the marker along the camera's own forward direction, not the marker's:
    // a distance of 2 sets it two metres back. It therefore shifts while the camera turns and has
    // to be worked out anew each frame.
    return cameraTargetTransform->Position() - PreviewCamera->Object().Forward() * currentAddCameraDistance;
}

void PreviewManager::GlideCamera() {
    SceneObject& camera = PreviewCamera->Object();
    const Vec3 goal = CameraGoal();
    // A share of the remaining way, so the camera slows as it nears: a step of 0.02 seconds and a
    // multiplier of 5 cover a tenth of it per frame.
    const float share = Time::StepLength() * CameraLerpMult;
    const bool isAway = Vec3::Distance(camera.Position(), goal) > ArrivalDistance;
    const bool isAskew = Quat::Angle(camera.Rotation(), cameraTargetTransform->Rotation()) > ArrivalAngle;
    if (isAway) camera.SetPosition(Vec3::Lerp(camera.Position(), goal, share));
    if (isAskew) camera.SetRotation(Quat::Slerp(camera.Rotation(), cameraTargetTransform->Rotation(), share));
    // Both tests were made before this frame's step, so the move ends one frame after the camera
    // has come within the limits.
    needToMove = isAway || isAskew;
}

// One move gives one dip: the background darkens until alpha reaches 0.95, then clears even if the
// camera is still gliding. If the camera arrives earlier, clearing starts at once.
void PreviewManager::FadeBackground() {
    const bool darkens = needToMove && !faded;
    ControllBackgroundAlpha(darkens ? 1.0f : 0.0f, false);
    const float alpha = background->Tint.a;
    // While clearing, faded holds until alpha is under 0.05 and the camera has stopped. Without
    // the needToMove part, a long glide would darken the background a second time.
    faded = darkens ? alpha >= OpaqueAlpha : alpha >= ClearAlpha || needToMove;
}

void PreviewManager::ControllBackgroundAlpha(float toAlpha, bool immediatly) {
    // A share of 1 lands on the target alpha in one call; otherwise the change eases out over the
    // frames.
    const float share = immediatly ? 1.0f : Time::StepLength() * static_cast<float>(FadeOutSpeedMultipler);
    background->Tint.a = Math::Lerp(background->Tint.a, toAlpha, share);
}

// The three overloads differ in their position type, which picks the list to search.
Ref<SceneObject> PreviewManager::GetTransform(PreviewCameraPositions position) const {
    return FindMarker(CamPositionsToTransforms, position);
}

Ref<SceneObject> PreviewManager::GetTransform(PreviewDummyPositions position) const {
    return FindMarker(DummyPositionsToTransforms, position);
}

Ref<SceneObject> PreviewManager::GetTransform(PreviewItemPositions position) const {
    return FindMarker(ItemPositionsToTransforms, position);
}

}  // namespace Game::Shop
