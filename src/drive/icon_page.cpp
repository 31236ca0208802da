// The icon page and its registration as the scenario driver's `icons` scene.

#include "drive/icon_page.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "app/assets/asset_bundle_manager.h"
#include "base/log.h"
#include "drive/scene_registry.h"
#include "engine/assets/asset_store.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/host/host.h"
#include "engine/host/program_folder.h"
#include "engine/render/window.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"

namespace Varnholt::Drive {
namespace {

// Reads the atlases into memory, cuts each section into sheets of at most twelve by six pictures,
// and shows one sheet at a time in a grid. Build does all the reading and lays out the frame of
// the page, then calls Show for the first sheet. Show throws the old cells away and makes new
// ones, and the two buttons only move the index it is given.
constexpr std::string_view kThemePackage = "ContentResources/GlobalContent";
// Used twice, for the size of a sheet and for the grid's fixed column count, so the two cannot
// drift apart.
constexpr int kColumns = 12;
constexpr int kRows = 6;
constexpr float kIconSize = 60;

struct Section {
    std::string_view title;
    std::vector<std::pair<std::string_view, std::string_view>> atlases;  // package, atlas
};

// The chart atlases, grouped into the book's sections.
const std::vector<Section>& Sections() {
    // The order here is the order of the pages. Atlases listed in one section run on into each
    // other and share its sheets.
    static const std::vector<Section> sections = {
        {"Items, stats and grades", {{"ContentResources/GlobalContent", "GlobalAtlas"}}},
        {"Equipment", {{"TableResources/Textures/Equipment", "EquipmentAtlas"}}},
        {"Skills", {{"TableResources/Textures/Skill", "SkillAtlas"}}},
        {"Allies, shop and ad buffs",
         {{"TableResources/Textures/Ally", "AllyAtlas"},
          {"TableResources/Textures/Shop", "ShopAtlas"},
          {"TableResources/Textures/AdBuff", "AdBuffAtlas"}}},
    };
    return sections;
}

/// Every sprite of an atlas and its further parts, by name.
bool ReadAtlas(std::string_view package, std::string_view atlas,
               std::vector<std::pair<std::string, engine::Sprite>>& out) {
    // The result is appended to the caller's list only after all parts have been read, so a false
    // return leaves that list as it was.
    engine::AssetPackage* open = AssetBundleManager::LoadAssetBundle(engine::AssetStore::PackageKey(package));
    if (!open) return false;
    std::vector<std::pair<std::string, engine::Sprite>> found;
    std::string error;
    // Part 1 carries the bare name and later parts a number: SkillAtlas, SkillAtlas_2,
    // SkillAtlas_3. The first number that is absent ends the search, so parts have to be numbered
    // without gaps. Part 1 is not looked up beforehand, so its absence is an error and not an
    // empty atlas.
    for (int part = 1;; ++part) {
        std::string name = part == 1 ? std::string(atlas) : fmt::format("{}_{}", atlas, part);
        if (part > 1 && !open->Contains(name)) break;
        auto read = open->GetAtlas(name, error);
        if (!read) {
            base::Error("the icon page: {}", error);
            return false;
        }
        // The names come from the atlas just read, which is why Find is dereferenced without a
        // check.
        for (const std::string& sprite : read->SpriteNames()) found.emplace_back(sprite, *read->Find(sprite));
    }
    // Sorted over all parts together, so it does not matter which part holds a picture. The
    // comparison is by character: Icon_10 comes before Icon_2.
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    out.insert(out.end(), found.begin(), found.end());
    return true;
}

// A missing theme picture gives an empty sprite and does not stop the page, unlike a missing chart
// atlas.
engine::Sprite ThemeSprite(std::string_view name) {
    return AssetBundleManager::GetAsset<engine::Sprite>(kThemePackage, name).value_or(engine::Sprite{});
}

// The label's object fills its parent, so the caller decides its place and size by placing the
// parent, or by refitting the label's rectangle afterwards as AddButton does.
engine::Label& AddLabel(engine::GameObject& parent, std::string_view name, std::string_view text, float size,
                        glm::vec4 colour, engine::HAlign align) {
    engine::GameObject& object = parent.CreateChild(name);
    object.AddComponent<engine::UIRect>().Fill();
    auto& label = object.AddComponent<engine::Label>();
    label.SetLiteral(true);
    label.SetSize(size);
    label.SetColour(colour);
    label.SetAlignment(align, engine::VAlign::Middle);
    label.SetWrap(false);
    label.SetShrink(true, 7);
    label.SetText(text);
    return label;
}

// Hangs from the parent's top right corner, with x as the offset of the button's right edge. At
// 136 wide, Next at -16 reaches to -152, and Previous at -160 starts 8 units further left.
engine::Button& AddButton(engine::GameObject& parent, std::string_view name, std::string_view text, float x) {
    engine::GameObject& object = parent.CreateChild(name);
    object.AddComponent<engine::UIRect>().Place({1, 1}, {1, 1}, {x, -12}, {136, 48});
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(ThemeSprite("Button_Blue"));
    image.type = engine::ImageType::Sliced;
    auto& button = object.AddComponent<engine::Button>();
    engine::Label& label = AddLabel(object, "Label", text, 20, glm::vec4(1.0f), engine::HAlign::Centre);
    label.SetBold(true);
    // Replaces the full fill set by AddLabel with margins, so the text keeps off the edges of the
    // button's picture.
    label.Owner().GetComponent<engine::UIRect>()->Fill(12, 6, 12, 6);
    return button;
}

void BuildIcons(SceneContext& context) {
    SDL_Renderer* renderer = context.host.GetWindow() ? context.host.GetWindow()->Renderer() : nullptr;
    engine::Application& app = context.host.App();
    // Has to come before Build, which reads its atlases through the AssetBundleManager.
    AssetBundleManager::Install(
        app, engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "varnholt-drive"), renderer);
    IconPage::Build(app);
}

const SceneRegistration kIcons{"icons", &BuildIcons};

}  // namespace

// All atlases are read before the first object is created, so a failed read returns false with
// nothing on screen.
bool IconPage::Build(engine::Application& app) {
    std::vector<Sheet> sheets;
    for (const Section& section : Sections()) {
        std::vector<std::pair<std::string, engine::Sprite>> icons;
        for (const auto& [package, atlas] : section.atlases)
            if (!ReadAtlas(package, atlas, icons)) return false;
        const std::size_t perSheet = kColumns * kRows;
        // Division rounded up: 72 icons give (72 + 71) / 72 = 1 sheet, 100 give 171 / 72 = 2, and
        // none give 0, so an empty section adds no page.
        const std::size_t count = (icons.size() + perSheet - 1) / perSheet;
        for (std::size_t i = 0; i < count; ++i) {
            Sheet sheet;
            sheet.title =
                count > 1 ? fmt::format("{} ({} of {})", section.title, i + 1, count) : std::string(section.title);
            auto first = icons.begin() + static_cast<std::ptrdiff_t>(i * perSheet);
            // The last sheet may be short: with 100 icons, sheet 1 takes 0 to 71 and sheet 2 stops
            // at 100 instead of 144, holding 28.
            auto last = icons.begin() + static_cast<std::ptrdiff_t>(std::min(icons.size(), (i + 1) * perSheet));
            sheet.icons.assign(first, last);
            sheets.push_back(std::move(sheet));
        }
    }

    // Lasts until Build returns and so also covers Show(0), which takes a hold of its own; the two
    // have to nest.
    engine::Application::AwakeHold hold(app);
    engine::GameObject& root = app.CreateObject("UI");
    root.AddComponent<engine::Canvas>();
    root.AddComponent<engine::UIRect>().Fill();
    auto& backdrop = root.AddComponent<engine::Image>();
    backdrop.SetColour({0.075f, 0.157f, 0.353f, 1.0f});
    auto& page = root.AddComponent<IconPage>();
    page.m_sheets = std::move(sheets);

    engine::GameObject& sheet = root.CreateChild("Sheet");
    sheet.AddComponent<engine::UIRect>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1280, 720});
    engine::GameObject& heading = sheet.CreateChild("Heading");
    heading.AddComponent<engine::UIRect>().Place({0, 1}, {0, 1}, {24, -12}, {800, 48});
    page.m_title = engine::Ref<engine::Label>(
        &AddLabel(heading, "Title", "", 30, {1.0f, 0.83f, 0.35f, 1.0f}, engine::HAlign::Left));
    AddButton(sheet, "Next", "Next", -16).onClick.Add(&page, &IconPage::OnNext);
    AddButton(sheet, "Previous", "Previous", -160).onClick.Add(&page, &IconPage::OnPrevious);

    engine::GameObject& grid = sheet.CreateChild("Grid");
    grid.AddComponent<engine::UIRect>().Fill(16, 16, 16, 72);
    auto& layout = grid.AddComponent<engine::GridLayout>();
    // Twelve cells of 104 make 1248, just the sheet's 1280 less the grid's side margins of 16
    // each. Six rows make 624 of the 632 left between its top and bottom margins. A change to cell
    // size, columns or rows needs this sum done again.
    layout.cellSize = {104, 104};
    layout.constraint = engine::GridConstraint::FixedColumns;
    layout.constraintCount = kColumns;
    page.m_grid = engine::Ref<engine::GameObject>(&grid);
    // Comes last because Show needs the sheets and the grid and title references set above;
    // without a grid it returns having drawn nothing.
    page.Show(0);
    return true;
}

// Takes any index and brings it into range, so callers need no bounds check. An index past either
// end draws the first or last sheet again.
void IconPage::Show(int index) {
    engine::GameObject* grid = m_grid.GetIfAlive();
    // Must stay ahead of the clamp: with no sheets the upper bound would be -1, below the lower
    // one, which std::clamp does not allow.
    if (!grid || m_sheets.empty()) return;
    m_shown = std::clamp(index, 0, static_cast<int>(m_sheets.size()) - 1);
    const Sheet& sheet = m_sheets[static_cast<std::size_t>(m_shown)];
    if (engine::Label* title = m_title.GetIfAlive())
        title->SetText(fmt::format("{}  ·  page {} of {}", sheet.title, m_shown + 1, m_sheets.size()));
    // Gone at the end of the frame; hidden at once, so that the layout never sees both sheets.
    for (const auto& cell : grid->Children()) {
        cell->SetActive(false);
        App().Destroy(*cell);
    }

    engine::Application::AwakeHold hold(App());
    for (const auto& [name, sprite] : sheet.icons) {
        engine::GameObject& cell = grid->CreateChild(name);
        // Left unplaced, since the grid layout gives each cell its place and size.
        cell.AddComponent<engine::UIRect>();
        engine::GameObject& well = cell.CreateChild("Well");
        // The well is 60 + 12 = 72 square, which leaves a border of 6 around the centred icon for
        // the frame.
        well.AddComponent<engine::UIRect>().Place({0.5f, 1}, {0.5f, 1}, {0, -4}, {kIconSize + 12, kIconSize + 12});
        auto& frame = well.AddComponent<engine::Image>();
        frame.SetSprite(ThemeSprite("Slot_Frame"));
        frame.type = engine::ImageType::Sliced;
        engine::GameObject& icon = well.CreateChild("Icon");
        icon.AddComponent<engine::UIRect>().Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kIconSize, kIconSize});
        icon.AddComponent<engine::Image>().SetSprite(sprite);
        engine::GameObject& caption = cell.CreateChild("Caption");
        caption.AddComponent<engine::UIRect>().Place({0.5f, 0}, {0.5f, 0}, {0, 0}, {102, 30});
        // The name without its common prefix, broken at its underscores so that long ones take two lines.
        std::string shown = name.starts_with("Icon_") ? name.substr(5) : name;
        // Icon_Fire_Sword is shown as "Fire Sword". Only the caption changes; the cell object
        // keeps the sprite's full name.
        std::replace(shown.begin(), shown.end(), '_', ' ');
        engine::Label& label = AddLabel(caption, "Name", shown, 13, {0.9f, 0.93f, 0.97f, 1.0f}, engine::HAlign::Centre);
        // AddLabel switches wrapping off, so it is switched on again here; the spaces put in above
        // are where a line can break.
        label.SetWrap(true);
        label.SetLineSpacing(0.9f);
    }
}

void IconPage::OnNext() { Show(m_shown + 1); }

void IconPage::OnPrevious() { Show(m_shown - 1); }

}  // namespace Varnholt::Drive
