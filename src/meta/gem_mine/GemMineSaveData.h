#pragma once

#include "engine/content/TypeBuilder.h"

namespace engine {
class Random;
}

namespace Taldorin::Hub {

/// The saved gem mine: when the running cycle ends on the protected clock, whether one runs, and the kinds of gem
/// drawn for the cart's slots. Kept encrypted under "GemMineData" as XML.
class GemMineSaveData {
public:
    static constexpr const char* SaveKey = "GemMineData";

    std::int64_t Time = 0;
    bool Active = false;
    std::vector<int> Gems;
    int PushNotificationId = -1;

    static void Describe(engine::TypeBuilder<GemMineSaveData>& type);

    /// A new record when nothing is saved; one that does not read, or holds an impossible time, is logged and
    /// replaced by a new one.
    static GemMineSaveData Load();

    /// Without a record, the saved one is read and written back.
    static void Save(const GemMineSaveData* record);

    /// Begins a cycle that ends `maxHours` from the protected now. Not saved here.
    void SetActive(double maxHours);

    /// Draws a kind of gem, 0 to `maxGemsTypes` - 1, for each of `amount` slots; without `reset`, slots already
    /// drawn keep their kinds.
    virtual void GenerateGems(int maxGemsTypes, int amount, bool reset);

    virtual ~GemMineSaveData() = default;
};

}
