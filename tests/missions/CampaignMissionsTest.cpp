#include "combat/damage/Health.h"
#include "engine/content/Library.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "flow/loading/LoadInScenes.h"
#include "missions/Mission.h"
#include "missions/MissionTestSupport.h"
#include "missions/objectives/MissionDestructibles.h"

#include <regex>

using namespace engine;

// Every campaign mission that has a scene, on every difficulty: it starts on its own terrain, and each target group
// holds enough members for what its objectives ask at that difficulty. Two missions in a row never ask the same.
class CampaignMissionsTest : public MissionTest {
protected:
    static std::vector<int> MissionNumbers(const Library& library) {
        std::vector<int> numbers;
        const std::regex name("Mission([0-9]+)");
        std::smatch match;
        for (const std::string& scene : library.SceneNames())
            if (std::regex_match(scene, match, name))
                numbers.push_back(std::stoi(match[1]));
        std::sort(numbers.begin(), numbers.end());
        return numbers;
    }

    /// The members that a group fields at the battle's difficulty, whether it has woken yet or not.
    static size_t Members(const MissionDestructibles& group, int difficulty) {
        if (group.GetOwner().IsActive())
            return group.DestructibleItems().size();
        size_t members = 0;
        const char* sets[] = {"Easy", "Normal", "Hard"};
        for (int set = 0; set <= difficulty; ++set)
            if (const Ref<SceneObject> parent = group.GetOwner().FindChild(sets[set]))
                for (const SceneObject* child : parent->Children())
                    members += child->Find<Health>() ? 1 : 0;
        return members;
    }

    /// The kinds of condition of each objective, by which two missions can be told apart.
    static std::string Shape(const Mission& mission) {
        std::string shape;
        for (const auto& objective : mission.Objectives) {
            for (const auto& condition : objective.ObjectiveConditionData)
                shape += std::to_string(static_cast<int>(condition.ConditionType));
            shape += '|';
        }
        return shape;
    }
};

TEST_F(CampaignMissionsTest, EveryMissionFieldsWhatItsObjectivesAskOnEveryDifficulty) {
    const std::vector<int> numbers = MissionNumbers(GetWorld().GetLibrary());
    ASSERT_GE(numbers.size(), 10u);
    std::string terrain;
    std::map<int, std::string> shapes;
    for (const int number : numbers) {
        const std::string scene = "Mission" + std::to_string(number);
        if (LoadInScenes::GetCampaignName(LoadInScenes::GetCampaign(number)) != terrain) {
            if (!terrain.empty())
                GetWorld().GetScenes().Unload(terrain);
            terrain = LoadInScenes::GetCampaignName(LoadInScenes::GetCampaign(number));
            LoadScene(terrain);
        }
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            SCOPED_TRACE(scene + " at difficulty " + std::to_string(difficulty));
            SetDifficulty(difficulty);
            LoadScene(scene);
            RunFrames(2);
            const Ref<Mission> mission = GetWorld().Find<Mission>();
            ASSERT_TRUE(mission);
            EXPECT_TRUE(mission->IsActive());
            EXPECT_EQ(mission->MissionNumber, number);
            EXPECT_GE(mission->TotalObjectives(), number < 4 ? 2 : 1);
            shapes[number] = Shape(*mission);
            const float factor = 1 + 0.25f * static_cast<float>(difficulty);
            for (const auto& objective : mission->Objectives)
                for (const auto& condition : objective.ObjectiveConditionData) {
                    if (condition.ConditionType != ConditionType::DestroyTargets &&
                        condition.ConditionType != ConditionType::ProtectTargets)
                        continue;
                    size_t members = 0;
                    for (const auto& group : condition.Destructibles) {
                        ASSERT_TRUE(group) << "a condition names a group that is not there";
                        members += Members(*group, difficulty);
                    }
                    const auto required =
                        condition.ConditionType == ConditionType::ProtectTargets
                            ? static_cast<size_t>(condition.RequiredTargets)
                            : static_cast<size_t>(factor * static_cast<float>(condition.RequiredTargets));
                    EXPECT_GE(members, required) << "a group of " << condition.Destructibles.front()->GetOwner().Name();
                }
            GetWorld().GetScenes().Unload(scene);
            RunFrames(2);
        }
    }
    for (auto at = shapes.begin(); std::next(at) != shapes.end(); ++at) {
        if (std::next(at)->first == at->first + 1) {
            EXPECT_NE(at->second, std::next(at)->second)
                << "missions " << at->first << " and " << at->first + 1 << " ask for the same objectives";
        }
    }
}
