/*
 * Declares a component through which callers steer several cameras as if they were one. Its state
 * hangs together: activeCamerasNumber counts the cameras in use from the front of engineCameras,
 * and the last of those carries the far plane and background. The config supplies each camera's
 * share of the distance.
 */
#pragma once

#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "game/camera/RigOrder.h"

class MultiCamerasConfig;

/// A stack of cameras that acts as one: the far ones draw onto a screen at the back of the main one's view.
class MultiCamera : public Engine::Component {
public:
    static constexpr int HookOrder = Game::Character::RigOrder::Parts;

    static constexpr float DefaultNearFarClipPlan = 0.3f;    ///< Metres.
    static constexpr float ScreenHorizontalOffset = 0.5f;    ///< Metres between the screen and the main far plane.
    static constexpr float ScreenVerticalOffset = -0.0032f;  ///< Per metre of distance.

    // Turns a full angle in degrees into half of it in radians, as std::tan needs: 60 becomes
    // about 0.524.
    static constexpr float ToHalfRadians = Engine::Math::Pi / 360;

    std::vector<Engine::Ref<Engine::Camera>> engineCameras;  ///< The main camera first.
    // May be null, in which case placing, scaling and showing it are skipped.
    Engine::Ref<Engine::SceneObject> screen;

    float fieldOfView() const;
    void SetFieldOfView(float degrees);
    float nearClipPlane() const;
    void SetNearClipPlane(float distance);
    float farClipPlane() const;
    void SetFarClipPlane(float distance) { SetCameraFarClipPlan(distance); }
    bool orthographic() const;
    void SetOrthographic(bool flat);
    float orthographicSize() const;
    void SetOrthographicSize(float halfHeight);
    Engine::ClearMode clearFlags() const;
    void SetClearFlags(Engine::ClearMode flags);
    Engine::Color backgroundColor() const;
    void SetBackgroundColor(Engine::Color color);

    Engine::Frustum CalculateFrustumPlanes() const;
    Engine::Ray ScreenPointToRay(Engine::Vec2 point) const;
    Engine::Vec3 WorldToScreenPoint(Engine::Vec3 point) const;

    void SetMultiCamerasConfig(Engine::Ref<MultiCamerasConfig> config);
    void SetCameraFarClipPlan(float distance);
    void SetDefaultCamera();
    // True when the list holds at least one camera and no null.
    bool CheckCameras() const;

    void WhenAwake() override;

private:
    Engine::Ref<Engine::Camera> LastActiveCamera() const { return engineCameras.at(activeCamerasNumber - 1); }
    void SizeTargetTextures();
    void ShowScreen(bool shown);
    void FitScreenToView();

    Engine::Ref<Engine::Camera> mainCamera;
    // Stays at 1 or more, so that LastActiveCamera has an entry to return.
    int activeCamerasNumber = 1;
    // Set before more than one camera becomes active, and read only in that state.
    Engine::Ref<MultiCamerasConfig> lastConfig;
    // Taken from the display on waking; it gives the screen its width from its height.
    float aspectRatio = 1.0f;
};
