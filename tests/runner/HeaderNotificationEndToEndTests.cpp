// The client as shipped: a quest's progress in a tick reply slides a header item in, and a normal start
// warns of nothing.

#include "app/AppTestSupport.h"

#include "runner/GameClient.h"
#include "app/modals/NotificationHeaderView.h"
#include "app/modals/QuestHeaderNotificationItemView.h"
#include "data/ApplicationState.h"
#include "data/api/GameRemoteService.h"
#include "data/api/RemoteCommand.h"
#include "framework/localisation/Translator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/RectTransform.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "testserver/TestServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using testing::TemporaryFolder;
using vexa::platform::GameObject;

// One test runs the whole client against a local server and follows a single header item from its
// slide-in to its removal. A log sink gathers warnings during the run, and the item's texts,
// position and bar are read at fixed moments of the engine's clock. The wall-clock limit merely
// stops a wait that would not end. Engine and client live in an inner block, so they are gone
// before the server stops and the old sink returns.
constexpr std::chrono::seconds WallClockLimit{20};
// One frame of the engine's manual clock, and a little for rounding.
constexpr double FrameTolerance = 1.0 / 60.0 + 1e-3;

TEST(HeaderNotificationEndToEndTest, AQuestsProgressInATickReplySlidesAHeaderItemIn)
{
    // Guards the warnings, as log lines may come from more than one thread.
    std::mutex padlock;
    std::vector<std::string> warnings;
    // The sink writes to the two locals above by reference. The previous sink is kept so that it
    // can be put back before they go out of scope.
    auto previousSink =
        vexa::platform::Log::SetSink([&](vexa::platform::LogLevel level, std::string_view line) {
            const std::lock_guard lock(padlock);
            if (level >= vexa::platform::LogLevel::Warning) warnings.emplace_back(line);
        });
    TemporaryFolder certificates{"header-certificates"};
    TemporaryFolder data{"header-data"};
    vexa::testserver::TestServer server{{certificates.Path(), {}, 0}};
    server.Start();
    // The login brings the quest slot at 1 of 5, the first tick at 3 of 5.
    server.LoadScenarioFile(testing::SourceFolder() / "testserver/scenarios/quest_header.json");

    // These states are static and would carry over from an earlier test in the same process, so
    // they are cleared before the client starts.
    ApplicationState::ResetForTests();
    RemoteCommand::ResetForTests();
    GameRemoteService::ResetRequestCounterForTests();
    {
        vexa::platform::Engine engine;
        vexa::runner::GameClientOptions options;
        options.GatewayHost = server.Host();
        options.CaFile = server.CaFile();
        options.DataFolder = data.Path();
        options.ReadOnlyDataFolder = testing::SourceFolder() / "assets";
        vexa::runner::GameClient client(engine, options);
        ASSERT_TRUE(client.Start()) << client.StartupError();

        modals::QuestHeaderNotificationItemView* item = nullptr;
        // The item is looked for only while the header is animating. A missing header or item just
        // means another frame, and the pointer is set once the wait succeeds.
        ASSERT_TRUE(client.RunUntil(
            [&] {
                auto* header = engine.FindObjectOfType<modals::NotificationHeaderView>();
                if (header == nullptr || !header->IsAnimating()) return false;
                item =
                    header->GetGameObject().GetComponentInChildren<modals::QuestHeaderNotificationItemView>();
                return item != nullptr;
            },
            WallClockLimit));
        ASSERT_EQ(ApplicationState::ActiveContext, ContextType::Home);
        // The handle turns false when the object is destroyed, which the raw item pointer cannot
        // show. After that moment item must not be used.
        const vexa::platform::Handle<GameObject> itemObject(&item->GetGameObject());
        EXPECT_EQ(item->QuestLabel()->GetText(), "Winner");
        // The reply already says 3 of 5, but the item opens with the old counter and moves to the
        // new one while it is shown.
        EXPECT_EQ(item->ProgressText()->GetText(), "1/5");

        // Slid in and filled to the new counter after its first second.
        const double started = engine.GetTimeState().time;
        // 1.2 s lies after the fill has ended and well before the item leaves at 2.5 s.
        ASSERT_TRUE(
            client.RunUntil([&] { return engine.GetTimeState().time >= started + 1.2; }, WallClockLimit));
        ASSERT_TRUE(itemObject);
        EXPECT_FLOAT_EQ(item->RectTransform()->AnchoredPosition().y, modals::NotificationHeaderView::ShownY);
        EXPECT_EQ(item->ProgressText()->GetText(), "3/5");
        // The bar is filled by its horizontal scale: 3 of 5 gives 0.6.
        EXPECT_NEAR(item->ProgressBarImage()->GetGameObject().GetTransform().LocalScale().x, 0.6f, 1e-4f);

        // Gone again once it has slid out.
        ASSERT_TRUE(client.RunUntil([&] { return !itemObject; }, WallClockLimit));
        // The start and the end are each noticed up to a frame late, so two tolerances are
        // allowed, about 0.035 s in all.
        EXPECT_NEAR(engine.GetTimeState().time, started + 2.5, 2 * FrameTolerance);
    }
    Translator::ResetForTests();
    server.Stop();
    // The old sink returns before the vector is read, so the last check needs no lock.
    vexa::platform::Log::SetSink(std::move(previousSink));
    EXPECT_TRUE(warnings.empty()) << ::testing::PrintToString(warnings);
}

}  // namespace
}  // namespace vexa::game
