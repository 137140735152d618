/*
 * Groups the model, camera, dummy, item position and animation chosen for an entry's preview. It
 * holds data only: an entry that sets nothing gets the Weaponry camera and dummy positions, no
 * item position, no added distance and the Idle animation.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/economy/preview/PrevewAnimationController.h"
#include "game/economy/preview/PreviewPositions.h"

namespace Game::Items {

/// How the preview room presents a catalogue entry.
struct PreviewVariables {
    Engine::Ref<Engine::SceneObject> PreviewModel;
    Shop::PreviewCameraPositions CameraPosition = Shop::PreviewCameraPositions::Weaponry;
    float AdditionalCameraDistance = 0.0f;  ///< Metres.
    Shop::PreviewDummyPositions DummyPosition = Shop::PreviewDummyPositions::Weaponry;
    Shop::PreviewItemPositions ItemPosition = Shop::PreviewItemPositions::None;
    Engine::Vec3 PositionOffset;
    PrevewAnimationController::PreviewAnimType PreviewAnimation = PrevewAnimationController::PreviewAnimType::Idle;
};

}  // namespace Game::Items
