// The global page's rewards, wallet and profile: the shipped charts and strings loaded into the table
// registry, so that reward icons and cards find their rows and pictures and the panels' texts their
// language; the buttons that raise rewards of every kind and change the wallet that the page's currency
// icons follow; and a full profile of another player.

#include <map>
#include <memory>

#include "app/assets/asset_bundle_manager.h"
#include "app/define.h"
#include "app/messages/profile_messages.h"
#include "base/log.h"
#include "base/zip_archive.h"
#include "data/animation/animation_table_asset.h"
#include "data/animation/attack_animation_table_asset.h"
#include "data/chart_atlas_sprite_source.h"
#include "data/charts/chart_tables.h"
#include "data/content_folder.h"
#include "data/local_string_manager.h"
#include "data/string_local_chart.h"
#include "data/table_manager.h"
#include "drive/global_page.h"
#include "engine/core/application.h"
#include "engine/render/font.h"
#include "player/player_data_manager.h"
#include "ui/global/global_content.h"

namespace Varnholt::Drive {
namespace {

/// Registers the tables the page's rewards, the collections and the wallet read, sharing the whole load.
template <class T>
bool RegisterTableAsset() {
    if (TableManager::Instance()->HasTable<T>()) return true;  // a manager made before loaded it already
    auto bytes = AssetBundleManager::GetAsset<engine::AssetBytes>(T::kPackage, T::kAsset);
    if (!bytes || !*bytes) return false;
    std::string error;
    std::shared_ptr<T> table =
        T::Parse(T::kAsset, std::span<const std::byte>((*bytes)->data(), (*bytes)->size()), error);
    if (!table) base::Error("the animation tables: {}", error);
    return table && TableManager::Instance()->Register(table);
}

template <class... T>
void RegisterCharts(TableManager& registry, const std::shared_ptr<ChartTables>& tables) {
    auto one = [&]<class U>(U*) {
        if (const U* table = tables->Get<U>()) registry.Register(std::shared_ptr<U>(tables, const_cast<U*>(table)));
    };
    (one(static_cast<T*>(nullptr)), ...);
}

LocalizeType ForLanguage(engine::Language language) {
    switch (language) {
        case engine::Language::Korean: return LocalizeType::Korean;
        case engine::Language::Japanese: return LocalizeType::Japanese;
        case engine::Language::TraditionalChinese: return LocalizeType::ChineseTraditional;
        case engine::Language::Portuguese: return LocalizeType::Portuguesa;
        case engine::Language::English: break;
    }
    return LocalizeType::English;
}

// Rewards as replies bring them: item ids (wallet kinds, equipment), skill ids and ally ids of the charts.
const std::vector<ItemResponseInfo_ServerData> kFewItems{{202, 125000}, {201, 300}, {1330, 1}, {302, 40}};
const std::vector<ItemResponseInfo_ServerData> kKindItems{{202, 52000}, {303, 15}};
const std::vector<SkillResponseInfo_ServerData> kKindSkills{{10013, 1, 0}, {10021, 2, 0}, {10009, 1, 0}};
const std::vector<AllyResponseInfo_ServerData> kKindAllies{{3, 1, 0}, {7, 1, 0}};

}  // namespace

bool GlobalPage::LoadTables(engine::Application& app, const std::filesystem::path& contentRoot,
                            engine::Language language) {
    ContentFolder::Provide(app, contentRoot);
    std::string error;
    std::optional<base::ZipArchive> archive = base::ZipArchive::Open(contentRoot / "chart.zip", &error);
    if (!archive) {
        base::Error("the global page has no charts: {}", error);
        return false;
    }
    ChartTexts texts;
    for (const std::string& entry : archive->Entries())
        if (std::optional<std::string> text = archive->ReadText(entry, &error)) texts.emplace(entry, std::move(*text));
    std::map<StatType, double> statBases;
    ChartLoadResult result = LoadCharts(texts, ChartAtlasSpriteSource::Of(app), {&Define::Rules, &statBases});
    if (!result.Ok()) return false;  // logged by the load, naming file and row
    TableManager& registry = *TableManager::Instance();
    RegisterCharts<ItemLocalChart, EquipLocalChart, SkillLocalChart, AllyLocalChart, CharStatLocalChart,
                   CharLvLocalChart, SkillSlotLocalChart, AllySlotLocalChart, EquipSetLocalChart,
                   EquipEnhanceLocalChart, SkillEnhanceLocalChart, AllyEnhanceLocalChart, AllyFriendshipLocalChart,
                   AllyPartyListLocalChart, FarmStageLocalChart, CharTrainingLocalChart, CharEnhanceLocalChart,
                   CharPromoLocalChart, CharPromoStatLocalChart, CharPromoAbilityLocalChart,
                   CharPromoAbilityStatLocalChart, GachaLocalChart, MonsterLocalChart>(
        registry, std::shared_ptr<ChartTables>(std::move(result.tables)));

    auto strings = std::make_shared<StringLocalChart>();
    strings->SetDeviceLocalString();
    if (auto found = texts.find(kStringTableFile); found != texts.end())
        strings->SetLocalData_Json(found->second, kStringTableFile);
    registry.Register(std::move(strings));
    LocalStringManager::Instance()->ChangeLocalize(ForLanguage(language));
    // The in-game content makes the hero when it loads, and he needs his animations.
    registry.LoadAnimationTables();
    return true;
}

void GlobalPage::OnRewardItems() {
    // A gift from another player: the name, markup and all, is shown as it stands.
    GlobalContent::ShowGlobalReward(kFewItems, "Gift from <#FF4040FF>Rook</color>");
}

void GlobalPage::OnRewardKinds() {
    GlobalContent::ShowGlobalReward(kKindItems, kKindSkills, kKindAllies, "Quest rewards");
}

void GlobalPage::OnRewardMany() {
    // A sweep: every wallet kind, equipment of each rarity, skills and allies, more than one row shows.
    std::vector<ItemResponseInfo_ServerData> items{{202, 1250000}, {201, 1200}, {101, 86000}, {302, 250}, {401, 3}};
    for (int id : {1110, 2230, 3330, 4430, 5530, 6630}) items.push_back({id, 1});
    std::vector<SkillResponseInfo_ServerData> skills{{10001, 3, 0}, {10017, 1, 0}, {10024, 1, 0}};
    std::vector<AllyResponseInfo_ServerData> allies{{1, 1, 0}, {5, 2, 0}, {9, 1, 0}, {10, 1, 0}};
    GlobalContent::ShowGlobalReward(items, skills, allies, "Sweep rewards");
}

void GlobalPage::OnGainWallet() {
    // As a reply would set them: whole amounts, which the page's currency icons follow.
    engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
    if (!player) return;
    player->SetGoodsAmount(202, std::max(0.0, player->GetGoodsAmount(202)) + 2500);
    player->SetGoodsAmount(201, std::max(0.0, player->GetGoodsAmount(201)) + 300);
}

void GlobalPage::OnProfile() {
    // As the lookup builds it from a player with every slot of the first decks filled; the name's markup shows.
    Event::ShowOtherPlayerInfoMsg msg;
    OtherUserInfo& user = msg.userInfo;
    user.Uid = 77;
    user.Name = "<#FF4040FF>Rook</color>";
    user.ATK = 1234567;
    user.HP = 98765432;
    int level = 1;
    for (int id : {1110, 2230, 3330, 4430, 5530, 6630}) user.EquipInfo.push_back({id, 1, level++ * 7, false});
    for (int id : {10013, 10021, 10009, 10001, 10017, 10024}) user.SkillInfo.push_back({id, 1, level++});
    for (int id : {1, 3, 5, 7, 9}) user.AllyInfo.push_back({id, 1, 0, 0, level++});
    App().GetBus().Send(msg);
}

bool GlobalPage::LoadAnimationTables() {
    return RegisterTableAsset<AnimationTableAsset>() && RegisterTableAsset<AttackAnimationTableAsset>();
}

}  // namespace Varnholt::Drive
