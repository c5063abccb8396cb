#pragma once

#include "engine/render/Renderer.h"

#include <filesystem>

// Pictures of a world that has no window. The graphics driver is started at the first call, and these throw when
// there is none.
namespace engine {

/// The same renderer for as long as the world lives.
Renderer& OffscreenRenderer(World& world);

std::unique_ptr<Texture> TakeScreenshot(World& world);

/// Writes a PNG, making its folder if need be.
void SaveScreenshot(World& world, const std::filesystem::path& file);

}
