/*
 * Converts between the values of a described enum and their names, with an empty name or an empty
 * optional when nothing matches.
 */
#include "base/enum_names.h"

#include <gtest/gtest.h>
#include <boost/describe/enum.hpp>

namespace {

// The numbers are neither sorted nor start at zero, so a lookup by position would fail.
enum class ItemKind { Gold = 5, Gem = 4, Mileage = 6 };
BOOST_DESCRIBE_ENUM(ItemKind, Gold, Gem, Mileage)

TEST(EnumNames, NamesAndParsesDescribedValues) {
    EXPECT_EQ(base::EnumName(ItemKind::Gem), "Gem");
    EXPECT_EQ(base::EnumName(static_cast<ItemKind>(99)), "");
    EXPECT_EQ(base::ParseEnum<ItemKind>("Mileage"), ItemKind::Mileage);
    EXPECT_FALSE(base::ParseEnum<ItemKind>("mileage"));
    EXPECT_EQ(base::ParseEnum<ItemKind>("mILEAGE", true), ItemKind::Mileage);
    EXPECT_FALSE(base::ParseEnum<ItemKind>("Sword", true));
    EXPECT_FALSE(base::ParseEnum<ItemKind>(""));
}

}  // namespace
