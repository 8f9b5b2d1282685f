// The client as shipped against the local game server: the toolboxes of the main screen are unlocked,
// opened now for antimatter, opened for free and presented in the opening overlay; the free power-up's
// rewarded video is explained once and rewarded in the same overlay.

#include "runner/LoopbackClientTest.h"

#include "app/modals/AdsaleConfirmationDialog.h"
#include "data/ApplicationState.h"
#include "data/IUiAnimationController.h"
#include "data/MainSignals.h"
#include "data/rows/AccountRows.h"
#include "data/stores/IEntityModel.h"
#include "framework/Scenes.h"
#include "framework/widgets/ToolboxRewardItem.h"
#include "home/progression/FreeToolboxWidget.h"
#include "home/progression/LapTokensToolboxWidget.h"
#include "home/progression/OpenToolboxPopup.h"
#include "home/progression/RewardedVideoWidget.h"
#include "home/progression/ToolboxRewardsOverlay.h"
#include "home/progression/ToolboxSlotWidget.h"
#include "home/progression/UnlockToolboxPopup.h"
#include "home/shell/HomeView.h"
#include "home/shop/InsufficientAntimatterDialog.h"
#include "platform/core/Engine.h"
#include "platform/core/EngineTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/RectTransform.h"
#include "platform/device/AnalyticsStandIn.h"
#include "platform/device/LocalNotificationsStandIn.h"
#include "platform/device/Preferences.h"
#include "platform/device/RewardedVideoAdsStandIn.h"
#include "platform/ioc/Context.h"
#include "platform/ui/PointerEventData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using home::progression::FreeToolboxWidget;
using home::progression::LapTokensToolboxWidget;
using home::progression::OpenToolboxPopup;
using home::progression::RewardedVideoWidget;
using home::progression::ToolboxRewardsOverlay;
using home::progression::ToolboxSlotWidget;
using home::progression::UnlockToolboxPopup;
using nlohmann::ordered_json;

// These paths end in a slash, while the keys under the scenario's "replies" are written without
// one, as in "/toolbox/openToolbox". CountOf and Sent are given this form.
const std::string UnlockPath = "/toolbox/unlockToolbox/";
const std::string ToolboxOpenPath = "/toolbox/openToolbox/";
const std::string RewardPath = "/misc/rewardAdSaleVideo/";

// Each test calls LoadToolboxes and then Enter. Enter starts the client and fills slots and root,
// so a helper such as Bank, which reads root, can only be used after it. From then on a test acts
// through taps or through rows the server pushes, and checks the requests sent, the widgets, the
// analytics events and the log.
class ToolboxEndToEndTest : public testing::LoopbackClientTest
{
protected:
    ToolboxEndToEndTest()
        : LoopbackClientTest(std::chrono::seconds{40})
    {
    }

    // The toolbox scenario with the changes a test makes to it.
    void LoadToolboxes(const std::function<void(ordered_json&)>& change = {})
    {
        // The change edits this parsed copy before it is loaded, so nothing carries over to
        // another test.
        ordered_json scenario = ScenarioJson("toolboxes.json");
        // Calling an empty std::function throws, and the default argument is an empty one.
        if (change) change(scenario);
        LoadScenarioJson(scenario);
    }
    // Logged in, in Home, with the main screen's toolboxes shown.
    void Enter()
    {
        // The ASSERT macros return from the function they stand in, which is why this one returns
        // void. The helpers that return a value use EXPECT instead.
        StartClient();
        // All three conditions are needed: the context can be Home before the four slot widgets
        // and the video widget exist, and the tests tap those straight after Enter.
        ASSERT_TRUE(RunUntil([this] {
            return ApplicationState::ActiveContext == ContextType::Home &&
                   engine->FindObjectsOfType<ToolboxSlotWidget>().size() == 4 &&
                   engine->FindObjectOfType<RewardedVideoWidget>() != nullptr;
        }));
        ASSERT_TRUE(RunFor(0.5));
        slots = engine->FindObjectsOfType<ToolboxSlotWidget>();
        // The tests address the slots by position, so the order must not depend on how the engine
        // finds them. Sorted, slots[0] is slot 3 and slots[3] is slot 12.
        std::sort(slots.begin(), slots.end(),
                  [](auto* a, auto* b) { return a->SlotIndex() < b->SlotIndex(); });
        root = vexa::platform::Context::Root();
        ASSERT_NE(root, nullptr);
        // The listener notes, at the moment a bank animation is signalled, whether an overlay
        // exists. A check made afterwards could see that both had happened but not which came
        // first.
        connections.push_back(root->GetInjector().Get<UiAnimationSignal>()->AddListener(
            [this](UiAnimationTypes type, const EntityPtr&, const EntityPtr&) {
                if (type == UiAnimationTypes::Bank)
                    bankAnimated.push_back(engine->FindObjectOfType<ToolboxRewardsOverlay>() != nullptr);
            }));
    }
    template <typename T>
    T* WaitFor()
    {
        // If no such object appears, the EXPECT records the failure and null is returned, so the
        // callers test the pointer before they use it.
        T* found = nullptr;
        // The assignment inside the condition keeps the object found by the last poll, so it need
        // not be looked up again.
        EXPECT_TRUE(RunUntil([&] { return (found = engine->FindObjectOfType<T>()) != nullptr; }));
        return found;
    }
    // The overlay once its presentation is over; a tap while it runs doubles the speed.
    ToolboxRewardsOverlay* WaitForPresentation(bool hurry)
    {
        auto* overlay = WaitFor<ToolboxRewardsOverlay>();
        if (overlay == nullptr) return nullptr;
        // The tap has to fall inside the presentation. Before the first tile shows there is
        // nothing to speed up, and once the overlay is done a tap closes it, as CloseOverlay
        // relies on.
        if (hurry)
        {
            EXPECT_TRUE(RunUntil(
                [&] { return overlay->Tiles()[0]->GetGameObject().ActiveSelf() || overlay->IsDone(); }));
            EXPECT_TRUE(Tap(&overlay->GetGameObject()));
            // Seeing the doubled scale here is what gives meaning to a caller's later check that
            // it is back at 1.
            EXPECT_TRUE(RunUntil([] { return vexa::platform::EngineTime::TimeScale() == 2.0f; }));
        }
        EXPECT_TRUE(RunUntil([&] { return overlay->IsDone(); }));
        EXPECT_TRUE(RunFor(0.5));
        return overlay;
    }
    bool CloseOverlay(ToolboxRewardsOverlay* overlay)
    {
        // The handle is taken before the tap because the tap leads to the overlay being destroyed,
        // after which the raw pointer may not be touched. The handle turns false when its object
        // is gone. The overlay must be done by now, so WaitForPresentation comes first.
        const vexa::platform::Handle<vexa::platform::GameObject> object(&overlay->GetGameObject());
        return Tap(&overlay->GetGameObject()) && RunUntil([&] { return !object; });
    }
    bool OverlayGone()
    {
        // This returns at once when no overlay is up, so the tests that use it first wait for the
        // overlay or for the request that goes with it.
        return RunUntil([this] { return engine->FindObjectOfType<ToolboxRewardsOverlay>() == nullptr; });
    }
    std::vector<std::string> Events() const
    {
        // Each event becomes its name, a space and its parameters as compact JSON, for example
        // open_toolbox {"type":"gold"}, in the order recorded. Events whose name lacks "toolbox"
        // are dropped, so other analytics do not disturb an exact comparison.
        std::vector<std::string> events;
        auto analytics =
            std::dynamic_pointer_cast<vexa::platform::AnalyticsStandIn>(client->Services().Analytics);
        for (const auto& event : analytics->Events())
            if (event.Name.find("toolbox") != std::string::npos)
                events.push_back(event.Name + " " + event.Parameters.dump());
        return events;
    }
    std::shared_ptr<vexa::platform::LocalNotificationsStandIn> Notifications()
    {
        return std::dynamic_pointer_cast<vexa::platform::LocalNotificationsStandIn>(
            client->Services().LocalNotifications);
    }
    std::shared_ptr<vexa::platform::RewardedVideoAdsStandIn> Ads()
    {
        return std::dynamic_pointer_cast<vexa::platform::RewardedVideoAdsStandIn>(
            client->Services().RewardedVideoAds);
    }
    std::shared_ptr<BankEntity> Bank()
    {
        // The entity is looked up at each call, so a RunUntil that polls this sees the model as it
        // is at that moment. It may be null while no bank row is held.
        return root->GetInjector().Get<IEntityModel>(ModelTypes::Account)->GetElement<BankEntity>();
    }
    static vexa::platform::Vector2 Place(const ToolboxRewardItem* tile)
    {
        return tile->GetGameObject().GetComponent<vexa::platform::RectTransform>()->AnchoredPosition();
    }
    // The warnings and errors that are not this test's business.
    std::vector<std::string> UnexpectedWarnings(std::vector<std::string> expected = {})
    {
        // A line is dropped when it contains one of the expected texts anywhere. With an empty
        // list none_of is true, so each warning is kept.
        std::vector<std::string> left;
        for (const std::string& line : Warnings())
            if (std::none_of(expected.begin(), expected.end(),
                             [&](const std::string& text) { return line.find(text) != std::string::npos; }))
                left.push_back(line);
        return left;
    }

    // Filled by Enter and ordered by slot index. The pointers do not own the widgets.
    std::vector<ToolboxSlotWidget*> slots;
    std::shared_ptr<vexa::platform::Context> root;
    std::vector<vexa::platform::SignalConnection> connections;
    // For each bank animation, whether the opening overlay was still up.
    std::vector<bool> bankAnimated;
};

TEST_F(ToolboxEndToEndTest, ALockedBoxIsUnlockedThenOpenedNowForAntimatterAndItsContentsAreDealt)
{
    LoadToolboxes();
    Enter();
    // Slots 7, 3, 12, 5 by id: the first widget is slot 3, its gold box halved by the booster less two
    // reductions used.
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[0]->Elements().TxtRemainingTime->GetText(), "00:30:00");
    EXPECT_EQ(slots[3]->State(), home::progression::ToolboxSlotState::Unlocked) << "slot 12 is due";

    ASSERT_TRUE(Tap(&slots[0]->Button().GetGameObject()));
    auto* unlock = WaitFor<UnlockToolboxPopup>();
    ASSERT_NE(unlock, nullptr);
    // The popup goes away by itself once the unlock is confirmed, so its end is watched through a
    // handle and not through the pointer.
    const vexa::platform::Handle<vexa::platform::GameObject> unlockObject(&unlock->GetGameObject());
    ASSERT_TRUE(Tap(&unlock->UnlockButton().GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf(UnlockPath) == 1; }));
    EXPECT_EQ(Sent(UnlockPath)[0], (nlohmann::json{{"toolbox_slot_id", 3}}));
    ASSERT_TRUE(RunUntil([&] { return !unlockObject; })) << "the confirmed unlock closes the popup";
    // A Preferences object opened here on the same data path reads what the client has stored. The
    // same key is read again after the opening, when it must be empty.
    EXPECT_EQ(vexa::platform::Preferences(data.Path()).GetString("notification.normal_slot", "").empty(),
              false)
        << "the player is reminded when the box is due";
    EXPECT_EQ(slots[0]->State(), home::progression::ToolboxSlotState::Unlocking);

    // 1800 s left at 6 antimatter per 600 s: 18, and the bank holds 5.
    ASSERT_TRUE(Tap(&slots[0]->Button().GetGameObject()));
    auto* openNow = WaitFor<OpenToolboxPopup>();
    ASSERT_NE(openNow, nullptr);
    EXPECT_EQ(openNow->Cost().GetText(), "18");
    ASSERT_TRUE(Tap(&openNow->Content().OpenButton().GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return LogLinesContaining("InsufficientAntimatterDialog (32)") > 0; }))
        << "short of antimatter: the shop's dialog is asked for";
    // The price of 18 against a bank of 5 is settled in the client: no open request reaches the
    // server.
    EXPECT_EQ(CountOf(ToolboxOpenPath), 0u);
    // The shop's dialog is closed before the player tries again.
    auto* shortfall = WaitFor<home::shop::InsufficientAntimatterDialog>();
    ASSERT_NE(shortfall, nullptr);
    const vexa::platform::Handle<vexa::platform::GameObject> shortfallObject(&shortfall->GetGameObject());
    ASSERT_TRUE(Tap(shortfall->GetGameObject().FindChild("Content/BtnClose")));
    ASSERT_TRUE(RunUntil([&] { return !shortfallObject; }));

    server.QueueNotification(
        nlohmann::ordered_json::parse(R"({"Bank": [{"id": 42, "soft": 100, "hard": 100}]})"), "*");
    // The tap has to wait until the client holds the pushed row. With the old 5 still in its model
    // it would ask for the shop's dialog again.
    ASSERT_TRUE(RunUntil([this] { return Bank() != nullptr && Bank()->hard == 100; }));
    // The popup is looked up again instead of trusting the pointer from before the dialog was
    // shown and closed.
    openNow = WaitFor<OpenToolboxPopup>();
    ASSERT_NE(openNow, nullptr);
    ASSERT_TRUE(Tap(&openNow->Content().OpenButton().GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf(ToolboxOpenPath) == 1; }));
    // skip is true because the box is opened before its time for antimatter. Boxes that are
    // already due are asked for with skip false.
    EXPECT_EQ(Sent(ToolboxOpenPath)[0], (nlohmann::json{{"toolbox_slot_id", 3}, {"skip", true}}));

    ToolboxRewardsOverlay* overlay = WaitForPresentation(true);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(vexa::platform::EngineTime::TimeScale(), 1.0f) << "back to normal after the last tile";
    const auto tiles = overlay->Tiles();
    EXPECT_EQ(Place(tiles[0]), (vexa::platform::Vector2{-300, 0}));
    EXPECT_EQ(Place(tiles[1]), (vexa::platform::Vector2{0, 0}));
    EXPECT_EQ(Place(tiles.back()), (vexa::platform::Vector2{300, 0}));
    EXPECT_EQ(tiles.back()->AmountText(), "+250");
    EXPECT_TRUE(tiles[0]->IsNewShown());
    // The opening is reported before the skip, and the 18 reported is the price the popup showed.
    EXPECT_EQ(Events(), (std::vector<std::string>{R"(open_toolbox {"type":"gold"})",
                                                  R"(skip_toolbox_opening {"hard":18})"}));
    EXPECT_TRUE(vexa::platform::Preferences(data.Path()).GetString("notification.normal_slot", "").empty())
        << "the opened slot's reminder is cancelled";
    // This has to be checked before the overlay is closed. That the list is empty also shows that
    // the pushed bank row has started no bank animation.
    EXPECT_TRUE(bankAnimated.empty()) << "the bank waits while the overlay is up";
    ASSERT_TRUE(CloseOverlay(overlay));
    ASSERT_TRUE(RunUntil([this] { return !bankAnimated.empty(); })) << "then the bank counts up";
    // One entry that is false means a single bank animation, signalled when no overlay was left.
    EXPECT_EQ(bankAnimated, std::vector<bool>{false});
    EXPECT_FALSE(engine->FindObjectOfType<OpenToolboxPopup>()) << "the skip closed its popup";
    // The one warning allowed for comes from asking for the dialog as modal scene 32. The list is
    // printed on failure.
    EXPECT_TRUE(UnexpectedWarnings({"modal scene 32"}).empty()) << ::testing::PrintToString(Warnings());
}

TEST_F(ToolboxEndToEndTest, OpeningsRefusedOrAnsweredWithoutContentsCloseTheOverlayAtNormalSpeed)
{
    LoadToolboxes([](ordered_json& scenario) {
        // One reply for each pass of the loop below: first a refusal, then an answer with nothing
        // in it.
        scenario["replies"]["/toolbox/openToolbox"] = ordered_json::parse(R"([{"success": false}, {}])");
    });
    Enter();
    for (std::size_t request = 1; request <= 2; ++request)
    {
        SCOPED_TRACE(request);
        ASSERT_TRUE(Tap(&slots[3]->Button().GetGameObject())) << "slot 12 is due: it opens at once";
        auto* overlay = WaitFor<ToolboxRewardsOverlay>();
        ASSERT_NE(overlay, nullptr);
        // A tap on a running overlay doubles the speed. It is made here so that the check for 1.0
        // below covers an overlay that closes without having dealt any tile.
        ASSERT_TRUE(Tap(&overlay->GetGameObject()));
        // The count runs over the whole test, so the second pass expects 2.
        ASSERT_TRUE(RunUntil([&] { return CountOf(ToolboxOpenPath) == request; }));
        ASSERT_TRUE(OverlayGone()) << "the overlay does not stay for ever";
        EXPECT_EQ(vexa::platform::EngineTime::TimeScale(), 1.0f);
        ASSERT_TRUE(RunFor(0.5));
    }
    EXPECT_EQ(slots[3]->State(), home::progression::ToolboxSlotState::Unlocked) << "the slot is as it was";
}

TEST_F(ToolboxEndToEndTest, TwoTapsWhileAnOpeningWaitsSendOneRequestAndShowOneOverlay)
{
    // The answer is held back for 1.5 s, which keeps the first opening pending while the second
    // tap arrives.
    LoadToolboxes(
        [](ordered_json& scenario) { scenario["replies"]["/toolbox/openToolbox"]["delayMs"] = 1500; });
    Enter();
    // The second tap comes before the overlay covers the slots.
    vexa::platform::PointerEventData tap;
    // The click handler is called directly, twice in a row, so no frame runs between the two taps.
    slots[3]->Button().OnPointerClick(tap);
    slots[3]->Button().OnPointerClick(tap);
    ASSERT_TRUE(RunUntil([this] { return CountOf(ToolboxOpenPath) == 1; }));
    EXPECT_EQ(engine->FindObjectsOfType<ToolboxRewardsOverlay>().size(), 1u);
    ToolboxRewardsOverlay* overlay = WaitForPresentation(false);
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(CloseOverlay(overlay));
    // Two seconds is longer than the reply's delay of 1.5 s, so a second opening held until the
    // first had finished would have shown itself by now.
    ASSERT_TRUE(RunFor(2.0));
    EXPECT_EQ(CountOf(ToolboxOpenPath), 1u);
    EXPECT_EQ(engine->FindObjectOfType<ToolboxRewardsOverlay>(), nullptr) << "no second overlay queued";
}

TEST_F(ToolboxEndToEndTest, AFreeBoxRefusedOnItsAutomaticOpeningIsAskedForOnce)
{
    // The free box is already unlocked in the rows sent at login, so the client opens it without a
    // tap. The loop takes each row by reference, as the change must reach the scenario.
    LoadToolboxes([](ordered_json& scenario) {
        for (auto& row : scenario["replies"]["/account/init"]["notification"]["ToolboxSlot"])
            if (row["type"] == "free") row["state"] = "unlocked";
        scenario["replies"]["/toolbox/openToolbox"] = ordered_json::parse(R"({"success": false})");
    });
    Enter();
    ASSERT_TRUE(RunUntil([this] { return CountOf(ToolboxOpenPath) == 1; }));
    EXPECT_EQ(Sent(ToolboxOpenPath)[0], (nlohmann::json{{"toolbox_slot_id", 20}, {"skip", false}}));
    ASSERT_TRUE(OverlayGone());
    // Something that must not happen cannot be waited for, so the test lets three seconds pass and
    // then counts again.
    ASSERT_TRUE(RunFor(3.0));
    EXPECT_EQ(CountOf(ToolboxOpenPath), 1u) << "the row sent again after the refusal opens nothing";
}

TEST_F(ToolboxEndToEndTest, TheFreePowerUpIsExplainedOnceAndAWatchedVideoIsRewardedInTheOverlay)
{
    // The reply puts the time of the next video one second in the past. Without that the button
    // would not become usable again for the second half of the test.
    LoadToolboxes([](ordered_json& scenario) {
        scenario["replies"]["/misc/rewardAdSaleVideo"]["notification"]["AdSale"][0]["stamp_next_video"] =
            "${now-1}";
    });
    Enter();
    auto* video = engine->FindObjectOfType<RewardedVideoWidget>();
    ASSERT_TRUE(video->Button().Interactable());
    ASSERT_TRUE(Tap(&video->Button().GetGameObject()));
    auto* explanation = WaitFor<modals::AdsaleConfirmationDialog>();
    ASSERT_NE(explanation, nullptr);
    // The box is ticked before confirming. The second video further down then has to start without
    // this dialog.
    ASSERT_TRUE(Tap(explanation->GetGameObject().FindChild("Content/TglCheckBox")));
    ASSERT_TRUE(RunFor(0.3));
    ASSERT_TRUE(Tap(explanation->GetGameObject().FindChild("Content/BtnConfirm")));
    auto* overlay = WaitFor<ToolboxRewardsOverlay>();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(RunUntil([this] { return CountOf(RewardPath) == 1; }))
        << "asked for once the overlay is open";
    // The free power-up belongs to no slot, so it goes out with slot 0 and an empty boost type. A
    // time boost names its slot and "time".
    EXPECT_EQ(Sent(RewardPath)[0], (nlohmann::json{{"toolbox_slot_id", 0}, {"boost_type", ""}}));
    overlay = WaitForPresentation(false);
    ASSERT_NE(overlay, nullptr);
    // The +5 is on the last tile but one, so the index is counted from the end and does not depend
    // on how many tiles come before it.
    EXPECT_EQ(overlay->Tiles()[overlay->Tiles().size() - 2]->AmountText(), "+5");
    ASSERT_TRUE(CloseOverlay(overlay));

    // Explained once: the next video plays at once, and one closed early asks for nothing.
    Ads()->SetAutomaticOutcome(vexa::platform::AdResult::Skipped);
    ASSERT_TRUE(RunUntil([&] { return video->Button().Interactable(); }));
    ASSERT_TRUE(Tap(&video->Button().GetGameObject()));
    ASSERT_TRUE(RunFor(2.0));
    // The count covers the log of the whole run: the one opening is that of the first video.
    EXPECT_EQ(LogLinesContaining("dialog   opened AdsaleConfirmationDialog"), 1u);
    EXPECT_EQ(CountOf(RewardPath), 1u);
    EXPECT_EQ(engine->FindObjectOfType<ToolboxRewardsOverlay>(), nullptr);
    EXPECT_TRUE(UnexpectedWarnings().empty()) << ::testing::PrintToString(Warnings());
}

TEST_F(ToolboxEndToEndTest, ATimeBoostPlaysItsVideoWithoutExplanationOrOverlay)
{
    // The reward request is answered with an empty object.
    LoadToolboxes([](ordered_json& scenario) {
        scenario["replies"]["/misc/rewardAdSaleVideo"] = ordered_json::object();
    });
    Enter();
    ASSERT_TRUE(Tap(&slots[0]->Button().GetGameObject()));
    auto* unlock = WaitFor<UnlockToolboxPopup>();
    ASSERT_NE(unlock, nullptr);
    ASSERT_TRUE(Tap(&unlock->Content().TimeBoostButton().GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf(RewardPath) == 1; }));
    EXPECT_EQ(Sent(RewardPath)[0], (nlohmann::json{{"toolbox_slot_id", 3}, {"boost_type", "time"}}));
    ASSERT_TRUE(RunFor(1.0));
    // The log is searched rather than the scene, so a dialog or overlay that opened and closed
    // again within the second would be noticed too.
    EXPECT_EQ(LogLinesContaining("AdsaleConfirmationDialog"), 0u);
    EXPECT_EQ(LogLinesContaining("ToolboxRewardsOverlay"), 0u);
}

TEST_F(ToolboxEndToEndTest, TheFreeAndTheFullLapTokenBoxesOpen)
{
    LoadToolboxes();
    Enter();
    auto* free = engine->FindObjectOfType<FreeToolboxWidget>();
    auto* lapTokens = engine->FindObjectOfType<LapTokensToolboxWidget>();
    ASSERT_NE(free, nullptr);
    ASSERT_NE(lapTokens, nullptr);
    // The seconds are cut off because the countdown is running. Due in 2:05:09, it reads 02:05 for
    // the first nine seconds.
    EXPECT_EQ(free->Elements().TxtCountdown->GetText().substr(0, 5), "02:05") << "due in 2:05:09";
    EXPECT_EQ(lapTokens->Elements().TxtProgress->GetText(), "7/10");

    // The two members that look at widgets are functions because they are evaluated when their
    // case runs: openable is polled until the pushed row has reached the widget.
    struct Case
    {
        const char* name;
        const char* row;
        std::function<bool()> openable;
        std::function<vexa::platform::GameObject*()> button;
        std::uint32_t slot;
    };
    // The free box's row still says "locked", but its stamp is a second in the past, which has to
    // be enough for IsUnlocked. The lap-token row brings the counter from 7 to the full 10.
    const std::vector<Case> cases{
        {"the free box",
         R"({"ToolboxSlot": [{"id": 20, "type": "free", "state": "locked", "toolbox_type": "silver", "level": 3,
             "unlocked_stamp": "${now-1}"}]})",
         [free] { return free->IsUnlocked(); }, [free] { return &free->Button().GetGameObject(); }, 20},
        {"the full lap-token box",
         R"({"ToolboxSlot": [{"id": 9, "type": "token", "state": "unlocked", "toolbox_type": "silver", "level": 3,
             "counter": 10}]})",
         [lapTokens] { return lapTokens->IsUnlocked(); },
         [lapTokens] { return &lapTokens->Button().GetGameObject(); }, 9},
    };
    for (std::size_t index = 0; index < cases.size(); ++index)
    {
        const Case& c = cases[index];
        SCOPED_TRACE(c.name);
        server.QueueNotification(nlohmann::ordered_json::parse(c.row), "*");
        ASSERT_TRUE(RunUntil(c.openable));
        ASSERT_TRUE(Tap(c.button()));
        // Requests add up over the cases: the second case waits for a count of 2 and reads the
        // request at index 1.
        ASSERT_TRUE(RunUntil([&] { return CountOf(ToolboxOpenPath) == index + 1; }));
        EXPECT_EQ(Sent(ToolboxOpenPath)[index],
                  (nlohmann::json{{"toolbox_slot_id", c.slot}, {"skip", false}}));
        ToolboxRewardsOverlay* overlay = WaitForPresentation(false);
        ASSERT_NE(overlay, nullptr);
        // The overlay covers the toolboxes, so it must be gone before the next case taps its
        // button.
        ASSERT_TRUE(CloseOverlay(overlay));
    }
    EXPECT_TRUE(UnexpectedWarnings().empty()) << ::testing::PrintToString(Warnings());
}

}  // namespace
}  // namespace vexa::game
