// The monkey: random taps, holds, drags and back keys on whatever is visible, with the checks after every
// input, and now and then the proof that the back key still leads home from wherever it got to.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <string_view>

#include "base/log.h"
#include "base/parse_number.h"
#include "drive/scenario_runner.h"
#include "engine/core/application.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/ui/ui_query.h"
#include "engine/ui/ui_system.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/i_dialog.h"

namespace Varnholt::Drive {
namespace {

/// Controls that end the run or leave the game rather than play it: quitting, signing out, deleting the
/// account, and the buttons that open the community or store page outside. The monkey never presses
/// anything at or inside them.
constexpr std::array<std::string_view, 9> kNeverPress{
    "ExitGameDialog/Frame/Exit",
    "CheckDialog/Frame/Exit",
    "CheckDialog/Frame/Community",
    "NeedUpdateDialog/Frame/Exit",
    "NeedUpdateDialog/Frame/Store",
    "GlobalSettingDialog/View/Window/Frame/Content/Account/LogOut",
    "GlobalSettingDialog/View/Window/Frame/Content/Account/Withdrawal",
    "GlobalSettingDialog/View/WithdrawalPopup/Window/Frame/Content/Delete",
    "GlobalSettingDialog/View/Window/Frame/Content/Account/Services/Community",
};

/// The question the back key asks when nothing is open: reaching it means the main screen is reached.
constexpr std::string_view kExitQuestion = "ExitGameDialog/Frame";

/// The power-saving screen pushes no back-key entry: it is left by sliding its knob to the end of the track,
/// as a player must.
constexpr std::string_view kPowerSavingKnob = "GlobalPowerSavingDialog/View/Cover/Track/Knob";
constexpr std::string_view kPowerSavingEnd = "GlobalPowerSavingDialog/View/Cover/Track/End";

constexpr int kLeaveEvery = 500;        // inputs between two proofs that the back key leads home
constexpr int kMostBackPresses = 25;    // a screen that needs more is taken for one that can't be left
constexpr double kBackPressWait = 0.5;  // what a player leaves for a closing animation

/// The entries on the back key's stack, logged with each input so that a run that loses one can be followed.
std::size_t BackKeyDepth() { return AOSBackBtnManager::isAlive() ? AOSBackBtnManager::Instance()->Count() : 0; }

glm::vec2 Centre(const engine::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

void CollectOpenDialogs(engine::GameObject& object, std::set<std::string>& open) {
    for (const auto& component : object.Components())
        if (auto* dialog = dynamic_cast<IDialog*>(component.get()); dialog && dialog->isEnter()) {
            engine::GameObject* view = dialog->dialogView.GetIfAlive();
            if (view && view->ActiveInHierarchy()) open.insert(dialog->DialogName());
        }
    for (const auto& child : object.Children()) CollectOpenDialogs(*child, open);
}

std::set<std::string> OpenDialogs(engine::Application& app) {
    std::set<std::string> open;
    for (const auto& root : app.Roots()) CollectOpenDialogs(*root, open);
    return open;
}

std::string Joined(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

bool ScenarioRunner::NeverPressed(glm::vec2 point) const {
    engine::UISystem* ui = engine::UISystem::Of(m_host->App());
    engine::GameObject* target = ui ? ui->Raycast(point).target : nullptr;
    for (const engine::GameObject* at = target; at; at = at->Parent()) {
        const std::string path = at->Path();
        if (std::ranges::any_of(kNeverPress, [&](std::string_view name) { return engine::PathEndsWith(path, name); }))
            return true;
    }
    return false;
}

ScenarioRunner::Outcome ScenarioRunner::LeaveToMainScreen(const std::set<std::string>& home) {
    // A test page without the game's back key has no main screen to lead back to.
    if (!AOSBackBtnManager::isAlive()) return {};
    engine::Application& app = m_host->App();
    std::set<std::string> lastOpen;
    for (int press = 1; press <= kMostBackPresses; ++press) {
        if (Outcome why = WaitWhileBusy(); !why.empty()) return why;
        engine::GameObject* knob = engine::FindVisible(app, kPowerSavingKnob);
        engine::GameObject* end = engine::FindVisible(app, kPowerSavingEnd);
        if (knob && end) {
            glm::vec2 from = Centre(*engine::VisibleRect(*knob));
            // Past the end: the knob stops there.
            float by = Centre(*engine::VisibleRect(*end)).x - from.x + 20;
            if (Outcome why = Drag(from, {by, 0}); !why.empty()) return why;
        } else {
            m_host->GetInput().PressKey(engine::Key::Escape);
        }
        if (Outcome why = Frames(kBackPressWait); !why.empty()) return why;
        if (Outcome why = CheckAfter(); !why.empty()) return why;
        lastOpen = OpenDialogs(app);
        if (!engine::FindVisible(app, kExitQuestion)) continue;
        // Nothing was left on the back key. A screen still open beside the main one would have to be closed
        // some other way.
        std::set<std::string> extra;
        std::ranges::set_difference(lastOpen, home, std::inserter(extra, extra.end()));
        if (!extra.empty())
            return fmt::format("the back key asks to quit while {} is open: it can't be left by the back key",
                               Joined(extra));
        m_host->GetInput().PressKey(engine::Key::Escape);
        if (Outcome why = Frames(kBackPressWait); !why.empty()) return why;
        if (engine::FindVisible(app, kExitQuestion)) return "the back key does not close the quit question";
        base::Log("monkey: back at the main screen after {} back keys", press);
        return CheckAfter();
    }
    return fmt::format("{} back keys did not lead to the main screen ({} panels on the back key; open: {})",
                       kMostBackPresses, BackKeyDepth(), Joined(lastOpen));
}

ScenarioRunner::Outcome ScenarioRunner::DoMonkey(const Args& args) {
    auto inputs = base::ParseInt(args[0]);
    auto seed = base::ParseLong(args[1]);
    if (!inputs || !seed || *inputs < 0 || *seed < 0) return "INPUTS and SEED must be whole numbers";
    base::SeededRandom random{static_cast<std::uint64_t>(*seed)};
    // What is open now is the main screen the back key must lead back to.
    const std::set<std::string> home = OpenDialogs(m_host->App());
    for (int i = 0; i < *inputs; ++i) {
        if (i > 0 && i % kLeaveEvery == 0)
            if (Outcome why = LeaveToMainScreen(home); !why.empty())
                return fmt::format("after input {} of {}: {}", i, *inputs, why);
        // Listed by the checks after the last input, since nothing has moved since.
        const std::vector<engine::UIObjectInfo>& visible = VisibleNow();
        int roll = random.Range(0, 100);
        Outcome why;
        glm::vec2 point{0.0f};
        bool pointer = !visible.empty() && roll >= 10;
        if (pointer) {
            const engine::UIObjectInfo& aim = visible[std::size_t(random.Range(0, int(visible.size())))];
            point = {aim.rect.x + random.Value() * aim.rect.w, aim.rect.y + random.Value() * aim.rect.h};
            // A forbidden control is passed over: a back key takes that input's place.
            if (NeverPressed(point))
                pointer = false;
            else
                base::Log("monkey {} [{}]: {} {} at {:.0f},{:.0f}", i + 1, BackKeyDepth(),
                          roll < 70   ? "tap"
                          : roll < 85 ? "hold"
                                      : "drag",
                          aim.path, point.x, point.y);
        }
        if (!pointer) {
            base::Log("monkey {} [{}]: back key", i + 1, BackKeyDepth());
            m_host->GetInput().PressKey(engine::Key::Escape);
            why = OneFrame();
        } else if (roll < 70) {
            why = Tap(point);
        } else if (roll < 85) {
            why = Hold(point, random.Range(0.2f, 1.5f));
        } else {
            why = Drag(point, {random.Range(-300.0f, 300.0f), random.Range(-300.0f, 300.0f)});
        }
        if (why.empty()) why = CheckAfter();
        if (!why.empty()) return fmt::format("input {} of {}: {}", i + 1, *inputs, why);
    }
    if (Outcome why = LeaveToMainScreen(home); !why.empty()) return fmt::format("after the last input: {}", why);
    return {};
}

}  // namespace Varnholt::Drive
