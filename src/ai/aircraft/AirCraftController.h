#pragma once

#include "engine/scene/Component.h"

/// Flies an aircraft without navigation or vehicle physics: each physics step it moves a fixed stretch along its
/// nose, which turns towards a heading that banks left or right at the banking speed; it can also pull up.
class AirCraftController : public engine::Component {
public:
    enum class BankDirection { Left, Right, None };

    /// The longest stretch flown in one physics step.
    float MaxVelocity = 5;
    /// Degrees: the limit of the bank, and how near the heading counts as on it.
    float BankingLimit = 12;
    /// Degrees a second that the heading turns while banking.
    float BankingSpeed = 50;
    float CurrentBankingSpeed = 50;
    float Throttle = 1;
    float MaxThrottle = 0.7f;
    float MinThrottle = 0.4f;
    /// Throttle change per second.
    float Acceleration = 10;

    static void Describe(engine::TypeBuilder<AirCraftController>& type);

    void TurnLeft();
    void TurnRight();
    void HeadForward();
    /// Pulls the nose up by 45 degrees over five seconds; the heading no longer turns the aircraft after that.
    void HeadUp();
    void Accelerate();
    void DeAccelerate();

    /// One physics step of turning.
    void Turn(BankDirection direction);
    void LimitBanking(float& banking) const;
    bool WithinTurnHeading() const;

    engine::Vec3 Heading() const { return heading; }
    BankDirection CurrentDirection() const { return currentDirection; }
    bool HeadingUp() const { return headingUp; }

protected:
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

private:
    engine::Routine PullUp(engine::Quat from, engine::Quat to);

    engine::Vec3 heading{0, 0, 1};
    float currentBanking = 0;
    BankDirection currentDirection = BankDirection::None;
    BankDirection LastDirection = BankDirection::None;
    engine::Vec3 currentVelocity{0};
    bool headingUp = false;
};
