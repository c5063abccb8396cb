/*
 * Tests the rules of the game's event hubs: who hears a raise when listeners come and go, in what
 * order nested raises run, and what a request returns without an answer. Small listener objects
 * write their names into one shared list, so the order across listeners can be compared directly.
 * The hubs are static and outlive a single test, so listeners have to be cleared, removed or
 * destroyed before the next one.
 */
#include "core/events/EventManager.h"
#include "core/events/MissionEvents.h"
#include "engine/platform/Host.h"
#include "support/WorldTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Shared by all the listeners, so that it records the order between them. It is emptied after each
// test.
std::vector<std::string> heard;

/// Listens to the hubs and writes down what it hears.
class Ear : public Object {
public:
    explicit Ear(std::string name) : name(std::move(name)) {}

    void Hear() { heard.push_back(name); }
    void HearWave(int wave) { heard.push_back(name + " " + std::to_string(wave)); }
    float Answer() { return answer; }

    std::string name;
    float answer = 0;
    // Optional work done in the middle of a raise, used to change the hub or to raise another
    // event from inside a listener.
    std::function<void()> also;

    // Writes down the name before it acts, so the record stands even if the action removes
    // listeners.
    void HearAndAct() {
        Hear();
        if (also)
            also();
    }
};

class EventHubTest : public WorldTest {
protected:
    // Removes what a test left in these two hubs. A leftover difficulty listener, for example,
    // would hide the default of 1 that another test expects.
    void TearDown() override {
        EventManager::OnFireInput.Clear();
        EventManager::OnRequestDifficulty.Clear();
        heard.clear();
    }

    std::vector<std::string> hostCalls;
};

TEST_F(EventHubTest, ListenersThatJoinLeaveOrAreDestroyedDuringARaiseLeaveThatRaiseAlone) {
    Ear first("first");
    auto doomed = std::make_unique<Ear>("doomed");
    Ear last("last");
    Ear late("late");

    // Runs while the hub is going through its listeners: it destroys one that is still to come,
    // removes another, adds a new one and removes itself.
    first.also = [&] {
        doomed.reset();
        EventManager::OnFireInput.Remove(&last, &Ear::HearAndAct);
        EventManager::OnFireInput.Add(&late, &Ear::HearAndAct);
        EventManager::OnFireInput.Remove(&first, &Ear::HearAndAct);
    };
    EventManager::OnFireInput.Add(&first, &Ear::HearAndAct);
    EventManager::OnFireInput.Add(doomed.get(), &Ear::HearAndAct);
    EventManager::OnFireInput.Add(&last, &Ear::HearAndAct);

    EventManager::FireInput();
    // The raise keeps to the listeners it began with, so "last" is still called although it was
    // removed, and "late" is not called yet. The destroyed one is the exception and must be
    // skipped, as its object is gone.
    EXPECT_THAT(heard, ElementsAre("first", "last"));

    heard.clear();
    EventManager::FireInput();
    EXPECT_THAT(heard, ElementsAre("late"));
}

TEST_F(EventHubTest, ATwiceSubscribedListenerHearsTwiceAndLeavesOneAtATime) {
    Ear ear("ear");
    EventManager::OnWaveStart.Add(&ear, &Ear::HearWave);
    EventManager::OnWaveStart.Add(&ear, &Ear::HearWave);

    EventManager::WaveStart(3);
    EventManager::OnWaveStart.Remove(&ear, &Ear::HearWave);
    EventManager::WaveStart(4);
    // The second removal takes away the last subscription and the third finds nothing, which must
    // do no harm. So wave 3 is heard twice, wave 4 once and wave 5 not at all.
    EventManager::OnWaveStart.Remove(&ear, &Ear::HearWave);
    EventManager::OnWaveStart.Remove(&ear, &Ear::HearWave);
    EventManager::WaveStart(5);

    EXPECT_THAT(heard, ElementsAre("ear 3", "ear 3", "ear 4"));
}

TEST_F(EventHubTest, ARaiseInsideAListenerEndsBeforeTheNextListener) {
    Ear outer("outer"), inner("inner"), after("after");
    outer.also = [] { MissionEvents::ObjectiveComplete(); };
    MissionEvents::OnMissionBegin.Add(&outer, &Ear::HearAndAct);
    MissionEvents::OnMissionBegin.Add(&after, &Ear::Hear);
    MissionEvents::OnObjectiveComplete.Add(&inner, &Ear::Hear);

    // The inner event is raised and finished while "outer" is still running, so "inner" is noted
    // before "after" gets its turn. Raises are not queued.
    MissionEvents::MissionBegin();

    EXPECT_THAT(heard, ElementsAre("outer", "inner", "after"));
}

TEST_F(EventHubTest, RequestsGiveTheirDefaultsWhenNobodyAnswersAndElseTheLastAnswer) {
    EXPECT_EQ(EventManager::RequestDifficulty(), 1.0f);
    EXPECT_FALSE(EventManager::RequestPlayer());
    EXPECT_FALSE(EventManager::RequestSpawnProjectile(nullptr));
    EXPECT_EQ(EventManager::RequestSpecialDamage(SpecialType::Missile), 0.0f);

    Object listener;
    // Starting at -1 makes it visible whether the callback ran: no control type was delivered if
    // the value is still -1.
    int movement = -1;
    int camera = -1;
    // With nobody to answer, the movement request replies with the joystick by itself, while the
    // camera request leaves its callback uncalled.
    EventManager::GetMovementControl({&listener, [&](int value) { movement = value; }});
    EventManager::GetCameraControl({&listener, [&](int value) { camera = value; }});
    EXPECT_EQ(movement, static_cast<int>(ThrottleType::Joystick));
    EXPECT_EQ(camera, -1);

    Ear easy("easy"), hard("hard");
    easy.answer = 0.5f;
    hard.answer = 2;
    EventManager::OnRequestDifficulty.Add(&easy, &Ear::Answer);
    EventManager::OnRequestDifficulty.Add(&hard, &Ear::Answer);
    // Both listeners are asked, and the answer of the one added last, 2, replaces the earlier 0.5.
    EXPECT_EQ(EventManager::RequestDifficulty(), 2.0f);
}

TEST_F(EventHubTest, TheEndsOfAMissionAskTheHostForAnAdvertOnlyWhenSomebodyListens) {
    // Notes only the method names of the calls made to the host; their arguments do not matter
    // here.
    GetWorld().Get<Host>().Called.Add(
        static_cast<Object*>(nullptr),
        [this](const std::string& method, const Host::Arguments&) { hostCalls.push_back(method); });
    EventManager::MissionComplete();
    EventManager::MissionFail();
    // Neither event has a listener yet, so neither may ask for an advert.
    EXPECT_THAT(hostCalls, IsEmpty());

    Ear ear("ear");
    EventManager::OnMissionComplete.Add(&ear, &Ear::Hear);
    EventManager::MissionComplete();
    EXPECT_THAT(hostCalls, ElementsAre("ShowADOnAnyWhere"));
    EXPECT_THAT(heard, ElementsAre("ear"));
    // This hub is not cleared in TearDown, so the listener is removed here.
    EventManager::OnMissionComplete.Remove(&ear, &Ear::Hear);
}

}
