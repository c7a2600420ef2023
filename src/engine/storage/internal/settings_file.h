#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine::detail {

using Setting = std::variant<int, float, std::string>;
using Settings = std::map<std::string, Setting, std::less<>>;
using SettingKeys = std::set<std::string, std::less<>>;

/// The SQLite database under the store. Every operation throws a `Failure`.
class SettingsFile {
public:
    struct Failure : std::runtime_error {
        Failure(const std::string& reason, bool damaged) : std::runtime_error(reason), fileIsDamaged(damaged) {}

        /// As opposed to a fault of the disk or of permissions, which says nothing about what the file holds.
        bool fileIsDamaged;
    };

    /// Makes the file if there is none.
    explicit SettingsFile(const std::filesystem::path& file);

    Settings ReadAll();
    /// Brings the `changed` keys in line with `settings`: all of them, or none.
    void Write(const Settings& settings, const SettingKeys& changed);

private:
    struct Close {
        void operator()(sqlite3* handle) const;
        void operator()(sqlite3_stmt* handle) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Close>;

    static void Check(int result);
    /// Whether the table of settings is the one that this file makes, with each key once.
    bool HasOurShape();
    /// Makes it that, keeping the last value of each key. Throws a `Failure` for a file that is damaged if it cannot.
    void Rebuild();
    Statement Prepare(const char* sql);
    static void Run(const Statement& statement);
    void WriteOne(const std::string& key, const Setting* value);

    std::unique_ptr<sqlite3, Close> database;
    Statement begin;
    Statement commit;
    Statement replace;
    Statement remove;
};

}  // namespace engine::detail
