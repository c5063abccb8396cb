#include "core/storage/EncryptedPrefs.h"

#include "engine/base/Text.h"
#include "engine/content/Settings.h"
#include "engine/scene/World.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/Preferences.h"

using namespace engine;

namespace {

constexpr unsigned Iterations = 555;

std::optional<Cipher> chosenCipher;

Cipher CipherFromSettings(const std::string& group) {
    const Settings& settings = World::Current().GetSettings();
    return {settings.Text(group + ".password"), settings.Text(group + ".salt"), Iterations};
}

Cipher CurrentCipher() {
    if (chosenCipher)
        return *chosenCipher;
    LogWarning("Set Your Own Password & Salt!!!");
    return CipherFromSettings("save.fallback");
}

}

void EncryptedPrefs::Initialize(std::string password, std::string salt) {
    chosenCipher.emplace(std::move(password), std::move(salt), Iterations);
}

void EncryptedPrefs::InitializeFromSettings() {
    chosenCipher = CipherFromSettings("save");
}

bool EncryptedPrefs::HasKey(const std::string& key) {
    return Preferences::Current().HasKey(CurrentCipher().Encrypt(key));
}

std::string EncryptedPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const Cipher cipher = CurrentCipher();
    const std::string stored = Preferences::Current().GetString(cipher.Encrypt(key), cipher.Encrypt(defaultValue));
    try {
        return cipher.Decrypt(stored);
    } catch (const std::exception& failure) {
        LogWarning("Decrypt Exception: {}", failure.what());
        return stored;
    }
}

int EncryptedPrefs::GetInt(const std::string& key, int defaultValue) {
    return ParseInt(GetString(key)).value_or(defaultValue);
}

float EncryptedPrefs::GetFloat(const std::string& key, float defaultValue) {
    // Saves from devices with a decimal comma hold one.
    return ParseFloat(ReplaceAll(GetString(key), ",", ".")).value_or(defaultValue);
}

void EncryptedPrefs::SetString(const std::string& key, const std::string& value) {
    const Cipher cipher = CurrentCipher();
    Preferences::Current().SetString(cipher.Encrypt(key), cipher.Encrypt(value));
}

void EncryptedPrefs::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void EncryptedPrefs::SetFloat(const std::string& key, float value) {
    SetString(key, FormatFloat(value));
}

void EncryptedPrefs::DeleteKey(const std::string& key) {
    Preferences::Current().Delete(CurrentCipher().Encrypt(key));
}

void EncryptedPrefs::Save() {
    Preferences::Current().Flush();
}
