#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/foundation/singletons/Singleton.h"

namespace Quests {
class Quest;
class QuestJournal;
}  // namespace Quests

namespace Kr::Scripts {

/// Hands the hero a mission after a while without one.
class ForceMissionGiver : public OmbrixEngine::Core::Singleton<ForceMissionGiver> {
public:
    std::vector<Engine::Ref<Quests::Quest>> quest;
    float TimeDelay = 60.0f;  ///< Seconds left.

    void GiveQuest();
    Engine::Routine SlowUpdate();

    void WhenEnabled() override;
    void WhenStarted() override;
    void WhenDisabled() override;
    /// Ends the routines that missions run here. The idle check goes on.
    void StopMissionRoutines();
    /// Removes what missions have put below this object.
    void ClearSpawned();

private:
    bool IsHeroBusy() const;

    Engine::Ref<Quests::QuestJournal> _player;
};

}  // namespace Kr::Scripts
