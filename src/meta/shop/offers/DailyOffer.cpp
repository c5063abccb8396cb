/*
 * Runs a timed offer chosen from a list of entries, one at a time, as a state machine stepped by
 * Update. FindNextSuitableDaily picks an entry for today; ResetDailyTime sets its times and
 * product and saves; CountDown runs it and then searches again. WaitForDelay and WaitADay cover
 * the time when nothing can run. Offers holds the settings and offersData the saved progress,
 * paired by index, so Load must bring the records into step before a state uses them.
 */
#include "meta/shop/offers/DailyOffer.h"

#include "core/storage/EncryptedPrefs.h"
#include "core/storage/SecurePlayerPrefs.h"
#include "core/storage/SerializeToString.h"
#include "engine/scene/World.h"
#include "meta/shop/IAPInfo.h"

using namespace engine;

namespace Taldorin::IAP::SpecialOffers {

namespace {

// Part of the save keys: an offer with the id "ship" keeps its index under
// "DailyOffer_Index_ship". Another text here would leave existing saves unread.
constexpr const char* ClassName = "DailyOffer";

Date Now() {
    return Date::LocalNow(World::Current().GetClock().Wall());
}

Date FromTicks(std::int64_t ticks) {
    // Saved ticks that make no valid date become a default Date instead of an error.
    return Date::FromTicks(ticks).value_or(Date());
}

/// The last second of today.
Date EndOfToday() {
    return Now().Midnight() + Span::Of(0, 23, 59, 59);
}

}

void DailyOfferInfo::Describe(TypeBuilder<DailyOfferInfo>& type) {
    type.Field("Week", &DailyOfferInfo::Week);
    type.Field("CustomTime", &DailyOfferInfo::CustomTime);
    type.Field("CountDownTime", &DailyOfferInfo::CountDownTime);
    type.Field("NextOfferDelay", &DailyOfferInfo::NextOfferDelay);
    type.Field("CountDaysAfterActivate", &DailyOfferInfo::CountDaysAfterActivate);
    type.Field("StartDay", &DailyOfferInfo::StartDay);
    type.Field("EndDay", &DailyOfferInfo::EndDay);
    type.Field("ProductOrder", &DailyOfferInfo::ProductOrder);
    type.Field("ProductIds", &DailyOfferInfo::ProductIds);
}

void DailyOfferData::Describe(TypeBuilder<DailyOfferData>& type) {
    type.Field("CurrentProduct", &DailyOfferData::CurrentProduct);
    type.Field("CurrentIndex", &DailyOfferData::CurrentIndex);
    type.Field("CountDownTime", &DailyOfferData::CountDownTime);
    type.Field("NextOfferDelay", &DailyOfferData::NextOfferDelay);
    type.Field("Complete", &DailyOfferData::Complete);
    type.Field("StartDay", &DailyOfferData::StartDay);
    type.Field("EndDay", &DailyOfferData::EndDay);
}

void DailyOffer::Describe(TypeBuilder<DailyOffer>& type) {
    type.Base<SpecialOfferBase>();
    type.Field("DefaultProduct", &DailyOffer::DefaultProduct);
    type.Field("Offers", &DailyOffer::Offers);
    // The handlers are registered as Begin_ or Update_ and the state's name. FindNextSuitableDaily
    // and ResetDailyTime have no Update because they move on from their Begin.
    type.Method("Begin_FindNextSuitableDaily", &DailyOffer::Begin_FindNextSuitableDaily);
    type.Method("Begin_WaitForDelay", &DailyOffer::Begin_WaitForDelay);
    type.Method("Update_WaitForDelay", &DailyOffer::Update_WaitForDelay);
    type.Method("Begin_ResetDailyTime", &DailyOffer::Begin_ResetDailyTime);
    type.Method("Begin_CountDown", &DailyOffer::Begin_CountDown);
    type.Method("Update_CountDown", &DailyOffer::Update_CountDown);
    type.Method("Begin_WaitADay", &DailyOffer::Begin_WaitADay);
    type.Method("Update_WaitADay", &DailyOffer::Update_WaitADay);
}

std::string DailyOffer::SaveKey(std::string_view part) const {
    return std::string(ClassName) + std::string(part) + id;
}

void DailyOffer::Initialize() {
    // The machine must exist before Load, which ends by choosing a state. When GetProduct has
    // loaded the data earlier, that choice was put off for want of a machine and is made here.
    machine = std::make_unique<StateMachine<State>>(*this);
    if (!dataLoaded)
        Load();
    else
        InitializeSpecialOffer();
}

bool DailyOffer::IsSpecialOffer() const {
    return CurrentState() == State::CountDown;
}

void DailyOffer::Update() {
    if (machine)
        machine->Update();
}

Ref<Products::IAPProduct> DailyOffer::GetProduct() {
    if (!IAPInfo)
        return nullptr;
    if (!dataLoaded)
        Load();
    if (HasEntry(currentProductIndex) && HasRecord(currentProductIndex)) {
        // CurrentProduct is a position in the entry's ProductIds. It is -1 when nothing could be
        // picked, and may lie past the end if the content's list has shrunk; both fall through to
        // DefaultProduct.
        const int product = offersData[currentProductIndex].CurrentProduct;
        const std::vector<std::string>& ids = Offers[currentProductIndex].ProductIds;
        if (product >= 0 && product < static_cast<int>(ids.size()))
            return CatalogProduct(ids[product]);
    }
    return CatalogProduct(DefaultProduct);
}

Date DailyOffer::GetEndTime() const {
    if (!HasRecord(currentProductIndex))
        return Date();
    return FromTicks(offersData[currentProductIndex].CountDownTime);
}

Span DailyOffer::GetCountDownTime() const {
    if (!HasRecord(currentProductIndex))
        return Span();
    // Held at zero, so an offer that has ended but is not yet replaced shows no negative time.
    return std::max(GetEndTime() - Now(), Span());
}

void DailyOffer::Save() {
    SecurePlayerPrefs::SetInt(SaveKey("_Index_"), currentProductIndex);
    SecurePlayerPrefs::SetString(SaveKey("_OffersDataList_"), SerializeToString::XmlSerializeToString(offersData));
    EncryptedPrefs::Save();
}

void DailyOffer::DeleteSaveData() {
    EncryptedPrefs::DeleteKey(SaveKey("_Index_"));
    EncryptedPrefs::DeleteKey(SaveKey("_OffersDataList_"));
}

void DailyOffer::Load() {
    // -1 stands for no running entry.
    currentProductIndex = SecurePlayerPrefs::GetInt(SaveKey("_Index_"), -1);
    if (currentProductIndex != -1 && !HasEntry(currentProductIndex)) {
        LogWarning("{}: the saved running entry {} is not one of the {} entries; none runs", LogName(),
                   currentProductIndex, Offers.size());
        currentProductIndex = -1;
    }
    const std::string saved = SecurePlayerPrefs::GetString(SaveKey("_OffersDataList_"));
    std::optional<std::vector<DailyOfferData>> records =
        SerializeToString::XmlDeserializeFromString<std::vector<DailyOfferData>>(saved);
    if (!saved.empty() && !records)
        LogWarning("{}: the saved offers do not read; they start afresh", LogName());
    if (!records)
        CreateDailyOffersData();
    else {
        offersData = std::move(*records);
        // A negative place would stay negative through the remainder in SetNewIAPProduct, as (-5 +
        // 1) % 3 is -1, and would index before the first candidate.
        for (size_t index = 0; index < offersData.size(); ++index)
            if (offersData[index].CurrentIndex < 0) {
                LogWarning("{}: entry {}'s saved place in its order of products, {}, is before the first; it goes on "
                           "from the first",
                           LogName(), index, offersData[index].CurrentIndex);
                offersData[index].CurrentIndex = 0;
            }
        // Entries added to the content since the save start with a record of their own.
        if (offersData.size() < Offers.size()) {
            // With two records and three entries, entry 2 gets a new record. Records match entries
            // by position alone, so new entries belong at the end of the content's list; one put
            // in the middle would take over another's progress.
            for (size_t index = offersData.size(); index < Offers.size(); ++index)
                offersData.push_back(NewData(Offers[index]));
            Save();
        }
    }
    // Set before a state is chosen, so that a GetProduct call made from then on does not load
    // again.
    dataLoaded = true;
    InitializeSpecialOffer();
}

DailyOfferData DailyOffer::NewData(const DailyOfferInfo& entry) const {
    const Date now = Now();
    DailyOfferData record;
    record.CurrentProduct = -1;
    // The days count from the moment the record is made: StartDay 2 and EndDay 5, made on Monday
    // at noon, open the entry from Wednesday noon to Saturday noon. Zero marks an end that
    // SetDayCount fills in on activation.
    record.EndDay = entry.CountDaysAfterActivate ? 0 : (now + Span::FromDays(entry.EndDay)).Ticks();
    record.StartDay = (now + Span::FromDays(entry.StartDay)).Ticks();
    return record;
}

void DailyOffer::CreateDailyOffersData() {
    offersData.clear();
    for (const DailyOfferInfo& entry : Offers)
        offersData.push_back(NewData(entry));
    Save();
}

void DailyOffer::InitializeSpecialOffer() {
    if (!machine)
        return;
    if (Offers.empty()) {
        currentProductIndex = -1;
        return;
    }
    // An offer still within its saved time resumes with the product it had. The saved index may
    // belong to an offer long over, so the time decides and not the index.
    if (HasRecord(currentProductIndex) && FromTicks(offersData[currentProductIndex].CountDownTime) > Now())
        SetState(State::CountDown);
    else
        SetState(State::FindNextSuitableDaily);
}

bool DailyOffer::CheckEndDay(int index) const {
    // A negative EndDay in the content means that the entry does not expire, whatever end its
    // record holds.
    if (Offers[index].EndDay < 0)
        return true;
    const std::int64_t end = offersData[index].EndDay;
    // An entry that counts from its activation has no end before it first runs.
    if (end == 0 && Offers[index].CountDaysAfterActivate)
        return true;
    return Now() < FromTicks(end);
}

void DailyOffer::SetDayCount(int index) {
    DailyOfferData& record = offersData[index];
    // The zero test makes this happen on the first activation and not again, so later runs do not
    // push the end back.
    if (record.EndDay == 0 && Offers[index].CountDaysAfterActivate)
        record.EndDay = (Now() + Span::FromDays(Offers[index].EndDay)).Ticks();
}

void DailyOffer::Begin_FindNextSuitableDaily() {
    const Date now = Now();
    const Span time = now.TimeOfDay();
    // Ordinary offers end at 23:59:59, and their entry is free again at that same moment. Without
    // this stop, the rest of that second would start an offer already over, end it and search
    // again, round and round until midnight.
    if (time.Hours() == 23 && time.Minutes() == 59) {
        SetState(State::WaitADay);
        return;
    }
    int best = -1;
    Span least{std::numeric_limits<std::int64_t>::max()};
    for (int index = 0; index < static_cast<int>(Offers.size()); ++index) {
        if (!HasRecord(index))
            return;
        const DailyOfferInfo& entry = Offers[index];
        const DailyOfferData& record = offersData[index];
        if (entry.Week != now.DayOfWeek() || IsProductDisabled(&entry.ProductIds) || record.Complete)
            continue;
        if (now < FromTicks(record.StartDay) || !CheckEndDay(index))
            continue;
        const Span wait = std::max(FromTicks(record.NextOfferDelay) - now, Span());
        // An entry that is ready has a wait of zero. The strict comparison gives a tie to the
        // earlier entry: waits of 3 h, 1 h and 1 h choose the second.
        if (wait < least) {
            best = index;
            least = wait;
        }
    }
    if (best < 0) {
        currentProductIndex = -1;
        SetState(State::WaitADay);
    } else if (FromTicks(offersData[best].NextOfferDelay) <= now) {
        currentProductIndex = best;
        // Comes before ResetDailyTime, whose save then stores the new end as well.
        SetDayCount(best);
        SetState(State::ResetDailyTime);
    } else {
        // The entry to come is kept apart from the running one, which is cleared so that nothing
        // counts as running meanwhile. nextProductIndex is not saved; after a restart the search
        // finds it again from the saved delays.
        nextProductIndex = best;
        currentProductIndex = -1;
        SetState(State::WaitForDelay);
    }
}

void DailyOffer::Begin_WaitForDelay() {
    CallNewOfferEvent(this, false);
}

void DailyOffer::Update_WaitForDelay() {
    if (HasRecord(nextProductIndex) && FromTicks(offersData[nextProductIndex].NextOfferDelay) <= Now()) {
        currentProductIndex = nextProductIndex;
        SetState(State::ResetDailyTime);
    }
}

void DailyOffer::Begin_ResetDailyTime() {
    // Times and product are in place and saved before CountDown announces the offer, so listeners
    // see the new product and a restart resumes the same one.
    SetOfferTime(currentProductIndex);
    SetNewIAPProduct(currentProductIndex);
    Save();
    SetState(State::CountDown);
}

void DailyOffer::Begin_CountDown() {
    CallNewOfferEvent(this, true);
}

void DailyOffer::Update_CountDown() {
    if (!HasRecord(currentProductIndex) || FromTicks(offersData[currentProductIndex].CountDownTime) <= Now())
        SetState(State::FindNextSuitableDaily);
}

void DailyOffer::Begin_WaitADay() {
    dailyAvailableWeek = Now().DayOfWeek();
    CallNewOfferEvent(this, false);
}

void DailyOffer::Update_WaitADay() {
    // A change of weekday ends the wait, because entries are tied to weekdays and a new day brings
    // others into question.
    if (Now().DayOfWeek() != dailyAvailableWeek)
        SetState(State::FindNextSuitableDaily);
}

void DailyOffer::SetOfferTime(int index) {
    const DailyOfferInfo& entry = Offers[index];
    DailyOfferData& record = offersData[index];
    const Date now = Now();
    if (entry.CustomTime) {
        record.CountDownTime = (now + entry.CountDownTime.GetTimeSpan()).Ticks();
        // The delay counts from the end of the offer, not its start: begun at 10:00 with a
        // countdown of 2 h and a delay of 3 h, it ends at 12:00 and may run again from 15:00.
        record.NextOfferDelay =
            (now + (entry.NextOfferDelay.GetTimeSpan() + entry.CountDownTime.GetTimeSpan())).Ticks();
    } else {
        record.CountDownTime = EndOfToday().Ticks();
        record.NextOfferDelay = record.CountDownTime;
    }
}

std::vector<ProductOrderInfo> DailyOffer::Candidates(const DailyOfferInfo& entry) const {
    std::vector<ProductOrderInfo> candidates;
    // Index keeps the position in ProductIds, which differs from the place among the candidates
    // once something is bought: of A, B and C with B bought, the second candidate is C with Index
    // 2. Since a group shares its mark, buying one of its products takes out the others too.
    for (int position = 0; position < static_cast<int>(entry.ProductIds.size()); ++position)
        if (const Ref<Products::IAPProduct> product = CatalogProduct(entry.ProductIds[position]);
            product && !product->IsPurchased())
            candidates.push_back({position, entry.ProductIds[position], product});
    return candidates;
}

void DailyOffer::SetNewIAPProduct(int index) {
    const DailyOfferInfo& entry = Offers[index];
    DailyOfferData& record = offersData[index];
    if (entry.ProductIds.empty())
        return;
    const std::vector<ProductOrderInfo> candidates = Candidates(entry);
    const int count = static_cast<int>(candidates.size());
    // Turns a place among the candidates into a position in ProductIds, or -1 when none are left.
    auto positionAt = [&](int at) { return count == 0 ? -1 : candidates[at].Index; };
    int pick = -1;
    // Counted wide, so that a saved place near the largest number steps round instead of overflowing.
    const auto after = [count](int at, int steps) {
        return static_cast<int>((at + static_cast<long long>(steps)) % count);
    };
    if (entry.ProductOrder == ProductOrder::InOrder) {
        // CurrentIndex is a place among the candidates, which shrink as products are bought; the
        // remainder brings it back into range. With three candidates, place 2 steps to (2 + 1) % 3
        // = 0.
        record.CurrentIndex = count == 0 ? 0 : after(record.CurrentIndex, 1);
        pick = positionAt(record.CurrentIndex);
        if (pick == record.CurrentProduct) {
            record.CurrentIndex = count == 0 ? record.CurrentIndex + 2 : after(record.CurrentIndex, 2);
            pick = positionAt(count == 0 ? 0 : record.CurrentIndex);
        }
    } else if (count > 0)
        pick = candidates[World::Current().GetRandom().Range(0, count)].Index;
    record.CurrentProduct = pick;
}

}
