// The notice banner: every notice on a line of its own, held 1.5 s (an operator's 3 s) and faded over
// 0.5 s; lines come back to the pool; notices sent while the banner is not entered wait and show, as
// plain notices, once it is.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "ui/framework/global_content_fixture.h"

namespace Varnholt::global_notice_test {

class GlobalNoticeTest : public test::GlobalContentFixture {
protected:
    engine::GameObject* Lines() const { return Global("GlobalNoticeDialog/View/Lines"); }
    /// The texts of the lines on show, top first.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        if (engine::GameObject* lines = Lines())
            for (const auto& line : lines->Children())
                if (line->ActiveInHierarchy())
                    if (auto* label = line->Find("Message")->GetComponent<engine::Label>())
                        texts.push_back(label->Text());
        return texts;
    }
    float AlphaOf(const std::string& text) const {
        for (const auto& line : Lines()->Children())
            if (line->ActiveInHierarchy() && line->Find("Message")->GetComponent<engine::Label>()->Text() == text)
                return line->GetComponent<engine::CanvasGroup>()->alpha;
        return -1.0f;
    }
};

TEST_F(GlobalNoticeTest, NoticesShowAtOnceOnLinesOfTheirOwnAndLeaveOnTheirTimes) {
    GlobalContent::ShowGlobalNotice("first");
    Seconds(0.3);
    GlobalContent::ShowGlobalNotice("second");
    Seconds(0.3);
    GlobalContent::ShowAdminNotice("operator");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"first", "second", "operator"})) << "newest at the bottom";

    Seconds(1.2);  // 1.8 s after the first
    EXPECT_GT(AlphaOf("first"), 0.0f);
    EXPECT_LT(AlphaOf("first"), 1.0f) << "fading after its hold";
    EXPECT_FLOAT_EQ(AlphaOf("second"), 1.0f);
    Seconds(0.3);  // 2.1 s after the first
    EXPECT_EQ(Shown(), (std::vector<std::string>{"second", "operator"})) << "a plain notice is gone after 2 s";
    Seconds(0.3);
    EXPECT_EQ(Shown(), std::vector<std::string>{"operator"});
    EXPECT_FLOAT_EQ(AlphaOf("operator"), 1.0f) << "an operator's notice holds 3 s";
    Seconds(1.6);  // 3.4 s after it showed
    EXPECT_LT(AlphaOf("operator"), 1.0f);
    Seconds(0.2);
    EXPECT_TRUE(Shown().empty()) << "gone 3.5 s after it showed";

    // The lines went back to their pool: the next notices take them, and none is made.
    std::size_t made = Lines()->ChildCount();
    for (const char* text : {"a", "b", "c"}) GlobalContent::ShowGlobalNotice(text);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Lines()->ChildCount(), made);
}

TEST_F(GlobalNoticeTest, NoticesBeforeTheBannerIsEnteredWaitAndShowAsPlainOnes) {
    IContent::RequestContentExit<GlobalContent>();
    Frames(1);
    GlobalContent::ShowGlobalNotice("queued");
    GlobalContent::ShowAdminNotice("queued operator");
    Frames(2);
    EXPECT_TRUE(Shown().empty()) << "nothing shows while the banner is left";

    IContent::RequestContentEnter<GlobalContent>();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"queued", "queued operator"})) << "in the order they came";
    Seconds(2.1);
    EXPECT_TRUE(Shown().empty()) << "the operator's notice waited as a plain one";

    // Shown once: entering again brings nothing back.
    IContent::RequestContentExit<GlobalContent>();
    IContent::RequestContentEnter<GlobalContent>();
    EXPECT_TRUE(Shown().empty());
}

}  // namespace Varnholt::global_notice_test
