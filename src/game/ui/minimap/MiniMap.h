/*
 * Declares the map's scene references, tuning values and the shared instance through which marks
 * and touch areas reach it. Marks read WorldSpace, Target, IsFullScreen and the camera from here,
 * so changes to these show up in their icons and arrows. Camera sizes are half the height of the
 * view in metres.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace Game::MiniMap {

/// A top-down camera over a picture of the city, shown small in the HUD or as the full map.
class MiniMap : public Engine::Component {
public:
    // Metres added to half the city's width, which lets the full map show some space beyond the
    // city's edge.
    static constexpr float AdditionalBorderSize = 1000.0f;
    static constexpr const char* MiniMapLayerName = "MiniMap";
    static constexpr const char* ShaderSpecularColorPropertyName = "_SpecColor";
    static constexpr const char* ShaderEmissionPropertyName = "_Emission";
    static constexpr const char* HorizontalScrollAxis = "Horizontal_Map";
    static constexpr const char* VerticalScrollAxis = "Vertical_Map";
    static constexpr const char* ZoomAxis = "MapZoom";

    Engine::Ref<Engine::Material> minimapMat;
    Engine::Ref<Engine::SceneObject> Target;  ///< What the small map follows.
    Engine::Ref<Engine::SceneObject> GameCamera;
    Engine::Ref<Engine::Camera> MiniMapCamera;
    Engine::Ref<Engine::Gui::Rectangle> WorldSpace;  ///< Centred on the city, and as large as it in metres.
    Engine::Ref<Engine::Gui::Image> PlayerIcon;
    Engine::Ref<Engine::Gui::Image> VisibleAreaImage;
    Engine::Ref<Engine::Shader> MapPlaneShader;
    // Gives a view 240 metres high; marks also derive their arrow distance from it when they
    // initialise.
    float MiniMapOrthographicSize = 120.0f;
    // The size on opening the full map, after which the player's zoom changes the camera only.
    float FullMapOrthographicSize = 550.0f;
    // Multiplied by the current camera size: at size 550, an axis value of 0.1 moves the map 110
    // metres.
    float ScrollSpeed = 2.0f;
    float ZoomSpeed = 10.0f;
    // Lower bound for the full map's zoom; the small map's size is set directly and may be below
    // it.
    float MinOrthographicSize = 250.0f;
    float MaxOrthographicSize = 1600.0f;
    Engine::Ref<Engine::SceneObject> UserMark;
    // Active on the full map only, since the small map shows the player through PlayerIcon.
    Engine::Ref<Engine::SceneObject> PlayerMark;
    Engine::Ref<Engine::Texture> MapTexture;
    Engine::Vec2 MapTextureResolution{1024, 720};
    // Change it through ChangeMapSize, which also sets the camera size and the player's mark.
    bool IsFullScreen = false;
    Engine::Color tintColor{1, 1, 1, 0.9f};
    Engine::Color specularColor{1, 1, 1, 0.9f};
    Engine::Color emessiveColor{0, 0, 0, 0.9f};

    static Engine::Ref<MiniMap> Instance();
    Engine::Ref<Engine::SceneObject> firstTarget() const;

    // An empty target stops the map's updates until another one is set.
    void SetTarget(Engine::Ref<Engine::SceneObject> newTarget) { Target = newTarget; }
    void ResetTarget();
    void ChangeMapSize(bool fullScreen);
    /// Both take a world offset from the map camera.
    void LocateUserMark(const Engine::Vec3& offset);
    void MarkOnClick(const Engine::Vec3& offset);

    void CreateMapPlane();
    Engine::Ref<Engine::Material> CreateMaterial();
    void PositionControl();
    void RotationControl(Engine::Ref<Engine::SceneObject> rotatedObject, Engine::Ref<Engine::SceneObject> sourceObject);
    void FullMapControll();

    void WhenAwake() override;
    void EachFrame() override;

private:
    static inline Engine::Ref<MiniMap> instance;
    // Negative until the first WhenAwake looks the layer up by name.
    static inline int miniMapLayerNumber = -1;
    // Writes point only when something is hit, so callers must check the result before using it.
    Engine::Ref<Engine::SceneObject> ObjectUnder(const Engine::Vec3& offset, Engine::Vec3& point) const;
};

}  // namespace Game::MiniMap
