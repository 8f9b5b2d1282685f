/*
 * Checks callbacks wrapped by WhileAlive, which run only while their owner lives, for owners held
 * by shared pointers and for components of scene objects. The owners write to one journal, and the
 * tests call the stored function before and after the owner goes, so a call that should have been
 * dropped shows as an extra line. The last test takes an owner on the stack, which no shared
 * pointer holds, and reads the error from the log.
 */
#include "framework/views/OwnerLife.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ioc/Injectable.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using namespace vexa::platform;

std::vector<std::string> journal;

class WaitingCommand : public Injectable
{
public:
    // Records the moment of destruction, so a test can tell whether it falls inside the callback
    // or after it.
    ~WaitingCommand() override { journal.push_back("command gone"); }

    std::function<void(const int&)> Later()
    {
        return WhileAlive(this, [this](const int& value) { OnAnswer(value); });
    }
    // The command's own reference, as a command that waits keeps one until it ends.
    std::shared_ptr<WaitingCommand> Self;

private:
    void OnAnswer(int value)
    {
        journal.push_back("answer " + std::to_string(value));
        // Gives up the reference that kept the command alive. The line pushed next comes before
        // "command gone" only if the wrapper itself holds the command until the callback returns.
        Self.reset();
        journal.push_back("released");
    }
};

class Marker : public Component
{
public:
    std::function<void()> Later()
    {
        return WhileAlive(this, [this] { journal.push_back("marker " + GetGameObject().Name()); });
    }
};

class OwnerLifeTest : public ::testing::Test
{
protected:
    void SetUp() override { journal.clear(); }
    Engine engine;
};

TEST_F(OwnerLifeTest, ACallbackOfASharedOwnerRunsWhileItLivesAndHoldsItUntilItReturns)
{
    auto command = std::make_shared<WaitingCommand>();
    const std::function<void(const int&)> later = command->Later();
    // The command now owns itself, so the reset below leaves it alive until OnAnswer lets go.
    command->Self = command;
    command.reset();

    later(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"answer 3", "released", "command gone"}))
        << "the callback that releases its owner's last reference finishes first";
    later(4);
    EXPECT_EQ(journal.size(), 3u) << "nothing runs once the owner is gone";
}

TEST_F(OwnerLifeTest, ACallbackOfASceneComponentRunsUntilItsObjectIsDestroyed)
{
    struct Case
    {
        const char* name;
        std::function<void(GameObject*)> destroy;
    };
    const std::vector<Case> cases{
        {"destroyed at once", [](GameObject* object) { GameObject::DestroyImmediate(object); }},
        {"destroyed at the end of the frame",
         [this](GameObject* object) {
             // This only requests the removal; the object goes at the end of the frame, so one
             // frame has to pass before the second call.
             GameObject::Destroy(object);
             engine.StepFrames(1);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        journal.clear();
        GameObject* object = GameObject::Create("Hint");
        const std::function<void()> later = object->AddComponent<Marker>().Later();
        later();
        c.destroy(object);
        later();
        EXPECT_EQ(journal, std::vector<std::string>{"marker Hint"});
    }
}

TEST_F(OwnerLifeTest, AnOwnerThatIsNotSharedOwnedIsNeverCalledBackAndSaysWhichClassItIs)
{
    std::vector<std::string> errors;
    Log::Sink previous = Log::SetSink([&errors](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    WaitingCommand byValue;
    const std::function<void(const int&)> later = byValue.Later();
    later(1);
    // Put back before the assertions, since a failed ASSERT leaves the function at once and the
    // sink refers to the local vector.
    Log::SetSink(std::move(previous));

    EXPECT_EQ(std::count(journal.begin(), journal.end(), "answer 1"), 0);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("WaitingCommand"), std::string::npos) << errors[0];
    EXPECT_FALSE(OwnerLife().IsAlive()) << "the life of nobody";
}

}  // namespace
}  // namespace vexa::game
