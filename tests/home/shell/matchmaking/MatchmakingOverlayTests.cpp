/*
 * These tests open the matchmaking overlay as a scene over Home and check its tip, its locked
 * cancel button, its delayed PvE offer and the device's sleep setting. Account and game data
 * entities decide whether and when PvE is offered, and the fixture fills them before the contexts
 * start. Button presses come out as Home signals, which listeners write to the journal in the
 * order of their dispatch. Time moves only as the tests advance the engine, so each lock or delay
 * is checked just before and just after its end.
 */
#include "home/shell/HomeTestContext.h"

#include "data/rows/AccountRows.h"
#include "data/rows/RaceRows.h"
#include "home/shell/HomeScenes.h"
#include "home/shell/HomeSignals.h"
#include "home/shell/matchmaking/MatchmakingOverlay.h"
#include "home/shell/matchmaking/MatchmakingOverlayMediator.h"
#include "platform/device/DeviceInfo.h"
#include "platform/math/Random.h"
#include "platform/ui/PointerEventData.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

namespace vexa::game::home::testing
{
namespace
{
using shell::MatchmakingOverlay;
using shell::MatchmakingOverlayMediator;

// The click goes straight to the button's handler, so the button itself has to refuse it while it
// is not interactable.
void Tap(vexa::platform::Button* button)
{
    vexa::platform::PointerEventData data;
    button->OnPointerClick(data);
}

// The rule is a static function and needs no context. With delay 10, entries {false, true, false}
// and level 1, entry 1 is true and PvE is offered. Levels without an entry, such as -1, 2 of two
// entries or 0 of none, must give false and not read outside the list.
TEST(MatchmakingPveOptionTest, TheOfferNeedsAPositiveDelayAndAnAllowingEntryForTheRewardLevel)
{
    struct Case
    {
        int delay;
        std::vector<bool> active;
        int rewardLevel;
        bool offered;
    };
    const std::vector<Case> cases{
        {10, {false, true, false}, 1, true}, {0, {true, true}, 1, false},
        {-3, {true, true}, 0, false},        {10, {true, false}, 1, false},
        {10, {true, true}, 2, false},        {10, std::vector<bool>(2, true), 5, false},
        {10, {true, true}, -1, false},       {10, {}, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "delay " << c.delay << " level " << c.rewardLevel);
        EXPECT_EQ(MatchmakingOverlayMediator::OptionalPveOption(c.delay, c.active, c.rewardLevel), c.offered);
    }
}

class MatchmakingOverlayTest : public HomeFixture
{
protected:
    void SetUp() override
    {
        extendRoot = [this](vexa::platform::Injector& injector) {
            injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account).CrossContext();
            injector.Bind<IEntityModel>().ToValue(gameData).ToName(ModelTypes::GameData).CrossContext();
            injector.Bind<vexa::platform::DeviceInfo>().ToValue(device).CrossContext();
        };
        auto progression = std::make_shared<ProgressionEntity>();
        progression->id = 42;
        // Reward level 1 picks the second entry of the list below, which is true, so by default
        // the offer comes after five seconds.
        progression->reward_level = 1;
        account->AddOrUpdate(progression);
        config->id = 1;
        config->optional_pve_delay = 5;
        config->optional_pve_active_for_reward_level = {false, true};
        config->pve_trophies = 10;
        gameData->AddOrUpdate(config);
        StartMain();
        // The scene uses the builder of HomeScenes, so the tests meet the same object tree that it
        // makes elsewhere.
        engine.Scenes().RegisterScene(Scenes::MatchmakingOverlay, "MatchmakingOverlay",
                                      &shell::HomeScenes::BuildMatchmakingOverlay);
        StartHome();
        // These signals belong to the Home context, so the listeners can be added only once it has
        // started.
        connections.push_back(Home().Get<shell::RaceButtonInteractableSignal>()->AddListener(
            [](bool on) { Journal::Add(on ? "race button on" : "race button off"); }));
        connections.push_back(Home().Get<shell::CancelMatchmakingSignal>()->AddListener(
            [] { Journal::Add("cancel matchmaking"); }));
        connections.push_back(
            Home().Get<shell::StartPveMatchmakingSignal>()->AddListener([] { Journal::Add("start pve"); }));
    }

    // Loads the scene next to Home and gives the asynchronous load three frames before looking for
    // the overlay. Whatever a test changes in the entities beforehand is in place when the overlay
    // starts.
    MatchmakingOverlay& Open()
    {
        engine.Scenes().LoadSceneAsync(Scenes::MatchmakingOverlay, vexa::platform::LoadSceneMode::Additive);
        engine.StepFrames(3);
        overlay = engine.FindObjectOfType<MatchmakingOverlay>();
        EXPECT_NE(overlay, nullptr);
        return *overlay;
    }

    std::shared_ptr<EntityModel> account = std::make_shared<EntityModel>();
    std::shared_ptr<EntityModel> gameData = std::make_shared<EntityModel>();
    std::shared_ptr<RaceConfigEntity> config = std::make_shared<RaceConfigEntity>();
    std::shared_ptr<vexa::platform::DeviceInfo> device = std::make_shared<vexa::platform::DeviceInfo>();
    MatchmakingOverlay* overlay = nullptr;
};

TEST_F(MatchmakingOverlayTest, EachOverlayChoosesItsOwnTipOfTheTwoFamiliesAboutOneInTenFunny)
{
    // The run's generator, seeded here so that the test repeats.
    vexa::platform::Random::SetSeed(2024);
    // The whole key has to match, so a number outside its family, such as funny tip 10 or useful
    // tip 23, fails the test.
    const std::regex funny("text_funny_tip_[1-9]");
    const std::regex useful("text_useful_tip_([1-9]|1[0-9]|2[0-2])");
    constexpr int Overlays = 400;
    int funnyCount = 0;
    std::set<std::string> keys;
    for (int count = 0; count < Overlays; ++count)
    {
        auto* object = vexa::platform::GameObject::Create("Overlay", home->ContextViewObject());
        // The tip is read with no frame in between, so it must be chosen by the time the component
        // has been added.
        const std::string key = object->AddComponent<MatchmakingOverlay>().TipKey();
        vexa::platform::GameObject::DestroyImmediate(object);
        const bool isFunny = std::regex_match(key, funny);
        EXPECT_TRUE(isFunny || std::regex_match(key, useful)) << key;
        funnyCount += isFunny ? 1 : 0;
        keys.insert(key);
    }
    // The two families hold 9 + 22 = 31 keys, and 400 draws must reach at least 21 of them. About
    // 40 funny ones are expected; the bounds accept 21 to 65, and the fixed seed keeps the result
    // the same on each run.
    EXPECT_GT(keys.size(), 20u) << "fresh overlays choose afresh";
    EXPECT_GT(funnyCount, Overlays / 20);
    EXPECT_LT(funnyCount, Overlays / 6) << "about one in ten";
}

TEST_F(MatchmakingOverlayTest, CancelUnlocksAfterItsLockAndEndsTheSearchGivingTheRaceButtonBack)
{
    MatchmakingOverlay& view = Open();
    EXPECT_EQ(device->ScreenSleepTimeout, vexa::platform::DeviceInfo::NeverSleep);
    EXPECT_FALSE(view.CancelButton()->IsInteractable());
    // A tap during the lock must do nothing. The exact journal below would show a second set of
    // lines if it had an effect.
    Tap(view.CancelButton());
    engine.AdvanceSeconds(1.4);
    EXPECT_FALSE(view.CancelButton()->IsInteractable()) << "locked for 1.5 s";
    // 1.4 + 0.2 = 1.6 seconds, just past the lock of 1.5.
    engine.AdvanceSeconds(0.2);
    ASSERT_TRUE(view.CancelButton()->IsInteractable());
    Tap(view.CancelButton());
    EXPECT_EQ(Journal::Lines,
              (std::vector<std::string>{"race button on", "overlay Close", "cancel matchmaking"}));

    // The sleep setting is checked after the scene has gone, as it is the overlay's end that gives
    // it back.
    engine.Scenes().UnloadSceneAsync(Scenes::MatchmakingOverlay);
    engine.StepFrames(3);
    EXPECT_EQ(device->ScreenSleepTimeout, vexa::platform::DeviceInfo::SystemSetting) << "sleep comes back";
}

TEST_F(MatchmakingOverlayTest, ThePveOfferComesAfterItsDelayAndOncePressedLocksCancelForThreeSeconds)
{
    MatchmakingOverlay& view = Open();
    vexa::platform::Handle<vexa::platform::GameObject> pve(&view.PveButton()->GetGameObject());
    // The configured delay is five seconds: at 4.5 the offer is still hidden, at 5.5 it shows.
    engine.AdvanceSeconds(4.5);
    EXPECT_FALSE(pve->ActiveSelf());
    engine.AdvanceSeconds(1.0);
    ASSERT_TRUE(pve->ActiveSelf());
    Tap(view.PveButton());
    EXPECT_EQ(Journal::Lines, (std::vector<std::string>{"start pve"}));
    EXPECT_FALSE(pve->ActiveSelf());
    // The opening lock of 1.5 seconds ended long ago, so this one comes from the press. It still
    // holds after 2.9 seconds and is gone after 3.1.
    EXPECT_FALSE(view.CancelButton()->IsInteractable());
    engine.AdvanceSeconds(2.9);
    EXPECT_FALSE(view.CancelButton()->IsInteractable());
    engine.AdvanceSeconds(0.2);
    EXPECT_TRUE(view.CancelButton()->IsInteractable());
    // Twice the offer's delay, enough for a restarted wait to show the button again.
    engine.AdvanceSeconds(10.0);
    EXPECT_FALSE(pve->ActiveSelf()) << "the offer does not come back";
}

TEST_F(MatchmakingOverlayTest, ARewardLevelWithoutAnEntryNeverOffersPve)
{
    // The list has entries for levels 0 and 1 only, so level 7 falls outside it. Twenty seconds is
    // four times the delay.
    account->GetElement<ProgressionEntity>()->reward_level = 7;
    MatchmakingOverlay& view = Open();
    engine.AdvanceSeconds(20.0);
    EXPECT_FALSE(view.PveButton()->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace vexa::game::home::testing
