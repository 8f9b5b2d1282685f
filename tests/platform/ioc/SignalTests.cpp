#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Log.h"
#include "platform/ioc/Signal.h"

namespace vexa::platform
{
namespace
{
using ::testing::ElementsAre;

class ScoreSignal : public Signal<int, std::string>
{
};

VEXA_SIGNAL(UnheardSignal, int);
VEXA_SIGNAL(OtherUnheardSignal);
VEXA_SIGNAL(OnceHeardSignal, int, std::string);
VEXA_SIGNAL(AlwaysHeardSignal);

// The warning lines written while it lives.
class WarningLines
{
public:
    WarningLines()
        : _previous(Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) Lines.emplace_back(line);
        }))
    {
    }
    ~WarningLines() { Log::SetSink(std::move(_previous)); }
    WarningLines(const WarningLines&) = delete;
    WarningLines& operator=(const WarningLines&) = delete;

    std::vector<std::string> Lines;

private:
    Log::Sink _previous;
};

// Records every call it hears, for as long as it keeps its connection.
struct Watcher
{
    Watcher(std::string name, std::vector<std::string>& calls)
        : Name(std::move(name))
        , Calls(calls)
    {
    }
    void OnScore(int score, const std::string& who)
    {
        Calls.push_back(Name + " " + std::to_string(score) + who);
    }

    std::string Name;
    std::vector<std::string>& Calls;
    SignalConnection Connection;
};

TEST(SignalTest, ListenersRunInSubscriptionOrderAndOnceListenersOnce)
{
    ScoreSignal signal;
    std::vector<std::string> calls;
    Watcher first("first", calls);
    first.Connection = signal.AddListener(&first, &Watcher::OnScore);
    SignalConnection once = signal.AddOnce(
        [&](int score, const std::string& who) { calls.push_back("once " + std::to_string(score) + who); });
    SignalConnection last = signal.AddListener(
        [&](int score, const std::string&) { calls.push_back("last " + std::to_string(score)); });

    signal.Dispatch(1, "a");
    EXPECT_FALSE(once.IsConnected()) << "a once-listener is done after its call";
    signal.Dispatch(2, "b");
    EXPECT_THAT(calls, ElementsAre("first 1a", "once 1a", "last 1", "first 2b", "last 2"));

    Signal<bool, int, float, std::string> fourValues;
    std::string heard;
    SignalConnection four = fourValues.AddListener(
        [&](bool, int i, float, const std::string& s) { heard = std::to_string(i) + s; });
    fourValues.Dispatch(true, 4, 0.5f, "x");
    EXPECT_EQ(heard, "4x");
}

TEST(SignalTest, AListenerIsCalledUntilItsConnectionEnds)
{
    struct Case
    {
        const char* name;
        // Ends the connection held in `connection`, in its own way.
        std::function<void(SignalConnection& connection, ScoreSignal& signal)> end;
    };
    const std::vector<Case> cases = {
        {"destroyed",
         [](SignalConnection& connection, ScoreSignal&) { SignalConnection dying = std::move(connection); }},
        {"disconnected", [](SignalConnection& connection, ScoreSignal&) { connection.Disconnect(); }},
        {"replaced",
         [](SignalConnection& connection, ScoreSignal& signal) {
             connection = signal.AddListener([](int, const std::string&) {});
         }},
        {"all removed", [](SignalConnection&, ScoreSignal& signal) { signal.RemoveAllListeners(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScoreSignal signal;
        std::vector<std::string> calls;
        SignalConnection connection = signal.AddListener(
            [&](int score, const std::string&) { calls.push_back(std::to_string(score)); });
        SignalConnection moved = std::move(connection);
        EXPECT_FALSE(connection.IsConnected());
        signal.Dispatch(1, "");
        ASSERT_TRUE(moved.IsConnected()) << "moving hands the listener on without ending it";

        c.end(moved, signal);
        signal.Dispatch(2, "");
        EXPECT_THAT(calls, ElementsAre("1"));
        moved.Disconnect();
        EXPECT_EQ(signal.ListenerCount(), 0u);
    }

    // A connection outliving its signal reads disconnected and ends quietly.
    SignalConnection orphan;
    {
        ScoreSignal signal;
        orphan = signal.AddListener([](int, const std::string&) {});
    }
    EXPECT_FALSE(orphan.IsConnected());
    orphan.Disconnect();
}

TEST(SignalTest, DispatchWalksASnapshot)
{
    Signal<> signal;
    std::vector<std::string> calls;
    SignalConnection first;
    SignalConnection second;
    SignalConnection third;
    SignalConnection added;
    first = signal.AddListener([&] {
        calls.push_back("first");
        second.Disconnect();
        if (!added) added = signal.AddListener([&] { calls.push_back("added during dispatch"); });
    });
    second = signal.AddListener([&] { calls.push_back("second"); });
    third = signal.AddListener([&] {
        calls.push_back("third");
        third.Disconnect();
    });

    signal.Dispatch();
    EXPECT_THAT(calls, ElementsAre("first", "third"))
        << "disconnected by another during the dispatch: not called; added: not yet";
    calls.clear();
    signal.Dispatch();
    EXPECT_THAT(calls, ElementsAre("first", "added during dispatch")) << "the third disconnected itself";
}

TEST(SignalTest, AListenerWhoseOwnerIsGoneIsNeverCalled)
{
    ScoreSignal signal;
    std::vector<std::string> calls;
    // Owned by nothing a signal could watch: its connection alone says how long it hears.
    auto watcher = std::make_unique<Watcher>("gone", calls);
    watcher->Connection = signal.AddListener(watcher.get(), &Watcher::OnScore);

    // An owner that goes while it is called: the call it is in still finishes on a live listener.
    auto selfDropping = std::make_unique<Watcher>("self", calls);
    selfDropping->Connection =
        signal.AddListener([&selfDropping, &calls, name = std::string("self")](int, const std::string&) {
            selfDropping.reset();
            calls.push_back(name + " finished its call");
        });

    watcher.reset();
    signal.Dispatch(1, "");
    signal.Dispatch(2, "");
    EXPECT_THAT(calls, ElementsAre("self finished its call"));
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

TEST(SignalTest, ASignalDestroyedByItsListenerEndsTheDispatch)
{
    auto signal = std::make_unique<Signal<>>();
    std::vector<std::string> calls;
    SignalConnection destroying = signal->AddListener([&] {
        calls.push_back("destroying");
        signal.reset();
    });
    SignalConnection after = signal->AddListener([&] { calls.push_back("after"); });
    signal->Dispatch();
    EXPECT_THAT(calls, ElementsAre("destroying"));
    EXPECT_FALSE(after.IsConnected());
}

TEST(SignalTest, ADispatchThatReachesNothingIsReportedOncePerSignalClass)
{
    WarningLines warnings;
    UnheardSignal first;
    UnheardSignal second;
    first.Dispatch(1);
    first.Dispatch(2);
    second.Dispatch(3);
    OtherUnheardSignal().Dispatch();

    OnceHeardSignal once;
    std::vector<int> heard;
    SignalConnection onceListener =
        once.AddOnce([&](int value, const std::string&) { heard.push_back(value); });
    once.Dispatch(1, "heard");
    once.Dispatch(2, "after its once-listener");
    once.Dispatch(3, "again");
    EXPECT_THAT(heard, ElementsAre(1));

    AlwaysHeardSignal always;
    SignalConnection listener = always.AddListener([] {});
    for (int frame = 0; frame < 3; ++frame) always.Dispatch();

    // A plain event, such as an object's own OnError, need not be heard.
    Signal<int>().Dispatch(4);
    ScoreSignal().Dispatch(5, "");

#if VEXA_DEVELOPER_BUILD
    EXPECT_THAT(warnings.Lines,
                ElementsAre("signal UnheardSignal was dispatched to nothing: no listener and no command",
                            "signal OtherUnheardSignal was dispatched to nothing: no listener and no command",
                            "signal OnceHeardSignal was dispatched to nothing: no listener and no command"));
#else
    EXPECT_THAT(warnings.Lines, ElementsAre()) << "a release build writes only errors";
#endif
}

}  // namespace
}  // namespace vexa::platform
