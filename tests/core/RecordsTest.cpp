/*
 * Covers how records are written and read back. The first tests turn values into XML and back,
 * then keep a ship's record in the ciphered preferences. The later ones drive a file store whose
 * jobs run on a worker thread: Save and Load queue work, and Update delivers the results to
 * listeners. Those tests therefore add their listeners first, queue jobs, settle the store, and
 * then look at what was recorded.
 */
#include "core/data/ShipStats.h"
#include "core/storage/BinarySave.h"
#include "core/storage/EncryptedPrefs.h"
#include "core/storage/SecurePlayerPrefs.h"
#include "core/storage/SerializeToString.h"
#include "support/WorldTest.h"

#include <thread>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Listeners that never lapse.
Object* const Unowned = nullptr;

using RecordsTest = WorldTest;

TEST_F(RecordsTest, ListsOfIntsAreWrittenAsArrayOfInt) {
    const std::string text = SerializeToString::XmlSerializeToString(std::vector<int>{1, 2});

    EXPECT_THAT(text, HasSubstr("<ArrayOfInt"));
    // The two leading blanks pin the indentation, not just the element names.
    EXPECT_THAT(text, HasSubstr("  <int>1</int>\n  <int>2</int>"));
    EXPECT_EQ(SerializeToString::XmlDeserializeFromString<std::vector<int>>(text), (std::vector<int>{1, 2}));
    EXPECT_EQ(SerializeToString::XmlDeserializeFromString<std::vector<int>>(""), std::nullopt);
}

TEST_F(RecordsTest, AVehicleRecordIsReadWhateverItsDeclarationAndNamespaces) {
    const std::string saved = R"(<?xml version="1.0" encoding="utf-16"?>
<ShipStats xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <Upgrades>
    <UpgradeSlotInfo>
      <Level>3</Level>
      <SlotType>Armor</SlotType>
    </UpgradeSlotInfo>
    <UpgradeSlotInfo>
      <Level>1</Level>
      <SlotType>Armor</SlotType>
    </UpgradeSlotInfo>
  </Upgrades>
  <Unlocked>true</Unlocked>
  <FlagId />
  <SpecialGunId>Rockets</SpecialGunId>
</ShipStats>)";

    // Reads the text whole and then without its first line, the declaration. That line claims
    // utf-16 although the string holds single bytes, so the reader must not act on it.
    for (const std::string& text : {saved, saved.substr(saved.find('\n') + 1)}) {
        const std::optional<ShipStats> stats = SerializeToString::XmlDeserializeFromString<ShipStats>(text);
        ASSERT_TRUE(stats);
        EXPECT_TRUE(stats->Unlocked);
        // Armor is listed twice, with levels 3 and 1; the first entry wins.
        EXPECT_EQ(stats->GetUpgrade(UpgradeSlotType::Armor)->Level, 3);
        EXPECT_FALSE(stats->GetUpgrade(UpgradeSlotType::Speed));
        // The text has no SkinId element, and a missing field does not spoil the record.
        EXPECT_EQ(stats->SkinId, "");
        EXPECT_EQ(stats->SpecialGunId, "Rockets");
    }
}

TEST_F(RecordsTest, DamagedRecordsGiveNone) {
    const std::string good = SerializeToString::XmlSerializeToString(ShipStats{{{2, UpgradeSlotType::Speed}}, true});
    // A root left open, a foreign root, and values that are no boolean, number or known slot type:
    // one bad value deep inside rejects the whole record.
    const std::vector<std::string> damaged = {
        "",
        "<ShipStats><Unlocked>true</Unlocked>",
        "<QualityData/>",
        "<ShipStats><Unlocked>maybe</Unlocked></ShipStats>",
        "<ShipStats><Upgrades><UpgradeSlotInfo><Level>two</Level></UpgradeSlotInfo></Upgrades></ShipStats>",
        "<ShipStats><Upgrades><UpgradeSlotInfo><SlotType>Turbo</SlotType></UpgradeSlotInfo></Upgrades></ShipStats>",
    };
    // Checked first, since a reader that refused everything would pass the loop below.
    ASSERT_TRUE(SerializeToString::XmlDeserializeFromString<ShipStats>(good));
    for (const std::string& text : damaged)
        EXPECT_EQ(SerializeToString::XmlDeserializeFromString<ShipStats>(text).has_value(), false) << text;
}

TEST_F(RecordsTest, AVehicleRecordIsKeptCipheredUnderItsIdAndStats) {
    ShipStats stats;
    stats.Upgrades = {{5, UpgradeSlotType::PrimairyGun}, {0, UpgradeSlotType::SecondaryGun}};
    stats.SkinId = "Winter";
    stats.Save("German_PanzerIV");

    // The key is the id followed by _Stats, and its case matters.
    EXPECT_TRUE(EncryptedPrefs::HasKey("German_PanzerIV_Stats"));
    EXPECT_FALSE(EncryptedPrefs::HasKey("german_PanzerIV_Stats"));
    // The slot's name is stored as spelled in the code. Changing that spelling would make saved
    // records unreadable, because an unknown slot type gives no record.
    EXPECT_THAT(SecurePlayerPrefs::GetString("German_PanzerIV_Stats"), HasSubstr("<SlotType>PrimairyGun</SlotType>"));

    const std::optional<ShipStats> loaded = ShipStats::Load("German_PanzerIV");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->SkinId, "Winter");
    EXPECT_EQ(loaded->GetUpgrade(UpgradeSlotType::PrimairyGun)->Level, 5);
    EXPECT_EQ(ShipStats::Load("UK_Cromwell"), std::nullopt);
}

/// A record that the file store keeps.
struct Progress {
    int Stage = 0;

    // Ties the member to the name under which it is stored.
    static void Describe(TypeBuilder<Progress>& type) { type.Field("Stage", &Progress::Stage); }
};

class FileStoreTest : public WorldTest {
protected:
    /// Delivers jobs until none is left; the worker runs on real time.
    void Settle(BinaryFileJobs& store) {
        // The deadline keeps a stuck worker from hanging the run. The assertion at the end leaves
        // this helper but not the calling test, which goes on to its own checks.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (store.CurrentState() != IOState::None && std::chrono::steady_clock::now() < deadline) {
            store.Update();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(store.CurrentState(), IOState::None);
    }

    std::vector<std::optional<int>> loaded;
    std::vector<std::string> failures;
    int saves = 0;

    void Watch(BinarySave<Progress>& store) {
        // A load that found no record is kept as an empty entry, so the list shows the number and
        // order of loads as well as their values.
        store.OnLoaded.Add(Unowned, [this](const std::optional<Progress>& record) {
            loaded.push_back(record ? std::optional(record->Stage) : std::nullopt);
        });
        store.OnSaved.Add(Unowned, [this] { ++saves; });
        store.ErrorException.Add(Unowned, [this](const std::string& message) { failures.push_back(message); });
    }
};

TEST_F(FileStoreTest, SavesWaitingBehindARunningOneRunOnceWithTheLatestRecord) {
    BinarySave<Progress> store("progress.bin", false);
    Watch(store);

    // This load starts first and finds no file. The three saves wait behind it and merge into one
    // that writes 3, which the last load then reads.
    store.Load();
    store.Save({1});
    store.Save({2});
    store.Save({3});
    store.Load();
    Settle(store);

    EXPECT_EQ(saves, 1);
    EXPECT_THAT(loaded, ElementsAre(std::nullopt, 3));
    EXPECT_THAT(failures, testing::IsEmpty());
}

TEST_F(FileStoreTest, ASaveAskedForWhenASaveEndsWritesItsOwnRecord) {
    BinarySave<Progress> store("progress.bin", true);
    Watch(store);
    store.OnSaved.Add(Unowned, [&] {
        // The counting listener was added earlier and runs first, so the count is 1 after the
        // first save. The condition also stops the second save from asking for a third.
        if (saves == 1)
            store.Save({8});
    });

    store.Save({7});
    Settle(store);
    store.Load();
    Settle(store);

    EXPECT_EQ(saves, 2);
    // The record 8 is asked for while the save of 7 is being reported; it must start a save of its
    // own and not be lost in the ending one.
    EXPECT_THAT(loaded, ElementsAre(8));
}

TEST_F(FileStoreTest, AFailedSaveIsToldAsAFailureAndAMissingFileAsADefault) {
    // The folder does not exist, so the write fails. The flag true makes a missing file load as a
    // default record, with stage 0, where false gives none.
    BinarySave<Progress> broken("no/such/folder.bin", true);
    Watch(broken);

    broken.Save({4});
    broken.Load();
    Settle(broken);

    EXPECT_EQ(saves, 0);
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_THAT(loaded, ElementsAre(0));
    // Deleting a file that was never written still counts as success.
    EXPECT_TRUE(broken.Delete());
}

}
