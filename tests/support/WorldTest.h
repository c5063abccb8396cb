#pragma once

#include "engine/scene/World.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// The real game with its shipped content and an empty scene, on a virtual clock and a temporary data folder.
/// A test fails when it leaves an error in the log that it did not take.
class WorldTest : public testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    /// Lets a fixture change the environment before the world is made.
    virtual void Configure(engine::Environment& /*environment*/) {}
    void SetUp() override;

    engine::World& GetWorld() { return *world; }

    /// Quits, and starts a new world on the same data folder.
    void Restart();

    /// Builds and wakes an object, or a list of them, written as in a scene. Gives the first.
    engine::SceneObject& Build(const std::string& yaml);

    template <class T>
    T& Build(const std::string& yaml) {
        return *Build(yaml).FindInChildren<T>(engine::Search::IncludeInactive);
    }

    /// Adds a file such as "scenes/Yard.yaml" to the content.
    void AddContent(const std::string& name, const std::string& text);

    /// Queues the scene and runs frames until the queue is empty.
    void LoadScene(const std::string& name);

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);

    /// Runs frames until the condition holds; false when it still does not after the time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    engine::VirtualClock wallClock;
    std::filesystem::path folder;

    /// Every line logged so far, of any severity.
    std::vector<std::string> logLines;

private:
    std::vector<std::string> errors;
    std::unique_ptr<engine::World> world;
};

MATCHER_P2(IsNear, expected, tolerance, "is near " + testing::PrintToString(expected)) {
    return glm::distance(arg, expected) <= tolerance;
}

namespace glm {

template <length_t N>
void PrintTo(const vec<N, float>& vector, std::ostream* out) {
    for (length_t part = 0; part < N; ++part)
        *out << (part ? ", " : "(") << vector[part];
    *out << ')';
}

}
