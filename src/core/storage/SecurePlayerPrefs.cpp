/*
 * Moves plain preferences over to encrypted ones as they are read. The plain entry is left in
 * place but is no longer read once an encrypted one exists.
 */
#include "core/storage/SecurePlayerPrefs.h"

#include "engine/storage/Preferences.h"

using namespace engine;

int SecurePlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    if (EncryptedPrefs::HasKey(key))
        return EncryptedPrefs::GetInt(key);
    const int value = Preferences::Current().GetInt(key, defaultValue);
    // The default is stored as well: after a first read with default 5, a later one with default 9
    // still gives 5.
    SetInt(key, value);
    return value;
}

float SecurePlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    if (EncryptedPrefs::HasKey(key))
        return EncryptedPrefs::GetFloat(key);
    const float value = Preferences::Current().GetFloat(key, defaultValue);
    SetFloat(key, value);
    return value;
}

std::string SecurePlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    if (!EncryptedPrefs::HasKey(key))
        SetString(key, Preferences::Current().GetString(key, defaultValue));
    return EncryptedPrefs::GetString(key);
}

bool SecurePlayerPrefs::HasKey(const std::string& key) {
    return Preferences::Current().HasKey(key);
}
