/*
 * Adds spins to a wheel as a prize and words the popup for the number given; GetReward must run
 * before PopupMessage, which reads its result.
 */
#include "meta/rewards/wheel/FreeSpinWheelItem.h"

#include "engine/math/Random.h"
#include "engine/ui/text/Terms.h"
#include "meta/rewards/wheel/SpinTheWheelBase.h"

namespace Taldorin::SpinTheWheel {

void FreeSpinWheelItem::Describe(engine::TypeBuilder<FreeSpinWheelItem>& type) {
    type.Base<WheelItemBase>();
    type.Field("SpinTheWheelObject", &FreeSpinWheelItem::SpinTheWheelObject);
    type.Field("UseRandomAmount", &FreeSpinWheelItem::UseRandomAmount);
    type.Field("Amount", &FreeSpinWheelItem::Amount);
}

void FreeSpinWheelItem::GetReward() {
    // Rounds a draw from 1 to Amount: with Amount 3, a draw of 2.6 gives 3. It is kept because the
    // popup picks the plural name above 1.
    given =
        UseRandomAmount ? static_cast<int>(std::nearbyint(GetRandom().Range(1.f, static_cast<float>(Amount)))) : Amount;
    if (!SpinTheWheelObject) {
        engine::LogError("Spin The Wheel Object is NULL");
        return;
    }
    SpinTheWheelObject->AddFreeSpin(given);
}

std::string FreeSpinWheelItem::PopupMessage() const {
    const std::string& name = given > 1 ? multipleItemNames : singleItemName;
    return engine::Translate(name);
}

std::string FreeSpinWheelItem::ItemName() const {
    return engine::Translate(singleItemName);
}

}
