#pragma once
// A fresh application over a temporary content folder, with the game's asset store and template
// loader installed, for tests of the game's shell.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/assets/asset_bundle_manager.h"
#include "engine/assets/package_folder.h"
#include "engine/core/application.h"

namespace Varnholt::test {

class AppFixture : public ::testing::Test {
protected:
    AppFixture() : app(std::make_unique<engine::Application>()) { AssetBundleManager::Install(*app, folder.root); }

    /// Writes a package holding one XML template per entry: {asset name, text}.
    void WriteTemplates(const std::string& key, const std::vector<std::pair<std::string, std::string>>& templates) {
        engine::test::PackageFolder::Entries entries;
        for (const auto& [name, text] : templates)
            entries.emplace_back(name + ".xml", engine::test::PackageFolder::Bytes(text));
        folder.Write(key, entries);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->Frame(1.0 / 60.0);
    }

    engine::test::PackageFolder folder;
    std::unique_ptr<engine::Application> app;
};

}  // namespace Varnholt::test
