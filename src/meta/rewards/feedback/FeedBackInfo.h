#pragma once

#include "engine/math/Vector.h"

#include <cstdint>
#include <functional>

namespace engine {
class SceneObject;
}
class FeedBackObject;

/// What one reward fly-in shows and credits: where its icons start, which currency and how much of it, and how they
/// spread, travel and curve. Setters chain, so a caller writes the whole fly-in in one expression.
class FeedBackInfo {
public:
    enum class FeedBackType { None = 0, Cash = 1, Gold = 2 };

    using DeployAction = std::function<void()>;
    using TravelAction = std::function<void(engine::SceneObject&)>;
    using ArriveAction = std::function<void(FeedBackObject&)>;

    FeedBackInfo& setStartPosition(engine::Vec3 value);
    FeedBackInfo& setType(FeedBackType value);
    FeedBackInfo& setAmount(std::uint64_t value);
    FeedBackInfo& setSpread(int value);
    FeedBackInfo& setSpeed(int value);
    FeedBackInfo& setLimitFeedback(bool value);
    FeedBackInfo& setLimitAmount(int value);
    FeedBackInfo& setTimeBetweenDeploy(float value);
    FeedBackInfo& setCurveLeft();
    FeedBackInfo& setCurveRight();
    FeedBackInfo& setCurveOffsetX(int value);
    FeedBackInfo& setCurveOffsetY(int value);

    /// Each adds its action to those already given.
    FeedBackInfo& addOnDeployCallback(DeployAction action);
    FeedBackInfo& addOnTravelCallback(TravelAction action);
    FeedBackInfo& addOnArriveCallback(ArriveAction action);

    engine::Vec3 StartPosition() const { return startPosition; }
    FeedBackType Type() const { return type; }
    std::uint64_t Amount() const { return amount; }
    int Spread() const { return spread; }
    int Speed() const { return speed; }
    bool LimitFeedback() const { return limitFeedback; }
    int LimitAmount() const { return limitAmount; }
    float TimeBetweenDeploy() const { return timeBetweenDeploy; }

    /// The sideways bend, signed by the side that the curve goes to.
    int CurveOffsetX() const { return curveDirection * curveOffsetX; }
    int CurveOffsetY() const { return curveOffsetY; }
    const DeployAction& OnDeploy() const { return _OnDeploy; }
    const TravelAction& OnTravel() const { return _OnTravel; }
    const ArriveAction& OnArrive() const { return _OnArrive; }

private:
    engine::Vec3 startPosition{0};
    FeedBackType type = FeedBackType::None;
    std::uint64_t amount = 0;
    int spread = 30;
    int speed = 150;
    bool limitFeedback = false;
    int limitAmount = 0;
    float timeBetweenDeploy = 0.005f;
    int curveDirection = -1;
    int curveOffsetX = 200;
    int curveOffsetY = 0;
    DeployAction _OnDeploy;
    TravelAction _OnTravel;
    ArriveAction _OnArrive;
};
