#pragma once

#include "content/scenes/CityStage.h"
#include "packages/events/FeedbackPlayer.h"

namespace Content {

/// Defines the full-screen shaders and installs the blur pass.
void InstallScreenEffects();

/// The sea's murk, the drifting sky, speed lines, and how the picture answers the hero's death and return.
void AddScreenEffects(CityStage& stage);

/// A player on the object that shakes and dazzles the view, by how near the camera is to where it plays.
Engine::Ref<Events::FeedbackPlayer> AddBlastFeedback(Engine::Ref<Engine::SceneObject> object);

}  // namespace Content
