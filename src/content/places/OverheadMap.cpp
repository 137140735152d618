/*
 * Sets up a map made by an orthographic camera that looks down on a picture of the city lying deep
 * under the ground, and a widget that shows what the camera sees. AddOverheadMap has to run first,
 * because ShowOverheadMap looks up the map and takes the camera's texture. The camera starts
 * switched off, and a MapView on the widget runs it while the widget is enabled.
 */
#include "content/places/OverheadMap.h"

#include "content/city/CityMap.h"
#include "content/city/CityPlan.h"
#include "content/places/OverheadMap.h"
#include "content/world/WorldLayers.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/ui/TextureImage.h"
#include "game/ui/minimap/MarkForMiniMap.h"
#include "game/ui/minimap/MiniMap.h"
#include "game/ui/minimap/TouchPadForUserMark.h"
#include "game/ui/minimap/ZoomPinch.h"

namespace Content {

using namespace Engine;
using Game::MiniMap::MarkForMiniMap;
using Game::MiniMap::MiniMap;

namespace {

// The city spans 0 to CityPlan::Size on x and z, so its centre is at half of that.
constexpr Vec3 CityCentre{CityPlan::Size / 2, 0, CityPlan::Size / 2};
constexpr float PictureDepth = 200;  ///< Metres under the ground.
constexpr int Pixels = 1024;

/// Runs the map's camera only while its picture shows, and opens it on the whole city.
class MapView : public Component {
public:
    Ref<MiniMap> Map;

    void WhenEnabled() override {
        Map->MiniMapCamera->SetEnabled(true);
        // The camera hangs under this object, so moving it back undoes any scrolling from the last
        // time the map was open. The zoom is not touched here.
        Map->Object().SetPosition(CityCentre);
    }
    void WhenDisabled() override {
        // Both are checked because the map or its camera may be gone before the picture when a
        // scene is torn down.
        if (Map && Map->MiniMapCamera) Map->MiniMapCamera->SetEnabled(false);
    }
};

Ref<Camera> AddMapCamera(SceneObject& rig) {
    const auto camera =
        rig.AddChild("Camera", Vec3::Down * (PictureDepth / 2), Quat::FromEuler(90, 0, 0))->AddComponent<Camera>();
    camera->Orthographic = true;
    camera->FarPlane = PictureDepth;
    camera->Clear = ClearMode::Color;
    camera->Background = Ui::Palette::Well;
    camera->Target = RenderTexture::Create("Overhead map", Pixels, Pixels);
    camera->SetEnabled(false);
    return camera;
}

}  // namespace

void AddOverheadMap(CityStage& stage) {
    const auto map = stage.AddManager<MiniMap>("Overhead map");
    map->Target = stage.Hero;
    map->GameCamera = stage.MainCamera;
    map->MiniMapCamera = AddMapCamera(map->Object());
    // Counted from the centre, half the city's width reaches its edge on either side.
    map->FullMapOrthographicSize = CityPlan::Size / 2;
    // The keys move the view, where a drag would move the picture.
    map->ScrollSpeed = -0.02f;
    map->ZoomSpeed = -10;

    const auto space = SceneObject::Create("Map space");
    map->WorldSpace = space->AddComponent<Gui::Rectangle>();
    map->WorldSpace->SetSize({CityPlan::Size, CityPlan::Size});
    // Pitched by the same 90 degrees as the camera, so that the picture lies flat across its view.
    space->SetPose(CityCentre + Vec3::Down * PictureDepth, Quat::FromEuler(90, 0, 0));

    map->MapPlaneShader = Shader::Find("Unlit");
    map->MapTexture = CityMapPicture();
    map->tintColor = Color::White;
    map->minimapMat = map->CreateMaterial();

    map->UserMark = stage.Managers->AddChild("User mark");
    // Out of sight until the player first places it.
    map->UserMark->SetActive(false);
    map->UserMark->AddComponent<MarkForMiniMap>()->IconImage = Ui::BadgeSprite(Ui::Icon::Pin, Ui::Palette::Danger);
    map->PlayerMark = stage.Managers->AddChild("Player mark");
    map->PlayerMark->AddComponent<MarkForMiniMap>()->IconImage =
        Ui::BadgeSprite(Ui::Icon::Pointer, Ui::Palette::Accent);
    // The HUD has a map of its own, so the small form's two pointers stay out of sight.
    map->PlayerIcon = Ui::Picture(stage.Marks, Ui::Icon::Pointer, 32).Hidden();
    map->VisibleAreaImage = Ui::Picture(stage.Marks, Ui::Icon::Up, 32).Hidden();
}

void ShowOverheadMap(Ui::Parent parent) {
    const auto map = FindInScenes<MiniMap>(Inactive::Include);
    const auto picture = Ui::Make<Gui::TextureImage>(parent, "Overhead map").Stretch();
    // The widget shows the camera's own texture, so several widgets would share one view and one
    // scroll position.
    picture->Texture = map->MiniMapCamera->Target;
    // Without this the touch pad and the pinch zoom below would get no input from the picture.
    picture->TakesPointer = true;
    picture.Add<Game::MiniMap::TouchPadForUserMark>()->MainRect = picture->GetComponent<Gui::Rectangle>();
    picture.Add<Game::MiniMap::ZoomPinch>();
    picture.Add<MapView>()->Map = map;
}

}  // namespace Content
