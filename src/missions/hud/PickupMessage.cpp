/*
 * Shows one label for each pickup event and lets it rise from its resting height until a tween
 * ends. OnEnabled measures the resting height and the rise, the event handler fills and starts the
 * label, and Reset puts it back, both before a new message and when the tween completes.
 */
#include "missions/hud/PickupMessage.h"

#include "core/events/EventManager.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/text/Label.h"

using namespace engine;

namespace {

constexpr float RiseSeconds = 3;
constexpr int RiseShareOfScreen = 10;

}

void PickupMessage::Describe(TypeBuilder<PickupMessage>& type) {
    type.Field("Message", &PickupMessage::Message);
}

std::string PickupMessage::Label(PickupType type) {
    switch (type) {
    case PickupType::Repair: return Translate("Special Powers/Repair Label");
    case PickupType::Gold: return Translate("Daily Spins/Gold Reward");
    case PickupType::Cash: return Translate("Daily Spins/Cash Reward");
    case PickupType::Torpedo: return Translate("Special Powers/Torpedo Label");
    case PickupType::Airstrike: return Translate("Special Powers/Airstrike Label");
    case PickupType::DamageIncrease: return Translate("Special Powers/Damage Label");
    case PickupType::Speed: return Translate("Special Powers/Speed Label");
    case PickupType::Missile: return Translate("Special Powers/Missile Label");
    case PickupType::Flamethrower: return Translate("Special Powers/Flamethrower Label");
    }
    // Reached by a value outside the cases above; the message then shows the amount with no words.
    return {};
}

void PickupMessage::OnEnabled() {
    EventManager::OnPickup.Add(this, &PickupMessage::EventManager_OnPickup);
    if (Message)
        startY = Message->GetTransform().LocalPosition().y;
    // The division is done in whole numbers, so a screen 1085 high gives a rise of 108, not 108.5.
    tweenHeight = static_cast<float>(static_cast<int>(GetWorld().Get<Screen>().Size().y) / RiseShareOfScreen);
    if (Message)
        Message->GetOwner().SetActive(false);
}

void PickupMessage::OnDisabled() {
    EventManager::OnPickup.Remove(this, &PickupMessage::EventManager_OnPickup);
}

void PickupMessage::Reset() {
    // The tween is stopped before the label is put back, or it would go on moving the label away
    // from startY.
    StopTween(move);
    if (!Message)
        return;
    Message->GetOwner().SetActive(false);
    Vec3 at = Message->GetTransform().LocalPosition();
    at.y = startY;
    Message->GetTransform().SetLocalPosition(at);
}

void PickupMessage::EventManager_OnPickup(PickupType type, float amount) {
    Reset();
    if (!Message)
        return;
    Message->SetText(fmt::format("+{} {}", amount, Label(type)));
    Message->GetOwner().SetActive(true);
    // The goal is an absolute local height: from startY 40 on a screen 1080 high the label ends at
    // 148. It counts on Reset having just returned the label to startY.
    move = Tweens::Move(Message->GetTransform(), Coordinate::Y, startY + tweenHeight, RiseSeconds, Space::Local)
               .OnComplete({this, [this] { Reset(); }});
}
