// Where the data layer finds the tables that ship with the game.

#include "data/content_folder.h"

namespace Varnholt {

void ContentFolder::Provide(engine::Application& app, std::filesystem::path root) {
    app.Service<ContentFolder>().root = std::move(root);
}

std::filesystem::path ContentFolder::Current() {
    if (!engine::Application::HasCurrent()) return {};
    const ContentFolder* folder = engine::Application::Current().FindService<ContentFolder>();
    return folder ? folder->root : std::filesystem::path();
}

}  // namespace Varnholt
