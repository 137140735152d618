/*
 * Shows the panel, waits half a second, then loads the scene and copies its progress every frame
 * for the slider to display.
 */
#include "game/foundation/startup/AsyncSceneLoader.h"

#include "engine/core/Scene.h"
#include "engine/ui/Slider.h"

using namespace Engine;

void AsyncSceneLoader::LoadScene(const std::string& scene) {
    loading = true;
    progress = 0;
    if (m_Panel) m_Panel->SetActive(true);
    StartRoutine(LoadNewScene(scene));
}

// The name is taken by value because the caller's string may be gone by the time the routine
// resumes.
Routine AsyncSceneLoader::LoadNewScene(std::string scene) {
    constexpr float PanelSeconds = 0.5f;
    co_await Seconds(PanelSeconds);
    const auto load = Scenes::LoadAsync(scene);
    while (!load->IsDone) {
        progress = load->Progress;
        co_await NextFrame();
    }
    if (m_Panel) m_Panel->SetActive(false);
    loading = false;
}

void AsyncSceneLoader::EachFrame() {
    constexpr float Lead = 0.1f;  // A load reports 0.9 at most.
    // The lead fills the bar at the end, 0.9 + 0.1 = 1, and makes it begin at 0.1.
    m_Slider->SetValue(progress + Lead);
}
