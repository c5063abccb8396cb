/*
 * Jitters labels by placing each at a new random offset from its recorded position every frame.
 * OnWake records the local positions in a list parallel to TextObjects, which OnFrame reads by
 * index.
 */
#include "combat/effects/TextShakeEffect.h"

#include "engine/math/Random.h"
#include "engine/scene/Transform.h"
#include "engine/ui/text/Label.h"

using namespace engine;

namespace Taldorin::Effects {

void TextShakeEffect::Describe(TypeBuilder<TextShakeEffect>& type) {
    type.Field("MaxScakeX", &TextShakeEffect::MaxScakeX);
    type.Field("MaxScakeY", &TextShakeEffect::MaxScakeY);
    type.Field("TextObjects", &TextShakeEffect::TextObjects);
    type.Method("SetTextValue", &TextShakeEffect::SetTextValue);
}

void TextShakeEffect::OnWake() {
    TextPositions.clear();
    // An empty slot still gets a placeholder, so that an index means the same label in both lists.
    for (const Ref<Label>& text : TextObjects)
        TextPositions.push_back(text ? text->GetTransform().LocalPosition() : Vec3(0));
}

void TextShakeEffect::SetTextValue(std::string text) {
    for (const Ref<Label>& each : TextObjects)
        if (each)
            each->SetText(text);
}

void TextShakeEffect::OnFrame() {
    Random& random = GetRandom();
    // Offsets start from the recorded position, not the current one, so they cannot add up. With
    // limits of 1 and 1, a label resting at (10, 5) stays within 10 to 11 across and 5 to 6 up.
    // Labels added after waking have no recorded position and are left still.
    for (size_t index = 0; index < TextObjects.size() && index < TextPositions.size(); ++index)
        if (const Ref<Label>& text = TextObjects[index])
            text->GetTransform().SetLocalPosition(
                TextPositions[index] + Vec3(random.Range(0.0f, MaxScakeX), random.Range(0.0f, MaxScakeY), 0));
}

}
