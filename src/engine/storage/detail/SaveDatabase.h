#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "engine/storage/SaveStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine::Detail {

using SaveKey = std::pair<std::string, std::string>;  ///< Section and key.
using SaveValues = std::map<SaveKey, StoredValue>;

/// The file is not a database, or not one of ours, or is broken inside.
class DamagedSaves : public StorageError {
public:
    using StorageError::StorageError;
};

/// The SQLite file behind `SaveStore`. Every failure is a `StorageError`.
class SaveDatabase {
public:
    explicit SaveDatabase(const std::filesystem::path& file);

    SaveValues ReadAll();
    /// In one transaction: stores the changed keys that `values` holds, and deletes the others.
    void Write(const std::set<SaveKey>& changed, const SaveValues& values);

private:
    struct Closer {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    void Check(int status) const;
    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    void WriteOne(const SaveKey& key, const StoredValue* value);

    std::unique_ptr<sqlite3, Closer> connection;
    Statement store;
    Statement erase;
};

}  // namespace Engine::Detail
