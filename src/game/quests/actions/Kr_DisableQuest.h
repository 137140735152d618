#pragma once

#include "game/quests/actions/IQuestAction.h"

namespace Kr::Scripts {

/// Hides the gangs' on-screen markers, or shows them again.
class Kr_DisableQuest : public IQuestAction {
public:
    bool ridazivi = false;
    bool yakuza = false;

    void Execute() override;
};

}  // namespace Kr::Scripts
