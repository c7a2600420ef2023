/*
 * Keeps the settings in one SQLite table, a row for each key. The constructor opens the file, sets
 * it up, rebuilds a table of another shape and only then prepares the statements that `Write`
 * uses. `ReadAll` loads the whole table, and `Write` carries over just the changed keys in one
 * transaction. `Check` turns an SQLite error into a `Failure` and marks those that speak of the
 * file's contents.
 */
#include "engine/storage/internal/settings_file.h"

#include <limits>
#include <utility>
#include <vector>

#include <sqlite3.h>

#include "engine/base/log.h"

namespace engine::detail {
namespace {

// The profile's lock admits one process, and exclusive mode then spares the write-ahead log its shared-memory file. The
// value column has no type, so that each entry keeps its own.
constexpr const char* kSetUp = R"(
    PRAGMA locking_mode = EXCLUSIVE;
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
)";

// Rows that came later stand for later values, and REPLACE lets the last one of each key win.
constexpr const char* kRebuild = R"(
    BEGIN;
    CREATE TABLE rebuilt_settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;
    REPLACE INTO rebuilt_settings (key, value) SELECT key, value FROM settings WHERE key IS NOT NULL ORDER BY rowid;
    DROP TABLE settings;
    ALTER TABLE rebuilt_settings RENAME TO settings;
    COMMIT;
)";

std::string TextOf(sqlite3_stmt* row, int column) {
    // The text is fetched before its length, because fetching may convert the value and change the
    // byte count.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return {text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(row, column))};
}

Setting SettingOf(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: {
            // Cutting a wider integer to 32 bits would make a new value of it; in a text it reads as damaged.
            const sqlite3_int64 whole = sqlite3_column_int64(row, column);
            // 3000000000 does not fit and becomes the text "3000000000".
            if (std::in_range<int>(whole)) return static_cast<int>(whole);
            return std::to_string(whole);
        }
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_NULL: return std::numeric_limits<float>::quiet_NaN();  // which is how SQLite keeps one
        default: return TextOf(row, column);
    }
}

int Bind(sqlite3_stmt* statement, int index, int value) {
    return sqlite3_bind_int(statement, index, value);
}
int Bind(sqlite3_stmt* statement, int index, float value) {
    return sqlite3_bind_double(statement, index, value);
}
int Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // `SQLITE_STATIC` makes no copy: the string must stay unchanged until the statement has run,
    // as it does in `WriteOne`.
    return sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void SettingsFile::Close::operator()(sqlite3* handle) const {
    // SQLite refuses to close while a statement of this connection is not finalized, so the
    // statements must be destroyed first.
    sqlite3_close(handle);
}
void SettingsFile::Close::operator()(sqlite3_stmt* handle) const {
    sqlite3_finalize(handle);
}

SettingsFile::SettingsFile(const std::filesystem::path& file) {
    sqlite3* handle = nullptr;
    const int opened = sqlite3_open(std::filesystem::absolute(file).c_str(), &handle);
    // Even a failed open can leave a handle that has to be closed, so it is owned before the
    // result is checked.
    database.reset(handle);
    Check(opened);
    // SQLite opens a write-protected file for reading only and reports success, so without this
    // the first write would be the one to fail.
    if (sqlite3_db_readonly(handle, "main")) Check(SQLITE_READONLY);
    Check(sqlite3_exec(handle, kSetUp, nullptr, nullptr, nullptr));
    // `CREATE TABLE IF NOT EXISTS` leaves an existing table as it is, hence the look at its shape.
    // The statements below are prepared for the final table.
    if (!HasOurShape()) Rebuild();

    begin = Prepare("BEGIN");
    commit = Prepare("COMMIT");
    replace = Prepare("REPLACE INTO settings (key, value) VALUES (?, ?)");
    remove = Prepare("DELETE FROM settings WHERE key = ?");
}

bool SettingsFile::HasOurShape() {
    // `pk` is 1 for the first column of the primary key and 0 for one outside it. A table without
    // a key gives {"key", 0} and is rebuilt.
    const Statement columns = Prepare("SELECT name, pk FROM pragma_table_info('settings') ORDER BY cid");
    std::vector<std::pair<std::string, int>> found;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(columns.get())) == SQLITE_ROW)
        found.emplace_back(TextOf(columns.get(), 0), sqlite3_column_int(columns.get(), 1));
    Check(result);
    return found == std::vector<std::pair<std::string, int>>{{"key", 1}, {"value", 0}};
}

void SettingsFile::Rebuild() {
    // `sqlite3_exec` stops at the first failing statement, so `COMMIT` is not reached and the
    // rollback keeps the old table. The message is copied first, because the next call replaces
    // it.
    if (sqlite3_exec(database.get(), kRebuild, nullptr, nullptr, nullptr) != SQLITE_OK) {
        const std::string reason = sqlite3_errmsg(database.get());
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);  // fails if SQLite has done it already
        throw Failure{"its settings are in a table of another shape, which cannot be rebuilt: " + reason, true};
    }
    log::Warning(
        "The saved game kept its settings in a table of another shape. It now has the game's own, with the "
        "last value of each setting.");
}

Settings SettingsFile::ReadAll() {
    const Statement select = Prepare("SELECT key, value FROM settings");
    Settings settings;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(select.get())) == SQLITE_ROW)
        settings.emplace(TextOf(select.get(), 0), SettingOf(select.get(), 1));
    // The loop also ends on an error; this throws then, so a part of the settings is not returned
    // as the whole.
    Check(result);
    return settings;
}

void SettingsFile::Write(const Settings& settings, const SettingKeys& changed) {
    try {
        Run(begin);
        for (const std::string& key : changed) {
            const auto found = settings.find(key);
            // With "a" and "b" changed and only "a" still in `settings`, "a" is replaced and the
            // row of "b" is deleted.
            WriteOne(key, found == settings.end() ? nullptr : &found->second);
        }
        Run(commit);
    } catch (const Failure&) {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);  // fails if SQLite has done it already
        throw;
    }
}

void SettingsFile::WriteOne(const std::string& key, const Setting* value) {
    const Statement& statement = value ? replace : remove;
    Check(Bind(statement.get(), 1, key));
    // `visit` picks the `Bind` for the held type, so an int is stored as an integer and a text as
    // text.
    if (value) Check(std::visit([&](const auto& held) { return Bind(statement.get(), 2, held); }, *value));
    Run(statement);
}

void SettingsFile::Check(int result) {
    // `SQLITE_ROW` would throw too, so the loops over rows use it up before they call this.
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    // Our statements are fixed, so a plain error means tables that are not ours.
    throw Failure{sqlite3_errstr(result),
                  result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR};
}

SettingsFile::Statement SettingsFile::Prepare(const char* sql) {
    sqlite3_stmt* handle = nullptr;
    Check(sqlite3_prepare_v2(database.get(), sql, -1, &handle, nullptr));
    return Statement{handle};
}

void SettingsFile::Run(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    // Reset before `Check` can throw: a statement left in the middle of a run refuses new bindings
    // at its next use.
    sqlite3_reset(statement.get());
    Check(result);
}

}  // namespace engine::detail
