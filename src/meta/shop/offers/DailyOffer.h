#pragma once

#include "core/base/StateMachine.h"
#include "engine/platform/Date.h"
#include "meta/shop/offers/SpecialOfferBase.h"
#include "meta/time/TimeInfo.h"

namespace Taldorin::IAP::SpecialOffers {

enum class ProductOrder { InOrder, Random };

/// One entry of the weekly rotation: the products it offers on its day of the week, and for how long.
struct DailyOfferInfo {
    engine::Weekday Week = engine::Weekday::Sunday;
    /// The countdown and the pause after it come from the two lengths; otherwise the offer ends at 23:59:59.
    bool CustomTime = false;
    TimeHelper::TimeInfo CountDownTime;
    TimeHelper::TimeInfo NextOfferDelay;
    /// The end day is counted from the first activation rather than from when the saved data was made.
    bool CountDaysAfterActivate = false;
    int StartDay = -1;
    /// Negative: the entry never ends.
    int EndDay = -1;
    SpecialOffers::ProductOrder ProductOrder = SpecialOffers::ProductOrder::InOrder;
    std::vector<std::string> ProductIds;

    static void Describe(engine::TypeBuilder<DailyOfferInfo>& type);
};

/// The saved state of one entry. Times are ticks of the device's local clock.
struct DailyOfferData {
    /// Index into the entry's ProductIds, or -1.
    int CurrentProduct = -1;
    int CurrentIndex = 0;
    std::int64_t CountDownTime = 0;
    std::int64_t NextOfferDelay = 0;
    bool Complete = false;
    std::int64_t StartDay = 0;
    /// 0 while an entry that counts from its activation has not been activated.
    std::int64_t EndDay = 0;

    static void Describe(engine::TypeBuilder<DailyOfferData>& type);
};

/// A candidate product of an entry, with its place in the entry's list.
struct ProductOrderInfo {
    int Index = 0;
    std::string ProductId;
    engine::Ref<Products::IAPProduct> IAPProduct;
};

/// Offers one product of the day's entry with a countdown, on the device's local clock, and between offers shows
/// the default product. Each entry runs only on its day of the week.
class DailyOffer : public SpecialOfferBase {
public:
    enum class State { None, FindNextSuitableDaily, WaitForDelay, ResetDailyTime, CountDown, WaitADay };

    std::string DefaultProduct;
    std::vector<DailyOfferInfo> Offers;

    static void Describe(engine::TypeBuilder<DailyOffer>& type);

    void Initialize() override;
    bool IsSpecialOffer() const override;
    void SetIsSpecialOffer(bool /*value*/) override {}
    void Update() override;
    engine::Ref<Products::IAPProduct> GetProduct() override;

    /// When the running countdown ends; the zero date while none runs.
    engine::Date GetEndTime() const;
    /// Never negative; zero while no countdown runs.
    engine::Span GetCountDownTime() const;

    void Save();
    void DeleteSaveData();
    void Load();

    State CurrentState() const { return machine ? machine->currentState() : State::None; }
    const std::vector<DailyOfferData>& OffersData() const { return offersData; }

protected:
    virtual void InitializeSpecialOffer();
    virtual void SetOfferTime(int index);
    virtual void SetNewIAPProduct(int index);
    virtual void CreateDailyOffersData();

    void Begin_FindNextSuitableDaily();
    void Begin_WaitForDelay();
    void Update_WaitForDelay();
    void Begin_ResetDailyTime();
    void Begin_CountDown();
    void Update_CountDown();
    void Begin_WaitADay();
    void Update_WaitADay();

    /// Whether the entry has not yet reached its end date.
    bool CheckEndDay(int index) const;
    /// Starts the count of an entry that counts from its first activation.
    void SetDayCount(int index);

private:
    std::string SaveKey(std::string_view part) const;
    DailyOfferData NewData(const DailyOfferInfo& entry) const;
    bool HasEntry(int index) const { return index >= 0 && index < static_cast<int>(Offers.size()); }
    bool HasRecord(int index) const { return index >= 0 && index < static_cast<int>(offersData.size()); }
    std::vector<ProductOrderInfo> Candidates(const DailyOfferInfo& entry) const;
    void SetState(State next) { machine->SetState(next); }

    std::vector<DailyOfferData> offersData;
    int nextProductIndex = 0;
    int currentProductIndex = -1;
    engine::Weekday dailyAvailableWeek = engine::Weekday::Sunday;
    bool dataLoaded = false;
    std::unique_ptr<StateMachine<State>> machine;
};

}
