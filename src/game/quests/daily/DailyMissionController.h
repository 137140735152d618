#pragma once

#include <memory>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/system/DateTime.h"
#include "game/quests/daily/ItemDailyMission.h"
#include "game/ui/kit/BaseBox.h"

namespace OmbrixEngine::UI {
class UIElement;
}  // namespace OmbrixEngine::UI

namespace Kr::Scripts {

class DailyMissionConfig;
struct DailyMissionInfo;

/// Draws, tracks and pays the day's missions. It sits on an object that stays active.
class DailyMissionController
    : public OmbrixEngine::UI::BaseBox<ItemDailyMission, std::shared_ptr<Kr::Scripts::DailyMissionInfo>> {
public:
    using Row = Engine::Ref<OmbrixEngine::UI::BaseItem<std::shared_ptr<Kr::Scripts::DailyMissionInfo>>>;

    Engine::Ref<Kr::Scripts::DailyMissionConfig> DailyMissionConfig;
    Engine::Ref<OmbrixEngine::UI::UIElement> container;
    std::vector<Engine::Ref<Engine::Gui::Toggle>> checkMission;
    Engine::Ref<Engine::Gui::Label> rewardFinalText;
    Engine::Ref<OmbrixEngine::UI::UIElement> layerProgress;
    Engine::Ref<OmbrixEngine::UI::UIElement> layerClaimed;
    Engine::Ref<Engine::Gui::Button> btnClaim;

    const std::vector<std::shared_ptr<Kr::Scripts::DailyMissionInfo>>& DailyMissionInfo() const { return missions; }
    void Toggle();
    void UpdateView();
    void ClaimLast();
    void Claim(Row item);
    void ClaimX2(Row item);
    void Reroll(Row item);
    /// Draws a mission of difficulty `index`; none when nothing is left to draw.
    std::shared_ptr<Kr::Scripts::DailyMissionInfo> RandomMission(int index, const std::string& oldQuest);

    void WhenStarted() override;
    void EachFrame() override;

private:
    bool IsSetOfToday() const;
    void SetUpDay();
    /// False when no usable set is saved.
    bool RestoreSet();
    void DrawSet();
    void TrackProgress(const std::string& questId);
    void SaveSet() const;
    void ShowRows();
    int ClaimedCount() const;
    /// Gives the mission's reward, or 0 when it has been claimed before or is no longer one of today's.
    int MarkClaimed(const std::shared_ptr<Scripts::DailyMissionInfo>& mission);
    void Replace(const std::shared_ptr<Scripts::DailyMissionInfo>& mission);

    std::vector<std::shared_ptr<Kr::Scripts::DailyMissionInfo>> missions;
    Engine::DateTime currentTimeDaily;
};

}  // namespace Kr::Scripts
