// The notification rows of a reply: every table's store and signal, the rows that start flows, and rows
// that cannot be applied, which are skipped without costing the rest of the batch.

#include "data/RemoteTestFixture.h"

#include "data/rows/AccountRows.h"
#include "data/api/ApiCalls.h"
#include "data/rows/CardRows.h"
#include "data/rows/EntityTypeMapper.h"
#include "data/api/HandleNotificationCommand.h"
#include "data/services/INotificationService.h"
#include "data/ITickController.h"
#include "data/IUiAnimationController.h"
#include "data/rows/RaceRows.h"
#include "data/rows/ServerConfigRows.h"
#include "data/rows/ShopRows.h"
#include "data/stores/TeamModel.h"
#include "data/rows/TeamRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/Scenes.h"
#include "platform/device/IAnalytics.h"
#include "platform/device/MemoryPreferences.h"

#include <unistd.h>
#include <algorithm>
#include <stdexcept>
#include <type_traits>

namespace vexa::game::testing
{
namespace
{
using ::testing::_;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::NiceMock;
using vexa::platform::GameObject;

using Lines = std::vector<std::string>;

// SetUp gives the block, unblock, entity and multi-entity calls default actions that write to the
// journal, and lets GetData return the fixture's shownRaceReward. Calls without such an action
// leave no line.
class AnimationsMock : public IUiAnimationController
{
public:
    MOCK_METHOD(void, BlockAnimationForAllTypes, (), (override));
    MOCK_METHOD(void, UnblockAnimationForAllTypes, (), (override));
    MOCK_METHOD(void, BlockAnimationForType, (std::span<const UiAnimationTypes>), (override));
    MOCK_METHOD(void, UnblockAnimationForType, (std::span<const UiAnimationTypes>), (override));
    MOCK_METHOD(void, Clear, (), (override));
    MOCK_METHOD(UiAnimationVo, GetData, (UiAnimationTypes), (const, override));
    MOCK_METHOD(void, OnEntityChanged, (UiAnimationTypes, EntityPtr), (override));
    MOCK_METHOD(void, OnMultiEntityChanged, (UiAnimationTypes, EntityPtr), (override));
};

// Used by both fixtures of these tests: one journals the interval changes, the other only demands
// that no interval is ever set.
class HeartbeatMock : public ITickController
{
public:
    MOCK_METHOD(void, StopTicking, (), (override));
    MOCK_METHOD(void, SetTickIntervalInSeconds, (std::int32_t), (override));
    MOCK_METHOD(void, ScheduleTickIntervalReset, (TimeSpan, std::int32_t), (override));
    MOCK_METHOD(void, CancelTickIntervalReset, (), (override));
};

class RemindersMock : public INotificationService
{
public:
    MOCK_METHOD(void, Register, (), (override));
    MOCK_METHOD(void, Unregister, (), (override));
    MOCK_METHOD(void, ScheduleLocalNotification,
                (std::string_view, std::string_view, std::string_view, DateTime), (override));
    // This overload has no journal action. A reminder scheduled by a delay instead of a point in
    // time would therefore be missing from the journal, and the daily gift test would fail.
    MOCK_METHOD(void, ScheduleLocalNotification,
                (std::string_view, std::string_view, std::string_view, TimeSpan), (override));
    MOCK_METHOD(void, CancelLocalNotification, (std::string_view), (override));
    MOCK_METHOD(void, DiscardReceivedNotifications, (), (override));
};

class AnalyticsMock : public vexa::platform::IAnalytics
{
public:
    MOCK_METHOD(void, CustomEvent, (std::string_view, const nlohmann::json&), (override));
    MOCK_METHOD(void, Transaction, (std::string_view, double, std::string_view), (override));
    MOCK_METHOD(void, SetLimitUserTracking, (bool), (override));
};

// "Bank#7", or "none".
std::string Describe(const EntityPtr& row)
{
    return row ? std::string(row->GetTableName()) + "#" + std::to_string(row->id) : std::string("none");
}
// Picked for signals that carry a flag. Row pointers do not land here, because a shared_ptr
// converts to bool only explicitly, so they take the overload above.
std::string Describe(bool value) { return value ? "true" : "false"; }

template <typename TRow>
std::shared_ptr<TRow> Row(std::uint32_t id)
{
    auto row = std::make_shared<TRow>();
    row->id = id;
    return row;
}

EntityPtr RowOf(std::string_view table, std::uint32_t id)
{
    const EntityTypeMapper::Factory factory = EntityTypeMapper::GetEntityTypeByName(table);
    // EXPECT rather than ASSERT, because the fatal macros can only return from void functions.
    // After an unknown table name the function carries on and returns a null row.
    EXPECT_NE(factory, nullptr) << table;
    EntityPtr row = factory ? factory() : nullptr;
    if (row) row->id = id;
    return row;
}

std::shared_ptr<VirtualObjectEntity> Command(std::string type, std::vector<std::string> parameters)
{
    // Command rows share one id, because the tests tell them apart by type and parameters only.
    auto row = Row<VirtualObjectEntity>(90);
    row->type = std::move(type);
    row->parameters = std::move(parameters);
    return row;
}

class NotificationContext final : public vexa::platform::Context
{
public:
    using Context::Context;

protected:
    // The scan is this context's only source of bindings of its own. The stores, services and
    // signals are bound by the fixture once the context has started.
    void MapBindings() override { Scan("VEXA.Game.Main.Config"); }
};

struct NotificationBootstrap final : vexa::platform::ContextView
{
protected:
    void Start() override { StartContext<NotificationContext>(); }
};

// A Main-like context with the command bound by its declaration, the stores, mocks of everything outside,
// and one journal that every signal and mock writes to, in order.
class HandleNotificationTest : public ::testing::Test
{
protected:
    // The order matters: the language files and the scenes come first, then one frame to start the
    // context, then the bindings, then the listeners, and only then the team model.
    void SetUp() override
    {
        _previousSink =
            vexa::platform::Log::SetSink([this](vexa::platform::LogLevel level, std::string_view line) {
                // Keeps error lines only, so the tests can count skipped rows without noise from
                // lower log levels.
                if (level == vexa::platform::LogLevel::Error) errors.emplace_back(line);
            });
        WriteLanguageBundle();
        engine.Scenes().RegisterScene(0, "Main", [](vexa::platform::Scene& scene) {
            GameObject::CreateInScene("Main", scene)->AddComponent<NotificationBootstrap>();
        });
        // Home is registered but not loaded. The level-up tests load it themselves, since the
        // moment of loading is what they check.
        engine.Scenes().RegisterScene(Scenes::Home, "Home", [](vexa::platform::Scene& scene) {
            GameObject::CreateInScene("Home", scene);
        });
        engine.Scenes().LoadScene(0);
        // One frame lets the bootstrap's Start run, which creates the context that the next line
        // looks up.
        engine.StepFrames(1);
        context = GameObject::Find("Main")->GetComponent<vexa::platform::ContextView>()->GetContext();
        ASSERT_NE(context, nullptr);

        auto& injector = Injector();
        injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account);
        injector.Bind<ITeamModel>().To<TeamModel>().ToSingleton().ToName(ModelTypes::Team);
        injector.Bind<IDialogManager>().ToValue(dialogs);
        injector.Bind<IOverlayManager>().ToValue(overlays);
        injector.Bind<INotificationService>().ToValue(reminders);
        injector.Bind<ITickController>().ToValue(heartbeat);
        injector.Bind<IUiAnimationController>().ToValue(animations);
        injector.Bind<IServerModel>().ToValue(serverClock);
        injector.Bind<vexa::platform::IPreferences>().ToValue(preferences);
        injector.Bind<vexa::platform::IAnalytics>().ToValue(analytics);
        injector.Bind<vexa::platform::DeviceInfo>().ToValue(device);
        HearAllSignals();
        // Fetched after HearAllSignals has bound the signals as singletons, so signals injected
        // into the model are the instances that the journal listens to.
        team = injector.Get<ITeamModel>(ModelTypes::Team);

        ON_CALL(*animations, BlockAnimationForAllTypes).WillByDefault([this] { journal.push_back("block"); });
        ON_CALL(*animations, UnblockAnimationForAllTypes).WillByDefault([this] {
            journal.push_back("unblock");
        });
        ON_CALL(*animations, OnEntityChanged).WillByDefault([this](UiAnimationTypes type, EntityPtr row) {
            journal.push_back("anim " + std::string(UiAnimationTypeName(type)) + " " + Describe(row));
            // Keeps the row object next to its journal line, for tests that have to look at its
            // fields or its identity.
            animated.push_back(row);
        });
        ON_CALL(*animations, OnMultiEntityChanged)
            .WillByDefault([this](UiAnimationTypes type, EntityPtr row) {
                journal.push_back("multi " + std::string(UiAnimationTypeName(type)) + " " + Describe(row));
            });
        // Reads the member at the time of the call, so a test can change what is shown after
        // SetUp. The animation type is ignored.
        ON_CALL(*animations, GetData).WillByDefault([this](UiAnimationTypes) { return shownRaceReward; });
        ON_CALL(*heartbeat, SetTickIntervalInSeconds).WillByDefault([this](std::int32_t seconds) {
            journal.push_back("tick every " + std::to_string(seconds) + "s");
        });
        ON_CALL(*heartbeat, ScheduleTickIntervalReset)
            .WillByDefault([this](TimeSpan delay, std::int32_t seconds) {
                // The delay is written in milliseconds so that fractions stay visible: a delay of
                // 0.25 seconds reads "250ms", and 30 seconds read "30000ms".
                journal.push_back("tick every " + std::to_string(seconds) + "s after " +
                                  std::to_string(delay.Ticks / TimeSpan::TicksPerMillisecond) + "ms");
            });
        ON_CALL(*heartbeat, CancelTickIntervalReset).WillByDefault([this] {
            journal.push_back("tick reset cancelled");
        });
        ON_CALL(*dialogs, Show)
            .WillByDefault([this](std::int32_t sceneId, GameObject* contextView, const std::any* data,
                                  ModalCloseCallback onClose, vexa::platform::RenderMode mode,
                                  bool onlyAlone) {
                // The pointer form of any_cast gives null instead of throwing when the data is of
                // another type, and the line then shows "?" in place of the texts.
                const auto* dialog = std::any_cast<ConfirmationDialogVo>(data);
                // A dialog with the usual options gives a plain line. A context view, a close
                // callback, the only-alone flag or another render mode adds a suffix, so
                // comparisons with the plain line fail without each test having to check the
                // options.
                journal.push_back("dialog " + std::to_string(sceneId) + " " +
                                  (dialog
                                       ? dialog->Title + " | " + dialog->Message + " | " +
                                             dialog->PositiveButtonLabel + " | " + dialog->NegativeButtonLabel
                                       : std::string("?")) +
                                  (contextView == nullptr && !onClose && !onlyAlone &&
                                           mode == vexa::platform::RenderMode::ScreenSpaceCamera
                                       ? ""
                                       : " (unexpected options)"));
            });
        ON_CALL(*overlays, Show)
            .WillByDefault([this](std::int32_t sceneId, GameObject* contextView, bool hideMainView,
                                  const std::any* data, std::function<void()> onFinish) {
                // The plain line stands for an overlay without context view, data or finish
                // callback that hides the main view. The data pointer itself is expected to be set
                // and to point to an empty std::any.
                journal.push_back("overlay " + std::to_string(sceneId) +
                                  (contextView == nullptr && hideMainView && !data->has_value() && !onFinish
                                       ? ""
                                       : " (unexpected options)"));
            });
        // The typed matcher selects the DateTime overload; with four plain wildcards the call
        // would be ambiguous between the two overloads.
        ON_CALL(*reminders, ScheduleLocalNotification(_, _, _, ::testing::An<DateTime>()))
            .WillByDefault(
                [this](std::string_view title, std::string_view message, std::string_view tag, DateTime at) {
                    journal.push_back("remind " + std::string(tag) + " at " + at.ToIso8601() + " | " +
                                      std::string(title) + " | " + std::string(message));
                });
        ON_CALL(*analytics, CustomEvent)
            .WillByDefault([this](std::string_view name, const nlohmann::json& values) {
                journal.push_back("analytics " + std::string(name) + " " + values.dump());
            });
    }

    void TearDown() override
    {
        // The translator keeps static state that would carry this test's languages into the next
        // one.
        Translator::ResetForTests();
        // The sink installed by SetUp captures this fixture, so it has to be replaced before the
        // fixture and its error list are destroyed.
        vexa::platform::Log::SetSink(_previousSink);
        std::filesystem::remove_all(_folder);
    }

    vexa::platform::Injector& Injector() { return context->GetInjector(); }

    // The tests read the journal and the stores directly after this returns, so they rely on the
    // whole batch being handled within Dispatch.
    void Apply(const EntityList& rows) { Injector().Get<HandleNotificationSignal>()->Dispatch(rows); }
    void Apply(std::initializer_list<EntityPtr> rows) { Apply(EntityList(std::vector<EntityPtr>(rows))); }

    // The batch's own lines, between its block and its unblock.
    Lines Inner() const
    {
        // The size is checked before front() and back(), which need a non-empty list. "unbalanced"
        // matches no expected line, so a batch without its outer block and unblock fails whichever
        // test compares it. Further blocks inside the batch stay in the result.
        if (journal.size() < 2 || journal.front() != "block" || journal.back() != "unblock")
            return {"unbalanced"};
        return Lines(journal.begin() + 1, journal.end() - 1);
    }

    std::size_t ErrorsContaining(std::string_view text) const
    {
        // Counts log lines, not occurrences: a line that contains the text twice counts once.
        return static_cast<std::size_t>(
            std::count_if(errors.begin(), errors.end(),
                          [&](const std::string& line) { return line.find(text) != std::string::npos; }));
    }

    static bool Holds(const IEntityModel& store, const EntityPtr& row)
    {
        // Compares pointers, not ids. An equal row in another object does not count, so the tests
        // can tell whether the store took the very row of the batch.
        return std::find(store.Entities().begin(), store.Entities().end(), row) != store.Entities().end();
    }
    bool InStream(const EntityPtr& row) const
    {
        // The stream is searched separately because its items are not among the team store's
        // Entities().
        const auto& stream = team->SortedTeamStreamItems();
        return std::any_of(stream.begin(), stream.end(), [&](const auto& item) { return item == row; });
    }

    // Declared first, so that they outlive the context that writes to them.
    Lines journal;
    Lines errors;
    std::vector<EntityPtr> animated;
    // Empty by default, which stands for no race reward on display.
    UiAnimationVo shownRaceReward;
    // Bound by value in SetUp, so the code under test and the assertions work on the same store.
    // The mocks and the models below are shared in the same way.
    std::shared_ptr<AccountModel> account = std::make_shared<AccountModel>();
    std::shared_ptr<NiceMock<MockDialogManager>> dialogs = std::make_shared<NiceMock<MockDialogManager>>();
    std::shared_ptr<NiceMock<MockOverlayManager>> overlays = std::make_shared<NiceMock<MockOverlayManager>>();
    std::shared_ptr<NiceMock<RemindersMock>> reminders = std::make_shared<NiceMock<RemindersMock>>();
    std::shared_ptr<NiceMock<HeartbeatMock>> heartbeat = std::make_shared<NiceMock<HeartbeatMock>>();
    std::shared_ptr<NiceMock<AnimationsMock>> animations = std::make_shared<NiceMock<AnimationsMock>>();
    std::shared_ptr<NiceMock<AnalyticsMock>> analytics = std::make_shared<NiceMock<AnalyticsMock>>();
    std::shared_ptr<ServerModel> serverClock = std::make_shared<ServerModel>();
    std::shared_ptr<vexa::platform::MemoryPreferences> preferences =
        std::make_shared<vexa::platform::MemoryPreferences>();
    std::shared_ptr<vexa::platform::DeviceInfo> device = std::make_shared<vexa::platform::DeviceInfo>();
    // Members are destroyed in reverse order, so the engine goes before the journal, the stores
    // and the mocks above, which its scenes and context may still use until then.
    vexa::platform::Engine engine;
    // Not owned: it belongs to the context view in the Main scene and is valid only as long as the
    // engine lives.
    vexa::platform::Context* context = nullptr;
    std::shared_ptr<ITeamModel> team;
    // Holds the listeners registered in SetUp and by single tests. Declared after the engine, so
    // the connections are released before it.
    std::vector<vexa::platform::SignalConnection> connections;

private:
    template <typename TSignal>
    void Hear(std::string name)
    {
        // As a singleton, the signal fetched in the next line is the same object that the command
        // gets. Without that, the journal would listen to an instance nobody dispatches.
        Injector().Bind<TSignal>().ToSingleton();
        // Accepts whatever arguments the signal has. No argument gives just the name, a flag gives
        // "StartRaceSignal false", and a row gives "BankNotificationSignal Bank#7". The name is
        // captured by value because the listener outlives this call.
        connections.push_back(Injector().Get<TSignal>()->AddListener([this, name](const auto&... values) {
            std::string line = name;
            ((line += " " + Describe(values)), ...);
            journal.push_back(std::move(line));
        }));
    }

    // A signal missing from this list would leave no line in the journal, so one that gets a new
    // expectation has to be added here. These listeners are registered before those of the tests,
    // and their lines therefore come first.
    void HearAllSignals()
    {
        Hear<AccountingNotificationSignal>("AccountingNotificationSignal");
        Hear<AchievementNotificationSignal>("AchievementNotificationSignal");
        Hear<ActiveBoosterNotificationSignal>("ActiveBoosterNotificationSignal");
        Hear<AdSalesNotificationSignal>("AdSalesNotificationSignal");
        Hear<BankNotificationSignal>("BankNotificationSignal");
        Hear<CardOfferSlotNotificationSignal>("CardOfferSlotNotificationSignal");
        Hear<ChallengeSlotNotificationSignal>("ChallengeSlotNotificationSignal");
        Hear<CollectionCardNotificationSignal>("CollectionCardNotificationSignal");
        Hear<OfferSlotNotificationSignal>("OfferSlotNotificationSignal");
        Hear<ProgressionNotificationSignal>("ProgressionNotificationSignal");
        Hear<QuestSlotNotificationSignal>("QuestSlotNotificationSignal");
        Hear<SeasonParticipationNotificationSignal>("SeasonParticipationNotificationSignal");
        Hear<SpecialShopOfferSlotNotificationSignal>("SpecialShopOfferSlotNotificationSignal");
        Hear<TeamNotificationSignal>("TeamNotificationSignal");
        Hear<TeamMemberNotificationSignal>("TeamMemberNotificationSignal");
        Hear<TeamTokensToolboxNotificationSignal>("TeamTokensToolboxNotificationSignal");
        Hear<ToolboxSlotNotificationSignal>("ToolboxSlotNotificationSignal");
        Hear<TrophiesNotificationSignal>("TrophiesNotificationSignal");
        Hear<TutorialNotificationSignal>("TutorialNotificationSignal");
        Hear<UserConfigNotificationSignal>("UserConfigNotificationSignal");
        Hear<ServerStatusNotificationSignal>("ServerStatusNotificationSignal");
        Hear<StartRaceSignal>("StartRaceSignal");
        Hear<OpponentRematchRequestSignal>("OpponentRematchRequestSignal");
        Hear<AskForReviewSignal>("AskForReviewSignal");
        Hear<AskForNotificationsSignal>("AskForNotificationsSignal");
        Hear<DisconnectFromFacebookSignal>("DisconnectFromFacebookSignal");
        Hear<RoleChangedSignal>("RoleChangedSignal");
        Hear<JoinedTeamNotificationSignal>("JoinedTeamNotificationSignal");
        Hear<LeftTeamNotificationSignal>("LeftTeamNotificationSignal");
        Hear<FoundCollectionCardsNotificationSignal>("FoundCollectionCardsNotificationSignal");
        Hear<InboxNotificationSignal>("InboxNotificationSignal");
        Hear<TeamStreamItemAddedSignal>("TeamStreamItemAddedSignal");
        Hear<TeamStreamItemUpdatedSignal>("TeamStreamItemUpdatedSignal");
        Hear<TeamStreamItemRemovedSignal>("TeamStreamItemRemovedSignal");
    }

    void WriteLanguageBundle()
    {
        // The process id and the test name keep folders apart when several test processes run at
        // the same time.
        _folder = std::filesystem::temp_directory_path() /
                  ("vexa_notify_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(_folder);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the translator is configured with it. The German texts leave out the
        // exit and reminder texts.
        std::ofstream(_folder / "language") << R"({"languages": {"fallback": "en-US", "assets": [
            {"name": "en-US", "texts": {"label_info": "Info", "label_ok": "Ok", "text_exit_game": "Servers are new.",
             "text_notification_unlocked_free_box": "Your free box is ready."}},
            {"name": "de-DE", "texts": {"label_info": "Hinweis", "label_ok": "Gut"}}]}})";
        Translator::ResetForTests();
        Translator::Configure({_folder / "language", nullptr, "DE", "en-US"});
    }

    std::filesystem::path _folder;
    vexa::platform::Log::Sink _previousSink;
};

// Where a row of the batch is expected to end up. The test checks each of the three places for
// each row, so a row in the wrong place fails as well as a missing one.
enum class Store
{
    None,
    Account,
    Team,
    // The team model's stream, which is kept apart from its ordinary entities.
    Stream,
};

TEST_F(HandleNotificationTest, EveryRowOfABatchIsStoredAndAnnouncedInReplyOrder)
{
    struct Case
    {
        std::string table;
        Store store;
        Lines lines;  // "{}" stands for the row
    };
    // The order of lines within a case counts: a Bank row sends its signal before its animation,
    // while a QuestSlot row animates first. An empty list marks a row that is handled silently.
    // Message has one too, since its announcement waits for the end of the batch, and Gateway is
    // neither stored nor announced.
    const std::vector<Case> cases = {
        {"Accounting", Store::Account, {"AccountingNotificationSignal {}"}},
        {"AchievementSlot", Store::Account, {"AchievementNotificationSignal {}"}},
        {"ActiveBoost", Store::Account, {"ActiveBoosterNotificationSignal {}"}},
        {"AdSale", Store::Account, {"AdSalesNotificationSignal {}"}},
        {"Bank", Store::Account, {"BankNotificationSignal {}", "anim Bank {}"}},
        {"CardDeck", Store::Account, {}},
        {"CardOfferSlot", Store::None, {"CardOfferSlotNotificationSignal {}"}},
        {"ChallengeSlot", Store::None, {"ChallengeSlotNotificationSignal {}"}},
        {"CollectionCard", Store::Account, {"CollectionCardNotificationSignal {}"}},
        {"Message", Store::Account, {}},
        {"OfferSlot", Store::None, {"OfferSlotNotificationSignal {}"}},
        {"OwnedCustomization", Store::Account, {}},
        {"PerkDeck", Store::Account, {}},
        {"Progression", Store::Account, {"ProgressionNotificationSignal {}", "anim Progression {}"}},
        {"QuestSlot", Store::Account, {"multi QuestHeaderNotification {}", "QuestSlotNotificationSignal {}"}},
        {"Race", Store::None, {"StartRaceSignal false"}},
        {"RaceReward", Store::Account, {"anim RaceReward {}"}},
        {"SeasonParticipation", Store::Account, {"SeasonParticipationNotificationSignal {}"}},
        {"SpecialShopOfferSlot", Store::Account, {"SpecialShopOfferSlotNotificationSignal {}"}},
        {"Team", Store::Team, {"TeamNotificationSignal {}"}},
        {"TeamMember", Store::Team, {"TeamMemberNotificationSignal {}"}},
        {"TeamStreamCardRequest", Store::Stream, {"TeamStreamItemAddedSignal {}"}},
        {"TeamStreamFriendlyBattleRequest", Store::Stream, {"TeamStreamItemAddedSignal {}"}},
        {"TeamStreamJoinRequest", Store::Stream, {"TeamStreamItemAddedSignal {}"}},
        {"TeamStreamMemberChange", Store::Stream, {"TeamStreamItemAddedSignal {}"}},
        {"TeamStreamMessage", Store::Stream, {"TeamStreamItemAddedSignal {}"}},
        {"TeamStreamRoleChange", Store::Stream, {"TeamStreamItemAddedSignal {}", "RoleChangedSignal {}"}},
        {"TeamTokensToolbox", Store::Team, {"TeamTokensToolboxNotificationSignal {}"}},
        {"ToolboxSlot", Store::Account, {"ToolboxSlotNotificationSignal {}"}},
        {"Trophies", Store::Account, {"TrophiesNotificationSignal {}", "anim Trophies {}"}},
        {"Tutorial", Store::Account, {"TutorialNotificationSignal {}"}},
        {"UserConfig", Store::Account, {"UserConfigNotificationSignal {}"}},
        {"Vehicle", Store::Account, {}},
        {"Zentravox", Store::Account, {"ServerStatusNotificationSignal {}"}},
        {"Gateway", Store::None, {}},
    };

    EntityList batch;
    Lines expected;
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        // The id is the position plus one, which gives each row its own name in the journal. Bank
        // is the fifth case, so its lines read "BankNotificationSignal Bank#5" and "anim Bank
        // Bank#5".
        batch.push_back(RowOf(cases[i].table, static_cast<std::uint32_t>(i + 1)));
        for (std::string line : cases[i].lines)
        {
            if (const auto at = line.find("{}"); at != std::string::npos)
                line.replace(at, 2, Describe(batch.back()));
            expected.push_back(line);
        }
    }
    // Comes from the Message row far earlier in the batch: messages are announced once, after the
    // last row.
    expected.push_back("InboxNotificationSignal");

    Apply(batch);

    EXPECT_THAT(Inner(), ElementsAreArray(expected));
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(cases[i].table);
        EXPECT_EQ(Holds(*account, batch[i]), cases[i].store == Store::Account);
        EXPECT_EQ(Holds(*team, batch[i]), cases[i].store == Store::Team);
        EXPECT_EQ(InStream(batch[i]), cases[i].store == Store::Stream);
    }
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HandleNotificationTest, DeletedRowsLeaveTheStoreWhereTheirTableLives)
{
    struct Case
    {
        std::string type;
        EntityPtr gone;  // the stored row that must go; none: nothing goes
        Lines lines;
    };
    // The stored rows deliberately share id 5. A deletion that went by id alone would remove the
    // wrong ones, and the checks after each case would show it.
    const auto bank = Row<BankEntity>(5);
    const auto message = Row<MessageEntity>(5);
    const auto teamRow = Row<TeamEntity>(5);
    const auto member = Row<TeamMemberEntity>(5);
    const auto teamBox = Row<TeamTokensToolboxEntity>(5);
    const auto chat = Row<TeamStreamMessageEntity>(5);
    // Only a deleted message or stream item is announced. A join request with id 5 must not remove
    // the chat message with the same id, and an unknown table name is ignored.
    const std::vector<Case> cases = {
        {"Bank", bank, {}},
        {"Message", message, {"InboxNotificationSignal"}},
        {"Team", teamRow, {}},
        {"TeamMember", member, {}},
        {"TeamTokensToolbox", teamBox, {}},
        {"TeamStreamMessage", chat, {"TeamStreamItemRemovedSignal TeamStreamMessage#5"}},
        {"TeamStreamJoinRequest", nullptr, {}},
        {"NoSuchTable", nullptr, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        account->Clear();
        team->Clear();
        account->AddOrUpdate(bank);
        account->AddOrUpdate(message);
        team->AddOrUpdate(teamRow);
        team->AddOrUpdate(member);
        team->AddOrUpdate(teamBox);
        team->InitTeamStream(EntityList({chat}));
        // Cleared after the stores are filled, so that only lines caused by the batch are
        // compared.
        journal.clear();

        // A deletion names its target in two parts: the id is that of the row to remove, and type
        // is the name of its table.
        auto deleted = Row<DeletedEntity>(5);
        deleted->type = c.type;
        // The inbox of a deleted message is announced at once, before the rows after it.
        Apply({deleted, Row<TutorialEntity>(8)});

        Lines expected = c.lines;
        expected.push_back("TutorialNotificationSignal Tutorial#8");
        EXPECT_THAT(Inner(), ElementsAreArray(expected));
        // The rows of the other types are checked as well: each must still be stored unless it is
        // the one this case removes.
        for (const EntityPtr& row : {EntityPtr(bank), EntityPtr(message)})
            EXPECT_EQ(Holds(*account, row), row != c.gone) << Describe(row);
        for (const EntityPtr& row : {EntityPtr(teamRow), EntityPtr(member), EntityPtr(teamBox)})
            EXPECT_EQ(Holds(*team, row), row != c.gone) << Describe(row);
        EXPECT_EQ(InStream(chat), chat != c.gone);
    }
}

TEST_F(HandleNotificationTest, ARunOfDeletionsIsAppliedAtOnceWithOneInboxAnnouncementBeforeWhatFollows)
{
    const auto bank = Row<BankEntity>(5);
    account->AddOrUpdate(bank);
    for (std::uint32_t id = 1; id <= 4; ++id) account->AddOrUpdate(Row<MessageEntity>(id));
    const auto chat = Row<TeamStreamMessageEntity>(5);
    team->InitTeamStream(EntityList({chat}));
    // Registered after the journal's own listener, so its line follows the signal's line. It
    // counts the messages at the moment of the announcement, which shows whether the whole run had
    // been applied by then.
    connections.push_back(Injector().Get<InboxNotificationSignal>()->AddListener([this] {
        journal.push_back("messages left " + std::to_string(account->GetElements<MessageEntity>().size()));
    }));
    const auto deletion = [](std::string table, std::uint32_t id) {
        auto row = Row<DeletedEntity>(id);
        row->type = std::move(table);
        return row;
    };

    // A stream deletion, announced by the stream itself, and a row of another kind each end a run.
    Apply({deletion("Message", 1), deletion("Message", 2), deletion("Bank", 5), deletion("Message", 3),
           deletion("TeamStreamMessage", 5), deletion("Message", 4), Row<TutorialEntity>(8),
           Row<MessageEntity>(6)});

    // Messages 1, 2 and 3 and the bank row form one run, so the first announcement already finds
    // only message 4. The stream deletion ends that run, and deleting message 4 makes a run of its
    // own that leaves none. Message 6 is an ordinary row, so its announcement waits until after
    // the batch.
    EXPECT_THAT(Inner(),
                ElementsAre("InboxNotificationSignal", "messages left 1",
                            "TeamStreamItemRemovedSignal TeamStreamMessage#5", "InboxNotificationSignal",
                            "messages left 0", "TutorialNotificationSignal Tutorial#8",
                            "InboxNotificationSignal", "messages left 1"));
    EXPECT_FALSE(Holds(*account, bank));
    EXPECT_FALSE(InStream(chat));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HandleNotificationTest, ServerCommandsOfVirtualObjectRows)
{
    struct Case
    {
        std::string name;
        std::shared_ptr<VirtualObjectEntity> row;
        Lines lines;
    };
    // The TickConfig parameters are the interval, the delay until the return, and the interval to
    // return to. A delay of -1 schedules no return. Numbers may have spaces, a plus sign or
    // decimals: " 2.5 " gives 2 seconds and "0.25" a delay of 250 ms. The dialog shows its title
    // and button in capitals, although the language file has "Info" and "Ok".
    const std::vector<Case> cases = {
        {"interval without return",
         Command("TickConfig", {"10", "-1", "4"}),
         {"tick reset cancelled", "tick every 10s"}},
        {"interval with return",
         Command("TickConfig", {"2", "30", "4"}),
         {"tick reset cancelled", "tick every 2s", "tick every 4s after 30000ms"}},
        {"decimal texts",
         Command("TickConfig", {" 2.5 ", "0.25", "+4"}),
         {"tick reset cancelled", "tick every 2s", "tick every 4s after 250ms"}},
        {"rematch asked", Command("RematchRequest", {"1"}), {"OpponentRematchRequestSignal true"}},
        {"rematch withdrawn", Command("RematchRequest", {"0"}), {"OpponentRematchRequestSignal false"}},
        {"message",
         Command("ShowMessage", {"text_exit_game"}),
         {"dialog 26 INFO | Servers are new. | OK | "}},
        {"rating", Command("ShowRatingPopup", {}), {"AskForReviewSignal"}},
        {"permission", Command("ShowNotificationPermissionRequest", {}), {"AskForNotificationsSignal"}},
        {"unknown type", Command("Fireworks", {"1"}), {}},
        {"type compared exactly", Command("tickconfig", {"1", "1", "1"}), {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        journal.clear();
        Apply({c.row});
        EXPECT_THAT(Inner(), ElementsAreArray(c.lines));
    }
    // Unknown types, including the one that differs only in case, are passed over without an
    // error, unlike known commands with unusable parameters.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(HandleNotificationTest, ABadRowIsSkippedAndTheRestOfTheBatchStillApplies)
{
    const auto bank = Row<BankEntity>(1);
    const auto trophies = Row<TrophiesEntity>(2);
    // The seven commands between the two good rows each break in their own way: a text instead of
    // a number, too few parameters, a delay beyond the range of a double, an interval beyond 32
    // bits, a rematch request with no value or an unknown one, and a message without its key.
    Apply({bank, Command("TickConfig", {"fast", "1", "4"}), Command("TickConfig", {"2"}),
           Command("TickConfig", {"2", "1e400", "4"}), Command("TickConfig", {"2", "1", "99999999999"}),
           Command("RematchRequest", {}), Command("RematchRequest", {"yes"}), Command("ShowMessage", {}),
           trophies});

    // The whole journal is compared, not just the inner lines. No "tick reset cancelled" appears,
    // although two of the bad rows have a good first parameter: all the parameters have to be read
    // before the heartbeat is touched.
    EXPECT_THAT(journal,
                ElementsAre("block", "BankNotificationSignal Bank#1", "anim Bank Bank#1",
                            "TrophiesNotificationSignal Trophies#2", "anim Trophies Trophies#2", "unblock"))
        << "no half-applied heartbeat change, and the animations unblocked once";
    EXPECT_EQ(ErrorsContaining("skipped"), 7u);
    EXPECT_TRUE(Holds(*account, trophies));
}

TEST_F(HandleNotificationTest, AListenerThatFailsCostsOnlyItsOwnRow)
{
    const vexa::platform::SignalConnection failing = Injector().Get<BankNotificationSignal>()->AddListener(
        [](const std::shared_ptr<BankEntity>&) { throw std::runtime_error("the bank view broke"); });
    // Put before the failing row to show that the inbox announcement due at the end of the batch
    // survives the exception.
    auto message = Row<MessageEntity>(3);

    EXPECT_NO_THROW(Apply({message, Row<BankEntity>(1), Row<TrophiesEntity>(2)}));

    // The line "anim Bank Bank#1" is missing because the exception cuts off the remaining steps of
    // that row. The next row and the final steps of the batch run as usual.
    EXPECT_THAT(journal,
                ElementsAre("block", "BankNotificationSignal Bank#1", "TrophiesNotificationSignal Trophies#2",
                            "anim Trophies Trophies#2", "InboxNotificationSignal", "unblock"));
    EXPECT_EQ(ErrorsContaining("the bank view broke"), 1u);
}

TEST_F(HandleNotificationTest, ACollectionCardFoundForTheFirstTimeIsAnnouncedOnceAfterTheBatch)
{
    struct Case
    {
        std::string name;
        // Without a value, the store holds no such card before the batch, which is different from
        // a stored card at level 0.
        std::optional<int> storedLevel;
        int newLevel;
        bool found;
    };
    // Only the step from a stored level 0 to a higher level counts as found. A card that the store
    // did not know, or one that goes from 1 to 2, gives just its ordinary signal.
    const std::vector<Case> cases = {
        {"found", 0, 1, true},
        {"new to the store", std::nullopt, 1, false},
        {"levelled up", 1, 2, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        account->Clear();
        journal.clear();
        if (c.storedLevel)
        {
            auto stored = Row<CollectionCardEntity>(4);
            stored->level = *c.storedLevel;
            account->AddOrUpdate(stored);
        }
        auto card = Row<CollectionCardEntity>(4);
        card->level = c.newLevel;
        card->v_power_up.Edit().id = 12;
        // A second card after the first, so the expected order shows that the found signal waits
        // for the end of the batch.
        auto other = Row<CollectionCardEntity>(6);

        Apply({card, other});

        Lines expected = {"CollectionCardNotificationSignal CollectionCard#4",
                          "CollectionCardNotificationSignal CollectionCard#6"};
        if (c.found) expected.push_back("FoundCollectionCardsNotificationSignal");
        EXPECT_THAT(Inner(), ElementsAreArray(expected));
        EXPECT_EQ(card->type, "power_up") << "the card kind is set before the row is stored";
        // Same object, not just the same id: the row of the batch has replaced the stored one.
        EXPECT_EQ(account->GetElementById<CollectionCardEntity>(4), card);
    }
}

TEST_F(HandleNotificationTest, AUserRowSetsTheLanguageOrComparesTeamMembership)
{
    auto user = [](std::string language, std::uint32_t teamId) {
        auto row = Row<UserEntity>(1);
        // Takes the short code, "de" from "de-DE", before the next line moves the full text away.
        row->language = language.substr(0, 2);
        row->v_lang_file = std::move(language);
        row->team_id = teamId;
        return row;
    };
    struct Case
    {
        std::string name;
        std::shared_ptr<UserEntity> before;
        std::shared_ptr<UserEntity> row;
        Lines lines;
        bool languageSet;
        bool teamCleared;
    };
    // The language and the team are handled as alternatives. In the last case the player leaves
    // the team while the language changes, and only the language takes effect: no left signal is
    // sent and the team store keeps its row. With no user stored before, the team is not compared
    // either.
    const std::vector<Case> cases = {
        {"first row of the run", nullptr, user("de-DE", 5), {"language changed"}, true, false},
        {"joined", user("en-US", 0), user("en-US", 5), {"JoinedTeamNotificationSignal"}, false, false},
        {"left", user("en-US", 5), user("en-US", 0), {"LeftTeamNotificationSignal"}, false, true},
        {"same team", user("en-US", 5), user("en-US", 5), {}, false, false},
        {"new language while leaving", user("en-US", 5), user("de-DE", 0), {"language changed"}, true, false},
    };
    const auto token = Translator::AddOnUpdate([this] { journal.push_back("language changed"); });
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        account->Clear();
        team->Clear();
        // Gives the team store something to lose, so that clearing it can be seen.
        team->AddOrUpdate(Row<TeamEntity>(5));
        // Goes back to English for each case, before the journal is cleared, so a line caused by
        // this switch is not taken for one of the batch.
        Translator::Instance().SetLanguage("en-US");
        preferences->DeleteAll();
        if (c.before) account->AddOrUpdate(c.before);
        journal.clear();

        Apply({c.row});

        EXPECT_THAT(Inner(), ElementsAreArray(c.lines));
        EXPECT_EQ(account->GetElement<UserEntity>(), c.row);
        EXPECT_EQ(team->Entities().empty(), c.teamCleared);
        if (c.languageSet)
        {
            EXPECT_EQ(Translator::Instance().CurrentIndex(), Translator::Instance().FindLanguage("de-DE"));
            EXPECT_EQ(Translator::Culture().Name, "de-DE");
            EXPECT_EQ(preferences->GetString(Translator::PlayerPrefLanguage, ""), "de-DE");
        }
        else
        {
            EXPECT_FALSE(preferences->HasKey(Translator::PlayerPrefLanguage));
        }
    }
    // Two of the cases set a language, and each of them has to save the preferences.
    EXPECT_GE(preferences->SaveCount(), 2);
    // The callback captures this fixture while the translator is static, so it is taken off before
    // the test ends.
    Translator::RemoveOnUpdate(token);
}

TEST_F(HandleNotificationTest, ALevelUpShowsItsOverlayWhenHomeNextLoadsAndHoldsTheAnimationsTillThen)
{
    auto progression = [](std::uint16_t level, std::int32_t rewardLevel) {
        auto row = Row<ProgressionEntity>(1);
        row->player_level = level;
        row->reward_level = rewardLevel;
        return row;
    };
    // The stored row gives the level to compare with: going from 3 to 4 is a level-up.
    account->AddOrUpdate(progression(3, 0));

    // The level-up adds its own block inside that of the batch. The one unblock here belongs to
    // the batch, so a single block is still held when Apply returns.
    Apply({progression(4, 0)});
    EXPECT_THAT(journal, ElementsAre("block", "block", "analytics player_level_changed {\"level\":4}",
                                     "ProgressionNotificationSignal Progression#1",
                                     "anim Progression Progression#1", "unblock"))
        << "a second block of its own, still held";

    journal.clear();
    engine.StepFrames(5);
    EXPECT_TRUE(journal.empty()) << "no overlay before Home loads";

    engine.Scenes().LoadSceneAsync(Scenes::Home);
    engine.StepFrames(3);
    // Loading Home shows the overlay first and then releases the block that the level-up was
    // holding, which makes the count even again.
    EXPECT_THAT(journal, ElementsAre("overlay 60", "unblock"));

    journal.clear();
    engine.Scenes().UnloadSceneAsync(Scenes::Home);
    engine.StepFrames(2);
    // A second load of Home must do nothing. If the load handler stayed registered, the overlay
    // would come again and an unblock without a matching block would follow.
    engine.Scenes().LoadSceneAsync(Scenes::Home);
    engine.StepFrames(3);
    EXPECT_TRUE(journal.empty()) << "the handler went with the first load";
}

TEST_F(HandleNotificationTest, ALevelUpWhileHomeIsLoadedWaitsForItsNextLoad)
{
    engine.Scenes().LoadSceneAsync(Scenes::Home);
    engine.StepFrames(2);
    auto before = Row<ProgressionEntity>(1);
    before->player_level = 3;
    account->AddOrUpdate(before);
    auto after = Row<ProgressionEntity>(1);
    after->player_level = 4;

    Apply({after});
    // Drops the lines of the batch itself, so that the next check sees only what the already
    // loaded Home sets off.
    journal.clear();
    engine.StepFrames(3);
    EXPECT_TRUE(journal.empty());

    // Unloaded and loaded again within one frame: the new copy may take the old one's place in memory.
    engine.Scenes().UnloadSceneAsync(Scenes::Home);
    engine.Scenes().LoadSceneAsync(Scenes::Home);
    engine.StepFrames(3);
    EXPECT_THAT(journal, ElementsAre("overlay 60", "unblock"));
}

TEST_F(HandleNotificationTest, ALevelUpInALeagueShowsThePlayerOverlayAtHomeAtOnceElseWhenHomeLoads)
{
    auto progression = [](std::uint16_t level) {
        auto row = Row<ProgressionEntity>(1);
        row->player_level = level;
        // The reward level of 2 selects overlay 106 here, while the rows with reward level 0 in
        // the test above bring overlay 60.
        row->reward_level = 2;
        return row;
    };
    account->AddOrUpdate(progression(3));
    Apply({progression(4)});
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "overlay 106"), 0) << "away from Home";
    journal.clear();
    engine.Scenes().LoadSceneAsync(Scenes::Home);
    engine.StepFrames(3);
    EXPECT_THAT(journal, ElementsAre("overlay 106", "unblock"));

    // Makes Home the active scene, so the second level-up happens at Home and its overlay no
    // longer has to wait for a load.
    engine.Scenes().SetActiveScene(*engine.Scenes().GetSceneByBuildIndex(Scenes::Home));
    journal.clear();
    Apply({progression(5)});
    // At Home, the level-up's own block is released straight after the overlay, before the
    // tracking event and the row's signal. The last unblock belongs to the batch, so nothing stays
    // held.
    EXPECT_THAT(journal, ElementsAre("block", "block", "overlay 106", "unblock",
                                     "analytics player_level_changed {\"level\":5}",
                                     "ProgressionNotificationSignal Progression#1",
                                     "anim Progression Progression#1", "unblock"));
}

TEST_F(HandleNotificationTest, EveryLevelUpIsTrackedAndOneInALeagueWaitsForHomeWithItsOwnBlock)
{
    struct Case
    {
        std::string name;
        std::uint16_t before;
        std::int32_t rewardLevel;
        std::uint16_t after;
        Lines lines;
    };
    const std::vector<Case> cases = {
        // The player overlay waits for Home: its own block stays held.
        {"reward level 1", 3, 1, 4, {"block", "analytics player_level_changed {\"level\":4}"}},
        {"same level", 4, 0, 4, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        account->Clear();
        auto stored = Row<ProgressionEntity>(1);
        stored->player_level = c.before;
        // Only the stored row gets the reward level; the incoming one keeps its default.
        stored->reward_level = c.rewardLevel;
        account->AddOrUpdate(stored);
        auto row = Row<ProgressionEntity>(1);
        row->player_level = c.after;
        journal.clear();

        Apply({row});

        Lines expected = c.lines;
        expected.push_back("ProgressionNotificationSignal Progression#1");
        expected.push_back("anim Progression Progression#1");
        // Home is not loaded in this test, so the level-up's block stays among the inner lines
        // without an unblock of its own. The case with an unchanged level has neither the block
        // nor the tracking event.
        EXPECT_THAT(Inner(), ElementsAreArray(expected));
    }
}

TEST_F(HandleNotificationTest, TheDailyGiftReminderIsForTheFirstGiftStillAheadOnTheServerClock)
{
    // The server runs two hours ahead of the device.
    serverClock->SetServerSyncOffset(TimeSpan::FromHours(2));
    const DateTime deviceNow = SystemClock::UtcNow();
    auto gift = [](bool collected, std::string stamp) {
        auto subQuest = std::make_shared<SubQuestEntity>();
        subQuest->collected = collected;
        subQuest->fulfilled_stamp = std::move(stamp);
        // Turns the text stamp into FulfilledStamp, which the expectation below reads. The gift
        // without a stamp goes through the same step.
        subQuest->AfterRead();
        return subQuest;
    };
    const DateTime first = deviceNow + TimeSpan::FromHours(3);
    auto slot = Row<QuestSlotEntity>(3);
    slot->v_quest->name = "daily_gifts";
    // The server clock is at device time plus 2 hours. The gift at +5 is collected, the second has
    // no stamp, and the one at +1 is already past, which leaves +3 and +4. The first of these in
    // the list is chosen, at index 3.
    slot->v_sub_quests = {gift(true, (deviceNow + TimeSpan::FromHours(5)).ToIso8601()), gift(false, ""),
                          // Ahead of the device but behind the server: already given.
                          gift(false, (deviceNow + TimeSpan::FromHours(1)).ToIso8601()),
                          gift(false, first.ToIso8601()),
                          gift(false, (deviceNow + TimeSpan::FromHours(4)).ToIso8601())};

    Apply({slot});

    // The reminder is set to the gift's stamp as it stands. The server offset only decides which
    // gifts still lie ahead.
    EXPECT_THAT(Inner(), ElementsAre("remind notification.unlocked_free_box at " +
                                         slot->v_sub_quests[3]->FulfilledStamp.ToIso8601() +
                                         " | Vexa | Your free box is ready.",
                                     "multi QuestHeaderNotification QuestSlot#3",
                                     "QuestSlotNotificationSignal QuestSlot#3"));

    journal.clear();
    // The gifts stay the same and only the quest name changes, so the name alone must be what
    // turns the reminder off.
    slot->v_quest->name = "daily_victories";
    Apply({slot});
    EXPECT_THAT(Inner(), ElementsAre("multi QuestHeaderNotification QuestSlot#3",
                                     "QuestSlotNotificationSignal QuestSlot#3"))
        << "other quests set no reminder";
}

TEST_F(HandleNotificationTest, ACollectedRaceRewardAnimatesFromTheShownRewardMarkedCollected)
{
    auto shown = Row<RaceRewardEntity>(2);
    shown->soft = 50;
    // Both members point to the same row, as long as no animation is under way between two
    // different rewards.
    shownRaceReward = {shown, shown};
    auto collected = Row<RaceRewardEntity>(2);
    collected->collected = true;

    Apply({collected});

    ASSERT_EQ(animated.size(), 1u);
    const auto copy = std::dynamic_pointer_cast<RaceRewardEntity>(animated[0]);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, shown) << "a copy, so the shown row stays as it was";
    EXPECT_TRUE(copy->collected);
    // The amount can only come from the shown row, since the incoming row does not set it. The
    // copy takes its values from what is on display and only the collected mark is changed.
    EXPECT_EQ(copy->soft, 50);
    EXPECT_FALSE(shown->collected);
    // The store gets the incoming row itself, not the copy made for the animation.
    EXPECT_TRUE(Holds(*account, collected));

    animated.clear();
    shownRaceReward = {};
    Apply({collected});
    EXPECT_TRUE(animated.empty()) << "nothing shown, nothing to animate";
}

TEST_F(HandleNotificationTest, ToolboxSlotsAnimateByTheirType)
{
    // An empty text means no animation line: a normal slot only sends its signal. For quest and
    // token slots, the animation comes before the signal.
    for (const auto& [type, animation] :
         std::vector<std::pair<std::string, std::string>>{{"quest", "anim QuestPoints ToolboxSlot#7"},
                                                          {"token", "anim TokenToolbox ToolboxSlot#7"},
                                                          {"normal", ""}})
    {
        SCOPED_TRACE(type);
        journal.clear();
        auto slot = Row<ToolboxSlotEntity>(7);
        slot->type = type;
        Apply({slot});
        Lines expected;
        if (!animation.empty()) expected.push_back(animation);
        expected.push_back("ToolboxSlotNotificationSignal ToolboxSlot#7");
        EXPECT_THAT(Inner(), ElementsAreArray(expected));
    }
}

TEST_F(HandleNotificationTest, AServerStatusWithoutTheSocialNetworkDisconnectsALinkedAccount)
{
    // The account is disconnected only when it is linked and the server reports the network as
    // inactive. An active network or an account that is not linked leaves just the status signal.
    for (const auto& [linked, active, disconnects] : std::vector<std::tuple<bool, bool, bool>>{
             {true, false, true}, {true, true, false}, {false, false, false}})
    {
        SCOPED_TRACE(std::to_string(linked) + std::to_string(active));
        account->Clear();
        auto accounting = Row<AccountingEntity>(1);
        accounting->v_facebook = linked;
        account->AddOrUpdate(accounting);
        auto status = Row<ZentravoxEntity>(1);
        status->facebook_active = active;
        journal.clear();

        Apply({status});

        Lines expected{"ServerStatusNotificationSignal Zentravox#1"};
        if (disconnects) expected.push_back("DisconnectFromFacebookSignal");
        EXPECT_THAT(Inner(), ElementsAreArray(expected));
    }
}

// The whole road: a reply whose notification rows hold a bad one still ends in exactly one callback.
class NotificationReplyTest : public RemoteServiceFixture
{
protected:
    void SetUp() override
    {
        RemoteServiceFixture::SetUp();
        // A fatal assertion only returns from the function it is in, so this one has to stop by
        // itself when the base class could not set up the injector and the context.
        if (HasFatalFailure()) return;
        Injector().Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account);
        Injector().Bind<ITickController>().ToValue(heartbeat);
        // Binds the real command to the signal, so a reply passes through parsing, row handling
        // and the callback in one go.
        context->Commands().Bind<HandleNotificationSignal, HandleNotificationCommand>(
            vexa::platform::CommandOptions::Pooled);
    }

    std::shared_ptr<AccountModel> account = std::make_shared<AccountModel>();
    std::shared_ptr<NiceMock<HeartbeatMock>> heartbeat = std::make_shared<NiceMock<HeartbeatMock>>();
};

TEST_F(NotificationReplyTest, ABadRowStillEndsTheReplyInExactlyOneCallback)
{
    // Set before the reply arrives, as expectations must be before the calls they cover. The
    // broken TickConfig row must not reach the heartbeat.
    EXPECT_CALL(*heartbeat, SetTickIntervalInSeconds).Times(0);
    CallRecorded(ApiCalls::Tick);
    Reply(200, R"({"success": true, "notification": {
        "VirtualObject": {"rows": [{"id": 1, "type": "TickConfig", "parameters": ["fast", "1", "4"]},
                                   {"id": 2, "type": "RematchRequest", "parameters": []}]},
        "Bank": {"rows": [{"id": 3, "soft": 120}]}}})");

    // The notification count covers the rows that were read, so the two bad commands are included
    // and the total is 3. They are dropped later, when the command applies them, and the reply
    // still completes.
    EXPECT_THAT(journal, ElementsAre("notification 3", "completed 0"));
    const auto bank = account->GetElement<BankEntity>();
    ASSERT_NE(bank, nullptr);
    // The bank row follows both bad rows in the reply, so its stored amount shows that handling
    // went on after them.
    EXPECT_EQ(bank->soft, 120);
    EXPECT_EQ(ErrorsContaining("skipped"), 2u);
}

}  // namespace
}  // namespace vexa::game::testing
