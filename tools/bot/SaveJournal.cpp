/*
 * Checks the saves on disk against a journal file, then keeps that file in step with the game's
 * commits. Check opens the store by itself, compares, closes it and starts the journal afresh.
 * Follow hooks two handlers into the commit phase: the first writes the coming values to the
 * pending file, the second renames that file over the journal. Both work from `committed`, the
 * text that the journal holds now.
 */
#include "bot/SaveJournal.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Frame.h"
#include "engine/storage/SaveStore.h"
#include "engine/system/Application.h"

namespace Bot {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

/// All the values as one line of JSON, the same for the same values. Bytes that are not text are replaced on both
/// sides alike.
std::string Snapshot() {
    nlohmann::json values = nlohmann::json::array();
    SaveStore::ForEach([&values](const std::string& section, const std::string& key, const StoredValue& value) {
        // An entry is a [section, key, value] triple; Differences relies on that order.
        std::visit([&](const auto& held) { values.push_back({section, key, held}); }, value);
    });
    return values.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

/// A kill leaves either the old file or the new one, never half of one.
void WriteWhole(const fs::path& file, const std::string& text) {
    const fs::path part = file.string() + ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushed by hand, since the stream's destructor would swallow a failed write and the
        // rename would then put a damaged file in place.
        if (!out.flush()) throw std::runtime_error("Cannot write " + part.string());
    }
    fs::rename(part, file);
}

/// The keys whose values differ, for the message.
std::string Differences(const std::string& found, const std::string& expected) {
    std::map<std::string, std::string> was;
    for (const auto& entry : nlohmann::json::parse(expected)) {
        was[entry[0].get<std::string>() + "/" + entry[1].get<std::string>()] = entry[2].dump();
    }
    std::string listed;
    int count = 0;
    const auto add = [&](const std::string& key, const std::string& now, const std::string& before) {
        // The count goes on after the listing stops: 12 differing keys give "12 keys differ" and 8
        // lines.
        if (++count <= 8)
            listed += fmt::format("\n  {}: {} instead of {}", key, now.substr(0, 80), before.substr(0, 80));
    };
    for (const auto& entry : nlohmann::json::parse(found)) {
        const std::string key = entry[0].get<std::string>() + "/" + entry[1].get<std::string>();
        const auto before = was.find(key);
        if (before == was.end()) {
            add(key, entry[2].dump(), "nothing");
        } else {
            if (before->second != entry[2].dump()) add(key, entry[2].dump(), before->second);
            // What is matched is taken out, so the keys left at the end are those that the saves
            // have lost.
            was.erase(before);
        }
    }
    for (const auto& [key, value] : was) add(key, "nothing", value);
    return fmt::format("{} keys differ:{}", count, listed);
}

}  // namespace

// `pending` is built from `file`, not from the parameter, which has been moved from by then. That
// needs `file` to be declared first.
SaveJournal::SaveJournal(fs::path journalFile) : file(std::move(journalFile)), pending(file.string() + ".pending") {}

void SaveJournal::Check(const fs::path& folder) {
    SaveStore::Open(folder);
    committed = Snapshot();
    SaveStore::ForEach([this](const auto&, const auto&, const auto&) { ++found; });
    SaveStore::Close();

    const auto recorded = Application::ReadFile(file);
    const auto recordedPending = Application::ReadFile(pending);
    // Without a journal anything is accepted. A missing pending file is an empty optional, which
    // equals no text, so then only the journal itself can match.
    if (recorded && committed != *recorded && committed != recordedPending) {
        throw std::runtime_error("The saves are not those of the last finished frame: " +
                                 Differences(committed, *recorded));
    }
    beingCommitted = recorded && committed != *recorded;
    // The journal is replaced before the pending file goes. The other way round, a kill between
    // the two could leave new saves beside an old journal, and the next check would throw.
    WriteWhole(file, committed);
    fs::remove(pending);
}

// The handlers hold `this`, so the journal must stay where it is for as long as frames run.
void SaveJournal::Follow() {
    Frame::Join(
        Phase::Commit, [this] { BeforeCommit(); }, -1);
    Frame::Join(
        Phase::Commit, [this] { AfterCommit(); }, 1);
}

void SaveJournal::BeforeCommit() {
    pendingValues = Snapshot();
    // A frame that changes no value touches no file, and AfterCommit then returns at once.
    pendingWritten = pendingValues != committed;
    if (pendingWritten) WriteWhole(pending, pendingValues);
}

void SaveJournal::AfterCommit() {
    if (!pendingWritten) return;
    fs::rename(pending, file);
    committed = std::move(pendingValues);
    pendingWritten = false;
}

}  // namespace Bot
