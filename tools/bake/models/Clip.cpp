/*
 * Samples the clips of a recipe into poses of joints within their parents. BuildClips first
 * gathers the legs and the moving joints of all clips, then makes a Moment for each step. A Moment
 * starts at rest and applies the clip's moves, and only then are the legs bent, because bending
 * starts from where the moves have put the hips.
 */
#include "bake/models/Clip.h"

#include "bake/recipes/Formula.h"
#include "bake/recipes/Values.h"

namespace bake {

using namespace engine;

namespace {

// Both ends are sampled, so a clip has 25 poses for each moving joint.
constexpr int Steps = 24;

/// The share of a walk for which a foot is on the ground.
constexpr float Stance = 0.56f;
// A scale rather than the angle reached: a quarter of the way through the swing the foot tilts by
// 22 * 0.71 * 0.5, about 7.8 degrees.
constexpr float ToeDipDegrees = 22;

struct Leg {
    size_t thigh = 0;
    size_t shin = 0;
    size_t foot = 0;

    /// The progress of a walk at which the foot comes down.
    float phase = 0;
};

std::vector<Leg> ReadLegs(const Node& written, const Assembly& assembly) {
    std::vector<Leg> legs;
    // An entry `Left: 0.5` stands for the joints LeftThigh, LeftShin and LeftFoot with a phase of
    // 0.5.
    for (const auto& [name, phase] : written.Entries()) {
        const auto find = [&](const char* part) { return assembly.FindJoint(phase.MakeText(name + part)); };
        legs.push_back({find("Thigh"), find("Shin"), find("Foot"), Number(phase)});
    }
    return legs;
}

Vec3 VectorAt(const Node& formulas, float progress) {
    if (formulas && formulas.Items().size() != 3)
        formulas.Fail("expected 3 formulas");
    Vec3 vector;
    for (size_t axis = 0; axis < formulas.Items().size(); ++axis)
        vector[static_cast<int>(axis)] = Formula(formulas.Items()[axis]).At({progress});
    return vector;
}

/// The poses of all joints at one moment of a clip.
class Moment {
public:
    Moment(const Assembly& assembly, const Node& clip, float progress)
        : joints(assembly.Joints()), stride(Number(clip["stride"], 0)), lift(Number(clip["lift"], 0)),
          progress(progress) {
        for (size_t joint = 0; joint < joints.size(); ++joint)
            local.push_back(RestPose(assembly, joint));
        for (const auto& [name, move] : clip["moves"].Entries()) {
            move.AllowKeys({"at", "turn"});
            Pose& pose = local[assembly.FindJoint(move.MakeText(name))];
            // Multiplied on the right, so the move is measured along the joint's own axes at rest
            // and not along its parent's.
            pose = pose * Pose{VectorAt(move["at"], progress), FromEuler(VectorAt(move["turn"], progress))};
        }
    }

    const Pose& Local(size_t joint) const { return local[joint]; }

    /// Turns thigh and shin so that the foot reaches its place, the knee pointing the way it does at rest.
    void Bend(const Leg& leg) {
        const Vec3 restUpper = joints[leg.shin].pose.position - joints[leg.thigh].pose.position;
        const Vec3 restLower = joints[leg.foot].pose.position - joints[leg.shin].pose.position;
        // The leg must be slightly bent at rest. With thigh and shin in one line this cross
        // product is zero and tells nothing of where the knee points.
        const Vec3 restHinge = Normalized(Cross(restUpper, restLower));
        const float upper = Length(restUpper);
        const float lower = Length(restLower);

        const Pose foot = FootPose(leg);
        const Vec3 hip = InModel(leg.thigh).position;
        const Vec3 along = Normalized(foot.position - hip);
        // A foot out of reach leaves the leg straight: at the full length `kneeAlong` equals
        // `upper` and `kneeOut` is 0.
        const float distance = std::min(Distance(foot.position, hip), upper + lower);
        const Vec3 kneeSide = Normalized(ProjectOnPlane(ProjectOnPlane(restUpper, restUpper + restLower), along));
        // The law of cosines places the knee along the line from hip to foot. With both bones 0.5
        // long and a distance of 0.8 it lies 0.4 along and 0.3 to the side.
        const float kneeAlong = Ratio(upper * upper - lower * lower + distance * distance, 2 * distance);
        const float kneeOut = std::sqrt(std::max(0.0f, upper * upper - kneeAlong * kneeAlong));
        const Vec3 knee = hip + along * kneeAlong + kneeSide * kneeOut;

        const auto swing = [&](size_t joint, Vec3 from, Vec3 to) {
            // Matching the hinge as well as the bone's direction keeps the bone from twisting
            // about its own length.
            const Quat turn = LookRotation(to, Cross(kneeSide, along)) * Inverse(LookRotation(from, restHinge));
            Orient(joint, turn * joints[joint].pose.rotation);
        };
        // Thigh, shin and foot go in this order, as each is oriented against the current rotation
        // of its parent. The foot gets its rotation in the model's space, so it does not tilt with
        // the shin.
        swing(leg.thigh, restUpper, knee - hip);
        swing(leg.shin, restLower, foot.position - knee);
        Orient(leg.foot, foot.rotation);
    }

private:
    // Worked out anew up to the root at each call, because the local poses change while a leg is
    // bent.
    Pose InModel(std::optional<size_t> joint) const {
        return joint ? InModel(joints[*joint].parent) * local[*joint] : Pose();
    }

    void Orient(size_t joint, Quat rotation) {
        local[joint].rotation = Inverse(InModel(joints[joint].parent).rotation) * rotation;
    }

    Pose FootPose(const Leg& leg) const {
        const float cycle = Repeat(progress - leg.phase, 1);
        const float swing = InverseLerp(Stance, 1, cycle);
        // On the ground the foot slides back evenly, from 0.5 at cycle 0 through 0 at 0.28 to -0.5
        // at 0.56, and then swings forward again. `stride` is thus the way it covers while down.
        // With neither stride nor lift it stays at its rest pose, however the body moves.
        const float forward = cycle < Stance ? 0.5f - cycle / Stance : SmoothStep(-0.5f, 0.5f, swing);
        const float height = lift > 0 ? std::sin(swing * Pi) : 0;
        const Pose& rest = joints[leg.foot].pose;
        return {rest.position + Vec3(0, height * lift, forward * stride),
                AngleAxis(ToeDipDegrees * height * (1 - 2 * swing), Axis::Right) * rest.rotation};
    }

    const std::vector<Joint>& joints;
    std::vector<Pose> local;
    float stride = 0;
    float lift = 0;
    float progress = 0;
};

// Joints are gathered over all clips, so a clip that does not move one of them still records a
// pose for it.
std::set<size_t> MovingJoints(const Node& clips, const std::vector<Leg>& legs, const Assembly& assembly) {
    std::set<size_t> moving;
    for (const Leg& leg : legs)
        moving.insert({leg.thigh, leg.shin, leg.foot});
    for (const auto& [clipName, clip] : clips.Entries())
        for (const auto& [name, move] : clip["moves"].Entries())
            moving.insert(assembly.FindJoint(move.MakeText(name)));
    return moving;
}

}

Pose RestPose(const Assembly& assembly, size_t joint) {
    const Joint& own = assembly.Joints()[joint];
    // Undoes the parent's pose, so that multiplying the results from the root down gives back the
    // pose in the model's space.
    return own.parent ? assembly.Joints()[*own.parent].pose.Inverse() * own.pose : own.pose;
}

std::vector<Clip> BuildClips(const Node& recipe, const Assembly& assembly) {
    const std::vector<Leg> legs = ReadLegs(recipe["legs"], assembly);
    const std::set<size_t> moving = MovingJoints(recipe["clips"], legs, assembly);
    std::vector<Clip> clips;
    for (const auto& [name, written] : recipe["clips"].Entries()) {
        written.AllowKeys({"length", "stride", "lift", "moves", "events"});
        const float length = Number(written["length"]);
        Clip& clip = clips.emplace_back(Clip{name});
        for (int step = 0; step <= Steps; ++step) {
            const float progress = static_cast<float>(step) / Steps;
            Moment moment(assembly, written, progress);
            for (const Leg& leg : legs)
                moment.Bend(leg);
            clip.times.push_back(progress * length);
            for (const size_t joint : moving)
                clip.poses[joint].push_back(moment.Local(joint));
        }
        // Moments are written as progress: 0.5 in a clip of length 1.2 falls at 0.6. Events stay
        // grouped by call and are not sorted by time.
        for (const auto& [call, moments] : written["events"].Entries())
            for (const Node& progress : moments.OneOrMany())
                clip.events.push_back({Number(progress) * length, call});
    }
    return clips;
}

}
