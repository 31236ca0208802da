// The stand-in ad service: it needs a well-formed key and ad unit, reports in a later frame, and its test
// ad ends in the three ways a real one can.

#include "sdk/ads/local_rewarded_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Varnholt {
namespace {

// Runs the ad service through starting, loading and showing, with a listener that turns each
// callback into a word so that order and number can be compared. Calls only queue their reports;
// Frame steps the application and returns what arrived in that step. The fixture holds on to the
// function that ends the shown ad, so a test decides how the ad ends. The unit id here is a
// well-formed one: 16 hexadecimal digits.
constexpr const char* kUnit = "0123456789abcdef";

class Heard final : public RewardedAdListener {
public:
    void onSdkInitialized() override { lines.push_back("initialised"); }
    void onRewardedAdLoaded(const std::string&) override { lines.push_back("loaded"); }
    void onRewardedAdLoadFailed(const std::string&, const RewardedAdError&) override { lines.push_back("load failed"); }
    void onRewardedAdHidden(const std::string&) override { lines.push_back("hidden"); }
    void onRewardedAdFailedToDisplay(const std::string&, const RewardedAdError&) override { lines.push_back("failed"); }
    void onRewardedAdReceivedReward(const std::string&, const std::string&, int) override { lines.push_back("reward"); }
    std::vector<std::string> lines;
};

class LocalRewardedAdsTest : public ::testing::Test {
protected:
    LocalRewardedAdsTest() {
        LocalAdSetup setup;
        // Nothing is drawn: the callback is kept, and calling it later stands for the player
        // closing the ad.
        setup.showSheet = [this](std::function<void(TestAdEnd)> ended) { sheet = std::move(ended); };
        ads = std::make_unique<LocalRewardedAds>(app, std::move(setup));
        ads->SetListener(heard);
    }
    std::vector<std::string> Frame() {
        // Clearing first also wipes anything reported inside the preceding call, so a report that
        // came too early would be missing from the result.
        heard->lines.clear();
        app.Frame(1.0 / 60.0);
        return heard->lines;
    }
    void Start() {
        // A key of 86 characters is accepted. The closing frame uses up the initialisation report,
        // so it doesn't mix with later ones.
        ads->SetSdkKey(std::string(86, 'k'));
        ads->Initialize();
        Frame();
    }

    // Declared before `ads`, which is given a reference to it, so the application is destroyed
    // after the service.
    engine::Application app;
    std::shared_ptr<Heard> heard = std::make_shared<Heard>();
    std::unique_ptr<LocalRewardedAds> ads;
    std::function<void(TestAdEnd)> sheet;
};

using Lines = std::vector<std::string>;

TEST_F(LocalRewardedAdsTest, ABadKeyStartsNothingAndABadUnitLoadsNothing) {
    ads->SetSdkKey("short");
    ads->Initialize();
    EXPECT_TRUE(Frame().empty());
    // The unit is valid, so this failure comes only from the start that the bad key prevented.
    ads->LoadRewardedAd(kUnit);
    EXPECT_EQ(Frame(), Lines{"load failed"}) << "not initialised";
    Start();
    // This id is also 16 characters long, so it is refused for its characters and not for its
    // length.
    ads->LoadRewardedAd("not-hex-at-all!!");
    EXPECT_EQ(Frame(), Lines{"load failed"});
    EXPECT_FALSE(ads->IsRewardedAdReady("not-hex-at-all!!"));
}

TEST_F(LocalRewardedAdsTest, AnAdIsReadyWithItsReportAndEachShowUsesItUp) {
    Start();
    ads->LoadRewardedAd(kUnit);
    EXPECT_FALSE(ads->IsRewardedAdReady(kUnit)) << "not before the report";
    EXPECT_EQ(Frame(), Lines{"loaded"});
    for (auto [end, lines] :
         {std::pair{TestAdEnd::Watched, Lines{"reward", "hidden"}}, std::pair{TestAdEnd::ClosedEarly, Lines{"hidden"}},
          std::pair{TestAdEnd::Failed, Lines{"failed"}}}) {
        // The first pass shows the ad loaded above; later passes must load a new one because every
        // show uses its ad up, even a failed one.
        if (!ads->IsRewardedAdReady(kUnit)) {
            ads->LoadRewardedAd(kUnit);
            Frame();
        }
        ads->ShowRewardedAd(kUnit);
        EXPECT_FALSE(ads->IsRewardedAdReady(kUnit));
        ASSERT_TRUE(sheet);
        sheet(end);
        sheet(end);  // a second press of the sheet changes nothing
        EXPECT_EQ(Frame(), lines);
    }
    // The last pass used up its ad, so this show fails without a sheet.
    ads->ShowRewardedAd(kUnit);
    EXPECT_EQ(Frame(), Lines{"failed"}) << "nothing loaded";
}

}  // namespace
}  // namespace Varnholt
