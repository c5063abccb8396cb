/*
 * Settles the language in the first manager to wake and pushes it to the image, text and world
 * text components after each scene load. The static isLoad turns later managers away, while owner
 * marks the one instance that set it.
 */
#include "core/language/LanguageManager.h"

#include "core/language/LanguageImageComponent.h"
#include "core/language/LanguageTextComponent.h"
#include "core/language/LanguageTextMeshComponent.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Terms.h"

using namespace engine;

namespace {

template <class T>
void ShowLanguage(const World& world) {
    for (const Ref<T>& component : world.FindAll<T>(Search::IncludeInactive))
        component->ChangLanguage(LanguageManager::mLanguage);
}

}

void LanguageManager::Describe(TypeBuilder<LanguageManager>& type) {
    type.Order(-400);
    type.Field("initLanguage", &LanguageManager::initLanguage);
    type.Method("ChangLanguge", &LanguageManager::ChangLanguge);
}

void LanguageManager::ChangLanguge() {
    ShowLanguage<LanguageImageComponent>(GetWorld());
    ShowLanguage<LanguageTextComponent>(GetWorld());
    ShowLanguage<LanguageTextMeshComponent>(GetWorld());
}

void LanguageManager::OnWake() {
    if (isLoad) {
        GetOwner().Destroy();
        return;
    }
    isLoad = owner = true;
    GetOwner().KeepAcrossScenes();
    const bool chinese = GetWorld().Get<Terms>().Language() == "zh";
    // A configured language wins over the run's own; without one, "zh" gives Chinese and any other
    // code gives English.
    mLanguage = initLanguage.value_or(chinese ? Language::Chinese : Language::English);
    GetWorld().GetScenes().Loaded.Add(this, &LanguageManager::OnSceneLoaded);
}

// A duplicate that removed itself has owner still false, so it leaves isLoad set. Clearing it
// there would let a later manager take over.
void LanguageManager::OnDestroyed() {
    // Only when the run ends, or for a run after this one in the same process.
    if (owner)
        isLoad = false;
}

void LanguageManager::OnSceneLoaded(Scene& /*scene*/, LoadMode /*mode*/) {
    ChangLanguge();
}
