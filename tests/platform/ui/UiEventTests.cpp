/*
 * Checks how long a listener stays attached to an event when a connection object owns it, as
 * opposed to one added by id. The connection ends the listening when it is destroyed, disconnected
 * or overwritten, can be moved, and copes with its event dying first or with being dropped during
 * a call.
 */
#include "platform/ui/UiEvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vexa::platform
{
namespace
{

TEST(UiConnectionTest, AConnectedListenerIsCalledUntilItsConnectionGoesWhicheverWayItGoes)
{
    struct Case
    {
        const char* name;
        void (*end)(std::optional<UiConnection>& connection);
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Case.
    const std::vector<Case> cases{
        {"destroyed", [](std::optional<UiConnection>& connection) { connection.reset(); }},
        {"disconnected", [](std::optional<UiConnection>& connection) { connection->Disconnect(); }},
        {"assigned another", [](std::optional<UiConnection>& connection) { *connection = UiConnection(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UiEvent<int> onTap;
        std::vector<int> heard;
        std::optional<UiConnection> connection =
            onTap.Connect([&heard](int value) { heard.push_back(value); });
        onTap.AddListener([&heard](int value) { heard.push_back(-value); });
        onTap.Invoke(1);
        EXPECT_TRUE(connection->IsConnected());
        c.end(connection);
        onTap.Invoke(2);
        // The first call gives 1 and -1; the second reaches just the listener added by id, which
        // gives -2.
        EXPECT_EQ(heard, (std::vector<int>{1, -1, -2})) << "the listener added by id stays";
        EXPECT_EQ(onTap.ListenerCount(), 1u);
    }
}

TEST(UiConnectionTest, AMovedConnectionKeepsItsListenerAndOneThatOutlivesItsEventReadsDisconnected)
{
    UiConnection kept;
    int calls = 0;
    {
        UiEvent<> onClose;
        UiConnection first = onClose.Connect([&calls] { ++calls; });
        kept = std::move(first);
        EXPECT_FALSE(first.IsConnected());
        onClose.Invoke();
        EXPECT_TRUE(kept.IsConnected());
    }
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(kept.IsConnected()) << "the event is gone";
    // The event no longer exists here, so disconnecting must not reach into it.
    kept.Disconnect();
}

TEST(UiConnectionTest, AListenerThatDropsItsOwnConnectionWhileCalledFinishesAndIsNotCalledAgain)
{
    UiEvent<> onClick;
    std::vector<std::string> heard;
    auto connection = std::make_unique<UiConnection>();
    *connection = onClick.Connect([&] {
        // This destroys the owner of the running listener. The next line still reads the captures,
        // so the event has to keep the callable alive until it returns.
        connection.reset();
        heard.push_back("first");
    });
    UiConnection second = onClick.Connect([&heard] { heard.push_back("second"); });
    onClick.Invoke();
    onClick.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "second"}));
}

}  // namespace
}  // namespace vexa::platform
