/*
 * Declares a list row for one shared mission record, whose public widget references are refreshed
 * together whenever setData is called.
 */
#pragma once

#include <memory>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "game/quests/daily/DailyMissionInfo.h"
#include "game/ui/kit/BaseItem.h"

namespace Kr::Scripts {

/// Shows one daily mission.
class ItemDailyMission : public OmbrixEngine::UI::BaseItem<std::shared_ptr<DailyMissionInfo>> {
public:
    Engine::Ref<Engine::Gui::Label> nameLabel;
    Engine::Ref<Engine::Gui::Label> desLabel;
    Engine::Ref<Engine::Gui::Label> rewardLabel;
    Engine::Ref<Engine::Gui::Label> progressLabel;
    Engine::Ref<Engine::Gui::Slider> slideProgress;
    // Can be pressed while the record has fewer than MaxRerolls rerolls.
    Engine::Ref<Engine::Gui::Button> btnReroll;
    // Shares the row with the two layers below; setData leaves one of the three on.
    Engine::Ref<Engine::SceneObject> claimedLayer;
    Engine::Ref<Engine::SceneObject> layerCompleted;
    Engine::Ref<Engine::SceneObject> layerProgress;

    void setData(std::shared_ptr<DailyMissionInfo> info) override;
};

}  // namespace Kr::Scripts
