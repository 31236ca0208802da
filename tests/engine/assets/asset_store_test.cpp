// Packages found by lower-cased name, assets by name alone, and errors that name both.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/asset_store.h"
#include "engine/assets/package_folder.h"
#include "engine/render/render_fixture.h"

namespace engine {
namespace {

using test::PackageFolder;

// Doubled braces are literal in the format and single pairs take the arguments.
// AtlasJson("Gone.png", "") gives {"texture": "Gone.png", "scale": 2, "sprites": {}}.
std::string AtlasJson(std::string_view texture, std::string_view sprites) {
    return fmt::format(R"({{"texture": "{}", "scale": 2, "sprites": {{{}}}}})", texture, sprites);
}

// Each test gets a fresh folder with one package, scenes/main, that holds a template, a sound, a
// table and two atlases. Tests add further packages to the same folder before they open them.
class AssetStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder.Write(
            "scenes/main",
            {{"Templates/Dialog.xml", PackageFolder::Bytes("<Object name=\"Dialog\"/>")},
             {"Sounds/Click.wav", PackageFolder::Bytes("RIFF-click")},
             {"Tables/Items.json", PackageFolder::Bytes("[1, 2]")},
             {"Atlases/UI_Theme.png", test::SolidPng(64, 32, {255, 255, 255, 255})},
             {"Atlases/UI_Theme.atlas.json",
              PackageFolder::Bytes(AtlasJson("UI_Theme.png", R"("Panel": {"rect": [0, 0, 32, 32]})"))},
             {"Atlases/Icons.png", test::SolidPng(16, 16, {255, 0, 0, 255})},
             {"Atlases/Icons.atlas.json",
              PackageFolder::Bytes(AtlasJson("Icons.png", R"("Coin": {"rect": [0, 0, 16, 16], "ppu": 50})"))}});
    }

    // Must stay above the store, which is built from its root: members are initialised in the
    // order they are declared.
    PackageFolder folder;
    AssetStore store{folder.root};
    // Shared by all calls of a test. A message may stay from an earlier call, so check the result
    // first and read this after a failure.
    std::string error;
};

TEST_F(AssetStoreTest, FindsPackagesInLowerCaseAndAssetsByNameAlone) {
    AssetPackage* package = store.Open("Scenes/Main", error);
    ASSERT_TRUE(package) << error;
    // The same pointer is expected: spelling the name in another case finds the open package and
    // does not load a second one.
    EXPECT_EQ(store.Open("scenes/MAIN", error), package);
    EXPECT_EQ(store.Find("SCENES/main"), package);
    EXPECT_EQ(store.OpenNames(), std::vector<std::string>{"scenes/main"});
    // Seven files give five names, in alphabetical order. Folders and extensions are dropped, so a
    // picture and its .atlas.json, such as Icons, share one name.
    EXPECT_EQ(package->AssetNames(), (std::vector<std::string>{"Click", "Dialog", "Icons", "Items", "UI_Theme"}));
    EXPECT_EQ(package->AtlasNames(), (std::vector<std::string>{"Icons", "UI_Theme"}));

    AssetBytes click = package->Bytes("Click", error);
    ASSERT_TRUE(click) << error;
    EXPECT_EQ(*click, PackageFolder::Bytes("RIFF-click"));
    // Compares the handles and not the contents, so a second read of equal bytes would fail here.
    EXPECT_EQ(package->Bytes("Click", error), click) << "bytes are cached";
    auto dialog = package->Xml("Dialog", error);
    ASSERT_TRUE(dialog) << error;
    // The package part is in lower case, while the path inside the package keeps its own.
    EXPECT_EQ(dialog->File(), "scenes/main/Templates/Dialog.xml");
    EXPECT_EQ(package->Xml("Dialog", error), dialog) << "a template is parsed once";

    // What was loaded lives on after its package closes.
    store.Close("Scenes/Main");
    EXPECT_FALSE(store.IsOpen("scenes/main"));
    // Only the handle taken earlier is used after the close. The package pointer must not be
    // touched any more.
    EXPECT_EQ(*click, PackageFolder::Bytes("RIFF-click"));
    store.Close("Scenes/Main");  // a second close is ignored
}

TEST_F(AssetStoreTest, FindsSpritesByNameAcrossAPackagesAtlases) {
    AssetPackage* package = store.Open("scenes/main", error);
    ASSERT_TRUE(package) << error;
    // The caller gives no atlas name. Coin lies in Icons and Panel in UI_Theme, so both atlases
    // have to be searched.
    std::optional<Sprite> coin = package->FindSprite("Coin", error);
    ASSERT_TRUE(coin) << error;
    EXPECT_EQ(coin->rect.w, 16);
    // Coin states its own ppu of 50 in the atlas description, and that value must reach the
    // sprite.
    EXPECT_EQ(coin->ppu, 50);
    std::optional<Sprite> panel = package->FindSprite("Panel", error);
    ASSERT_TRUE(panel) << error;
    // A width of 64 shows that the sprite uses the UI_Theme picture, since the one for Icons is 16
    // wide.
    EXPECT_EQ(panel->texture->Width(), 64);
    auto atlas = package->GetAtlas("UI_Theme", error);
    ASSERT_TRUE(atlas) << error;
    EXPECT_EQ(package->GetAtlas("UI_Theme", error), atlas) << "atlases are cached";

    EXPECT_FALSE(package->FindSprite("Nowhere", error));
    EXPECT_NE(error.find("package 'scenes/main', asset 'Nowhere'"), std::string::npos) << error;
}

TEST_F(AssetStoreTest, FaultsNameThePackageAndTheAsset) {
    // Each asset has one fault of its own: a picture that cannot be decoded, a texture that is not
    // there, a description that is no JSON, and a template with an unclosed child. The package
    // itself opens normally.
    folder.Write("broken/pictures",
                 {{"Bad.png", PackageFolder::Bytes("not a picture")},
                  {"Bad.atlas.json", PackageFolder::Bytes(AtlasJson("Bad.png", R"("X": {"rect": [0, 0, 1, 1]})"))},
                  {"Lost.atlas.json", PackageFolder::Bytes(AtlasJson("Gone.png", ""))},
                  {"Garbled.atlas.json", PackageFolder::Bytes("{ nope")},
                  {"Torn.xml", PackageFolder::Bytes("<Object>\n  <Child>\n</Object>")}});
    {
        // The block closes the stream, so the file is complete before the store reads it. It
        // begins like a zip but has no usable contents.
        std::ofstream corrupt(folder.root / "AssetBundle" / "corrupt");
        corrupt << "PK\x03\x04 this is no zip at all";
    }
    AssetPackage* broken = store.Open("Broken/Pictures", error);
    ASSERT_TRUE(broken) << error;
    AssetPackage* main = store.Open("scenes/main", error);
    ASSERT_TRUE(main) << error;

    // load returns true if the asset came through after all, which is the unexpected outcome;
    // mentions lists the pieces the message must contain.
    struct Case {
        const char* what;
        std::function<bool()> load;
        std::vector<std::string> mentions;
    };
    const std::vector<Case> cases = {
        {"missing package", [&] { return store.Open("Scenes/Nowhere", error) != nullptr; }, {"'scenes/nowhere'"}},
        {"corrupt zip", [&] { return store.Open("Corrupt", error) != nullptr; }, {"'corrupt'", "not a readable"}},
        {"missing asset",
         [&] { return main->Bytes("Nothing", error) != nullptr; },
         {"package 'scenes/main'", "asset 'Nothing'"}},
        {"missing template", [&] { return main->Xml("Click2", error) != nullptr; }, {"asset 'Click2'"}},
        {"malformed picture",
         [&] { return broken->GetAtlas("Bad", error) != nullptr; },
         {"package 'broken/pictures'", "asset 'Bad'"}},
        {"missing texture", [&] { return broken->GetAtlas("Lost", error) != nullptr; }, {"asset 'Lost'", "'Gone'"}},
        {"malformed description", [&] { return broken->GetAtlas("Garbled", error) != nullptr; }, {"asset 'Garbled'"}},
        {"malformed XML",
         [&] { return broken->Xml("Torn", error) != nullptr; },
         {"asset 'Torn'", "broken/pictures/Torn.xml:3"}},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that a message left by the one before cannot supply the
        // expected words.
        error.clear();
        EXPECT_FALSE(c.load()) << c.what;
        for (const std::string& mention : c.mentions)
            EXPECT_NE(error.find(mention), std::string::npos) << c.what << ": " << error;
    }
    EXPECT_FALSE(store.IsOpen("corrupt")) << "a failed open records nothing";
    // A sprite search passes over the broken atlases and says why.
    EXPECT_FALSE(broken->FindSprite("X", error));
    // X is described in the Bad atlas, whose picture cannot be decoded, so the message has to name
    // that atlas and not just say that the sprite is absent.
    EXPECT_NE(error.find("asset 'Bad'"), std::string::npos) << error;
}

TEST(AssetStorePaths, ContentLiesBesideTheProgramsFolder) {
    // The program's file name and its folder are both taken off: /opt/varnholt/bin/varnholt leads
    // to /opt/varnholt, and content is added to that.
    EXPECT_EQ(AssetStore::ContentBesideProgram("/opt/varnholt/bin/varnholt"), "/opt/varnholt/content");
    // A key turns backslashes into slashes and capitals into small letters, so that both ways of
    // writing a name lead to one package.
    EXPECT_EQ(AssetStore::PackageKey("ContentResources\\GlobalContent"), "contentresources/globalcontent");
    AssetStore store("/nowhere");
    std::string error;
    EXPECT_FALSE(store.Open("../etc", error));
    // Only the package's name is put in lower case; the root and AssetBundle stay as they are. The
    // path is worked out even though nothing exists there.
    EXPECT_EQ(store.PackageFile("Scenes/Main"), "/nowhere/AssetBundle/scenes/main");
}

TEST_F(AssetStoreTest, AFolderOfLooseFilesIsAPackageLikeAnyOther) {
    folder.WriteLoose("Resources/Intro",
                      {{"Intro.xml", PackageFolder::Bytes("<Object name=\"Intro\"/>")},
                       {"sound/Chime.wav", PackageFolder::Bytes("RIFF-chime")},
                       {"atlas/Intro_Art.png", test::SolidPng(16, 16, {0, 0, 255, 255})},
                       {"atlas/Intro_Art.atlas.json",
                        PackageFolder::Bytes(AtlasJson("Intro_Art.png", R"("Logo": {"rect": [0, 0, 8, 8]})"))}});
    // Takes the name below Resources, but the package is recorded as resources/intro, so Find
    // needs the longer name.
    AssetPackage* intro = store.OpenResources("Intro", error);
    ASSERT_TRUE(intro) << error;
    EXPECT_EQ(intro->Name(), "resources/intro");
    EXPECT_EQ(store.Find("Resources/Intro"), intro);
    EXPECT_EQ(store.OpenResources("Intro", error), intro) << "opened once";
    // Four files make three names, and the sound and atlas folders leave no trace, just as in a
    // zipped package.
    EXPECT_EQ(intro->AssetNames(), (std::vector<std::string>{"Chime", "Intro", "Intro_Art"}));
    AssetBytes chime = intro->Bytes("Chime", error);
    ASSERT_TRUE(chime) << error;
    EXPECT_EQ(*chime, PackageFolder::Bytes("RIFF-chime"));
    std::optional<Sprite> logo = intro->FindSprite("Logo", error);
    ASSERT_TRUE(logo) << error;
    EXPECT_EQ(logo->rect.w, 8);
    auto xml = intro->Xml("Intro", error);
    ASSERT_TRUE(xml) << error;
    EXPECT_EQ(xml->File(), "resources/intro/Intro.xml");

    // Any folder, under any name; faults name the package.
    AssetPackage* loose = store.OpenFolder("Tools/Loose", folder.root / "Resources", error);
    ASSERT_TRUE(loose) << error;
    // The package starts at Resources, so Intro.xml lies one folder further down and is still
    // found by its name.
    EXPECT_TRUE(loose->Contains("Intro")) << "files at any depth";
    EXPECT_FALSE(intro->Bytes("Nothing", error));
    EXPECT_NE(error.find("resources/intro"), std::string::npos) << error;
    EXPECT_FALSE(store.OpenResources("Missing", error));
    // This message keeps the capitals of the folder, unlike the one for a missing zipped package,
    // which shows the lower-case key.
    EXPECT_NE(error.find("Resources/Missing"), std::string::npos) << error;
    // The AssetBundle folder does exist beside Resources, so this fails because of the name and
    // not because nothing is there.
    EXPECT_FALSE(store.OpenResources("../AssetBundle", error));
    // A failed open leaves no entry behind, so a later attempt starts afresh.
    EXPECT_FALSE(store.IsOpen("resources/missing"));
}

}  // namespace
}  // namespace engine
