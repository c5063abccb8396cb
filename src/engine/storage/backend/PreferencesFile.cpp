/*
 * Keeps preferences as rows of a SQLite table, under a folder lock held for the object's lifetime.
 * Read closes its connection once the rows are in memory, while Write keeps its own for later
 * writes and drops it when one fails. Check turns SQLite's result codes into exceptions, with
 * Damaged for a file whose contents are at fault. SetAside moves such a file away, so that the
 * next Write starts a new one.
 */
#include "engine/storage/backend/PreferencesFile.h"

#include "engine/math/Scalar.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

// The text is fetched before its length, since fetching may convert the value and the length must
// be that of the converted text. NULL gives an empty string.
std::string TextOf(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

/// Names the file so that SQLite reads it without making its side files.
std::string AsUnchangingFile(const fs::path& path) {
    std::string uri = "file://";
    // Escaping all but the slash stops a '?', '#' or '%' in a folder's name from being read as
    // part of the URI's syntax: a space becomes %20.
    for (const unsigned char letter : fs::absolute(path).string())
        uri += letter == '/' ? "/" : fmt::format("%{:02X}", letter);
    return uri + "?immutable=1";
}

}

PreferencesFile::PreferencesFile(const fs::path& folder) : path(folder / "preferences.sqlite") {
    // A folder that cannot be made shows at the first commit.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held elsewhere is refused; other failures let construction go on. The descriptor
    // is closed by hand, since a constructor that throws gets no destructor call.
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        throw std::runtime_error("another copy of the game is already using " + folder.string());
    }
}

PreferencesFile::~PreferencesFile() {
    // The connection goes before the lock, so that no other copy gets in while the file is still
    // open here.
    Close();
    if (lock >= 0)
        close(lock);
}

Preferences::Values PreferencesFile::Read() {
    if (!fs::exists(path))
        return {};
    try {
        // Open for writing where the file allows it: a game killed in the middle of a commit leaves a journal that
        // only such a connection may roll back, where a read-only one fails or reads the half-written pages.
        Open(path, SQLITE_OPEN_READWRITE);
        return ReadRows();
    } catch (const Damaged&) {
        // Damaged is itself a runtime_error, so it has to be caught first to skip the read-only
        // attempt below.
        throw;
    } catch (const std::runtime_error&) {
        // A full or read-only disk has no room for the side files. Without a log, the file alone is the whole truth.
        const fs::path log = path.string() + "-wal";
        // A log with content may hold commits that are not in the file yet. Immutable mode ignores
        // the log, so going on could return old values.
        if (fs::exists(log) && fs::file_size(log) > 0)
            throw;
        Open(AsUnchangingFile(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
        return ReadRows();
    }
}

void PreferencesFile::Write(const Preferences::Values& values, const std::set<std::string>& keys) {
    try {
        if (!database)
            OpenForWriting();
        Execute("BEGIN IMMEDIATE");
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            WriteRow(key, found == values.end() ? nullptr : &found->second);
        }
        Execute("COMMIT");
    } catch (const std::exception&) {
        // Closing rolls the transaction back.
        Close();
        throw;
    }
}

fs::path PreferencesFile::SetAside() {
    Close();
    fs::path kept;
    for (int number = 1; kept.empty() || fs::exists(kept); ++number)
        kept = path.parent_path() / fmt::format("preferences.damaged-{}.sqlite", number);
    // The side files keep their suffixes, so SQLite still finds the log beside the renamed file.
    // The main file goes last, so its old name stays taken until they have moved.
    for (const char* suffix : {"-shm", "-wal", ""})
        if (fs::exists(path.string() + suffix))
            fs::rename(path.string() + suffix, kept.string() + suffix);
    return kept;
}

void PreferencesFile::Open(const std::string& name, int flags) {
    Close();
    // SQLite usually gives a connection even when opening fails. Check reads the message from it,
    // and the next Close frees it.
    Check(sqlite3_open_v2(name.c_str(), &database, flags, nullptr));
}

void PreferencesFile::OpenForWriting() {
    Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    Execute("PRAGMA journal_mode = WAL");
    Execute("PRAGMA synchronous = NORMAL");
    // The value column has no type, so SQLite stores what is bound without converting it, and
    // ReadRows can tell 1 from 1.0 and from "1".
    Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
}

void PreferencesFile::Close() {
    sqlite3_close_v2(std::exchange(database, nullptr));
}

Preferences::Values PreferencesFile::ReadRows() {
    if (const Statement check = Prepare("PRAGMA integrity_check(1)"); Step(check) && TextOf(check.get(), 0) != "ok")
        throw Damaged("it fails its integrity check");

    Preferences::Values values;
    if (Step(Prepare("SELECT 1 FROM sqlite_master"))) {
        for (const Statement rows = Prepare("SELECT key, value FROM preferences"); Step(rows);) {
            sqlite3_stmt* row = rows.get();
            Preferences::Value& value = values[TextOf(row, 0)];
            switch (sqlite3_column_type(row, 1)) {
            // sqlite3_column_int would keep just the low 32 bits, turning 4294967297 into 1, so
            // the number is read as a double.
            case SQLITE_INTEGER: value = TruncateToInt(sqlite3_column_double(row, 1)); break;
            case SQLITE_FLOAT: value = static_cast<float>(sqlite3_column_double(row, 1)); break;
            default: value = TextOf(row, 1);
            }
        }
    }
    // With no connection left, the next Write goes through OpenForWriting and never inherits a
    // read-only one.
    Close();
    return values;
}

void PreferencesFile::WriteRow(const std::string& key, const Preferences::Value* value) {
    const Statement statement = Prepare(value ? "INSERT OR REPLACE INTO preferences(key, value) VALUES (?, ?)"
                                              : "DELETE FROM preferences WHERE key = ?");
    Check(sqlite3_bind_text64(statement.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
    // For a deletion the value is null, so each get_if gives null and no second parameter is
    // bound. SQLITE_STATIC makes no copy, so key and value must outlive the statement.
    if (const int* whole = std::get_if<int>(value))
        Check(sqlite3_bind_int(statement.get(), 2, *whole));
    else if (const float* real = std::get_if<float>(value))
        Check(sqlite3_bind_double(statement.get(), 2, *real));
    else if (const std::string* text = std::get_if<std::string>(value))
        Check(sqlite3_bind_text64(statement.get(), 2, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8));
    Step(statement);
}

PreferencesFile::Statement PreferencesFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

bool PreferencesFile::Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    Check(result);
    return result == SQLITE_ROW;
}

void PreferencesFile::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return;
    // The statements are fixed, so a plain error means that the file does not hold our table.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
        throw Damaged(sqlite3_errmsg(database));
    throw std::runtime_error(sqlite3_errmsg(database));
}

}
