#pragma once
// The game server's client: posts JSON requests and hands each parsed reply to its callback, keeps
// the session's bearer token, the server clock and the daily reset, and ends the app when the server
// or the battle results can no longer be trusted.
//
//   engine::Ref<OrvServerManager> server = OrvServerManager::Instance();
//   server->SendWebRequest<GachaEquipResponse>(server->Url(OrvServer_Define::API_Gacha_Equip),
//                                              base::ToJson(request), [](GachaEquipResponse reply) { ... });
//
// A callback runs at most once, on the main thread, in a later frame than the send: a connection error
// is sent again, HTTP 401 starts the forced quit and answers nothing, and any other HTTP error or a reply
// that does not read is logged and answered with a failure (DroppedRequestErrorCode), so that no caller
// waits for ever. Requests whose body carries a top-level `retry_count`
// (the battle finishes) also time out after 2 s and are sent again, three sends in all.

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "app/messages/login_messages.h"
#include "app/singletons/mono_singleton.h"
#include "base/json_record.h"
#include "base/log.h"
#include "base/ordered_map.h"
#include "engine/core/event.h"
#include "engine/core/guarded.h"
#include "engine/core/routine.h"
#include "net/orv_server_define.h"
#include "net/orv_server_links.h"
#include "net/records/account_records.h"
#include "net/records/battle_records.h"
#include "net/records/growth_records.h"
#include "net/records/live_records.h"
#include "net/request_log_text.h"
#include "sdk/platform/game_platform.h"

namespace Varnholt {

/// The login snapshot lists (`currency_list`, `knight_stat_list`, ...) are members through LoginSnapshot,
/// kept until the chart data load hands them over.
class OrvServerManager : public MonoSingleton<OrvServerManager>, public LoginSnapshot {
public:
    template <class T>
    using Callback = std::function<void(T)>;

    // ---- Transport -------------------------------------------------------------------------------

    /// Gives the request a send id and starts its routine, whose first step sends it at once.
    /// Nothing is sent once the forced quit has begun.
    template <class T>
    void SendWebRequest(std::string URL, std::string json, Callback<T> onComplete);
    /// One send of a request id: the routine that sends, follows and completes it.
    template <class T>
    engine::Routine PlayWebRequest_Post(std::string URL, std::string json, Callback<T> onComplete,
                                        std::int64_t myProtocalID);
    /// The plain GET twin: no send id, no re-send, no forced quit; only the server time is applied.
    template <class T>
    engine::Routine PlayWebRequest_Get(std::string URL, Callback<T> onComplete);

    /// The full address of an endpoint path (valid once the client is alive).
    std::string Url(std::string_view path) const { return m_serverURL + std::string(path); }
    /// The base address with the port filled in, ending in a slash.
    const std::string& ServerURL() const { return m_serverURL; }
    /// The Authorization header the requests carry; empty before a sign-in.
    const std::string& AuthorizationHeader() const { return m_postHeader_Authorization_Value; }

    /// Keeps the chart version that a reply reported and logs a change once the charts are in use.
    void CheckChartVersion(std::optional<std::string_view> chartversion);

    // ---- Forced quit -----------------------------------------------------------------------------

    /// Counts down five seconds in the check dialog, then quits. Once only, shared with the update quit.
    void PlayForceRelease();
    /// Shows the need-update dialog, then quits after five seconds.
    void PlayForceRelease_Update();
    /// True once a forced quit or update has begun.
    bool IsForceReleasing() const { return m_doForceRelease; }

    // ---- Server clock, daily reset and play time -------------------------------------------------

    void SetServerUTCTimeStamp(std::optional<std::string_view> serverUTCTimeStamp);
    void SetServerTimeStamp(std::optional<std::string_view> serverTimeStamp);
    void SetLastRecvTime(std::optional<std::string_view> serverTimeStamp);
    /// Sets the next daily reset to the first local midnight after `serverTime`.
    void SetServer_Init_TimeStamp(double serverTime);
    /// Stores the time text as the last on-line time.
    void SetSaveLastOnLineTime(std::string_view serverTimeStamp);
    /// Moves the clocks and the play-time counters on by the frame's scaled time.
    void AddTimeStampValue();
    void SetDailyPlayTime();
    void SetRepeatPlayTime();
    /// Asks the server for its time with a plain GET on the base address.
    void CheckTimeStamp(Callback<ServerJustGet> callback);

    double Server_TimeStamp() const { return m_server_TimeStamp; }
    double Server_Utc_TimeStamp() const { return m_server_Utc_TimeStamp; }
    double Server_DailyInit_TimeStamp() const { return m_server_DailyInit_TimeStamp; }
    double DailyStartTime() const { return m_dailyStartTime; }
    double DailyPlayTime() const { return m_dailyPlayTime; }
    void SetDailyPlayTime(double seconds) { m_dailyPlayTime = seconds; }
    double RepeatPlayTime() const { return m_repeatPlayTime; }
    void SetRepeatPlayTime(double seconds) { m_repeatPlayTime = seconds; }

    /// The daily reset: handlers get the reset time that was just passed.
    engine::Event<double> OnRefreshInitServer;

    /// Once set, every reply's server time is stored as the last on-line time (the battle side sets it).
    bool m_saveLastOnLineTime = false;
    /// The run's first reply: its server time, and the last on-line time stored by the previous run
    /// (-1 for none). The battle side reads these for the offline reward.
    double ApplicationStartTime = -1;
    double LastOnLineTime = -1;
    bool SavedApplicationStartTime = false;
    /// Read once at start from the saved play-time keys.
    double PrevDailyPlayTime = 0;
    double PrevDailyPlayInitTimeStamp = 0;
    double PrevRepeatPlayTime = 0;

    // ---- Sign-in chain and session -----------------------------------------------------------------

    /// Starts sign-in once the platform has signed the user in: player-auth, then login, or account and
    /// knight creation first for a new player.
    void API_Player_AuthRequest(const PlatformUser& user);
    void API_Player_AuthResponse(PlayerAuthResponse reply);
    /// Creates the account and the knight, waits for both, hands the push choices on and logs in.
    engine::Routine CreateAccount();
    void API_Player_Knight_CreateRequest(Callback<PlayerKnightCreateResponse> callback);
    void API_Login_Request();
    void API_LoginResponse(LoginResponse reply);
    /// Ends the nickname step after a successful player-set-name; no second login is made.
    void CompletePlayerNickName(PlayerSetNameResponse reply);
    /// Leaves the account (after the platform account was deleted); the caller starts the forced quit.
    void API_Player_LeaveRequest();
    void API_Player_LeaveResponse(PlayerLeaveResponse reply);
    /// The way to a login for a player without a selected knight: knight-create, player-get-all,
    /// knight-get-all, login. Both forms of the knight query enter it while no knight is selected.
    void API_Knight_CreateRequest();
    void API_Knight_CreateResponse(KnightCreateResponse reply);
    void API_Player_Get_AllRequest();
    void API_Player_Get_AllResponse(PlayerGetAllResponse reply);
    void API_Knight_Get_AllRequest();
    void API_Knight_Get_AllRequest(Callback<KnightGetAllResponse> callback);
    void API_Knight_Get_AllResponse(KnightGetAllResponse reply);
    /// Account creation without a knight; nothing in the game uses it.
    void API_Player_CreateRequest(Callback<PlayerCreateResponse> callback);
    void API_Player_CreateResponse(PlayerCreateResponse reply);

    /// "Bearer " followed by the token (an empty token still gives the header).
    void SetAuthorizationToken(std::string_view token);
    /// Keeps the player record and derives the uid text, the stagger and the creation time.
    void SetPlayerInfoData(const PlayerInfo_ServerData& record);

    /// True outside Product builds; requests carry it as `is_cheat`.
    bool IsCheatState() const;
    /// 0 and "" before a sign-in.
    int GetPlayerUid() const { return playerInfoData ? playerInfoData->player_uid : 0; }
    std::string GetPlayerName() const { return playerInfoData ? playerInfoData->player_name : std::string(); }
    /// The player's creation time as UTC text "yyyy-MM-dd HH:mm:ss".
    const std::string& CreateAtTime() const { return m_createAtTime; }

    /// The signed-in player and the knight; none until a reply brings them.
    std::optional<PlayerInfo_ServerData> playerInfoData;
    std::optional<KnightInfo_ServerData> knight;
    /// The player uid in decimal, and its last digit: the stagger in seconds of the daily re-login,
    /// the access-time heartbeat and the mail refresh.
    std::string PlayerUID_Str;
    int Player10RotationAddSecond = 0;

    // The sign-in chain's cached request records, refilled by every send.
    LoginRequest loginRequest;
    KnightCreateRequest knightCreateRequest;
    KnightGetAllRequest knightGetAllRequest;
    PlayerGetAllRequest playerGetAllRequest;

    // ---- Transport state -------------------------------------------------------------------------

    /// Time-out of a re-sendable request, by how often it has been sent again.
    std::vector<float> m_timeoutWaitTime;

    // ==== Endpoint senders and their cached request records ========================================
    // One sender per endpoint, named API_<Area>_<Action>Request, and the cached request record that
    // it refills before every send. The sign-in chain's senders are declared with the session above.
    // Bodies: src/net/senders/, one file an area. Every sender fills its record in full, so nothing
    // carries over from an earlier send, and hands the text to SendWebRequest. A sender that needs the
    // player record (or, for those that address the knight, the knight record) before a reply brought
    // it logs an error and sends nothing.

    /// Reward ids rolled since the last upload, with how often each was rolled, in the order first rolled.
    using FarmRewardQueue = base::OrderedMap<std::string, int>;
    using AllyKillCounts = std::vector<PlayerAllyFriendshipCount>;

    // Account, player and knight.
    void API_Player_Chat_BlockRequest(int block_player_uid, Callback<PlayerChatBlockResponse> callback);
    void API_Player_Chat_UnBlockRequest(int unblock_player_uid, Callback<PlayerChatUnBlockResponse> callback);
    /// Both name requests send `is_cheat` false in every build.
    void API_Player_Set_NameRequest(std::string playername, Callback<PlayerSetNameResponse> callback);
    void API_Player_Paid_Set_NameRequest(std::string playername, Callback<PlayerPaidSetNameResponse> callback);
    /// Another player's profile, through the same cached record as the own query.
    void API_OtherPlayer_Get_AllRequest(int player_uid, Callback<PlayerGetAllResponse> callback);
    /// knight-create with the caller's callback; nothing in the game uses this form.
    void API_Knight_CreateRequest(Callback<KnightCreateResponse> callback);
    /// The knight query for the deck slots alone: without a selected knight nothing is sent.
    void API_Knight_Get_All_UseOnlySlotRequest(Callback<KnightGetAllResponse> callback);
    void API_OtherKnight_Get_AllRequest(int player_uid, int char_uid, Callback<KnightGetAllResponse> callback);
    /// Posts to the knight query's path; the equipment type is not sent.
    void API_Knight_Equip_Get_AllRequest(int equip_type, Callback<KnightEquipGetAllResponse> callback);

    // Hero growth.
    void API_Knight_TrainingRequest(int training_id, int count, Callback<KnightTrainingResponse> callback);
    void API_Knight_EnhanceRequest(int enhanceid, int count, Callback<KnightEnhanceResponse> callback);
    void API_Knight_Enhance_InitRequest(Callback<KnightEnhanceInitResponse> callback);
    void API_Knight_PromoRequest(int promoid, Callback<KnightPromoResponse> callback);
    void API_Knight_Promo_Ability_Deck_ChoiceRequest(int promo_ability_deck_id,
                                                     Callback<KnightPromoAbilityDeckChoiceResponse> callback);
    void API_Knight_Promo_Ability_GachaRequest(int promo_ability_deck_id,
                                               const std::vector<int>& promo_ability_slot_id_list,
                                               const std::vector<int>& lock_slot_id_list,
                                               Callback<KnightPromoAbilityGachaResponse> callback);

    // Gacha.
    void API_Gacha_EquipRequest(int gacha_cost_id, Callback<GachaEquipResponse> callback);
    void API_Gacha_SkillRequest(int gacha_cost_id, Callback<GachaSkillResponse> callback);
    void API_Gacha_AllyRequest(int gacha_cost_id, Callback<GachaAllyResponse> callback);
    void API_Gacha_Reward_LevelUpRequest(int gacha_type, int gacha_level,
                                         Callback<GachaRewardLevelUpResponse> callback);

    // Equipment.
    void API_Knight_Equip_SetRequest(int equip_type, int equip_id, Callback<KnightEquipGetAllResponse> callback);
    void API_Knight_Equip_UnSetRequest(int equip_type, Callback<KnightEquipGetAllResponse> callback);
    void API_Equip_Reward_FirstRequest(const std::vector<int>& equip_id_list,
                                       Callback<EquipRewardFirstResponse> callback);
    void API_Equip_CombineRequest(int equip_id, int combine_count, Callback<EquipCombineResponse> callback);
    void API_Equip_Combine_BatchRequest(int equip_type, Callback<EquipCombineBatchResponse> callback);
    void API_Equip_EnhanceRequest(int equip_id, int equip_ehance_count, Callback<EquipEnhanceResponse> callback);
    void API_Equip_Collection_GetRequest(Callback<EquipCollectionGetResponse> callback);
    void API_Equip_Collection_SetRequest(int equip_set_id, Callback<EquipCollectionSetResponse> callback);

    // Skills and allies.
    void API_Knight_Skill_Slot_OpenRequest(int skill_slot_id, Callback<KnightSkillSlotOpenResponse> callback);
    void API_Knight_Skill_Slot_SetRequest(int skill_deck_id, int skill_slot_id, int skill_id,
                                          Callback<KnightSkillSlotSetResponse> callback);
    void API_Knight_Skill_Slot_UnSetRequest(int skill_deck_id, int skill_slot_id,
                                            Callback<KnightSkillSlotUnSetResponse> callback);
    void API_Skill_EnhanceRequest(int skill_id, int skill_enhance_id, Callback<SkillEnhanceResponse> callback);
    void API_Skill_CombineRequest(int skill_rarity, const std::vector<int>& skill_id_list,
                                  Callback<SkillCombineResponse> callback);
    void API_Knight_Ally_Slot_OpenRequest(int ally_slot_id, Callback<KnightAllySlotOpenResponse> callback);
    void API_Knight_Ally_Slot_SetRequest(int ally_deck_id, int ally_slot_id, int ally_id,
                                         Callback<KnightAllySlotSetResponse> callback);
    void API_Knight_Ally_Slot_UnSetRequest(int ally_deck_id, int ally_slot_id,
                                           Callback<KnightAllySlotUnSetResponse> callback);
    void API_Ally_EnhanceRequest(int ally_id, int ally_enhance_id, Callback<AllyEnhanceResponse> callback);
    void API_Ally_Party_RewardRequest(int ally_party_reward_id, Callback<AllyPartyRewardResponse> callback);

    // The farming stage, the heartbeat and the offline reward.
    void API_Battle_Farm_StartRequest(int stageid, Callback<BattleFarmStartResponse> callback);
    /// `monster_kill_count` is the sum of the queue's counts; the kill-count argument is not sent.
    void API_Battle_Farm_Reward_MonsterRequest(int stageid, const FarmRewardQueue& rewardQueue,
                                               const AllyKillCounts& allies, int killCount,
                                               Callback<BattleFarmRewardMonsterResponse> callback);
    void API_Battle_Farm_FinishRequest(int stageid, int battle_finish_type, std::string rewardid,
                                       const AllyKillCounts& allies, int monster_kill_count,
                                       Callback<BattleFarmFinishResponse> callback);
    void API_Player_Access_Time_SetRequest(std::int64_t prev_access_timestamp,
                                           Callback<PlayerAccessTimeSetResponse> callback);
    /// The offline seconds are not sent: the server knows them.
    void API_Offline_RewardRequest(int offline_seconds, bool is_ad_offline_reward,
                                   Callback<OfflineRewardResponse> callback);

    // Dungeons. The finishes go out with `retry_count` 0, which makes them re-sendable on a time-out.
    void API_Dungeon_Savage_Battle_StartRequest(Callback<DungeonSavageBattleStartResponse> callback);
    void API_Dungeon_Savage_Battle_FinishRequest(const AllyKillCounts& allies, int monster_kill_count,
                                                 int battle_finish_type, std::string battle_token,
                                                 Callback<DungeonSavageBattleFinishResponse> callback);
    void API_Dungeon_Savage_Battle_SweepRequest(int sweep_count, const AllyKillCounts& allies,
                                                Callback<DungeonSavageBattleSweepResponse> callback);
    void API_Dungeon_Phantom_Battle_StartRequest(int phantom_id, Callback<DungeonPhantomBattleStartResponse> callback);
    void API_Dungeon_Phantom_Battle_FinishRequest(int phantom_id, const AllyKillCounts& allies, int battle_finish_type,
                                                  std::string battle_token, int monster_kill_count,
                                                  Callback<DungeonPhantomBattleFinishResponse> callback);
    void API_Dungeon_Phantom_Battle_SweepRequest(int phantom_id, int sweep_count, const AllyKillCounts& allies,
                                                 Callback<DungeonPhantomBattleSweepResponse> callback);
    void API_Dungeon_Bounty_Battle_StartRequest(int bounty_id, Callback<DungeonBountyBattleStartResponse> callback);
    void API_Dungeon_Bounty_Battle_FinishRequest(int bounty_id, const AllyKillCounts& allies, int battle_finish_type,
                                                 std::string battle_token, int monster_kill_count,
                                                 Callback<DungeonBountyBattleFinishResponse> callback);
    void API_Dungeon_Well_Battle_StartRequest(Callback<DungeonWellBattleStartResponse> callback);
    void API_Dungeon_Well_Battle_FinishRequest(double clear_damage, const AllyKillCounts& allies,
                                               int battle_finish_type, std::string battle_token, int monster_kill_count,
                                               Callback<DungeonWellBattleFinishResponse> callback);
    void API_Dungeon_Well_Battle_SweepRequest(int sweep_count, const AllyKillCounts& allies,
                                              Callback<DungeonWellBattleSweepResponse> callback);

    // Live services.
    void API_Buff_Ad_SetRequest(int buff_id, Callback<BuffAdSetResponse> callback);
    void API_Quest_Get_AllRequest(Callback<QuestGetAllResponse> callback);
    void API_Quest_ProceedRequest(int quest_id, double quest_add_count, Callback<QuestProceedResponse> callback);
    void API_Quest_RewardRequest(int quest_id, Callback<QuestRewardResponse> callback);
    void API_Mail_Get_AllRequest(Callback<MailGetAllResponse> callback);
    /// The cached record keeps its own list, refilled from the caller's.
    void API_Mail_Receive_AllRequest(const std::vector<int>& mailbox_type,
                                     Callback<MailGetReceiveAllResponse> callback);
    void API_Mail_ReceiveRequest(int mail_uid, Callback<MailGetReceiveResponse> callback);
    /// The paid track's path when `ispaid`, else the free track's; one record and reply for both.
    void API_Pass_Reward_ReceiveRequest(int shop_product_id, int pass_id, bool ispaid,
                                        Callback<PassRewardReceiveResponse> callback);
    void API_Pass_Paid_Reward_ReceiveRequest(int shop_product_id, int pass_id,
                                             Callback<PassPaidRewardReceiveResponse> callback);
    void API_Free_Pass_Paid_Reward_Receive_AllRequest(int shop_product_id, int pass_id,
                                                      Callback<PassFreePaidRewardReceiveAllResponse> callback);
    void API_Shop_Product_Purchase_Get_AllRequest(Callback<ShopProductPurchaseGetAllResponse> callback);
    void API_Shop_Product_PurchaseRequest(int shop_product_id, std::string purchase_transation_token,
                                          Callback<ShopProductPurchaseResponse> callback);

    // The chart archive's address (body "{}", no record) and the developer cheats.
    void Admin_Cdn_Address_GetRequest(Callback<AdminCdnAddressGetResponse> callback);
    void API_Cheat_Currency_SetRequest(int currency_id, double currency_amount,
                                       Callback<CheatCurrencySetResponse> callback);
    void API_Cheat_Item_SetRequest(int item_id, double item_count, Callback<CheatItemSetResponse> callback);
    void API_Cheat_Knight_Exp_AddRequest(double add_exp, Callback<CheatIKnightExpAddResponse> callback);

    // The cached request records, in the client's order; the sign-in chain's four (login, knight
    // create, knight and player query) are declared with it.
    PlayerChatBlockRequest playerChatBlockRequest;
    PlayerChatUnBlockRequest playerChatUnBlockRequest;
    PlayerSetNameRequest playerSetNameRequest;
    PlayerPaidSetNameRequest playerPaidSetNameRequest;
    KnightTrainingRequest knightTrainingRequest;
    KnightEnhanceRequest knightEnhanceRequest;
    KnightEnhanceInitRequest knightEnhanceInitRequest;
    KnightPromoRequest knightPromoRequest;
    KnightPromoAbilityDeckChoiceRequest knightPromoAbilityDeckChoiceRequest;
    KnightPromoAbilityGachaRequest knightPromoAbilityGachaRequest;
    BuffAdSetRequest buffAdSetRequest;
    /// Filled and posted by nothing.
    BattleFarmGetAllRequest battleFarmGetAllRequest;
    BattleFarmStartRequest battleFarmStartRequest;
    BattleFarmRewardMonsterRequest battleFarmRewardMonsterRequest;
    BattleFarmFinishRequest battleFarmFinishRequest;
    DungeonSavageBattleStartRequest dungeonSavageBattleStartRequest;
    DungeonSavageBattleFinishRequest dungeonSavageBattleFinishRequest;
    DungeonSavageBattleSweepRequest dungeonSavageBattleSweepRequest;
    DungeonPhantomBattleStartRequest dungeonPhantomBattleStartRequest;
    DungeonPhantomBattleFinishRequest dungeonPhantomBattleFinishRequest;
    DungeonPhantomBattleSweepRequest dungeonPhantomBattleSweepRequest;
    DungeonBountyBattleStartRequest dungeonBountyBattleStartRequest;
    DungeonBountyBattleFinishRequest dungeonBountyBattleFinishRequest;
    DungeonWellBattleStartRequest dungeonWellBattleStartRequest;
    DungeonWellBattleFinishRequest dungeonWellBattleFinishRequest;
    DungeonWellBattleSweepRequest dungeonWellBattleSweepRequest;
    GachaEquipRequest gachaEquipRequest;
    GachaSkillRequest gachaSkillRequest;
    GachaAllyRequest gachaAllyRequest;
    GachaRewardLevelUpRequest gachaRewardLevelUpRequest;
    KnightEquipSetRequest knightEquipSetRequest;
    KnightEquipUnSetRequest knightEquipUnSetRequest;
    KnightEquipGetAllRequest knightEquipGetAllRequest;
    EquipRewardFirstRequest equipRewardFirstRequest;
    EquipCombineRequest equipCombineRequest;
    EquipCombineBatchRequest equipCombineBatchRequest;
    EquipEnhanceRequest equipEnhanceRequest;
    EquipCollectionGetRequest equipCollectionGetRequest;
    EquipCollectionSetRequest equipCollectionSetRequest;
    PlayerAccessTimeSetRequest playerAccessTimeSetRequest;
    OfflineRewardRequest offlineRewardRequest;
    KnightSkillSlotOpenRequest knightSkillSlotOpenRequest;
    KnightSkillSlotSetRequest knightSkillSlotSetRequest;
    KnightSkillSlotUnSetRequest knightSkillSlotUnSetRequest;
    SkillEnhanceRequest skillEnhanceRequest;
    SkillCombineRequest skillCombineRequest;
    KnightAllySlotOpenRequest knightAllySlotOpenRequest;
    KnightAllySlotSetRequest knightAllySlotSetRequest;
    KnightAllySlotUnSetRequest knightAllySlotUnSetRequest;
    AllyEnhanceRequest allyEnhanceRequest;
    AllyPartyRewardRequest allyPartyRewardRequest;
    QuestGetAllRequest questGetAllRequest;
    QuestProceedRequest questProceedRequest;
    QuestRewardRequest questRewardRequest;
    MailGetAllRequest mailGetAllRequest;
    MailGetReceiveAllRequest mailGetReceiveAllRequest;
    MailGetReceiveRequest mailGetReceiveRequest;
    PassRewardReceiveRequest passRewardReceiveRequest;
    PassPaidRewardReceiveRequest passPaidRewardReceiveRequest;
    PassFreePaidRewardReceiveAllRequest passFreePaidRewardReceiveAllRequest;
    ShopProductPurchaseGetAllRequest shopProductPurchaseGetAllRequest;
    ShopProductPurchaseRequest shopProductPurchaseRequest;
    CheatCurrencySetRequest cheatCurrencySetRequest;
    CheatItemSetRequest cheatItemSetRequest;
    CheatIKnightExpAddRequest cheatIKnightExpAddRequest;

private:
    /// The signed-in player for a sender, or null (logged with the path, nothing sent) before sign-in.
    const PlayerInfo_ServerData* SenderPlayer(std::string_view path) const;
    /// The knight record for the senders that address it, or null (logged, nothing sent) before one came.
    const KnightInfo_ServerData* SenderKnight(std::string_view path) const;
    /// The last step of every sender: the record as JSON text, posted to the path.
    template <class Reply, class Record>
    void Post(std::string_view path, const Record& record, Callback<Reply> callback) {
        SendWebRequest<Reply>(Url(path), base::ToJson(record), std::move(callback));
    }

public:
    // ==== End of the endpoint senders ==============================================================

    /// "Bearer " and the session token once one is set; the header is sent only when not empty.
    std::string m_postHeader_Authorization_Value;
    /// The chart version cached on the device, and the one the last answered request reported.
    std::string m_lastChartVersion;
    std::string m_serverChartVersion;
    /// Set by the forced quit: nothing more is sent and no reply is delivered.
    bool m_doForceRelease = false;
    /// Set once the charts are loaded; arms the chart-version change log.
    bool m_completeChart = false;
    /// Send ids not yet answered, with how often each was sent again after a time-out.
    std::map<std::int64_t, std::int32_t> m_retryProtocol;
    /// The last send id given out.
    std::int64_t m_protocalSendCount = 0;

    /// The neighbours' functions (dialogs, quit, platform bridge, analytics, wallet).
    OrvServerLinks links;

    /// The per-frame step: the clocks move on.
    void Update() override;

protected:
    void Init() override;

private:
    /// One send as the routine sees it; the typed parts are closures made by the template.
    struct PostSend {
        std::string URL;
        std::string json;
        std::int64_t id = 0;
        /// Parses the body and calls back; empty when the request has no callback.
        std::function<void(const std::string& body)> deliver;
        /// Calls back with a failure that says why the request was given up; empty without a callback.
        std::function<void(const std::string& why)> fail;
        /// Starts another routine of the same response type for this id.
        std::function<void(std::string URL, std::string json, std::int64_t id)> resend;
    };
    engine::Routine RunPost(PostSend send);
    engine::Routine RunGet(std::string URL, std::function<void(const std::string& body)> deliver);
    engine::Routine KickCountdown();
    /// The quit itself: the scene manager's quit step when linked, else the application's.
    void QuitNow();
    engine::Routine NeedUpdateCountdown();
    engine::Routine RefreshLoginProcess();
    /// Posts the daily re-login; its reply refreshes the token, the player and the wallet.
    void SendReLogin();
    void ReLoginResponse(LoginResponse reply);
    void OnAccountCreated(PlayerKnightCreateResponse reply);
    /// Sends a progress text of the login screen.
    void ShowProgress(std::string_view key);
    /// A failed sign-in step: the server's message in the check dialog, and the log.
    void ShowSignInError(std::string_view step, const std::string& message);
    /// A callback that runs the method while this manager lives.
    template <class T>
    Callback<T> Handler(void (OrvServerManager::*method)(T));
    /// Counts the routines in flight for each send id, so that the id's overlay goes when the last ends.
    void RequestStarted(std::int64_t id);
    void RequestEnded(std::int64_t id);
    /// Shows the no-network notice unless one is still showing; shared by every waiting request.
    void ShowNetworkNotice();
    /// Parses a reply body into T and calls back; a body that does not parse is logged and answered as a
    /// failure.
    template <class T>
    static void Deliver(const std::string& URL, const std::string& body, const Callback<T>& onComplete);
    /// Calls back with an envelope that only says the request was given up, and why.
    template <class T>
    static void Fail(const std::string& why, const Callback<T>& onComplete);

    std::string m_serverURL;
    std::string m_createAtTime;
    /// The account creation that a login reply started, so that another such reply starts none.
    engine::RoutineHandle m_createAccount;
    Event::SetNoticeMsg m_appInitNoticeMsg;
    double m_networkNoticeUntil = -1;
    std::map<std::int64_t, int> m_liveSends;
    /// Ids whose time-out re-send put the busy overlay up.
    std::set<std::int64_t> m_overlayIds;

    double m_server_TimeStamp = 0;
    double m_server_Utc_TimeStamp = 0;
    double m_server_DailyInit_TimeStamp = 0;
    double m_dailyStartTime = 0;
    double m_dailyPlayTime = 0;
    double m_repeatPlayTime = 0;
};

template <class T>
void OrvServerManager::SendWebRequest(std::string URL, std::string json, Callback<T> onComplete) {
    if (m_doForceRelease) return;
    std::int64_t id = ++m_protocalSendCount;
    m_retryProtocol[id] = 0;
    StartRoutine(PlayWebRequest_Post<T>(std::move(URL), std::move(json), std::move(onComplete), id));
    if (m_protocalSendCount == std::numeric_limits<std::int64_t>::max()) m_protocalSendCount = 0;
}

template <class T>
engine::Routine OrvServerManager::PlayWebRequest_Post(std::string URL, std::string json, Callback<T> onComplete,
                                                      std::int64_t myProtocalID) {
    PostSend send{std::move(URL), std::move(json), myProtocalID, {}, {}, {}};
    if (onComplete) {
        send.deliver = [url = send.URL, onComplete](const std::string& body) { Deliver<T>(url, body, onComplete); };
        send.fail = [onComplete](const std::string& why) { Fail<T>(why, onComplete); };
    }
    engine::Ref<OrvServerManager> self(this);
    send.resend = [self, onComplete](std::string url, std::string text, std::int64_t id) {
        if (OrvServerManager* manager = self.GetIfAlive())
            manager->StartRoutine(manager->PlayWebRequest_Post<T>(std::move(url), std::move(text), onComplete, id));
    };
    return RunPost(std::move(send));
}

template <class T>
engine::Routine OrvServerManager::PlayWebRequest_Get(std::string URL, Callback<T> onComplete) {
    std::function<void(const std::string&)> deliver;
    if (onComplete) deliver = [url = URL, onComplete](const std::string& body) { Deliver<T>(url, body, onComplete); };
    return RunGet(std::move(URL), std::move(deliver));
}

template <class T>
OrvServerManager::Callback<T> OrvServerManager::Handler(void (OrvServerManager::*method)(T)) {
    engine::Ref<OrvServerManager> self(this);
    return [self, method](T reply) {
        if (OrvServerManager* manager = self.GetIfAlive()) (manager->*method)(std::move(reply));
    };
}

template <class T>
void OrvServerManager::Deliver(const std::string& URL, const std::string& body, const Callback<T>& onComplete) {
    std::string error;
    std::optional<T> record = base::FromJson<T>(body, engine::TypeName(typeid(T)), &error);
    if (!record) {
        base::Error("the reply of {} does not read: {}", URL, ReplyFaultText(error));
        Fail<T>("the reply does not read", onComplete);
        return;
    }
    onComplete(std::move(*record));
}

template <class T>
void OrvServerManager::Fail(const std::string& why, const Callback<T>& onComplete) {
    T failure{};
    if constexpr (requires {
                      failure.error_code = 0;
                      failure.error_message = why;
                  }) {
        failure.error_code = OrvServer_Define::DroppedRequestErrorCode;
        failure.error_message = why;
        onComplete(std::move(failure));
    }
}

}  // namespace Varnholt
