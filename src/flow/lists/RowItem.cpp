/*
 * Registers the row's background image under its field name.
 */
#include "flow/lists/RowItem.h"

#include "engine/ui/Image.h"

namespace Taldorin::UI {

void RowItem::Describe(engine::TypeBuilder<RowItem>& type) {
    type.Field("BackGround", &RowItem::BackGround);
}

}
