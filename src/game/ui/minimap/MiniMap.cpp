/*
 * Runs the map camera in two modes and answers touches on the full map. In the small mode each
 * frame centres the map on Target and turns the two HUD images; in full screen the player's zoom
 * and scroll input moves it instead. WhenAwake builds a flat plane with a collider, so that a ray
 * cast down from the camera can turn a touch into a world point or an icon. ChangeMapSize is the
 * switch between the modes and keeps the camera size and the player's mark in step with it.
 */
#include "game/ui/minimap/MiniMap.h"

#include "engine/core/Layers.h"
#include "engine/math/Math.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RayHit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rectangle.h"
#include "game/controls/Controls.h"
#include "game/player/body/Player.h"
#include "game/player/body/PlayerManager.h"
#include "game/ui/gps/GPSManager.h"
#include "game/ui/minimap/MarkButton.h"
#include "game/ui/minimap/MarkForMiniMap.h"
#include "packages/input_map/VirtualInput.h"

namespace Game::MiniMap {

using namespace Engine;
using Game::Character::CharacterController::PlayerManager;
using Game::GlobalComponent::Controls;

namespace {

constexpr float PlaneSize = 10;  ///< Metres a side of the engine's plane mesh.
constexpr float PlaneThickness = 0.1f;

}  // namespace

Ref<MiniMap> MiniMap::Instance() {
    // Searching on demand lets other components ask for the map before its own WhenAwake has run.
    if (!instance) instance = FindInScenes<MiniMap>();
    return instance;
}

Ref<SceneObject> MiniMap::firstTarget() const {
    return PlayerManager::Instance()->Player->Object();
}

void MiniMap::ResetTarget() {
    Target = firstTarget();
}

void MiniMap::ChangeMapSize(bool fullScreen) {
    IsFullScreen = fullScreen;
    MiniMapCamera->OrthographicSize = fullScreen ? FullMapOrthographicSize : MiniMapOrthographicSize;
    const auto mark = PlayerMark->GetComponent<MarkForMiniMap>();
    // The mark is placed and turned before it is activated, so it does not appear at its old
    // position first.
    if (fullScreen && Target) {
        PlayerMark->SetPosition(Target->Position());
        mark->RotateIcon(Target->Euler());
    }
    PlayerMark->SetActive(fullScreen);
    // The icon is no child of its mark, so it would stay behind on the small map.
    if (mark) fullScreen ? mark->ShowIcon() : mark->HideIcon();
}

void MiniMap::LocateUserMark(const Vec3& offset) {
    Vec3 point;
    // When the ray meets nothing, the user mark and the GPS keep their earlier point.
    if (!ObjectUnder(offset, point)) return;
    UserMark->SetPosition(point);
    UserMark->SetActive(true);
    // The road GPS leads to the player's own mark as it does to a job's.
    if (const auto gps = FindInScenes<GPS::GPSManager>()) gps->SetUserMarkPointPosition(point);
}

void MiniMap::MarkOnClick(const Vec3& offset) {
    Vec3 point;
    const auto icon = ObjectUnder(offset, point);
    if (const auto button = icon ? icon->GetComponent<MarkButton>() : nullptr) button->OnMarkClick();
}

Ref<SceneObject> MiniMap::ObjectUnder(const Vec3& offset, Vec3& point) const {
    // The offset lies in the ground plane, so the ray starts above the touched spot and falls
    // straight down through what the map camera can see.
    const Ray down{MiniMapCamera->Object().Position() + offset, Vec3::Down};
    const auto hit = Physics::Raycast(down, MiniMapCamera->FarPlane, MiniMapCamera->CullingMask);
    if (!hit) return nullptr;
    point = hit->Point;
    return hit->Object;
}

void MiniMap::CreateMapPlane() {
    MiniMapCamera->CullingMask = LayerMask::Of({miniMapLayerNumber});
    const auto plane = SceneObject::Create("MapPlane");
    plane->SetLayer(miniMapLayerNumber);
    plane->SetPosition(WorldSpace->Object().LocalPosition());
    // The mesh is 10 metres a side, so a rectangle 3000 metres wide needs a scale of 300.
    plane->SetLocalScale({WorldSpace->Width() / PlaneSize, PlaneThickness, WorldSpace->Height() / PlaneSize});
    plane->AddComponent<MeshRenderer>([&](MeshRenderer& picture) {
        picture.Mesh = Mesh::Plane();
        picture.Shadows = ShadowCasting::Off;
        picture.SetSharedMaterial(minimapMat);
    });
    // The box is given in the mesh's own units, since the plane's scale stretches it as well: 10
    // times 300 again covers 3000 metres.
    plane->AddComponent<BoxCollider>([](BoxCollider& box) { box.SetSize({PlaneSize, 1, PlaneSize}); });
}

Ref<Material> MiniMap::CreateMaterial() {
    const auto material = Material::Create(MapPlaneShader, tintColor);
    material->SetMainTexture(MapTexture);
    material->SetColor(ShaderSpecularColorPropertyName, specularColor);
    material->SetColor(ShaderEmissionPropertyName, emessiveColor);
    return material;
}

void MiniMap::PositionControl() {
    Object().SetPosition(Target->Position().Flat());
}

void MiniMap::RotationControl(Ref<SceneObject> rotatedObject, Ref<SceneObject> sourceObject) {
    // Yaw grows clockwise seen from above, while a positive turn about z runs anticlockwise on
    // screen, so a heading of 90 becomes -90.
    rotatedObject->SetEuler({0, 0, -sourceObject->Euler().y});
}

void MiniMap::FullMapControll() {
    const float size = MiniMapCamera->OrthographicSize;
    const float zoom = Controls::GetAxis(ZoomAxis) * ZoomSpeed;
    // The limit bounds both the camera size and how far the view may reach from the city's centre:
    // a width of 3000 gives 1500 + 1000 = 2500.
    const float limit = WorldSpace->Width() / 2 + AdditionalBorderSize;
    const float newSize = Math::Clamp(size + zoom, MinOrthographicSize, limit);

    const Vec3 drag{InputMap::VirtualInput::Axis(HorizontalScrollAxis), 0,
                    InputMap::VirtualInput::Axis(VerticalScrollAxis)};
    // Scaling by the camera size makes one drag cover the same share of the view at each zoom
    // level. Subtracting it moves the camera against the drag, so the picture follows the finger.
    const Vec3 panned = Object().Position().Flat() - drag * (ScrollSpeed * size);
    const Vec3 centre = WorldSpace->Object().Position().Flat();
    // The larger the view, the less the camera may stray: with a limit of 2500 and a size of 600,
    // it can be 1900 metres from the centre.
    if (Vec3::Distance(panned, centre) <= limit - newSize) {
        Object().SetPosition(panned);
    } else if (zoom > 0 && newSize != limit) {
        // A growing view shrinks the permitted distance by the same amount, so the camera is drawn
        // inwards by that step. Going from 600 to 610 lowers the distance from 1900 to 1890, and
        // the camera moves 10 metres.
        Object().SetPosition(Vec3::MoveTowards(Object().Position(), centre, zoom));
    }
    MiniMapCamera->OrthographicSize = newSize;
}

void MiniMap::WhenAwake() {
    // The number is shared by all maps and looked up once; CreateMapPlane below needs it for the
    // plane and the camera's mask.
    if (miniMapLayerNumber < 0) miniMapLayerNumber = Engine::Layers::ByName(MiniMapLayerName);
    if (!instance) instance = this;
    MiniMapCamera->OrthographicSize = MiniMapOrthographicSize;
    PlayerMark->SetActive(false);
    CreateMapPlane();
}

void MiniMap::EachFrame() {
    // Without a target the full map does not scroll or zoom either.
    if (!Target) return;
    if (IsFullScreen) {
        FullMapControll();
        return;
    }
    PositionControl();
    RotationControl(PlayerIcon->Object(), Target);
    RotationControl(VisibleAreaImage->Object(), GameCamera);
}

}  // namespace Game::MiniMap
