/*
 * Moves texts between the scene and `SaveStore`. Journals share one section with the slot number
 * as key, while savers have a section for each slot, such as "quest slot 1", and their own keys in
 * it. Saving writes the journal first and the savers after it; each saver fetches its text in
 * `WhenStarted`.
 */
#include "packages/quests/SaveSystem.h"

#include "engine/core/Log.h"
#include "engine/storage/RecordJson.h"
#include "engine/storage/SaveStore.h"
#include "packages/quests/QuestJournal.h"

using namespace Engine;

namespace Quests {
namespace {

Ref<SaveSystem> current;

constexpr const char* JournalSection = "quest journals";

std::string SceneryOf(int slot) {
    return fmt::format("quest slot {}", slot);
}

std::optional<std::string> ReadText(const std::string& section, const std::string& key) {
    // `std::get_if` gives null for a null pointer as well as for another type, so a missing entry
    // and one that is not text both come back as no value.
    const auto* text = std::get_if<std::string>(SaveStore::Find(section, key));
    return text ? std::optional(*text) : std::nullopt;
}

}  // namespace

void Saver::WhenStarted() {
    // Set whatever the outcome: a saver without saved text, or with damaged text, is recorded from
    // the next save on.
    hasLoaded = true;
    const auto data = ReadText(SceneryOf(SaveSystem::MainSlot), SlotKey());
    try {
        if (data) ApplyData(*data);
    } catch (const std::exception& error) {
        Log::Warning("The saved state of \"{}\" is damaged ({}); it is left as it is", SlotKey(), error.what());
    }
}

std::string ActiveSaver::RecordData() {
    return RecordJson::Write(Watched && Watched->IsActive());
}

void ActiveSaver::ApplyData(const std::string& data) {
    if (Watched) Watched->SetActive(RecordJson::Read<bool>(data));
}

Ref<SaveSystem> SaveSystem::Current() {
    if (!current) current = FindInScenes<SaveSystem>();
    return current;
}

void SaveSystem::ClearCurrent() {
    current = nullptr;
}

void SaveSystem::SaveToSlot(int slot) {
    const auto journal = QuestJournal::OfPlayer();
    // A journal that has not woken has not loaded its quests yet, and writing it would replace the
    // saved ones with an empty list.
    if (journal && journal->HasWoken()) {
        SaveStore::Set(JournalSection, std::to_string(slot), journal->RecordData());
        if (journal->HasUnsettledMission()) return;
    }
    for (const Ref<Saver>& saver : FindAllInScenes<Saver>(Inactive::Include)) {
        if (!saver->HasLoaded()) continue;
        Shielded(saver.Get(), "saving",
                 [&] { SaveStore::Set(SceneryOf(slot), saver->SlotKey(), saver->RecordData()); });
    }
}

std::optional<std::string> SaveSystem::SavedJournal() {
    return ReadText(JournalSection, std::to_string(MainSlot));
}

void SaveSystem::WhenStarted() {
    current = this;
    if (const auto journal = QuestJournal::OfPlayer()) journal->DeleteLost();
}

void SaveSystem::WhenPaused(bool paused) {
    if (paused) SaveToSlot();
}

void SaveSystem::WhenQuitting() {
    SaveToSlot();
}

}  // namespace Quests
