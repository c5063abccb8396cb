#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
}

namespace Taldorin::UI {

/// One row of a list made by RowHelper; its background takes the list's colours in turn.
class RowItem : public engine::Component {
public:
    engine::Ref<engine::Image> BackGround;

    static void Describe(engine::TypeBuilder<RowItem>& type);
};

}
