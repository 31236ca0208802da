// The account's rules: nicknames, the chat block list, and the day's first login by the host's midnight.

#include <fmt/format.h>

#include "player/rules/prohibited_words.h"
#include "server/core/server_error.h"
#include "server/rules/account_rules.h"
#include "server/storage/player_store.h"
#include "server_fixture.h"

namespace server::test {
namespace {

// Checks names directly against CheckNickname, then the account routes by posting requests to the
// fixture's server and reading the error code and lists in the replies. Where a test needs a
// certain balance or a full block list, it writes to the server's database itself and then goes on
// through the routes. Refusals are followed by a look at what they left behind, since a refused
// request must change neither names nor balances.
TEST(NicknameRules, JudgesLengthMarkupAndWords) {
    Varnholt::ProhibitedWords words;
    // The list holds one lower-case word, so "TheAdmin" and the full-width spelling are caught
    // only if the check looks inside the name and folds case and width.
    words.AddWords(R"([{"ForbiddenWord":"admin"}])", "words");
    struct Case {
        const char* name;
        Varnholt::NameFault fault;
    };
    // Lengths run from 2 to 12 UTF-16 units: twelve Hangul letters pass though they take 36 bytes,
    // and seven emoji fail because each takes two units. Markup also covers a tab, a leading
    // space, a direction override and bytes that aren't UTF-8. The colour tag with its "x" is
    // exactly 12 units, so its length can't be what fails it.
    for (const Case& c : {
             Case{"Al", Varnholt::NameFault::None},
             Case{"A", Varnholt::NameFault::Length},
             Case{"abcdefghijkl", Varnholt::NameFault::None},
             Case{"abcdefghijklm", Varnholt::NameFault::Length},
             Case{"가나다라마바사아자차카타", Varnholt::NameFault::None},  // 12 units of three bytes
             Case{"😀😀😀😀😀😀😀", Varnholt::NameFault::Length},                 // 14 UTF-16 units
             Case{"<#FF0000FF>x", Varnholt::NameFault::Markup},
             Case{"a\tb", Varnholt::NameFault::Markup},
             Case{" ab", Varnholt::NameFault::Markup},
             Case{"a\u202Eb", Varnholt::NameFault::Markup},
             Case{"\xff\xfe", Varnholt::NameFault::Markup},
             Case{"TheAdmin", Varnholt::NameFault::Prohibited},
             Case{"ＡＤＭＩＮ", Varnholt::NameFault::Prohibited},
         })
        EXPECT_EQ(Varnholt::CheckNickname(c.name, words), c.fault) << c.name;
}

using AccountRules = ServerFixture;

TEST_F(AccountRules, NamesAreUniqueWhateverTheCaseAndOnlyTheFirstIsFree) {
    TestPlayer a = NewPlayer();
    TestPlayer b = NewPlayer();
    // The path chooses between the free and the paid route. The name goes into the JSON unescaped,
    // so it mustn't hold a quote or a backslash.
    auto name = [&](std::string_view path, const TestPlayer& p, std::string_view name) {
        return Int(
            Body(Post(path, fmt::format(R"({{"player_uid":{},"player_name":"{}"}})", p.playerUid, name), p.bearer)),
            "error_code");
    };
    EXPECT_EQ(name("api/v1/player-set-name", a, "Elowen"), 0);
    EXPECT_EQ(name("api/v1/player-set-name", b, "ELOWEN"), static_cast<int>(ErrorCode::NameTaken));
    // Once named, a new name is paid for.
    EXPECT_EQ(name("api/v1/player-set-name", a, "Maren"), static_cast<int>(ErrorCode::NameChosen));
    {
        // Gives exactly the price, so the paid rename below has to succeed with nothing to spare.
        // The block closes this connection before the next request.
        SqlDatabase db(folder.path / "server.db");
        PlayerStore(db).SetAmount(a.playerUid, kFreeGem, BuiltContent()->Rules().Player_NameReset_Cost_Gem_Count);
    }
    EXPECT_EQ(name("api/v1/player-paid-set-name", a, "Maren"), 0);
    // The refusal of "ELOWEN" didn't use up this player's free first name.
    EXPECT_EQ(name("api/v1/player-set-name", b, "Elowen"), 0);  // the old name is free again
}

TEST_F(AccountRules, APaidRenameThatCantBePaidOrIsBadChangesNothing) {
    TestPlayer a = NewPlayer();
    TestPlayer b = NewPlayer();
    auto name = [&](std::string_view path, const TestPlayer& p, std::string_view name) {
        return Int(
            Body(Post(path, fmt::format(R"({{"player_uid":{},"player_name":"{}"}})", p.playerUid, name), p.bearer)),
            "error_code");
    };
    // The player needs a name first, so that the paid requests below are renames.
    ASSERT_EQ(name("api/v1/player-set-name", a, "Elowen"), 0);
    double price = BuiltContent()->Rules().Player_NameReset_Cost_Gem_Count;
    {
        SqlDatabase db(folder.path / "server.db");
        // One gem short of the price, the nearest balance that must be refused.
        PlayerStore(db).SetAmount(a.playerUid, kFreeGem, price - 1);
    }
    EXPECT_EQ(name("api/v1/player-paid-set-name", a, "Tamsin"), static_cast<int>(ErrorCode::NotEnoughGoods));
    {
        SqlDatabase db(folder.path / "server.db");
        // Now the price can be paid, so the names below are refused for what they are and not for
        // the balance.
        PlayerStore(db).SetAmount(a.playerUid, kFreeGem, price);
    }
    // In turn too short at one unit, marked up, and too long at 20 units. Only a non-zero code is
    // asked for, not a particular one.
    for (std::string_view bad : {"T", "<b>Tamsin", "Tamsin Tamsin Tamsin"})
        EXPECT_NE(name("api/v1/player-paid-set-name", a, bad), 0) << bad;
    SqlDatabase db(folder.path / "server.db");
    PlayerStore store(db);
    EXPECT_EQ(store.Player(a.playerUid)->player_name, "Elowen");
    EXPECT_EQ(store.Amount(a.playerUid, kFreeGem), price) << "refusals cost nothing";
    // The refused name was never taken.
    EXPECT_EQ(name("api/v1/player-set-name", b, "Tamsin"), 0);
}

TEST_F(AccountRules, ChatBlocksNameRealPlayersAreHarmlessWhenRepeatedAndBounded) {
    TestPlayer me = NewPlayer();
    TestPlayer other = NewPlayer();
    // The blocked player is named first because the block list gives the name along with the id.
    ASSERT_EQ(Post("api/v1/player-set-name",
                   fmt::format(R"({{"player_uid":{},"player_name":"Tamsin"}})", other.playerUid), other.bearer)
                  .status,
              200);
    // The field's name is a parameter because the two routes call it differently: block_player_uid
    // and unblock_player_uid.
    auto block = [&](std::string_view path, std::string_view key, int uid) {
        return Body(Post(path, fmt::format(R"({{"player_uid":{},"{}":{},"is_cheat":false}})", me.playerUid, key, uid),
                         me.bearer));
    };
    // The second pass blocks the same player again and must still find a single entry and no
    // error.
    for (int repeat = 0; repeat < 2; ++repeat) {
        base::JsonValue blocked = block("api/v1/player-chat-block", "block_player_uid", other.playerUid);
        ASSERT_EQ(Int(blocked, "error_code"), 0) << Text(blocked, "error_message");
        ASSERT_EQ(Count(blocked, "player_chat_block_list"), 1u);
        EXPECT_EQ(Int(blocked, "player_chat_block_list.0.block_player_uid"), other.playerUid);
        EXPECT_EQ(Text(blocked, "player_chat_block_list.0.block_player_name"), "Tamsin");
    }
    EXPECT_EQ(Int(block("api/v1/player-chat-block", "block_player_uid", me.playerUid), "error_code"),
              static_cast<int>(ErrorCode::BadValue));
    EXPECT_EQ(Int(block("api/v1/player-chat-block", "block_player_uid", 9999), "error_code"),
              static_cast<int>(ErrorCode::NoAccount));
    // The login reply carries the list too, which shows that the block was stored and not just
    // echoed by the block route.
    base::JsonValue login =
        Body(Post("api/v1/login", fmt::format(R"({{"player_uid":{},"refresh_token":""}})", me.playerUid), me.bearer));
    EXPECT_EQ(Count(login, "player_chat_block_list"), 1u);
    // The second pass has nothing left to unblock and must still succeed.
    for (int repeat = 0; repeat < 2; ++repeat) {
        base::JsonValue unblocked = block("api/v1/player-chat-unblock", "unblock_player_uid", other.playerUid);
        EXPECT_EQ(Int(unblocked, "error_code"), 0);
        EXPECT_EQ(Count(unblocked, "player_chat_block_list"), 0u);
    }
    {
        SqlDatabase db(folder.path / "server.db");
        // Fills the list with a hundred entries, ids 1000 to 1099, written directly so that no
        // such accounts are needed. The player blocked next was unblocked above, so that request
        // asks for a new entry and not a repeat.
        for (int uid = 1000; uid < 1100; ++uid)
            db.Execute("INSERT INTO chat_blocks (player_uid, block_player_uid, block_player_name) VALUES (?, ?, 'x')",
                       {std::int64_t{me.playerUid}, std::int64_t{uid}});
    }
    base::JsonValue full = block("api/v1/player-chat-block", "block_player_uid", other.playerUid);
    EXPECT_EQ(Int(full, "error_code"), static_cast<int>(ErrorCode::BadValue));
    // A refusal carries no list at all, so a reader must not take it for an empty one.
    EXPECT_FALSE(full.Member("player_chat_block_list"));
}

TEST_F(AccountRules, DaysFirstLoginCountsAttendanceAndTopsUpTicketsByLocalMidnight) {
    now = 1767225600.0 + 20 * 3600;  // 2026-01-01 20:00 UTC, 05:00 the next day at UTC+9
    // The offset is given in seconds, and it decides when the server's day changes.
    Open(9 * 3600);
    TestPlayer player = NewPlayer();
    // Sets the clock to an absolute time before logging in. The calls below go forward in time.
    auto login = [&](double at) {
        clock->Set(at);
        return Body(Post("api/v1/login", fmt::format(R"({{"player_uid":{},"refresh_token":""}})", player.playerUid),
                         player.bearer));
    };
    // Gives -1 if the reply has no entry for currency 402, so a missing entry can't pass for a
    // balance of 0.
    auto tickets = [](const base::JsonValue& body) {
        for (std::size_t i = 0; i < Count(body, "currency_list"); ++i)
            if (Int(body, fmt::format("currency_list.{}.currency_id", i)) == 402)
                return Int(body, fmt::format("currency_list.{}.currency_amount", i));
        return std::int64_t{-1};
    };
    {
        SqlDatabase db(folder.path / "server.db");
        // Emptied so that a top-up would show: the login on the same local day must leave it at 0.
        db.Execute("UPDATE wallet SET currency_amount = 0 WHERE currency_id = 402");
    }
    // The count is already 1 from the day the player was made, and this login at 06:00 local time
    // doesn't raise it.
    EXPECT_EQ(Int(login(now + 3600), "player.attendance_count"), 1);  // the same local day
    EXPECT_EQ(tickets(login(now + 3600)), 0);
    // Local midnight at UTC+9 is 15:00 UTC.
    base::JsonValue nextDay = login(1767225600.0 + 39 * 3600 + 1);
    // 39 hours after the base time is 39 + 9 = 48 hours on the local clock, so the extra second
    // falls just inside the next local day.
    EXPECT_EQ(Int(nextDay, "player.attendance_count"), 2);
    EXPECT_EQ(tickets(nextDay), BuiltContent()->Rules().Dungeon_Savage_FreeTicket);
    {
        SqlDatabase db(folder.path / "server.db");
        // Set to 50 before the following day's login, 24 hours on, to show that the top-up raises
        // a low balance but never cuts a higher one.
        db.Execute("UPDATE wallet SET currency_amount = 50 WHERE currency_id = 402");
    }
    base::JsonValue third = login(1767225600.0 + 63 * 3600 + 1);
    EXPECT_EQ(Int(third, "player.attendance_count"), 3);
    EXPECT_EQ(tickets(third), 50);  // more than the free count stays
}

}  // namespace
}  // namespace server::test
