#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "packages/quests/Quest.h"

namespace Quests {

struct SavedQuest;

/// The quests that the player has been given, oldest first. It sits on the hero and loads the save slot as it wakes:
/// successes and background quests come back as they were, and a mission that was under way starts over, unless it is
/// repeatable: that is dropped, to be offered again.
class QuestJournal : public Engine::Component {
public:
    Engine::Event<Engine::Ref<Quest>> QuestStateChanged;

    /// The player's journal, or none.
    static Engine::Ref<QuestJournal> OfPlayer();

    /// Returns a snapshot, so quests may be deleted while it is walked.
    std::vector<Engine::Ref<Quest>> Quests() const { return quests; }
    Engine::Ref<Quest> Find(const std::string& id) const;
    /// Whether a mission runs, or was lost and has not been cleared away: either leaves the scenery changed.
    bool HasUnsettledMission() const;
    bool CanAccept(const Quest& asset) const;

    /// Starts a copy of the asset and returns it; it takes the place of an ended quest with the same ID. When one
    /// with that ID is still active, that one is returned.
    Engine::Ref<Quest> Give(Engine::Ref<Quest> asset, const std::string& giverId = {});
    void Abandon(Engine::Ref<Quest> quest);
    /// The quest can still be read afterwards, but does nothing more.
    void Delete(Engine::Ref<Quest> quest);
    /// Deletes the failed and abandoned quests, so that they can be tried again.
    void DeleteLost();

    std::string RecordData() const;
    /// Replaces the quests. Damaged data is logged and leaves the journal empty.
    void ApplyData(const std::string& data);

    void WhenAwake() override;
    void WhenDestroyed() override;

private:
    Engine::Ref<Quest> AddCopy(Quest& asset, const std::string& giverId);
    void Start(Engine::Ref<Quest> quest);
    void Restore(SavedQuest& record);
    void DeleteAll();

    std::vector<Engine::Ref<Quest>> quests;
};

// These act on the player's journal. Without one, or without such a quest, they give none or 0 and change nothing.
Engine::Ref<Quest> GiveQuest(Engine::Ref<Quest> asset);
int GetCounter(const std::string& questId, const std::string& counter);
void SetCounter(const std::string& questId, const std::string& counter, int value);

}  // namespace Quests
