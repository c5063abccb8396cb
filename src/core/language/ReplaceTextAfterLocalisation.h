#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

/// Edits its label's text once the label has taken its term's text in the player's language, as for a figure that
/// the term leaves open. Content wires the label's localised notice to OnTextLocalised.
class ReplaceTextAfterLocalisation : public engine::Component {
public:
    std::string ReplaceText;
    std::string ReplaceWith;

    static void Describe(engine::TypeBuilder<ReplaceTextAfterLocalisation>& type);

    /// Replaces at the end of this frame, after the label has written the text.
    void OnTextLocalised();

protected:
    void OnEnabled() override;

private:
    engine::Routine AddText();

    engine::Ref<engine::Label> text;
};
