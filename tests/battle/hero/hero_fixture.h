/*
 * Builds a complete small game around one hero, so that a test can place monsters, fill the skill
 * slot and step frames with known numbers. The constructor works in a fixed order: templates are
 * written to a package folder, the charts are parsed from text and registered, and only then is
 * PlayerManager asked for the hero. After that a test usually calls Deck() and Monster(), starts
 * the hunt and runs Frames(), in which the monsters report their distance and the hero picks his
 * action. The managers are reached through Instance(), while HeroWorld keeps plain pointers to
 * them beside the application it owns.
 */
#pragma once
// A fresh game with the hero made by its manager from small templates, small stat, skill and slot charts,
// the skill deck of one slot, and stand-in monsters that report their distance as real ones do.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/assets/asset_bundle_manager.h"
#include "battle/hero/monster_distance_manager.h"
#include "battle/hero/player_controller.h"
#include "battle/hero/player_manager.h"
#include "data/charts/char_stat_local_chart.h"
#include "data/charts/chart_source.h"
#include "data/charts/skill_local_chart.h"
#include "data/charts/skill_slot_local_chart.h"
#include "data/table_manager.h"
#include "engine/assets/package_folder.h"
#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "net/records/server_data.h"
#include "player/decks/deck_storage.h"
#include "player/decks/skill_slot_manager.h"
#include "player/player_data_manager.h"

namespace Varnholt::test {

/// A monster as the hero sees it: it reports where it stands in its frame step.
class StandInMonster : public CharacterControllerBase {
public:
    void Updated() override { MonsterDistanceManager::Instance()->CheckMonsterDistance(*this); }
    // Sets the state directly, with no damage and no death handling. That is enough for the
    // distance tracker, which passes over a dead monster even when it is the nearest.
    void Die() { m_characterState = CharacterState::Dead; }
};

/// The whole set-up, also made afresh for each row of a table.
class HeroWorld {
public:
    // Skills: 100 the basic attack; actives 1 (line, reach 2), 2 (circle, reach 1), 3 (heal, reach 0.5);
    // 4 a buff with a 5 s cooldown; 5 a buff that costs all the hero's HP.
    static constexpr const char* kSkills = R"([
        {"SkillID": 100, "Actor": "Knight", "SkillTrigger": "Basic", "SkillType": "Damage", "TargetDirection": "Line",
         "SkillTarget": "Range", "CCType": "None", "ConditionRange": 1, "TargetRange": 1},
        {"SkillID": 1, "Actor": "Knight", "SkillTrigger": "Active", "SkillType": "Damage", "TargetDirection": "Line",
         "SkillTarget": "Range", "CCType": "None", "ConditionRange": 2, "Cooltime": 10, "SkillAni": "Skill_Slash"},
        {"SkillID": 2, "Actor": "Knight", "SkillTrigger": "Active", "SkillType": "Damage", "TargetDirection": "Circle",
         "SkillTarget": "Range", "CCType": "None", "ConditionRange": 2, "Cooltime": 10},
        {"SkillID": 3, "Actor": "Knight", "SkillTrigger": "Active", "SkillType": "HPRecover", "TargetDirection": "Self",
         "SkillTarget": "Knight", "CCType": "None", "ConditionRange": 0.5, "Cooltime": 10},
        {"SkillID": 4, "Actor": "Knight", "SkillTrigger": "Buff", "SkillType": "ATKUp", "TargetDirection": "Self",
         "SkillTarget": "Knight", "CCType": "None", "Cooltime": 5, "SkillTime": 3},
        {"SkillID": 5, "Actor": "Knight", "SkillTrigger": "Buff", "SkillType": "ATKUp", "TargetDirection": "Self",
         "SkillTarget": "Knight", "CCType": "None", "Cooltime": 5, "SkillTime": 3, "ConditionCostHP": 100}])";
    // With HP at 100 and HPPer at 100 percent the hero has 100 HP, the number the health tests
    // count down from. The other percent rows are at 100 as well and change nothing until a test
    // sets them.
    static constexpr const char* kStats = R"([
        {"CharStatID": 1, "StatTypeName": "HP", "DataSort": "Value", "StatDefValue": 100},
        {"CharStatID": 2, "StatTypeName": "HPPer", "DataSort": "Percent", "StatDefValue": 100},
        {"CharStatID": 3, "StatTypeName": "MoveSpeed", "DataSort": "Value", "StatDefValue": 3},
        {"CharStatID": 4, "StatTypeName": "MoveSpeedPer", "DataSort": "Percent", "StatDefValue": 100},
        {"CharStatID": 5, "StatTypeName": "ATKSpeed", "DataSort": "Value", "StatDefValue": 1},
        {"CharStatID": 6, "StatTypeName": "ATKSpeedPer", "DataSort": "Percent", "StatDefValue": 100},
        {"CharStatID": 7, "StatTypeName": "ReceiveDamage", "DataSort": "Percent", "StatDefValue": 100}])";
    // One slot, open from level 1, so a deck holds a single skill and the basic attack is what
    // remains when that skill is not ready.
    static constexpr const char* kSlots = R"([{"SkillSlotID": 1, "UnlockCharLv": 1, "CostItemSortTypeName": "Gem"}])";

    /// The hero stands still (its template's test speed is 0), so distances stay exact.
    static constexpr const char* kHeroTemplate = R"(<Object name="PlayerController" position="0 0 0">
        <PlayerController m_myActorType="Knight" testmode="true" testspeed="0"/></Object>)";
    // Carries neither a SkillController nor a CharacterAniController. A test that looks at those
    // has to pass templates of its own for both the hero and the copy.
    static constexpr const char* kCopyTemplate = R"(<Object name="DummySkillPlayer">
        <DummySkillPlayer m_myActorType="Knight"/></Object>)";

    explicit HeroWorld(const char* heroTemplate = kHeroTemplate, const char* copyTemplate = kCopyTemplate,
                       const char* statRows = kStats) {
        // The folder becomes the root for packages before anything asks for a template. The two
        // templates written below must be in place by the time PlayerManager makes the hero.
        AssetBundleManager::Install(*app, folder.root);
        engine::test::PackageFolder::Entries entries{
            {"PlayerController.xml", engine::test::PackageFolder::Bytes(heroTemplate)},
            {"DummySkillPlayer.xml", engine::test::PackageFolder::Bytes(copyTemplate)}};
        folder.Write("contentresources/ingamecontent", entries);

        // Each text is filed under the name by which its chart asks for it. A chart whose name is
        // not listed here would find no rows.
        ChartTexts texts{
            {SkillLocalChart::kFile, kSkills}, {"CharStat.json", statRows}, {SkillSlotLocalChart::kFile, kSlots}};
        ChartSource source(texts);
        auto stats = std::make_shared<CharStatLocalChart>();
        stats->InitData(source, nullptr);
        auto skills = std::make_shared<SkillLocalChart>();
        skills->InitData(source);
        auto slots = std::make_shared<SkillSlotLocalChart>();
        slots->InitData(source);
        // The charts are registered before the hero exists, since he and his deck draw their
        // stats, skills and slots from them.
        TableManager::Instance()->Register(stats);
        TableManager::Instance()->Register(skills);
        TableManager::Instance()->Register(slots);
        // A plain pointer that owns nothing. It stays good for as long as the table manager keeps
        // the chart registered above.
        skillChart = skills.get();
        // Starts with no stats from the server, so the chart's defaults hold. A test can then set
        // a single value and call ResetPlayer().
        PlayerDataManager::Instance()->SetLoginStatDatas({});
        deck = SkillSlotManager::Instance().GetIfAlive();
        // Answers yes for every skill, so a test can put any row of kSkills into the slot without
        // first giving it to the player.
        deck->links.GetPlayerSkillInfo = [](const SkillData&) { return true; };

        // The last step on purpose of order: templates, charts and the deck's link are all set by
        // now.
        heroes = PlayerManager::Instance().GetIfAlive();
        hero = heroes->GetPlayerController().GetIfAlive();
    }

    /// The deck's one slot holds `skillId` (0: empty), ready at once as when a battle mode starts.
    void Deck(int skillId, bool ready = true) {
        // The order matters: the pages are made from the slot chart, the slot's record is put into
        // them, and only then does the deck read the storage. Calling Deck() again replaces what
        // the slot holds.
        DeckStorage& storage = DeckStorage::Of(*app);
        storage.CreateSkillPages(1, *TableManager::Instance()->GetTableClass<SkillSlotLocalChart>());
        storage.RefreshSkillSlot({SkillSlotInfo_ServerData{7, 1, 1, skillId}});
        deck->InitializeSkillSlot();
        // Without this the skill has to wait out its Cooltime first: skill 4 comes up after 5 s,
        // which is 300 calls of Frames(1).
        if (ready) deck->InitSkill(true);
    }
    // `x` counts from where the hero stands at the time of the call, negative to his left. The
    // monster belongs to the application, and its first report comes with the next frame.
    StandInMonster& Monster(float x) {
        engine::GameObject& object = app->CreateObject("monster");
        object.GetTransform().SetPosition({hero->WorldPosition().x + x, hero->WorldPosition().y, 0.0f});
        return object.AddComponent<StandInMonster>();
    }
    // Sixty frames make one second, so Frames(30) is half a second.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) app->Frame(1.0 / 60.0);
    }
    const SkillData* Skill(int id) const { return skillChart->GetSkillData(id); }
    // Gives -1 while the hero has no skill selected, as on a plain run. No row of kSkills uses
    // that number.
    int SelectedId() const { return hero->SelectSkillData() ? hero->SelectSkillData()->SkillID : -1; }

    // Declared before `app`, so it is destroyed after it: the application never outlives the
    // folder it loads from.
    engine::test::PackageFolder folder;
    std::unique_ptr<engine::Application> app = std::make_unique<engine::Application>();
    const SkillLocalChart* skillChart = nullptr;
    SkillSlotManager* deck = nullptr;
    PlayerManager* heroes = nullptr;
    PlayerController* hero = nullptr;
};

// GoogleTest makes a new object for each TEST_F, so each test gets its own world with the default
// templates. Tests that need other templates build a HeroWorld themselves in a plain TEST.
class HeroFixture : public ::testing::Test, public HeroWorld {};

}  // namespace Varnholt::test
