#pragma once
// Saves what has been drawn this frame to a PNG file.

#include <filesystem>

struct SDL_Renderer;

namespace engine {

/// Reads the renderer's frame back into a PNG. Call after BatchRenderer::EndFrame and before
/// Window::Present. Errors are logged and give false.
bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file);

}  // namespace engine
