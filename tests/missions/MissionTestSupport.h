#pragma once

#include "ai/AIType.h"
#include "combat/damage/Health.h"
#include "core/events/EventManager.h"
#include "core/events/MissionEvents.h"
#include "engine/scene/Component.h"
#include "support/WorldTest.h"

/// A target that dies at the first hit, says so on the hub as a unit or a prop of the battle does, and is gone.
class TargetDummy : public Health {
public:
    bool ally = false;

    TargetDummy() { StartHealth = 1; }

    static void Describe(engine::TypeBuilder<TargetDummy>& type) {
        type.Base<Health>();
        type.Field("ally", &TargetDummy::ally);
    }

protected:
    void Death() override {
        Health::Death();
        if (ally)
            EventManager::AllyKilled(&GetTransform());
        else
            EventManager::EnemyKilled(&GetTransform());
        GetOwner().SetActive(false);
    }
};

/// A spawned tank in a test: it dies at the first hit and keeps the orders that its spawner gave it.
class TestTank : public TargetDummy {
public:
    ::TankType TankType = ::TankType::None;
    AIType aiType = AIType::Standard;
    bool GetPosFromGlobalVar = false;

    static void Describe(engine::TypeBuilder<TestTank>& type) {
        type.Base<TargetDummy>();
        type.Field("TankType", &TestTank::TankType);
        type.Field("aiType", &TestTank::aiType);
        type.Field("GetPosFromGlobalVar", &TestTank::GetPosFromGlobalVar);
    }
};

/// Counts what the mission hub announces.
struct MissionLog : engine::Object {
    int begins = 0;
    int newObjectives = 0;
    int objectivesComplete = 0;
    int completes = 0;
    int specialCompletes = 0;
    int fails = 0;
    int clears = 0;
    std::vector<std::string> titles;

    MissionLog() {
        MissionEvents::OnMissionBegin.Add(this, [this] { ++begins; });
        MissionEvents::OnNewObjectiveBegin.Add(this, [this] { ++newObjectives; });
        MissionEvents::OnObjectiveComplete.Add(this, [this] { ++objectivesComplete; });
        MissionEvents::OnMissionComplete.Add(this, [this] { ++completes; });
        MissionEvents::OnSpecialMissionComplete.Add(this, [this] { ++specialCompletes; });
        MissionEvents::OnMissionFail.Add(this, [this] { ++fails; });
        MissionEvents::OnClearEnableGameObjectsCondition.Add(this, [this] { ++clears; });
        MissionEvents::OnRegisterMissionData.Add(
            this, [this](const MissionData& data) { titles.push_back(data.MissionTitle); });
    }
};

/// The world with the test's own target type.
class MissionTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GetWorld().Types().Add<TargetDummy>();
        GetWorld().Types().Add<TestTank>();
        AddContent("templates/Test/Tank.yaml", "{name: Tank, tag: Enemy, layer: Enemy, TestTank: {}, Body: {Kinematic: "
                                               "true}, SphereCollider: {Radius: 2}}");
        AddContent("assets/Missions/Test.yaml", "{type: MissionDataObject, SubTitle: TEST}");
    }

    void Kill(const std::string& name) {
        auto object = GetWorld().FindByName(name);
        ASSERT_TRUE(object) << name;
        object->Find<TargetDummy>()->Damage(1);
    }

    void SetDifficulty(int difficulty);

    /// The living objects with a test tank.
    std::vector<engine::Ref<TestTank>> Tanks() { return GetWorld().FindAll<TestTank>(); }

    MissionLog log;
};
