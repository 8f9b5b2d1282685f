// Reply handling from bytes to stored rows, beside the two parsers alone on the same bytes: a first login
// into empty stores with a fresh parser, in this process and in a fresh one, and a repeated one whose rows
// replace those already stored; the repeated one also in the client as shipped, with the Home context's
// listeners and without them. The heap the client keeps after a first login is reported per reply byte,
// with the page faults of the login. And a bulk deletion of inbox messages beside their bulk addition.

#include "ScratchFolder.h"

#include "app/tick/ITimerController.h"
#include "app/main/UiAnimationController.h"
#include "data/ApplicationState.h"
#include "data/rows/AccountRows.h"
#include "data/api/ApiResponse.h"
#include "data/rows/CardRows.h"
#include "data/api/HandleNotificationCommand.h"
#include "data/stores/IEntityModel.h"
#include "data/IUiAnimationController.h"
#include "data/MainSignals.h"
#include "data/rows/RowMemory.h"
#include "data/stores/ServerModel.h"
#include "data/stores/TeamModel.h"
#include "data/rows/TeamRows.h"
#include "data/rows/ToolboxQuestRows.h"
#include "framework/Scenes.h"
#include "home/shell/HomeView.h"
#include "home/shell/MainScreen.h"
#include "home/shell/NotificationWidget.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/MemoryPreferences.h"
#include "platform/device/MemoryProtectedStorage.h"
#include "platform/net/HttpResponse.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/ContextView.h"
#include "runner/LoopbackClient.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <simdjson.h>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace
{
// The heap in use, from the C library allocator's own figures: nothing is added to an allocation, so the
// timed paths, the parsers' included, run as they do in the client. Freed row blocks kept for the next rows
// do not count. A sanitizer's allocator reports 0.
std::int64_t HeapInUse()
{
    const struct mallinfo2 figures = mallinfo2();
    if (figures.uordblks + figures.hblkhd == 0) return 0;
    return static_cast<std::int64_t>(figures.uordblks + figures.hblkhd) -
           static_cast<std::int64_t>(vexa::game::RowMemory::FreeBytes());
}

// The process's page faults so far that needed no disk (a page touched for the first time).
long MinorPageFaults()
{
    struct rusage usage
    {
    };
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

double ReplyThreadCpuSeconds()
{
    struct timespec now
    {
    };
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double ProcessCpuSeconds()
{
    struct timespec now
    {
    };
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
}  // namespace

namespace
{
using namespace vexa::game;
using vexa::platform::GameObject;

// A reply the size of a real login: thousands of rows over many tables, nested rows included.
std::string MakeLoginSizedReply()
{
    std::string cards, members, messages, slots, quests;
    for (int i = 1; i <= 2500; ++i)
        cards += fmt::format(
            R"({}{{"id": {}, "shard": 1, "amount": {}, "level": {}, "type": "power_up", "v_card_upgrade_amount": 20,)"
            R"( "v_card_upgrade_cost": 400, "v_card": {{"id": {}, "type": "power_up", "name": "card_{}",)"
            R"( "rarity": "epic", "category": "attack", "max_level": 12, "reward_level": 3,)"
            R"( "publish_stamp": "2026-01-0{}T10:00:00Z"}}, "v_power_up": {{"id": {}, "name": "missile_{}"}}}})",
            i > 1 ? "," : "", i, i % 40, i % 12, 10000 + i, i, 1 + i % 9, 20000 + i, i);
    for (int i = 1; i <= 800; ++i)
        members += fmt::format(
            R"({}{{"id": {}, "role": "member", "trophies": {}, "donations": {}, "team_tokens": 12,)"
            R"( "user": {{"id": {}, "name": "Player {}", "tag": "#TAG{}", "language": "en-US", "team_id": 7}}}})",
            i > 1 ? "," : "", i, 1000 + i, i % 50, 30000 + i, i, i);
    for (int i = 1; i <= 800; ++i)
        messages += fmt::format(
            R"({}{{"id": {}, "text": "Welcome back, racer number {} - your rewards are waiting for you.",)"
            R"( "type": "info", "opened": false, "sender": 1, "stamp_created": "2026-12-2{}T08:00:00Z"}})",
            i > 1 ? "," : "", i, i, i % 9);
    for (int i = 1; i <= 400; ++i)
        slots += fmt::format(R"({}{{"id": {}, "type": "normal", "unlock_stamp": "2026-12-26T0{}:00:00Z"}})",
                             i > 1 ? "," : "", i, i % 9);
    for (int i = 1; i <= 600; ++i)
        quests += fmt::format(R"({}{{"id": {}, "counter": {}, "collected": false}})", i > 1 ? "," : "", i, i);
    return fmt::format(
        R"({{"success": true, "meta": {{"timestamp": "2026-12-26T09:00:00Z"}},)"
        R"( "payload": {{"LoginToken": {{"rows": [{{"id": 1, "token": "abc"}}]}},)"
        R"( "User": {{"rows": [{{"id": 5, "name": "Me", "language": "en-US"}}]}}}},)"
        R"( "notification": {{"Bank": {{"rows": [{{"id": 1, "soft": 1200, "hard": 30}}]}},)"
        R"( "CollectionCard": {{"rows": [{}]}}, "TeamMember": {{"rows": [{}]}}, "Message": {{"rows": [{}]}},)"
        R"( "ToolboxSlot": {{"rows": [{}]}}, "QuestSlot": {{"rows": [{}]}}}}}})",
        cards, members, messages, slots, quests);
}

// With the spare capacity the transport leaves after every reply body, so that both the client and the bare
// parse read the bytes in place.
const std::string& Reply()
{
    static const std::string reply = [] {
        std::string body = MakeLoginSizedReply();
        body.reserve(body.size() + vexa::platform::ReplyBodyPadding);
        return body;
    }();
    return reply;
}

// Timers are never stepped here; the announcements they would make are not part of reading a reply.
class IdleTimers final : public vexa::game::tick::ITimerController
{
public:
    void AddTimer(tick::Time, tick::TimerCallback, bool) override {}
    void RemoveTimer(const tick::TimerCallback&) override {}
};

class BenchContext final : public vexa::platform::Context
{
public:
    using Context::Context;
};

struct BenchBootstrap final : vexa::platform::ContextView
{
};

template <typename... Signals>
void BindReplySignals(vexa::platform::Injector& injector)
{
    (injector.Bind<Signals>().ToSingleton(), ...);
}

// One Main-like context: the stores, the clock, the signals and the notification command, as the client
// binds them.
class ReplyHandlingSetup
{
public:
    ReplyHandlingSetup()
    {
        vexa::platform::Log::SetMinimumLevel(vexa::platform::LogLevel::Error);
        vexa::platform::Log::SetSink([](vexa::platform::LogLevel, std::string_view) {});
        GameObject* root = GameObject::Create("Main");
        auto& bootstrap = root->AddComponent<BenchBootstrap>();
        context = &bootstrap.StartContext<BenchContext>();
        auto& injector = context->GetInjector();
        injector.Bind<IEntityModel>().ToValue(account).ToName(ModelTypes::Account);
        injector.Bind<IEntityModel>().ToValue(gameData).ToName(ModelTypes::GameData);
        injector.Bind<ITeamModel>().To<TeamModel>().ToSingleton().ToName(ModelTypes::Team);
        injector.Bind<IServerModel>().ToValue(std::make_shared<ServerModel>());
        injector.Bind<tick::ITimerController>().ToValue(std::make_shared<IdleTimers>());
        injector.Bind<IUiAnimationController>().To<main::UiAnimationController>().ToSingleton();
        injector.Bind<vexa::platform::IProtectedStorage>().ToValue(
            std::make_shared<vexa::platform::MemoryProtectedStorage>());
        injector.Bind<vexa::platform::IPreferences>().ToValue(
            std::make_shared<vexa::platform::MemoryPreferences>());
        injector.Bind<ApiResponse>();
        BindReplySignals<
            AccountingNotificationSignal, AchievementNotificationSignal, ActiveBoosterNotificationSignal,
            AdSalesNotificationSignal, AskForNotificationsSignal, AskForReviewSignal, BankNotificationSignal,
            CardOfferSlotNotificationSignal, ChallengeSlotNotificationSignal,
            CollectionCardNotificationSignal, DisconnectFromFacebookSignal,
            FoundCollectionCardsNotificationSignal, HandleNotificationSignal, InboxNotificationSignal,
            JoinedTeamNotificationSignal, LeftTeamNotificationSignal, OfferSlotNotificationSignal,
            OpponentRematchRequestSignal, OutdatedClientSignal, ProgressionNotificationSignal,
            QuestSlotNotificationSignal, RestartAppSignal, RoleChangedSignal,
            SeasonParticipationNotificationSignal, ServerStatusNotificationSignal, ShowFloatingInfoSignal,
            SpecialShopOfferSlotNotificationSignal, StartRaceSignal, TeamMemberNotificationSignal,
            TeamNotificationSignal, TeamTokensToolboxNotificationSignal, ToolboxSlotNotificationSignal,
            TriggerMaintenanceSignal, TrophiesNotificationSignal, TutorialNotificationSignal,
            UiAnimationSignal, UserConfigNotificationSignal>(injector);
        context->Commands().Bind<HandleNotificationSignal, HandleNotificationCommand>(
            vexa::platform::CommandOptions::Pooled);
        // A mediator's worth of listeners on the busiest signal.
        connections.push_back(injector.Get<CollectionCardNotificationSignal>()->AddListener(
            [this](const std::shared_ptr<CollectionCardEntity>&) { ++heard; }));
    }

    vexa::platform::Engine engine;
    vexa::platform::Context* context = nullptr;
    std::shared_ptr<AccountModel> account = std::make_shared<AccountModel>();
    std::shared_ptr<GameDataModel> gameData = std::make_shared<GameDataModel>();
    std::size_t heard = 0;
    std::vector<vexa::platform::SignalConnection> connections;
};

void BM_ParseOnlySimdjson(benchmark::State& state)
{
    simdjson::dom::parser parser;
    for (auto _ : state)
    {
        simdjson::dom::element document;
        auto error = parser.parse(Reply()).get(document);
        benchmark::DoNotOptimize(error);
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Reply().size()));
}
BENCHMARK(BM_ParseOnlySimdjson)->Unit(benchmark::kMillisecond);

void BM_ParseOnlyNlohmann(benchmark::State& state)
{
    for (auto _ : state)
    {
        auto document = nlohmann::json::parse(Reply());
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Reply().size()));
}
BENCHMARK(BM_ParseOnlyNlohmann)->Unit(benchmark::kMillisecond);

// One reply from bytes to rows in the stores, every notification signal dispatched, then the requester's
// callback, through the reply handling of this context.
bool HandleReply(vexa::platform::Context& context)
{
    bool completed = false;
    auto response = context.GetInjector().Get<ApiResponse>();
    response->SetCallbacks([&](const EntityList&) { completed = true; }, [](const EntityList*) {});
    const ReplyOutcome outcome = response->Receive(Reply(), Reply().capacity());
    benchmark::DoNotOptimize(outcome);
    return completed;
}
bool HandleReply(ReplyHandlingSetup& setup) { return HandleReply(*setup.context); }

void Report(benchmark::State& state, const ReplyHandlingSetup& setup)
{
    state.counters["stored_rows"] = static_cast<double>(setup.account->Entities().size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Reply().size()));
}

// The first reply of a run: empty stores, a parser that has read nothing yet, every row inserted.
void BM_ReplyHandlingFirstLogin(benchmark::State& state)
{
    std::unique_ptr<ReplyHandlingSetup> setup;
    bool allCompleted = true;
    double heapPerReplyByte = 0;
    long pageFaults = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        setup.reset();
        ApiResponse::ReleaseParserMemory();
        setup = std::make_unique<ReplyHandlingSetup>();
        const std::int64_t heapBefore = HeapInUse();
        const long faultsBefore = MinorPageFaults();
        state.ResumeTiming();

        allCompleted = HandleReply(*setup) && allCompleted;

        state.PauseTiming();
        pageFaults += MinorPageFaults() - faultsBefore;
        heapPerReplyByte = heapBefore == 0 ? -1.0
                                           : static_cast<double>(HeapInUse() - heapBefore) /
                                                 static_cast<double>(Reply().size());
        state.ResumeTiming();
    }
    if (!allCompleted || setup->heard == 0) state.SkipWithError("the reply did not complete");
    Report(state, *setup);
    state.counters["page_faults"] =
        benchmark::Counter(static_cast<double>(pageFaults), benchmark::Counter::kAvgIterations);
    // Rows, store indexes, animation pairs and what the parser keeps for the next reply.
    if (heapPerReplyByte >= 0) state.counters["heap_per_reply_byte"] = heapPerReplyByte;
    state.SetLabel(fmt::format("{:.2f} MB reply{}", static_cast<double>(Reply().size()) / 1e6,
                               heapPerReplyByte >= 0 ? "" : ", heap not measured (no allocator figures)"));
}
BENCHMARK(BM_ReplyHandlingFirstLogin)->Unit(benchmark::kMillisecond);

// What a child process of BM_ReplyHandlingFirstLoginFreshProcess measured of its one login.
struct FreshLoginFigures
{
    double CpuSeconds = 0;
    long PageFaults = 0;
    std::int64_t Heap = 0;
    bool Completed = false;
};

// The child's end of the pipe for its figures, named in its environment.
constexpr const char* FreshLoginVariable = "VEXA_BENCH_FRESH_LOGIN_FD";
constexpr const char* FreshLoginChildName = "FreshLoginChild";

// Runs only in a child: one first login on a heap nothing has touched yet, timed in the process's CPU time.
void FreshLoginChild(benchmark::State& state)
{
    FreshLoginFigures figures;
    for (auto _ : state)
    {
        // The reply's bytes are there before its handling starts, as the transport delivers them.
        benchmark::DoNotOptimize(Reply().data());
        ReplyHandlingSetup setup;
        const std::int64_t heapBefore = HeapInUse();
        const long faultsBefore = MinorPageFaults();
        const double cpuBefore = ProcessCpuSeconds();
        figures.Completed = HandleReply(setup) && setup.heard > 0;
        figures.CpuSeconds = ProcessCpuSeconds() - cpuBefore;
        figures.PageFaults = MinorPageFaults() - faultsBefore;
        figures.Heap = heapBefore == 0 ? -1 : HeapInUse() - heapBefore;
    }
    const int fd = std::atoi(std::getenv(FreshLoginVariable));
    [[maybe_unused]] const ssize_t written = ::write(fd, &figures, sizeof figures);
}
[[maybe_unused]] const bool g_freshLoginChild =
    std::getenv(FreshLoginVariable) != nullptr &&
    benchmark::RegisterBenchmark(FreshLoginChildName, FreshLoginChild)->Iterations(1) != nullptr;

// This program run again with only FreshLoginChild, its output dropped; false when it gave no figures.
bool RunFreshLogin(FreshLoginFigures& figures)
{
    int ends[2] = {-1, -1};
    if (::pipe(ends) != 0) return false;
    const std::string variable = std::string(FreshLoginVariable) + "=" + std::to_string(ends[1]);
    const std::string filter = std::string("--benchmark_filter=^") + FreshLoginChildName + "/";
    std::vector<char*> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) environment.push_back(*entry);
    environment.push_back(const_cast<char*>(variable.c_str()));
    environment.push_back(nullptr);
    char program[] = "/proc/self/exe";
    char* arguments[] = {program, const_cast<char*>(filter.c_str()), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program, &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    bool read = false;
    if (spawned == 0)
    {
        read = ::read(ends[0], &figures, sizeof figures) == static_cast<ssize_t>(sizeof figures);
        int status = 0;
        ::waitpid(child, &status, 0);
        read = read && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    ::close(ends[0]);
    return read;
}

// The first reply of a run as the client meets it after start: a child process per login, so that no
// earlier iteration has touched the heap, the row blocks or the parser. Timed in the child's CPU time,
// beside the first login above that reuses this process's heap.
void BM_ReplyHandlingFirstLoginFreshProcess(benchmark::State& state)
{
    long pageFaults = 0;
    std::int64_t heap = 0;
    for (auto _ : state)
    {
        FreshLoginFigures figures;
        if (!RunFreshLogin(figures) || !figures.Completed)
        {
            state.SkipWithError("the child process gave no completed login");
            return;
        }
        state.SetIterationTime(figures.CpuSeconds);
        pageFaults += figures.PageFaults;
        heap = figures.Heap;
    }
    state.counters["page_faults"] =
        benchmark::Counter(static_cast<double>(pageFaults), benchmark::Counter::kAvgIterations);
    if (heap >= 0)
        state.counters["heap_per_reply_byte"] =
            static_cast<double>(heap) / static_cast<double>(Reply().size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Reply().size()));
    state.SetLabel(
        fmt::format("{:.2f} MB reply, a fresh process per login", static_cast<double>(Reply().size()) / 1e6));
}
BENCHMARK(BM_ReplyHandlingFirstLoginFreshProcess)
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// The same reply again: every row replaces one already stored, the parser's buffers are sized.
void BM_ReplyHandlingRepeatedLogin(benchmark::State& state)
{
    ReplyHandlingSetup setup;
    bool allCompleted = HandleReply(setup);
    for (auto _ : state) allCompleted = HandleReply(setup) && allCompleted;
    if (!allCompleted || setup.heard == 0) state.SkipWithError("the reply did not complete");
    Report(state, setup);
    state.SetLabel(fmt::format("{:.2f} MB reply", static_cast<double>(Reply().size()) / 1e6));
}
BENCHMARK(BM_ReplyHandlingRepeatedLogin)->Unit(benchmark::kMillisecond);

// The client as shipped, logged in against the local game server, the repeated login's reply handled by its
// Main context: with the Home context up as the client builds it (the home view with the navigation badges,
// the main screen), or with the Home scene unloaded again, which leaves the Main context's listeners alone.
class LoggedInClient
{
public:
    explicit LoggedInClient(bool withHome)
        : _loopback(_certificates.Path(), _data.Path(), vexa::bench::SourceFolder(), std::chrono::seconds{60})
    {
        _loopback.Open();
        _loopback.LoadScenario("home_shell.json");
        if (!_loopback.MakeClient({})) return;
        vexa::platform::Engine& engine = *_loopback.engine;
        const bool home = _loopback.RunUntil([&engine] {
            return ApplicationState::ActiveContext == ContextType::Home &&
                   engine.FindObjectOfType<home::shell::HomeView>() != nullptr &&
                   engine.FindObjectOfType<home::shell::MainScreen>() != nullptr &&
                   engine.FindObjectOfType<home::shell::NotificationWidget>() != nullptr;
        });
        if (!home || !_loopback.RunFor(1.0)) return;
        if (!withHome)
        {
            engine.Scenes().UnloadSceneAsync(Scenes::Home);
            const bool unloaded = _loopback.RunUntil([&engine] {
                return vexa::platform::Context::Newest() == vexa::platform::Context::Root() &&
                       engine.FindObjectOfType<home::shell::NotificationWidget>() == nullptr;
            });
            if (!unloaded) return;
        }
        // The first of these replies adds its rows to those of the client's own login; the timed ones replace
        // them.
        Ready = HandleReply(*vexa::platform::Context::Root());
    }
    ~LoggedInClient() { _loopback.Close(); }
    LoggedInClient(const LoggedInClient&) = delete;
    LoggedInClient& operator=(const LoggedInClient&) = delete;

    // The main thread's CPU seconds of one reply's handling, negative when it did not complete: the other
    // work of a loaded machine does not count.
    double TimedReply()
    {
        const double before = ReplyThreadCpuSeconds();
        const bool completed = HandleReply(*vexa::platform::Context::Root());
        return completed ? ReplyThreadCpuSeconds() - before : -1.0;
    }

    std::size_t CardListeners() const
    {
        return vexa::platform::Context::Root()
            ->GetInjector()
            .Get<CollectionCardNotificationSignal>()
            ->ListenerCount();
    }
    std::size_t StoredRows() const
    {
        return vexa::platform::Context::Root()
            ->GetInjector()
            .Get<IEntityModel>(ModelTypes::Account)
            ->Entities()
            .size();
    }

    bool Ready = false;

private:
    vexa::bench::ScratchFolder _certificates;
    vexa::bench::ScratchFolder _data;
    testing::LoopbackClient _loopback;
};

constexpr double HomeAim = 1.5;
// The mean seconds of a repeated login in the client without Home, once measured in this run.
double g_clientLoginWithoutHome = 0.0;

// Times the replies back to back, as the repeated login above does; the mean seconds of a reply, or none.
// (A client would run frames between them, which would also play the header's announcements of the reply's
// quest rows: Main's work, not the reply's.)
std::optional<double> TimeRepeatedLogins(benchmark::State& state, LoggedInClient& client)
{
    double total = 0.0;
    for (auto _ : state)
    {
        const double taken = client.TimedReply();
        if (taken < 0.0)
        {
            state.SkipWithError("a reply did not complete");
            return std::nullopt;
        }
        state.SetIterationTime(taken);
        total += taken;
    }
    state.counters["card_listeners"] = static_cast<double>(client.CardListeners());
    state.counters["stored_rows"] = static_cast<double>(client.StoredRows());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * Reply().size()));
    return total / static_cast<double>(state.iterations());
}

void BM_ReplyHandlingRepeatedLoginWithoutHome(benchmark::State& state)
{
    LoggedInClient client(false);
    if (!client.Ready)
    {
        state.SkipWithError("the client did not log in");
        return;
    }
    if (const auto mean = TimeRepeatedLogins(state, client)) g_clientLoginWithoutHome = *mean;
    state.SetLabel("the client as shipped, the Home scene unloaded");
}
BENCHMARK(BM_ReplyHandlingRepeatedLoginWithoutHome)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

void BM_ReplyHandlingRepeatedLoginInHome(benchmark::State& state)
{
    LoggedInClient client(true);
    if (!client.Ready)
    {
        state.SkipWithError("the client did not reach the home view");
        return;
    }
    const auto mean = TimeRepeatedLogins(state, client);
    state.counters["aim_ratio"] = HomeAim;
    if (mean && g_clientLoginWithoutHome > 0.0)
        state.counters["vs_without_home"] = *mean / g_clientLoginWithoutHome;
    state.SetLabel("aim: within 1.5x of the login without Home");
}
BENCHMARK(BM_ReplyHandlingRepeatedLoginInHome)
    ->UseManualTime()
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);

constexpr std::uint32_t BulkRows = 20000;

// A batch of inbox messages, or of the "Deleted" rows that take them away again.
EntityList BulkBatch(bool deletions)
{
    EntityList rows;
    for (std::uint32_t id = 1; id <= BulkRows; ++id)
    {
        if (deletions)
        {
            auto row = std::make_shared<DeletedEntity>();
            row->id = id;
            row->type = MessageEntity::TableName;
            rows.push_back(row);
            continue;
        }
        auto row = std::make_shared<MessageEntity>();
        row->id = id;
        row->text = "Welcome back, racer number " + std::to_string(id);
        rows.push_back(row);
    }
    return rows;
}

// 20,000 messages through the notification handling into an empty store.
void BM_NotificationBulkAddition(benchmark::State& state)
{
    ReplyHandlingSetup setup;
    const EntityList messages = BulkBatch(false);
    auto handle = setup.context->GetInjector().Get<HandleNotificationSignal>();
    for (auto _ : state)
    {
        state.PauseTiming();
        setup.account->Clear();
        state.ResumeTiming();
        handle->Dispatch(messages);
    }
    if (setup.account->Entities().size() != BulkRows) state.SkipWithError("the messages were not stored");
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * BulkRows));
}
BENCHMARK(BM_NotificationBulkAddition)->Unit(benchmark::kMillisecond);

// The same 20,000 messages deleted in one batch, beside their addition: one pass over the store and one
// inbox announcement, where a row-by-row removal grows with the square of the rows.
void BM_NotificationBulkDeletion(benchmark::State& state)
{
    ReplyHandlingSetup setup;
    const EntityList messages = BulkBatch(false);
    const EntityList deletions = BulkBatch(true);
    auto& injector = setup.context->GetInjector();
    auto handle = injector.Get<HandleNotificationSignal>();
    std::int64_t announcements = 0;
    const vexa::platform::SignalConnection inbox =
        injector.Get<InboxNotificationSignal>()->AddListener([&] { ++announcements; });
    for (auto _ : state)
    {
        state.PauseTiming();
        setup.account->Clear();
        handle->Dispatch(messages);
        announcements = 0;
        state.ResumeTiming();
        handle->Dispatch(deletions);
    }
    if (!setup.account->Entities().empty()) state.SkipWithError("the messages were not deleted");
    state.counters["inbox_announcements"] = static_cast<double>(announcements);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * BulkRows));
    state.SetLabel("aim: about the addition's time");
}
BENCHMARK(BM_NotificationBulkDeletion)->Unit(benchmark::kMillisecond);

}  // namespace
