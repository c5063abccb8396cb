#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Label;

/// A text that stands in the world. It is drawn over the main camera's picture at its object's place, and gets
/// smaller with distance.
class WorldLabel : public Component {
public:
    std::string Text;
    Color Tint;

    /// The font size in metres.
    float Height = 1;

    static void Describe(TypeBuilder<WorldLabel>& type);

protected:
    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    Ref<Label> label;
};

}
