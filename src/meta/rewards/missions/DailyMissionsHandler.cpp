/*
 * Runs two daily missions, whose numbers, completion marks, remaining rerolls and end of day live
 * in SecurePlayerPrefs. OnWake restores that state or begins a new day; OnFrame then counts down
 * to `tomorrow` and calls RefreshDay once it has passed. A mission's number is an index into
 * `missions` that is saved and handed to SetMission, which fills in the texts and the reward.
 * Reroll replaces one mission, and StartMission passes the chosen one with its difficulty to
 * EventManager and the loader. Times are UTC, and `which` is 1 or 2 throughout.
 */
#include "meta/rewards/missions/DailyMissionsHandler.h"

#include "core/data/MissionDataObject.h"
#include "core/events/EventManager.h"
#include "core/storage/SecurePlayerPrefs.h"
#include "core/utility/UtilityFunctions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Label.h"
#include "engine/ui/text/Terms.h"
#include "flow/account/Account.h"
#include "flow/loading/LoadInScenes.h"
#include "meta/time/ProtectedTime.h"

#include <array>
#include <charconv>

using namespace engine;
using Taldorin::TimeTools::ProtectedTime;

namespace {

/// The mark of a UTC time in a saved date, above the ticks.
constexpr std::int64_t UtcMark = std::int64_t{1} << 62;
// Covers the two highest bits, of which UtcMark is the lower; ReadDate clears both to get back the
// bare ticks.
constexpr std::int64_t KindBits = std::int64_t{3} << 62;

/// Of the first and the second mission. The result screen sets the completion to 1 when a daily battle is won.
constexpr std::array<const char*, 2> CompletedKeys{"dailyMission1Completed", "dailyMission2Completed"};
constexpr std::array<const char*, 2> NumberKeys{"dailyMission1Number", "dailyMission2Number"};

// `which` counts from 1 and the array from 0. Any value but 1 or 2 makes at() throw.
std::string CompletedKey(int which) {
    return CompletedKeys.at(static_cast<size_t>(which - 1));
}

std::string NumberKey(int which) {
    return NumberKeys.at(static_cast<size_t>(which - 1));
}

bool Completed(int which) {
    return SecurePlayerPrefs::GetInt(CompletedKey(which), 0) == 1;
}

// An object that the scene leaves unset is skipped, so a menu may do without some of them.
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object)
        object->SetActive(shown);
}

// An unset object counts as not shown, which lets OnFrame hide the notes when there are no covers.
bool Shown(const Ref<SceneObject>& object) {
    return object && object->IsActiveSelf();
}

void Write(const Ref<Label>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

}

void DailyMissionsHandler::Descriptions::Describe(TypeBuilder<Descriptions>& type) {
    type.Field("missionName", &Descriptions::missionName);
    type.Field("missionDescription", &Descriptions::missionDescription);
    type.Field("missionOverview", &Descriptions::missionOverview);
    type.Field("gold", &Descriptions::gold);
    type.Field("Money", &Descriptions::Money);
}

void DailyMissionsHandler::Describe(TypeBuilder<DailyMissionsHandler>& type) {
    type.Field("missions", &DailyMissionsHandler::missions);
    type.Field("timers", &DailyMissionsHandler::timers);
    type.Field("refreshText", &DailyMissionsHandler::refreshText);
    type.Field("missionsCompletedText", &DailyMissionsHandler::missionsCompletedText);
    type.Field("mission1Deactive", &DailyMissionsHandler::mission1Deactive);
    type.Field("mission2Deactive", &DailyMissionsHandler::mission2Deactive);
    type.Field("rerollObj", &DailyMissionsHandler::rerollObj);
    type.Field("rerollCounters", &DailyMissionsHandler::rerollCounters);
    type.Field("DescriptionComponentsMission1", &DailyMissionsHandler::DescriptionComponentsMission1);
    type.Field("DescriptionComponentsMission2", &DailyMissionsHandler::DescriptionComponentsMission2);
    type.Method("SetMission1Difficulty", &DailyMissionsHandler::SetMission1Difficulty);
    type.Method("SetMission2Difficulty", &DailyMissionsHandler::SetMission2Difficulty);
    type.Method("StartMission1", &DailyMissionsHandler::StartMission1);
    type.Method("StartMission2", &DailyMissionsHandler::StartMission2);
    type.Method("WatchAdForRefresh", &DailyMissionsHandler::WatchAdForRefresh);
    type.Method("RefreshMission1", &DailyMissionsHandler::RefreshMission1);
    type.Method("RefreshMission2", &DailyMissionsHandler::RefreshMission2);
}

// Takes the level from the last two characters of the name: "Mission07" gives 7, while "Mission7"
// gives nothing because 'n' is no digit. `digits` points into `name`, so the local copy has to
// live as long as it is read.
std::optional<int> DailyMissionsHandler::LevelOf(const MissionDataObject& mission) {
    const std::string name = mission.Name();
    if (name.size() < 2)
        return std::nullopt;
    const std::string_view digits = std::string_view(name).substr(name.size() - 2);
    int level = 0;
    if (!std::isdigit(static_cast<unsigned char>(digits[0])) || !std::isdigit(static_cast<unsigned char>(digits[1])) ||
        std::from_chars(digits.data(), digits.data() + 2, level).ec != std::errc())
        return std::nullopt;
    return level;
}

// Drops the leading zero of the two-digit number, so "Mission07" awaits "Mission7" and "Mission12"
// stays as it is.
std::string DailyMissionsHandler::AwaitedScene(const MissionDataObject& mission) {
    std::string name = mission.Name();
    if (name.size() >= 2 && name[name.size() - 2] == '0')
        name.erase(name.size() - 2, 1);
    return name;
}

// The midnight that ends the day of `now`: 10 June 15:00 gives 11 June 00:00, and so does 10 June
// 00:00.
Date DailyMissionsHandler::Tomorrow(Date now) {
    return now.Midnight() + Span::FromDays(1);
}

// Writes the ticks as a decimal number with the UTC mark set, the form that ReadDate takes apart.
std::string DailyMissionsHandler::SaveDate(Date date) {
    return std::to_string(date.Ticks() | UtcMark);
}

std::optional<Date> DailyMissionsHandler::ReadDate(std::string_view saved) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(saved.data(), saved.data() + saved.size(), value);
    // The whole text must be one number that is not negative; "123abc" fails because parsing stops
    // before the end.
    if (error != std::errc() || end != saved.data() + saved.size() || value < 0)
        return std::nullopt;
    return Date::FromTicks(value & ~KindBits);
}

// An empty list gives 0, an index that SetMission then refuses.
int DailyMissionsHandler::DrawIndex() {
    return missions.empty() ? 0 : GetWorld().GetRandom().Range(0, static_cast<int>(missions.size()));
}

// A saved number that no longer fits the list is replaced and the new draw is stored, so that
// later calls return the same mission and not another draw.
int DailyMissionsHandler::SavedIndex(int which) {
    const int saved = SecurePlayerPrefs::GetInt(NumberKey(which), 0);
    if (saved >= 0 && saved < static_cast<int>(missions.size()))
        return saved;
    const int drawn = DrawIndex();
    LogError("{}: the saved daily mission {} is no longer one of the {} missions; mission {} is drawn", LogName(),
             saved, missions.size(), drawn);
    SecurePlayerPrefs::SetInt(NumberKey(which), drawn);
    return drawn;
}

// Settles the saved day first, then the rerolls, then the covers and texts, since each step reads
// what the ones before it stored.
void DailyMissionsHandler::OnWake() {
    if (missions.empty()) {
        LogError("{}: there are no missions to draw the daily missions from", LogName());
        return;
    }
    currentTime = ProtectedTime::GetUTCTime();
    const std::string saved = SecurePlayerPrefs::GetString(TomorrowKey, "");
    std::optional<Date> end = saved.empty() ? std::nullopt : ReadDate(saved);
    if (!saved.empty() && !end)
        LogError("{}: the saved end of the day '{}' does not read; a new day begins", LogName(), saved);
    else if (end && *end > Tomorrow(currentTime)) {
        // The device's clock was set back, which its owner may do; it is no fault of the save.
        LogWarning("{}: the saved end of the day lies beyond the next midnight; a new day begins", LogName());
        // Dropping the end leads into the same branch as a first start. If the saved end is 11
        // June and the clock now says 8 June, the next midnight is 9 June, so the saved end lies
        // too far ahead.
        end.reset();
    }
    if (!end) {
        SecurePlayerPrefs::SetString(TomorrowKey, SaveDate(Tomorrow(currentTime)));
        SecurePlayerPrefs::SetInt(RerollsKey, RerollsPerDay);
        for (const int which : {1, 2}) {
            SecurePlayerPrefs::SetInt(CompletedKey(which), 0);
            SecurePlayerPrefs::SetInt(NumberKey(which), DrawIndex());
        }
    }
    // Read back from the store, so a kept day and a new one take the same path.
    tomorrow = ReadDate(SecurePlayerPrefs::GetString(TomorrowKey, "")).value_or(Tomorrow(currentTime));
    missionRerolls = SecurePlayerPrefs::GetInt(RerollsKey, 0);
    // A count outside 0 to RerollsPerDay is taken as none, not as a full day's worth, and is
    // stored so that the next start does not report it again.
    if (missionRerolls < 0 || missionRerolls > RerollsPerDay) {
        LogError("{}: {} saved rerolls are impossible; there are none left today", LogName(), missionRerolls);
        missionRerolls = 0;
        SecurePlayerPrefs::SetInt(RerollsKey, 0);
    }
    ShowRerolls();
    if (currentTime > tomorrow) {
        // Measured before RefreshDay moves `tomorrow` on, or the logged time would be wrong.
        const Span passed = currentTime - tomorrow;
        RefreshDay();
        LogInfo("The day has passed :{}:{:02}:{:02}:{:02}", passed.Days(), passed.Hours(), passed.Minutes(),
                passed.Seconds());
    }
    // Read only after a possible RefreshDay, which clears both marks; read earlier, yesterday's
    // wins would cover today's missions.
    const bool first = Completed(1);
    const bool second = Completed(2);
    if (first) {
        Show(refreshText, true);
        Show(mission1Deactive, true);
    }
    if (second) {
        Show(refreshText, true);
        Show(mission2Deactive, true);
    }
    // With both missions won, the note depends on the rerolls: while some are left the refresh
    // note stays, and with none the completed note takes its place.
    if (first && second) {
        const bool spent = missionRerolls <= 0;
        Show(refreshText, !spent);
        Show(missionsCompletedText, spent);
        if (spent) {
            Show(mission1Deactive, true);
            Show(mission2Deactive, true);
        }
    }
    SetMission1(SavedIndex(1));
    // The second mission is drawn once more if it equals the first. That draw can land on the same
    // mission again, and with a list of one it must.
    if (SavedIndex(2) == SavedIndex(1))
        SecurePlayerPrefs::SetInt(NumberKey(2), DrawIndex());
    // Read again because the line above may have stored another number.
    SetMission2(SavedIndex(2));
}

void DailyMissionsHandler::OnFrame() {
    if (missions.empty())
        return;
    currentTime = ProtectedTime::GetUTCTime();
    const Span left = tomorrow - currentTime;
    // Whole days are folded into the hours, so exactly one day left reads "24:0:0". The parts are
    // not padded: 5 hours, 7 minutes and 9 seconds read "5:7:9".
    const std::string countdown =
        fmt::format("{}:{}:{}", left.Hours() + 24 * left.Days(), left.Minutes(), left.Seconds());
    for (const Ref<Label>& timer : timers)
        Write(timer, countdown);
    // The old day still holds at midnight itself and ends just after. RefreshDay moves `tomorrow`
    // past the present, so this does not fire again on the next frame.
    if (currentTime > tomorrow)
        RefreshDay();
    if (missionRerolls <= 0)
        for (const Ref<SceneObject>& control : rerollObj)
            Show(control, false);
    // Once neither mission is covered, as after a reroll of the only one won, both notes have lost
    // their reason.
    if (!Shown(mission1Deactive) && !Shown(mission2Deactive)) {
        Show(missionsCompletedText, false);
        Show(refreshText, false);
    }
}

void DailyMissionsHandler::ShowRerolls() {
    for (const Ref<Label>& counter : rerollCounters)
        Write(counter, std::to_string(missionRerolls));
}

// Begins a new day while the menu is open or as it wakes: clears the wins, draws two missions,
// takes off the covers and notes, and restores the rerolls. What it changes is stored as well as
// shown, so a restart finds the same day.
void DailyMissionsHandler::RefreshDay() {
    for (const int which : {1, 2})
        SecurePlayerPrefs::SetInt(CompletedKey(which), 0);
    const int first = DrawIndex();
    int second = DrawIndex();
    if (second == first)
        second = DrawIndex();
    SecurePlayerPrefs::SetInt(NumberKey(1), first);
    SecurePlayerPrefs::SetInt(NumberKey(2), second);
    SetMission1(first);
    SetMission2(second);
    for (const Ref<SceneObject>& shown : {mission1Deactive, mission2Deactive, refreshText, missionsCompletedText})
        Show(shown, false);
    // The new end is counted from now and not from the old end, so after three days away one
    // refresh is enough.
    SecurePlayerPrefs::SetString(TomorrowKey, SaveDate(Tomorrow(ProtectedTime::GetUTCTime())));
    tomorrow = ReadDate(SecurePlayerPrefs::GetString(TomorrowKey, "")).value_or(Tomorrow(currentTime));
    missionRerolls = RerollsPerDay;
    SecurePlayerPrefs::SetInt(RerollsKey, missionRerolls);
    ShowRerolls();
    // OnFrame hides these controls when the rerolls run out, and this brings them back.
    for (const Ref<SceneObject>& control : rerollObj)
        Show(control, true);
}

void DailyMissionsHandler::SetMission1(int index) {
    SetMission(1, index);
}

void DailyMissionsHandler::SetMission2(int index) {
    SetMission(2, index);
}

// Puts a mission into its slot and returns the slot to difficulty 0, matching the reward shown at
// the end. An index outside the list leaves the slot as it was. The caller stores the number.
void DailyMissionsHandler::SetMission(int which, int index) {
    if (index < 0 || index >= static_cast<int>(missions.size()))
        return;
    const Ref<MissionDataObject> mission = missions[static_cast<size_t>(index)];
    (which == 1 ? currentMission1 : currentMission2) = mission;
    (which == 1 ? mission1Difficulty : mission2Difficulty) = 0;
    const Descriptions& texts = which == 1 ? DescriptionComponentsMission1 : DescriptionComponentsMission2;
    // An empty list entry still takes the slot, but the old texts stay and StartMission then does
    // nothing.
    if (mission) {
        // A mission without a localisation ID shows its own plain text; the description below
        // follows the same rule.
        Write(texts.missionName,
              mission->TitleLocalisationID.empty() ? mission->SubTitle : Translate(mission->TitleLocalisationID));
        Write(texts.missionDescription, mission->DescriptionLocalisationID.empty()
                                            ? mission->Description
                                            : Translate(mission->DescriptionLocalisationID));
    }
    ShowReward(which, 0);
}

void DailyMissionsHandler::ShowReward(int which, int difficulty) {
    const Ref<MissionDataObject> mission = CurrentMission(which);
    if (!mission)
        return;
    int soft = 0;
    int hard = 0;
    mission->GetReward(difficulty, soft, hard);
    const Descriptions& texts = which == 1 ? DescriptionComponentsMission1 : DescriptionComponentsMission2;
    // CashFactor scales only the cash; the gold is shown just as the mission gives it.
    Write(texts.Money, Taldorin::Utility::UtilityFunctions::ConvertToMoney(soft * CashFactor));
    Write(texts.gold, Taldorin::Utility::UtilityFunctions::ConvertToMoney(hard));
}

// Keeps the choice for StartMission and shows its reward at once; a new mission in the slot sets
// it back to 0.
void DailyMissionsHandler::SetMission1Difficulty(int difficulty) {
    mission1Difficulty = difficulty;
    ShowReward(1, difficulty);
}

void DailyMissionsHandler::SetMission2Difficulty(int difficulty) {
    mission2Difficulty = difficulty;
    ShowReward(2, difficulty);
}

// Any value other than 1 means the second mission.
void DailyMissionsHandler::WatchAdForRefresh(int i) {
    Reroll(i == 1 ? 1 : 2);
}

void DailyMissionsHandler::RefreshMission1() {
    Reroll(1);
}

void DailyMissionsHandler::RefreshMission2() {
    Reroll(2);
}

void DailyMissionsHandler::Reroll(int which) {
    if (missions.empty())
        return;
    // The spent reroll is stored before the new mission is drawn, so the count survives a menu
    // that closes right afterwards.
    --missionRerolls;
    SecurePlayerPrefs::SetInt(RerollsKey, missionRerolls);
    ShowRerolls();
    // Clearing the win makes the slot playable again, since StartMission turns away a completed
    // mission. The cover goes with it.
    SecurePlayerPrefs::SetInt(CompletedKey(which), 0);
    Show(which == 1 ? mission1Deactive : mission2Deactive, false);
    const int index = DrawIndex();
    SecurePlayerPrefs::SetInt(NumberKey(which), index);
    SetMission(which, index);
}

void DailyMissionsHandler::StartMission1() {
    StartMission(1);
}

void DailyMissionsHandler::StartMission2() {
    StartMission(2);
}

// Checks that the mission can be started before it changes anything, then fills the loader and
// EventManager, and starts the scenes last.
void DailyMissionsHandler::StartMission(int which) {
    const Ref<MissionDataObject> mission = CurrentMission(which);
    if (!mission)
        return;
    // A won mission waits for the next day or a reroll.
    if (Completed(which))
        return;
    // The number in the name is the level to play, so a name without one ends the start here,
    // before any shared state is touched.
    const std::optional<int> level = LevelOf(*mission);
    if (!level) {
        LogError("{}: the mission '{}' does not end in its two-digit number and cannot be started", LogName(),
                 mission->Name());
        return;
    }
    LoadInScenes& loader = LoadInScenes::Instance();
    loader.dailyMissionNumber = which;
    Account::Instance().SaveShipIndex();
    // The name is stored in the slot's own field, and `awaited` refers to that field and not to a
    // passing temporary.
    const std::string& awaited = (which == 1 ? mission1Name : mission2Name) = AwaitedScene(*mission);
    LogInfo("Daily mission {} is {}, at difficulty {}", which, awaited,
            which == 1 ? mission1Difficulty : mission2Difficulty);
    // The level and difficulty must be set before the scenes start, which is the last step.
    EventManager::SetMission(*level);
    EventManager::SetDifficulty(which == 1 ? mission1Difficulty : mission2Difficulty);
    loader.ShowAdvertisement = false;
    // The loader, which outlives this menu, loads the battle and watches it in. It is marked as a daily mission
    // before any of its scenes wakes, so that the battle's end buttons see it.
    loader.StartScenesDaily();
}
