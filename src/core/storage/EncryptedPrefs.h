#pragma once

#include <optional>
#include <string>

/// The encrypted layer of the preferences: both a key's name and its value are stored enciphered, numbers as text.
/// A value that cannot be deciphered is warned of and read as it stands.
class EncryptedPrefs {
public:
    EncryptedPrefs() = delete;

    static void Initialize(std::string password, std::string salt);

    /// Takes them from the settings `save.password` and `save.salt`.
    static void InitializeFromSettings();

    static bool HasKey(const std::string& key);

    /// The name of a stored entry that is an encrypted one; nothing for a plain entry.
    static std::optional<std::string> NameOf(const std::string& storedKey);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});

    /// The default also stands in for a text that is no number.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);

    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void DeleteKey(const std::string& key);

    /// Commits the whole store, its plain entries too.
    static void Save();
};
