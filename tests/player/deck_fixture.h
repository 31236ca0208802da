/*
 * Loads JSON literals into real charts, registers them with the table manager and hands tests
 * direct pointers to the rows. A test acts on a deck, reads what went out as short text lines,
 * then answers a request by its index; the answer arrives during the one frame run after it.
 * Notices and popups are caught from the app's message bus on the way. Deck pages are not created
 * here, so a test must create and fill them before it initializes the slot managers.
 */
#pragma once
// A signed-in game with small skill, ally and slot charts, a preference store, the deck storage and a
// scripted server: requests are read back from the HTTP client and answered by hand.

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/messages/global_ui_messages.h"
#include "app/settings/preference_store.h"
#include "base/json_reader.h"
#include "base/json_value.h"
#include "data/charts/ally_local_chart.h"
#include "data/charts/ally_slot_local_chart.h"
#include "data/charts/chart_source.h"
#include "data/charts/skill_local_chart.h"
#include "data/charts/skill_slot_local_chart.h"
#include "net/senders/sender_fixture.h"
#include "player/decks/deck_slot_view.h"
#include "player/decks/deck_storage.h"

namespace Varnholt::test {

/// A slot widget that remembers what it was last told.
class RecordingSlotView : public DeckSlotView {
public:
    // Null means either that the slot was emptied or that the view was never told anything.
    const SkillData* skill = nullptr;
    const AllyData* ally = nullptr;
    bool accumMax = false;
    // Counters rather than flags, so that a test can tell one end of a cooldown or buff from a
    // repeated one.
    int endCoolTimes = 0;
    int endBuffTimes = 0;
    void SetSkill(const SkillData* s) override { skill = s; }
    void SetAlly(const AllyData* a) override { ally = a; }
    void EndCoolTime() override { ++endCoolTimes; }
    void EndBuffApplyTime() override { ++endBuffTimes; }
    void ShowAccumMax(bool on) override { accumMax = on; }
};

// The app, the server and the HTTP client come from the base class and are already usable when
// this constructor runs.
class DeckFixture : public SenderFixture {
protected:
    // The rows differ where the decks have to choose. Buff 3 lasts 8 against a cooldown of 5, buff
    // 7 lasts 3 against 10, buff 4 builds up to 3, skill 5 is passive with no cooldown, and skill
    // 6 has an HP condition. Skills 50 to 53 belong to allies; 100 is the knight's basic attack.
    static constexpr const char* kSkills = R"([
        {"TargetDirection": "Self", "SkillTarget": "Range", "CCType": "None", "SkillID": 100, "Actor": "Knight", "SkillTrigger": "Basic", "SkillType": "Damage"},
        {"TargetDirection": "Self", "SkillTarget": "Range", "CCType": "None", "SkillID": 1, "Actor": "Knight", "SkillTrigger": "Active", "SkillType": "Damage", "Cooltime": 10},
        {"TargetDirection": "Self", "SkillTarget": "Range", "CCType": "None", "SkillID": 2, "Actor": "Knight", "SkillTrigger": "Active", "SkillType": "Damage", "Cooltime": 20},
        {"TargetDirection": "Self", "SkillTarget": "Range", "CCType": "None", "SkillID": 3, "Actor": "Knight", "SkillTrigger": "Buff", "SkillType": "ATKUp", "Cooltime": 5, "SkillTime": 8},
        {"TargetDirection": "Self", "SkillTarget": "Range", "CCType": "None", "SkillID": 4, "Actor": "Knight", "SkillTrigger": "Buff", "SkillType": "ATKUpAccum", "Cooltime": 4, "AccumCount": 3},
        {"TargetDirection": "Self", "SkillTarget": "Range", "CCType": "None", "SkillID": 5, "Actor": "Knight", "SkillTrigger": "Passive", "SkillType": "ATKUp"},
        {"TargetDirection": "Self", "SkillTarget": "Range", "CCType": "None", "SkillID": 6, "Actor": "Knight", "SkillTrigger": "Active", "SkillType": "Damage", "Cooltime": 10, "ConditionCostHP": 10},
        {"TargetDirection": "Self", "SkillTarget": "Range", "CCType": "None", "SkillID": 7, "Actor": "Knight", "SkillTrigger": "Buff", "SkillType": "ATKUp", "Cooltime": 10, "SkillTime": 3},
        {"TargetDirection": "Self", "SkillTarget": "Range", "CCType": "None", "SkillID": 50, "Actor": "Ally", "SkillTrigger": "Active", "SkillType": "Damage", "Cooltime": 20},
        {"TargetDirection": "Self", "SkillTarget": "Range", "CCType": "None", "SkillID": 51, "Actor": "Ally", "SkillTrigger": "Passive", "SkillType": "ATKUp"},
        {"TargetDirection": "Self", "SkillTarget": "Range", "CCType": "None", "SkillID": 52, "Actor": "Ally", "SkillTrigger": "Active", "SkillType": "Damage", "Cooltime": 10},
        {"TargetDirection": "Self", "SkillTarget": "Range", "CCType": "None", "SkillID": 53, "Actor": "Ally", "SkillTrigger": "Buff", "SkillType": "ATKUp", "Cooltime": 5, "SkillTime": 8}])";
    // Ally and skill numbers do not run in step: ally 2 has skill 52 and ally 3 the passive 51. A
    // changed skill id has to be changed here as well.
    static constexpr const char* kAllies = R"([{"AllyID": 1, "SkillID": 50, "Array": 1},
        {"AllyID": 2, "SkillID": 52, "Array": 2}, {"AllyID": 3, "SkillID": 51, "Array": 3},
        {"AllyID": 4, "SkillID": 53, "Array": 4}])";
    // Both slot charts share one row layout and differ only in the name of the id field. Slot 3,
    // for example, gets an unlock level of 3 x 10 = 30 and a cost of 100.
    static std::string SlotRows(const char* idKey) {
        std::string rows = "[";
        // The comma is written before each row but the first, and doubled braces come out of the
        // formatter as single ones.
        for (int id = 1; id <= 5; ++id)
            rows += fmt::format(R"({}{{"{}": {}, "UnlockCharLv": {}, "CostItemSortTypeEnum": 201,
                "CostItemSortTypeName": "Gem", "CostItemCount": 100}})",
                                id == 1 ? "" : ",", idKey, id, id * 10);
        return rows + "]";
    }

    DeckFixture() {
        // A random name keeps test processes that run at the same time out of each other's
        // preferences.
        folder = std::filesystem::temp_directory_path() / fmt::format("decks-{}", std::random_device{}());
        std::filesystem::create_directories(folder);
        PreferenceStore::Install(*app, folder / "preferences.db", folder / "secret.key");
        ChartTexts texts{{SkillLocalChart::kFile, kSkills},
                         {AllyLocalChart::kFile, kAllies},
                         {SkillSlotLocalChart::kFile, SlotRows("SkillSlotID")},
                         {AllySlotLocalChart::kFile, SlotRows("AllySlotID")}};
        ChartSource source(texts);
        auto skills = std::make_shared<SkillLocalChart>();
        skills->InitData(source);
        auto allies = std::make_shared<AllyLocalChart>();
        // The ally chart is given the skill chart, so the skills have to be loaded before it.
        allies->InitData(source, *skills);
        auto skillSlots = std::make_shared<SkillSlotLocalChart>();
        skillSlots->InitData(source);
        auto allySlots = std::make_shared<AllySlotLocalChart>();
        allySlots->InitData(source);
        TableManager::Instance()->Register(skills);
        TableManager::Instance()->Register(allies);
        TableManager::Instance()->Register(skillSlots);
        TableManager::Instance()->Register(allySlots);
        // The local shares end with the constructor; these plain pointers rely on the table
        // manager holding the charts.
        skillChart = skills.get();
        allyChart = allies.get();
        storage = &DeckStorage::Of(*app);
        app->GetBus().AddListener<Event::GlobalNoticeMsg>(
            "", *server, [this](const Event::GlobalNoticeMsg& m) { notices.push_back(m.NoticeString); });
        // Only the latest popup is kept, so the counter is what shows whether a second one came.
        app->GetBus().AddListener<Event::ShowPopup_OkCancelMsg>("", *server,
                                                                [this](const Event::ShowPopup_OkCancelMsg& m) {
                                                                    popup = m;
                                                                    ++popups;
                                                                });
    }
    ~DeckFixture() override {
        // The app goes first, while the members its listeners write to still exist and before the
        // folder with its preference files is deleted.
        app.reset();
        // With an error code the removal does not throw on a file system error, which in a
        // destructor would end the whole test run.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    const SkillData* Skill(int id) const { return skillChart->GetSkillData(id); }
    const AllyData* Ally(int id) const { return allyChart->GetAllyData(id); }
    RecordingSlotView& MakeView() { return app->CreateObject("view").AddComponent<RecordingSlotView>(); }

    /// The paths of the requests sent from `from` on, each with its body's deck, slot and id fields.
    std::vector<std::string> Requests(std::size_t from = 0) const {
        std::vector<std::string> out;
        // Passing the number of requests sent so far, taken before an action, leaves only what
        // that action sent.
        for (std::size_t i = from; i < http->sent.size(); ++i) {
            std::optional<base::JsonValue> body = base::JsonValue::Parse(BodyOf(i));
            std::string text = PathOf(i).substr(std::string("api/v1/").size());
            for (const char* key :
                 {"skill_deck_id", "ally_deck_id", "skill_slot_id", "ally_slot_id", "skill_id", "ally_id"}) {
                // Fields are added in the order of the key list, whatever their order in the body,
                // and absent or unreadable ones leave no gap. A body with skill_id 3,
                // skill_slot_id 2 and skill_deck_id 1 adds 1 2 3 to the path.
                std::int64_t value = 0;
                if (auto member = body ? body->Member(key) : std::nullopt; member && member->Read(value))
                    text += fmt::format(" {}", value);
            }
            out.push_back(text);
        }
        return out;
    }
    /// Answers the index-th request and lets the reply arrive.
    void Reply(std::size_t index, const std::string& body = "{}") {
        http->Answer(index, ScriptedHttpClient::Ok(body));
        // The answer is only delivered when a frame runs, so without this a check right after the
        // call would still see the old state.
        Frames(1);
    }
    // Given to Reply, this arrives as a successful HTTP answer whose body carries the error, which
    // is a refusal by the game server and not a lost connection.
    static std::string Failure() { return R"({"error_code": 7, "error_message": "refused"})"; }

    std::filesystem::path folder;
    const SkillLocalChart* skillChart = nullptr;
    const AllyLocalChart* allyChart = nullptr;
    DeckStorage* storage = nullptr;
    bool heroAllows = true;
    std::vector<std::string> notices;
    Event::ShowPopup_OkCancelMsg popup;
    int popups = 0;
};

}  // namespace Varnholt::test
