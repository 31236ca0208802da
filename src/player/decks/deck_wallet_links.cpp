/*
 * Fills the callback members of the wallet, both decks and the gacha state, so that they exchange
 * amounts, stats and slot counts through plain functions. The callbacks look their manager up or
 * check that it is alive when they run, and a missing one gives a neutral result, such as an
 * amount of 0. The cooldown ratio link has to be set before the first refresh, which reads through
 * it.
 */
#include "player/decks/deck_wallet_links.h"

#include "data/charts/chart_enums.h"
#include "net/records/server_data.h"
#include "player/decks/ally_slot_manager.h"
#include "player/decks/deck_storage.h"
#include "player/decks/skill_slot_manager.h"
#include "player/gacha/gacha_data_manager.h"
#include "player/player_data_manager.h"

namespace Varnholt {

namespace {
double Amount(int itemId) {
    engine::Ref<PlayerDataManager> wallet = PlayerDataManager::Instance();
    return wallet ? wallet->GetGoodsAmount(itemId) : 0.0;
}
void SetCurrencies(const std::vector<PlayerCurrencyInfo_ServerData>& currencies) {
    if (engine::Ref<PlayerDataManager> wallet = PlayerDataManager::Instance()) wallet->SetCurrencyDatas(currencies);
}
}  // namespace

void ConnectDecksToWallet() {
    engine::Ref<PlayerDataManager> wallet = PlayerDataManager::Instance();
    engine::Ref<SkillSlotManager> skills = SkillSlotManager::Instance();
    engine::Ref<AllySlotManager> allies = AllySlotManager::Instance();
    engine::Ref<GachaDataManager> gacha = GachaDataManager::Instance();
    // All or nothing: with one manager missing no link is set, and another call is needed once all
    // four exist.
    if (!wallet || !skills || !allies || !gacha) return;

    for (DeckLinks* links : {&skills->links, &allies->links}) {
        links->GetGoodsAmount = &Amount;
        links->SetCurrencyDatas = &SetCurrencies;
    }
    gacha->links.GetGoodsAmount = &Amount;
    gacha->links.SetCurrencyDatas = &SetCurrencies;

    skills->links.GetOutPutCoolTimeRatio = [] {
        engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
        // Without a player the ratio is 1, which leaves the chart cooldowns unscaled.
        return player ? static_cast<float>(player->GetOutPutCoolTimeRatio()) : 1.0f;
    };
    skills->RefreshCoolTimeRatio(0);
    engine::Ref<SkillSlotManager> deck = skills;
    wallet->AddStatRefrashEvent(StatType::Cooltime, *skills, [deck](double value) {
        // RefreshCoolTimeRatio ignores the value passed in; the event just makes it read the ratio
        // again through the link.
        if (SkillSlotManager* self = deck.GetIfAlive()) self->RefreshCoolTimeRatio(value);
    });

    // Read at call time, so slots opened later are counted.
    wallet->links.openSkillSlotCount = [] { return DeckStorage::Current().SkillDeck().CurrentOpenSlotCount; };
    wallet->links.openAllySlotCount = [] { return DeckStorage::Current().AllyDeck().CurrentOpenSlotCount; };
    wallet->links.openNewSkillSlot = [](const KnightInfo_ServerData& knight) {
        if (engine::Ref<SkillSlotManager> s = SkillSlotManager::Instance()) s->OpenNewSkillSlot(&knight);
    };
    wallet->links.openNewAllySlot = [](const KnightInfo_ServerData& knight) {
        if (engine::Ref<AllySlotManager> a = AllySlotManager::Instance()) a->OpenNewAllySlot(&knight);
    };
    wallet->links.defaultSkill = [] {
        engine::Ref<SkillSlotManager> s = SkillSlotManager::Instance();
        return s ? s->DefaultSkill() : nullptr;
    };
}

}  // namespace Varnholt
