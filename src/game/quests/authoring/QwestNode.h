#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Forward.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/quests/authoring/TypeQwest.h"
#include "game/quests/rewards/UniversalReward.h"

namespace Game::MiniMap {
class MarkForMiniMap;
}  // namespace Game::MiniMap

namespace Game::GlobalComponent::Qwest {

class BaseTask;
class Qwest;

/// Describes a quest in the scene. Its children are its tasks and its follow-up quests.
class QwestNode : public Engine::Component {
public:
    TypeQwest typeQwest{};
    int indexQwest = 0;
    std::string QwestTitle;
    UniversalReward Rewards;
    bool ShowQwestCompletePanel = false;
    float TimerValue = 0.0f;  ///< Seconds; 0 for no countdown.
    bool RepeatableQuest = false;
    Engine::Ref<Game::MiniMap::MarkForMiniMap> MMMark;  ///< One of the hub's start marks.
    std::string StartDialog;
    std::string EndDialog;
    Engine::Ref<Engine::SceneObject> StartPosition;  ///< None stands for this object.
    float AdditionalPointRadius = 0.0f;
    int AnaltyicsIdentificator = -1;  ///< Negative until numbered.
    bool IsDebug = false;
    Engine::Color color;

    std::shared_ptr<Qwest> ToPo();
    virtual std::shared_ptr<Qwest> GetTask(std::vector<std::shared_ptr<BaseTask>> tasks, int markid);
};

}  // namespace Game::GlobalComponent::Qwest
