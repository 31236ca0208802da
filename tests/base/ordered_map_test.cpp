/*
 * Checks that a map iterates in the order its keys were first inserted, whatever is assigned,
 * erased or copied in between.
 */
#include "base/ordered_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Keys(const base::OrderedMap<std::string, int>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}

TEST(OrderedMap, KeepsInsertionOrderThroughEraseAndReinsert) {
    base::OrderedMap<std::string, int> map;
    map["c"] = 1;
    map.insert("a", 2);
    map["b"] = 3;
    // Inserting an existing key changes nothing: c keeps the value 1.
    EXPECT_FALSE(map.insert("c", 9).second);
    EXPECT_EQ(map["c"], 1);
    map.insert_or_assign("a", 20);
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(map.find("a")->second, 20);

    EXPECT_TRUE(map.erase("c"));
    EXPECT_FALSE(map.erase("c"));
    EXPECT_EQ(map.find("c"), map.end());
    // An erased key has lost its place, so it returns at the end.
    map["c"] = 4;
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "b", "c"}));
    map.erase(map.find("b"));
    EXPECT_EQ(Keys(map), (std::vector<std::string>{"a", "c"}));

    // The copy must share nothing with its source, so each side then gets a key the other lacks.
    base::OrderedMap<std::string, int> copy = map;
    map["z"] = 0;
    copy["y"] = 0;
    EXPECT_EQ(Keys(copy), (std::vector<std::string>{"a", "c", "y"}));
    EXPECT_EQ(copy.find("z"), copy.end());
    EXPECT_EQ(copy.size(), 3u);
}

}  // namespace
