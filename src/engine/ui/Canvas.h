#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// The root of an interface that is drawn over the world. It covers the screen, and its transform's scale turns
/// canvas units into pixels. A canvas inside another only gives its branch a place of its own in the sort order.
class Canvas : public Component {
public:
    /// A canvas with a higher order is drawn over the others and touched first.
    int SortOrder = 0;

    /// The canvas is scaled so that at least this many units fit on the screen in both directions.
    Vec2 ReferenceSize{1280, 720};

    static void Describe(TypeBuilder<Canvas>& type);

    /// Pixels to a canvas unit.
    float Scale() const { return scale; }

    /// Follows the size of the screen; done at each frame.
    void FitScreen();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float scale = 1;
    Vec4 fittedFor;
};

}
