// The sign-in chain: player-auth, account and knight creation, login, and the session they leave; the
// second way to a login for a player without a knight, the account leave and the daily re-login.

#include <fmt/format.h>

#include "app/scenes/scene_manager.h"
#include "data/local_string_manager.h"
#include "engine/platform/local_date_time.h"
#include "net/orv_server_manager.h"

namespace Varnholt {

namespace {
// The leave status that the server expects when the platform account was deleted.
constexpr int kLeaveStatusDeleted = 11;
}  // namespace

// The result fills is_cheat in the auth, create and leave requests; every BuildElement other than
// Product gives true. isAlive() has to be tested first, because the short circuit keeps Instance()
// from being dereferenced when there is no manager.
bool OrvServerManager::IsCheatState() const {
    // Without a scene manager nothing says this is a developer build.
    return SceneManager::isAlive() && SceneManager::Instance()->BuildElement != BuildEnvironmentEnum::Product;
}

// An empty key skips the lookup and sends an empty notice, which API_LoginResponse uses to clear
// the text once the login is through. The message object is a member, so each step overwrites the
// text of the step before.
void OrvServerManager::ShowProgress(std::string_view key) {
    m_appInitNoticeMsg.NoticeStr = key.empty() ? std::string() : LocalStringManager::Instance()->GetLocalString(key);
    App().GetBus().Send(m_appInitNoticeMsg);
}

// The dialog gets only the server's message, while the log also names the step. The error is
// logged whether or not a dialog is linked.
void OrvServerManager::ShowSignInError(std::string_view step, const std::string& message) {
    if (links.showCheckDialog)
        links.showCheckDialog(message, true);
    else
        base::Warn("no check dialog to show the failed {} in", step);
    base::Error("{}: {}", step, message);
}

// The whole header value is replaced, so a token "abc" becomes "Bearer abc" and nothing of the
// previous session remains. Handlers call this before any follow-up request that needs the new
// session.
void OrvServerManager::SetAuthorizationToken(std::string_view token) {
    m_postHeader_Authorization_Value = fmt::format("Bearer {}", token);
}

// Stores the record together with the values derived from it, so that they cannot drift apart. A
// player_uid of 1234567 gives the text "1234567" and a rotation second of 7. The creation time is
// formatted with offset 0, so it is UTC and not the player's local time.
void OrvServerManager::SetPlayerInfoData(const PlayerInfo_ServerData& record) {
    playerInfoData = record;
    PlayerUID_Str = std::to_string(record.player_uid);
    // RefreshLoginProcess adds a random 0 to 0.9 to this digit, so uid 1234567 logs in again 7 to
    // 7.9 seconds after the daily reset is noticed.
    Player10RotationAddSecond = record.player_uid % 10;
    const engine::LocalDateTime created = engine::LocalDateTime::At(record.create_at_timestamp, 0);
    m_createAtTime = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", created.year, created.month, created.day,
                                 created.hour, created.minute, created.second);
}

void OrvServerManager::API_Player_AuthRequest(const PlatformUser& user) {
    ShowProgress("LogIn_Loading_LoginAuthenticationStarts");
    PlayerAuthRequest request{user.memberId, user.token, IsCheatState()};
    SendWebRequest<PlayerAuthResponse>(Url(OrvServer_Define::API_Player_Auth), base::ToJson(request),
                                       Handler(&OrvServerManager::API_Player_AuthResponse));
}

// Leads to one of three ends: an error stops the chain, a known player with a record goes straight
// to login, and everyone else goes through CreateAccount.
void OrvServerManager::API_Player_AuthResponse(PlayerAuthResponse reply) {
    if (reply.error_code != 0) {
        ShowSignInError("player-auth", reply.error_message);
        return;
    }
    ShowProgress("LogIn_Loading_LoginAuthenticationCompleted");
    if (!reply.is_new && reply.player) {
        // Only the record is kept here, which is enough for the login request. PlayerUID_Str and
        // the other derived values follow when the login reply's player passes through
        // SetPlayerInfoData.
        playerInfoData = *reply.player;
        API_Login_Request();
        return;
    }
    if (!reply.is_new) base::Warn("player-auth answered for a known player without the record; it is made anew");
    // A new player, or a known one whose record did not come: the account and knight are made first.
    // Recorded, so that a repeated reply does not start a second creation.
    if (!m_createAccount.Running()) m_createAccount = StartRoutine(CreateAccount());
}

// Sends the creation request, then checks once a frame until OnAccountCreated has filled both
// playerInfoData and knight. The two members are the only signal between handler and routine, so
// whoever starts this must leave at least one of them empty for the wait to have an effect.
engine::Routine OrvServerManager::CreateAccount() {
    ShowProgress("LogIn_Loading_MakingKnight");
    API_Player_Knight_CreateRequest(Handler(&OrvServerManager::OnAccountCreated));
    while (!playerInfoData || !knight) co_await engine::NextFrame();
    if (links.sendAuthPlayer)
        links.sendAuthPlayer();
    else
        base::Warn("no platform bridge to hand the push choices to");
    co_await engine::Seconds(0.5);
    ShowProgress("LogIn_Loading_CompletionKnight");
    API_Login_Request();
    // The guards in API_Player_AuthResponse and API_LoginResponse look at this handle; emptying it
    // lets a later incomplete login start a new creation.
    m_createAccount = {};
}

void OrvServerManager::API_Player_Knight_CreateRequest(Callback<PlayerKnightCreateResponse> callback) {
    // An unset link and a link that returns an empty text end alike: a warning is logged and the
    // request still goes out with an empty member_id.
    std::string memberId = links.memberId ? links.memberId() : std::string();
    if (memberId.empty()) base::Warn("player-knight-create goes out without a platform member id");
    PlayerKnightCreateRequest request{std::move(memberId), IsCheatState()};
    SendWebRequest<PlayerKnightCreateResponse>(Url(OrvServer_Define::API_Player_Knight_Create), base::ToJson(request),
                                               std::move(callback));
}

// Fills what CreateAccount waits for. The currency and knight lists in this reply are not taken
// over, since the login that follows brings its own.
void OrvServerManager::OnAccountCreated(PlayerKnightCreateResponse reply) {
    if (reply.error_code != 0) {
        ShowSignInError("player-knight-create", reply.error_message);
        return;
    }
    // The token is stored before the records, because those are what let CreateAccount go on to
    // the login, which should already carry the new header.
    SetAuthorizationToken(reply.session_token);
    if (reply.player)
        SetPlayerInfoData(*reply.player);
    else
        base::Error("player-knight-create answered without a player; the account creation keeps waiting");
    if (reply.knight)
        knight = std::move(reply.knight);
    else
        base::Error("player-knight-create answered without a knight; the account creation keeps waiting");
}

// Reached from the auth reply, from CreateAccount and from the knight-get-all reply; each must
// have set playerInfoData before. loginRequest is shared with SendReLogin, so both set both of its
// fields every time.
void OrvServerManager::API_Login_Request() {
    if (!playerInfoData) {
        base::Error("login needs a signed-in player; nothing is sent");
        return;
    }
    ShowProgress("LogIn_Loading_LoginStart");
    loginRequest.player_uid = playerInfoData->player_uid;
    loginRequest.refresh_token = "";
    SendWebRequest<LoginResponse>(Url(OrvServer_Define::API_Login), base::ToJson(loginRequest),
                                  Handler(&OrvServerManager::API_LoginResponse));
}

// Takes the reply over in a fixed order: token, player, knight, then the lists. An error leaves
// the whole old session in place, and an incomplete account returns before the lists are touched
// or the login event is sent.
void OrvServerManager::API_LoginResponse(LoginResponse reply) {
    if (reply.error_code != 0) {
        ShowSignInError("login", reply.error_message);
        return;
    }
    ShowProgress("LogIn_Loading_LoginCompletion");
    SetAuthorizationToken(reply.session_token);
    // A login without a player or a knight means the account is not complete: it is created again.
    if (reply.player) {
        SetPlayerInfoData(*reply.player);
    } else {
        base::Warn("login answered without a player; the account is created first");
        // CreateAccount waits for this record to be filled. An old one left here would count as
        // the new account's and could end the wait too early.
        playerInfoData.reset();
    }
    // Assigned even when the reply has no knight, so that an old knight cannot pass the
    // completeness test below or satisfy CreateAccount's wait.
    knight = reply.knight;
    if (!playerInfoData || !knight) {
        if (!m_createAccount.Running()) m_createAccount = StartRoutine(CreateAccount());
        return;
    }
    // Moves just the LoginSnapshot base of the reply into the same base of the manager, so all 22
    // lists are replaced at once, with empty ones clearing old content. A list added to
    // LoginSnapshot is carried along without a change here.
    static_cast<LoginSnapshot&>(*this) = std::move(static_cast<LoginSnapshot&>(reply));
    if (links.sendLoginEvent)
        links.sendLoginEvent();
    else
        base::Warn("no analytics to send the login event to");
    ShowProgress("");
    // A player without a name gets no login result yet; CompletePlayerNickName sends it once the
    // name is accepted.
    if (playerInfoData->player_name.empty())
        App().GetBus().Send(Event::CreateNickNameMsg{});
    else
        App().GetBus().Send(Event::LoginResultMsg{true});
}

// Finishes the login that API_LoginResponse held back for a nameless player. An error sends no
// result, so the login stays open for another try.
void OrvServerManager::CompletePlayerNickName(PlayerSetNameResponse reply) {
    if (reply.error_code != 0) {
        base::Error("player-set-name: {}", reply.error_message);
        return;
    }
    // A direct assignment is enough, as the values derived in SetPlayerInfoData come from the uid
    // and creation time, not from the name.
    if (reply.player)
        playerInfoData = *reply.player;
    else
        base::Error("player-set-name answered without a player; the old record stays");
    App().GetBus().Send(Event::LoginResultMsg{true});
}

void OrvServerManager::API_Player_LeaveRequest() {
    if (!playerInfoData) {
        base::Error("player-leave needs a signed-in player; nothing is sent");
        return;
    }
    // The values follow the field order of PlayerLeaveRequest. Uid and status are both int, so
    // swapping them would still compile.
    PlayerLeaveRequest request{playerInfoData->player_uid, kLeaveStatusDeleted, IsCheatState()};
    SendWebRequest<PlayerLeaveResponse>(Url(OrvServer_Define::API_Player_Leave), base::ToJson(request),
                                        Handler(&OrvServerManager::API_Player_LeaveResponse));
}

void OrvServerManager::API_Player_LeaveResponse(PlayerLeaveResponse reply) {
    if (reply.error_code != 0) {
        base::Error("player-leave: {}", reply.error_message);
        return;
    }
    if (reply.player)
        SetPlayerInfoData(*reply.player);
    else
        base::Error("player-leave answered without a player; the old record stays");
}

// Start of the second way to a login: knight-create, player-get-all, knight-get-all, then login.
// Each reply handler sends the next request, and an error reply ends the chain at that step.
void OrvServerManager::API_Knight_CreateRequest() {
    if (!playerInfoData) {
        base::Error("knight-create needs a signed-in player; nothing is sent");
        return;
    }
    knightCreateRequest.player_uid = playerInfoData->player_uid;
    knightCreateRequest.is_cheat = IsCheatState();
    SendWebRequest<KnightCreateResponse>(Url(OrvServer_Define::API_Knight_Create), base::ToJson(knightCreateRequest),
                                         Handler(&OrvServerManager::API_Knight_CreateResponse));
}

void OrvServerManager::API_Knight_CreateResponse(KnightCreateResponse reply) {
    if (reply.error_code != 0) {
        base::Error("knight-create: {}", reply.error_message);
        return;
    }
    // Nothing is copied from the knight-create reply. The player query comes first because its
    // record carries the selected_char_uid that the knight query needs.
    API_Player_Get_AllRequest();
}

void OrvServerManager::API_Player_Get_AllRequest() {
    if (!playerInfoData) {
        base::Error("player-get-all needs a signed-in player; nothing is sent");
        return;
    }
    playerGetAllRequest.player_uid = playerInfoData->player_uid;
    SendWebRequest<PlayerGetAllResponse>(Url(OrvServer_Define::API_Player_Get_All), base::ToJson(playerGetAllRequest),
                                         Handler(&OrvServerManager::API_Player_Get_AllResponse));
}

void OrvServerManager::API_Player_Get_AllResponse(PlayerGetAllResponse reply) {
    if (reply.error_code != 0) {
        ShowSignInError("player-get-all", reply.error_message);
        return;
    }
    // The record is stored first, since the name and selected knight tested further down are read
    // from it.
    if (reply.player)
        SetPlayerInfoData(*reply.player);
    else
        base::Error("player-get-all answered without a player; the old record stays");
    // These eleven lists are replaced even when the reply's are empty. The passes, chat blocks,
    // mailbox and shop products are not part of this reply and stay as they are.
    quest_list = std::move(reply.quest_list);
    currency_list = std::move(reply.currency_list);
    item_list = std::move(reply.item_list);
    equip_list = std::move(reply.equip_list);
    skill_list = std::move(reply.skill_list);
    buff_list = std::move(reply.buff_list);
    equip_collection_list = std::move(reply.equip_collection_list);
    player_gacha_list = std::move(reply.player_gacha_list);
    player_gacha_reward_list = std::move(reply.player_gacha_reward_list);
    ally_list = std::move(reply.ally_list);
    ally_party_reward_list = std::move(reply.ally_party_reward_list);
    if (!playerInfoData || playerInfoData->player_name.empty()) {
        App().GetBus().Send(Event::CreateNickNameMsg{});
        return;
    }
    // This query follows a knight-create: a player still without a selected knight would send the chain
    // round again, creating knight after knight.
    if (playerInfoData->selected_char_uid == 0) {
        base::Error("player-get-all shows no selected knight after knight-create; the way to a login stops");
        return;
    }
    API_Knight_Get_AllRequest();
}

// This form continues into the login through its own handler. A caller that only wants the
// knight's data passes a callback to the other overload, and no login follows.
void OrvServerManager::API_Knight_Get_AllRequest() {
    API_Knight_Get_AllRequest(Handler(&OrvServerManager::API_Knight_Get_AllResponse));
}

void OrvServerManager::API_Knight_Get_AllRequest(Callback<KnightGetAllResponse> callback) {
    if (!playerInfoData) {
        base::Error("knight-get-all needs a signed-in player; nothing is sent");
        return;
    }
    // Without a selected knight the chain makes one first; the caller's callback is then not called.
    if (playerInfoData->selected_char_uid == 0) {
        API_Knight_CreateRequest();
        return;
    }
    knightGetAllRequest.player_uid = playerInfoData->player_uid;
    knightGetAllRequest.char_uid = playerInfoData->selected_char_uid;
    SendWebRequest<KnightGetAllResponse>(Url(OrvServer_Define::API_Knight_Get_All), base::ToJson(knightGetAllRequest),
                                         std::move(callback));
}

// Last step before the login. The seven lists stored here are replaced again by the snapshot of a
// complete login reply.
void OrvServerManager::API_Knight_Get_AllResponse(KnightGetAllResponse reply) {
    if (reply.error_code != 0) {
        base::Error("knight-get-all: {}", reply.error_message);
        return;
    }
    if (reply.knight)
        knight = std::move(reply.knight);
    else
        base::Error("knight-get-all answered without a knight; the old record stays");
    knight_equip_list = std::move(reply.knight_equip_list);
    knight_skill_list = std::move(reply.knight_skill_list);
    knight_ally_list = std::move(reply.knight_ally_list);
    knight_stat_list = std::move(reply.knight_stat_list);
    knight_training_list = std::move(reply.knight_training_list);
    knight_enhance_list = std::move(reply.knight_enhance_list);
    knight_promo_ability_list = std::move(reply.knight_promo_ability_list);
    API_Login_Request();
}

void OrvServerManager::API_Player_CreateRequest(Callback<PlayerCreateResponse> callback) {
    PlayerCreateRequest request{links.memberId ? links.memberId() : std::string(), IsCheatState()};
    SendWebRequest<PlayerCreateResponse>(Url(OrvServer_Define::API_Player_Create), base::ToJson(request),
                                         std::move(callback));
}

void OrvServerManager::API_Player_CreateResponse(PlayerCreateResponse reply) {
    if (reply.error_code != 0) {
        base::Error("player-create: {}", reply.error_message);
        return;
    }
    // Returning here is what allows the dereferences of reply.player below.
    if (!reply.player) {
        base::Error("player-create answered without a player; the old record stays");
        return;
    }
    SetPlayerInfoData(*reply.player);
    if (reply.player->player_name.empty()) App().GetBus().Send(Event::CreateNickNameMsg{});
}

// Called by RefreshLoginProcess after its wait. The player is checked at this point, not before
// the wait, because a login reply can clear the record in between.
void OrvServerManager::SendReLogin() {
    if (!playerInfoData) {
        base::Warn("the daily re-login waits for a signed-in player");
        return;
    }
    loginRequest.player_uid = playerInfoData->player_uid;
    loginRequest.refresh_token = "";
    SendWebRequest<LoginResponse>(Url(OrvServer_Define::API_Login), base::ToJson(loginRequest),
                                  Handler(&OrvServerManager::ReLoginResponse));
}

// Refreshes only the token, the player, the items and the currencies. The knight and the other 20
// snapshot lists keep their content, and no progress notice or login result is sent.
void OrvServerManager::ReLoginResponse(LoginResponse reply) {
    if (reply.error_code != 0) {
        base::Error("daily re-login: {}", reply.error_message);
        return;
    }
    SetAuthorizationToken(reply.session_token);
    if (reply.player)
        SetPlayerInfoData(*reply.player);
    else
        base::Error("the daily re-login answered without a player; the old record stays");
    item_list = std::move(reply.item_list);
    currency_list = std::move(reply.currency_list);
    // Read after SetPlayerInfoData, so it is the new day's count when the reply brought a player,
    // and the old count otherwise.
    const int attendance = playerInfoData ? playerInfoData->attendance_count : 0;
    // The members are passed on because the reply's own lists have just been moved from.
    if (links.applyReLogin)
        links.applyReLogin(currency_list, item_list, attendance);
    else
        base::Warn("no wallet to hand the re-login's currencies and items to");
}

}  // namespace Varnholt
