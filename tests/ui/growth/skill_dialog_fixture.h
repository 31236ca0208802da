#pragma once
// The skill and ally screens over the shipped layout and charts, built afresh for a test once the knight's
// collections and decks are set, with the requests of the collections caught rather than sent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/messages/global_ui_messages.h"
#include "data/charts/ally_slot_local_chart.h"
#include "data/charts/skill_slot_local_chart.h"
#include "data/table_manager.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "net/records/growth_records.h"
#include "player/ally/ally_data_manager.h"
#include "player/decks/ally_slot_manager.h"
#include "player/decks/connect_decks.h"
#include "player/decks/deck_storage.h"
#include "player/decks/skill_slot_manager.h"
#include "player/skill/skill_data_manager.h"
#include "ui/content/battle_hud_fixture.h"

namespace Varnholt::test {

class SkillDialogFixture : public BattleHudFixture {
protected:
    SkillDialogFixture() {
        ConnectDecks();
        SkillDataManager::Instance()->sendCombine = [this](int rarity, const std::vector<int>& ids, auto reply) {
            combines.push_back({rarity, ids});
            pendingCombine = reply;
        };
        SkillDataManager::Instance()->sendEnhance = [this](int id, int, auto) { enhanced.push_back(id); };
        AllyDataManager::Instance()->sendPartyReward = [this](int id, auto) { partyRewards.push_back(id); };
        app->GetBus().AddListener<Event::GlobalNoticeMsg>(
            {}, *Global("DungeonNoticeDialog"),
            [this](const Event::GlobalNoticeMsg& msg) { notices.push_back(msg.NoticeString); });
    }
    ~SkillDialogFixture() override {
        for (engine::GameObject* view : m_views) view->Destroy();
    }

    static void OwnSkills(const std::vector<SkillInfo_ServerData>& skills) {
        SkillDataManager::Instance()->RefreshSkillDataInfo(skills);
    }
    static void OwnAllies(const std::vector<AllyInfo_ServerData>& allies) {
        AllyDataManager::Instance()->RefreshAllyDataInfo(allies);
    }
    /// Three skill slots and two ally slots open, stored as the login stores them (before the screens load).
    void StoreDecks(const std::vector<SkillSlotInfo_ServerData>& skills,
                    const std::vector<AllySlotInfo_ServerData>& allies) {
        DeckStorage& decks = DeckStorage::Of(*app);
        decks.CreateSkillPages(3, *TableManager::Instance()->GetTableClass<SkillSlotLocalChart>());
        decks.RefreshSkillSlot(skills);
        decks.CreateAllyPages(2, *TableManager::Instance()->GetTableClass<AllySlotLocalChart>());
        decks.RefreshAllySlot(allies);
        AllyDataManager::Instance()->RefreshPartyActivationStat();
    }
    /// The decks built over the stored pages, as the in-game content does once its screens listen.
    void BuildDecks() {
        SkillSlotManager::Instance()->InitializeSkillSlot();
        AllySlotManager::Instance()->InitializeAllySlot();
        Frames(1);
    }

    /// A screen built from the shipped layout now, loaded and entered, listening before the decks are built.
    template <class Dialog>
    Dialog& Make(std::string_view name) {
        engine::GameObject* made = engine::TemplateLoader::Of(*app)->Instantiate(
            "ContentResources/InGameContent", name, manager->screenCanvasContent.GetIfAlive());
        EXPECT_NE(made, nullptr);
        m_views.push_back(made);
        auto* dialog = made->GetComponent<Dialog>();
        EXPECT_TRUE(dialog->TestLoad());
        dialog->EnterDialog(false);
        Frames(1);
        return *dialog;
    }

    static const SkillData* Skill(int id) { return SkillDataManager::Instance()->GetSkillData(id); }
    static const AllyData* Ally(int id) { return AllyDataManager::Instance()->GetAllyData(id); }
    static bool On(const engine::GameObject* object) { return object && object->ActiveInHierarchy(); }
    template <class T>
    static bool On(const engine::Ref<T>& part) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return part.GetIfAlive() && part->ActiveInHierarchy();
        else
            return part.GetIfAlive() && part->Owner().ActiveInHierarchy();
    }
    static std::string Of(const engine::Ref<engine::Label>& label) {
        return label.GetIfAlive() ? label.GetIfAlive()->Text() : "<none>";
    }
    static glm::vec4 ColourOf(const engine::Ref<engine::Image>& image) {
        return image.GetIfAlive() ? image.GetIfAlive()->colour : glm::vec4(-1.0f);
    }

    struct Combine {
        int rarity;
        std::vector<int> ids;
    };
    std::vector<Combine> combines;
    std::function<void(SkillCombineResponse)> pendingCombine;
    std::vector<int> enhanced;
    std::vector<int> partyRewards;
    std::vector<std::string> notices;

private:
    std::vector<engine::GameObject*> m_views;
};

}  // namespace Varnholt::test
