/*
 * Measures the laid-out interface on the screen size and language of the current test parameter.
 * Configure puts that look into the environment before the world is made, and the two checks then
 * read the boxes' screen rectangles, adding the caller's text to each failure.
 */
#include "support/LayoutTest.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Box.h"
#include "engine/ui/Interface.h"
#include "engine/ui/text/Label.h"
#include "flow/buttons/UIButton.h"

using namespace engine;

void LayoutTest::Configure(Environment& environment) {
    environment.screenSize = GetParam().screen;
    environment.language = GetParam().language;
}

void LayoutTest::ExpectNothingClipped(const std::string& what) {
    // Brings the rectangles up to date first, so that changes made since the last frame are
    // measured too.
    GetWorld().Get<Interface>().LayOut();
    const Rect screen{Vec2(0), Vec2(GetParam().screen)};
    GetWorld().Visit(Search::ActiveOnly, [&](SceneObject& object) {
        if (const Ref<Label> label = object.Find<Label>(); label && !label->Text().empty()) {
            EXPECT_TRUE(label->FittingShrink()) << what << ": " << object.Path() << " overflows";
            const Rect box = Box::Around(object)->ScreenRect();
            // The far corner may overshoot by half a unit to absorb rounding: on a 1280 wide
            // screen, a right edge at 1280.4 is tested as 1279.9.
            EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.Max() - Vec2(0.5f)))
                << what << ": " << object.Path() << " leaves the screen";
        }
        return true;
    });
}

void LayoutTest::ExpectThumbSizedButtons(const std::string& what) {
    // Of the looks, this skips 960x720.
    if (GetParam().screen.x < 1280)
        return;
    for (const Ref<Taldorin::UI::UIButton>& button : GetWorld().FindAll<Taldorin::UI::UIButton>()) {
        const Vec2 size = Box::Around(button->GetOwner())->ScreenRect().size;
        EXPECT_GE(std::min(size.x, size.y), 56) << what << ": " << button->GetOwner().Path();
    }
}

// Gives names such as 1280x720_en, since GoogleTest accepts just letters, digits and underscores,
// and each name must be unique.
std::string LayoutTest::NameOf(const testing::TestParamInfo<Look>& info) {
    return fmt::format("{}x{}_{}", info.param.screen.x, info.param.screen.y, info.param.language);
}
