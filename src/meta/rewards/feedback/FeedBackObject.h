#pragma once

#include "core/pool/PoolableItem.h"
#include "meta/rewards/feedback/FeedBackInfo.h"

class FeedBackManager;

/// One flying reward icon. It bends from where it was popped towards its counter along a curve whose control point
/// itself slides to the end, and credits its share of the reward when it lands; then it goes back to its pool.
/// Positions are in the fly-in's world units, on game time.
class FeedBackObject : public Taldorin::Pool::Impl::PoolableItem {
public:
    static constexpr float ArrivalDistance = 0.1f;
    static constexpr float CurveWeight = 100;
    static constexpr float CurveRandomOffset = 0.5f;

    static void Describe(engine::TypeBuilder<FeedBackObject>& type);

    /// Sets off towards the end, carrying `amount` of the currency.
    void init(engine::Vec3 endPosition, FeedBackInfo::FeedBackType currencyType, int speed, std::uint64_t amount,
              int curveOffsetX, int curveOffsetY);

    /// Attaches this flight's actions, running the deploy action at once.
    void addCallbacks(const FeedBackInfo::DeployAction& deploy, const FeedBackInfo::TravelAction& travel,
                      const FeedBackInfo::ArriveAction& arrive);

    /// Drops exactly the actions of the current flight.
    void removeCallbacks();

    /// Credits this icon's share, once.
    void addCurrency();

    engine::Vec3 calculateCurvePosition(engine::Vec3 start, engine::Vec3 end, float xOffset, float yOffset,
                                        float randomOffset);
    void moveCurve(float speed, float curveWeight);
    float getRandomLeftCurve(float randomOffset);
    float getRandomRightCurve(float randomOffset) { return -getRandomLeftCurve(randomOffset); }

    FeedBackInfo::FeedBackType CurrencyType() const { return _currencyType; }

    /// The manager that credits this icon's share.
    engine::Ref<FeedBackManager> Manager;

protected:
    void OnFrame() override;

private:
    /// The icon's place in fly-in units, and putting it there.
    engine::Vec3 Place() const;
    void PlaceAt(engine::Vec3 position);
    float Unit() const;

    engine::Vec3 _endPosition{0};
    engine::Vec3 _curvePosition{0};
    engine::Vec3 _curveMovePosition{0};
    engine::Vec3 _tempStartPosition{0};
    bool _move = false;
    FeedBackInfo::FeedBackType _currencyType = FeedBackInfo::FeedBackType::None;
    int _speed = 0;
    std::uint64_t _amount = 0;
    FeedBackInfo::DeployAction _SaveOnDeploy;
    FeedBackInfo::TravelAction _SaveOnTravel;
    FeedBackInfo::ArriveAction _SaveOnArrive;
};
