#pragma once

#include "engine/base/Object.h"

namespace engine {

/// Shared data that belongs to no scene: a picture, a sound, a vehicle's figures. One that the Library loaded lives
/// for the whole run.
class Asset : public Object {
public:
    /// The last part of its path.
    std::string Name() const { return path.substr(path.rfind('/') + 1); }

    const std::string& Path() const { return path; }
    void SetPath(std::string value) { path = std::move(value); }

    std::string LogName() const override { return Object::LogName() + " '" + path + "'"; }

    /// Runs once the fields are filled from content. A failure is reported at the asset's place there.
    virtual void OnLoaded() {}

private:
    std::string path;
};

}
