#pragma once

#include "engine/platform/Date.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
}
class MissionDataObject;

/// The daily missions of the menu: two battles a day drawn from `missions`, each played once a day at a difficulty
/// that the player picks, for its reward with the cash doubled. A won one shows as done until the day ends at the
/// next UTC midnight of the protected clock, or until the player draws it again with one of the day's 3 rerolls.
/// Starting one loads its battle as a daily mission, so that the result screen marks it won.
class DailyMissionsHandler : public engine::Component {
public:
    static constexpr int RerollsPerDay = 3;
    static constexpr int CashFactor = 2;
    static constexpr const char* TomorrowKey = "tomorrow";
    static constexpr const char* RerollsKey = "missionRerolls";

    /// The texts of one mission's panel.
    struct Descriptions {
        engine::Ref<engine::Label> missionName;
        engine::Ref<engine::Label> missionDescription;
        engine::Ref<engine::Label> missionOverview;
        engine::Ref<engine::Label> gold;
        engine::Ref<engine::Label> Money;

        static void Describe(engine::TypeBuilder<Descriptions>& type);
    };

    /// Each asset's name ends in the two digits of its mission's number, as in Mission05.
    std::vector<engine::Ref<MissionDataObject>> missions;
    std::vector<engine::Ref<engine::Label>> timers;
    engine::Ref<engine::SceneObject> refreshText;
    engine::Ref<engine::SceneObject> missionsCompletedText;
    engine::Ref<engine::SceneObject> mission1Deactive;
    engine::Ref<engine::SceneObject> mission2Deactive;
    std::vector<engine::Ref<engine::SceneObject>> rerollObj;
    std::vector<engine::Ref<engine::Label>> rerollCounters;
    Descriptions DescriptionComponentsMission1;
    Descriptions DescriptionComponentsMission2;

    static void Describe(engine::TypeBuilder<DailyMissionsHandler>& type);

    /// 0 Normal, 1 Hard, 2 Veteran.
    void SetMission1Difficulty(int difficulty);
    void SetMission2Difficulty(int difficulty);
    void StartMission1();
    void StartMission2();

    /// Draws mission 1 again when `i` is 1, else mission 2.
    void WatchAdForRefresh(int i);
    void RefreshMission1();
    void RefreshMission2();

    /// The mission's number from the last two characters of the asset's name, and the scene that it is played in;
    /// nothing for a name that does not end in two digits.
    static std::optional<int> LevelOf(const MissionDataObject& mission);
    static std::string AwaitedScene(const MissionDataObject& mission);

    /// The end of the day that begins at `now`: the next UTC midnight. As saved: ticks, with 2 to the 62 added to
    /// mark a UTC time.
    static engine::Date Tomorrow(engine::Date now);
    static std::string SaveDate(engine::Date date);
    static std::optional<engine::Date> ReadDate(std::string_view saved);

    engine::Ref<MissionDataObject> CurrentMission(int which) const {
        return which == 1 ? currentMission1 : currentMission2;
    }
    int Rerolls() const { return missionRerolls; }
    engine::Date End() const { return tomorrow; }

protected:
    void OnWake() override;
    void OnFrame() override;

private:
    void SetMission1(int index);
    void SetMission2(int index);
    void SetMission(int which, int index);
    void ShowReward(int which, int difficulty);
    void RefreshDay();
    void Reroll(int which);
    void StartMission(int which);
    void ShowRerolls();
    int DrawIndex();

    /// The saved mission number, or a new one when that no longer names a mission of the list.
    int SavedIndex(int which);

    engine::Ref<MissionDataObject> currentMission1;
    engine::Ref<MissionDataObject> currentMission2;
    int mission1Difficulty = 0;
    int mission2Difficulty = 0;
    std::string mission1Name;
    std::string mission2Name;
    int missionRerolls = 0;
    engine::Date tomorrow;
    engine::Date currentTime;
};
