#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ioc/Promise.h"

namespace vexa::platform
{
namespace
{
using ::testing::ElementsAre;

TEST(PromiseTest, CallbacksRunOnceAndLateOnesRunAtOnce)
{
    auto promise = std::make_shared<Promise<int>>();
    std::vector<std::string> calls;
    promise->Progress([&](float progress) {
        calls.push_back("progress " + std::to_string(static_cast<int>(progress * 10)));
    });
    promise->Then([&](int value) { calls.push_back("then " + std::to_string(value)); });
    promise->Fail([&](const std::string& error) { calls.push_back("fail " + error); });

    promise->ReportProgress(0.3f);
    promise->Resolve(5);
    promise->Resolve(6);
    promise->Reject("late");
    promise->ReportProgress(0.9f);
    promise->Then([&](int value) { calls.push_back("after " + std::to_string(value)); });
    promise->Fail([&](const std::string&) { calls.push_back("never"); });
    EXPECT_THAT(calls, ElementsAre("progress 3", "then 5", "after 5"));
    EXPECT_EQ(promise->GetState(), Promise<int>::State::Resolved);
}

TEST(PromiseTest, RejectionReachesOnlyFailCallbacks)
{
    auto promise = std::make_shared<Promise<void>>();
    std::vector<std::string> calls;
    promise->Then([&] { calls.push_back("then"); }).Fail([&](const std::string& error) {
        calls.push_back("fail " + error);
    });
    promise->Reject("no network");
    promise->Resolve();
    promise->Fail([&](const std::string& error) { calls.push_back("late " + error); });
    EXPECT_THAT(calls, ElementsAre("fail no network", "late no network"));
}

TEST(PromiseTest, RemovedListenersAndADroppedLastReferenceAreSafe)
{
    auto promise = std::make_shared<Promise<std::vector<int>>>();
    std::vector<std::string> calls;
    promise->Then([&](const std::vector<int>&) { calls.push_back("removed"); });
    promise->RemoveAllListeners();

    // The waiter clears its own reference while its callback runs, as a modal record does.
    std::shared_ptr<Promise<std::vector<int>>> holder = promise;
    holder->Then([&](const std::vector<int>& roots) {
        holder.reset();
        calls.push_back("roots " + std::to_string(roots.size()));
    });
    holder->Then(
        [&](const std::vector<int>& roots) { calls.push_back("second " + std::to_string(roots.size())); });
    promise.reset();
    holder->Resolve({1, 2});
    EXPECT_THAT(calls, ElementsAre("roots 2", "second 2"));
}

}  // namespace
}  // namespace vexa::platform
