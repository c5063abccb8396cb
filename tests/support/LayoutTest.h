#pragma once

#include "support/WorldTest.h"

/// A screen size and a language in which the interface must read well.
struct Look {
    glm::ivec2 screen;
    std::string language;
};

/// The real game on a screen of one look, for tests that check how screens are laid out.
class LayoutTest : public WorldTest, public testing::WithParamInterface<Look> {
public:
    /// The looks that every screen must suit: 16:9, 20:9 and 4:3, in English and Chinese.
    static auto Looks() {
        return testing::Values(Look{{1280, 720}, "en"}, Look{{1600, 720}, "en"}, Look{{960, 720}, "en"},
                               Look{{1280, 720}, "zh"}, Look{{1600, 720}, "zh"}, Look{{960, 720}, "zh"});
    }

    static std::string NameOf(const testing::TestParamInfo<Look>& info);

protected:
    void Configure(engine::Environment& environment) override;

    /// Every label of the active branches fits its box, and every box of them is wholly on the screen.
    void ExpectNothingClipped(const std::string& what);

    /// Touch targets are measured on a screen 720 high; a narrower one shows the same layout smaller.
    void ExpectThumbSizedButtons(const std::string& what);
};
