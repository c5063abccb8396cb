#pragma once

#include "Session.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"

#include <set>

class Health;
class Mission;

namespace Playtest {

/// Plays a battle as a player would, with fingers on the controls that are on the screen and nothing else: the stick
/// drives, or the paddles in their layout, a drag on the right of the screen turns the camera and with it the guns, and
/// taps fire and use the special powers. It reads the world to choose what to do: the current objective's places and
/// targets, the enemies about, its own health and stock, what lies on the field to collect. It drags until the
/// crosshair lies on what it shoots, as a player learns to, fires within its guns' reach, fights enemies from afar and
/// backs off from those too near, and goes for a repair when hurt. Its ways go over the navigation mesh. It counts the
/// kills made in the battle and the units that tried to move for 20 s and did not.
class Bot : public engine::Object {
public:
    /// An idle bot touches nothing.
    Bot(Session& session, bool idle);
    Bot(const Bot&) = delete;
    Bot& operator=(const Bot&) = delete;
    ~Bot() override;

    /// Acts for the coming frame; call once before each frame.
    void Act();

    /// Lifts every finger, as when the battle is over or a screen covers it.
    void LetGo();

    /// "victory" or "defeat" once the battle's mission, seen running, has ended; nothing before.
    std::optional<std::string> MissionOutcome();

    int Kills() const { return kills; }
    int StuckUnits() const { return static_cast<int>(stuck.size()); }
    int BossesSeen() const { return static_cast<int>(bosses.size()); }

    /// After a defeat, what brought it: "destroyed", or which objective failed, with its kinds of condition.
    const std::string& LossCause() const { return lossCause; }

private:
    /// What the current objective asks for, as far as driving and shooting go.
    struct Orders {
        std::optional<engine::Vec3> destination;
        std::vector<engine::Ref<engine::Transform>> targets;
        std::vector<engine::Ref<engine::Transform>> protect;
        std::vector<engine::Vec3> territory;
        /// A clock that wins when it runs out: the ground is to be held until then.
        bool outlast = false;
    };

    struct Finger {
        int id = 0;
        bool down = false;
        engine::Vec2 at{0};
    };

    struct Watch {
        engine::Vec3 anchor{0};
        double tryingSince = -1;
    };

    engine::World& World() { return session.GetWorld(); }
    double Now();
    void NoteStanding(::Mission& mission);
    Orders ReadOrders();
    std::vector<engine::Ref<engine::Transform>> Enemies();
    void Plan(const engine::Transform& player);
    void Drive(const engine::Transform& player, bool walks);
    /// Updates its measure of how fast the vehicle goes and turns.
    void Measure(const engine::Transform& player);
    /// Whether the corner lies inside the circle that the vehicle is turning on, so that it would go round it.
    bool CircledAround(const engine::Transform& player, engine::Vec3 corner) const;
    /// The push on the stick, or backing out first where a hard turn toward the corner, this many degrees off the
    /// heading, has no room.
    engine::Vec2 ThreePointTurn(const engine::Transform& player, float cornerError, engine::Vec2 input);
    /// Whether scenery stands where the hull would sweep, turning on the spot.
    bool Cramped(const engine::Transform& player);
    /// Whether something stands close behind the vehicle, which backing would run into.
    bool BlockedBehind(const engine::Transform& player);
    /// In the paddle layout, holds the paddles that go the way that the stick would be pushed.
    void HoldPaddles(engine::Vec2 input);
    engine::Vec3 Clear(const engine::Transform& player, engine::Vec3 toward);
    /// Sets how far it fires, aiming by hand where the lock-on falls short, and how far the lock-on reaches.
    void MeasureReach(const engine::Transform& player);
    std::optional<engine::Vec3> WantedPickup(const engine::Transform& player);
    std::optional<engine::Ray> CrosshairRay();
    engine::Vec3 AimPointOf(const engine::Transform& unit);
    std::optional<engine::Vec3> VisiblePoint(const engine::Ref<engine::Transform>& unit, engine::Vec3 gun);
    bool OnTheCrosshair(const engine::Ref<engine::Transform>& unit);
    void Look(const engine::Transform& player);
    void Shoot();
    void UsePowers(const engine::Transform& player);
    bool Tap(const std::string& control);
    void WatchUnits();
    std::optional<engine::Rect> RectOf(const std::string& name);
    void Move(Finger& finger, engine::Vec2 to);
    void Lift(Finger& finger);

    Session& session;
    bool idle = false;
    bool sawMission = false;
    std::string lossCause;
    int kills = 0;
    std::set<std::uint64_t> stuck;
    std::set<std::uint64_t> bosses;
    std::map<std::uint64_t, Watch> watches;
    double lastWatch = -100;

    Finger stick{11};
    std::array<Finger, 4> paddles{{{14}, {15}, {16}, {17}}};
    Finger look{12};
    Finger tapper{13};
    int tapFramesLeft = 0;
    std::map<std::string, double> lastTaps;

    double lastPlan = -100;
    std::optional<engine::Vec3> goal;
    float goalReach = 8;
    std::vector<engine::Vec3> path;
    std::optional<engine::Vec3> plannedFor;
    float fireRange = 140;
    /// The reach within which the crosshair locks on, from which it fights.
    float lockedReach = 130;
    engine::Ref<engine::Transform> aim;
    /// Where on it to aim, from its origin, and how far the crosshair was off that, across and up, in degrees.
    engine::Vec3 aimOffset{0};
    engine::Vec2 aimingError{180};
    bool aimIsTarget = false;
    engine::Ref<engine::Transform> engaged;
    double engagedSince = 0;
    double engagedSeen = 0;
    float engagedHealth = 0;
    double closingUntil = -1;

    /// Getting out of where the vehicle is wedged: backing until then, and since when and from where it pushed without
    /// getting anywhere.
    double backingUntil = -1;
    double pushingSince = -1;
    engine::Vec3 pushedFrom{0};
    /// The stick by which a walker steps out of where it is wedged.
    engine::Vec2 backingStep{0};
    /// Backing out of a cramped turn since then and until then, and not again before this.
    double reversingSince = -1;
    double reversingUntil = -1;
    double turningAgainUntil = -1;
    /// The side to which it last turned aside, kept so that it does not sway.
    int sidestep = 1;
    /// How the vehicle has been moving, smoothed over a few frames: its speed over the ground, in metres a second,
    /// and its turn, in degrees a second clockwise, with the pose that they were last measured from.
    float groundSpeed = 0;
    float yawRate = 0;
    double lastMeasured = -1;
    /// Since when the stick has been over at full lock, or -1.
    double fullLockSince = -1;
    engine::Vec3 measuredAt{0};
    float measuredHeading = 0;
};

}
