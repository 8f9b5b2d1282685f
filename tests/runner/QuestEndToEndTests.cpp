// The client as shipped against the local game server: the home quest button counts what can be collected,
// the quest dialog replaces and collects quests and sub-quests, a won card shows in the reward card overlay,
// the quest points fly into the quest toolbox afterwards and the full box opens.

#include "runner/LoopbackClientTest.h"

#include "data/ApplicationState.h"
#include "framework/localisation/DateTime.h"
#include "home/progression/quests/QuestListCollectMultipleRewardItemView.h"
#include "home/progression/quests/QuestListCollectSingleRewardItemView.h"
#include "home/progression/quests/QuestListItemContainerView.h"
#include "home/progression/quests/QuestListView.h"
#include "home/progression/quests/QuestToolBoxView.h"
#include "home/progression/quests/QuestWidget.h"
#include "home/progression/quests/RewardCardOverlay.h"
#include "home/progression/quests/SubQuestRewardItemView.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/AnalyticsStandIn.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using namespace home::progression;

const std::string QuestCollectPath = "/misc/collectQuestReward/";
const std::string SubQuestPath = "/misc/collectSubQuestReward/";
const std::string ReplacePath = "/misc/replaceQuest/";
const std::string QuestOpenPath = "/toolbox/openToolbox/";

class QuestEndToEndTest : public testing::LoopbackClientTest
{
protected:
    QuestEndToEndTest()
        : LoopbackClientTest(std::chrono::seconds{40})
    {
    }
    // The offset is static and would shift the clock of later tests. The destructor also runs when
    // a fatal assertion ends the test early.
    ~QuestEndToEndTest() override { SystemClock::SetOffsetForTests({}); }

    // An assertion that fails in here returns from this method alone, so the tests wrap the call
    // in ASSERT_NO_FATAL_FAILURE.
    void Enter()
    {
        LoadScenario("quests.json");
        StartClient();
        ASSERT_TRUE(RunUntil([this] {
            return ApplicationState::ActiveContext == ContextType::Home &&
                   engine->FindObjectOfType<QuestWidget>() != nullptr;
        }));
        ASSERT_TRUE(RunFor(0.5));
    }
    // An empty string stands for a missing widget as well as for a hidden badge, so a label left
    // on a hidden badge is not mistaken for a count.
    std::string Badge() const
    {
        const auto* widget = engine->FindObjectOfType<QuestWidget>();
        return widget != nullptr && widget->Parts().QuestBadge->IsShown()
                   ? widget->Parts().QuestBadge->Label()
                   : "";
    }
    // Uses EXPECT throughout, because GoogleTest's ASSERT macros need a function that returns
    // void. The result is null when the button is missing, the tap fails or the dialog does not
    // appear, so callers check it.
    QuestListView* OpenDialog()
    {
        auto* widget = engine->FindObjectOfType<QuestWidget>();
        EXPECT_NE(widget, nullptr);
        if (widget == nullptr || !Tap(&widget->Parts().Btn->GetGameObject())) return nullptr;
        QuestListView* list = nullptr;
        EXPECT_TRUE(RunUntil([&] { return (list = engine->FindObjectOfType<QuestListView>()) != nullptr; }));
        EXPECT_TRUE(RunFor(0.5));
        return list;
    }
    // Finds a row by its quest slot id and not by its place in the list, and passes over rows that
    // hold no item. Null when no row has the id.
    QuestListItemContainerView* Row(QuestListView& list, std::uint32_t slot) const
    {
        for (QuestListItemContainerView* row : list.Items())
            if (row->Item != nullptr && row->Item->id == slot) return row;
        return nullptr;
    }
    std::size_t EventsNamed(const std::string& name) const
    {
        auto analytics =
            std::dynamic_pointer_cast<vexa::platform::AnalyticsStandIn>(client->Services().Analytics);
        return static_cast<std::size_t>(std::count_if(analytics->Events().begin(), analytics->Events().end(),
                                                      [&](const auto& event) { return event.Name == name; }));
    }
};

TEST_F(QuestEndToEndTest, TheQuestButtonCountsWhatCanBeCollectedAndAFullQuestBoxOpens)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Two fulfilled quests and one fulfilled sub-quest; the collected one, the one due in 90 s and the one
    // without a date do not count, nor does the box at 7/10.
    EXPECT_EQ(Badge(), "3");
    // Raises the box's counter from 7 to 10 of 10, so the badge goes from 3 to 4.
    server.QueueNotification({{"ToolboxSlot",
                               {{{"id", 30},
                                 {"type", "quest"},
                                 {"state", "locked"},
                                 {"toolbox_type", "gold"},
                                 {"level", 3},
                                 {"amount", 10},
                                 {"counter", 10}}}}});
    ASSERT_TRUE(RunUntil([this] { return Badge() == "4"; })) << "the full box counts";

    ASSERT_NE(OpenDialog(), nullptr);
    auto* box = engine->FindObjectOfType<QuestToolBoxView>();
    ASSERT_NE(box, nullptr);
    // The points still pending fly in once the box shows.
    ASSERT_TRUE(RunUntil([&] { return box->Parts().TxtProgressBar->GetText() == "10/10"; }));
    ASSERT_TRUE(box->Parts().BtnCollect->IsInteractable());
    ASSERT_TRUE(Tap(&box->Parts().BtnCollect->GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf(QuestOpenPath) == 1; }));
    // The id is the one of the toolbox slot in the notification above.
    EXPECT_EQ(Sent(QuestOpenPath)[0]["toolbox_slot_id"], 30);
}

TEST_F(QuestEndToEndTest, QuestsAreReplacedAndCollectedAndTheirPointsFlyOnceTheWonCardIsClosed)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    QuestListView* list = OpenDialog();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Items().size(), 6u);
    EXPECT_EQ(Row(*list, 5)->State(), EnumQuestState::Locked) << "the slot opening in 2 h counts down";
    // Two hours less the seconds the test has already run, 01:59:58 for example, so just the hours
    // and minutes are compared.
    EXPECT_EQ(Row(*list, 5)->Parts().TxtLockedNextQuestTimer->GetText().substr(0, 5), "01:59");

    // The replace stamp lies ahead: the icon takes no tap until the user config says otherwise.
    QuestListItemContainerView* first = Row(*list, 1);
    ASSERT_NE(first, nullptr);
    auto* item = first->CurrentItem()->GetComponent<QuestListCollectSingleRewardItemView>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Parts().TxtProgressBar->GetText(), "3/10");
    EXPECT_FALSE(first->Parts().ActionIcon->RaycastTarget());
    // The result is ignored because the tap is expected to miss; what counts is that no replace
    // request follows within half a second.
    Tap(&first->Parts().ActionIcon->GetGameObject());
    ASSERT_TRUE(RunFor(0.5));
    EXPECT_EQ(CountOf(ReplacePath), 0u);
    server.QueueNotification(
        {{"UserConfig", {{{"id", 42}, {"next_quest_replace_stamp", "2020-01-01T00:00:00Z"}}}}});
    // The new stamp lies in the past, so the icon takes taps as soon as the notification has been
    // applied.
    ASSERT_TRUE(RunUntil([&] { return first->Parts().ActionIcon->RaycastTarget(); }));
    ASSERT_TRUE(Tap(&first->Parts().ActionIcon->GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf(ReplacePath) == 1; }));
    // Compares the whole object, so an additional parameter would fail the test too.
    EXPECT_EQ(Sent(ReplacePath)[0], (nlohmann::json{{"quest_slot_id", 1}}));

    // The onboarding quest is collected; its answer holds the bank before the card.
    auto* box = engine->FindObjectOfType<QuestToolBoxView>();
    ASSERT_NE(box, nullptr);
    QuestListItemContainerView* onboarding = Row(*list, 2);
    auto* collect = onboarding->CurrentItem()->GetComponent<QuestListCollectSingleRewardItemView>();
    ASSERT_NE(collect, nullptr);
    ASSERT_TRUE(Tap(&collect->Parts().BtnCollect->GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf(QuestCollectPath) == 1; }));
    EXPECT_EQ(Sent(QuestCollectPath)[0], (nlohmann::json{{"quest_slot_id", 2}}));
    RewardCardOverlay* overlay = nullptr;
    ASSERT_TRUE(
        RunUntil([&] { return (overlay = engine->FindObjectOfType<RewardCardOverlay>()) != nullptr; }));
    // The event is counted when the card appears and again after it has closed, which shows that
    // closing the card does not report the quest a second time.
    EXPECT_EQ(EventsNamed("onboarding_1"), 1u);
    EXPECT_EQ(overlay->Parts().TxtAmount->GetText(), "x3");
    EXPECT_NE(overlay->Parts().TxtName->GetText(), "");
    ASSERT_TRUE(RunFor(1.0));
    EXPECT_EQ(box->Parts().TxtProgressBar->GetText(), "7/10") << "no point flies while the card shows";
    EXPECT_EQ(box->FlyingPoints(), 0);

    // Tapping the overlay destroys its object, after which a raw pointer would dangle. The handle
    // turns false instead and can be polled.
    const vexa::platform::Handle<vexa::platform::GameObject> overlayObject(&overlay->GetGameObject());
    ASSERT_TRUE(Tap(&overlay->GetGameObject()));
    ASSERT_TRUE(RunUntil([&] { return !overlayObject; }));
    // Waiting for 8/10 and then for 9/10 shows the two points arriving one after the other; a jump
    // from 7 to 9 would fail the first wait.
    ASSERT_TRUE(RunUntil([&] { return box->Parts().TxtProgressBar->GetText() == "8/10"; }));
    ASSERT_TRUE(RunUntil([&] { return box->Parts().TxtProgressBar->GetText() == "9/10"; }));
    // At 9 of 10 the box is still one point short, so it cannot be collected.
    EXPECT_FALSE(box->Parts().BtnCollect->IsInteractable());
    EXPECT_EQ(EventsNamed("onboarding_1"), 1u);

    // The daily gift due in 90 s becomes collectible by itself.
    auto* strip = Row(*list, 4)->CurrentItem()->GetComponent<QuestListCollectMultipleRewardItemView>();
    ASSERT_NE(strip, nullptr);
    // The count is checked before tiles 2 and 3 are used; indices start at zero, so these are the
    // last two of the four.
    ASSERT_EQ(strip->TileCount(), 4u);
    auto* tile = strip->Tile(2)->GetComponent<SubQuestRewardItemView>();
    EXPECT_EQ(tile->State(), EnumQuestState::Unlocked);
    EXPECT_EQ(strip->Tile(3)->GetComponent<SubQuestRewardItemView>()->State(), EnumQuestState::Locked);
    // Moves the client's clock forward by the 90 s instead of waiting for them. No notification is
    // queued, so the tile has to change state from the time alone.
    SystemClock::SetOffsetForTests(TimeSpan::FromSeconds(90));
    ASSERT_TRUE(RunUntil([&] { return tile->State() == EnumQuestState::Collectible; }));
    ASSERT_TRUE(Tap(&tile->Parts().Button->GetGameObject()));
    ASSERT_TRUE(RunUntil([this] { return CountOf(SubQuestPath) == 1; }));
    EXPECT_EQ(Sent(SubQuestPath)[0], (nlohmann::json{{"sub_quest_id", 43}}));
}

}  // namespace
}  // namespace vexa::game
