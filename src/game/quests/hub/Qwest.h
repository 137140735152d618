#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "game/quests/rewards/UniversalReward.h"

namespace Game::MiniMap {
class MarkForMiniMap;
}  // namespace Game::MiniMap

namespace Game::GlobalComponent::Qwest {

class BaseTask;

/// A quest made of a chain of tasks. It owns its tasks and its follow-up quests.
class Qwest : public std::enable_shared_from_this<Qwest> {
public:
    static constexpr int MinCharDialogLength = 2;  ///< Only a longer text is a dialog.

    Qwest() = default;
    explicit Qwest(std::vector<std::shared_ptr<BaseTask>> tasks);
    virtual ~Qwest() = default;

    std::string Name;  ///< The key under which it is saved.
    std::string QwestTitle;
    UniversalReward Rewards;
    bool ShowQwestCompletePanel = false;
    float TimerValue = 0.0f;  ///< Seconds; 0 for no countdown.
    bool RepeatableQuest = false;
    int MMMarkId = -1;  ///< Index among the hub's start marks; -1 for none.
    Engine::Ref<Game::MiniMap::MarkForMiniMap> MarkForMiniMap;
    std::vector<std::shared_ptr<BaseTask>> TasksList;
    std::weak_ptr<Game::GlobalComponent::Qwest::Qwest> ParentQwest;
    std::vector<std::shared_ptr<Game::GlobalComponent::Qwest::Qwest>> QwestTree;
    Engine::Vec3 StartPosition;
    float AdditionalStartPointRadius = 0.0f;
    std::string StartDialog;
    std::string EndDialog;
    int AnaltyicsIdentificator = 0;

    void Init();
    /// No task ends the quest as a success.
    void MoveToTask(std::shared_ptr<BaseTask> task);
    static void StartSelectedDialog(const std::string& dialog);

    std::shared_ptr<BaseTask> GetCurrentTask() const { return currentTask; }
    Engine::Ref<Engine::SceneObject> GetQwestTarget() const;
    std::string GetQwestStatus() const;
    bool IsTimeQwest() const { return TimerValue > 0.0f; }
    std::string TotalStartCountSaveKey() const;

protected:
    std::shared_ptr<BaseTask> currentTask;

private:
    void Complete();

    int totalStartCount = -1;  ///< Not read from the profile yet.
};

}  // namespace Game::GlobalComponent::Qwest
