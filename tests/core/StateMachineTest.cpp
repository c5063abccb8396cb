/*
 * Pins down the order in which two kinds of state machine call their states. The first finds its
 * steps among an object's described methods, by the state's name; the second keeps a list of state
 * objects and is switched by index or by object. Both kinds of state write to one list of calls
 * shared by the whole file, so a test has to take what it caused before it ends, or the next one
 * would find it.
 */
#include "core/base/StateMachine.h"
#include "core/base/States.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

std::vector<std::string> calls;

// Moves the list out and leaves an empty one, so a check sees just the calls made since the last
// take.
std::vector<std::string> TakeCalls() {
    return std::exchange(calls, {});
}

enum class Phase { Idle, Drive, Halt };

/// Has every step of Idle and Drive, but no end step for Halt, whose begin step turns straight back to Idle. Ending
/// Drive asks for Halt.
class Driver : public Object {
public:
    StateMachine<Phase> machine{*this};

    // The names given here are what counts: a step is Begin_, Update_ or End_ followed by the name
    // of the Phase.
    static void Describe(TypeBuilder<Driver>& type) {
        type.Method("Begin_Idle", &Driver::Begin_Idle).Method("Update_Idle", &Driver::Update_Idle);
        type.Method("End_Idle", &Driver::End_Idle).Method("Begin_Drive", &Driver::Begin_Drive);
        type.Method("Update_Drive", &Driver::Update_Drive).Method("End_Drive", &Driver::End_Drive);
        type.Method("Begin_Halt", &Driver::Begin_Halt);
    }

    void Begin_Idle() { calls.push_back("Begin_Idle"); }
    void Update_Idle() { calls.push_back("Update_Idle"); }
    void End_Idle() { calls.push_back("End_Idle"); }
    void Begin_Drive() { calls.push_back("Begin_Drive"); }
    void Update_Drive() { calls.push_back("Update_Drive"); }
    void End_Drive() {
        calls.push_back("End_Drive");
        machine.SetState(Phase::Halt);
    }
    void Begin_Halt() {
        calls.push_back("Begin_Halt");
        // This runs inside the switch to Halt, so Idle begins before the outer SetState has
        // returned.
        machine.SetState(Phase::Idle);
    }
};

using StateMachineTest = WorldTest;

TEST_F(StateMachineTest, TheFirstSwitchEntersEvenTheZeroStateAndASecondToTheSameStateDoesNothing) {
    Driver driver;

    // Idle has the value 0, so comparing it with a zeroed current state would wrongly skip this
    // first begin step.
    driver.machine.SetState(Phase::Idle);
    EXPECT_THAT(TakeCalls(), ElementsAre("Begin_Idle"));
    EXPECT_EQ(driver.machine.currentState(), Phase::Idle);
    EXPECT_EQ(driver.machine.oldState(), Phase::Idle);

    // Force adds no update when the state stays the same; the one Update_Idle below comes from the
    // Update() call.
    driver.machine.SetState(Phase::Idle, true);
    driver.machine.Update();
    EXPECT_THAT(TakeCalls(), ElementsAre("Update_Idle"));
}

TEST_F(StateMachineTest, ASwitchEndsThenBeginsAndWithForceUpdatesOnce) {
    Driver driver;
    driver.machine.SetState(Phase::Idle);
    TakeCalls();

    driver.machine.SetState(Phase::Drive, true);

    EXPECT_THAT(TakeCalls(), ElementsAre("End_Idle", "Begin_Drive", "Update_Drive"));
    EXPECT_EQ(driver.machine.oldState(), Phase::Idle);
    EXPECT_EQ(driver.machine.currentState(), Phase::Drive);
}

TEST_F(StateMachineTest, ARequestInAnEndStepGoesThroughAndOneInABeginStepTakesEffectAtOnce) {
    Driver driver;
    driver.machine.SetState(Phase::Drive);
    // Drops Begin_Drive, so that the list below starts with the switch under test.
    TakeCalls();

    // Ending Drive asks for Halt again, which is ignored; Halt has no end step, and its beginning asks for Idle.
    driver.machine.SetState(Phase::Halt);

    EXPECT_THAT(TakeCalls(), ElementsAre("End_Drive", "Begin_Halt", "Begin_Idle"));
    // The inner switch has the last word: the outer one must not write Halt over Idle when it
    // finishes.
    EXPECT_EQ(driver.machine.currentState(), Phase::Idle);
}

/// Notes what is done to it.
class Step : public Object, public Taldorin::States::Api::IState {
public:
    explicit Step(std::string name) : name(std::move(name)) {}

    void Enter() override { calls.push_back("Enter " + name); }
    void Execute() override { calls.push_back("Execute " + name); }
    void Exit() override { calls.push_back("Exit " + name); }

private:
    std::string name;
};

using StateListTest = WorldTest;

TEST_F(StateListTest, EachSwitchExitsTheCurrentStateAndABadIndexFailsBeforeIt) {
    Taldorin::States::Impl::StateMachineBase machine;
    Step a("A"), b("B");
    // With no state added, even index 0 is out of range.
    EXPECT_THROW(machine.SwitchState(0), std::out_of_range);

    machine.AddState(a);
    machine.AddState(b);
    machine.SwitchState(0);
    machine.SwitchState(1);
    machine.SwitchState(0);
    // Two states have the indices 0 and 1. The index is checked before the current state is left,
    // so no second "Exit A" follows the last "Enter A".
    EXPECT_THROW(machine.SwitchState(2), std::out_of_range);

    EXPECT_THAT(TakeCalls(), ElementsAre("Enter A", "Exit A", "Enter B", "Exit B", "Enter A"));
}

TEST_F(StateListTest, SwitchingToNoStateExitsButKeepsTheCurrentOne) {
    Taldorin::States::Impl::StateMachineBase machine;
    Step a("A");
    machine.AddState(a);

    machine.SwitchState(a);
    // Null leaves A without forgetting it. The next switch therefore exits A a second time before
    // entering it again.
    machine.SwitchState(nullptr);
    machine.SwitchState(a);

    EXPECT_THAT(TakeCalls(), ElementsAre("Enter A", "Exit A", "Exit A", "Enter A"));
}

TEST_F(StateListTest, ARemovedCurrentStateStaysCurrentAndTheListGivenOutIsACopy) {
    Taldorin::States::Impl::StateMachineBase machine;
    Step a("A"), b("B");
    machine.AddState(a);
    machine.AddState(b);
    machine.SwitchState(a);
    TakeCalls();

    // Removing A shortens the list to B alone but neither exits A nor stops it from being
    // executed.
    machine.RemoveState(a);
    auto all = machine.GetAllStates();
    all.clear();

    EXPECT_EQ(machine.Count(), 1);
    EXPECT_EQ(machine.GetCurrentState().Get(), &a);
    machine.ExecuteCurrentState();
    EXPECT_THAT(TakeCalls(), ElementsAre("Execute A"));
    EXPECT_THAT(calls, IsEmpty());
}

}
