/*
 * Enciphers names and values on their way into the engine's preferences and deciphers values on
 * the way out. Reads and writes take their cipher from CurrentCipher: the one set by Initialize or
 * InitializeFromSettings, or until then a fallback from the settings. An entry is found by
 * enciphering its name again, so the cipher has to be chosen before the first read or write, and
 * one name must give the same text each time. Numbers go through the string calls.
 */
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

/// The chosen cipher, else the fallback, which is warned of.
const Cipher& CurrentCipher(bool warn = true) {
    if (chosenCipher)
        return *chosenCipher;
    if (warn)
        LogWarning("Set Your Own Password & Salt!!!");
    // Kept apart from chosenCipher, so that a cipher set later still takes over. The settings are
    // read for it once.
    static std::optional<Cipher> fallback;
    if (!fallback)
        fallback = CipherFromSettings("save.fallback");
    return *fallback;
}

/// A text that cannot be enciphered is kept as it is.
std::string Encipher(const Cipher& cipher, const std::string& text) {
    try {
        return cipher.Encrypt(text);
    } catch (const std::exception& failure) {
        LogWarning("Encrypt Exception: {}", failure.what());
        return text;
    }
}

/// A text that cannot be deciphered, such as one stored plain, is read as it is.
std::string Decipher(const Cipher& cipher, const std::string& stored) {
    try {
        return cipher.Decrypt(stored);
    } catch (const std::exception& failure) {
        LogWarning("Decrypt Exception: {}", failure.what());
        return stored;
    }
}

}

// Replaces any cipher chosen before; entries already stored are not enciphered anew.
void EncryptedPrefs::Initialize(std::string password, std::string salt) {
    chosenCipher.emplace(std::move(password), std::move(salt), Iterations);
}

void EncryptedPrefs::InitializeFromSettings() {
    chosenCipher = CipherFromSettings("save");
}

bool EncryptedPrefs::HasKey(const std::string& key) {
    return Preferences::Current().HasKey(Encipher(CurrentCipher(), key));
}

std::optional<std::string> EncryptedPrefs::NameOf(const std::string& storedKey) {
    // A plain name may happen to decipher; only one that enciphers back to itself is ours.
    const Cipher& cipher = CurrentCipher();
    try {
        std::string name = cipher.Decrypt(storedKey);
        // If a plain name happens to decrypt to "abc", encrypting "abc" gives some other text, and
        // the entry is passed over.
        if (cipher.Encrypt(name) == storedKey)
            return name;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::string EncryptedPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const Cipher& cipher = CurrentCipher();
    // The default is enciphered too, because whatever comes back is deciphered.
    return Decipher(cipher, Preferences::Current().GetString(Encipher(cipher, key), Encipher(cipher, defaultValue)));
}

int EncryptedPrefs::GetInt(const std::string& key, int defaultValue) {
    // The default is not passed on: a missing entry arrives as empty text, and the failed parse
    // gives defaultValue.
    return ParseInt(GetString(key)).value_or(defaultValue);
}

// A stored "1,5" reads as 1.5.
float EncryptedPrefs::GetFloat(const std::string& key, float defaultValue) {
    // Saves from devices with a decimal comma hold one.
    return ParseFloat(ReplaceAll(GetString(key), ",", ".")).value_or(defaultValue);
}

void EncryptedPrefs::SetString(const std::string& key, const std::string& value) {
    const Cipher& cipher = CurrentCipher();
    Preferences::Current().SetString(Encipher(cipher, key), Encipher(cipher, value));
}

void EncryptedPrefs::SetInt(const std::string& key, int value) {
    SetString(key, std::to_string(value));
}

void EncryptedPrefs::SetFloat(const std::string& key, float value) {
    SetString(key, FormatFloat(value));
}

void EncryptedPrefs::DeleteKey(const std::string& key) {
    // Uses the same cipher as the other calls, but gives no warning when it is the fallback.
    Preferences::Current().Delete(Encipher(CurrentCipher(false), key));
}

void EncryptedPrefs::Save() {
    Preferences::Current().Flush();
}
