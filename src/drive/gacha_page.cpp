// The scenario driver's `gacha` scene: the draw dialog over the shipped charts and strings for a player
// with gems to spend, whose draws a small stand-in answers here, so that a played test draws, reveals,
// skips, draws by itself and browses the lists. The stand-in picks each card by the chart's weights from
// a seeded source, counts the type's draws and levels, and takes the price from the wallet, as the game
// server does; its announcements of rare cards appear in a line at the top.

#include <array>
#include <regex>

#include "app/assets/asset_bundle_manager.h"
#include "app/define.h"
#include "base/json_record.h"
#include "base/log.h"
#include "base/random.h"
#include "data/charts/gacha_rows.h"
#include "data/local_string_manager.h"
#include "drive/dialog_page_start.h"
#include "drive/global_page.h"
#include "drive/scene_registry.h"
#include "engine/assets/asset_store.h"
#include "engine/core/component.h"
#include "engine/host/host.h"
#include "engine/host/program_folder.h"
#include "engine/platform/in_process_http_client.h"
#include "engine/render/window.h"
#include "engine/templates/template_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "net/orv_server_manager.h"
#include "net/records/growth_records.h"
#include "player/decks/connect_decks.h"
#include "player/gacha/gacha_data_manager.h"
#include "player/gacha/gacha_dialog_links.h"
#include "player/player_data_manager.h"
#include "ui/framework/aos_back_btn_manager.h"
#include "ui/framework/i_dialog.h"
#include "ui/framework/ui_manager.h"
#include "ui/global/global_content.h"

namespace Varnholt::Drive {
namespace {

constexpr std::string_view kThemePackage = "ContentResources/GlobalContent";
constexpr std::string_view kDialog = "GachaDialog";
constexpr int kGem = 201;
constexpr double kStartGems = 12000;

/// Answers the three draw paths for the page, and keeps what the server would keep.
class GachaPageServer {
public:
    engine::HttpResult Answer(const engine::HttpRequest& request) {
        engine::HttpResult result;
        result.outcome = engine::HttpOutcome::Response;
        result.status = 200;
        std::smatch found;
        const int costId = std::regex_search(request.body, found, std::regex(R"re("gacha_cost_id"\s*:\s*(\d+))re"))
                               ? std::stoi(found[1].str())
                               : 0;
        const GachaCostData* cost = FindCost(costId);
        if (!cost) {
            result.body = R"({"error_code":1,"error_message":"no such price"})";
            return result;
        }
        if (request.url.find("gacha-skill") != std::string::npos)
            result.body = base::ToJson(Draw<GachaSkillResponse>(*cost, &GachaSkillResponse::pick_skill_list,
                                                                GachaDataManager::Instance()->GetGachaSkillDatas()));
        else if (request.url.find("gacha-ally") != std::string::npos)
            result.body = base::ToJson(Draw<GachaAllyResponse>(*cost, &GachaAllyResponse::pick_ally_list,
                                                               GachaDataManager::Instance()->GetGachaAllyDatas()));
        else
            result.body = base::ToJson(Draw<GachaEquipResponse>(*cost, &GachaEquipResponse::pick_equip_list,
                                                                GachaDataManager::Instance()->GetGachaEquipDatas()));
        return result;
    }

private:
    static const GachaCostData* FindCost(int id) {
        for (GachaTypeName type :
             {GachaTypeName::Sword, GachaTypeName::Armor, GachaTypeName::Helmet, GachaTypeName::Gloves,
              GachaTypeName::Shoes, GachaTypeName::Ring, GachaTypeName::Skill, GachaTypeName::Ally})
            if (const GachaTypeDataGroup* group = GachaDataManager::Instance()->GetGachaTypeDataGroup(type))
                for (const GachaCostData* row : group->GachaCostDatas)
                    if (row && row->GachaCostID == id) return row;
        return nullptr;
    }

    template <class Reply, class Row>
    Reply Draw(const GachaCostData& cost, std::vector<Row> Reply::*picks, const std::vector<Row>& table) {
        Reply reply;
        PlayerGachaInfo_ServerData& state = m_states[cost.GachaTypeEnum];
        state.gacha_type = cost.GachaTypeEnum;
        if (state.gacha_level == 0) state.gacha_level = 1;
        const GachaTypeDataGroup* group = GachaDataManager::Instance()->GetGachaTypeDataGroup(cost.GachaTypeEnum);
        for (int card = 0; card < cost.GachaCount; ++card) {
            std::vector<const Row*> rows;
            int total = 0;
            for (const Row& row : table)
                if (row.GachaTypeEnum == cost.GachaTypeEnum && row.GachaLv == state.gacha_level) {
                    rows.push_back(&row);
                    total += row.AcquiredRate;
                }
            if (total <= 0) break;
            int roll = m_random.Range(0, total);
            for (const Row* row : rows) {
                roll -= row->AcquiredRate;
                if (roll < 0) {
                    (reply.*picks).push_back(*row);
                    break;
                }
            }
            ++state.gacha_count;
            // A level ends at its total; its reward then waits to be claimed.
            if (group)
                for (const GachaLvData* level : group->GachaLvDatas)
                    if (level->GachaLv == state.gacha_level && state.gacha_count >= level->GachaAccumCount &&
                        level->GachaAccumCount > 0) {
                        const bool hasNext =
                            std::any_of(group->GachaLvDatas.begin(), group->GachaLvDatas.end(),
                                        [&](const GachaLvData* r) { return r->GachaLv == level->GachaLv + 1; });
                        if (level->RewardItemID != 0)
                            reply.player_gacha_reward_list.push_back(
                                {.gacha_type = cost.GachaTypeEnum, .gacha_level = level->GachaLv});
                        if (hasNext) ++state.gacha_level;
                        break;
                    }
        }
        reply.player_gacha_list.push_back(state);
        if (cost.CostTypeNameEnum == CostTypeName::Item) {
            const double left =
                PlayerDataManager::Instance()->GetGoodsAmount(cost.CostItemSortTypeEnum) - cost.CostItemCount;
            reply.currency_list.push_back({0, cost.CostItemSortTypeEnum, left});
        }
        return reply;
    }

    base::SeededRandom m_random{20261229};
    std::map<int, PlayerGachaInfo_ServerData> m_states;
};

constexpr std::array<LocalizeType, 5> kLanguages = {LocalizeType::English, LocalizeType::Japanese,
                                                    LocalizeType::ChineseTraditional, LocalizeType::Korean,
                                                    LocalizeType::Portuguesa};

/// Keeps the stand-in answering, shows the last announcement and steps through the languages.
class GachaPage : public engine::Component {
public:
    std::shared_ptr<engine::InProcessHttpClient> http;

    void Update() override {
        if (http) http->Poll();
    }
    void OnLanguage() {
        m_language = (m_language + 1) % static_cast<int>(kLanguages.size());
        LocalStringManager::Instance()->ChangeLocalize(kLanguages[static_cast<std::size_t>(m_language)]);
    }

    /// The global content first (rarity colours, element signs, the busy overlay), then the dialog.
    engine::Routine Enter() {
        engine::Routine contents = EnterGameContents({});
        co_await contents;
        UIManager::Instance()->Load(std::string(kDialog), "InGameContent", [](engine::GameObject& made) {
            auto* dialog = made.GetComponent<IDialog>();
            if (!dialog || !dialog->Load()) return;
            // As the main menu does: a close action for the back key, then the dialog, both by its name.
            engine::Application& app = made.App();
            AOSBackBtnManager::Instance()->EnterBackBtnAction(
                [&app] { app.GetBus().Send(kDialog, UI::Event::HideDialogMsg(false)); });
            app.GetBus().Send(kDialog, UI::Event::ShowDialogMsg(false));
        });
    }

private:
    int m_language = 0;
};

void BuildGacha(SceneContext& context) {
    UIManager* ui = StartDialogPage(context, "gacha page");
    if (!ui) return;
    UIManager& manager = *ui;
    engine::Application& app = context.host.App();
    engine::TemplateLoader* loader = engine::TemplateLoader::Of(app);
    ConnectDecks();
    PlayerDataManager::Instance()->SetGoodsAmount(kGem, kStartGems);
    // A signed-in player, as the login leaves one, so that draws are sent.
    engine::Ref<OrvServerManager> session = OrvServerManager::Instance();
    session->playerInfoData.emplace();
    session->playerInfoData->player_uid = 1;
    session->knight.emplace();
    session->knight->char_uid = 1;
    // A server clock past every ad limit, so that the ad draws are ready.
    session->SetServerTimeStamp("1798502400");

    engine::GameObject& pageObject = manager.screenCanvasContent->CreateChild("GachaPage");
    pageObject.SetSiblingIndex(0);
    auto& page = pageObject.AddComponent<GachaPage>();
    auto server = std::make_shared<GachaPageServer>();
    page.http = std::make_shared<engine::InProcessHttpClient>(
        [server](const engine::HttpRequest& request) { return server->Answer(request); });
    app.ProvideService<engine::HttpClient>(page.http);

    engine::GameObject* top = manager.screenCanvasGlobalContent.GetIfAlive();
    engine::GameObject& line = (top ? *top : pageObject).CreateChild("ChatLine");
    auto& lineRect = line.AddComponent<engine::UIRect>();
    lineRect.SetAnchors({0, 1}, {1, 1});
    lineRect.SetOffsets({200, -36}, {-16, -4});
    auto& label = line.AddComponent<engine::Label>();
    label.SetLook("caption");
    // The page's own control above the dialog, in the free strip at the top: the language, as the
    // settings would change it.
    if (engine::GameObject* language =
            loader->Instantiate(kThemePackage, "BlueButton", top ? top : &pageObject, {{"text", "Language"}})) {
        language->SetName("Language");
        if (auto* rect = language->GetComponent<engine::UIRect>()) {
            rect->SetAnchors({0, 1}, {0, 1});
            rect->SetPivot({0, 1});
            rect->SetPosition({8, -2});
            rect->SetSizeDelta({176, 44});
        }
        if (auto* button = language->GetComponent<engine::Button>()) button->onClick.Add(&page, &GachaPage::OnLanguage);
    }

    auto links = std::make_shared<GachaDialogLinks>(app);
    engine::Ref<engine::Label> chat(&label);
    links->SendSystemMessage = [chat](const std::string& text) {
        if (engine::Label* shown = chat.GetIfAlive()) shown->SetText(text);
    };
    app.ProvideService(links);
    // As for a player who owns the ad-free pack: an ad draw's reward is granted at once.
    Define::IsAdFree = true;

    page.StartRoutine(page.Enter());
}

const SceneRegistration kGacha{"gacha", &BuildGacha};

}  // namespace
}  // namespace Varnholt::Drive
