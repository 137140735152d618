/*
 * Splits one long view between several cameras, each covering a slice of depth, and answers for
 * them as one camera. Projection and screen rays come from the main camera, while the far
 * distance, clear mode and background belong to the last active one. SetMultiCamerasConfig chooses
 * how many cameras run, and SetCameraFarClipPlan then deals out the distance. WhenAwake has to run
 * first, because it sets the main camera that the other methods use.
 */
#include "game/camera/MultiCamera.h"

#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "game/camera/MultiCamerasConfig.h"

using namespace Engine;

namespace {

constexpr float SliceOverlap = 3;  ///< Metres.
/// Each further camera draws this many times fewer pixels across than the one before it.
constexpr int ResolutionStep = 4;

}  // namespace

void MultiCamera::WhenAwake() {
    // An empty list makes at() throw here, before anything uses mainCamera.
    mainCamera = engineCameras.at(0);
    SizeTargetTextures();
    SetDefaultCamera();
}

float MultiCamera::fieldOfView() const {
    return mainCamera->FieldOfView;
}

void MultiCamera::SetFieldOfView(float degrees) {
    for (int i = 0; i < activeCamerasNumber; ++i) engineCameras.at(i)->FieldOfView = degrees;
    FitScreenToView();
}

float MultiCamera::nearClipPlane() const {
    return mainCamera->NearPlane;
}

void MultiCamera::SetNearClipPlane(float distance) {
    mainCamera->NearPlane = distance;
}

float MultiCamera::farClipPlane() const {
    return LastActiveCamera()->FarPlane;
}

bool MultiCamera::orthographic() const {
    return mainCamera->Orthographic;
}

void MultiCamera::SetOrthographic(bool flat) {
    mainCamera->Orthographic = flat;
}

float MultiCamera::orthographicSize() const {
    return mainCamera->OrthographicSize;
}

void MultiCamera::SetOrthographicSize(float halfHeight) {
    mainCamera->OrthographicSize = halfHeight;
}

ClearMode MultiCamera::clearFlags() const {
    return LastActiveCamera()->Clear;
}

void MultiCamera::SetClearFlags(ClearMode flags) {
    LastActiveCamera()->Clear = flags;
}

Color MultiCamera::backgroundColor() const {
    return LastActiveCamera()->Background;
}

void MultiCamera::SetBackgroundColor(Color color) {
    LastActiveCamera()->Background = color;
}

Frustum MultiCamera::CalculateFrustumPlanes() const {
    return mainCamera->ViewFrustum();
}

Ray MultiCamera::ScreenPointToRay(Vec2 point) const {
    return mainCamera->ScreenRay(point);
}

Vec3 MultiCamera::WorldToScreenPoint(Vec3 point) const {
    return mainCamera->WorldToScreen(point);
}

void MultiCamera::SetMultiCamerasConfig(Ref<MultiCamerasConfig> config) {
    if (!config) {
        Log::Error("Trying set null as config");
        return;
    }
    // These belong to the last active camera, which may be another one once activeCamerasNumber
    // changes, so they are read first and handed on afterwards.
    const float viewDistance = farClipPlane();
    const ClearMode clear = clearFlags();
    const Color background = backgroundColor();

    lastConfig = config;
    activeCamerasNumber = Math::ClampInt(config->CamerasNumber, 1, SizeOf(engineCameras));
    ShowScreen(activeCamerasNumber > 1);
    for (int i = 1; i < SizeOf(engineCameras); ++i) engineCameras[i]->SetEnabled(i < activeCamerasNumber);
    // Only the last active camera keeps a full clear; it gets the saved mode back below.
    for (int i = 0; i < activeCamerasNumber - 1; ++i) engineCameras[i]->Clear = ClearMode::DepthOnly;

    SetClearFlags(clear);
    SetBackgroundColor(background);
    SetCameraFarClipPlan(viewDistance);
}

void MultiCamera::SetCameraFarClipPlan(float distance) {
    if (activeCamerasNumber < 2) {
        mainCamera->FarPlane = distance;
    } else {
        float reach = 0;
        for (int i = 0; i < activeCamerasNumber; ++i) {
            engineCameras[i]->NearPlane = reach - SliceOverlap;
            // Shares of 0.1 and 0.9 of 1000 metres end the main camera's slice at 100 and give the
            // second one 97 to 1000.
            reach += lastConfig->GetFarClipPlan(i + 1) * distance;
            engineCameras[i]->FarPlane = reach;
        }
        const float back = mainCamera->FarPlane;
        // With the main far plane at 100, the screen stands at z 99.5, inside the view, and 0.32
        // lower.
        if (screen) screen->SetLocalPosition({0, back * ScreenVerticalOffset, back - ScreenHorizontalOffset});
        FitScreenToView();
    }
    // Replaces the negative near plane that the loop gives the main camera, and also any value set
    // through SetNearClipPlane.
    mainCamera->NearPlane = DefaultNearFarClipPlan;
}

void MultiCamera::SetDefaultCamera() {
    for (const Ref<Camera>& camera : engineCameras) camera->SetEnabled(camera == mainCamera);
    activeCamerasNumber = 1;
    mainCamera->Clear = ClearMode::Sky;
    ShowScreen(false);
}

bool MultiCamera::CheckCameras() const {
    return !engineCameras.empty() && !Contains(engineCameras, nullptr);
}

void MultiCamera::SizeTargetTextures() {
    aspectRatio = Screen::Aspect();
    int width = Screen::Width();
    int height = Screen::Height();
    for (int i = 1; i < SizeOf(engineCameras); ++i) {
        // 1920 by 1080 becomes 480 by 270, then 120 by 67. The lower limit keeps a long stack from
        // reaching size zero.
        width = std::max(1, width / ResolutionStep);
        height = std::max(1, height / ResolutionStep);
        engineCameras[i]->Target->Resize(width, height);
    }
}

void MultiCamera::ShowScreen(bool shown) {
    if (screen) screen->SetActive(shown);
}

void MultiCamera::FitScreenToView() {
    if (!screen || !screen->IsActive()) return;
    // The height of the view at the screen's depth: 60 degrees and z 99.5 give about 114.9.
    const float height = 2 * screen->LocalPosition().z * std::tan(fieldOfView() * ToHalfRadians);
    screen->SetLocalScale({height * aspectRatio, height, 1});
}
