/*
 * Stores and restores the gem mine's cycle and the gems drawn for it. Load turns a missing or
 * unusable save into a new record, so its callers need no failure path. SetActive and GenerateGems
 * change only the object in memory; the result lasts once Save has written it.
 */
#include "meta/gem_mine/GemMineSaveData.h"

#include "core/storage/SecurePlayerPrefs.h"
#include "core/storage/SerializeToString.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/platform/Date.h"
#include "engine/scene/World.h"
#include "meta/time/ProtectedTime.h"

#include <algorithm>

using namespace engine;

namespace Taldorin::Hub {

void GemMineSaveData::Describe(TypeBuilder<GemMineSaveData>& type) {
    type.Field("Time", &GemMineSaveData::Time);
    type.Field("Active", &GemMineSaveData::Active);
    type.Field("Gems", &GemMineSaveData::Gems);
    type.Field("PushNotificationId", &GemMineSaveData::PushNotificationId);
}

GemMineSaveData GemMineSaveData::Load() {
    const std::string saved = SecurePlayerPrefs::GetString(SaveKey, "");
    if (saved.empty())
        return {};
    std::optional<GemMineSaveData> record = SerializeToString::XmlDeserializeFromString<GemMineSaveData>(saved);
    if (!record) {
        LogError("The saved gem mine does not read and starts afresh: '{}'", saved);
        return {};
    }
    // A text that parses can still hold a tick count that no date can represent, so the number is
    // tested before the record is handed out.
    if (!Date::FromTicks(record->Time)) {
        LogError("The saved gem mine's end time {} is impossible; it starts afresh", record->Time);
        return {};
    }
    return *record;
}

void GemMineSaveData::Save(const GemMineSaveData* record) {
    const GemMineSaveData written = record ? *record : Load();
    SecurePlayerPrefs::SetString(SaveKey, SerializeToString::XmlSerializeToString(written));
}

void GemMineSaveData::SetActive(double maxHours) {
    Active = true;
    // An absolute end needs no saving while time passes. With `maxHours` at 1.5 it lies 90 minutes
    // ahead, and it replaces the end of a cycle already running.
    Time = (TimeTools::ProtectedTime::GetUTCTime() + Span::FromHours(maxHours)).Ticks();
}

void GemMineSaveData::GenerateGems(int maxGemsTypes, int amount, bool reset) {
    if (reset)
        Gems.clear();
    // With 3 gems held and an amount of 5, slots 0 to 2 stay and slots 3 and 4 are drawn; an
    // amount of 2 drops the third gem. A negative amount counts as 0.
    const size_t kept = std::min(Gems.size(), static_cast<size_t>(std::max(amount, 0)));
    Gems.resize(static_cast<size_t>(std::max(amount, 0)));
    Random& random = World::Current().GetRandom();
    for (size_t slot = kept; slot < Gems.size(); ++slot)
        Gems[slot] = std::min(random.Range(0, maxGemsTypes), std::max(maxGemsTypes - 1, 0));
}

}
