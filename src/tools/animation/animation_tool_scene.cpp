// Builds the animation editor's scene.

#include "tools/animation/animation_tool_scene.h"

#include <fmt/format.h>

#include "app/assets/asset_bundle_manager.h"
#include "app/assets/asset_object.h"
#include "app/define.h"
#include "base/enum_names.h"
#include "battle/animation/animation_sprite_manager.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/render/world_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/vertical_layout.h"
#include "tools/animation/animation_tool_animation_play.h"
#include "tools/animation/animation_tool_detail_info.h"
#include "tools/animation/animation_tool_frame_data.h"
#include "tools/animation/animation_tool_manager.h"
#include "tools/animation/animation_tool_table_data.h"
#include "tools/animation/sprite_intake_panels.h"
#include "tools/animation/tool_widgets.h"

namespace Varnholt::Tool {

namespace {

// Puts the editor together from rect strings in canvas units, with the panel sizes taken from the
// constants here. BuildAnimationToolScene checks the theme and loads the real table, creates the
// manager, and then runs the panel builders, which add the components and store references to
// their widgets in them. The manager is the meeting point: the list, grid and preview builders
// leave their component there, and the detail and preview builders pick the grid up from it. The
// grid therefore has to be built before those two.
constexpr float kListWidth = 400;
constexpr float kListHidden = 40;  // the slide button stays in view
constexpr float kBottomHeight = 340;
constexpr float kDetailWidth = 400;
constexpr float kUnit = 150;  // canvas units a world unit
// The preview's world position and its top inset are worked out from this size, so the layout
// assumes a canvas of these proportions.
const glm::vec2 kCanvas{1280, 720};

std::shared_ptr<AnimationTableAsset> LoadRealTable(std::string& error) {
    auto bytes =
        AssetBundleManager::GetAsset<engine::AssetBytes>(AnimationTableAsset::kPackage, AnimationTableAsset::kAsset);
    // The first test covers a lookup with no result, the second a result that holds an empty
    // handle. Parse below gets the same `error` to report its own failures.
    if (!bytes || !*bytes) {
        error = "the animation table is missing";
        return nullptr;
    }
    return AnimationTableAsset::Parse(AnimationTableAsset::kAsset,
                                      std::span<const std::byte>((*bytes)->data(), (*bytes)->size()), error);
}

/// The picture of a part entry of the open group: the hero's sword from the swords' library, everything
/// else from the group's first variation.
engine::Sprite Resolve(AnimationPart part, const std::string& name) {
    // The key is read on every call, so one resolver serves whichever group is open. Without a
    // living manager the key is empty, and the last line then returns an empty sprite.
    const std::string key =
        AnimationToolManager::isAlive() ? AnimationToolManager::Instance()->SpriteAnimationGroupName : "";
    AnimationSpriteManager& sprites = *AnimationSpriteManager::Instance();
    // A weapon name that the swords' library lacks falls through to the group's own sprites below.
    if (part == AnimationPart::Weapon)
        if (engine::Sprite sword = sprites.GetWeaponSprite(Define::WeaponAniResourceKey, name)) return sword;
    return key.empty() ? engine::Sprite{} : sprites.GetSprite(key, 1, name);
}

engine::GameObject& Object(engine::GameObject& parent, std::string_view name, std::string_view rect) {
    engine::GameObject& object = parent.CreateChild(name);
    Place(object, rect);
    return object;
}

// The result is dereferenced without a test, so the object must already have a UIRect. Callers
// here pass objects that Object has just placed.
engine::UIRect& RectOf(engine::GameObject& object) { return *object.GetComponent<engine::UIRect>(); }

/// A vertical list in a dark well; returns the object the rows go under.
engine::GameObject& RowList(engine::GameObject& parent, std::string_view name, std::string_view rect) {
    engine::GameObject& list = Object(parent, name, rect);
    AddBackdrop(list, "Panel_Well");
    engine::GameObject& viewport = Object(list, "Viewport", "fill 6 6 6 6");
    viewport.AddComponent<engine::RectMask>();
    // The content starts with no height, pinned to the top of the viewport. The fitter below grows
    // it to the preferred height of its rows, so rows added later lengthen the scroll range
    // without further code.
    engine::GameObject& content = Object(viewport, "Content", "top-stretch 0 0");
    auto& layout = content.AddComponent<engine::VerticalLayout>();
    layout.spacing = 4;
    layout.controlChildWidth = true;
    layout.expandChildWidth = true;
    content.AddComponent<engine::ContentSizeFitter>().verticalFit = engine::FitMode::Preferred;
    auto& scroll = list.AddComponent<engine::ScrollView>();
    scroll.viewport = viewport.GetComponent<engine::UIRect>();
    scroll.content = content.GetComponent<engine::UIRect>();
    // The layout stretches the rows to the content's width, which leaves nothing to scroll
    // sideways.
    scroll.horizontal = false;
    return content;
}

void BuildList(engine::GameObject& canvas, AnimationToolManager& manager) {
    engine::GameObject& panel = Object(canvas, "TableData", fmt::format("left-stretch 0 {}", kListWidth));
    auto& list = panel.AddComponent<AnimationTool_TableData>();
    manager.m_animationTool_TableData = list;
    list.m_tableDataUIRactTrans = RectOf(panel);
    // Read after Object has placed the panel, since the hidden position is counted from it: 400 -
    // 40 = 360 units further left.
    list.m_origonPosX = RectOf(panel).Position().x;
    list.m_hidePosX = list.m_origonPosX - (kListWidth - kListHidden);
    AddBackdrop(panel, "Panel_Inner", {0.78f, 0.84f, 1.0f, 1.0f});
    MakeLabel(panel, "Title", "top-left 20 -10 300 40", "heading", "Animations", 28);

    // Pieces, buttons and inputs can come back null, so their references are set under a test and
    // stay empty when the widget could not be made.
    if (engine::GameObject* toggle = Piece(panel, "Toggle", "ShowWorking", "top-left 20 -58 72 40",
                                           {{"text", "Working table"}, {"on", "false"}}))
        list.m_showDummyToggle = toggle->GetComponent<engine::Toggle>();
    if (engine::Button* merge = MakeButton(panel, "BlueButton", "Merge", "top-left 252 -56 100 44", "Merge"))
        list.m_mergeAniBtn = *merge;

    MakeLabel(panel, "GroupsCaption", "top-left 20 -104 200 24", "subtitle", "Groups");
    list.m_createdGroupRoot = RowList(panel, "Groups", "top-left 16 -130 340 220");
    // The button and the name field below share the corner at 16, -356, so they are alternatives:
    // shown together they would overlap. The animation button and its field further down are
    // paired the same way.
    if (engine::Button* b = MakeButton(panel, "BlueButton", "NewGroup", "top-left 16 -356 150 44", "+ Group"))
        list.m_startCreateNewAniGroupBtn = *b;
    if (engine::InputField* f = MakeInput(panel, "NewGroupName", "top-left 16 -356 250 44", "new key"))
        list.m_createNewGroupNameInputField = *f;
    if (engine::Button* b = MakeButton(panel, "GoldButton", "NewGroupFix", "top-left 274 -356 82 44", "Add"))
        list.m_createNewGroupNameBtn = *b;

    MakeLabel(panel, "AnimationsCaption", "top-left 20 -408 200 24", "subtitle", "Animations of the group");
    list.m_createdAniDataRoot = RowList(panel, "AnimationList", "top-left 16 -434 340 222");
    if (engine::Button* b = MakeButton(panel, "BlueButton", "NewAnimation", "top-left 16 -662 150 44", "+ Animation"))
        list.m_startCreateNewAniDataBtn = *b;
    if (engine::InputField* f = MakeInput(panel, "NewAnimationName", "top-left 16 -662 250 44", "new id"))
        list.m_createNewAniDataNameInputField = *f;
    if (engine::Button* b = MakeButton(panel, "GoldButton", "NewAnimationFix", "top-left 274 -662 82 44", "Add"))
        list.m_createNewAniDataNameBtn = *b;

    // A width of 32 and a margin of 4 take up 36 units at the right edge, which fits the 40 that
    // stay in view when the panel is hidden. A wider button would be cut off there.
    if (engine::Button* slide = MakeButton(panel, "BlueButton", "Slide", "right -4 0 32 96", "<")) {
        list.m_tableDataUIVisibleBtn = *slide;
        list.m_tableDataUIVisibleText = slide->Owner().GetComponentInChildren<engine::Label>(true);
    }

    // The popup hangs under the canvas, not the list panel, so its shade fills the whole canvas
    // and does not slide away with the list.
    engine::GameObject& shade = Object(canvas, "MergePopup", "fill");
    AddBackdrop(shade, "Pixel_White", {0.02f, 0.05f, 0.12f, 0.6f});
    list.m_mergePopup = shade;
    engine::GameObject& popup = Object(shade, "Window", "centre 0 0 520 330");
    AddBackdrop(popup, "Panel_Inner");
    MakeLabel(popup, "Title", "top-left 24 -14 400 40", "heading", "Merge two animations", 26);
    const char* captions[] = {"Group", "First", "Second"};
    // Matched with `captions` by index, so both arrays must keep the same order. Row i stands at
    // -70 - 60 * i, which gives -70, -130 and -190.
    engine::Ref<engine::Dropdown>* drops[] = {&list.m_mergeGroup, &list.m_merge1, &list.m_merge2};
    for (int i = 0; i < 3; ++i) {
        MakeLabel(popup, fmt::format("{}Caption", captions[i]), fmt::format("top-left 24 {} 110 48", -70 - i * 60),
                  "body", captions[i]);
        if (engine::GameObject* d = Piece(popup, "Dropdown", captions[i],
                                          fmt::format("top-left 140 {} 350 48", -70 - i * 60), {{"options", "-"}}))
            *drops[i] = d->GetComponent<engine::Dropdown>();
    }
    if (engine::Button* b = MakeButton(popup, "GoldButton", "Create", "bottom 90 20 170 56", "Create"))
        list.m_mergeCreate = *b;
    if (engine::Button* b = MakeButton(popup, "BlueButton", "Close", "bottom -90 20 170 56", "Close"))
        list.m_mergeExit = *b;
    // The popup starts closed; its widgets are already built and referenced by now.
    shade.SetActive(false);
}

void BuildGrid(engine::GameObject& work, AnimationToolManager& manager) {
    // The insets of a fill run left, bottom, right, top, so this leaves the lowest 340 units of
    // the work area to the detail panel and the preview.
    engine::GameObject& panel = Object(work, "FrameData", fmt::format("fill 0 {} 0 0", kBottomHeight));
    auto& grid = panel.AddComponent<AnimationTool_FrameData>();
    manager.m_animationTool_FrameData = grid;
    // The resolver is a plain function that finds the open group through the manager, so it needs
    // no update when another group is opened.
    grid.spriteResolver = &Resolve;
    AddBackdrop(panel, "Panel_Inner");

    if (engine::GameObject* d = Piece(panel, "Dropdown", "State", "top-left 12 -10 170 44", {{"options", "-"}}))
        grid.m_aniTypeDropDown = d->GetComponent<engine::Dropdown>();
    grid.m_aniNameText = MakeLabel(panel, "AnimationId", "top-left 196 -10 230 44", "title", "", 24);
    grid.m_aniNameText->SetAlignment(engine::HAlign::Left, engine::VAlign::Middle);
    MakeLabel(panel, "DurationCaption", "top-left 430 -10 44 44", "caption", "Sec");
    if (engine::InputField* f = MakeInput(panel, "Duration", "top-left 470 -10 90 44", ""))
        grid.m_aniDurationInputField = *f;
    if (engine::Button* b = MakeButton(panel, "GoldButton", "Play", "top-left 570 -8 96 48", "Play"))
        grid.m_playAniamtionBtn = *b;
    if (engine::Button* b = MakeButton(panel, "BlueButton", "AddFrame", "top-left 674 -8 110 48", "+ Frame"))
        grid.m_addAnimationFrameBtn = *b;
    grid.m_frameTotalCount = MakeLabel(panel, "Total", "top-right -14 -10 110 44", "body", "Total : 0");
    grid.m_frameTotalCount->SetAlignment(engine::HAlign::Right, engine::VAlign::Middle);

    // The part names stand outside the scroll view and stay put while the frames move sideways.
    // They end at 8 + 112 = 120, just before the cells' left inset of 122.
    engine::GameObject& labels = Object(panel, "Parts", "top-left 8 -92 112 270");
    grid.m_animationPartTypeElementRoot = labels;

    engine::GameObject& area = Object(panel, "Cells", "fill 122 8 10 62");
    AddBackdrop(area, "Panel_Well");
    engine::GameObject& viewport = Object(area, "Viewport", "fill 4 2 4 2");
    viewport.AddComponent<engine::RectMask>();
    engine::GameObject& content = Object(viewport, "Content", "top-left 0 0 8 300");
    auto& scroll = area.AddComponent<engine::ScrollView>();
    scroll.viewport = viewport.GetComponent<engine::UIRect>();
    scroll.content = content.GetComponent<engine::UIRect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    // The headers and the cells get the same content object as their root, so one horizontal
    // scroll moves both and a header stays above its column.
    grid.m_animationFrameDataScrollRect = scroll;
    grid.m_animationFrameCountRoot = content;
    grid.m_animationFrameDataCellRoot = content;

    engine::GameObject& particle = Object(panel, "ParticleControls", "bottom-right -16 16 330 120");
    grid.m_particleSetGroup = particle;
    AddBackdrop(particle, "Tooltip_Frame");
    grid.m_particleCellText = MakeLabel(particle, "Cell", "top-stretch -8 36 16 16", "body", "");
    if (engine::GameObject* t =
            Piece(particle, "Toggle", "World", "bottom-left 16 16 72 40", {{"text", "World"}, {"on", "false"}}))
        grid.m_isWorld = t->GetComponent<engine::Toggle>();
    if (engine::Button* b = MakeButton(particle, "RedButton", "Remove", "bottom-right -104 12 100 48", "Remove"))
        grid.m_removeParticle = *b;
    if (engine::Button* b = MakeButton(particle, "BlueButton", "Close", "bottom-right -12 12 84 48", "Close"))
        grid.m_exitParticle = *b;
}

void BuildDetail(engine::GameObject& work, AnimationToolManager& manager) {
    engine::GameObject& panel =
        Object(work, "DetailInfo", fmt::format("bottom-left 0 0 {} {}", kDetailWidth, kBottomHeight));
    auto& detail = panel.AddComponent<AnimationTool_DetailInfo>();
    // The grid and the detail panel point at each other. The next line dereferences the manager's
    // grid reference, so BuildGrid must have run before.
    detail.m_grid = manager.m_animationTool_FrameData;
    manager.m_animationTool_FrameData->m_animationTool_DetailInfo = detail;
    AddBackdrop(panel, "Panel_Inner", {0.9f, 0.93f, 1.0f, 1.0f});
    MakeLabel(panel, "Title", "top-left 20 -10 360 36", "subtitle", "Selected cells and frames");
    const char* names[] = {"Depth", "Pos X",   "Pos Y",   "Rot X",  "Rot Y",
                           "Rot Z", "Scale X", "Scale Y", "Char X", "Char Y"};
    // Fields fill two columns of five. For f = 7, column is 1 and row is 2, so x = 16 + 190 = 206
    // and y = -54 - 112 = -166, the place of "Scale Y". The same f indexes m_fields, so the order
    // of `names` has to match the detail panel's field numbers.
    for (int f = 0; f < AnimationTool_DetailInfo::kFieldCount; ++f) {
        const int column = f / 5;
        const int row = f % 5;
        const float x = 16.0f + static_cast<float>(column) * 190.0f;
        const float y = -54.0f - static_cast<float>(row) * 56.0f;
        engine::Label& caption =
            MakeLabel(panel, fmt::format("Caption{}", f), fmt::format("top-left {} {} 76 44", x, y), "body", names[f]);
        // The caption doubles as the drag handle for its field, so it has to be a target for the
        // pointer before its event trigger can receive anything.
        caption.raycastTarget = true;
        auto& trigger = caption.Owner().AddComponent<engine::EventTrigger>();
        std::string name = names[f];
        // Object names drop the space that the caption shows: "Pos X" becomes "PosX".
        std::erase(name, ' ');
        engine::InputField* field = MakeInput(panel, name, fmt::format("top-left {} {} 96 44", x + 78, y), "");
        // Without an input field the caption remains, but it gets no drag component, which would
        // have no target.
        if (!field) continue;
        detail.m_fields[static_cast<std::size_t>(f)] = *field;
        auto& drag = caption.Owner().AddComponent<AnimationTool_DetailInfoDragInputSystem>();
        drag.m_targetInputField = *field;
        drag.m_eventTrigger = trigger;
        // Depth is the one field marked as an integer. Init follows once the target, the trigger
        // and this mark are set.
        drag.m_integer = f == AnimationTool_DetailInfo::Depth;
        drag.Init();
    }
    // Called after the loop, when the fields that could be made are already in m_fields.
    detail.Init();
}

/// The figure and the stage under it, placed where the preview area shows with the list panel open.
void BuildPreview(engine::Application& app, engine::GameObject& work, AnimationToolManager& manager) {
    // With the list open the preview spans x from 800 to 1280 and the lowest 340 units, so its
    // centre is (1040, 170). Taken from the canvas centre (640, 360) and divided by 150, that is
    // about (2.67, -1.27) in world units.
    const glm::vec2 areaCentre{kListWidth + kDetailWidth + (kCanvas.x - kListWidth - kDetailWidth) / 2,
                               kBottomHeight / 2};
    const glm::vec2 world = (areaCentre - kCanvas / 2.0f) / kUnit;
    engine::GameObject& stage = app.CreateObject("PreviewStage");
    stage.GetTransform().SetPosition({world.x, world.y, 0.0f});
    const auto pixel =
        AssetBundleManager::GetAsset<engine::Sprite>(kThemePackage, "Pixel_White").value_or(engine::Sprite{});
    // The blocks' scale is the wanted size divided by the sprite's own, so they come out right
    // whatever the sprite measures. If the sprite is missing, a size of 1 keeps the division
    // valid.
    const glm::vec2 unit = pixel ? pixel.WorldSize() : glm::vec2(1.0f);
    // Wider than any view: the panels cover all of it but the preview area, however far that widens.
    const float width = 4 * kCanvas.x / kUnit;
    struct Block {
        const char* name;
        float y, height;
        glm::vec4 colour;
    };
    // Positions are relative to the stage. The sky is as tall as the preview, 340 / 150 or about
    // 2.27 world units, and the ground is a lower strip in front of the same centre line.
    for (Block block : {Block{"Sky", 0.0f, kBottomHeight / kUnit, {0.55f, 0.66f, 0.82f, 1.0f}},
                        Block{"Ground", -0.9f, 0.62f, {0.36f, 0.5f, 0.34f, 1.0f}}}) {
        engine::GameObject& object = stage.CreateChild(block.name);
        object.GetTransform().SetLocalPosition({0.0f, block.y, 0.0f});
        object.GetTransform().SetLocalScale({width / unit.x, block.height / unit.y, 1.0f});
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.SetSprite(pixel);
        renderer.SetColour(block.colour);
        // The low order puts the blocks behind renderers with an order above -100, which leaves
        // room for the figure's parts in front.
        renderer.SetSortingOrder(-100);
    }

    // The figure is an object of its own, not a child of the stage, because the drag controller
    // below is given the figure's transform: moving or zooming it leaves the sky and ground where
    // they are.
    engine::GameObject& figure = app.CreateObject("PreviewFigure");
    figure.GetTransform().SetPosition({world.x, world.y - 0.7f, 0.0f});
    figure.GetTransform().SetLocalScale({1.4f, 1.4f, 1.0f});
    engine::GameObject& root = figure.CreateChild("WorldPosRoot");
    auto& preview = figure.AddComponent<AnimationTool_AnimationPlay>();
    preview.m_worldposRoot = root;
    preview.m_grid = manager.m_animationTool_FrameData;
    // The index is cast straight to AnimationPart, so the children and the preview's `parts`
    // follow the order of the grid's rows. A new part row has to have a matching enum value.
    for (int part = 0; part < kPartRows; ++part) {
        engine::GameObject& child = root.CreateChild(base::EnumName(static_cast<AnimationPart>(part)));
        auto& renderer = child.AddComponent<engine::SpriteRenderer>();
        preview.parts.push_back({renderer, static_cast<AnimationPart>(part)});
    }
    manager.m_animationTool_AnimationPlay = preview;

    // The left inset skips the detail panel and the top inset is 720 - 340 = 380, which leaves the
    // space right of the details and below the grid.
    engine::GameObject& area =
        Object(work, "Preview", fmt::format("fill {} 0 0 {}", kDetailWidth, kCanvas.y - kBottomHeight));
    auto& hit = area.AddComponent<engine::Image>();
    // An alpha of 1/255 can hardly be seen, yet it gives the area an image for the pointer to hit,
    // which dragging over the preview depends on.
    hit.SetColour({0.0f, 0.0f, 0.0f, 1.0f / 255.0f});
    auto& drag = area.AddComponent<AnimationTool_AnimationCharacterController>();
    drag.m_characterTransform = figure;
    engine::Label& notice = MakeLabel(area, "Notice", "top-stretch -12 40 16 16", "title", "", 24);
    notice.SetAlignment(engine::HAlign::Centre, engine::VAlign::Middle);
    manager.m_noticeMsg = notice;
    // Hidden until ShowNoticeMsg activates it; the manager's hide routine brings it back to this
    // state.
    notice.Owner().SetActive(false);
    MakeLabel(area, "Hint", "bottom-stretch 8 28 12 12", "caption",
              "Drag to move, wheel to zoom. Ctrl+S saves into the working table.", 15);
}

/// The two sprite intake panels, for an outside sprite picker to hand its choice to. They show nothing
/// until it does, and have no button here since no picker answers one inside the editor.
void BuildSpriteIntake(engine::GameObject& canvas) {
    engine::GameObject& intake = Object(canvas, "SpriteIntake", "fill 0 0 0 0");
    auto& body = intake.AddComponent<AnimationTool>();
    auto& weapon = intake.AddComponent<TestAnimationTool>();
    engine::Image& bodyLook = MakeImage(intake, "BodyImage", "top-left 0 0 96 96", "");
    engine::Image& weaponLook = MakeImage(intake, "WeaponImage", "top-left 0 0 96 96", "");
    bodyLook.Owner().SetActive(false);
    weaponLook.Owner().SetActive(false);
    body.m_TestViewImage = bodyLook;
    body.m_bodySpriteRoot = Object(intake, "BodySprites", "fill 0 0 0 0");
    // Both intakes share the body image and the body sprite root, so what one puts there replaces
    // or joins what the other shows. The weapon intake has an image and a root of its own besides.
    weapon.m_TestViewImage = bodyLook;
    weapon.m_bodySpriteRoot = body.m_bodySpriteRoot;
    weapon.m_TestViewSpriteImage = weaponLook;
    weapon.m_weaponSpriteRoot = Object(intake, "WeaponSprites", "fill 0 0 0 0");
}

}  // namespace

// Both checks that can fail come before the first CreateObject, so a false return leaves no
// objects of this scene behind, and `error` tells the caller what was missing.
bool BuildAnimationToolScene(engine::Application& app, const AnimationToolSceneOptions& options, std::string& error) {
    if (!UseTheme(app)) {
        error = "the UI theme is missing";
        return false;
    }
    std::shared_ptr<AnimationTableAsset> real = LoadRealTable(error);
    if (!real) return false;

    // Held until the function returns, because the manager's Init calls the list and the grid
    // through references that the builders fill in further down.
    engine::Application::AwakeHold hold(app);
    engine::GameObject& camera = app.CreateObject("Camera");
    camera.AddComponent<engine::WorldCamera>();

    engine::GameObject& managerObject = app.CreateObject("AnimationToolManager");
    auto& manager = managerObject.AddComponent<AnimationToolManager>();
    manager.m_animationTableAsset = std::move(real);
    // The working table starts empty and is separate from the real one loaded above.
    manager.m_dummyAnimationTableAsset = std::make_shared<AnimationTableAsset>();
    manager.m_camera = camera;
    manager.m_originCameraXPos = 0;
    // The work area slides left with the list panel, and the camera with it keeps the figure in view.
    manager.m_moveCameraXPos = (kListWidth - kListHidden) / kUnit;

    engine::GameObject& canvas = app.CreateObject("AnimationTool");
    canvas.AddComponent<engine::Canvas>();
    canvas.AddComponent<engine::UIRect>().Fill();
    engine::GameObject& work = Object(canvas, "Work", fmt::format("fill {} 0 0 0", kListWidth));
    BuildGrid(work, manager);
    AnimationTool_FrameData& grid = *manager.m_animationTool_FrameData;
    // The grid is given the rect of the whole work area, not of its own panel, so that resizing it
    // carries the detail panel and the preview along.
    grid.m_animationTool_FrameDataTrans = RectOf(work);
    grid.m_originLocalPosX = RectOf(work).Position().x;
    grid.m_originSizeDeltaX = RectOf(work).SizeDelta().x;
    // The shown pair is read from the layout and the hidden pair follows the same geometry by
    // hand: a left inset of 40 makes the area 40 narrower than its parent and shifts its centre by
    // 20. Changing how `work` is anchored means changing these two as well.
    grid.m_convertLocalPosX = kListHidden / 2;
    grid.m_convertSizeDeltaX = -kListHidden;
    grid.captureScreen = options.captureScreen;
    grid.screenshotFolder = options.screenshotFolder;
    BuildDetail(work, manager);
    BuildPreview(app, work, manager);
    BuildList(canvas, manager);
    BuildSpriteIntake(canvas);
    return true;
}

}  // namespace Varnholt::Tool
