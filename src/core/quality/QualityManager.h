#pragma once

#include "core/base/Singleton.h"

namespace Taldorin::Quality {

/// The graphics quality that the player can lower on a weak device: anti-aliasing and texture resolution, each a
/// level that the engine is told of and the plain preferences keep.
class QualityManager : public Singleton<QualityManager> {
public:
    struct QualityData {
        int AntiAliasing = 0;

        /// 0 is full resolution, and each step halves it.
        int TextureQuality = 0;

        static void Describe(engine::TypeBuilder<QualityData>& type);
    };

    /// None until loaded.
    std::optional<QualityData> qualityData;

    /// These load the levels first when need be, and the setters apply them.
    static int AntiAliasing();
    static void SetAntiAliasing(int level);
    static int TextureQuality();
    static void SetTextureQuality(int level);

    static void LoadIfNotLoaded();

    /// Damaged or missing levels are both 0.
    static void Load();
    static void Save();

    /// Level 1 is 2 samples a pixel, and each other level its square.
    static int SamplesOf(int level) { return level == 1 ? 2 : level * level; }

protected:
    void OnFirstFrame() override;

private:
    QualityData& Data();
    void Apply() const;
};

}
