// Joins the decks and the gacha state to the wallet, the collections and the live services.

#include "player/decks/connect_decks.h"

#include "data/chart_atlas_sprite_source.h"
#include "data/charts/ally_local_chart.h"
#include "data/charts/chart_enums.h"
#include "live/analytics/third_party_log.h"
#include "live/red_dot/red_dot_manager.h"
#include "net/records/server_data.h"
#include "player/ally/ally_data_manager.h"
#include "player/decks/ally_slot_manager.h"
#include "player/decks/deck_storage.h"
#include "player/decks/skill_slot_manager.h"
#include "player/equipment/equip_data_manager.h"
#include "player/gacha/gacha_data_manager.h"
#include "player/item_manager.h"
#include "player/player_data_manager.h"
#include "player/skill/skill_data_manager.h"

namespace Varnholt {

namespace {
// Looks the wallet up on each call instead of keeping a reference, so it may be handed out once
// and still cope with a wallet that has gone. The answer is then 0: with a slot price of 500,
// OnPurchaseOk finds 0 < 500, shows the lack-of-cash notice and sends no purchase.
double Amount(int itemId) {
    engine::Ref<PlayerDataManager> wallet = PlayerDataManager::Instance();
    return wallet ? wallet->GetGoodsAmount(itemId) : 0.0;
}
// Without a wallet the list is dropped silently.
void SetCurrencies(const std::vector<PlayerCurrencyInfo_ServerData>& currencies) {
    if (engine::Ref<PlayerDataManager> wallet = PlayerDataManager::Instance()) wallet->SetCurrencyDatas(currencies);
}
// Serves both decks, since each hands over a SkillData row when it takes a bonus back.
void ReleaseSkill(const SkillData& skill) {
    if (engine::Ref<SkillDataManager> skills = SkillDataManager::Instance()) skills->ReleaseSkillBuff(&skill);
}
// Two things can be absent here, the wallet and the handler that its owner sets on it. Both are
// tested when a mission is reported, so the handler may be set after the decks are connected.
void GuideMission(int questSubType) {
    engine::Ref<PlayerDataManager> wallet = PlayerDataManager::Instance();
    if (wallet && wallet->links.doGuideMission) wallet->links.doGuideMission(questSubType);
}

// Returns a copy, and an empty sprite when the item manager is gone or the lookup yields no engine
// sprite, so the purchase popup can still open without a picture.
engine::Sprite ItemKindSprite(int itemSortType) {
    engine::Ref<ItemManager> items = ItemManager::Instance();
    const engine::Sprite* drawn =
        items ? ChartAtlasSpriteSource::EngineSprite(items->GetItemSprite(static_cast<ItemSortTypeName>(itemSortType)))
              : nullptr;
    return drawn ? *drawn : engine::Sprite{};
}

// Needs a live PlayerDataManager: the stat event and the wallet's links below are reached without
// a null test, which ConnectDecks has already made.
void ConnectWallet(SkillSlotManager& skills, AllySlotManager& allies, GachaDataManager& gacha) {
    // Both decks use the same DeckLinks type, so one loop covers them. The gacha links are a
    // different type and get the same wallet functions separately.
    for (DeckLinks* links : {&skills.links, &allies.links}) {
        links->GetGoodsAmount = &Amount;
        links->SetCurrencyDatas = &SetCurrencies;
        links->DoGuideMission = &GuideMission;
        // The slot purchase shows the price's item.
        links->GetItemSprite = &ItemKindSprite;
    }
    gacha.links.GetGoodsAmount = &Amount;
    gacha.links.SetCurrencyDatas = &SetCurrencies;
    gacha.links.SetItemDatas = [](const std::vector<ItemResponseInfo_ServerData>& items) {
        if (engine::Ref<PlayerDataManager> wallet = PlayerDataManager::Instance()) wallet->SetItemDatas(items);
    };
    // The quest list is only passed through the wallet to whoever set refreshQuests; with no
    // handler there it is ignored.
    gacha.links.RefreshQuestInfo = [](const std::vector<QuestInfo_ServerData>& quests) {
        engine::Ref<PlayerDataManager> wallet = PlayerDataManager::Instance();
        if (wallet && wallet->links.refreshQuests) wallet->links.refreshQuests(quests);
    };

    // The fallback is 1 because this is a ratio; 0 would stand for no cooldown at all.
    skills.links.GetOutPutCoolTimeRatio = [] {
        engine::Ref<PlayerDataManager> player = PlayerDataManager::Instance();
        return player ? static_cast<float>(player->GetOutPutCoolTimeRatio()) : 1.0f;
    };
    // Must stay below the assignment of GetOutPutCoolTimeRatio: until that link is set, the deck
    // can only work with the neutral ratio of 1.
    skills.RefreshCoolTimeRatio(0);
    // The callback captures this handle, not the reference `skills`, because the stat event can
    // fire after the deck manager is destroyed. GetIfAlive then gives null and the event does
    // nothing.
    engine::Ref<SkillSlotManager> deck(skills);
    PlayerDataManager::Instance()->AddStatRefrashEvent(StatType::Cooltime, skills, [deck](double value) {
        if (SkillSlotManager* self = deck.GetIfAlive()) self->RefreshCoolTimeRatio(value);
    });

    // A reference to the wallet's own links, so the assignments below change the manager itself.
    // None of the lambdas capture it.
    PlayerStateLinks& wallet = PlayerDataManager::Instance()->links;
    // The count is read at each call, not stored, so slots opened after this setup are included
    // the next time the wallet asks.
    wallet.openSkillSlotCount = [] { return DeckStorage::Current().SkillDeck().CurrentOpenSlotCount; };
    wallet.openAllySlotCount = [] { return DeckStorage::Current().AllyDeck().CurrentOpenSlotCount; };
    wallet.openNewSkillSlot = [](const KnightInfo_ServerData& knight) {
        if (engine::Ref<SkillSlotManager> s = SkillSlotManager::Instance()) s->OpenNewSkillSlot(&knight);
    };
    wallet.openNewAllySlot = [](const KnightInfo_ServerData& knight) {
        if (engine::Ref<AllySlotManager> a = AllySlotManager::Instance()) a->OpenNewAllySlot(&knight);
    };
    // Null means the skill deck manager is gone, so the caller has to allow for it.
    wallet.defaultSkill = [] {
        engine::Ref<SkillSlotManager> s = SkillSlotManager::Instance();
        return s ? s->DefaultSkill() : nullptr;
    };
}

// Needs a live AllyDataManager for currentAllyPage. The skill and equipment collections aren't
// checked beforehand, so each lambda tests for them itself.
void ConnectCollections(SkillSlotManager& skills, AllySlotManager& allies, GachaDataManager& gacha) {
    // Reduces the lookup to yes or no. A missing collection counts as not owned, which keeps the
    // skill out of the deck.
    skills.links.GetPlayerSkillInfo = [](const SkillData& skill) {
        engine::Ref<SkillDataManager> owned = SkillDataManager::Instance();
        return owned && owned->GetPlayerSkillInfo(&skill) != nullptr;
    };
    skills.links.ApplySkillBuff = [](const SkillData& skill, int stacks) {
        if (engine::Ref<SkillDataManager> owned = SkillDataManager::Instance()) owned->ApplySkillBuff(&skill, stacks);
    };
    skills.links.RemoveStatElementValue = &ReleaseSkill;
    allies.links.RemoveStatElementValue = &ReleaseSkill;
    allies.links.GetPlayerAllyInfo = [](const AllyData& ally) {
        engine::Ref<AllyDataManager> owned = AllyDataManager::Instance();
        return owned && owned->GetPlayerAllyInfo(&ally) != nullptr;
    };
    // The neutral value here is 0, unlike the cooldown ratio's 1, because this is the fraction
    // taken off.
    allies.links.GetCurrentAllyCoolDownRatio = [](const AllyData& ally) {
        engine::Ref<AllyDataManager> owned = AllyDataManager::Instance();
        return owned ? owned->GetCurrentAllyCoolDownRatio(ally) : 0.0f;
    };

    // The parties count over the ally deck's current page, and a change of it recounts them.
    DeckStorage::Current().RefreshPartyActivationStat = [] {
        // The recount comes before the UI refresh so that the refresh can show its result.
        if (engine::Ref<AllyDataManager> owned = AllyDataManager::Instance()) {
            owned->RefreshPartyActivationStat();
            owned->RefreshActivePartyUI();
        }
    };
    AllyDataManager::Instance()->currentAllyPage = []() -> std::optional<std::vector<int>> {
        const DeckPages::SlotMap* page = DeckStorage::Current().GetCurrentAllySlot();
        // No current page is reported as nullopt, which differs from a page that exists but has no
        // slots and gives an empty list.
        if (!page) return std::nullopt;
        std::vector<int> ids;
        // Ids come in slot order and empty slots stay in as 0: a page of {1: 7, 2: 0, 3: 9} gives
        // 7, 0, 9. The list is a copy, so later deck changes don't alter it.
        for (const auto& [slot, id] : *page) ids.push_back(id);
        return ids;
    };

    gacha.links.RefreshEquipInfo = [](const std::vector<EquipDataInfo_ServerData>& list) {
        if (engine::Ref<EquipDataManager> owned = EquipDataManager::Instance()) owned->RefreshEquipInfo(list);
    };
    gacha.links.RefreshSkillDataInfo = [](const std::vector<SkillInfo_ServerData>& list) {
        if (engine::Ref<SkillDataManager> owned = SkillDataManager::Instance()) owned->RefreshSkillDataInfo(list);
    };
    gacha.links.RefreshAllyDataInfo = [](const std::vector<AllyInfo_ServerData>& list) {
        if (engine::Ref<AllyDataManager> owned = AllyDataManager::Instance()) owned->RefreshAllyDataInfo(list);
    };
    gacha.links.GetEquipCount = [](int id) {
        engine::Ref<EquipDataManager> owned = EquipDataManager::Instance();
        return owned ? owned->GetEquipCount(id) : 0;
    };
    gacha.links.GetSkillCount = [](int id) {
        engine::Ref<SkillDataManager> owned = SkillDataManager::Instance();
        return owned ? owned->GetPlayerSkillCount(id) : 0;
    };
    // Unlike the equipment and skill counts, this one goes by chart row, so the id is resolved
    // first. An id without a row counts as 0.
    gacha.links.GetAllyCount = [](int id) {
        engine::Ref<AllyDataManager> owned = AllyDataManager::Instance();
        const AllyLocalChart* chart = TableManager::Instance()->Shared<AllyLocalChart>().get();
        const AllyData* row = chart ? chart->GetAllyData(id) : nullptr;
        return owned && row ? owned->GetPlayerAllyCount(row) : 0;
    };
}

void ConnectLiveServices(GachaDataManager& gacha) {
    // The entry travels as a plain int and becomes a ContentDetailList only here.
    gacha.links.SetRedDot = [](int entry, bool on) {
        engine::Ref<RedDotManager> badges = RedDotManager::Instance();
        if (!badges) return;
        if (on)
            badges->ShowRedDot(static_cast<ContentDetailList>(entry));
        else
            badges->HideRedDot(static_cast<ContentDetailList>(entry));
    };
    gacha.links.SendAdGachaEvent = [] { ThirdPartyLog::Instance()->SendAdGachaEvent(); };
    gacha.links.SendLog_GachaEvent = [](const GachaLogEvent& e) {
        // The values are passed by position, so a change to the order of either side has to be
        // made on both.
        ThirdPartyLog::Instance()->SendLog_GachaEvent(e.type, e.gacha_lv, e.instance, e.count, e.skip_flag, e.used_type,
                                                      e.reward_type, e.former_quan, e.used_quan, e.keep_quan,
                                                      e.before_quan, e.reward_quan, e.after_quan);
    };
    gacha.links.SendLog_Gacha_BonusEvent = [](const GachaBonusLogEvent& e) {
        // The level comes before the type here, while the gacha event above starts with the type.
        ThirdPartyLog::Instance()->SendLog_Gacha_BonusEvent(e.gacha_lv, e.type, e.reward_type, e.before_quan,
                                                            e.reward_quan, e.after_quan);
    };
    // The promotion and the skill combine report themselves to analytics after their reply is applied.
    PlayerDataManager::Instance()->links.sendPromoLog = [](int usedType, double former, double used, double keep) {
        if (engine::Ref<ThirdPartyLog> sink = ThirdPartyLog::Instance())
            sink->SendLog_Char_PromoEvent(usedType, former, used, keep);
    };
    // The link is stored on the collection itself, so the collection must exist at this moment; if
    // it doesn't, no handler is set and the step is skipped.
    if (engine::Ref<SkillDataManager> skills = SkillDataManager::Instance())
        skills->links.sendSkillMixLog = [](const SkillMixLog& log) {
            if (engine::Ref<ThirdPartyLog> sink = ThirdPartyLog::Instance())
                sink->SendLog_Skill_MixEvent(log.rarity, log.usedTypes, log.formerQuan, log.usedQuan, log.keepQuan,
                                             log.rewardTypes, log.beforeQuan, log.rewardQuan, log.afterQuan);
        };
}
}  // namespace

// Every manager that the three steps use without a null test is checked before the first link is
// set, so a failure leaves nothing half connected. The decks then keep the neutral answers of
// their unset links.
void ConnectDecks() {
    engine::Ref<SkillSlotManager> skills = SkillSlotManager::Instance();
    engine::Ref<AllySlotManager> allies = AllySlotManager::Instance();
    engine::Ref<GachaDataManager> gacha = GachaDataManager::Instance();
    if (!skills || !allies || !gacha || !PlayerDataManager::Instance() || !AllyDataManager::Instance()) {
        base::Error("the decks can't be connected: a manager of the player's state is gone");
        return;
    }
    ConnectWallet(*skills, *allies, *gacha);
    ConnectCollections(*skills, *allies, *gacha);
    // Takes only the gacha state; the wallet and the skill collection, which also get log handlers
    // there, are fetched through their instances.
    ConnectLiveServices(*gacha);
}

}  // namespace Varnholt
