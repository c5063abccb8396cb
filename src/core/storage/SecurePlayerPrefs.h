#pragma once

#include "core/storage/EncryptedPrefs.h"

/// The game's saved values. A read that finds no encrypted entry takes the plain one, or else the default, and stores
/// that encrypted. Writes are always encrypted; EncryptedPrefs::Save commits them at once.
class SecurePlayerPrefs {
public:
    SecurePlayerPrefs() = delete;

    /// A damaged number reads as 0, not as the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});

    static void SetInt(const std::string& key, int value) { EncryptedPrefs::SetInt(key, value); }
    static void SetFloat(const std::string& key, float value) { EncryptedPrefs::SetFloat(key, value); }
    static void SetString(const std::string& key, const std::string& value) { EncryptedPrefs::SetString(key, value); }

    /// Sees plain entries only.
    static bool HasKey(const std::string& key);
};
