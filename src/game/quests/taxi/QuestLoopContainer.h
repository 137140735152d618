#pragma once

#include <memory>
#include <vector>

#include "game/foundation/singletons/GlobalConfig.h"
#include "game/quests/taxi/QuestInfo.h"

namespace Kr::Scripts {

/// The offers of all jobs.
class QuestLoopContainer : public OmbrixEngine::Core::GlobalConfig<QuestLoopContainer> {
public:
    std::vector<std::shared_ptr<QuestInfo>> quests;

    /// Null when there is no such job.
    std::shared_ptr<QuestInfo> Find(QuestType type) const;
};

}  // namespace Kr::Scripts
