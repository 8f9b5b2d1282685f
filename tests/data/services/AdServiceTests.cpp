#include "data/services/AdService.h"
#include "data/services/ServiceLocator.h"
#include "platform/device/RewardedVideoAdsStandIn.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vexa::game::testing
{
namespace
{
using ::testing::ElementsAre;
using vexa::platform::AdResult;

// A configuration bundle holding only the given assets.
class AssetsLocator final : public IServiceLocator
{
public:
    // Parentheses are used on purpose: with braces some compilers wrap the JSON object in a
    // one-element array, and the lookup by name would then fail.
    explicit AssetsLocator(nlohmann::json assets)
        : _assets(std::move(assets))
    {
    }
    // The pointer leads into the member, so it holds only while this locator lives. An unknown
    // name gives null.
    const nlohmann::json* FindAsset(std::string_view name) const override
    {
        const auto found = _assets.find(name);
        return found == _assets.end() ? nullptr : &*found;
    }

protected:
    void ReportUnreadable(std::string_view, std::string_view) const override {}

private:
    nlohmann::json _assets;
};

// The service over the SDK stand-in, which answers at once; every outcome a requester hears is recorded.
class AdServiceFixture : public ::testing::Test
{
protected:
    // Init is left to the tests, since some change the SDK or count its calls around it.
    void SetUp() override
    {
        service->RewardedVideoAds.Assign(sdk);
        service->ServiceLocator.Assign(std::make_shared<AssetsLocator>(
            nlohmann::json{{"RewardedVideoConfig", {{"appKey", "0a1b2c3d4"}}}}));
    }

    // The return value says whether the video was taken on. The failure callback may already have
    // run when false comes back, so the list can be read straight away.
    bool Play(const std::string& requester, std::string_view placement = {})
    {
        return service->PlayRewardedVideo([this, requester] { heard.push_back(requester + " rewarded"); },
                                          [this, requester] { heard.push_back(requester + " failed"); },
                                          placement);
    }

    std::shared_ptr<vexa::platform::RewardedVideoAdsStandIn> sdk =
        std::make_shared<vexa::platform::RewardedVideoAdsStandIn>();
    std::shared_ptr<AdService> service = std::make_shared<AdService>();
    std::vector<std::string> heard;
};

TEST_F(AdServiceFixture, EachWayAVideoEndsIsHeardOnceByItsRequester)
{
    struct Case
    {
        AdResult Outcome;
        const char* Heard;
    };
    // Closing the video before its reward is a failure: the requester must not wait for ever.
    const std::vector<Case> cases = {{AdResult::Completed, "video rewarded"},
                                     {AdResult::Skipped, "video failed"},
                                     {AdResult::Failed, "video failed"}};
    service->Init();
    for (const Case& ending : cases)
    {
        SCOPED_TRACE(static_cast<int>(ending.Outcome));
        // One service plays all three videos in turn, so the list is emptied to keep an earlier
        // ending out of the comparison.
        heard.clear();
        ASSERT_TRUE(Play("video"));
        // Nothing may be heard while the video is open; an outcome reported at the start would
        // otherwise pass the last check too.
        EXPECT_TRUE(heard.empty());
        ASSERT_TRUE(sdk->ResolvePendingShow(ending.Outcome));
        EXPECT_THAT(heard, ElementsAre(ending.Heard));
    }
}

TEST_F(AdServiceFixture, WithoutAVideoTheFailureComesInsideTheRequest)
{
    service->Init();
    sdk->SetAvailable(false);
    // The loss of the video reaches the state before anything is requested.
    EXPECT_EQ(service->State(), AdService::VideoState::Error);
    EXPECT_FALSE(Play("video"));
    EXPECT_THAT(heard, ElementsAre("video failed"));
    EXPECT_FALSE(sdk->HasPendingShow());
}

TEST_F(AdServiceFixture, ANewerRequestReplacesTheWaitingOne)
{
    service->Init();
    ASSERT_TRUE(Play("first"));
    // The SDK cannot show a second video while one is open; only the newer requester hears of it.
    Play("second");
    // This completes the video opened for the first requester. Its callbacks were replaced by the
    // second request, which has already failed, so the reward reaches nobody and the list keeps
    // one entry.
    ASSERT_TRUE(sdk->ResolvePendingShow(AdResult::Completed));
    EXPECT_THAT(heard, ElementsAre("second failed"));
}

TEST_F(AdServiceFixture, InitStartsTheSdkOnceAndTheStateFollowsItsReports)
{
    std::vector<bool> availability;
    auto connection = service->RewardedVideoAvailabilityChanged.AddListener(
        [&](bool value) { availability.push_back(value); });
    service->Init();
    // The repeated call must add neither an SDK call nor a second availability report, so both
    // lists below hold one entry.
    service->Init();
    EXPECT_THAT(sdk->Calls(), ElementsAre("Init(0a1b2c3d4)"));
    EXPECT_EQ(service->State(), AdService::VideoState::Ready);
    EXPECT_THAT(availability, ElementsAre(true));

    ASSERT_TRUE(Play("video", ""));
    EXPECT_EQ(service->State(), AdService::VideoState::Playing);
    ASSERT_TRUE(sdk->ResolvePendingShow(AdResult::Completed));
    EXPECT_EQ(service->State(), AdService::VideoState::PlayedVideo);
    // An empty placement shows the default one.
    EXPECT_EQ(sdk->Calls().back(), "ShowRewardedVideo()");

    service->OnPause();
    service->OnResume();
    // Just the last two calls are compared, as the start and the show stand before them in the
    // list.
    EXPECT_THAT(std::vector<std::string>(sdk->Calls().end() - 2, sdk->Calls().end()),
                ElementsAre("SetPaused(true)", "SetPaused(false)"));
}

TEST_F(AdServiceFixture, WithoutAWellFormedApplicationKeyTheSdkIsNotStarted)
{
    // The configurations have no key, a key with capital letters and a key of eight characters
    // where the accepted one has nine.
    for (const nlohmann::json& config : {nlohmann::json::object(), nlohmann::json{{"appKey", "0A1B2C3D4"}},
                                         nlohmann::json{{"appKey", "0a1b2c3d"}}})
    {
        SCOPED_TRACE(config.dump());
        // Each round takes a new service, but the SDK is shared, so the check after the loop
        // covers all three rounds.
        auto fresh = std::make_shared<AdService>();
        fresh->RewardedVideoAds.Assign(sdk);
        fresh->ServiceLocator.Assign(
            std::make_shared<AssetsLocator>(nlohmann::json{{"RewardedVideoConfig", config}}));
        fresh->Init();
        EXPECT_EQ(fresh->State(), AdService::VideoState::None);
    }
    EXPECT_TRUE(sdk->Calls().empty());
}

}  // namespace
}  // namespace vexa::game::testing
