/*
 * Keeps all saved values in memory and writes the changed ones to a database. Reads never touch
 * the disk; setters alter the map and note the key, and the commit phase of the frame writes what
 * was noted. `Open` locks the folder before it loads, so that two running copies never share a
 * database. Everything lives in the one `saves` object, which `Close` empties.
 */
#include "engine/storage/SaveStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/storage/detail/SaveDatabase.h"
#include "engine/system/Toast.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

using Detail::SaveDatabase;
using Detail::SaveKey;

/// Keeps other copies of the game out of a folder. The system lets go of it when the process ends, however it ends.
class FolderLock {
public:
    explicit FolderLock(const fs::path& folder)
        : file(open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (file < 0) throw StorageError(std::strerror(errno));
        // Only a lock held elsewhere is a refusal; if locking fails for another reason, the game
        // goes on without it.
        if (flock(file, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            // The destructor does not run when a constructor throws, so the file must be closed
            // here.
            close(file);
            throw StorageError("another copy of the game is using it");
        }
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() { close(file); }

private:
    int file;
};

struct Saves {
    std::unique_ptr<FolderLock> Lock;
    std::unique_ptr<SaveDatabase> Database;
    Detail::SaveValues Values;
    std::set<SaveKey> Changed;
    bool CommitDue = false;  ///< After a failed commit, the next change asks for the next try.
    bool Failing = false;
};

Saves saves;

// Without an open database, changes stay in memory only and nothing is queued.
void NoteChange(const SaveKey& key) {
    if (!saves.Database) return;
    saves.Changed.insert(key);
    saves.CommitDue = true;
}

void CommitIfDue() {
    // On quitting a commit is tried even if none is due, which gives changes left by a failed
    // commit one more chance.
    if (saves.CommitDue || Frame::IsQuitting()) SaveStore::Commit();
}

/// Moves the file and its write-ahead log to the first free name, and returns that.
fs::path SetAside(const fs::path& file) {
    fs::path aside;
    // The first pass always makes a name; if the one ending in 1 is taken, 2 is tried, and so on.
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    // The side files must move along: a log left behind would be taken for that of the new
    // database, and the old one would lack its latest changes.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(file.string() + suffix)) fs::rename(file.string() + suffix, aside.string() + suffix);
    }
    return aside;
}

void Load(const fs::path& file) {
    try {
        // The database stays local until everything is read. If reading throws, it is closed
        // before the handler runs, so the files are no longer open when they are renamed.
        auto database = std::make_unique<SaveDatabase>(file);
        saves.Values = database->ReadAll();
        saves.Database = std::move(database);
    } catch (const Detail::DamagedSaves& damage) {
        const fs::path aside = SetAside(file);
        saves.Database = std::make_unique<SaveDatabase>(file);
        Log::Warning("The saved game is damaged ({}). It was kept as {}, and a new game begins.", damage.what(),
                     aside.string());
        Toast::Show("The saved game was damaged and has been set aside. A new game begins.");
    }
}

}  // namespace

void SaveStore::Open(const fs::path& folder) {
    // The static makes sure that the frame calls `CommitIfDue` once, however often a folder is
    // opened.
    [[maybe_unused]] static const bool joined = (Frame::Join(Phase::Commit, CommitIfDue), true);
    Close();
    const auto refuse = [&](const std::string& reason) {
        // Lets go of the lock and of anything half opened, so a failed `Open` leaves the store
        // closed.
        Close();
        throw StorageError(fmt::format("Cannot keep saves in {}: {}.", folder.string(), reason));
    };
    try {
        fs::create_directories(folder);
        saves.Lock = std::make_unique<FolderLock>(folder);
        Load(folder / FileName);
    } catch (const fs::filesystem_error& error) {
        refuse(error.code().message());
    } catch (const StorageError& error) {
        refuse(error.what());
    }
}

void SaveStore::Close() {
    Commit();
    // The database must go first: the assignment below replaces the lock before it, and would free
    // the folder while the database is still open.
    saves.Database.reset();
    saves = {};
}

bool SaveStore::Commit() {
    // Cleared before the attempt, so a failure is not repeated every frame. The keys stay in
    // `Changed`, and the next commit writes them together with the newer ones.
    saves.CommitDue = false;
    if (saves.Changed.empty()) return true;
    try {
        saves.Database->Write(saves.Changed, saves.Values);
        saves.Changed.clear();
        saves.Failing = false;
    } catch (const StorageError& error) {
        // Only the first failure in a row is logged.
        if (!saves.Failing) Log::Error("The game could not be saved ({}). It will be tried again.", error.what());
        saves.Failing = true;
    }
    return !saves.Failing;
}

// The pointer leads into the map itself, so it must not be kept past an erasure of the entry or
// `Close`.
const StoredValue* SaveStore::Find(const std::string& section, const std::string& key) {
    const auto found = saves.Values.find({section, key});
    return found == saves.Values.end() ? nullptr : &found->second;
}

void SaveStore::Set(const std::string& section, const std::string& key, StoredValue value) {
    const auto [entry, added] = saves.Values.try_emplace({section, key});
    // Setting an equal value costs no write. A new key counts as changed even if its value equals
    // the default that was just inserted.
    if (added || entry->second != value) {
        entry->second = std::move(value);
        NoteChange(entry->first);
    }
}

void SaveStore::Erase(const std::string& section, const std::string& key) {
    if (saves.Values.erase({section, key}) > 0) NoteChange({section, key});
}

void SaveStore::EraseSection(const std::string& section) {
    // Entries are sorted by section first, so those of one section lie side by side and the loop
    // ends at the first foreign one.
    auto entry = saves.Values.lower_bound({section, ""});
    while (entry != saves.Values.end() && entry->first.first == section) {
        // The key must be noted before the entry that holds it is erased.
        NoteChange(entry->first);
        entry = saves.Values.erase(entry);
    }
}

void SaveStore::ForEach(
    const std::function<void(const std::string& section, const std::string& key, const StoredValue& value)>& visit) {
    // `visit` must not erase entries, since the loop is standing on one.
    for (const auto& [key, value] : saves.Values) visit(key.first, key.second, value);
}

}  // namespace Engine
