// The guide's ability draw on the hero's growth dialog, over the shipped charts and layout: an unpromoted
// knight is led to his first promotion before the draw, a promoted one passes over those steps, and the
// marker ends on the page's deed when the dialog opens on the page the step needs.

#include <gtest/gtest.h>

#include "base/zip_archive.h"
#include "battle/dungeons/dungeon_data_manager.h"
#include "data/charts/quest_local_chart.h"
#include "live/guide/guide_manager.h"
#include "live/quest/quest_manager.h"
#include "net/records/server_data.h"
#include "player/player_promo_data_manager.h"
#include "ui/content/battle_hud_fixture.h"
#include "ui/framework/widgets/ui_guide_interactor.h"

namespace Varnholt::guide_ability_steps_test {

constexpr std::string_view kContent = "PlayerStatDialog/View/Window/Frame/Content";
constexpr QuestSubTypeNameEnum kAbility = QuestSubTypeNameEnum::CharPromoAbilityInstall;

class GuideAbilityStepsTest : public test::BattleHudFixture {
protected:
    GuideAbilityStepsTest() {
        // The shipped quest chart, which the growth pages' tables leave out.
        std::optional<base::ZipArchive> archive = base::ZipArchive::Open(
            engine::AssetStore::ContentBesideProgram(engine::ProgramFolder() / "game-tests") / "chart.zip");
        std::optional<std::string> rows = archive ? archive->ReadText(QuestLocalChart::kFile) : std::nullopt;
        EXPECT_TRUE(rows) << "the shipped quest chart";
        auto chart = std::make_shared<QuestLocalChart>();
        chart->InitData(ChartSource(ChartTexts{{QuestLocalChart::kFile, rows.value_or("[]")}}));
        TableManager::Instance()->Register(chart);
        QuestManager::Instance()->GetQuest(0);  // builds the quests from the chart
        // The dialog loaded with the content, before this guide: its steps join it as they would have.
        GuideManager::Instance();
        engine::GameObject* dialog = Global("PlayerStatDialog");
        EXPECT_NE(dialog, nullptr);
        if (dialog)
            for (UIGuideInteractor* step : dialog->GetComponentsInChildren<UIGuideInteractor>(true))
                step->ConnectInteractor();
        DungeonDataManager::Instance()->Records().Farm_Reach_Max_Stage_Id = 12;
    }
    std::string In(std::string_view path) const { return std::string(kContent) + "/" + std::string(path); }
    void Open() {
        app->GetBus().Send(std::string("PlayerStatDialog"), UI::Event::ShowDialogMsg(false));
        Frames(1);
    }
    void Close() { Click("PlayerStatDialog/View/Window/Frame/Close"); }
    /// The marker as the hero button's press leaves it: on the step after the button, the promotion tab.
    void PointAtTheFirstTab() {
        GuideManager& guide = *GuideManager::Instance();
        guide.StartGuideInteractor(kAbility);
        for (int i = 0; i < 8 && guide.FocusedControl() && guide.FocusedControl()->MyStepID < 2; ++i)
            guide.SetNextGuideInterator();
    }
    int FocusedStep() const {
        UIGuideInteractor* focused = GuideManager::Instance()->FocusedControl();
        return focused && focused->MySubType == kAbility ? focused->MyStepID : -1;
    }
};

TEST_F(GuideAbilityStepsTest, AnUnpromotedKnightIsLedToHisFirstPromotionBeforeTheDraw) {
    struct Case {
        int promoStep;
        const char* page;  // the page the dialog was left on
        int focused;       // 2 promotion tab, 3 the Squire's button, 4 ability tab, 5 the draw
    };
    const Case cases[] = {{0, "Training", 2}, {0, "Promo", 3}, {1, "Training", 4}, {1, "Ability", 5}};
    Open();
    Close();
    PlayerInfo_ServerData player;
    player.guide_last_complete_sequence = 23;  // the ability draw is next
    for (const Case& c : cases) {
        PlayerPromoDataManager::Instance()->SetLoginPromoData(c.promoStep, 1);
        Open();
        Click(In(std::string("Tabs/") + c.page));
        Close();
        GuideManager::Instance()->SetCompleteGuideID(&player);
        ASSERT_EQ(GuideManager::Instance()->GetGuideQuestSubTypeNameEnum(), kAbility);
        PointAtTheFirstTab();
        ASSERT_EQ(FocusedStep(), 2);
        Open();
        EXPECT_EQ(FocusedStep(), c.focused) << "promotion step " << c.promoStep << ", left on " << c.page;
        Close();
    }
    // The Squire's button is the step, and a press on it moves the marker on to the ability tab.
    PlayerPromoDataManager::Instance()->SetLoginPromoData(0, 1);
    Open();
    Click(In("Tabs/Promo"));
    Close();
    PointAtTheFirstTab();
    Open();
    ASSERT_EQ(FocusedStep(), 3);
    EXPECT_EQ(&GuideManager::Instance()->FocusedControl()->Owner(),
              Global(In("Pages/Promo/List/Viewport/Content/PromoRow1/Apply")));
    Click(In("Pages/Promo/List/Viewport/Content/PromoRow1/Apply"));
    EXPECT_EQ(FocusedStep(), 4);
}

}  // namespace Varnholt::guide_ability_steps_test
