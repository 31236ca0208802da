// What opening a screen of the main loop costs in game code over a running farm: the main menu, the draw
// dialog, the equipment screen and the growth window, and each of their tabs. An open is timed in the main
// thread's processor time (and in wall time beside it) from the call that a press makes through the layout
// of the frame that shows it, which leaves out the drawing; the first open of each, which builds what
// later ones reuse, is reported on its own.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/messages/content_messages.h"
#include "engine/core/application.h"
#include "engine/host/host.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_query.h"
#include "farm_field.h"
#include "growth_dialogs.h"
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

/// One kind of open: the dialog to show first (none for the dialogs themselves), what puts the screen
/// back before each open, and the open itself.
struct OpenCase {
    std::string name;
    std::string_view under;
    std::function<void(engine::Application&)> reset;
    std::function<void(engine::Application&)> open;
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

OpenCase DialogCase(std::string_view dialog) {
    return {std::string(dialog), {}, BackKey, [dialog](engine::Application&) { Varnholt::OpenContentDialog(dialog); }};
}

/// A tab of an open dialog, shown from another of its tabs.
OpenCase TabCase(std::string_view dialog, const std::string& prefix, const std::string& tab, const std::string& from) {
    return {std::string(dialog) + "/" + tab, dialog,
            [path = prefix + from](engine::Application& app) { Click(app, path); },
            [path = prefix + tab](engine::Application& app) { Click(app, path); }};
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
    return cases;
}

/// The farm with the screens loaded, the menu shown and every piece of equipment owned; it marks the end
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
        if (!Varnholt::Bench::LoadGrowthDialogs(*field, error)) return false;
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
    if (!kind.under.empty()) {
        Varnholt::OpenContentDialog(kind.under);
        open.Settle();
    }
    kind.reset(app);
    open.Settle();
    const double quiet = open.Time(nullptr).cpu;
    const OpenField::Timed first = open.Time(kind.open);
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
