// The shuffle, enum names in any case, and the fixed-step timing read once a frame.

#include <gtest/gtest.h>

#include <algorithm>

#include <boost/describe/enum.hpp>

#include "app/util/enum_extensions.h"
#include "app/util/frame_timing.h"
#include "app/util/list_extension.h"
#include "engine/core/time.h"

namespace Varnholt {
namespace {

enum class Grade { None, Common, Rare };
BOOST_DESCRIBE_ENUM(Grade, None, Common, Rare)

TEST(HelpersTest, ShuffleKeepsTheElements) {
    base::SeededRandom random(7);
    std::vector<int> empty, one{5}, many{1, 2, 3, 4, 5, 6, 7, 8};
    ListExtension::Shuffle(empty, random);
    ListExtension::Shuffle(one, random);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(one, std::vector<int>{5});
    std::vector<int> shuffled = many;
    ListExtension::Shuffle(shuffled, random);
    EXPECT_NE(shuffled, many);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, many);
    ListExtension::Shuffle(shuffled);  // the shared source
    EXPECT_EQ(shuffled.size(), many.size());
}

TEST(HelpersTest, EnumParseIgnoresCaseAndFallsBackToZero) {
    EXPECT_EQ(EnumExtensions::Parse<Grade>("rare"), Grade::Rare);
    EXPECT_EQ(EnumExtensions::ParseToInt<Grade>("COMMON"), 1);
    EXPECT_EQ(EnumExtensions::Parse<Grade>("Epic"), Grade::None);
    EXPECT_EQ(EnumExtensions::ParseToInt<Grade>(""), 0);
}

TEST(HelpersTest, InterpolationFactorIsWorkedOutOnceAFrame) {
    engine::Time time;
    time.frameCount = 10;
    time.fixedTime = 1.0;
    time.time = 1.0 + time.fixedDeltaTime / 4;
    EXPECT_FLOAT_EQ(Util::InterpolationFactor(time), 0.25f);
    time.time = 1.0 + time.fixedDeltaTime / 2;
    EXPECT_FLOAT_EQ(Util::InterpolationFactor(time), 0.25f);  // same frame: the first value
    time.frameCount = 11;
    EXPECT_FLOAT_EQ(Util::InterpolationFactor(time), 0.5f);

    time.fixedTime = 120 * time.fixedDeltaTime;
    EXPECT_EQ(Util::FixedStepCount(time), 120);
    time.fixedTime = 1e300;
    EXPECT_EQ(Util::FixedStepCount(time), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace Varnholt
