#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Event.h"
#include "engine/core/Owned.h"
#include "packages/quests/Messages.h"
#include "packages/quests/QuestPart.h"
#include "packages/quests/QuestState.h"

namespace Quests {

using Actions = std::vector<Engine::Owned<QuestAction>>;
using Contents = std::vector<Engine::Owned<QuestContent>>;

/// A named number of a quest.
struct QuestCounter {
    std::string Name;
    int Value = 0;
    /// While the quest is active, each message of this name adds 1; empty for none.
    std::string CountedMessage;
    std::string CountedParameter;    ///< Empty counts any.
    bool TakesMessageValue = false;  ///< The counter becomes the message's first value, in place of adding 1.
};

/// One step of a quest. On becoming active it runs its actions; it is done when its conditions hold, and then starts
/// the nodes that follow. Without conditions it is done at once, or, if it has dialogue, when that has been heard.
class QuestNode {
public:
    enum class Outcome { None, Success, Failure };

    std::string Id;
    std::string SpeakerId;  ///< The giver who speaks the dialogue. Empty stands for the one who gave the quest.
    Quests::Actions Actions;
    std::vector<Engine::Owned<QuestCondition>> Conditions;
    bool NeedsAllConditions = true;  ///< Otherwise any one will do.
    Contents Hud;                    ///< Shown while the node is active, on the HUD and in the journal.
    Contents Dialogue;
    std::vector<std::string> Next;  ///< IDs of the nodes that become active, side by side, when this is done.
    Outcome Ends = Outcome::None;   ///< How the quest ends when this is done.

    NodeState State() const { return state; }

private:
    friend class Quest;

    NodeState state = NodeState::Inactive;
};

/// A mission as a graph of nodes. Content makes it as an asset; the journal runs a copy of it.
///
///     const auto quest = MakeAsset<Quest>("Clear the docks");
///     quest->Id = "docks";
///     quest->Counters = {{.Name = "Kills", .CountedMessage = "Kill", .CountedParameter = "dock_gang"}};
///     quest->AddNode("start", {"fight", "lost"}).Actions.push_back(spawnTheGang);
///     QuestNode& fight = quest->AddNode("fight");
///     fight.Hud.push_back(BodyText("Defeat the gang: {#Kills}/5"));
///     fight.Conditions.push_back(CounterCondition("Kills", 5));
///     fight.Ends = QuestNode::Outcome::Success;
///     QuestNode& lost = quest->AddNode("lost");
///     lost.Conditions.push_back(MessageCondition("Fail"));
///     lost.Ends = QuestNode::Outcome::Failure;
class Quest : public Engine::Asset {
public:
    std::string Id;
    std::string Title;
    /// Empty for a mission. A quest with a group runs in the background, beside the missions.
    std::string Group;
    std::vector<std::string> Labels;
    std::vector<QuestCounter> Counters;
    std::vector<QuestNode> Nodes;  ///< The first one starts the quest.

    std::vector<std::string> Requires;  ///< IDs of the quests that must have succeeded before this is offered.
    bool Repeatable = false;            ///< Offered again after a success.
    Contents Offer;                     ///< What the giver says; the quest is given afterwards.
    Contents SuccessHud;                ///< Shown for a moment after the success.
    /// Run when the quest ends in any way, abandoning included: the place to put the world back.
    Actions EndActions;

    // Set on a given copy.
    Engine::Ref<Quest> Source;
    std::string GiverId;
    Engine::Event<Engine::Ref<Quest>> StateChanged;

    /// The asset that has this ID, or none.
    static Engine::Ref<Quest> FindAsset(const std::string& id);
    /// Grows with every change to any quest or journal, so that a view can tell when it is stale.
    static int Revision();

    /// The reference is good until the next node is added.
    QuestNode& AddNode(std::string id, std::vector<std::string> next = {});
    /// The ID of the giver who speaks this node.
    const std::string& SpeakerOf(const QuestNode& node) const;
    bool IsMission() const { return Group.empty(); }

    QuestState State() const { return state; }
    /// `Active` starts the first node; any other state stops all nodes.
    void SetState(QuestState next);
    /// Does nothing unless the quest is active. An unknown node is a logged error.
    void SetNodeState(const std::string& nodeId, NodeState next);

    /// 0 for a counter that the quest lacks.
    int Counter(const std::string& name) const;
    /// Adds the counter if need be, and sends `Messages::CounterChanged`.
    void SetCounter(const std::string& name, int value);

    void WhenLoaded() override;

private:
    friend class QuestJournal;

    static void NoteChange();

    Engine::Ref<Quest> MakeCopy();
    void AdoptParts();
    void Resume(const std::vector<NodeState>& nodeStates);
    void Halt();
    void StartCounting();
    void Count(const Message& message);
    void Activate(QuestNode& node);
    void StartConditions(QuestNode& node);
    void Leave(QuestNode& node, NodeState next);
    void Complete(QuestNode& node);
    void Run(const Actions& actions);

    QuestState state = QuestState::WaitingToStart;
    std::string assetId;  ///< The ID of the asset behind a copy; it outlasts changes to `Id` and `Source`.
    bool isListed = false;
};

}  // namespace Quests
