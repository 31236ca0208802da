#include "data/charts/chart_convert.h"
#include "base/format_pattern.h"
#include "data/charts/char_stat_local_chart.h"
#include "data/charts/equip_local_chart.h"
#include "data/charts/skill_rows.h"
#include "shared/data/charts/chart_fixture.h"

#include <gtest/gtest.h>

using namespace Varnholt;

TEST(ChartConvert, ConvertersReadCellsAsTheirColumnsSay) {
    EXPECT_EQ(chart::ToInt(" -1 "), -1);
    EXPECT_EQ(chart::ToInt("1.5"), 0);
    EXPECT_EQ(chart::ToInt("12a"), 0);
    EXPECT_EQ(chart::FastStringToInt("12a"), 169);  // no check: the letter counts as a digit
    EXPECT_EQ(chart::FastStringToInt(""), 0);
    EXPECT_NE(chart::FastStringToInt("-1"), -1);
    EXPECT_FLOAT_EQ(chart::ToFloat("45.5"), 45.5f);
    EXPECT_FLOAT_EQ(chart::ToFloat("abc"), 0.0f);
    EXPECT_EQ(chart::ToDouble("1.5"), 1.5);
    EXPECT_FALSE(chart::ToDouble(""));
    EXPECT_FALSE(chart::ToDouble("x"));
}

TEST(ChartConvert, TheTwoListSplitsDifferOnEmptyCells) {
    using List = std::vector<int>;
    EXPECT_EQ(chart::BracketSplit("[101,102,103]", chart::ToInt), (List{101, 102, 103}));
    EXPECT_EQ(chart::BracketSplit("", chart::ToInt), (List{0}));
    EXPECT_EQ(chart::BracketSplit("[]", chart::ToInt), (List{0}));
    EXPECT_EQ(chart::BracketSplit("[1, 2]", chart::ToInt), (List{1, 2}));
    EXPECT_NE(chart::BracketSplit("[1, 2]", chart::FastStringToInt)[1], 2);  // the space is read as a digit

    List reward;
    chart::ConvertRewardList("[]", reward);
    chart::ConvertRewardList("", reward);
    EXPECT_TRUE(reward.empty());
    chart::ConvertRewardList("[3,,5,x]", reward);
    EXPECT_EQ(reward, (List{3, 5, 0}));
}

TEST(ChartConvert, EnumNamesIgnoreCaseAndUnknownOnesAreLoggedAsZero) {
    ErrorLog log;
    EXPECT_EQ(chart::ParseEnum<SkillTarget>("rangeall", "Skill.json: row 0: SkillTarget"), SkillTarget::RangeAll);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(chart::ParseEnum<SkillTrigger>("Sometimes", "Skill.json: row 4: SkillTrigger"), SkillTrigger::Basic);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("Skill.json: row 4: SkillTrigger"), std::string::npos);
}

TEST(ChartConvert, PercentPatternShowsAsManyDecimalsAsTheUnit) {
    struct Case {
        double unit;
        const char* pattern;
        double value;
        const char* shown;
    };
    for (const Case& c :
         {Case{0.1, "{0:0.0}%", 5, "5.0%"}, Case{0.01, "{0:0.#0}%", 5, "5.00%"},
          Case{0.001, "{0:0.##0}%", 1.5, "1.500%"}, Case{1, "{0:0}%", 37, "37%"}, Case{10, "{0:0}%", 37.4, "37%"}}) {
        SCOPED_TRACE(c.unit);
        EXPECT_EQ(StatUnitPattern(c.unit), c.pattern);
        EXPECT_EQ(base::FormatPattern(c.pattern, c.value), c.shown);
    }
}

TEST(ChartConvert, EquipmentGradeLabels) {
    EXPECT_EQ(EquipGradeLabel(RarityType::C, 1), "C");
    EXPECT_EQ(EquipGradeLabel(RarityType::B, 3), "BBB");
    EXPECT_EQ(EquipGradeLabel(RarityType::C, 5), "CCC++");
    EXPECT_EQ(EquipGradeLabel(RarityType::A, 0), "");
}
