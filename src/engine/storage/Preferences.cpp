/*
 * Keeps the values in memory and commits them to the file in batches. Set, Delete and DeleteAll
 * change the map at once and note the keys in changedKeys; Flush passes both to the file and
 * forgets the keys only after a successful write, so a failed commit is tried again. Failures to
 * load or write become problems that TakeProblem hands out.
 */
#include "engine/storage/Preferences.h"

#include "engine/scene/World.h"
#include "engine/storage/backend/PreferencesFile.h"

namespace engine {

namespace {

// Counts frame ends with uncommitted changes. At 1/60 s a frame, a change waits about half a
// second.
constexpr int FramesBeforeCommit = 30;

}

// The file is opened outside the try block, so a failure there ends the construction. One from
// Load is only reported, and leaves loaded false.
Preferences::Preferences(const std::filesystem::path& folder) : file(std::make_unique<PreferencesFile>(folder)) {
    try {
        Load();
    } catch (const std::exception& failure) {
        ReportFailure(failure);
    }
}

// Defined here because the unique_ptr needs the complete PreferencesFile to delete it.
Preferences::~Preferences() = default;

Preferences& Preferences::Current() {
    return World::Current().Get<Preferences>();
}

std::vector<std::string> Preferences::Keys() const {
    std::vector<std::string> keys;
    for (const auto& entry : values)
        keys.push_back(entry.first);
    return keys;
}

void Preferences::Delete(const std::string& key) {
    // The key stays noted without a value in the map, which is what a deletion looks like to
    // Write.
    changedKeys.insert(key);
    values.erase(key);
}

void Preferences::DeleteAll() {
    for (const auto& entry : values)
        changedKeys.insert(entry.first);
    values.clear();
}

bool Preferences::Flush() {
    // Reset even if the write fails, so the next try comes 30 frames later and not at every frame
    // end.
    framesWithChanges = 0;
    // A run that could not read the save plays on defaults, which must never replace it.
    if (changedKeys.empty() || !loaded)
        return changedKeys.empty();
    try {
        file->Write(values, changedKeys);
        changedKeys.clear();
        failing = false;
    } catch (const std::exception& failure) {
        ReportFailure(failure);
    }
    return !failing;
}

std::optional<SaveProblem> Preferences::TakeProblem() {
    if (problems.empty())
        return std::nullopt;
    const SaveProblem problem = problems.front();
    problems.erase(problems.begin());
    return problem;
}

void Preferences::Run(Phase phase) {
    if (phase == Phase::FrameEnd && !changedKeys.empty() && ++framesWithChanges >= FramesBeforeCommit)
        Flush();
}

void Preferences::OnFocusChanged(bool focused) {
    if (!focused)
        Flush();
}

void Preferences::Set(const std::string& key, Value value) {
    const auto found = values.find(key);
    // Setting the same value again causes no commit. The kind counts too: the float 1 replaces the
    // int 1.
    if (found != values.end() && found->second == value)
        return;
    values[key] = std::move(value);
    changedKeys.insert(key);
}

void Preferences::Load() {
    try {
        values = file->Read();
    } catch (const PreferencesFile::Damaged& damage) {
        const std::filesystem::path kept = file->SetAside();
        LogWarning("The saved game is damaged ({}). It is kept as {}, and a new one begins.", damage.what(),
                   kept.string());
        problems.push_back(SaveProblem::SetAside);
    }
    // Also reached once a damaged file is set aside, so the new game can be saved. Any other
    // failure skips this line, and Flush then never writes.
    loaded = true;
}

void Preferences::ReportFailure(const std::exception& failure) {
    // Only the first failure in a row is logged and queued, until a successful Flush clears the
    // flag.
    if (std::exchange(failing, true))
        return;
    LogError("The game cannot be saved in {}: {}", file->Path().string(), failure.what());
    problems.push_back(SaveProblem::CannotSave);
}

}
