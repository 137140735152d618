#pragma once

#include "content/scenes/CityStage.h"

namespace Content {

/// The registry, the language files and the splash scene.
void InstallFoundation();

/// The pool, deferred work, language, sound and the graphics settings.
void AddFoundation(CityStage& stage);

// The parts of the above, which side scenes and the older menus use too.
void AddPoolAndDispatcher(Engine::Ref<Engine::SceneObject> parent);
void AddLocalisation();
void AddPointSounds(Engine::Ref<Engine::SceneObject> parent);
void AddBackgroundMusic(Engine::Ref<Engine::SceneObject> parent);

void AddRadio(CityStage& stage);
void AddAmbience(CityStage& stage);
void AddSettingsScreen(CityStage& stage);
void AddHomeScreen(CityStage& stage);
void BuildSplashScene();

}  // namespace Content
