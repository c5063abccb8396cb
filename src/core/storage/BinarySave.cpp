/*
 * Runs one file's loads and saves on a worker, one at a time. Requests wait in a list, the worker
 * leaves its result or failure in a field, and Update, which must be called regularly, reports it
 * and starts the next job.
 */
#include "core/storage/BinarySave.h"

#include "engine/scene/World.h"
#include "engine/storage/Files.h"

using namespace engine;

BinaryFileJobs::BinaryFileJobs(const std::string& fileName)
    : filePath(World::Current().GetEnvironment().dataFolder / fileName) {}

bool BinaryFileJobs::Delete() {
    LogInfo("{}", filePath.string());
    std::error_code error;
    std::filesystem::remove(filePath, error);
    if (error)
        ErrorException.Raise(error.message());
    return !error;
}

void BinaryFileJobs::Update() {
    if (thread.TakeCompleted())
        WorkCompleted();
}

void BinaryFileJobs::SaveBytes(std::string bytes) {
    // Two saves asked for while one is running lead to one more write, with the second's bytes.
    waitingSaveData = std::move(bytes);
    AddWaitingState(IOState::Saving);
}

void BinaryFileJobs::AddWaitingState(IOState state) {
    // The running job has already left the list, so the same kind can be queued once more behind
    // it.
    if (std::ranges::count(waitingStates, state) == 0)
        waitingStates.push_back(state);
    if (currentState == IOState::None)
        StartNextState();
}

void BinaryFileJobs::StartNextState() {
    currentState = IOState::None;
    if (waitingStates.empty())
        return;
    currentState = waitingStates.front();
    waitingStates.erase(waitingStates.begin());
    // A save takes its bytes with it, so a later SaveBytes cannot change what the worker is
    // writing.
    if (currentState == IOState::Loading)
        thread.Start([this] { LoadThread(); });
    else
        thread.Start([this, bytes = std::exchange(waitingSaveData, {})] { SavingThread(bytes); });
}

void BinaryFileJobs::WorkCompleted() {
    // The job stays current while its listeners run, so that what they ask for is queued.
    const std::optional<std::string> message = std::exchange(failure, std::nullopt);
    if (message)
        ErrorException.Raise(*message);
    // A failed load is still delivered, as nothing, after its error; a failed save raises the
    // error alone.
    if (currentState == IOState::Loading)
        Deliver(std::exchange(loadedData, std::nullopt));
    else if (!message)
        OnSaved.Raise();
    StartNextState();
}

void BinaryFileJobs::LoadThread() noexcept {
    try {
        loadedData = ReadWholeFile(filePath);
    } catch (const std::exception& error) {
        failure = error.what();
    }
}

void BinaryFileJobs::SavingThread(const std::string& threadSaveData) noexcept {
    try {
        WriteWholeFile(filePath, threadSaveData);
    } catch (const std::exception& error) {
        failure = error.what();
    }
}
