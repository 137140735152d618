#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <variant>

namespace Engine {

/// The saves cannot be opened. The message is one line, fit to show to the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using StoredValue = std::variant<std::int64_t, double, std::string>;

/// Everything that the game keeps between runs: values by section and key. Reads and writes go to memory; a frame's
/// changes reach the SQLite file together at its end, so a killed process never leaves half a table behind.
/// Until a folder is opened the values live in memory only.
class SaveStore {
public:
    static constexpr const char* FileName = "saves.sqlite";

    /// Replaces what is in memory by the saves of this folder, which is made if need be. A damaged file is set aside
    /// under another name, with a warning and a toast. Throws `StorageError`.
    static void Open(const std::filesystem::path& folder);
    /// Commits, lets go of the file and empties the memory.
    static void Close();
    /// Writes the pending changes in one transaction. On failure it logs, keeps them for the next try and is false.
    static bool Commit();

    /// Null when there is no such key. Valid until the next change.
    static const StoredValue* Find(const std::string& section, const std::string& key);
    static void Set(const std::string& section, const std::string& key, StoredValue value);
    static void Erase(const std::string& section, const std::string& key);
    static void EraseSection(const std::string& section);
    /// Every value, in order of section and key. Right after a commit that did not fail, this is what the file holds.
    static void ForEach(
        const std::function<void(const std::string& section, const std::string& key, const StoredValue& value)>& visit);
};

}  // namespace Engine
