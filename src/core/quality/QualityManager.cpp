/*
 * Keeps the player's two quality levels in memory, passes them to the engine's Stage and stores
 * them as XML in the preferences. The static calls all work on the singleton, and Data loads the
 * levels on first use. Setters change and apply a level at once, but only Save writes it to the
 * preferences.
 */
#include "core/quality/QualityManager.h"

#include "core/storage/SerializeToString.h"
#include "engine/render/Stage.h"
#include "engine/storage/Preferences.h"

using namespace engine;

namespace Taldorin::Quality {

namespace {

constexpr const char* SavedKey = "QualityData";

}

void QualityManager::QualityData::Describe(TypeBuilder<QualityData>& type) {
    type.Field("AntiAliasing", &QualityData::AntiAliasing);
    type.Field("TextureQuality", &QualityData::TextureQuality);
}

int QualityManager::AntiAliasing() {
    return Instance().Data().AntiAliasing;
}

void QualityManager::SetAntiAliasing(int level) {
    QualityManager& manager = Instance();
    // Data loads the stored levels first, so changing one level does not reset the other to 0.
    manager.Data().AntiAliasing = level;
    manager.Apply();
}

int QualityManager::TextureQuality() {
    return Instance().Data().TextureQuality;
}

void QualityManager::SetTextureQuality(int level) {
    QualityManager& manager = Instance();
    manager.Data().TextureQuality = level;
    manager.Apply();
}

void QualityManager::LoadIfNotLoaded() {
    Instance().Data();
}

void QualityManager::Load() {
    QualityManager& manager = Instance();
    const std::string saved = manager.GetWorld().Get<Preferences>().GetString(SavedKey);
    // Must be filled before Apply, which reads the levels without checking that there are any.
    manager.qualityData = SerializeToString::XmlDeserializeFromString<QualityData>(saved).value_or(QualityData());
    manager.Apply();
}

void QualityManager::Save() {
    QualityManager& manager = Instance();
    // With nothing loaded there is nothing to store, and the saved levels stay as they are.
    if (!manager.qualityData)
        return;
    Preferences& preferences = manager.GetWorld().Get<Preferences>();
    preferences.SetString(SavedKey, SerializeToString::XmlSerializeToString(*manager.qualityData));
    preferences.Flush();
}

void QualityManager::OnFirstFrame() {
    // A copy that a later scene brought is on its way out.
    if (UnSafeInstance() == this)
        Load();
}

QualityManager::QualityData& QualityManager::Data() {
    if (!qualityData)
        Load();
    return *qualityData;
}

void QualityManager::Apply() const {
    Stage& stage = GetWorld().Get<Stage>();
    // Levels 0, 1 and 2 give 0, 2 and 4 samples.
    stage.AntiAliasing = SamplesOf(qualityData->AntiAliasing);
    // A negative level counts as 0, full resolution.
    stage.TextureLimit = std::max(0, qualityData->TextureQuality);
}

}
