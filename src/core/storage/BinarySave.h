#pragma once

#include "core/storage/SerializeHelper.h"
#include "engine/base/Event.h"
#include "engine/storage/Worker.h"

#include <filesystem>

enum class IOState { None, Loading, Saving };

/// Loads and saves one file of the data folder in the background, a job at a time in the order asked. Results, and
/// failures too, are told on the main thread from Update.
class BinaryFileJobs {
public:
    engine::Event<const std::string&> ErrorException;
    engine::Event<> OnSaved;

    explicit BinaryFileJobs(const std::string& fileName);
    virtual ~BinaryFileJobs() = default;

    void Load() { AddWaitingState(IOState::Loading); }
    bool Delete();
    void Update();

    IOState CurrentState() const { return currentState; }

protected:
    /// Replaces the bytes of a save that still waits.
    void SaveBytes(std::string bytes);

    /// Gets nothing when there is no file, or when reading it failed.
    virtual void Deliver(const std::optional<std::string>& bytes) = 0;

private:
    void AddWaitingState(IOState state);
    void StartNextState();
    void WorkCompleted();
    void LoadThread() noexcept;
    void SavingThread(const std::string& threadSaveData) noexcept;

    std::filesystem::path filePath;
    IOState currentState = IOState::None;
    std::vector<IOState> waitingStates;
    std::string waitingSaveData;

    // The worker's, until it has completed.
    std::optional<std::string> loadedData;
    std::optional<std::string> failure;

    // Last, so that it has ended before the rest goes.
    engine::Worker thread;
};

/// Such a file that holds one described record.
template <class T>
class BinarySave : public BinaryFileJobs {
public:
    engine::Event<const std::optional<T>&> OnLoaded;

    /// With `ifNullCreateNew`, a load that finds no record gives a default one.
    BinarySave(const std::string& fileName, bool ifNullCreateNew)
        : BinaryFileJobs(fileName), IfNullCreateNew(ifNullCreateNew) {}

    void Save(const T& data) { SaveBytes(SerializeHelper::ObjectToByteArray(data)); }

private:
    void Deliver(const std::optional<std::string>& bytes) override {
        std::optional<T> record = bytes ? SerializeHelper::ByteArrayToObject<T>(*bytes) : std::nullopt;
        if (bytes && !record)
            ErrorException.Raise("the file holds no " + engine::ValueTypeOf<T>().Name());
        if (!record && IfNullCreateNew)
            record.emplace();
        OnLoaded.Raise(record);
    }

    bool IfNullCreateNew;
};
