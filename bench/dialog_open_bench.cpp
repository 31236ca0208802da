// What opening a screen of the main loop costs in game code over a running farm: the main menu, the draw
// dialog, the equipment screen and the growth window, the store, the passes, the mailbox, the quest list
// and the ad buffs, and each of their tabs. An open is timed in the main
// thread's processor time (and in wall time beside it) from the call that a press makes through the layout
// of the frame that shows it, which leaves out the drawing; the first open of each, which builds what
// later ones reuse, is reported on its own.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/define.h"
#include "app/messages/content_messages.h"
#include "app/messages/live_messages.h"
#include "engine/core/application.h"
#include "engine/host/host.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_query.h"
#include "farm_field.h"
#include "growth_dialogs.h"
#include "live/mail/mail_manager.h"
#include "net/records/server_data.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/content_dialog_opener.h"

namespace {

using Varnholt::Bench::FarmField;
using Clock = std::chrono::steady_clock;

constexpr int kFps = 60;
constexpr int kWarmSeconds = 5;
constexpr int kSettleFrames = 3;  // between one open and the next, so that each starts from a quiet frame
constexpr int kStageRank = 31;
constexpr std::string_view kMenu = "InGamePlayMenuDialog";
constexpr int kMails = 30;
constexpr int kGold = 202;
constexpr std::array<std::string_view, 5> kLiveDialogs = {"InGameShopDialog", "InGamePassDialog", "InGameMailBoxDialog",
                                                          "InGameQuestDialog", "AdBuffDialog"};

using Action = std::function<void(engine::Application&)>;

/// One kind of open: what to show first (nothing for the dialogs themselves), what puts the screen back
/// before each open, the open itself, and what it shows (unchecked when empty).
struct OpenCase {
    std::string name;
    Action under;
    std::function<void(engine::Application&)> reset;
    std::function<void(engine::Application&)> open;
    std::string shows;
};

bool Click(engine::Application& app, const std::string& path) {
    engine::GameObject* object = engine::FindVisible(app, path);
    engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
    if (button) button->Click();
    return button != nullptr;
}

/// Closes the newest screen as the back key does, when one is open.
void BackKey(engine::Application&) {
    Varnholt::AOSBackBtnManager& back = *Varnholt::AOSBackBtnManager::Instance();
    if (back.Count() > 0) back.OnBackKey();
}

Action Open(std::string_view dialog) {
    return [dialog](engine::Application&) { Varnholt::OpenContentDialog(dialog); };
}

Action Tap(const std::string& path) {
    return [path](engine::Application& app) { Click(app, path); };
}

/// The quest list, as the menu's quest entry opens it.
void ShowQuestList(engine::Application& app) { app.GetBus().Send(Varnholt::Event::ShowQuestListMsg{}); }

OpenCase DialogCase(std::string_view dialog) {
    return {std::string(dialog), {}, BackKey, Open(dialog), std::string(dialog) + "/View"};
}

/// A tab of a shown screen, shown from another of its tabs.
OpenCase TabCase(std::string name, Action under, const std::string& prefix, const std::string& tab,
                 const std::string& from) {
    return {name + "/" + tab, std::move(under), Tap(prefix + from), Tap(prefix + tab), prefix + tab};
}

OpenCase TabCase(std::string_view dialog, const std::string& prefix, const std::string& tab, const std::string& from) {
    return TabCase(std::string(dialog), Open(dialog), prefix, tab, from);
}

/// Each tab of a group, shown from the first (the first from the second).
void AddTabs(std::vector<OpenCase>& cases, const std::string& name, const Action& under, const std::string& prefix,
             const std::vector<std::string>& tabs) {
    for (const std::string& tab : tabs)
        cases.push_back(TabCase(name, under, prefix, tab, tab == tabs[0] ? tabs[1] : tabs[0]));
}

/// The screens of the live services: the store, the passes and the mailbox from the menu, the quest list
/// and the ad buffs from their places on the battle screen, and their tabs.
void AddLiveCases(std::vector<OpenCase>& cases) {
    for (std::string_view dialog : {"InGameShopDialog", "InGamePassDialog", "InGameMailBoxDialog"})
        cases.push_back(DialogCase(dialog));
    AddTabs(cases, "InGameShopDialog", Open("InGameShopDialog"), "InGameShopDialog/View/Window/Frame/Content/Tabs/",
            {"Package", "Gem", "Mileage"});
    AddTabs(cases, "InGamePassDialog", Open("InGamePassDialog"), "InGamePassDialog/View/Window/Frame/Content/Tabs/",
            {"Login", "Playtime", "CharLevelUp", "BestStageUpdate", "MonsterClear"});
    AddTabs(cases, "InGameMailBoxDialog", Open("InGameMailBoxDialog"),
            "InGameMailBoxDialog/View/Window/Frame/Content/Tabs/", {"Normal", "Shop"});
    cases.push_back({"InGameQuestDialog/List", {}, BackKey, ShowQuestList, "InGameQuestDialog/View/List"});
    AddTabs(cases, "InGameQuestDialog/List", ShowQuestList, "InGameQuestDialog/View/List/Window/Frame/Content/Tabs/",
            {"Daily", "Repeat", "Weekly"});
    cases.push_back({"AdBuffDialog/Popup", {}, BackKey, Tap("AdBuffDialog/View/Row"), "AdBuffDialog/View/Popup"});
}

std::vector<OpenCase> Cases() {
    std::vector<OpenCase> cases;
    cases.push_back({"InGamePlayMenuDialog",
                     {},
                     [](engine::Application& app) {
                         app.GetBus().Send(std::string(kMenu), Varnholt::UI::Event::HideDialogMsg(false));
                     },
                     [](engine::Application& app) {
                         app.GetBus().Send(std::string(kMenu), Varnholt::UI::Event::ShowDialogMsg(false));
                     }});
    cases.push_back({"InGamePlayMenuDialog/Unfold",
                     {},
                     [](engine::Application& app) { Click(app, "InGamePlayMenuDialog/View/Fold"); },
                     [](engine::Application& app) { Click(app, "InGamePlayMenuDialog/View/Open"); }});
    for (std::string_view dialog : {"GachaDialog", "EquipDialog", "PlayerStatDialog"})
        cases.push_back(DialogCase(dialog));
    const std::string gacha = "GachaDialog/View/Window/Frame/Content/Tabs/";
    for (const char* tab : {"Equip", "Skill", "Ally"})
        cases.push_back(TabCase("GachaDialog", gacha, tab, tab == std::string("Equip") ? "Skill" : "Equip"));
    const std::string equip = "EquipDialog/View/Window/Frame/Content/Right/";
    cases.push_back(TabCase("EquipDialog", equip, "Pages/Set", "Pages/View"));
    cases.push_back(TabCase("EquipDialog", equip, "Pages/View", "Pages/Set"));
    for (const char* kind : {"Sword", "Gloves", "Shoes", "Armor", "Helmet", "Ring"})
        cases.push_back(TabCase("EquipDialog", equip, std::string("Kinds/") + kind,
                                kind == std::string("Gloves") ? "Kinds/Sword" : "Kinds/Gloves"));
    const std::string stats = "PlayerStatDialog/View/Window/Frame/Content/Tabs/";
    for (const char* tab : {"Training", "Enhance", "Promo", "Ability", "Rune"})
        cases.push_back(
            TabCase("PlayerStatDialog", stats, tab, tab == std::string("Training") ? "Enhance" : "Training"));
    AddLiveCases(cases);
    return cases;
}

/// A mailbox of gold mail from the game's systems, more than its window shows at once.
void FillMailbox() {
    std::vector<Varnholt::MailBoxInfo_ServerData> mail;
    for (int i = 1; i <= kMails; ++i)
        mail.push_back({.mail_uid = i,
                        .mailbox_type = 2,
                        .reward_group_id = kGold,
                        .reward_count = 1000 * i,
                        .title = "Mail_Title_Welcome",
                        .content = "Mail_Content_Welcome"});
    Varnholt::MailManager::Instance()->RefreshMailBox(mail);
}

/// The farm with the screens loaded, the menu shown, every piece of equipment owned and mail waiting; it marks the end
/// of each frame's layout, which is where an open's game code ends.
struct OpenField {
    std::unique_ptr<FarmField> field;
    Clock::time_point layoutEnd;
    double layoutEndCpu = 0;

    /// This thread's processor time: the game's own work, without what the machine's load or the
    /// rasteriser's threads add to wall time.
    static double ThreadSeconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    }

    bool Make(std::string& error) {
        field = FarmField::Make(true, false, kStageRank, error);
        if (!field) return false;
        engine::Application& app = field->Host().App();
        app.AddSystem(engine::Phase::Layout, [this] {
            layoutEnd = Clock::now();
            layoutEndCpu = ThreadSeconds();
        });
        for (int i = 0; i < kWarmSeconds * kFps; ++i) field->Step();
        Varnholt::Bench::OwnEveryEquipment();
        FillMailbox();
        if (!Varnholt::Bench::LoadGrowthDialogs(*field, error)) return false;
        if (!field->LoadDialogs(kLiveDialogs, false, error)) return false;
        // The battle screen's own: the quest panel and the ad buffs show while the game runs.
        for (std::string_view shown : {"InGameQuestDialog", "AdBuffDialog"})
            app.GetBus().Send(std::string(shown), Varnholt::UI::Event::ShowDialogMsg(false));
        Varnholt::Define::EnableBackBtn = true;
        app.GetBus().Send(std::string(kMenu), Varnholt::UI::Event::ShowDialogMsg(false));
        Settle();
        return true;
    }
    void Settle() {
        for (int i = 0; i < kSettleFrames; ++i) field->Step();
    }
    struct Timed {
        double cpu, wall, whole;  ///< game code in processor and wall time, and the whole frame's wall time
    };
    /// The open and the frame that shows it: game code to the end of layout, and the whole frame.
    Timed Time(const std::function<void(engine::Application&)>& open) {
        const Clock::time_point start = Clock::now();
        const double startCpu = ThreadSeconds();
        if (open) open(field->Host().App());
        field->Step();
        const double whole = std::chrono::duration<double>(Clock::now() - start).count();
        return {layoutEndCpu - startCpu, std::chrono::duration<double>(layoutEnd - start).count(), whole};
    }
};

void OpenScreen(benchmark::State& state, const OpenCase& kind) {
    OpenField open;
    std::string error;
    if (!open.Make(error)) return state.SkipWithError(("no farm: " + error).c_str());
    engine::Application& app = open.field->Host().App();
    if (kind.under) {
        kind.under(app);
        open.Settle();
    }
    kind.reset(app);
    open.Settle();
    const double quiet = open.Time(nullptr).cpu;
    const OpenField::Timed first = open.Time(kind.open);
    if (!kind.shows.empty() && !engine::FindVisible(app, kind.shows))
        return state.SkipWithError(("the open did not show " + kind.shows).c_str());
    double cpu = 0, most = 0, wall = 0, mostWall = 0, whole = 0;
    long long count = 0;
    for (auto _ : state) {
        kind.reset(app);
        open.Settle();
        const OpenField::Timed timed = open.Time(kind.open);
        state.SetIterationTime(timed.cpu);
        cpu += timed.cpu;
        most = std::max(most, timed.cpu);
        wall += timed.wall;
        mostWall = std::max(mostWall, timed.wall);
        whole += timed.whole;
        ++count;
    }
    const double n = double(std::max(count, 1LL));
    state.counters["firstMs"] = first.cpu * 1e3;
    state.counters["firstWallMs"] = first.wall * 1e3;
    state.counters["meanMs"] = cpu / n * 1e3;
    state.counters["mostMs"] = most * 1e3;
    state.counters["meanWallMs"] = wall / n * 1e3;
    state.counters["mostWallMs"] = mostWall * 1e3;
    state.counters["quietFrameMs"] = quiet * 1e3;
    state.counters["wholeFrameMs"] = whole / n * 1e3;
}

const bool kRegistered = [] {
    for (const OpenCase& kind : Cases())
        benchmark::RegisterBenchmark(("OpenScreen/" + kind.name).c_str(),
                                     [kind](benchmark::State& state) { OpenScreen(state, kind); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(40);
    return true;
}();

}  // namespace
