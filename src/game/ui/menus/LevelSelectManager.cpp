/*
 * Builds the level buttons on awake and, after a choice, stores the level, opens the loading panel
 * and loads the game scene once the delay has passed. The level number travels through
 * MApplication, as the scene load carries no argument.
 */
#include "game/ui/menus/LevelSelectManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/foundation/registry/GameManager.h"
#include "game/foundation/startup/Constants.h"
#include "game/foundation/startup/MApplication.h"
#include "game/ui/menus/LevelButtonController.h"
#include "game/ui/menus/LevelInfo.h"
#include "game/ui/menus/LevelsProfile.h"
#include "game/ui/menus/MenuPanelManager.h"

using namespace Engine;
using Game::Managers::GameManager;

namespace {

constexpr int FirstLevel = 1;
constexpr float LoadDelay = 0.5f;  ///< Seconds for the loading panel to open.

}  // namespace

void LevelSelectManager::SelectLevel(int level) {
    if (GameManager::ShowDebugs) Log::Info("Selected level = {}", level);
    MApplication::SetCurrentLevel(level);
    MenuPanelManager->OpenPanel(LoadingPanel);
    CallLater(LoadDelay, [this] { LoadLevel(); });
}

void LevelSelectManager::LoadLevel() {
    Scenes::Load(EnumName(Constants::Scenes::Game));
}

void LevelSelectManager::WhenAwake() {
    // On a new profile the first level reads as locked, which would leave nothing to play. The
    // record is read, changed and written back whole, so its star count survives.
    if (LevelInfo first = LevelsProfile::GetLevelInfo(FirstLevel); !first.IsAvailable()) {
        first.SetIsAvailable(true);
        LevelsProfile::SetLevelInfo(FirstLevel, first);
    }
    // Placed after the unlocking, which therefore happens without a template too.
    if (!LevelButtonTemplate) return;
    // Both ends count: 3 gives levels 1, 2 and 3, while 0 gives none.
    for (int level = FirstLevel; level <= LevelsCount; ++level) {
        const auto button = Instantiate(LevelButtonTemplate, Object());
        button->SetLocalScale(Vec3::One);
        button->GetComponent<LevelButtonController>()->Init(Guarded(this, [this](int chosen) { SelectLevel(chosen); }),
                                                            LevelsProfile::GetLevelInfo(level), level);
        // Activated last, so a copy of an inactive template appears with its contents already
        // filled in.
        button->SetActive(true);
    }
}
