#pragma once

#include "engine/storage/Preferences.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// The SQLite file behind Preferences. It keeps its folder locked against other copies of the game. Failures throw.
class PreferencesFile {
public:
    struct Damaged : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit PreferencesFile(const std::filesystem::path& folder);
    PreferencesFile(const PreferencesFile&) = delete;
    ~PreferencesFile();

    const std::filesystem::path& Path() const { return path; }

    /// Nothing when there is no file yet.
    Preferences::Values Read();

    /// In one transaction. A key without a value is deleted.
    void Write(const Preferences::Values& values, const std::set<std::string>& keys);

    /// Renames the file to a name that is not taken, and gives that.
    std::filesystem::path SetAside();

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    void Open(const std::string& name, int flags);
    void OpenForWriting();
    void Close();
    Preferences::Values ReadRows();
    void WriteRow(const std::string& key, const Preferences::Value* value);
    Statement Prepare(const char* sql);
    bool Step(const Statement& statement);
    void Execute(const char* sql) { Step(Prepare(sql)); }
    void Check(int result) const;

    std::filesystem::path path;
    sqlite3* database = nullptr;
    int lock = -1;
};

}
