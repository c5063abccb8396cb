#pragma once

#include "engine/scene/Component.h"

namespace Taldorin::SpinTheWheel {

class WheelItemBase;

/// The prize wheel's model: the spins left, the prize drawn by weight for the next spin, and a free spin each 24
/// hours of the protected clock, counted from when the last one was given. A drawn prize is saved before the wheel
/// turns and stays the result of the next spin until it is claimed, across restarts and on either wheel.
class SpinTheWheelBase : public engine::Component {
public:
    static constexpr const char* SpinCountKey = "SpinTheWheel_SpinCount";
    static constexpr const char* GenerateItemKey = "SpinTheWheel_GenerateItem";
    static constexpr const char* LastGenerateItemKey = "SpinTheWheel_LastGenerateItem";
    static constexpr const char* ChancesKey = "SpinTheWheel_ChancesOfWinningCurrentItem";
    static constexpr const char* NextFreeSpinKey = "SpinTheWheel_NextFreeSpin";
    static constexpr int DefaultSpinCount = 2;
    static constexpr float FreeSpinCheckSeconds = 100;

    engine::Event<> OnSpinChanged;
    std::vector<engine::Ref<WheelItemBase>> WheelItems;

    static void Describe(engine::TypeBuilder<SpinTheWheelBase>& type);

    int SpinCount() const { return spinCount; }
    virtual void SetSpinCount(int value);
    virtual void TryToAddFreeDailySpin();
    virtual void TryToAddFreeDailySpinUpdate();

    /// The prize of the next spin: the one already drawn, or a new draw, which is saved at once.
    virtual int GetGenerateItem();

    /// Uses one spin for the prize that was granted, and forgets it.
    virtual void ItemClaimed(int prize);
    virtual void SpinChanged();
    virtual void Save(bool doSaveSpin);
    virtual void Load(bool doLoadSpin);
    virtual void SaveSpin();
    virtual void LoadSpin();
    virtual void AddFreeSpin(int amount) { SetSpinCount(spinCount + amount); }

    float ItemAngle() const;
    void ResetAllItemEffects();

protected:
    void OnWake() override;

    /// The weight that the draw gives a sector.
    int WeightOf(int index);

    int spinCount = 3;
    int lastPrize = -1;
    int currentItemChances = 0;
    std::int64_t nextFreeSpin = 0;
};

}
