#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ioc/Injectable.h"
#include "platform/ioc/Signal.h"

namespace vexa::platform
{
namespace
{
using ::testing::ElementsAre;

class ScoreSignal : public Signal<int, std::string>
{
};

// Records every call it hears.
struct Watcher : Injectable
{
    explicit Watcher(std::string name, std::vector<std::string>& calls)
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
};

TEST(SignalTest, ListenersRunInSubscriptionOrderAndOnceListenersOnce)
{
    ScoreSignal signal;
    std::vector<std::string> calls;
    Watcher first("first", calls);
    signal.AddListener(&first, &Watcher::OnScore);
    signal.AddOnce(
        [&](int score, const std::string& who) { calls.push_back("once " + std::to_string(score) + who); });
    signal.AddListener(
        [&](int score, const std::string&) { calls.push_back("last " + std::to_string(score)); });

    signal.Dispatch(1, "a");
    signal.Dispatch(2, "b");
    EXPECT_THAT(calls, ElementsAre("first 1a", "once 1a", "last 1", "first 2b", "last 2"));

    Signal<bool, int, float, std::string> fourValues;
    std::string heard;
    fourValues.AddListener([&](bool, int i, float, const std::string& s) { heard = std::to_string(i) + s; });
    fourValues.Dispatch(true, 4, 0.5f, "x");
    EXPECT_EQ(heard, "4x");
}

TEST(SignalTest, ListenersAreRemovedByTokenByMethodAndByOwner)
{
    ScoreSignal signal;
    std::vector<std::string> calls;
    Watcher a("a", calls);
    Watcher b("b", calls);
    EXPECT_EQ(signal.AddListener(&a, &Watcher::OnScore), signal.AddListener(&a, &Watcher::OnScore))
        << "adding the same method again has no effect";
    signal.AddListener(&b, &Watcher::OnScore);
    signal.AddListener(&b, [&](int, const std::string&) { calls.push_back("b lambda"); });
    ListenerToken plain = signal.AddListener([&](int, const std::string&) { calls.push_back("plain"); });
    EXPECT_EQ(signal.ListenerCount(), 4u);

    EXPECT_TRUE(signal.RemoveListener(plain));
    EXPECT_FALSE(signal.RemoveListener(plain));
    EXPECT_TRUE(signal.RemoveListener(&a, &Watcher::OnScore));
    signal.Dispatch(1, "");
    EXPECT_THAT(calls, ElementsAre("b 1", "b lambda"));

    signal.RemoveListenersOf(&b);
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

TEST(SignalTest, DispatchWalksASnapshot)
{
    Signal<> signal;
    std::vector<std::string> calls;
    ListenerToken second;
    signal.AddListener([&] {
        calls.push_back("first");
        signal.RemoveListener(second);
        signal.AddListener([&] { calls.push_back("added during dispatch"); });
    });
    second = signal.AddListener([&] { calls.push_back("second"); });

    signal.Dispatch();
    EXPECT_THAT(calls, ElementsAre("first")) << "removed during the dispatch: not called; added: not yet";
    calls.clear();
    signal.Dispatch();
    EXPECT_THAT(calls, ElementsAre("first", "added during dispatch"));
}

TEST(SignalTest, AListenerWhoseOwnerIsGoneIsNeverCalled)
{
    ScoreSignal signal;
    std::vector<std::string> calls;
    auto watcher = std::make_shared<Watcher>("gone", calls);
    signal.AddListener(watcher.get(), &Watcher::OnScore);

    // An owner that drops the last reference to itself while it is called stays alive until the call returns.
    auto selfDropping = std::make_shared<Watcher>("self", calls);
    std::shared_ptr<Watcher>* holder = &selfDropping;
    signal.AddListener(selfDropping.get(), [holder, owner = selfDropping.get()](int, const std::string&) {
        holder->reset();
        owner->Calls.push_back(owner->Name + " still alive");
    });

    watcher.reset();
    signal.Dispatch(1, "");
    EXPECT_THAT(calls, ElementsAre("self still alive"));
    EXPECT_EQ(signal.ListenerCount(), 0u);
}

}  // namespace
}  // namespace vexa::platform
