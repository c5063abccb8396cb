#include "engine/storage/Preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace engine;

namespace fs = std::filesystem;

namespace {

void Run(sqlite3* database, const std::string& sql) {
    if (sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(database));
}

/// A save as a game leaves it that was killed in the middle of its first commit: the database file half written and
/// the journal that undoes it still beside it.
void KilledInTheMiddleOfTheFirstCommit(const fs::path& file) {
    const pid_t child = fork();
    if (child == 0) {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        // A cache too small for the transaction writes its pages into the file before the commit.
        Run(database, "PRAGMA cache_size = 1; BEGIN; CREATE TABLE preferences(key TEXT PRIMARY KEY, value)");
        for (int row = 0; row < 100; ++row)
            Run(database, fmt::format("INSERT INTO preferences VALUES ('lost {}', '{}')", row, std::string(4000, 'x')));
        _exit(0);
    }
    waitpid(child, nullptr, 0);
}

}

TEST(PreferencesTest, ASaveKilledInItsFirstCommitIsRolledBackNotSetAside) {
    const fs::path folder = fs::path(testing::TempDir()) / "killed-in-a-commit";
    fs::remove_all(folder);
    fs::create_directories(folder);
    KilledInTheMiddleOfTheFirstCommit(folder / "preferences.sqlite");
    ASSERT_TRUE(fs::exists(folder / "preferences.sqlite-journal"));

    Preferences preferences(folder);
    EXPECT_FALSE(preferences.TakeProblem()) << "the save was set aside or cannot be written";
    EXPECT_TRUE(preferences.Keys().empty());
    preferences.SetInt("after", 2);
    EXPECT_TRUE(preferences.Flush());
    fs::remove_all(folder);
}
