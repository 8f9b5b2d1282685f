/*
 * Runs remote commands, bound to signals, against a fake service that stores callbacks instead of
 * sending anything. A test dispatches a signal, the command posts its call, and the test later
 * completes or aborts the stored call by its index. Results are read from the journal, where probe
 * commands and the fixture write lines in the order things happen, and from the static call count
 * and slot list of RemoteCommand. Because those statics are shared between tests, the fixture ends
 * waiting commands with a restart before it tears down. The last tests cover a retained game
 * command, a socket command and the asset look-up of the service locator.
 */
#include "data/RemoteTestFixture.h"

#include "data/api/GameCommand.h"
#include "data/services/ServiceLocator.h"
#include "data/socket/SocketCommand.h"
#include "platform/device/ApplicationPaths.h"

#include <cstdlib>

namespace vexa::game::testing
{
namespace
{
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using vexa::platform::CommandOptions;
using vexa::platform::Inject;
using vexa::platform::Payload;
using vexa::platform::Signal;

// Keeps the callbacks of every call, as a remote service does, and answers when the test says so.
class FakeRemoteService final : public IRemoteService
{
public:
    struct Posted
    {
        std::string Path;
        CallParameters Parameters;
        CallCompleted OnComplete;
        CallFailed OnFailed;
    };

    const std::string& Host() const override { return _host; }
    bool SetHost(std::string_view host) override
    {
        _host = host;
        return true;
    }
    std::int32_t Call(std::string_view command, CallCompleted onCallComplete, CallFailed onCallFailed,
                      const CallParameters& data) override
    {
        // An immediate failure stores nothing, hands the callback a null list and returns -1. The
        // null list is what lets a command tell a call that was never sent from one that was sent
        // and then failed.
        if (FailAtOnce)
        {
            if (onCallFailed) onCallFailed(nullptr);
            return -1;
        }
        // The returned id is the index in Calls, so the first call gets 0, and a test passes that
        // same index to Complete.
        Calls.push_back({std::string(command), data, std::move(onCallComplete), std::move(onCallFailed)});
        return static_cast<std::int32_t>(Calls.size() - 1);
    }
    void AbortAll() override
    {
        const EntityList empty;
        // Each failure callback is moved out before it runs, so a second abort finds it empty and
        // cannot fail the same call twice. OnComplete stays in place, which lets a test play a
        // late reply to an aborted call.
        for (Posted& call : Calls)
            if (CallFailed onFailed = std::exchange(call.OnFailed, nullptr)) onFailed(&empty);
    }
    // Plays a reply to the call at that index. The callback is taken out first, so completing one
    // call twice runs it once, while a wrong index throws from at() instead of reading past the
    // end. OnFailed is left stored, so a later AbortAll still reaches a completed call.
    void Complete(std::size_t index)
    {
        const EntityList empty;
        if (CallCompleted onComplete = std::exchange(Calls.at(index).OnComplete, nullptr)) onComplete(empty);
    }

    std::vector<Posted> Calls;
    bool FailAtOnce = false;

private:
    std::string _host = "api.example";
};

// Payload: the path and whether the call is exclusive.
class ProbeSignal : public Signal<std::string, bool>
{
};
class OtherProbeSignal : public Signal<std::string, bool>
{
};
class PooledProbeSignal : public Signal<std::string, bool>
{
};

// Writes its callbacks to the journal, then ends through the base.
class ProbeCommand : public RemoteCommand
{
public:
    // Weak pointers, so the list does not keep a command alive and expired() shows that nothing
    // holds it any more. The derived probe classes share this one list, so an index counts the
    // commands of all three classes in the order they executed.
    static inline std::vector<std::weak_ptr<ProbeCommand>> Instances;

    Inject<Journal> Lines{this};
    Payload<std::string> Path{this};
    Payload<bool> Exclusive{this};

    void Execute() override
    {
        Instances.push_back(SharedFromThis<ProbeCommand>());
        // The flag has to be set before Call, because a second exclusive command of a class is
        // dropped at that point instead of being sent.
        IsExclusive = *Exclusive;
        Call(*Path);
    }

protected:
    void OnCompleted(const EntityList& entities) override
    {
        // The line is written before the base runs, since the base is what ends the command and
        // may hide the indicator. That order gives "ProbeCommand completed" ahead of "indicator
        // off" in the journal.
        Lines->push_back(std::string(ClassName()) + " completed");
        RemoteCommand::OnCompleted(entities);
    }
    void OnFailed(const EntityList* entities) override
    {
        // An empty list and a null list are different outcomes here: an aborted call passes an
        // empty list and gives "failed", a call refused at once passes null and gives "failed
        // unsent".
        Lines->push_back(std::string(ClassName()) + (entities ? " failed" : " failed unsent"));
        RemoteCommand::OnFailed(entities);
    }
};
class OtherProbeCommand : public ProbeCommand
{
};
class PooledProbeCommand : public ProbeCommand
{
};

// The shared indicator count without a call.
class IndicatorCommand : public RemoteCommand
{
public:
    using RemoteCommand::HideActivity;
    using RemoteCommand::ShowActivity;
    void Execute() override {}
};

class RemoteCommandTest : public MainContextFixture
{
protected:
    void SetUp() override
    {
        MainContextFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function but not from this one, so
        // without this check the bindings below would run on a half-built context.
        if (HasFatalFailure()) return;
        // The list is static and would otherwise still hold entries from the previous test, which
        // would shift the indices the tests use.
        ProbeCommand::Instances.clear();
        Injector().Bind<Journal>().ToValue(journal);
        Injector().Bind<IRemoteService>().ToValue(remote);
        context->Commands().Bind<ProbeSignal, ProbeCommand>();
        context->Commands().Bind<OtherProbeSignal, OtherProbeCommand>();
        // The pooled binding lets a command object outlive its run, so tests on this class ask
        // HasEnded instead of expecting the weak pointer to expire.
        context->Commands().Bind<PooledProbeSignal, PooledProbeCommand>(CommandOptions::Pooled);
    }

    void TearDown() override
    {
        // Commands still waiting keep themselves alive; the restart ends them, as it does in the app.
        Injector().Get<RestartAppSignal>()->Dispatch();
        MainContextFixture::TearDown();
    }

    // Dispatches an exclusive ProbeSignal unless told otherwise. The template argument picks the
    // command class, and with it the slot that an exclusive call competes for.
    template <typename TSignal = ProbeSignal>
    void Dispatch(bool exclusive = true, std::string path = "/general/tick")
    {
        Injector().Get<TSignal>()->Dispatch(path, exclusive);
    }

    std::shared_ptr<FakeRemoteService> remote = std::make_shared<FakeRemoteService>();
};

// Three dispatches execute three commands but post two calls, because the second ProbeCommand
// finds its class name already in ConcurrentRequests. Completing call 0 removes that name, so the
// fourth dispatch is sent as the third call. The indicator does not go off in between, because
// OtherProbeCommand is still waiting when the first reply arrives.
TEST_F(RemoteCommandTest, ASecondCommandOfAClassIsDroppedWhileTheFirstWaits)
{
    Dispatch();
    Dispatch();
    Dispatch<OtherProbeSignal>();
    ASSERT_EQ(remote->Calls.size(), 2u) << "one per class";
    EXPECT_THAT(RemoteCommand::ConcurrentRequests, ElementsAre("ProbeCommand", "OtherProbeCommand"));
    ASSERT_EQ(ProbeCommand::Instances.size(), 3u);
    EXPECT_TRUE(ProbeCommand::Instances[1].expired()) << "the dropped command ended with its Execute";

    remote->Complete(0);
    EXPECT_THAT(RemoteCommand::ConcurrentRequests, ElementsAre("OtherProbeCommand"));
    Dispatch();
    EXPECT_EQ(remote->Calls.size(), 3u) << "the slot is free again";
    EXPECT_THAT(journal, ElementsAre("indicator on", "ProbeCommand completed"));
}

TEST_F(RemoteCommandTest, ACommandFreesOnlyTheSlotItHolds)
{
    Dispatch(true);
    Dispatch(false);
    ASSERT_EQ(remote->Calls.size(), 2u) << "a non-exclusive command is never dropped";
    remote->Complete(1);
    EXPECT_THAT(RemoteCommand::ConcurrentRequests, ElementsAre("ProbeCommand"))
        << "the non-exclusive command held no slot, so it frees none";
    // This one is dropped, so the number of calls stays at 2: the first exclusive command is still
    // waiting and the reply to the non-exclusive one did not free its slot.
    Dispatch(true);
    EXPECT_EQ(remote->Calls.size(), 2u);
}

// Calls 0, 1 and 2 belong to the probe, the other probe and the pooled probe. Completing them in
// the order 0, 2, 1 takes the count from 3 to 2, 1 and 0, and "indicator off" appears with the
// last step, whichever class that reply belongs to.
TEST_F(RemoteCommandTest, TheIndicatorShowsWithTheFirstCallAndHidesWithTheLast)
{
    Dispatch();
    Dispatch<OtherProbeSignal>();
    Dispatch<PooledProbeSignal>(false);
    EXPECT_EQ(RemoteCommand::NumOfCalls, 3);
    remote->Complete(0);
    remote->Complete(2);
    EXPECT_THAT(journal,
                ElementsAre("indicator on", "ProbeCommand completed", "PooledProbeCommand completed"));
    remote->Complete(1);
    EXPECT_THAT(journal, ElementsAre("indicator on", "ProbeCommand completed", "PooledProbeCommand completed",
                                     "OtherProbeCommand completed", "indicator off"))
        << "a pooled non-exclusive command also hides the indicator when its reply comes";
    EXPECT_EQ(RemoteCommand::NumOfCalls, 0);
    // A command that nothing holds any more has already gone and is skipped. One that is still
    // alive, such as an object kept for reuse, must at least report that it has ended.
    for (const auto& instance : ProbeCommand::Instances)
        if (auto command = instance.lock())
        {
            EXPECT_TRUE(command->HasEnded());
        }
}

TEST_F(RemoteCommandTest, ASendThatFailsAtOnceEndsTheCommand)
{
    remote->FailAtOnce = true;
    Dispatch();
    // The indicator goes on before the send is tried, so even a refused send leaves a matching on
    // and off pair and the count returns to 0.
    EXPECT_THAT(journal, ElementsAre("indicator on", "ProbeCommand failed unsent", "indicator off"));
    EXPECT_THAT(RemoteCommand::ConcurrentRequests, IsEmpty());
    EXPECT_EQ(RemoteCommand::NumOfCalls, 0);
    EXPECT_TRUE(ProbeCommand::Instances[0].expired());
}

// Each round starts two exclusive commands and a pooled non-exclusive one, then dispatches one
// abort signal. The commands write neither "completed" nor "failed", because an abort ends them
// without going through those callbacks, and three waiting calls still give a single "indicator
// off".
TEST_F(RemoteCommandTest, EachAbortSignalEndsEveryWaitingCommandAndResetsTheSharedState)
{
    struct Case
    {
        const char* name;
        std::function<void()> dispatch;
        const char* entry;
    };
    const std::vector<Case> cases = {
        {"restart", [this] { Injector().Get<RestartAppSignal>()->Dispatch(); }, "restart"},
        {"maintenance", [this] { Injector().Get<TriggerMaintenanceSignal>()->Dispatch(); }, "maintenance"},
        {"outdated client", [this] { Injector().Get<OutdatedClientSignal>()->Dispatch(); }, "outdated"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The rounds share one fixture, so the journal, the stored calls and the instance list are
        // emptied before each of them. Otherwise index 0 would still name a call of the previous
        // round.
        journal.clear();
        remote->Calls.clear();
        ProbeCommand::Instances.clear();
        Dispatch();
        Dispatch<OtherProbeSignal>();
        Dispatch<PooledProbeSignal>(false);

        c.dispatch();
        EXPECT_THAT(journal, ElementsAre("indicator on", c.entry, "indicator off"));
        EXPECT_EQ(RemoteCommand::NumOfCalls, 0);
        EXPECT_THAT(RemoteCommand::ConcurrentRequests, IsEmpty());
        for (const auto& instance : ProbeCommand::Instances)
            if (auto command = instance.lock())
            {
                EXPECT_TRUE(command->HasEnded());
            }

        journal.clear();
        // Both kinds of late callback are tried on each call. The fake still holds the completion
        // and the failure callback after the signal, so the silence has to come from the commands
        // themselves.
        for (std::size_t i = 0; i < remote->Calls.size(); ++i) remote->Complete(i);
        remote->AbortAll();
        EXPECT_THAT(journal, IsEmpty()) << "callbacks of an aborted command do nothing";
        EXPECT_EQ(RemoteCommand::NumOfCalls, 0);
    }
}

// A restart that the restart command ignored (a login is under way) takes nothing over, so nothing would end
// the waiting calls: each fails instead of being dropped and gives back only what it holds, and a late reply
// does nothing.
TEST_F(RemoteCommandTest, ARestartThatWasIgnoredFailsEveryWaitingCall)
{
    Dispatch();
    Dispatch<OtherProbeSignal>();
    Dispatch<PooledProbeSignal>(false);
    ApplicationState::RestartIgnored = true;

    Injector().Get<RestartAppSignal>()->Dispatch();
    // Here the failure callbacks do run, in the order the commands were started, and the indicator
    // goes off after the third. This differs from a restart that is carried out, which ends the
    // commands without a "failed" line.
    EXPECT_THAT(journal,
                ElementsAre("indicator on", "restart", "ProbeCommand failed", "OtherProbeCommand failed",
                            "PooledProbeCommand failed", "indicator off"));
    EXPECT_EQ(RemoteCommand::NumOfCalls, 0);
    EXPECT_THAT(RemoteCommand::ConcurrentRequests, IsEmpty());
    for (const auto& instance : ProbeCommand::Instances)
        if (auto command = instance.lock())
        {
            EXPECT_TRUE(command->HasEnded());
        }

    journal.clear();
    for (std::size_t i = 0; i < remote->Calls.size(); ++i) remote->Complete(i);
    EXPECT_THAT(journal, IsEmpty());
    // Three calls were stored before the restart, so the fourth proves that the exclusive slot was
    // given back and that the late replies did not disturb it.
    Dispatch();
    EXPECT_EQ(remote->Calls.size(), 4u) << "the slot is free";
    // The flag outlives this test body, so it is put back before TearDown dispatches the restart
    // that has to end the call just posted.
    ApplicationState::RestartIgnored = false;
}

TEST_F(RemoteCommandTest, ALateCallbackAfterAnAbortLeavesTheNewerCommandAlone)
{
    Dispatch();
    Injector().Get<RestartAppSignal>()->Dispatch();
    Dispatch();
    ASSERT_EQ(remote->Calls.size(), 2u);
    journal.clear();

    // Call 0 belongs to the aborted command while call 1 is waiting. If the old reply were acted
    // on, the count would fall from 1 to 0, the indicator would go off too early and the slot of
    // the newer command would be freed.
    remote->Complete(0);
    EXPECT_THAT(journal, IsEmpty());
    EXPECT_EQ(RemoteCommand::NumOfCalls, 1) << "the count is not driven below what is shown";
    EXPECT_THAT(RemoteCommand::ConcurrentRequests, ElementsAre("ProbeCommand"));
    Dispatch();
    EXPECT_EQ(remote->Calls.size(), 2u) << "the newer command still holds the slot";

    remote->Complete(1);
    EXPECT_THAT(journal, ElementsAre("ProbeCommand completed", "indicator off"));
    EXPECT_EQ(RemoteCommand::NumOfCalls, 0);
}

// The restart command aborts every request; whether it runs before or after the commands hear the restart,
// each call ends once and the count comes back to exactly zero.
TEST_F(RemoteCommandTest, FailuresDeliveredByTheRestartItselfKeepTheCountAtZero)
{
    for (const bool abortFirst : {true, false})
    {
        SCOPED_TRACE(abortFirst ? "requests aborted before the commands hear the restart" : "afterwards");
        journal.clear();
        remote->Calls.clear();
        // A listener added before the commands are dispatched runs ahead of the ones they add for
        // themselves. The requests are then aborted while the commands still wait, so both write
        // "failed".
        vexa::platform::SignalConnection early;
        if (abortFirst)
            early = Injector().Get<RestartAppSignal>()->AddListener([this] { remote->AbortAll(); });
        Dispatch();
        Dispatch<OtherProbeSignal>();
        // Added after the commands began to wait, this listener runs when they have already ended.
        // The abort then calls back into ended commands, and the journal shows no "failed" line.
        vexa::platform::SignalConnection late;
        if (!abortFirst)
            late = Injector().Get<RestartAppSignal>()->AddListener([this] { remote->AbortAll(); });

        Injector().Get<RestartAppSignal>()->Dispatch();
        if (abortFirst)
            EXPECT_THAT(journal, ElementsAre("indicator on", "restart", "ProbeCommand failed",
                                             "OtherProbeCommand failed", "indicator off"));
        else
            EXPECT_THAT(journal, ElementsAre("indicator on", "restart", "indicator off"));
        EXPECT_EQ(RemoteCommand::NumOfCalls, 0);
        EXPECT_THAT(RemoteCommand::ConcurrentRequests, IsEmpty());
        (abortFirst ? early : late).Disconnect();
    }
}

// From 0, hiding gives -1 and still writes "indicator off", and showing gives 0 and still writes
// "indicator on". Neither step clamps the count at zero, and the pair leaves it at 0 again for the
// next test.
TEST_F(RemoteCommandTest, TheSharedCountFollowsItsOwnRuleBelowZero)
{
    auto command = std::make_shared<IndicatorCommand>();
    // The command is created by hand instead of through a signal binding, so its injected members
    // have to be filled before the indicator can be reached.
    Injector().InjectInto(*command);
    command->HideActivity();
    EXPECT_EQ(RemoteCommand::NumOfCalls, -1);
    command->ShowActivity();
    EXPECT_EQ(RemoteCommand::NumOfCalls, 0);
    EXPECT_THAT(journal, ElementsAre("indicator off", "indicator on"));
}

// A command that waits for an event: a restart cancels it only while it waits.
class WaitSignal : public Signal<bool>
{
};
class WaitCommand : public GameCommand
{
public:
    static inline std::weak_ptr<WaitCommand> Last;
    Payload<bool> Wait{this};
    void Execute() override
    {
        Last = SharedFromThis<WaitCommand>();
        // Without Retain the command ends as soon as Execute returns. With it the command stays
        // alive and listens for the restart.
        if (*Wait) Retain();
    }
};

TEST_F(RemoteCommandTest, AGameCommandEndsOnRestartOnlyWhileRetained)
{
    context->Commands().Bind<WaitSignal, WaitCommand>();
    auto restart = Injector().Get<RestartAppSignal>();
    // The count is taken after the binding and serves as the baseline, so the test does not depend
    // on how many listeners the fixture has added.
    const std::size_t listeners = restart->ListenerCount();

    Injector().Get<WaitSignal>()->Dispatch(false);
    EXPECT_EQ(restart->ListenerCount(), listeners);

    Injector().Get<WaitSignal>()->Dispatch(true);
    // The strong pointer keeps the command alive past its end, so its cancelled and ended flags
    // can still be read after the restart.
    std::shared_ptr<WaitCommand> waiting = WaitCommand::Last.lock();
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(restart->ListenerCount(), listeners + 1);
    restart->Dispatch();
    EXPECT_TRUE(waiting->IsCancelled());
    EXPECT_TRUE(waiting->HasEnded());
    EXPECT_EQ(restart->ListenerCount(), listeners);
}

// Stands in for the socket connection and records the bytes handed to Send. The events are members
// because the interface returns references to them, which must stay valid as long as the service
// does.
class FakeSocketService final : public ISocketService
{
public:
    ConnectionEvent& OnClosed() override { return _closed; }
    ConnectionEvent& OnError() override { return _error; }
    ConnectionEvent& OnOpen() override { return _open; }
    UpdateEvent& OnUpdate() override { return _update; }
    std::int32_t Latency() const override { return 0; }
    void Connect() override {}
    void Disconnect() override {}
    void Send(Bytes bytes) override { Sent.push_back(std::move(bytes)); }

    std::vector<Bytes> Sent;

private:
    ConnectionEvent _closed, _error, _open;
    UpdateEvent _update;
};

class ClientReadySignal : public Signal<>
{
};
class ClientReadyCommand : public SocketCommand
{
public:
    void Execute() override { Send({61}); }
};

// The first dispatch finds no socket service and logs one error naming it. After a service is
// bound the second dispatch sends its single byte, and Sent holds exactly one message, so the
// earlier attempt was not kept and sent later.
TEST_F(RemoteCommandTest, ASocketCommandSendsThroughTheSocketServiceAndNothingWithoutOne)
{
    context->Commands().Bind<ClientReadySignal, ClientReadyCommand>();
    Injector().Get<ClientReadySignal>()->Dispatch();
    EXPECT_EQ(ErrorsContaining("ISocketService"), 1u) << "nothing bound, nothing sent, no crash";

    auto socket = std::make_shared<FakeSocketService>();
    Injector().Bind<ISocketService>().ToValue(socket);
    Injector().Get<ClientReadySignal>()->Dispatch();
    EXPECT_THAT(socket->Sent, ElementsAre(ISocketService::Bytes{61}));
}

// A configuration asset reads itself from its object.
struct CryptoSettingsAsset
{
    std::string Salt;
    int Iterations = 0;

    // at() throws for an absent member and get() for one of the wrong type, so a bad object never
    // gives a half-filled asset. The locator turns such a failure into a logged error and a null
    // pointer, as the second bundle below shows with a number for Salt.
    static std::shared_ptr<CryptoSettingsAsset> FromJson(const nlohmann::json& object)
    {
        auto asset = std::make_shared<CryptoSettingsAsset>();
        asset->Salt = object.at("Salt").get<std::string>();
        asset->Iterations = object.at("Iterations").get<int>();
        return asset;
    }
};
// Has no entry in the bundle, so FromJson should not run. If it did, Get would return an object
// and the null check would fail.
struct MissingAsset
{
    static std::shared_ptr<MissingAsset> FromJson(const nlohmann::json&)
    {
        return std::make_shared<MissingAsset>();
    }
};

TEST_F(RemoteCommandTest, TheServiceLocatorHandsOutAssetsByTheirClassName)
{
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "vexa_locator_test";
    std::filesystem::create_directories(folder / "AssetBundles");
    // The stream is a temporary that closes at the end of the statement, so the bundle is fully
    // written before the locator reads it. The entry named like a path sits beside the good one
    // and must neither stop that one from loading nor log an error.
    std::ofstream(folder / "AssetBundles" / "config") << R"({"assets": {
        "CryptoSettingsAsset": {"Salt": "pepper", "Iterations": 1000},
        "../../etc/passwd": {}}})";
    Injector().Bind<vexa::platform::ApplicationPaths>().ToValue(
        std::make_shared<vexa::platform::ApplicationPaths>(vexa::platform::ApplicationPaths{{}, folder}));
    Injector().Bind<IServiceLocator>().To<ServiceLocator>().ToSingleton();
    std::shared_ptr<IServiceLocator> locator = Injector().Get<IServiceLocator>();

    std::shared_ptr<CryptoSettingsAsset> crypto = locator->Get<CryptoSettingsAsset>();
    ASSERT_NE(crypto, nullptr);
    EXPECT_EQ(crypto->Salt, "pepper");
    EXPECT_EQ(crypto->Iterations, 1000);
    // An asset the bundle does not contain gives null and logs nothing, unlike an entry that is
    // there but cannot be read.
    EXPECT_EQ(locator->Get<MissingAsset>(), nullptr);
    EXPECT_THAT(Errors, IsEmpty());

    // Opening the file again truncates it, so this bundle replaces the first one. The checks below
    // build new locators from a path, because the singleton above has already been used with the
    // old content.
    std::ofstream(folder / "AssetBundles" / "config")
        << R"({"assets": {"CryptoSettingsAsset": {"Salt": 5}}})";
    EXPECT_EQ(ServiceLocator(folder / "AssetBundles" / "config").Get<CryptoSettingsAsset>(), nullptr);
    EXPECT_EQ(ErrorsContaining("CryptoSettingsAsset could not be read"), 1u);
    EXPECT_EQ(ServiceLocator(folder / "missing").Get<CryptoSettingsAsset>(), nullptr);
    EXPECT_EQ(ErrorsContaining("could not be opened"), 1u);
    std::filesystem::remove_all(folder);

    // This part runs when the variable is set and is skipped otherwise. The errors logged on
    // purpose above are cleared first, so the check sees what constructing a locator on that
    // bundle logs.
    if (const char* source = std::getenv("VEXA_SOURCE_DIR"))
    {
        Errors.clear();
        ServiceLocator shipped(std::filesystem::path(source) / "assets" / "AssetBundles" / "config");
        EXPECT_THAT(Errors, IsEmpty()) << "the shipped bundle is well formed";
    }
}

}  // namespace
}  // namespace vexa::game::testing
