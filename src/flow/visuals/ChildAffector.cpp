/*
 * Collects the children's images at wake, gives them their starting colour, and on Play waits out
 * the delay before queueing tweens for all of them at once. The cascade comes only from each
 * image's tween delay, which grows with its place in the list.
 */
#include "flow/visuals/ChildAffector.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

using namespace engine;

void ChildAffector::Describe(TypeBuilder<ChildAffector>& type) {
    type.Field("PlayOnAwake", &ChildAffector::PlayOnAwake);
    type.Field("Delay", &ChildAffector::Delay);
    type.Field("ChildDelay", &ChildAffector::ChildDelay);
    type.Field("EndDelay", &ChildAffector::EndDelay);
    type.Field("StartingColor", &ChildAffector::StartingColor);
    type.Field("FlashToColor", &ChildAffector::FlashToColor);
    type.Field("EndColor", &ChildAffector::EndColor);
    type.Field("ScaleFrom", &ChildAffector::ScaleFrom);
    type.Field("FlashToDuration", &ChildAffector::FlashToDuration);
    type.Field("ToEndDuration", &ChildAffector::ToEndDuration);
    type.Method("Play", &ChildAffector::Play);
}

void ChildAffector::OnWake() {
    Init();
    if (PlayOnAwake)
        Play();
}

void ChildAffector::Init() {
    images.clear();
    // A child without an image still takes a place, so the list matches the child order and that
    // child leaves a gap in the timing.
    for (SceneObject* child : GetOwner().Children())
        images.push_back(child->Find<Image>());
    SetInitColors();
}

void ChildAffector::SetInitColors() {
    for (const Ref<Image>& image : images)
        if (image)
            image->SetColor(StartingColor);
}

// Resets the colours first, so that a replay does not start from the end colour of the last run.
void ChildAffector::Play() {
    SetInitColors();
    Tweens::CallAfter(*this, Delay, [this] { Animate(); }).InRealTime();
}

void ChildAffector::Animate() {
    for (size_t index = 0; index < images.size(); ++index) {
        if (!images[index])
            continue;
        Image& image = *images[index];
        const float step = static_cast<float>(index);
        image.GetTransform().SetLocalScale({ScaleFrom, ScaleFrom, 1});
        Tweens::Scale(image.GetTransform(), Vec3(1), FlashToDuration).SetDelay(step * ChildDelay).SetEase(Ease::Linear);
        Tweens::Property(image, &Image::GetColor, &Image::SetColor, FlashToColor, FlashToDuration)
            .SetDelay(step * ChildDelay);
        // The fade is timed from the start of Animate, not from the end of the flash. With every
        // time at 1, the third child flashes from 2 to 3 seconds and fades from 1 + 2 * 1 = 3.
        Tweens::Property(image, &Image::GetColor, &Image::SetColor, EndColor, ToEndDuration)
            .SetDelay(FlashToDuration + step * EndDelay);
    }
}
