/*
 * Loads the city while a slider follows the progress, then shows a transition and destroys the
 * splash root. LoadGame sets barTarget and EachFrame moves the slider towards it.
 */
#include "game/foundation/startup/SplashScene.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Slider.h"
#include "game/services/ads/AdsConsentController.h"
#include "game/ui/state/TransitionManager.h"

using namespace Engine;
using Kr::Scripts::TransitionManager;

void SplashScene::WhenStarted() {
    // The root has to outlive the scene change, since LoadGame destroys it only after the
    // transition.
    rootObjectSplashScene->KeepAcrossScenes();
    StartRoutine(LoadGame());
}

void SplashScene::EachFrame() {
    // Climbs by one per second at normal speed and never moves back, so even an instant load shows
    // the bar filling.
    if (barTarget > slider->Value()) slider->SetValue(slider->Value() + Time::Delta());
}

Routine SplashScene::LoadGame() {
    constexpr float TransitionSeconds = 1.5f;
    const auto load = Scenes::LoadAsync(CityScene);
    while (!load->IsDone) {
        barTarget = load->Progress;
        co_await NextFrame();
    }
    // The wait below ends only because EachFrame carries the slider up to this goal.
    barTarget = 1;
    while (slider->Value() < 1) co_await NextFrame();

    TransitionManager::Instance()->Show();
    if (const auto consent = AdsConsentController::Instance()) consent->StopAllRoutines();
    co_await Seconds(TransitionSeconds);
    TransitionManager::Instance()->Close();
    Destroy(rootObjectSplashScene);
}
