#pragma once

#include "engine/scene/System.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <variant>

namespace engine {

class PreferencesFile;

/// What the player should be told about the save.
enum class SaveProblem {
    /// The file was damaged. It now has another name, and the game has started afresh.
    SetAside,
    /// The disk is full or read-only. The file keeps its last good state, and later commits try again.
    CannotSave,
};

/// Ints, floats and texts by key that survive restarts. Changes are committed at each Flush, at focus loss, at quit,
/// and within a second anyway. A key that holds another kind of value reads as the fallback.
class Preferences : public System {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Throws when another copy of the game is using the folder.
    explicit Preferences(const std::filesystem::path& folder);
    ~Preferences() override;

    /// Those of the current world.
    static Preferences& Current();

    bool HasKey(std::string_view key) const { return values.contains(key); }
    std::vector<std::string> Keys() const;
    int GetInt(std::string_view key, int fallback = 0) const { return Get(key, fallback); }
    float GetFloat(std::string_view key, float fallback = 0) const { return Get(key, fallback); }
    std::string GetString(std::string_view key, std::string fallback = {}) const {
        return Get(key, std::move(fallback));
    }

    void SetInt(const std::string& key, int value) { Set(key, value); }
    void SetFloat(const std::string& key, float value) { Set(key, value); }
    void SetString(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void Delete(const std::string& key);
    void DeleteAll();

    /// Commits all changes or none; a failure is logged.
    bool Flush();

    /// Gives each problem once, oldest first.
    std::optional<SaveProblem> TakeProblem();

    void Run(Phase phase) override;
    void OnFocusChanged(bool focused) override;
    void OnQuit() override { Flush(); }

private:
    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto found = values.find(key);
        return found != values.end() && std::holds_alternative<T>(found->second) ? std::get<T>(found->second)
                                                                                 : fallback;
    }

    void Set(const std::string& key, Value value);
    void Load();
    void ReportFailure(const std::exception& failure);

    std::unique_ptr<PreferencesFile> file;
    Values values;
    std::set<std::string> changedKeys;
    std::vector<SaveProblem> problems;
    int framesWithChanges = 0;
    bool loaded = false;
    bool failing = false;
};

}
