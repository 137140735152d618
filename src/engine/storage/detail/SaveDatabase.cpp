/*
 * Keeps the saves in one SQLite table with a row for each pair of section and key. Construction
 * opens and tests the file, makes the table if it is new and prepares the two statements that
 * later writes reuse. Reading copies the whole table into a map; writing applies a set of changed
 * keys in one transaction. Failing result codes become exceptions in Check.
 */
#include "engine/storage/detail/SaveDatabase.h"

#include <sqlite3.h>

namespace Engine::Detail {
namespace {

// The text is fetched before its size, because the fetch may convert the value and change its
// length. NULL gives an empty string.
std::string TextColumn(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

StoredValue ValueColumn(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return static_cast<std::int64_t>(sqlite3_column_int64(row, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(row, column);
        default:
            return TextColumn(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int place, std::int64_t value) {
    return sqlite3_bind_int64(statement, place, value);
}

int Bind(sqlite3_stmt* statement, int place, double value) {
    return sqlite3_bind_double(statement, place, value);
}

// SQLITE_STATIC makes SQLite keep the pointer without copying, so the string must live until the
// statement has run. WriteOne steps and resets before it returns, which ensures that.
int Bind(sqlite3_stmt* statement, int place, const std::string& value) {
    return sqlite3_bind_text64(statement, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void SaveDatabase::Closer::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void SaveDatabase::Closer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SaveDatabase::SaveDatabase(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // Owned before the check: a failed open usually still yields a handle, which must be closed
    // and holds the error message.
    connection.reset(opened);
    Check(status);
    // SQLite can open a write-protected file for reading without reporting an error.
    if (sqlite3_db_readonly(opened, "main") == 1) {
        throw StorageError("the save file is read-only");
    }

    // With a write-ahead log a commit survives a killed process without waiting for the disk.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    const Statement verdict = Prepare("PRAGMA quick_check(1)");
    Check(sqlite3_step(verdict.get()));
    if (const std::string finding = TextColumn(verdict.get(), 0); finding != "ok") {
        throw DamagedSaves(finding);
    }
    // Ends the check's read before the schema is touched.
    sqlite3_reset(verdict.get());

    // The value column has no type, so SQLite converts nothing: 1, 1.0 and "1" come back as an
    // integer, a double and a text.
    Execute(
        "CREATE TABLE IF NOT EXISTS saves (section TEXT, key TEXT, value, PRIMARY KEY (section, key)) WITHOUT ROWID");
    store = Prepare("INSERT OR REPLACE INTO saves (section, key, value) VALUES (?, ?, ?)");
    erase = Prepare("DELETE FROM saves WHERE section = ? AND key = ?");
}

SaveValues SaveDatabase::ReadAll() {
    SaveValues values;
    const Statement rows = Prepare("SELECT section, key, value FROM saves");
    int status = SQLITE_OK;
    while ((status = sqlite3_step(rows.get())) == SQLITE_ROW) {
        values.emplace(SaveKey{TextColumn(rows.get(), 0), TextColumn(rows.get(), 1)}, ValueColumn(rows.get(), 2));
    }
    // The loop ends after the last row and on an error alike; this tells them apart.
    Check(status);
    return values;
}

void SaveDatabase::Write(const std::set<SaveKey>& changed, const SaveValues& values) {
    try {
        // Takes the write lock at once, so a locked file fails before the first row.
        Execute("BEGIN IMMEDIATE");
        for (const SaveKey& key : changed) {
            const auto found = values.find(key);
            WriteOne(key, found == values.end() ? nullptr : &found->second);
        }
        Execute("COMMIT");
    } catch (const StorageError&) {
        // The result is ignored: if BEGIN itself failed there is nothing to undo, and the first
        // error is the one to report.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveDatabase::WriteOne(const SaveKey& key, const StoredValue* value) {
    sqlite3_stmt* const statement = value ? store.get() : erase.get();
    Check(Bind(statement, 1, key.first));
    Check(Bind(statement, 2, key.second));
    if (value) {
        Check(std::visit([statement](const auto& held) { return Bind(statement, 3, held); }, *value));
    }
    sqlite3_step(statement);
    Check(sqlite3_reset(statement));  // Repeats the step's error.
}

// Must directly follow the failed call, since SQLite's message describes the latest one.
void SaveDatabase::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) {
        return;
    }
    const std::string reason = sqlite3_errmsg(connection.get());
    // Our statements are fixed, so a plain error means that the file's tables are not ours.
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR) {
        throw DamagedSaves(reason);
    }
    throw StorageError(reason);
}

void SaveDatabase::Execute(const char* sql) {
    Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

SaveDatabase::Statement SaveDatabase::Prepare(const char* sql) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &prepared, nullptr));
    return Statement(prepared);
}

}  // namespace Engine::Detail
