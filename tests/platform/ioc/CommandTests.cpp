/*
 * Drives commands through real signals, an Injector and a CommandBinder, and reads the results
 * from a shared journal or from static records kept by the commands. A dispatch makes the binder
 * run the bound command with its payload and injected services filled in. SlowService stands for
 * work that finishes later: commands park callbacks in it and the tests call them by hand, which
 * fixes the order of answer, release and destruction.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/ioc/Command.h"
#include "platform/ioc/CommandBinder.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/Injector.h"
#include "platform/ioc/Payload.h"
#include "platform/ioc/Signal.h"

namespace vexa::platform
{
namespace
{
using ::testing::ElementsAre;

struct Journal
{
    std::vector<std::string> Lines;
};

// A service that answers later: it keeps the callbacks it is given, as the remote service does.
struct SlowService
{
    std::vector<std::function<void()>> Pending;
};

class MixedSignal : public Signal<int, std::string, bool>
{
};
class PairSignal : public Signal<int, int>
{
};
class PingSignal : public Signal<>
{
};
// The warning test expects this exact name in the logged text, so renaming the signal means
// changing that text too.
VEXA_SIGNAL(ReportedPingSignal);

// Declares its payload in another order than the signal carries it.
class MixedCommand : public Command
{
public:
    Inject<Journal> Log{this};
    // Matched by type, so the declaration order here need not follow the signal's int, string,
    // bool.
    Payload<bool> Flag{this};
    Payload<std::string> Text{this};
    Payload<int> Number{this};

    void Execute() override
    {
        // Dispatch(7, "x", true) gives "7x+ MixedCommand", which proves that every value landed in
        // its own field.
        Log->Lines.push_back(std::to_string(*Number) + Text.Get() + (*Flag ? "+" : "-") + " " +
                             std::string(ClassName()));
    }
};

class PairCommand : public Command
{
public:
    Inject<Journal> Log{this};
    // With two payloads of one type, declaration order decides: Dispatch(3, 4) puts 3 here and 4
    // in the next field. Swapping the two declarations would swap the values.
    Payload<int> First{this};
    Payload<int> Second{this};

    void Execute() override { Log->Lines.push_back(std::to_string(*First) + "," + std::to_string(*Second)); }
};

class PingCommand : public Command
{
public:
    Inject<Journal> Log{this};
    void Execute() override { Log->Lines.push_back("ping"); }
};

// Pooled: counts its own runs, and waits for the slow service when asked to.
class PooledCommand : public Command
{
public:
    static inline bool WaitForService = false;
    // Raw pointers, so recording a run does not hold the command. A shared pointer here would keep
    // the pool from reusing the object.
    static inline std::vector<PooledCommand*> Seen;

    Inject<SlowService> Service{this};
    // Not reset between runs, so a value of 2 shows that the same object served twice.
    int Runs = 0;

    void Execute() override
    {
        ++Runs;
        Seen.push_back(this);
        if (!WaitForService) return;
        Retain();
        // The callback owns a shared pointer to the command. Running it releases the command, but
        // the hold lasts until the callback itself is removed from Pending.
        Service->Pending.push_back([self = SharedFromThis<PooledCommand>()] { self->Release(); });
    }
};

// Retains itself; its service answers twice, the second time after the command has ended.
class WaitingCommand : public Command
{
public:
    // Weak, so the test can watch the command's lifetime without prolonging it. The latest run
    // overwrites it.
    static inline std::weak_ptr<WaitingCommand> Last;
    static inline std::vector<std::string> Calls;

    Inject<SlowService> Service{this};

    void Execute() override
    {
        Retain();
        Last = SharedFromThis<WaitingCommand>();
        auto self = SharedFromThis<WaitingCommand>();
        // Pending[0] ends the command and Pending[1] asks whether it has ended, so tests that
        // expect "late, ended" must call them in that order.
        Service->Pending.push_back([self] {
            Calls.push_back("answer");
            self->Release();
        });
        Service->Pending.push_back(
            [self] { Calls.push_back(self->HasEnded() ? "late, ended" : "late, running"); });
    }
};

class CommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Bound to the fixture's own objects, so a test sees through its members what the commands
        // write through injection.
        injector->Bind<Journal>().ToValue(journal);
        injector->Bind<SlowService>().ToValue(service);
        // These statics outlive a test, so they are reset here to keep one test's runs out of the
        // next.
        PooledCommand::WaitForService = false;
        PooledCommand::Seen.clear();
        WaitingCommand::Calls.clear();
    }
    // The pending callbacks hold their commands, and the commands hold the service.
    void TearDown() override { service->Pending.clear(); }

    std::shared_ptr<Injector> injector = std::make_shared<Injector>();
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<SlowService> service = std::make_shared<SlowService>();
    // Declared after the injector because it is built from it. Members are destroyed in reverse
    // order, so the binder goes first.
    CommandBinder commands{injector};
};

TEST_F(CommandTest, PayloadIsHandedOverByTypeAndSameTypesInOrder)
{
    commands.Bind<MixedSignal, MixedCommand>();
    commands.Bind<PairSignal, PairCommand>();
    injector->Get<MixedSignal>()->Dispatch(7, "x", true);
    injector->Get<PairSignal>()->Dispatch(3, 4);
    EXPECT_THAT(journal->Lines, ElementsAre("7x+ MixedCommand", "3,4"));
}

TEST_F(CommandTest, OneSignalFiresItsCommandsInBindingOrderAndOnceBindingsOnce)
{
    commands.Bind<PingSignal, PingCommand>(CommandOptions::Once);
    // The same pair is bound twice on purpose: the first dispatch still yields a single "ping" and
    // the second yields none. The last "ping" in the journal comes from the MixedSignal binding.
    commands.Bind<PingSignal, PingCommand>(CommandOptions::Once);
    commands.Bind<MixedSignal, MixedCommand>();
    commands.Bind<MixedSignal, PingCommand>();
    auto ping = injector->Get<PingSignal>();
    ping->Dispatch();
    ping->Dispatch();
    injector->Get<MixedSignal>()->Dispatch(1, "", false);
    EXPECT_THAT(journal->Lines, ElementsAre("ping", "1- MixedCommand", "ping"));
    EXPECT_FALSE((commands.IsBound<PingSignal, PingCommand>()));
    // The spent binding must also take the binder's listener off the signal.
    EXPECT_EQ(ping->ListenerCount(), 0u);
}

TEST_F(CommandTest, ASignalThatFiresACommandHasReachedSomething)
{
    std::vector<std::string> warnings;
    Log::Sink previous = Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Warning) warnings.emplace_back(line);
    });
    commands.Bind<ReportedPingSignal, PingCommand>();
    auto ping = injector->Get<ReportedPingSignal>();
    ping->Dispatch();
    commands.UnbindAll();
    ping->Dispatch();
    // The sink captures the local vector by reference, so the previous sink has to be back before
    // this test returns.
    Log::SetSink(std::move(previous));

    EXPECT_THAT(journal->Lines, ElementsAre("ping"));
#if VEXA_DEVELOPER_BUILD
    EXPECT_THAT(
        warnings,
        ElementsAre("signal ReportedPingSignal was dispatched to nothing: no listener and no command"))
        << "only the dispatch after the command was unbound";
#endif
}

TEST_F(CommandTest, PooledCommandsKeepTheirFieldsAndANewOneServesWhileAllAreRetained)
{
    // Without a wait the object is free as soon as its run is over, so the first two dispatches
    // share one object.
    commands.Bind<PingSignal, PooledCommand>(CommandOptions::Pooled);
    auto ping = injector->Get<PingSignal>();
    ping->Dispatch();
    ping->Dispatch();
    // An assertion that stops the test, since the lines below index into the vector.
    ASSERT_EQ(PooledCommand::Seen.size(), 2u);
    EXPECT_EQ(PooledCommand::Seen[0], PooledCommand::Seen[1]);
    EXPECT_EQ(PooledCommand::Seen[1]->Runs, 2);
    EXPECT_TRUE(PooledCommand::Seen[1]->IsClean());

    // From here on runs are retained. Pending[0] belongs to Seen[2] and Pending[1] to Seen[3].
    PooledCommand::WaitForService = true;
    ping->Dispatch();
    ping->Dispatch();
    ASSERT_EQ(PooledCommand::Seen.size(), 4u);
    EXPECT_NE(PooledCommand::Seen[2], PooledCommand::Seen[3])
        << "the first is retained: a second object serves";

    // Released, but its callback still holds it: the pool must not hand it out again.
    service->Pending[0]();
    PooledCommand::WaitForService = false;
    ping->Dispatch();
    EXPECT_NE(PooledCommand::Seen[4], PooledCommand::Seen[2]);
    service->Pending[1]();
    // Drops the last shared pointers to the waiting commands, which makes them available to the
    // pool again.
    service->Pending.clear();
    ping->Dispatch();
    EXPECT_EQ(PooledCommand::Seen[5], PooledCommand::Seen[2]) << "free again once nothing holds it";
}

TEST_F(CommandTest, ARetainedCommandOutlivesItsEndForLateCallbacks)
{
    commands.Bind<PingSignal, WaitingCommand>();
    injector->Get<PingSignal>()->Dispatch();
    std::shared_ptr<WaitingCommand> command = WaitingCommand::Last.lock();
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(command->IsRetained());
    EXPECT_FALSE(command->HasEnded());
    // Gives up the test's own strong reference, so the expiry checks below do not count it.
    command.reset();
    EXPECT_FALSE(WaitingCommand::Last.expired()) << "retained: it keeps itself alive";

    service->Pending[0]();
    service->Pending[1]();
    EXPECT_THAT(WaitingCommand::Calls, ElementsAre("answer", "late, ended"));
    EXPECT_FALSE(WaitingCommand::Last.expired()) << "the late callback still holds it";
    service->Pending.clear();
    EXPECT_TRUE(WaitingCommand::Last.expired());
}

TEST_F(CommandTest, FailEndsTheCommandAndCancelOnlyMarksIt)
{
    commands.Bind<PingSignal, WaitingCommand>();
    injector->Get<PingSignal>()->Dispatch();
    std::shared_ptr<WaitingCommand> command = WaitingCommand::Last.lock();
    ASSERT_NE(command, nullptr);
    // Cancelling sets a mark and nothing more. The command still has to be ended by Release or, as
    // here, by Fail, which also clears the retained state.
    command->Cancel();
    EXPECT_TRUE(command->IsCancelled());
    EXPECT_FALSE(command->HasEnded());
    command->Fail();
    EXPECT_TRUE(command->HasFailed());
    EXPECT_TRUE(command->HasEnded());
    EXPECT_FALSE(command->IsRetained());
    EXPECT_EQ(command->ClassName(), "WaitingCommand");
}

TEST_F(CommandTest, CommandsEndingTheirBinderStayUsable)
{
    {
        // The binder dies at the end of this block while its command is still waiting. The
        // callbacks keep the command alive, and its Release must work without the binder.
        CommandBinder scoped{injector};
        scoped.Bind<PingSignal, WaitingCommand>();
        injector->Get<PingSignal>()->Dispatch();
    }
    injector->Get<PingSignal>()->Dispatch();
    EXPECT_EQ(injector->Get<PingSignal>()->ListenerCount(), 0u) << "the binder took its listener along";
    service->Pending[0]();
    service->Pending[1]();
    EXPECT_THAT(WaitingCommand::Calls, ElementsAre("answer", "late, ended"));
}

}  // namespace
}  // namespace vexa::platform
