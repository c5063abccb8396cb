/*
 * Follows a daily offer through its states: counting down with a product on sale, pausing between
 * two runs, and waiting for a day that has an entry. A test may write its own catalogue, after
 * which StartOffer hands it to the shop and starts the offers. The offer's place and records are
 * kept in SecurePlayerPrefs, so tests restart the world to see them resumed, or plant spoilt
 * values there. The clock moves in jumps, and a few frames after each let the offer catch up.
 */
#include "core/storage/EncryptedPrefs.h"
#include "core/storage/SecurePlayerPrefs.h"
#include "core/storage/SerializeToString.h"
#include "core/utility/UtilityFunctions.h"
#include "meta/shop/IAPManager.h"
#include "meta/shop/offers/DailyOffer.h"
#include "meta/shop/ui/IAPButtonRandomSpecialOffer.h"
#include "support/WorldTest.h"

using namespace engine;
using namespace Taldorin::IAP;
using namespace Taldorin::IAP::SpecialOffers;
using State = DailyOffer::State;

namespace {

/// A small catalogue whose offer runs on Wednesdays, on a clock set to a Wednesday morning.
class SpecialOfferTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        SetLocalTime(*Date::Of(2027, 1, 6, 10));
        // Each run lasts two hours and is followed by a pause of one hour: from ten to twelve, and
        // again from one o'clock.
        WriteCatalog("{Week: Wednesday, CustomTime: true, CountDownTime: {Hours: 2}, NextOfferDelay: {Hours: 1}, "
                     "ProductIds: [pack_a, pack_b, pack_c]}");
    }

    // The entries go into the Offers list of the offer under test. A later call replaces the
    // catalogue written by SetUp, so it has to come before StartOffer.
    void WriteCatalog(const std::string& entries) {
        AddContent("assets/TestShop.yaml", R"(
- {name: A, type: SpecialOfferProduct, ProductId: pack_a, productGroup: pack_a, discount: "30%"}
- {name: B, type: SpecialOfferProduct, ProductId: pack_b, productGroup: pack_b, discount: "40%"}
- {name: C, type: SpecialOfferProduct, ProductId: pack_c, productGroup: pack_c, discount: "50%"}
- {name: Default, type: DefaultProduct, ProductId: pack_default}
- {name: Offer, type: DailyOffer, id: test, DefaultProduct: pack_default, Offers: [)" +
                                               entries + R"(]}
- {name: Other, type: DailyOffer, id: other, Offers: [{Week: Wednesday, ProductIds: [pack_a]}]}
- {name: Catalog, type: IAPInfo, IAPProducts: [TestShop/A, TestShop/B, TestShop/C, TestShop/Default],
   SpecialOffers: [TestShop/Offer, TestShop/Other]}
)");
    }

    void SetLocalTime(Date local) { wallClock.SetUtcTicks(local.Ticks() - wallClock.ZoneOffsetTicks()); }
    void MoveClock(Span span) { wallClock.SetUtcTicks(wallClock.UtcTicks() + span.ticks); }

    /// The offer, set up by the shop as the game does, and told to the list of events.
    DailyOffer& StartOffer() {
        IAPManager& shop = IAPManager::Instance();
        shop.SetIAPProductsData(Taldorin::Utility::UtilityFunctions::GetAsset<IAPInfo>("TestShop/Catalog"));
        Ref<DailyOffer> offer = shop.GetSpecialOffer<DailyOffer>("test");
        // The listener is added before the offers are initialized, so that the very first start is
        // recorded as well.
        offer->OnNewOffer.Add(Callback<void(Ref<SpecialOfferBase>, bool)>(
            nullptr, std::function<void(Ref<SpecialOfferBase>, bool)>(
                         [this](Ref<SpecialOfferBase>, bool running) { told.push_back(running); })));
        shop.InitializeSpecialOffer();
        return *offer;
    }

    std::string Offered(DailyOffer& offer) { return offer.GetProduct() ? offer.GetProduct()->ProductId : "none"; }

    std::vector<bool> told;
};

TEST_F(SpecialOfferTest, ACustomEntryRunsPausesAndRunsAgainWithTheNextProductInOrder) {
    DailyOffer& offer = StartOffer();
    EXPECT_EQ(offer.CurrentState(), State::CountDown);
    EXPECT_EQ(Offered(offer), "pack_b") << "the order steps on before its first pick";
    EXPECT_EQ(offer.GetEndTime(), *Date::Of(2027, 1, 6, 12));

    MoveClock(Span::FromHours(2));
    RunFrames(2);
    EXPECT_EQ(offer.CurrentState(), State::WaitForDelay);
    EXPECT_EQ(offer.GetEndTime(), Date()) << "waiting, the countdown reads zero";
    // While it pauses, the offer falls back on the catalogue's default product.
    EXPECT_EQ(Offered(offer), "pack_default");

    MoveClock(Span::FromHours(1));
    RunFrames(2);
    EXPECT_EQ(offer.CurrentState(), State::CountDown);
    EXPECT_EQ(Offered(offer), "pack_c");

    // A bought product drops out of the order.
    IAPManager::Instance().BuyProduct("pack_c");
    // Three hours cover both the second run and the pause after it, so one jump leads straight to
    // the third run.
    MoveClock(Span::FromHours(3));
    RunFrames(3);
    EXPECT_EQ(Offered(offer), "pack_b");
    // True stands for a running offer. The last jump passes the end of a run and its pause without
    // a further false.
    EXPECT_THAT(told, testing::ElementsAre(true, false, true, true));
    TakeErrors();
}

TEST_F(SpecialOfferTest, NothingStartsInTheDaysLastMinuteOrOnAnotherWeekday) {
    SetLocalTime(*Date::Of(2027, 1, 5, 23, 59, 30));
    DailyOffer& offer = StartOffer();
    EXPECT_EQ(offer.CurrentState(), State::WaitADay);
    // The minute leads from 23:59:30 on Tuesday to 00:00:30 on Wednesday, the day of the entry.
    MoveClock(Span::FromMinutes(1));
    RunFrames(2);
    EXPECT_EQ(offer.CurrentState(), State::CountDown) << "just after midnight, on the Wednesday";
    MoveClock(Span::FromDays(1));
    RunFrames(3);
    EXPECT_EQ(offer.CurrentState(), State::WaitADay) << "Thursday has no entry";
    EXPECT_EQ(Offered(offer), "pack_default");
}

TEST_F(SpecialOfferTest, ARestartResumesTheCountdownAndBadSavesAreRepaired) {
    const Date end = StartOffer().GetEndTime();
    EncryptedPrefs::Save();
    Restart();
    // The first entry keeps its two hours and a second one is new. The clock has not moved, so the
    // end time must come out as it was before the restart.
    WriteCatalog("{Week: Wednesday, CustomTime: true, CountDownTime: {Hours: 2}, ProductIds: [pack_a, pack_b]}, "
                 "{Week: Wednesday, ProductIds: [pack_c]}");
    DailyOffer& resumed = StartOffer();
    EXPECT_EQ(resumed.CurrentState(), State::CountDown);
    EXPECT_EQ(resumed.GetEndTime(), end);
    EXPECT_EQ(resumed.OffersData().size(), 2u) << "an entry added since the save gets its own record";

    Restart();
    WriteCatalog("{Week: Wednesday, ProductIds: [pack_a]}");
    // The catalogue now has a single entry, so a saved index of 7 points past its end, and the
    // text below cannot be read as a list.
    SecurePlayerPrefs::SetInt("DailyOffer_Index_test", 7);
    SecurePlayerPrefs::SetString("DailyOffer_OffersDataList_test", "<not a list");
    DailyOffer& repaired = StartOffer();
    EXPECT_EQ(repaired.OffersData().size(), 1u);
    EXPECT_EQ(repaired.CurrentState(), State::CountDown) << "an entry without its own times runs to the day's end";
    // With no countdown of its own, the entry ends with the last second of the local day.
    EXPECT_EQ(repaired.GetEndTime(), *Date::Of(2027, 1, 6, 23, 59, 59));
    TakeErrors();

    // A place in the order that is before the first, or the largest number, steps on to a product of the order.
    for (const int spoilt : {-5, std::numeric_limits<int>::max()}) {
        Restart();
        WriteCatalog("{Week: Wednesday, ProductIds: [pack_a, pack_b, pack_c]}");
        DailyOfferData record;
        // Stepping on by one shows why both values are hard: -5 becomes -4, whose remainder by 3
        // is -1 in C++, and the largest int overflows. The place must still land between 0 and 2.
        record.CurrentIndex = spoilt;
        record.CurrentProduct = 1;
        SecurePlayerPrefs::SetString("DailyOffer_OffersDataList_test",
                                     SerializeToString::XmlSerializeToString(std::vector<DailyOfferData>{record}));
        DailyOffer& stepped = StartOffer();
        EXPECT_EQ(stepped.CurrentState(), State::CountDown) << spoilt;
        EXPECT_THAT(Offered(stepped), testing::AnyOf("pack_a", "pack_b", "pack_c")) << spoilt;
        const int place = stepped.OffersData().at(0).CurrentIndex;
        EXPECT_TRUE(place >= 0 && place < 3) << spoilt << " became " << place;
        TakeErrors();
    }
}

TEST_F(SpecialOfferTest, AnEntryWithAnEndRunsBeforeItNotAfter) {
    WriteCatalog("{Week: Wednesday, EndDay: 3, ProductIds: [pack_a]}");
    DailyOffer& offer = StartOffer();
    EXPECT_EQ(offer.CurrentState(), State::CountDown);
    // Seven days later it is Wednesday again, so the weekday fits and only the end of the entry
    // can keep the offer from starting.
    MoveClock(Span::FromDays(7));
    RunFrames(3);
    EXPECT_EQ(offer.CurrentState(), State::WaitADay) << "a week on, the entry's three days are over";
}

TEST_F(SpecialOfferTest, ARandomOfferButtonShowsAnotherOfferEachTime) {
    StartOffer();
    auto& button = Build<SpecialOffers::UI::IAPButtonRandomSpecialOffer>(
        "{name: Deal, UIButton: {}, IAPButtonRandomSpecialOffer: {ProductPurchaseState: None, SpecialOfferObject: .}}");
    // The first offer is already drawn when the button is built; the five draws below make six in
    // all.
    std::vector<std::string> shown{button.specialOfferBase()->id};
    for (int draw = 0; draw < 5; ++draw) {
        button.SetSpecialOffer();
        shown.push_back(button.specialOfferBase()->id);
    }
    // The catalogue has just two offers, so never repeating the last one means that they take
    // turns.
    EXPECT_THAT(shown, testing::ElementsAre("other", "test", "other", "test", "other", "test"));
    // The sixth offer shown is "test", and pack_b is its first pick.
    EXPECT_EQ(button.IAPProduct()->ProductId, "pack_b") << "it sells the shown offer's product";
}

}
