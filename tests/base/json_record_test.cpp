/*
 * Turns described structs into JSON text and back, and edits and reads JSON documents that have no
 * struct behind them. The describe macros list the fields, which ToJson writes in that order and
 * FromJson looks up by key. Reading is lenient about unknown or missing keys and numbers given as
 * strings, but a value that does not fit its field makes the whole read fail with the path to it.
 * A Hero with a base, a nested list, an enum and an optional covers the field kinds.
 */
#include "base/json_record.h"

#include "base/json_value.h"
#include "log_capture.h"

#include <gtest/gtest.h>

namespace {

// The gap before 5 shows that the enum is written as its number and not as its position in the
// list.
enum class Grade { Common = 0, Rare = 1, Legend = 5 };

struct Stat {
    std::string name;
    double value = 0;
};
BOOST_DESCRIBE_STRUCT(Stat, (), (name, value))

struct HeroBase {
    int id = 0;
};
BOOST_DESCRIBE_STRUCT(HeroBase, (), (id))

struct Hero : HeroBase {
    std::string name;
    std::int64_t gold = 0;
    std::uint8_t level = 0;
    float speed = 0;
    bool awake = false;
    Grade grade = Grade::Common;
    std::vector<Stat> stats;
    std::vector<int> slots;
    std::optional<int> pet;
};
// The base is named in the second argument, which is why the inherited id is written, and comes
// before Hero's own fields. A field left out of this list would not take part in the conversion.
BOOST_DESCRIBE_STRUCT(Hero, (HeroBase), (name, gold, level, speed, awake, grade, stats, slots, pet))

TEST(JsonRecord, WritesFieldsInOrderAndReadsThemBack) {
    Hero hero;
    hero.id = 7;
    hero.name = "Rurik \"the\" Bold";
    // This is 2^53 + 1, which a double cannot hold. It survives only if whole numbers never pass
    // through floating point.
    hero.gold = 9007199254740993;
    hero.level = 200;
    // Must be written as 0.1, the shortest text that gives the same float back, and not with the
    // extra digits it shows when widened to a double.
    hero.speed = 0.1f;
    hero.awake = true;
    hero.grade = Grade::Legend;
    hero.stats = {{"atk", 12.5}, {"def", -3}};
    hero.slots = {1, 2, 3};
    std::string text = base::ToJson(hero);
    EXPECT_EQ(
        text,
        R"({"id":7,"name":"Rurik \"the\" Bold","gold":9007199254740993,"level":200,"speed":0.1,"awake":true,)"
        R"("grade":5,"stats":[{"name":"atk","value":12.5},{"name":"def","value":-3.0}],"slots":[1,2,3],"pet":null})");

    std::optional<Hero> back = base::FromJson<Hero>(text);
    ASSERT_TRUE(back);
    // The struct has no comparison of its own, so writing it again and comparing the texts covers
    // all fields at once.
    EXPECT_EQ(base::ToJson(*back), text);
    EXPECT_EQ(back->speed, 0.1f);
    EXPECT_EQ(back->grade, Grade::Legend);
    hero.pet = 4;
    EXPECT_EQ(base::FromJson<Hero>(base::ToJson(hero))->pet, 4);
}

TEST(JsonRecord, IsLenientAboutKeysAndNumbersAsStrings) {
    // Numbers may come as text with blanks around them, and 3.0 is accepted for a whole-number
    // field because it has no fraction. The fault table in the next test shows 1.5 refused.
    std::optional<Hero> hero = base::FromJson<Hero>(
        R"({"unknown":{"deep":[1,2]},"id":"42","gold":" 12 ","speed":"1.5","level":3.0,"awake":"true",)"
        R"("stats":[{"name":"hp","value":"7.25","extra":1}],"pet":null})");
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->id, 42);
    EXPECT_EQ(hero->gold, 12);
    EXPECT_EQ(hero->speed, 1.5f);
    EXPECT_EQ(hero->level, 3);
    EXPECT_TRUE(hero->awake);
    ASSERT_EQ(hero->stats.size(), 1u);
    EXPECT_EQ(hero->stats[0].value, 7.25);
    EXPECT_EQ(hero->name, "");  // missing keys keep their zero value
    EXPECT_TRUE(hero->slots.empty());
    EXPECT_FALSE(hero->pet);
}

TEST(JsonRecord, ReportsWhatFailed) {
    struct Case {
        const char* text;
        const char* fault;
    };
    // The path names the member and the array index, as in stats[1].value for the second entry.
    // 300 and -1 lie outside the 0 to 255 of the level's type, and 1e39 is above the largest
    // float, about 3.4e38.
    const Case cases[] = {
        {R"({"id":1,)", "malformed Hero file"},
        {"", "malformed Hero file"},
        {"[1]", "Hero file: expected an object"},
        {R"({"level":300})", "Hero file.level: expected a whole number"},
        {R"({"level":-1})", "Hero file.level: expected a whole number"},
        {R"({"gold":1.5})", "Hero file.gold: expected a whole number"},
        {R"({"gold":"12a"})", "Hero file.gold: expected a whole number"},
        {R"({"stats":[{"value":1},{"value":"x"}]})", "Hero file.stats[1].value: expected a number"},
        {R"({"slots":{}})", "Hero file.slots: expected an array"},
        {R"({"name":5})", "Hero file.name: expected a string"},
        {R"({"speed":1e39})", "Hero file.speed: expected a number that fits"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(base::FromJson<Hero>(c.text, "Hero file", &error)) << c.text;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
    }
    // Without a string to receive the error, the failure is written to the log instead.
    LogCapture log;
    EXPECT_FALSE(base::FromJson<Hero>("{", "Hero file"));
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("Hero file"), std::string::npos);
}

TEST(JsonValue, EditsMembersAndReadsRowsLoosely) {
    std::optional<base::JsonValue> document =
        base::JsonValue::Parse(R"({"rows":[{"id":1,"name":"Gem","rate":"0.5","on":true,"none":null}],"v":1})");
    ASSERT_TRUE(document);
    // Setting an existing key replaces its value in place and a new key goes to the end, as the
    // dumped text shows.
    document->Set("v", 2);
    document->Set("added", "x");
    EXPECT_TRUE(document->Erase("rows"));
    EXPECT_FALSE(document->Erase("rows"));
    EXPECT_EQ(document->Dump(), R"({"v":2,"added":"x"})");

    document = base::JsonValue::Parse(R"([{"id":1,"name":"Gem","rate":"0.5","on":true,"none":null},{"id":2.5}])");
    ASSERT_TRUE(document);
    base::JsonReader rows = document->Reader();
    ASSERT_EQ(rows.Size(), 2u);
    std::vector<std::string> cells;
    rows.At(0).ForEachMember([&](std::string_view key, base::JsonReader cell) {
        cells.push_back(std::string(key) + "=" + cell.CellText());
    });
    EXPECT_EQ(cells, (std::vector<std::string>{"id=1", "name=Gem", "rate=0.5", "on=true", "none="}));
    // The rate is stored as text but still reads as a number, while "Gem" gives an empty result.
    EXPECT_EQ(rows.At(0).Member("rate")->CellNumber(), 0.5);
    EXPECT_EQ(rows.At(1).Member("id")->CellNumber(), 2.5);
    EXPECT_FALSE(rows.At(0).Member("name")->CellNumber());
    // An index past the end gives a null reader, so reads can be chained, but a missing member
    // gives an empty optional that must be checked before use.
    EXPECT_TRUE(rows.At(5).IsNull());
    EXPECT_FALSE(rows.At(1).Member("missing"));
}

}  // namespace
