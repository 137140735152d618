/*
 * Joins the foundation together in two stages. InstallFoundation makes the global registry and
 * registers the language files and scenes by name, while AddFoundation fills a city stage with its
 * managers, sound and quality settings. The pool and localisation helpers stand apart so that
 * other scenes can call them without a whole city stage.
 */
#include "content/foundation/Foundation.h"

#include "content/Content.h"
#include "content/foundation/Globals.h"
#include "content/ui_kit/UiKit.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/system/Application.h"
#include "game/foundation/localisation/LocalizationManager.h"
#include "game/foundation/pool/PoolManager.h"
#include "game/foundation/registry/GameManager.h"
#include "game/foundation/save/Data_Manager.h"
#include "game/foundation/settings/QualityManager.h"
#include "game/foundation/settings/WaitingPanelController.h"
#include "game/foundation/updates/ManagerUpdateDispatcher.h"

namespace Content {

using namespace Engine;

namespace {

// The loader keeps its own copy of the name, since it may run after this call has returned.
// "EnLocalizationFile" is read from languages/EnLocalizationFile.csv, and a file that can't be
// read gives null.
void RegisterLanguageFile(const std::string& name) {
    Resources::Register(name, [name]() -> Ref<Referent> {
        const auto text = Application::ReadGameFile("languages/" + name + ".csv");
        return text ? MakeAsset<TextAsset>(name, *text) : nullptr;
    });
}

void AddQuality(CityStage& stage) {
    stage.AddManager<QualityManager>("Quality");
    // It shows at every start, so it is only a small line, but one that reads over the settings that set it off.
    stage.AddManager<Game::GlobalComponent::Quality::WaitingPanelController>("Waiting")->PanelWaiting =
        Ui::HudLabel(stage.Notices, "Applying settings…", {Ui::Type::Caption.Size, false, Ui::Palette::Text})
            .Place(Ui::At::BottomRight, {0, 4}, {300, 32})
            .Hidden();
}

}  // namespace

void InstallFoundation() {
    // Called for its effect alone: the registry then exists before any scene is registered.
    Globals();
    RegisterLanguageFile("EnLocalizationFile");
    RegisterLanguageFile("RuLocalizationFile");
    Scenes::Register(FirstScene, BuildSplashScene);
    RegisterOlderScenes();
}

void AddPoolAndDispatcher(Ref<SceneObject> parent) {
    parent->AddChild("Pool")->AddComponent<Game::GlobalComponent::PoolManager>();
    parent->AddChild("Dispatcher")->AddComponent<Kr::Scripts::ManagerUpdateDispatcher>();
    parent->AddChild("Game switches")->AddComponent<Game::Managers::GameManager>();
}

// Creates its own root object, so unlike the pool it needs no parent.
void AddLocalisation() {
    SceneObject::Create("Localisation")->AddComponent<Managers::Localization::LocalizationManager>();
}

void AddFoundation(CityStage& stage) {
    AddPoolAndDispatcher(stage.Managers);
    AddLocalisation();
    SceneObject::Create("Play records")->AddComponent<Data_Manager>();
    AddPointSounds(stage.Managers);
    AddBackgroundMusic(stage.Managers);
    AddRadio(stage);
    AddAmbience(stage);
    AddQuality(stage);
}

}  // namespace Content
