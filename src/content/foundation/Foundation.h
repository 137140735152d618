#pragma once

#include "content/scenes/CityStage.h"
#include "content/ui_kit/UiKit.h"
#include "game/foundation/audio/SoundManager.h"

class LocalSoundManager;

namespace Game::GlobalComponent {
class MusicList;
}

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

/// A slider from 0 to 1 named "<name> volume", which shows and sets one kind of sound.
void AddVolumeSlider(Ui::Parent rows, const std::string& name, Game::Managers::SoundManager::SoundType type,
                     Engine::Ref<LocalSoundManager> sound, void (LocalSoundManager::*set)(float));
/// The privacy gate, the menu and the benchmark.
void RegisterOlderScenes();

/// The radio's stations and their tracks.
Engine::Ref<Game::GlobalComponent::MusicList> RadioStations();
void AddRadio(CityStage& stage);
void AddAmbience(CityStage& stage);
void AddSettingsScreen(CityStage& stage);
/// Cheats for developers, behind a key.
void AddDebugPanel(CityStage& stage);
void AddHomeScreen(CityStage& stage);
void BuildSplashScene();

}  // namespace Content
