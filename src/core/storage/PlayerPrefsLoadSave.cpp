/*
 * Passes each call of the ILoadSave store straight on to the engine's current preferences, with
 * keys and values unchanged and no state of its own.
 */
#include "core/storage/PlayerPrefsLoadSave.h"

#include "engine/storage/Preferences.h"

using namespace engine;

bool PlayerPrefsLoadSave::HasKey(const std::string& key) const {
    return Preferences::Current().HasKey(key);
}

int PlayerPrefsLoadSave::GetInt(const std::string& key, int defaultValue) const {
    return Preferences::Current().GetInt(key, defaultValue);
}

std::string PlayerPrefsLoadSave::GetString(const std::string& key, const std::string& defaultValue) const {
    return Preferences::Current().GetString(key, defaultValue);
}

float PlayerPrefsLoadSave::GetFloat(const std::string& key, float defaultValue) const {
    return Preferences::Current().GetFloat(key, defaultValue);
}

void PlayerPrefsLoadSave::SetInt(const std::string& key, int value) {
    Preferences::Current().SetInt(key, value);
}

void PlayerPrefsLoadSave::SetString(const std::string& key, const std::string& value) {
    Preferences::Current().SetString(key, value);
}

void PlayerPrefsLoadSave::SetFloat(const std::string& key, float value) {
    Preferences::Current().SetFloat(key, value);
}

// Empties the whole store, including the entries that EncryptedPrefs keeps in the same
// preferences.
void PlayerPrefsLoadSave::ClearAll() {
    Preferences::Current().DeleteAll();
}

void PlayerPrefsLoadSave::Clear(const std::string& key) {
    Preferences::Current().Delete(key);
}

// Flushes everything pending in the shared preferences, not just what was set through this object.
void PlayerPrefsLoadSave::Save() {
    Preferences::Current().Flush();
}
