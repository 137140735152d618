#pragma once

#include "engine/core/Ref.h"

namespace Quests {
class QuestAction;
class QuestGiver;
}  // namespace Quests

namespace Kr::Scripts {

/// One step of a mission's action.
class IQuestAction {
public:
    virtual ~IQuestAction() = default;

    /// The action that runs this step; it knows the quest and the node.
    Engine::Ref<Quests::QuestAction> QuestAction() const { return questAction; }
    void SetQuestAction(Engine::Ref<Quests::QuestAction> value) { questAction = value; }
    virtual void Execute() = 0;

private:
    Engine::Ref<Quests::QuestAction> questAction;

protected:
    /// The giver who speaks the node that runs this step; may be none.
    Engine::Ref<Quests::QuestGiver> Speaker() const;
};

}  // namespace Kr::Scripts
