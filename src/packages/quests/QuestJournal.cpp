/*
 * Keeps the player's own copies of quest assets, from giving to saving and loading. Given and
 * restored quests both enter through `AddCopy` and leave through `Delete`, and both methods note a
 * change because the list itself has changed. `Give` starts its copy at once. `Restore` either
 * starts a copy afresh after a delay or puts the saved counters, state and nodes back without
 * starting it.
 */
#include "packages/quests/QuestJournal.h"

#include <algorithm>
#include <map>

#include "engine/core/Containers.h"
#include "engine/core/Log.h"
#include "engine/storage/RecordJson.h"
#include "packages/quests/QuestGiver.h"
#include "packages/quests/SaveSystem.h"

using namespace Engine;

namespace Quests {

// Counters go by name and nodes by ID, so a record still fits an asset whose nodes have changed
// places.
struct SavedQuest {
    std::string AssetId;
    std::string Id;
    std::string GiverId;
    QuestState State = QuestState::WaitingToStart;
    std::map<std::string, int> Counters;
    std::map<std::string, NodeState> Nodes;
};
// A member left out of this list is invisible to code that works through Boost.Describe.
BOOST_DESCRIBE_STRUCT(SavedQuest, (), (AssetId, Id, GiverId, State, Counters, Nodes))

namespace {

Ref<QuestJournal> playerJournal;

bool IsLost(const Quest& quest) {
    return quest.State() == QuestState::Failed || quest.State() == QuestState::Abandoned;
}

Ref<Quest> FindPlayerQuest(const std::string& id) {
    const auto journal = QuestJournal::OfPlayer();
    return journal ? journal->Find(id) : nullptr;
}

/// Some givers get a new ID in every run, so a saved one is trusted only while its giver still has the quest.
std::string PresentGiverId(const Quest& quest) {
    // The saved giver wins if it still has the quest. Otherwise the last giver found with it is
    // taken: with "a" saved and the quest now at "b" and "c", found in that order, the result is
    // "c". If nobody has it, "a" stays.
    std::string id = quest.GiverId;
    for (const Ref<QuestGiver>& giver : FindAllInScenes<QuestGiver>(Inactive::Include)) {
        if (!Contains(giver->Quests, quest.Source)) continue;
        id = giver->Id;
        if (id == quest.GiverId) break;
    }
    return id;
}

}  // namespace

Ref<QuestJournal> QuestJournal::OfPlayer() {
    if (!playerJournal) playerJournal = FindInScenes<QuestJournal>();
    return playerJournal;
}

Ref<Quest> QuestJournal::Find(const std::string& id) const {
    const auto found = std::ranges::find_if(quests, [&](const Ref<Quest>& quest) { return quest->Id == id; });
    return found == quests.end() ? nullptr : *found;
}

bool QuestJournal::HasUnsettledMission() const {
    return std::ranges::any_of(quests, [](const Ref<Quest>& quest) {
        return quest->IsMission() && (quest->State() == QuestState::Active || IsLost(*quest));
    });
}

bool QuestJournal::CanAccept(const Quest& asset) const {
    const auto hasSucceeded = [this](const std::string& id) {
        const Ref<Quest> quest = Find(id);
        return quest && quest->State() == QuestState::Successful;
    };
    // A quest that failed or was abandoned blocks its ID until it is deleted, even if it is
    // repeatable; only a success can be repeated in place. The required quests must still be in
    // the journal as successes, so deleting one closes what depends on it.
    const bool isFree = !Find(asset.Id) || (asset.Repeatable && hasSucceeded(asset.Id));
    return isFree && std::ranges::all_of(asset.Requires, hasSucceeded);
}

Ref<Quest> QuestJournal::Give(Ref<Quest> asset, const std::string& giverId) {
    const Ref<Quest> earlier = Find(asset->Id);
    if (earlier && earlier->State() == QuestState::Active) return earlier;
    Delete(earlier);
    const Ref<Quest> quest = AddCopy(*asset, giverId);
    Start(quest);
    return quest;
}

Ref<Quest> QuestJournal::AddCopy(Quest& asset, const std::string& giverId) {
    const Ref<Quest> quest = asset.MakeCopy();
    quest->GiverId = giverId;
    quest->StateChanged.Add(this, [this](Ref<Quest> changed) { QuestStateChanged.Raise(changed); });
    quests.push_back(quest);
    Quest::NoteChange();
    return quest;
}

void QuestJournal::Start(Ref<Quest> quest) {
    // The news goes out while the quest still waits. A listener may change its state in the
    // meantime, hence the check that follows.
    Shielded(this, "the news of a quest", [&] { Messages::Send(quest, Messages::NewQuest, quest->Id); });
    if (quest->State() == QuestState::WaitingToStart) quest->SetState(QuestState::Active);
}

void QuestJournal::Abandon(Ref<Quest> quest) {
    if (quest && quest->State() == QuestState::Active) quest->SetState(QuestState::Abandoned);
}

// The copy is not destroyed: reward panels and reports go on reading quests that have left the journal.
void QuestJournal::Delete(Ref<Quest> quest) {
    // A quest that is not in this journal, or was deleted before, is left untouched.
    if (!quest || !RemoveFirst(quests, quest)) return;
    quest->Halt();
    // A quest that has ended keeps its result for those who still read it. One that was waiting
    // becomes disabled, which also stops the delayed start in `Restore`.
    if (quest->state == QuestState::Active || quest->state == QuestState::WaitingToStart)
        quest->state = QuestState::Disabled;
    Quest::NoteChange();
}

void QuestJournal::DeleteLost() {
    for (const Ref<Quest>& quest : Quests()) {
        if (IsLost(*quest)) Delete(quest);
    }
}

void QuestJournal::DeleteAll() {
    for (const Ref<Quest>& quest : Quests()) Delete(quest);
}

std::string QuestJournal::RecordData() const {
    std::vector<SavedQuest> records;
    for (const Ref<Quest>& quest : quests) {
        // Lost quests are left out, so after loading their IDs are free again.
        if (IsLost(*quest)) continue;
        SavedQuest record{quest->assetId, quest->Id, quest->GiverId, quest->State()};
        for (const QuestCounter& counter : quest->Counters) record.Counters[counter.Name] = counter.Value;
        for (const QuestNode& node : quest->Nodes) record.Nodes[node.Id] = node.State();
        records.push_back(std::move(record));
    }
    return RecordJson::Write(records);
}

void QuestJournal::ApplyData(const std::string& data) {
    DeleteAll();
    try {
        // The whole text is read before the first `Restore`, so data that does not fit leaves no
        // half-filled journal.
        for (SavedQuest& record : RecordJson::Read<std::vector<SavedQuest>>(data)) Restore(record);
    } catch (const RecordJson::Mismatch& error) {
        Log::Warning("The saved quests are damaged ({}); the journal starts empty", error.what());
    }
}

void QuestJournal::Restore(SavedQuest& record) {
    const Ref<Quest> asset = Quest::FindAsset(record.AssetId);
    if (!asset) {
        Log::Warning("The saved quest \"{}\" no longer exists", record.AssetId);
        return;
    }
    const bool wasUnderWay = record.State == QuestState::Active && asset->IsMission();
    // These begin at once, with a clock or a fight, and the hero is no longer where they were given.
    if (wasUnderWay && asset->Repeatable) return;

    const Ref<Quest> quest = AddCopy(*asset, record.GiverId);
    // The ID of a copy can differ from its asset's, and `Find` goes by the copy's.
    quest->Id = record.Id;

    // Such a quest keeps the asset's counters and nodes; the saved ones are not applied, since it
    // starts from the beginning.
    if (wasUnderWay || record.State == QuestState::WaitingToStart) {
        // Its enemies and markers went with the last run. Its first actions need the scene to have started.
        constexpr float SettlingTime = 0.5f;
        CallLater(SettlingTime, [this, quest] {
            // Within the delay the quest may have been deleted or started by other means; then
            // nothing is left to do.
            if (quest->State() != QuestState::WaitingToStart) return;
            quest->GiverId = PresentGiverId(*quest);
            Start(quest);
        });
        return;
    }

    // Counters come before `Resume`, so that a `CounterCondition` that begins checking there would
    // compare the saved values.
    for (const auto& [name, value] : record.Counters) quest->SetCounter(name, value);
    quest->state = record.State;
    if (record.State == QuestState::Active) {
        std::vector<NodeState> nodeStates;
        // The states follow the order of the quest's nodes, not of the record. A node that the
        // record lacks is entered as `Inactive`, the zero value.
        for (const QuestNode& node : quest->Nodes) nodeStates.push_back(record.Nodes[node.Id]);
        quest->Resume(nodeStates);
    }
}

void QuestJournal::WhenAwake() {
    playerJournal = this;
    // `Restore` looks up each asset by its ID and drops the quest if none is found, so the assets
    // have to be there first.
    FinishLoadingAssets();
    if (const auto saved = SaveSystem::SavedJournal()) ApplyData(*saved);
}

void QuestJournal::WhenDestroyed() {
    DeleteAll();
}

Ref<Quest> GiveQuest(Ref<Quest> asset) {
    const auto journal = QuestJournal::OfPlayer();
    return journal ? journal->Give(asset) : nullptr;
}

int GetCounter(const std::string& questId, const std::string& counter) {
    const Ref<Quest> quest = FindPlayerQuest(questId);
    return quest ? quest->Counter(counter) : 0;
}

void SetCounter(const std::string& questId, const std::string& counter, int value) {
    if (const Ref<Quest> quest = FindPlayerQuest(questId)) quest->SetCounter(counter, value);
}

}  // namespace Quests
