#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace Quests {

class Quest;
class QuestNode;

/// What actions, contents and conditions share: they know the quest and node that hold them.
class QuestPart : public Engine::Referent {
public:
    Engine::Ref<Quest> GetQuest() const { return quest; }
    /// Null for a part of the quest as a whole, such as its offer.
    QuestNode* GetNode() const;

private:
    friend class Quest;

    Engine::Ref<Quest> quest;
    int nodeIndex = -1;
};

/// Something that a quest does.
class QuestAction : public QuestPart {
public:
    /// An error in it is logged, and the quest goes on.
    virtual void Execute() {}
};

/// Something that a quest shows: on the HUD, in the journal or as lines of a conversation.
class QuestContent : public QuestPart {
public:
    /// The text as it reads now.
    virtual std::string RuntimeText() const { return {}; }
    /// The lines of a conversation. By default the text is the only one.
    virtual std::vector<std::string> GetQuestContents() const;
    /// What runs after those lines; see `RunScript`.
    virtual std::string GetCompleteScript() const { return {}; }
};

/// Something that an active node waits for. An override of `StartChecking` or `StopChecking` calls the base first.
class QuestCondition : public QuestPart {
public:
    virtual void StartChecking(std::function<void()> trueAction);
    virtual void StopChecking();

    /// Stops checking and calls the action. It does nothing unless the condition is being checked.
    void SetTrue();
    bool IsTrue() const { return isTrue; }

private:
    friend class Quest;

    std::function<void()> whenTrue;
    bool isTrue = false;
};

}  // namespace Quests
