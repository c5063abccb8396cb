#include "combat/damage/Health.h"
#include "combat/vehicles/CharacterShip.h"
#include "combat/vehicles/PlayerSpawner.h"
#include "engine/content/Library.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/terrain/Terrain.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Terms.h"
#include "flow/loading/LoadInScenes.h"
#include "missions/Mission.h"
#include "missions/MissionTestSupport.h"
#include "missions/hud/GameRadar.h"
#include "missions/hud/ObjectiveMarker.h"
#include "missions/objectives/ConvoyObjective.h"
#include "missions/objectives/DefendTerritoryObjective.h"
#include "missions/objectives/MissionDestructibles.h"
#include "missions/objectives/SpawnerObjective.h"
#include "missions/objectives/TriggerObject.h"
#include "missions/tutorial/SteeringTutorial.h"

#include <regex>

using namespace engine;

// Every campaign and special mission that has a scene, on its own land and on every difficulty: it starts, and each
// target group holds enough members for what its objectives ask at that difficulty. Two campaign missions in a row
// never ask the same.
class CampaignMissionsTest : public MissionTest {
protected:
    std::vector<int> Numbers(const char* pattern) {
        std::vector<int> numbers;
        const std::regex name(pattern);
        std::smatch match;
        for (const std::string& scene : GetWorld().GetLibrary().SceneNames())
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

    void OnLand(const std::string& terrain) {
        if (terrain == land)
            return;
        if (!land.empty())
            GetWorld().GetScenes().Unload(land);
        land = terrain;
        LoadScene(land);
    }

    /// Whatever stands or arrives in the battle, the player's start and every spawn point, is clear of scenery.
    void CheckClearOfScenery(const std::string& scene) {
        std::vector<std::pair<std::string, Vec3>> places;
        for (const auto& unit : GetWorld().FindAll<Health>(Search::IncludeInactive))
            places.emplace_back(unit->GetOwner().Name(), unit->GetTransform().Position());
        for (const auto& start : GetWorld().FindAll<PlayerSpawner>())
            places.emplace_back("the player's start", start->GetTransform().Position());
        const auto addPoints = [&](const Ref<Transform>& parent) {
            if (parent)
                for (const SceneObject* point : parent->GetOwner().Children())
                    places.emplace_back(point->Name(), point->GetTransform().Position());
        };
        for (const auto& spawner : GetWorld().FindAll<SpawnerObjective>(Search::IncludeInactive))
            addPoints(spawner->SpawnLocationsParent);
        for (const auto& defence : GetWorld().FindAll<DefendTerritoryObjective>(Search::IncludeInactive))
            addPoints(defence->SpawnLocationsParent);
        const LayerMask scenery = GetWorld().GetLayers().Mask({"Default"});
        for (const auto& [name, at] : places) {
            const auto inside = GetWorld().Get<Physics>().Overlap(at + Vec3(0, 1.5f, 0), 2.2f, scenery);
            for (const auto& collider : inside)
                if (collider && !collider->IsTrigger() && !collider->GetOwner().Find<Health>())
                    ADD_FAILURE() << scene << ": " << name << " stands inside " << collider->GetOwner().Name();
        }
    }

    /// Every gun and vehicle that has come out stands on the ground rather than sunk into it, where a fixed gun could
    /// not be hit and a vehicle would fall through.
    void CheckOnTheGround(const std::string& scene) {
        const Ref<Terrain> ground = GetWorld().Find<Terrain>();
        ASSERT_TRUE(ground);
        for (const auto& unit : GetWorld().FindAll<CharacterShip>()) {
            const Vec3 at = unit->GetTransform().Position();
            const float height = ground->HeightAt(at);
            EXPECT_GE(at.y, height - 0.3f) << scene << ": " << unit->GetOwner().Name() << " at " << at.x << ", " << at.z
                                           << " stands at " << at.y << " below the ground at " << height;
        }
    }

    std::string CheckBattle(const std::string& scene, int number) {
        std::string shape;
        for (int difficulty = 0; difficulty < 3; ++difficulty) {
            SCOPED_TRACE(scene + " at difficulty " + std::to_string(difficulty));
            SetDifficulty(difficulty);
            LoadScene(scene);
            RunFrames(2);
            const Ref<Mission> mission = GetWorld().Find<Mission>();
            if (!mission) {
                ADD_FAILURE() << "no mission";
                return shape;
            }
            EXPECT_TRUE(mission->IsActive());
            EXPECT_EQ(mission->MissionNumber, number);
            shape = Shape(*mission);
            const float factor = 1 + 0.25f * static_cast<float>(difficulty);
            for (const auto& objective : mission->Objectives)
                for (const auto& condition : objective.ObjectiveConditionData) {
                    if (condition.ConditionType != ConditionType::DestroyTargets &&
                        condition.ConditionType != ConditionType::ProtectTargets)
                        continue;
                    size_t members = 0;
                    for (const auto& group : condition.Destructibles) {
                        if (!group) {
                            ADD_FAILURE() << "a condition names a group that is not there";
                            continue;
                        }
                        members += Members(*group, difficulty);
                        // A description is shown as it stands unless it is a term, so a term's name that was never
                        // written would show on the HUD as the name.
                        const std::string& description = group->Description;
                        EXPECT_TRUE(description.find('/') == std::string::npos ||
                                    GetWorld().Get<Terms>().Has(description))
                            << group->GetOwner().Name() << " is described by " << description << ", which is no term";
                    }
                    const auto required =
                        condition.ConditionType == ConditionType::ProtectTargets
                            ? static_cast<size_t>(condition.RequiredTargets)
                            : static_cast<size_t>(factor * static_cast<float>(condition.RequiredTargets));
                    EXPECT_GE(members, required) << "a group of " << condition.Destructibles.front()->GetOwner().Name();
                }
            if (difficulty == 2) {
                CheckClearOfScenery(scene);
                CheckOnTheGround(scene);
            }
            GetWorld().GetScenes().Unload(scene);
            RunFrames(2);
        }
        return shape;
    }

    /// The marker that stands on the object, shown or not.
    static Ref<Taldorin::Hud::ObjectiveMarker> MarkerOn(const Transform& place) {
        for (const SceneObject* child : place.GetOwner().Children())
            if (const Ref<Taldorin::Hud::ObjectiveMarker> marker = child->Find<Taldorin::Hud::ObjectiveMarker>())
                return marker;
        return nullptr;
    }

    bool HasBlip(const Transform& unit) {
        const Ref<GameRadar> radar = GetWorld().Find<GameRadar>();
        return radar && std::ranges::any_of(radar->Blips(), [&](const Radar::Blip& blip) {
                   return blip.target.Get() == &unit && blip.image && blip.image->GetOwner().IsActive();
               });
    }

    /// How near the player's tank must come to a place to be there, and to a unit to fight it.
    static constexpr float PlaceReach = 15;
    static constexpr float FireReach = 40;

    /// How near a tank from the player's start can drive over the ground to a point that lies within the distance of
    /// the ground, or a great distance when it cannot start or the point is further off.
    float Approach(Vec3 point, float distance) {
        Navigation& navigation = GetWorld().Get<Navigation>();
        const Ref<PlayerSpawner> spawner = GetWorld().Find<PlayerSpawner>();
        const std::optional<Vec3> start =
            spawner ? navigation.SamplePosition(spawner->GetTransform().Position(), 10) : std::nullopt;
        const std::optional<Vec3> end = navigation.SamplePosition(point, distance);
        const std::vector<Vec3> path = start && end ? navigation.FindPath(*start, *end) : std::vector<Vec3>{};
        return path.empty() ? 1e9f : glm::distance(path.back(), point);
    }

    void ExpectWithinReach(const Transform& place, float distance, const std::string& what) {
        const float nearest = Approach(place.Position(), distance);
        EXPECT_LE(nearest, distance) << what << " " << place.GetOwner().Name() << " is out of reach: the ground ends "
                                     << nearest << " m from it";
    }

    void ExpectMarked(const Transform& place, const std::string& what) {
        const Ref<Taldorin::Hud::ObjectiveMarker> marker = MarkerOn(place);
        EXPECT_TRUE(marker && (marker->IsShown() || lesson))
            << what << " " << place.GetOwner().Name() << " shows no marker";
    }

    /// Every place that the running objective sends the player to, or has the player hold, shows its marker; every
    /// unit to keep alive shows its marker; every unit to destroy is on the radar. None of them, nor the places that
    /// send enemies, lies where the player's tank cannot drive up to it.
    void CheckEverythingAskedForIsShown(Mission& mission) {
        const MissionObjective& objective = *mission.CurrentMissionObjective();
        for (const ObjectiveConditionData& own : objective.ObjectiveConditionData) {
            const ObjectiveConditionData& condition =
                own.ConditionType == ConditionType::SubscribeToGlobal
                    ? mission.GlobalConditions.at(static_cast<size_t>(own.GlobalIndex))
                    : own;
            switch (condition.ConditionType) {
            case ConditionType::ReachDestination:
                ExpectMarked(*condition.Destination, "the destination");
                ExpectWithinReach(*condition.Destination, PlaceReach, "the destination");
                EXPECT_TRUE(HasBlip(*condition.Destination) || lesson) << "the destination is not on the radar";
                break;
            case ConditionType::EnableObjects:
                for (const auto& enabled : condition.EnableObjects) {
                    // Whatever a spawner or a defence sends comes from places that the player can get at.
                    const Ref<SpawnerObjective> spawner = enabled->Find<SpawnerObjective>();
                    const Ref<DefendTerritoryObjective> sender = enabled->Find<DefendTerritoryObjective>();
                    if (const Ref<Transform> points = spawner  ? spawner->SpawnLocationsParent
                                                      : sender ? sender->SpawnLocationsParent
                                                               : nullptr)
                        for (const SceneObject* point : points->GetOwner().Children())
                            ExpectWithinReach(point->GetTransform(), FireReach, "the spawn point");
                    if (const Ref<DefendTerritoryObjective> defence = enabled->Find<DefendTerritoryObjective>())
                        for (const SceneObject* zone : defence->TerritoryTriggersParent->GetOwner().Children()) {
                            ExpectMarked(zone->GetTransform(), "the ground to hold");
                            ExpectWithinReach(zone->GetTransform(), PlaceReach, "the ground to hold");
                        }
                }
                break;
            case ConditionType::ProtectTargets:
            case ConditionType::DestroyTargets:
                for (const auto& group : condition.Destructibles) {
                    const auto* convoy = dynamic_cast<const ConvoyObjective*>(group.Get());
                    if (condition.ConditionType == ConditionType::ProtectTargets && convoy)
                        ExpectMarked(convoy->Waypoint()->GetTransform(), "the convoy's goal");
                    for (const auto& member : group->DestructibleItems()) {
                        if (const Ref<Health> health = member->GetOwner().Find<Health>(); !health->IsAlive())
                            continue;
                        ExpectWithinReach(*member, FireReach, "the unit");
                        if (condition.ConditionType == ConditionType::ProtectTargets)
                            ExpectMarked(*member, "the unit to keep alive");
                        else
                            EXPECT_TRUE(HasBlip(*member) || lesson)
                                << "the target " << member->GetOwner().Name() << " is not on the radar";
                    }
                }
                break;
            default: break;
            }
        }
    }

    /// Goes through the battle's objectives one by one, each passed as though won, and checks what each shows.
    void CheckMarkers(const std::string& scene) {
        SCOPED_TRACE(scene);
        LoadScene("Essentials");
        LoadScene(scene);
        RunFrames(3);
        Mission& mission = *GetWorld().Find<Mission>();
        // The driving lesson hides the radar and the way until it has taught driving and looking about.
        lesson = GetWorld().Find<SteeringTutorial>() != nullptr;
        while (MissionObjective* objective = mission.CurrentMissionObjective()) {
            SCOPED_TRACE("objective " + std::to_string(mission.CurrentObjectiveIndex() + 1));
            CheckEverythingAskedForIsShown(mission);
            objective->StopAll();
            const auto succeed = objective->ObjectiveSuccess;
            succeed();
            RunFrames(2);
        }
        for (const auto& marker : GetWorld().FindAll<Taldorin::Hud::ObjectiveMarker>())
            EXPECT_FALSE(marker->IsShown()) << "a won battle still shows " << marker->Target->GetOwner().Name();
        GetWorld().GetScenes().Unload(scene);
        GetWorld().GetScenes().Unload("Essentials");
        RunFrames(2);
    }

    std::string land;
    bool lesson = false;
};

TEST_F(CampaignMissionsTest, EveryMissionFieldsWhatItsObjectivesAskOnEveryDifficulty) {
    const std::vector<int> numbers = Numbers("Mission([0-9]+)");
    ASSERT_EQ(numbers.size(), 39u);
    std::map<int, std::string> shapes;
    for (const int number : numbers) {
        OnLand(LoadInScenes::GetCampaignName(LoadInScenes::GetCampaign(number)));
        shapes[number] = CheckBattle("Mission" + std::to_string(number), number);
    }
    for (auto at = shapes.begin(); std::next(at) != shapes.end(); ++at) {
        if (std::next(at)->first == at->first + 1) {
            EXPECT_NE(at->second, std::next(at)->second)
                << "missions " << at->first << " and " << at->first + 1 << " ask for the same objectives";
        }
    }
}

TEST_F(CampaignMissionsTest, EverySpecialMissionIsFoughtOnTheLandNamedForIt) {
    const Ref<SceneObject> loader = GetWorld().GetLibrary().FindTemplate("Singleton/LoadInScenes");
    ASSERT_TRUE(loader);
    const std::vector<int> campaigns = loader->Find<LoadInScenes>()->SpecialMissionCampaigns;
    const std::vector<int> numbers = Numbers("SpecialMission([0-9]+)");
    ASSERT_EQ(numbers.size(), 5u);
    ASSERT_EQ(campaigns.size(), numbers.size());
    for (const int number : numbers) {
        OnLand(LoadInScenes::GetCampaignName(campaigns[static_cast<size_t>(number - 1)]));
        CheckBattle("SpecialMission" + std::to_string(number), number);
    }
}

TEST_F(CampaignMissionsTest, EveryPlaceAndUnitThatAnObjectiveAsksForIsMarkedOrOnTheRadar) {
    const Ref<SceneObject> loader = GetWorld().GetLibrary().FindTemplate("Singleton/LoadInScenes");
    ASSERT_TRUE(loader);
    const std::vector<int> campaigns = loader->Find<LoadInScenes>()->SpecialMissionCampaigns;
    for (const int number : Numbers("Mission([0-9]+)")) {
        OnLand(LoadInScenes::GetCampaignName(LoadInScenes::GetCampaign(number)));
        CheckMarkers("Mission" + std::to_string(number));
    }
    for (const int number : Numbers("SpecialMission([0-9]+)")) {
        OnLand(LoadInScenes::GetCampaignName(campaigns[static_cast<size_t>(number - 1)]));
        CheckMarkers("SpecialMission" + std::to_string(number));
    }
}
