/*
 * Runs a quest as a graph of nodes. SetState starts or halts the whole quest, while SetNodeState
 * moves single nodes through Activate, Complete and Leave. A completed node activates its
 * followers within the same call, so one change can run far through the graph before it returns.
 * Actions, conditions and listeners can call back into the quest, so code that follows such a call
 * must look at the state again.
 */
#include "packages/quests/Quest.h"

#include <algorithm>

#include "engine/core/Containers.h"
#include "engine/core/Log.h"

using namespace Engine;

namespace Quests {
namespace {

std::vector<Ref<Quest>> assets;
int revision = 0;

}  // namespace

Ref<Quest> Quest::FindAsset(const std::string& id) {
    const auto found = std::ranges::find_if(assets, [&](const Ref<Quest>& asset) { return asset && asset->Id == id; });
    return found == assets.end() ? nullptr : *found;
}

int Quest::Revision() {
    return revision;
}

void Quest::NoteChange() {
    ++revision;
}

QuestNode& Quest::AddNode(std::string id, std::vector<std::string> next) {
    QuestNode& node = Nodes.emplace_back();
    node.Id = std::move(id);
    node.Next = std::move(next);
    return node;
}

const std::string& Quest::SpeakerOf(const QuestNode& node) const {
    return node.SpeakerId.empty() ? GiverId : node.SpeakerId;
}

void Quest::WhenLoaded() {
    AdoptParts();
    // A copy inherits the mark, and so stays out of the list.
    if (!isListed) assets.push_back(this);
    isListed = true;
}

Ref<Quest> Quest::MakeCopy() {
    // Listing must come first, since the copy takes over isListed. Copied unmarked, it would join
    // the assets when loaded, and FindAsset could return a running quest.
    if (!isListed) WhenLoaded();
    const Ref<Quest> copy = CopyAsset(Ref(this));
    copy->Source = this;
    copy->assetId = Id;
    return copy;
}

void Quest::AdoptParts() {
    const auto adopt = [this](const auto& parts, int nodeIndex) {
        for (const auto& part : parts) {
            part->quest = this;
            part->nodeIndex = nodeIndex;
        }
    };
    adopt(Offer, -1);
    adopt(SuccessHud, -1);
    adopt(EndActions, -1);
    for (int index = 0; index < SizeOf(Nodes); ++index) {
        adopt(Nodes[index].Actions, index);
        adopt(Nodes[index].Conditions, index);
        adopt(Nodes[index].Hud, index);
        adopt(Nodes[index].Dialogue, index);
    }
}

void Quest::SetState(QuestState next) {
    if (next == state) return;
    const bool wasActive = state == QuestState::Active;
    // Halting first keeps the old run's counters and conditions from reacting to the end actions
    // and listeners below. Nodes already done stay Done.
    Halt();
    state = next;
    NoteChange();
    if (wasActive) Run(EndActions);
    if (next == QuestState::Active) StartCounting();

    // A listener's error must not leave the quest active without a node.
    Shielded(this, "a quest's change of state", [this] {
        StateChanged.Raise(this);
        Messages::Send(this, Messages::StateChanged, Id);
    });
    if (next == QuestState::Active && !Nodes.empty()) SetNodeState(Nodes.front().Id, NodeState::Active);
}

void Quest::Halt() {
    Messages::StopListening(this);
    for (QuestNode& node : Nodes) {
        if (node.state == NodeState::Active) Leave(node, NodeState::Inactive);
    }
}

void Quest::Resume(const std::vector<NodeState>& nodeStates) {
    StartCounting();
    // All states are restored before any condition starts: one that holds at once completes its
    // node and activates others, which a later restore would overwrite. Actions are not run again.
    for (std::size_t index = 0; index < Nodes.size(); ++index) Nodes[index].state = nodeStates.at(index);
    for (std::size_t index = 0; index < Nodes.size(); ++index) {
        // The saved state is tested, not the current one, because a node activated earlier in this
        // loop has already started its conditions.
        if (nodeStates[index] == NodeState::Active) StartConditions(Nodes[index]);
    }
}

void Quest::SetNodeState(const std::string& nodeId, NodeState next) {
    const auto node = std::ranges::find(Nodes, nodeId, &QuestNode::Id);
    if (node == Nodes.end()) {
        Log::Error("The quest \"{}\" has no node \"{}\"", Id, nodeId);
        return;
    }
    if (state != QuestState::Active || node->state == next) return;
    switch (next) {
        case NodeState::Active:
            return Activate(*node);
        case NodeState::Done:
            return Complete(*node);
        case NodeState::Inactive:
            return Leave(*node, next);
    }
}

// An action or a condition may end its own node or the whole quest, so each step looks at the node's state again.
void Quest::Activate(QuestNode& node) {
    node.state = NodeState::Active;
    NoteChange();
    Run(node.Actions);
    StartConditions(node);
    if (node.state == NodeState::Active && node.Conditions.empty() && node.Dialogue.empty()) Complete(node);
}

void Quest::StartConditions(QuestNode& node) {
    // All flags are cleared before the first check starts, since a condition may report at once
    // and would otherwise be counted with stale ones.
    for (const auto& condition : node.Conditions) condition->isTrue = false;
    for (const auto& condition : node.Conditions) {
        if (node.state != NodeState::Active) return;
        // The callback holds a reference into Nodes, so no node may be added while conditions are
        // being checked.
        condition->StartChecking([this, &node] {
            if (!node.NeedsAllConditions ||
                std::ranges::all_of(node.Conditions, [](const auto& each) { return each->IsTrue(); })) {
                SetNodeState(node.Id, NodeState::Done);
            }
        });
    }
}

void Quest::Leave(QuestNode& node, NodeState next) {
    node.state = next;
    NoteChange();
    for (const auto& condition : node.Conditions) condition->StopChecking();
}

void Quest::Complete(QuestNode& node) {
    // If a follower ends the quest, the remaining SetNodeState calls do nothing. In the docks
    // example, start completes at once and activates both fight and lost; when fight is done,
    // SetState halts lost.
    Leave(node, NodeState::Done);
    for (const std::string& next : node.Next) SetNodeState(next, NodeState::Active);
    if (node.Ends != QuestNode::Outcome::None && state == QuestState::Active) {
        SetState(node.Ends == QuestNode::Outcome::Success ? QuestState::Successful : QuestState::Failed);
    }
}

void Quest::Run(const Actions& actions) {
    for (const auto& action : actions) {
        Shielded(this, "a quest action", [&] { action->Execute(); });
    }
}

int Quest::Counter(const std::string& name) const {
    const auto counter = std::ranges::find(Counters, name, &QuestCounter::Name);
    return counter == Counters.end() ? 0 : counter->Value;
}

void Quest::SetCounter(const std::string& name, int value) {
    const auto counter = std::ranges::find(Counters, name, &QuestCounter::Name);
    if (counter == Counters.end()) {
        Counters.push_back({name, value});
    } else {
        counter->Value = value;
    }
    // Listeners are told even when the value is unchanged, and after it is stored, so they read
    // the new one.
    NoteChange();
    Messages::Send(this, Messages::CounterChanged, Id, {value});
}

void Quest::StartCounting() {
    for (const QuestCounter& counter : Counters) {
        // Counters may share a message name: a second Listen replaces the first, so Count runs
        // once per message and goes through all counters itself.
        if (!counter.CountedMessage.empty()) Messages::Listen(this, &Quest::Count, counter.CountedMessage);
    }
}

void Quest::Count(const Message& message) {
    // Listeners of SetCounter may add counters, so the loop walks a copy and rereads the current
    // value. With Kills at 2, a matching message makes it 3; with TakesMessageValue, values {7, 1}
    // make it 7, and no values change nothing.
    for (const QuestCounter& counter : std::vector(Counters)) {
        if (counter.CountedMessage != message.Name) continue;
        if (!counter.CountedParameter.empty() && counter.CountedParameter != message.Parameter) continue;
        if (!counter.TakesMessageValue) {
            SetCounter(counter.Name, Counter(counter.Name) + 1);
        } else if (!message.Values.empty()) {
            SetCounter(counter.Name, message.Values.front());
        }
    }
}

}  // namespace Quests
