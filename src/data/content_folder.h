#pragma once
// Where the data layer finds the tables that ship with the game: the content folder the program was
// built with, or one a test makes.

#include <filesystem>

#include "engine/core/application.h"

namespace Varnholt {

class ContentFolder {
public:
    explicit ContentFolder(engine::Application& /*app*/) {}

    static void Provide(engine::Application& app, std::filesystem::path root);
    /// The current application's content folder; empty before one is provided.
    static std::filesystem::path Current();

    std::filesystem::path root;
};

}  // namespace Varnholt
