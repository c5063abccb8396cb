/*
 * Moves one pooled icon along a bent path and pays its share on landing. The manager calls
 * addCallbacks first, then sets Manager, then calls init, which needs the manager's scale to read
 * the start position. From then on OnFrame drives moveCurve until the icon is close to its end,
 * where it pays, drops its actions and goes back to the pool.
 */
#include "meta/rewards/feedback/FeedBackObject.h"

#include "engine/math/Random.h"
#include "engine/scene/Transform.h"
#include "meta/rewards/feedback/FeedBackManager.h"

using namespace engine;

namespace {

/// The usual bend of a path that falls towards its counter, whatever the offset asked.
constexpr float FallingBend = 2;

}

void FeedBackObject::Describe(TypeBuilder<FeedBackObject>& type) {
    type.Base<PoolableItem>();
}

void FeedBackObject::init(Vec3 endPosition, FeedBackInfo::FeedBackType currencyType, int speed, std::uint64_t amount,
                          int curveOffsetX, int curveOffsetY) {
    _endPosition = endPosition;
    _currencyType = currencyType;
    _speed = speed;
    _amount = amount;
    _move = true;
    _tempStartPosition = Place();
    _curvePosition = calculateCurvePosition(_tempStartPosition, endPosition, static_cast<float>(curveOffsetX),
                                            static_cast<float>(curveOffsetY), CurveRandomOffset);
}

void FeedBackObject::addCallbacks(const FeedBackInfo::DeployAction& deploy, const FeedBackInfo::TravelAction& travel,
                                  const FeedBackInfo::ArriveAction& arrive) {
    _SaveOnDeploy = deploy;
    _SaveOnTravel = travel;
    _SaveOnArrive = arrive;
    if (_SaveOnDeploy)
        _SaveOnDeploy();
}

void FeedBackObject::removeCallbacks() {
    _SaveOnDeploy = nullptr;
    _SaveOnTravel = nullptr;
    _SaveOnArrive = nullptr;
}

void FeedBackObject::addCurrency() {
    // The share is emptied as it is handed over, so a second call passes 0, which Credit ignores.
    if (Manager)
        Manager->Credit(_currencyType, std::exchange(_amount, 0));
}

Vec3 FeedBackObject::calculateCurvePosition(Vec3 start, Vec3 end, float xOffset, float yOffset, float randomOffset) {
    Random& random = GetRandom();
    // Rising from y = 0 to 100 with offsets -200 and 0 and a randomness of 0.5, the control point
    // lies 199.5 to 200.5 left of the start, at a height of 49.5 to 50.5.
    if (start.y < end.y) {
        const float middle = start.y + (end.y - start.y) * 0.5f;
        return {start.x + random.Range(xOffset - randomOffset, xOffset + randomOffset),
                random.Range(middle - randomOffset, middle + randomOffset) - yOffset, 0};
    }
    // On a level or falling path `xOffset` is not used: the control point lies 1.5 to 2.5 to the
    // right at a randomness of 0.5, and `yOffset` raises it instead of lowering it.
    const float middle = end.y + (start.y - end.y) * 0.5f;
    return {start.x + random.Range(FallingBend - randomOffset, FallingBend + randomOffset),
            random.Range(middle - randomOffset, middle + randomOffset) + yOffset, 0};
}

float FeedBackObject::getRandomLeftCurve(float randomOffset) {
    return GetRandom().Range(FallingBend - randomOffset, FallingBend + randomOffset);
}

void FeedBackObject::moveCurve(float speed, float curveWeight) {
    const float dt = DeltaTime();
    // At speed 150 and weight 100 the icon first creeps towards the control point at 1.5 units a
    // second. The control point then slides to the end at 150, and the icon follows it at up to
    // 150, which draws the curve.
    _curveMovePosition = MoveTowards(Place(), _curvePosition, speed / curveWeight * dt);
    _curvePosition = MoveTowards(_curvePosition, _endPosition, speed * dt);
    PlaceAt(MoveTowards(_curveMovePosition, _curvePosition, speed * dt));
    const Vec3 here = Place();
    // Depth is left out of the distance, so a difference in z cannot keep an icon from landing.
    if (glm::length(Vec2(here.x - _endPosition.x, here.y - _endPosition.y)) < ArrivalDistance) {
        if (_SaveOnArrive)
            _SaveOnArrive(*this);
        // Paid after the arrive action and before Ready, while the icon still holds this flight's
        // currency and share.
        addCurrency();
        _move = false;
        removeCallbacks();
        Ready();
        return;
    }
    if (_SaveOnTravel)
        _SaveOnTravel(GetOwner());
}

void FeedBackObject::OnFrame() {
    if (_move)
        moveCurve(static_cast<float>(_speed), CurveWeight);
}

float FeedBackObject::Unit() const {
    return Manager && Manager->PixelsPerUnit > 0 ? Manager->PixelsPerUnit : 1;
}

Vec3 FeedBackObject::Place() const {
    return GetTransform().Position() / Unit();
}

void FeedBackObject::PlaceAt(Vec3 position) {
    GetTransform().SetPosition(position * Unit());
}
