// The global content's page and its registration as the scenario driver's `global-ui` scene.

#include "drive/global_page.h"

#include <fmt/format.h>

#include "app/assets/asset_bundle_loader.h"
#include "app/assets/asset_bundle_manager.h"
#include "app/define.h"
#include "app/scenes/contents_loader.h"
#include "app/sound/sound_manager.h"
#include "app/sound/sound_table_asset.h"
#include "base/log.h"
#include "drive/scene_registry.h"
#include "engine/assets/asset_store.h"
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/host/host.h"
#include "engine/host/program_folder.h"
#include "engine/render/window.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/global/global_content.h"

namespace Varnholt::Drive {
namespace {

// Runs a test page whose buttons call up the global content's popups, notices, fades, overlays and
// sounds. BuildGlobalUI installs the asset packages, then GlobalPage::Build loads the theme and
// tables, sets up the UI root, wires the buttons and starts Enter. Enter brings in the global
// content, switches on the back key and starts the music. Popup answers are written to one shared
// label through Say, while Update polls the back stack and the sound manager and rewrites their
// labels when something changes. Callbacks given to the popups and the back-key manager hold a Ref
// to the page and test it before use.
constexpr std::string_view kThemePackage = "ContentResources/GlobalContent";
constexpr std::string_view kPagePackage = "Test/GlobalPage";
// The second name carries colour markup and is the starting text of OnInput's popup, so name entry
// is tried with tags in it.
constexpr std::string_view kNames[] = {"Rook", "<#FF4040FF>Rook</color>"};
constexpr std::string_view kMusic = "Title_Theme";
constexpr std::string_view kEffect = "Collect Item";

// Both the window and the font may be absent: the renderer is then null and the language English.
// The content root is kept because Build needs it again for the tables.
void BuildGlobalUI(SceneContext& context) {
    SDL_Renderer* renderer = context.host.GetWindow() ? context.host.GetWindow()->Renderer() : nullptr;
    engine::Application& app = context.host.App();
    std::filesystem::path root = engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "varnholt-drive");
    AssetBundleManager::Install(app, root, renderer);
    engine::Language language =
        context.host.GetFont() ? context.host.GetFont()->GetLanguage() : engine::Language::English;
    GlobalPage::Build(app, root, language);
}

const SceneRegistration kGlobalUI{"global-ui", &BuildGlobalUI};

}  // namespace

// Each step leans on the one before: theme and tables first, then the UI root, then the page
// template placed in its content layer. A theme or table failure returns before any UI is built,
// whereas a page template that fails to load returns with the UI root already standing.
bool GlobalPage::Build(engine::Application& app, const std::filesystem::path& contentRoot, engine::Language language) {
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(app);
    if (!loader || !loader->AddSharedPackage(kThemePackage) || !loader->LoadTheme(kThemePackage, "Theme")) return false;
    if (!LoadTables(app, contentRoot, language)) return false;
    UIManager& manager = BuildUIRoot(app);
    AOSBackBtnManager::Instance()->Initialize();

    engine::GameObject* layer = manager.screenCanvasContent.GetIfAlive();
    engine::GameObject* built = loader->Instantiate(kPagePackage, "GlobalPage", layer);
    if (!built) return false;
    auto& page = built->AddComponent<GlobalPage>();
    // Wire must come before Enter starts, because it stores the page object that Say and
    // ShowExitGame search.
    page.Wire(*built);
    page.StartRoutine(page.Enter());
    return true;
}

// Runs in strict order: the content is loaded and entered before it is asked to fade, and the back
// key opens only after that. The sound comes last, so a missing sound table doesn't hold up the
// rest.
engine::Routine GlobalPage::Enter() {
    ContentsLoader& contents = *ContentsLoader::Instance();
    // Lives in the routine's frame, so the callback's reference to it stays good across the waits
    // below.
    bool loaded = false;
    engine::Routine load = contents.Load("GlobalContent", [&loaded](engine::GameObject&) { loaded = true; });
    co_await load;
    // A second wait, on the callback itself, in case the load routine finishes before the content
    // object is handed over. Until the flag is set, nothing further down runs.
    engine::Until ready([&loaded] { return loaded; });
    co_await ready;
    IContent::RequestContentEnter<GlobalContent>();
    // The dungeon flow would reveal the area that the content covers on entry.
    GlobalContent::DoDungeonFade(true, 0.3f);
    // From here the back key works as it does once the game is entered.
    Define::EnableBackBtn = true;
    Say("Sheet/Sound/Frame/Content/BackState", "Back key: on");
    // The two dialog callbacks are kept by the back-key manager and may be called once the page is
    // gone, so they capture a Ref and not a bare this.
    engine::Ref<GlobalPage> self(this);
    if (engine::Ref<AOSBackBtnManager> back = AOSBackBtnManager::Instance()) {
        back->showExitGameDialog = [self] {
            if (self) self->ShowExitGame(true);
        };
        back->hideExitGameDialog = [self] {
            if (self) self->ShowExitGame(false);
        };
    }

    // The sound table, preloaded as the table registry would, then the title music.
    std::shared_ptr<SoundTableAsset> table;
    // Setup below uses table without another wait, so the callback has to run within this call. If
    // the bytes are missing or don't parse, table stays null and is passed on like that.
    AssetBundleLoader::Instance()->Load<engine::AssetBytes>(
        SoundTableAsset::kPackage, SoundTableAsset::kAsset, [&table](const engine::AssetBytes& bytes) {
            std::string error;
            table = SoundTableAsset::Parse(SoundTableAsset::kAsset, *bytes, error);
            if (!table) base::Error("{}", error);
        });
    engine::Ref<SoundManager> sound = SoundManager::Instance();
    engine::Routine setup = sound->Setup(table);
    co_await setup;
    // Tested again because the manager may have gone away while Setup was awaited.
    if (sound) sound->PlayBGM(kMusic);
}

// Member pointers let one loop connect every button. The paths are relative to the page's root
// object and must match the names in its template.
void GlobalPage::Wire(engine::GameObject& page) {
    m_page = engine::Ref<engine::GameObject>(&page);
    struct Binding {
        std::string_view path;
        void (GlobalPage::*method)();
    };
    for (const Binding& binding : {Binding{"Sheet/Popups/Frame/Content/ShowOk", &GlobalPage::OnOk},
                                   Binding{"Sheet/Popups/Frame/Content/ShowOkCancel", &GlobalPage::OnOkCancel},
                                   Binding{"Sheet/Popups/Frame/Content/ShowCustom", &GlobalPage::OnCustom},
                                   Binding{"Sheet/Popups/Frame/Content/ShowInput", &GlobalPage::OnInput},
                                   Binding{"Sheet/Popups/Frame/Content/ShowTwo", &GlobalPage::OnTwo},
                                   Binding{"Sheet/Feedback/Frame/Content/Notice", &GlobalPage::OnNotice},
                                   Binding{"Sheet/Feedback/Frame/Content/AdminNotice", &GlobalPage::OnAdminNotice},
                                   Binding{"Sheet/Feedback/Frame/Content/Fade", &GlobalPage::OnFade},
                                   Binding{"Sheet/Feedback/Frame/Content/DungeonFade", &GlobalPage::OnDungeonFade},
                                   Binding{"Sheet/Feedback/Frame/Content/Profile", &GlobalPage::OnProfile},
                                   Binding{"Sheet/Overlays/Frame/Content/Busy", &GlobalPage::OnBusy},
                                   Binding{"Sheet/Overlays/Frame/Content/Lock", &GlobalPage::OnLock},
                                   Binding{"Sheet/Sound/Frame/Content/Music", &GlobalPage::OnMusic},
                                   Binding{"Sheet/Sound/Frame/Content/Effect", &GlobalPage::OnEffect},
                                   Binding{"Sheet/Sound/Frame/Content/Wallet", &GlobalPage::OnGainWallet},
                                   Binding{"Sheet/Overlays/Frame/Content/RewardItems", &GlobalPage::OnRewardItems},
                                   Binding{"Sheet/Overlays/Frame/Content/RewardKinds", &GlobalPage::OnRewardKinds},
                                   Binding{"Sheet/Overlays/Frame/Content/RewardMany", &GlobalPage::OnRewardMany},
                                   Binding{"ExitGame/Leave/Frame/Close", &GlobalPage::OnStay}}) {
        engine::GameObject* object = page.Find(binding.path);
        auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        // A button that isn't found is logged and skipped, so one renamed object costs one control
        // and the rest still work.
        if (!button) {
            base::Error("the global page has no button {}", binding.path);
            continue;
        }
        button->onClick.Add(this, binding.method);
    }
}

// Does nothing when the page, the path or the label is missing. Unlike Wire it logs nothing, so a
// mistyped path shows up only as a label that never changes.
void GlobalPage::Say(std::string_view path, const std::string& text) {
    engine::GameObject* page = m_page.GetIfAlive();
    engine::GameObject* object = page ? page->Find(path) : nullptr;
    if (auto* label = object ? object->GetComponent<engine::Label>() : nullptr) label->SetText(text);
}

// ShowSound goes first because the early return for an unchanged count would otherwise skip it on
// most frames.
void GlobalPage::Update() {
    ShowSound();
    // With no manager alive the count is taken as 0.
    std::size_t count = AOSBackBtnManager::isAlive() ? AOSBackBtnManager::Instance()->Count() : 0;
    if (count == m_shownCount) return;
    m_shownCount = count;
    Say("Sheet/BackCount", fmt::format("Back stack: {}", count));
}

// Joins both states into one string so that a single comparison finds a change in either: going
// from "Title_Theme|none" to "Title_Theme|Collect Item" rewrites both labels, and an unchanged
// frame rewrites neither.
void GlobalPage::ShowSound() {
    if (!SoundManager::isAlive()) return;
    engine::Ref<SoundManager> sound = SoundManager::Instance();
    std::string music = sound->GetLastBGMID().empty() ? "none" : sound->GetLastBGMID();
    std::string effects = sound->IsAudioPlaying(kEffect) ? std::string(kEffect) : "none";
    std::string shown = music + "|" + effects;
    if (shown == m_soundShown) return;
    m_soundShown = shown;
    Say("Sheet/Sound/Frame/Content/MusicState", "Music: " + music);
    Say("Sheet/Sound/Frame/Content/EffectState", "Effects: " + effects);
}

// Keeps no on/off flag of its own: an empty last music id means start, anything else means stop.
// That way the first press also stops the music that Enter started.
void GlobalPage::OnMusic() {
    if (!SoundManager::isAlive()) return;
    engine::Ref<SoundManager> sound = SoundManager::Instance();
    if (sound->GetLastBGMID().empty())
        sound->PlayBGM(kMusic);
    else
        sound->StopLastBGM();
}

void GlobalPage::OnEffect() {
    if (SoundManager::isAlive()) SoundManager::Instance()->PlaySound(kEffect, false, false);
}

void GlobalPage::OnStay() {
    // Its own close button: closed here, and its back-key entry taken off unrun.
    ShowExitGame(false);
    // With the entry left on the stack, the next back press would be spent on closing a panel that
    // is already hidden.
    if (AOSBackBtnManager::isAlive()) AOSBackBtnManager::Instance()->RemoveForwardBackBtnAction();
}

// Only switches the panel's visibility and leaves the back stack alone. The back-key callbacks and
// OnStay share it, and OnStay does the stack's part itself.
void GlobalPage::ShowExitGame(bool shown) {
    engine::GameObject* page = m_page.GetIfAlive();
    if (engine::GameObject* panel = page ? page->Find("ExitGame") : nullptr) panel->SetActive(shown);
}

void GlobalPage::OnOk() {
    engine::Ref<GlobalPage> self(this);
    GlobalContent::ShowPopup_Ok("Reward claimed", "You received 300 gems.\nThey are in your wallet.", [self] {
        if (self) self->Say("Sheet/Answers/Frame/Content/Well/Last", "OK pressed");
    });
}

// Both callbacks write to the same label with different words, so the page shows which button was
// pressed.
void GlobalPage::OnOkCancel() {
    engine::Ref<GlobalPage> self(this);
    GlobalContent::ShowPopup_OkCancel(
        "Leave the dungeon?", "Rewards gathered so far are kept.\nThe ticket is not returned.",
        [self] {
            if (self) self->Say("Sheet/Answers/Frame/Content/Well/Last", "Left the dungeon");
        },
        [self] {
            if (self) self->Say("Sheet/Answers/Frame/Content/Well/Last", "Cancelled");
        });
}

void GlobalPage::OnCustom() {
    engine::Ref<GlobalPage> self(this);
    // Starts empty and is filled only if the lookup returns an icon, so without one the popup gets
    // an empty sprite and no null pointer is followed.
    engine::Sprite gem;
    if (const engine::Sprite* icon = GlobalContent::GetElementTypeSprite(ElementType::Light)) gem = *icon;
    GlobalContent::ShowPopup_CustomOkCancel(
        "Refill stamina", "Refill your stamina for the day?", "Refill", gem, "300",
        [self] {
            if (self) self->Say("Sheet/Answers/Frame/Content/Well/Last", "Refilled");
        },
        [self] {
            if (self) self->Say("Sheet/Answers/Frame/Content/Well/Last", "Cancelled");
        });
}

void GlobalPage::OnInput() {
    engine::Ref<GlobalPage> self(this);
    GlobalContent::ShowPopup_Input(
        "Change your name", std::string(kNames[1]), "2 to 12 letters",
        [self](const std::string& name) {
            if (self) self->Say("Sheet/Answers/Frame/Content/Well/Last", "Name: " + name);
        },
        [self] {
            if (self) self->Say("Sheet/Answers/Frame/Content/Well/Last", "Name kept");
        });
}

// Asks for the second popup without waiting for an answer to the first, to try two requests at
// once. Both report to the same label, so the later answer is the one that stays.
void GlobalPage::OnTwo() {
    OnOk();
    OnOkCancel();
}

// The number goes up before it is printed, so the first notice says Stage 1 and repeated presses
// can be told apart.
void GlobalPage::OnNotice() {
    GlobalContent::ShowGlobalNotice(fmt::format("Stage {} cleared! Your allies grow stronger.", ++m_notices));
}

void GlobalPage::OnAdminNotice() {
    GlobalContent::ShowAdminNotice("<#FFD45AFF>Maintenance</color> begins in 30 minutes. Please finish your run.");
}

void GlobalPage::OnFade() { StartRoutine(FadeSequence(false)); }

void GlobalPage::OnDungeonFade() { StartRoutine(FadeSequence(true)); }

void GlobalPage::OnBusy() { StartRoutine(BusySequence()); }

void GlobalPage::OnLock() { StartRoutine(LockSequence()); }

// Passing false covers the screen and true reveals it. The one-second wait starts together with
// the 0.4-second fade, so the screen stays fully covered for about 0.6 seconds before the reveal.
engine::Routine GlobalPage::FadeSequence(bool dungeon) {
    if (dungeon)
        GlobalContent::DoDungeonFade(false, 0.4f);
    else
        GlobalContent::DoFade(false, 0.4f);
    engine::Seconds covered(1.0);
    co_await covered;
    if (dungeon)
        GlobalContent::DoDungeonFade(true, 0.4f);
    else
        GlobalContent::DoFade(true, 0.4f);
}

// Overlaps the two busy switches so that one is dropped while the other is still held. General is
// on from 0 to 1.0 seconds and network from 0.5 to 2.0, which leaves network alone for the last
// second. The label names the expected state at each step for comparison with the overlay.
engine::Routine GlobalPage::BusySequence() {
    const std::string_view state = "Sheet/Overlays/Frame/Content/BusyState";
    GlobalContent::VisibleBufferingUI(true);
    Say(state, "Busy: general on");
    engine::Seconds first(0.5);
    co_await first;
    GlobalContent::VisibleNetWorkBufferingUI(true);
    Say(state, "Busy: general and network on");
    engine::Seconds second(0.5);
    co_await second;
    GlobalContent::VisibleBufferingUI(false);
    Say(state, "Busy: network on");
    engine::Seconds third(1.0);
    co_await third;
    GlobalContent::VisibleNetWorkBufferingUI(false);
    Say(state, "Busy: off");
}

// The lock comes off by timer, since a locked button could not be pressed to undo it.
engine::Routine GlobalPage::LockSequence() {
    GlobalContent::SetButtonLock(true);
    engine::Seconds locked(1.0);
    co_await locked;
    GlobalContent::SetButtonLock(false);
}

}  // namespace Varnholt::Drive
