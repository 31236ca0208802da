// Builds the art test scene.

#include "tools/art/art_test_scene.h"

#include <fmt/format.h>

#include <system_error>

#include "app/assets/asset_bundle_manager.h"
#include "app/define.h"
#include "base/enum_names.h"
#include "base/log.h"
#include "battle/animation/character_ani_controller.h"
#include "battle/scenery/bg_manager.h"
#include "battle/scenery/in_game_camera_controller.h"
#include "data/client_local_chart_manager.h"
#include "data/table_manager.h"
#include "data/zip_manager.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/templates/object_template.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "player/equipment/equip_data_manager.h"
#include "tools/animation/tool_widgets.h"
#include "tools/art/art_background_character_controller.h"

namespace Varnholt::Tool {

namespace {

// Sets up a scene with the battle camera, a forest map and a hero who can be walked through it.
// BuildArtTestScene first sees to the cached charts and the theme, then instantiates camera and
// map, and creates the remaining objects only when both carry their controllers. ArtTestLoader
// starts loading the tables, and the hero waits for them by himself. Whatever fails on the way
// returns false with the reason in the error text.
constexpr std::string_view kCameraPackage = "ContentResources/InGameContent";
constexpr std::string_view kMapPackage = "MapResources/Map_Forest";
constexpr std::string_view kMap = "Map_Forest_Green_1";

/// Starts the registry's load on an object of its own, which lives as long as the scene.
class ArtTestLoader : public engine::Component {
public:
    void Start() override {
        // With no table manager nothing is started, and the hero then stays in his waiting state.
        engine::Ref<TableManager> tables = TableManager::Instance();
        if (tables) StartRoutine(tables->Load());
    }
};

// Creates a packaged object without a parent. Null stands for a missing description as well as for
// a missing loader.
engine::GameObject* Instantiate(engine::Application& app, std::string_view package, std::string_view name) {
    std::optional<engine::ObjectTemplate> description =
        AssetBundleManager::GetAsset<engine::ObjectTemplate>(package, name);
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(app);
    if (!description || !loader) return nullptr;
    return loader->Instantiate(*description, nullptr);
}

}  // namespace

// Makes sure that the local cache holds charts. A cache with content is left alone and the archive
// is not even opened; otherwise the archive is unpacked into a temporary folder and the files
// listed there are saved to the cache.
bool FillEmptyChartCache(const std::filesystem::path& archive, std::string& error) {
    if (!ClientLocalChartManager::CachedTexts().empty()) return true;
    std::error_code ec;
    // The process id keeps the folders of two runs at the same time apart: process 4321 uses
    // "varnholt-charts-4321".
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path(ec) / fmt::format("varnholt-charts-{}", ::getpid());
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = fmt::format("the charts cannot be unpacked: {}", ec.message());
        return false;
    }
    std::string why;
    const std::string target = folder.string() + "/";
    bool cached = ZipManager::UnZipFiles(archive.string(), target, "", false, &why);
    // Both the archive's path and the reason from the unpacking go into the message, as the caller
    // sees only this text.
    if (!cached) error = fmt::format("the chart archive {} cannot be unpacked: {}", archive.string(), why);
    if (cached) {
        std::vector<std::filesystem::path> files;
        for (const std::string& path : ZipManager::GenerateFileList_JustJsonDataPath(target)) files.push_back(path);
        // No version is stored, so that a real start still fetches the server's charts.
        cached = ClientLocalChartManager::SaveArchive(files, std::nullopt, error);
    }
    // Reached after success and after a failed unpacking or saving alike, so the folder does not
    // stay behind in those cases. The error code is not read afterwards: a failed removal leaves
    // the result as it was.
    std::filesystem::remove_all(folder, ec);
    return cached;
}

bool BuildArtTestScene(engine::Application& app, const std::filesystem::path& content, std::string& error) {
    // Comes before the first object is created, so that a failure here leaves no half-built scene.
    if (!FillEmptyChartCache(content / "chart.zip", error)) return false;
    if (!UseTheme(app)) {
        error = "the UI theme is missing";
        return false;
    }
    engine::GameObject* cameraObject = Instantiate(app, kCameraPackage, "InGameCamera");
    auto* camera = cameraObject ? cameraObject->GetComponent<InGameCameraController>() : nullptr;
    engine::GameObject* map = Instantiate(app, kMapPackage, kMap);
    auto* background = map ? map->GetComponent<BGManager>() : nullptr;
    // One test covers four cases: either object could not be made, or it was made without the
    // expected component.
    if (!camera || !background) {
        error = "the battle camera or the map is missing";
        return false;
    }
    EquipDataManager::Instance();  // the sword in the hero's hand: a new player's first

    // Stays in scope until the function returns and so spans all the objects created below. Their
    // components are added first and get their references afterwards, which is why they must not
    // wake in between.
    engine::Application::AwakeHold hold(app);
    app.CreateObject("TableLoader").AddComponent<ArtTestLoader>();
    engine::GameObject& hero = app.CreateObject("Hero");
    hero.GetTransform().SetPosition({0.0f, -0.7f, 0.0f});
    auto& figure = hero.AddComponent<Art_BackGround_CharacterController>();
    std::vector<engine::Ref<SpriteAniPart>> parts;
    // Each part becomes a child named after its enum value, with a renderer of its own; PartID
    // tells the animation player which part the child stands for.
    for (AnimationPart id : {AnimationPart::Body, AnimationPart::Hand, AnimationPart::Weapon, AnimationPart::Effect1}) {
        engine::GameObject& child = hero.CreateChild(base::EnumName(id));
        auto& renderer = child.AddComponent<engine::SpriteRenderer>();
        auto& part = child.AddComponent<SpriteAniPart>();
        part.PartID = id;
        part.Renderer = renderer;
        parts.emplace_back(part);
    }
    auto& player = hero.AddComponent<CharacterAniController>();
    // Player and figure need each other: the player gets its owner here, and without
    // SetAniController below the figure's PlayAnimation would do nothing. The parts are moved, so
    // the local list is not to be used after this.
    player.SetOwner(figure);
    player.SetParts(std::move(parts));
    figure.SetAniController(player);
    figure.SetKnight();

    auto& binder = app.CreateObject("ArtBackGround").AddComponent<Art_BackGround_Controller>();
    // The binder reads these references in its Start, so all three have to be set before it runs.
    binder.m_char = hero;
    binder.m_inGameCamera = *camera;
    binder.m_bgManager = *background;

    engine::GameObject& canvas = app.CreateObject("ArtTestUI");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::UIRect>().Fill();
    MakeImage(canvas, "Strip", "top-left 16 -16 560 44", "Pixel_White", {0.05f, 0.1f, 0.25f, 0.75f});
    // The text sits inside the strip: it begins at 30 against 16 and ends at 30 + 540 = 570
    // against 16 + 560 = 576.
    MakeLabel(canvas, "Hint", "top-left 30 -16 540 44", "body", fmt::format("{}: the arrow keys walk the hero", kMap));
    return true;
}

}  // namespace Varnholt::Tool
