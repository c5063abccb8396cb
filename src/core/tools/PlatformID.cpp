/*
 * Registers the fields of the identifier and of its per-platform entries by name for the engine's
 * type description.
 */
#include "core/tools/PlatformID.h"

using namespace engine;

namespace Taldorin {

void PlatformID::ID::Describe(TypeBuilder<ID>& type) {
    type.Field("Id", &ID::Id);
    type.Field("Platform", &ID::Platform);
}

void PlatformID::Describe(TypeBuilder<PlatformID>& type) {
    type.Field("GlobalId", &PlatformID::GlobalId);
    type.Field("platformID", &PlatformID::platformID);
}

}
