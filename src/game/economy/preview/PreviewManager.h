/*
 * Declares the component that runs the preview room: it takes shop and game items to show, moves
 * the camera and the dummy between named places, and keeps a loadout of its own for the dummy.
 * Callers name a place with an enum value, and public lists pair those values with scene objects,
 * so the layout of the room is data and not code. One shared instance is reached through
 * Instance(), while the state of the current preview stays private.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "game/economy/equipment/Loadout.h"
#include "game/economy/items/PreviewVariables.h"
#include "game/economy/preview/PreviewPositions.h"

class GameItemSkin;

namespace Kr::Scripts {
class CharacterEquipController;
}
class PrevewAnimationController;
class PreviewRotator;
class PreviewStuffHelper;

namespace Game::Items {
class GameItem;
}

namespace Game::Shop {

class ShopItem;

struct CamPositionToTransform {
    // Value-initialised to the first enumerator, so a pair that is never filled in stands for
    // Counter, a real place, with an empty transform.
    PreviewCameraPositions CamPosition{};
    Engine::Ref<Engine::SceneObject> CamTransform;
};

struct DummyPositionToTransform {
    // Starts as None, unlike the camera's pair, whose enum has no such value.
    PreviewDummyPositions DummyPosition{};
    Engine::Ref<Engine::SceneObject> DummyTransform;
};

struct ItemPositionToTransform {
    PreviewItemPositions ItemPosition{};
    Engine::Ref<Engine::SceneObject> ItemTransform;
};

/// The classic shop's room, where a dummy tries on the selected item.
class PreviewManager : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> ShopObject;
    Engine::Ref<Engine::SceneObject> PreviewDummy;
    Engine::Ref<Engine::Camera> PreviewCamera;
    float CameraLerpMult = 0.0f;
    int FadeOutSpeedMultipler = 0;
    bool UseFadeOut = false;
    std::vector<CamPositionToTransform> CamPositionsToTransforms;
    std::vector<DummyPositionToTransform> DummyPositionsToTransforms;
    std::vector<ItemPositionToTransform> ItemPositionsToTransforms;

    static Engine::Ref<PreviewManager> Instance();
    void Init();
    void OnShopOpening();
    void OnShopClosed();
    void ResetRotators();
    void ShowItem(Engine::Ref<ShopItem> item, bool showOrigin = false);
    void MoveDummyTo(PreviewDummyPositions position, Engine::Vec3 offset);
    void MoveCameraTo(PreviewCameraPositions position, float addDistance, bool immediatly);
    void SetNewItem(Engine::Ref<Items::GameItem> item);
    void AnimateDummy(Engine::Ref<Items::GameItem> item);
    void ShowDefaultPreview(Engine::Ref<Items::GameItem> item);
    void SetNewWeapon(Engine::Ref<Items::GameItem> item);
    void SetNewClothes(Engine::Ref<Items::GameItem> item);
    void SetNewAccessory(Engine::Ref<Items::GameItem> item);
    void SetNewAbility(Engine::Ref<Items::GameItem> item);
    void ResetPreviewLoadout();
    // Works on its two arguments alone and needs no manager.
    static void CopyTransform(Engine::Ref<Engine::SceneObject> from, Engine::Ref<Engine::SceneObject> to);
    void ControllBackgroundAlpha(float toAlpha, bool immediatly);
    // The three overloads are told apart by the enum type alone. Garage exists in all three enums,
    // so PreviewItemPositions::Garage asks for the item's place and PreviewCameraPositions::Garage
    // for the camera's.
    Engine::Ref<Engine::SceneObject> GetTransform(PreviewCameraPositions position) const;
    Engine::Ref<Engine::SceneObject> GetTransform(PreviewDummyPositions position) const;
    Engine::Ref<Engine::SceneObject> GetTransform(PreviewItemPositions position) const;

    void WhenAwake() override;
    void EachFrame() override;

private:
    void TryOn(Engine::Ref<GameItemSkin> skin);
    void ShowModel(Engine::Ref<Items::GameItem> item, Engine::Ref<Engine::SceneObject> place, Engine::Vec3 offset);
    Engine::Vec3 CameraGoal() const;
    void GlideCamera();
    void FadeBackground();

    // Defined inline, so each source file that includes this header shares the same reference.
    static inline Engine::Ref<PreviewManager> instance;

    // The forward declaration above is not enough here: a nested type needs the complete class, so
    // its definition has to arrive through one of the includes.
    PrevewAnimationController::PreviewAnimType currentPreviewAnim = PrevewAnimationController::PreviewAnimType::Idle;
    Engine::Ref<PrevewAnimationController> animController;
    Engine::Ref<PreviewStuffHelper> previewHelper;
    Engine::Ref<PreviewRotator> rotator;
    Engine::Ref<Kr::Scripts::CharacterEquipController> dresser;  ///< Puts the preview loadout on the dummy.
    Engine::Ref<Engine::SceneObject> currentPreviewObject;
    Engine::Ref<Engine::SceneObject> cameraTargetTransform;
    bool needToMove = false;
    // Held by value, which is why Loadout.h is included and not just forward declared.
    Loadout PreviewLoadout;
    bool faded = false;
    Engine::Ref<Engine::Gui::Image> background;
    float currentAddCameraDistance = 0.0f;
};

}  // namespace Game::Shop
