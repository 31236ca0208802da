// The built content as the game reads it: every package opens, every atlas holds its sprites, every template
// builds cleanly against the theme, and every sound decodes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <pugixml.hpp>
#include <set>

#include "engine/assets/asset_store.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/application.h"
#include "engine/host/program_folder.h"
#include "engine/templates/template_loader.h"

namespace Varnholt {
namespace {

// Walks the built packages on disk and loads what they hold through the engine's own store, atlas,
// template and audio code. PackageNames lists the package files, SetUp stores that list before
// each test, and the tests open the packages one by one through the fixture's Open. Faults are
// mostly gathered as text and reported together at the end, so one run shows many of them. Each
// test also requires a count above zero, because a loop that met nothing would otherwise pass.
constexpr std::string_view kShared = "ContentResources/GlobalContent";

std::filesystem::path ContentRoot() {
    return engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests");
}

/// Every package file below AssetBundle/, by package name.
std::vector<std::string> PackageNames() {
    std::vector<std::string> names;
    std::filesystem::path bundles = ContentRoot() / "AssetBundle";
    std::error_code ec;
    // The error_code forms keep a missing folder from throwing: the walk yields no names, and
    // SetUp then fails with the path it looked in.
    for (auto it = std::filesystem::recursive_directory_iterator(bundles, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file()) names.push_back(std::filesystem::relative(it->path(), bundles).generic_string());
    // Directory iteration has no defined order; sorting keeps reports the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

std::string Listed(const std::vector<std::string>& issues) {
    std::string text;
    for (const std::string& issue : issues) text += "\n  " + issue;
    return text;
}

class ContentTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. The final 1 overwrites a value already set, so
    // SDL uses its dummy driver and no sound device is needed.
    static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

    void SetUp() override {
        // The fatal assertion below keeps the test body from running on an empty list.
        m_packages = PackageNames();
        ASSERT_FALSE(m_packages.empty()) << "no built packages under " << (ContentRoot() / "AssetBundle").string();
    }

    // A package that won't open fails the test without ending it. Callers get null, skip that
    // package and go on to the next; they never delete the pointer.
    engine::AssetPackage* Open(const std::string& name) {
        std::string error;
        engine::AssetPackage* package = m_store.Open(name, error);
        if (!package) ADD_FAILURE() << error;
        return package;
    }

    std::vector<std::string> m_packages;
    // GoogleTest builds a new fixture for each test, so no test sees packages opened through
    // another's store.
    engine::AssetStore m_store{ContentRoot()};
};

TEST_F(ContentTest, EveryAtlasHoldsItsSpritesWithSensiblePivotsAndBorders) {
    std::vector<std::string> issues;
    int sprites = 0;
    for (const std::string& name : m_packages) {
        engine::AssetPackage* package = Open(name);
        if (!package) continue;
        for (const std::string& atlasName : package->AtlasNames()) {
            std::string error;
            std::shared_ptr<const engine::Atlas> atlas = package->GetAtlas(atlasName, error);
            if (!atlas) {
                issues.push_back(error);
                continue;
            }
            const float width = float(atlas->GetTexture()->Width()), height = float(atlas->GetTexture()->Height());
            for (const std::string& spriteName : atlas->SpriteNames()) {
                const engine::Sprite& s = *atlas->Find(spriteName);
                ++sprites;
                // Records the fault and carries on, so one sprite can be listed for its rect,
                // pivot and borders alike.
                auto fault = [&](std::string_view what) {
                    issues.push_back(fmt::format("{}/{}, sprite {}: {}", name, atlasName, spriteName, what));
                };
                // A rect may touch the texture's far edges: Right() equal to the width passes, and
                // only more than that fails.
                if (s.rect.x < 0 || s.rect.y < 0 || s.rect.w <= 0 || s.rect.h <= 0 || s.rect.Right() > width ||
                    s.rect.Top() > height)
                    fault("its rect leaves the texture");
                if (s.pivot.x < 0 || s.pivot.x > 1 || s.pivot.y < 0 || s.pivot.y > 1)
                    fault("its pivot is outside 0..1");
                // Borders x and z share the width, y and w the height. In a rect 10 wide, borders
                // of 5 and 5 fail since 10 >= 10, while 4 and 5 leave one unit and pass.
                if (s.Sliced() && (s.border.x + s.border.z >= s.rect.w || s.border.y + s.border.w >= s.rect.h))
                    fault("its nine-slice borders leave no middle");
            }
        }
    }
    EXPECT_GT(sprites, 0);
    EXPECT_TRUE(issues.empty()) << issues.size() << " faults:" << Listed(issues);
}

TEST_F(ContentTest, EveryTemplateAndThemeBuildsWithoutIssues) {
    engine::Application app;
    engine::TemplateLoader loader(app, m_store);
    ASSERT_TRUE(loader.AddSharedPackage(kShared));
    std::vector<engine::TemplateIssue> found;
    ASSERT_TRUE(loader.LoadTheme(kShared, "Theme", found));

    // A shared piece takes its users' parameters, so it is checked through them; the others stand alone.
    struct Document {
        std::string package, name;
        bool theme = false;
    };
    std::vector<Document> documents;
    // Filled completely before any template is checked, because a piece may be used by a package
    // that comes later in the list. Names are held without their package.
    std::set<std::string, std::less<>> pieces;
    for (const std::string& name : m_packages) {
        engine::AssetPackage* package = Open(name);
        if (!package) continue;
        for (const std::string& asset : package->AssetNames(".xml")) {
            std::string error;
            std::shared_ptr<const engine::XmlAsset> xml = package->Xml(asset, error);
            if (!xml) {
                found.push_back({name + "/" + asset, 0, error});
                continue;
            }
            pugi::xml_node root = xml->Document().document_element();
            for (pugi::xpath_node use : xml->Document().select_nodes("//Use"))
                pieces.insert(use.node().attribute("template").value());
            documents.push_back({name, asset, std::string_view(root.name()) == "Theme"});
        }
    }
    int checked = 0;
    for (const Document& document : documents) {
        if (document.theme) {
            // The shared theme was already loaded above. Package names here come from paths on
            // disk, so kShared is turned into its key before the two are compared.
            if (!(document.package == engine::AssetStore::PackageKey(kShared) && document.name == "Theme")) {
                std::vector<engine::TemplateIssue> issues;
                // A loader of its own keeps this theme out of the one that Check goes on using.
                engine::TemplateLoader other(app, m_store);
                other.LoadTheme(document.package, document.name, issues);
                found.insert(found.end(), issues.begin(), issues.end());
            }
            continue;
        }
        if (pieces.contains(document.name)) continue;
        std::vector<engine::TemplateIssue> issues = loader.Check(document.package, document.name);
        found.insert(found.end(), issues.begin(), issues.end());
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no template stands alone";
    // A fault in a piece shows once for each of its uses; it is listed once.
    std::vector<std::string> lines;
    // The set only filters repeats; lines keeps the order in which issues were found.
    std::set<std::string, std::less<>> seen;
    for (const engine::TemplateIssue& issue : found)
        if (seen.insert(issue.Text()).second) lines.push_back(issue.Text());
    EXPECT_TRUE(lines.empty()) << lines.size() << " issues:" << Listed(lines);
}

TEST_F(ContentTest, EverySoundDecodes) {
    std::vector<std::string> issues;
    int sounds = 0;
    for (const std::string& name : m_packages) {
        engine::AssetPackage* package = Open(name);
        if (!package) continue;
        for (const std::string& asset : package->AssetNames(".wav")) {
            std::string error;
            engine::AssetBytes bytes = package->Bytes(asset, error);
            if (!bytes) {
                issues.push_back(error);
                continue;
            }
            ++sounds;
            // An exception from decoding becomes one more listed issue, so the remaining sounds
            // are still tried.
            try {
                // The span only views the package's bytes, which stay held by the local variable
                // until decoding is done.
                std::span<const std::uint8_t> data(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
                std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::FromWav(name + "/" + asset, data);
                if (!clip || clip->Length() <= 0) issues.push_back(fmt::format("{}/{}: no sound in it", name, asset));
            } catch (const std::exception& e) {
                issues.push_back(e.what());
            }
        }
    }
    EXPECT_GT(sounds, 0);
    EXPECT_TRUE(issues.empty()) << issues.size() << " faults:" << Listed(issues);
}

}  // namespace
}  // namespace Varnholt
