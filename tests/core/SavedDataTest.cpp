/*
 * Checks the ciphered preferences and the plain XML store that lie over the engine's preferences.
 * Key names are ciphered as well as values, and the same input gives the same text each time,
 * which is what makes lookup by ciphered name possible. The fixture owns a matching cipher, so it
 * can find an entry in the underlying store or plant a damaged one there. EncryptedPrefs and
 * SecurePlayerPrefs read the same entries but differ in how they fall back.
 */
#include "core/data/ShipStats.h"
#include "core/storage/EncryptedPrefs.h"
#include "core/storage/PlayerPrefsLoadSave.h"
#include "core/storage/SecurePlayerPrefs.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/Preferences.h"
#include "support/WorldTest.h"

#include <clocale>
#include <locale>

using namespace engine;
using testing::Contains;
using testing::HasSubstr;

namespace {

// Written out instead of computed with the fixture's cipher, so a change to the cipher is noticed.
// Such a change would leave existing saves unreadable.
constexpr std::string_view CipheredEmptyText = "dHJ1bWJsZXgNssmrkJFHYQ==";
constexpr std::string_view CipheredSoftCurrency = "dHJ1bWJsZXjP4o2L6JEMMVwvzuCGzVli";

class SavedDataTest : public WorldTest {
protected:
    Preferences& Plain() { return Preferences::Current(); }

    /// What the store holds for a key name.
    std::string StoredValue(const std::string& key) { return Plain().GetString(cipher.Encrypt(key)); }
    // Ciphers the key but not the value, so a read finds the entry and then has to cope with its
    // content.
    void StoreRaw(const std::string& key, const std::string& stored) { Plain().SetString(cipher.Encrypt(key), stored); }

    // Has to be built with the same arguments as the cipher behind EncryptedPrefs, or the fixture
    // would look under other names.
    Cipher cipher{"LornePitch", "trumblex", 555};
};

TEST_F(SavedDataTest, KeysAndValuesAreStoredCipheredAlikeEveryTime) {
    EncryptedPrefs::SetString("SoftCurrency", "");

    EXPECT_EQ(Plain().GetString(std::string(CipheredSoftCurrency)), CipheredEmptyText);
    EXPECT_TRUE(EncryptedPrefs::HasKey("SoftCurrency"));
    EXPECT_FALSE(Plain().HasKey("SoftCurrency"));

    // The salt and then whole blocks of eight: a full block of padding after eight bytes.
    for (const auto& [text, length] : {std::pair("1234567", 24u), std::pair("12345678", 32u)}) {
        // Seven characters and one byte of padding fill a block: 8 + 8 = 16 bytes, or 24 in
        // base64. Eight characters need a second block: 8 + 16 = 24 bytes, or 32.
        EncryptedPrefs::SetString("Length", text);
        EXPECT_EQ(StoredValue("Length").size(), length) << text;
        EXPECT_EQ(EncryptedPrefs::GetString("Length"), text);
    }
}

TEST_F(SavedDataTest, AReadWithoutACipheredEntryCopiesThePlainOneOrTheDefault) {
    EXPECT_EQ(SecurePlayerPrefs::GetInt("Fresh", 5), 5);
    // The first read stored its default of 5, so the new default of 7 is ignored.
    EXPECT_EQ(SecurePlayerPrefs::GetInt("Fresh", 7), 5);
    EXPECT_EQ(EncryptedPrefs::GetString("Fresh"), "5");

    Plain().SetInt("Old", 3);
    EXPECT_EQ(SecurePlayerPrefs::GetInt("Old", 9), 3);
    // The plain entry is copied and not moved.
    EXPECT_TRUE(Plain().HasKey("Old"));
    EXPECT_TRUE(EncryptedPrefs::HasKey("Old"));

    Plain().SetString("Name", "Ada");
    EXPECT_EQ(SecurePlayerPrefs::GetString("Name", "Bob"), "Ada");
    EXPECT_EQ(SecurePlayerPrefs::GetString("None", "Bob"), "Bob");

    EncryptedPrefs::DeleteKey("Fresh");
    EXPECT_FALSE(EncryptedPrefs::HasKey("Fresh"));
}

TEST_F(SavedDataTest, ValuesSurviveARestartOnceSaved) {
    SecurePlayerPrefs::SetInt("Gold", -12);
    SecurePlayerPrefs::SetFloat("Volume", 0.25f);
    // The values are written out before the restart, which starts a new run on what was saved.
    EncryptedPrefs::Save();

    Restart();

    EXPECT_EQ(SecurePlayerPrefs::GetInt("Gold"), -12);
    // 0.25 has an exact binary form, so an exact comparison is fair.
    EXPECT_EQ(SecurePlayerPrefs::GetFloat("Volume"), 0.25f);
}

/// Numbers as a German device writes them.
struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST_F(SavedDataTest, FloatsAreWrittenWithAPointInEveryLocaleAndReadWithAPointOrAComma) {
    // The C++ and the C locale are both changed, since streams follow the one and functions such
    // as printf the other. The locale object takes ownership of the facet, so nothing here deletes
    // it.
    const std::locale before = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
    // Copied into a string because a later setlocale call may overwrite the text it returned.
    const std::string beforeC = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");

    EncryptedPrefs::SetFloat("Sensitivity", 1.5f);
    EXPECT_EQ(EncryptedPrefs::GetString("Sensitivity"), "1.5");
    EXPECT_EQ(EncryptedPrefs::GetFloat("Sensitivity"), 1.5f);
    EncryptedPrefs::SetString("Sensitivity", "2,25");
    EXPECT_EQ(SecurePlayerPrefs::GetFloat("Sensitivity"), 2.25f);

    // Both locales belong to the whole process and would otherwise leak into later tests.
    std::setlocale(LC_ALL, beforeC.c_str());
    std::locale::global(before);
}

TEST_F(SavedDataTest, DamagedEntriesAreWarnedOfAndReadAsTheyStand) {
    // Keeps 24 of the 32 characters, which is the salt, the first block and two bytes of the
    // second. The rest become zero bytes, so base64 and length still fit and the padding is what
    // fails.
    const std::string badPadding = cipher.Encrypt("12345678").substr(0, 24) + "AAAAAAAA";
    for (const std::string& stored : {std::string("not base64!"), std::string("dHJ1bWJsZXg="), badPadding}) {
        SCOPED_TRACE(stored);
        StoreRaw("Coins", stored);
        // Cleared on each turn, so the warning must come from this entry.
        logLines.clear();

        EXPECT_EQ(EncryptedPrefs::GetString("Coins"), stored);
        EXPECT_THAT(logLines, Contains(HasSubstr("Decrypt Exception: ")));
        // SecurePlayerPrefs gives 0 for an unreadable number, whatever the default, while
        // EncryptedPrefs gives the default. The 11 read next also shows that the 0 was not written
        // back.
        EXPECT_EQ(SecurePlayerPrefs::GetInt("Coins", 40), 0);
        EXPECT_EQ(EncryptedPrefs::GetInt("Coins", 11), 11);
        EXPECT_EQ(EncryptedPrefs::GetFloat("Coins", 2), 2);
    }
}

TEST_F(SavedDataTest, TheSecretsAreNeverLogged) {
    SecurePlayerPrefs::SetString("Account", "x");
    SecurePlayerPrefs::GetString("Account");
    // Damages the entry so that the last read takes the path that logs a warning, after a normal
    // write and read.
    StoreRaw("Account", "rubbish");
    SecurePlayerPrefs::GetString("Account");

    for (const std::string& line : logLines) {
        EXPECT_THAT(line, testing::Not(HasSubstr("LornePitch")));
        EXPECT_THAT(line, testing::Not(HasSubstr("trumblex")));
    }
}

TEST_F(SavedDataTest, ThePlainStoreKeepsRecordsAsXml) {
    PlayerPrefsLoadSave store;
    store.SetObject("Levels", std::vector<int>{1, 2});
    store.SetFloat("Speed", 0.5f);

    EXPECT_EQ(store.GetObject<std::vector<int>>("Levels"), (std::vector<int>{1, 2}));
    // The record lies in the store as readable XML, not ciphered.
    EXPECT_THAT(store.GetString("Levels", ""), HasSubstr("<ArrayOfInt"));
    EXPECT_EQ(store.GetObject<std::vector<int>>("Missing"), std::nullopt);
    EXPECT_EQ(store.GetFloat("Speed", 0), 0.5f);

    // Clear drops one key, and ClearAll then removes the levels it left.
    store.Clear("Speed");
    EXPECT_FALSE(store.HasKey("Speed"));
    store.ClearAll();
    EXPECT_FALSE(store.HasKey("Levels"));
}

}
