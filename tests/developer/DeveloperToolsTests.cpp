/*
 * Exercises the developer tools against a running engine and a captured log: configuration values,
 * buttons that run actions registered by name, a spawn table, a delayed mass spawn and a track
 * section marker. The cases with game objects drive them by clicks or simulated time and then read
 * the result from components or from log lines. A recorder swaps the log sink for the length of a
 * test, which is how timing lines and messages are checked. A trigger's object stays inactive
 * until its two names are set, because activation is what makes it bind.
 */
#include "developer/AsyncTest.h"
#include "developer/DeveloperActions.h"
#include "developer/LocalConfig.h"
#include "developer/LocalConfigDefault.h"
#include "developer/RaceTrackSection.h"
#include "developer/SpawnTable.h"
#include "developer/TriggerEventTest.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vexa::game::developer
{
namespace
{
using namespace vexa::platform;

// Records the log lines of one test.
class LogRecorder
{
public:
    // SetSink hands back the sink it replaces, which is kept for the destructor. The lambda writes
    // through `this`, so the recorder must stay at one address, hence the deleted copies below.
    // `lines` is declared before `_previous`, so it is already constructed when the sink goes in.
    LogRecorder()
        : _previous(Log::SetSink([this](LogLevel level, std::string_view line) {
            lines.emplace_back(std::string(ToString(level)) + " " + std::string(line));
        }))
    {
    }
    // Runs before the members are destroyed, so no log line can reach `lines` once it is gone.
    // Nested recorders must end in the reverse order they began, or an ended one would be put back
    // as the sink.
    ~LogRecorder() { Log::SetSink(_previous); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // Looks for a substring, so a test names only the part it cares about: "Missile : " matches
    // whatever level prefix and time surround it.
    bool Contains(std::string_view text) const
    {
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;

private:
    Log::Sink _previous;
};

TEST(LocalConfig, ShipsNoTokenUserNameOrProxyAddress)
{
    EXPECT_TRUE(LocalConfig.AdminLoginToken.empty());
    EXPECT_TRUE(LocalConfig.UserName.empty());
    EXPECT_TRUE(LocalConfig.ProxyUrl.empty());
    EXPECT_FALSE(LocalConfig.UseProxy);
    EXPECT_TRUE(LocalConfig.GameUrl.empty()) << "the API host comes from the gateway alone";
    EXPECT_TRUE(LocalConfigDefault.AdminLoginToken.empty());
    EXPECT_TRUE(LocalConfigDefault.UserName.empty());
    EXPECT_EQ(LocalConfigDefault.ProxyUrl, "your-ip");
    // Both protocols are pinned to their TLS forms, so a change to plain http or ws for a local
    // session fails here.
    EXPECT_EQ(LocalConfig.HttpProtocol, "https");
    EXPECT_EQ(LocalConfig.SocketProtocol, "wss");
}

// A developer button with a trigger on it.
class TriggerEventTestTest : public ::testing::Test
{
protected:
    // The object is inactive before the trigger is added, so nothing binds until a test has set
    // the names and calls SetActive(true).
    TriggerEventTestTest()
    {
        object = GameObject::Create("DevButton");
        object->SetActive(false);
        button = &object->AddComponent<Button>();
        trigger = &object->AddComponent<TriggerEventTest>();
    }
    void Click()
    {
        PointerEventData eventData;
        button->OnPointerClick(eventData);
    }

    // Declared first, so the engine exists before the constructor body creates objects and
    // outlives the recorder. The raw pointers below are borrowed and the fixture does not delete
    // them.
    Engine engine;
    LogRecorder log;
    GameObject* object = nullptr;
    Button* button = nullptr;
    TriggerEventTest* trigger = nullptr;
};

TEST_F(TriggerEventTestTest, ClickRunsTheRegisteredActionOfThatName)
{
    int runs = 0;
    // The token has to stay in scope for the whole test: the name is registered only as long as
    // its token lives.
    DeveloperActions::Registration registration =
        DeveloperActions::Register("RaceDebug", "SpawnWall", [&] { ++runs; });
    trigger->class_name = "RaceDebug";
    trigger->methode_name = "SpawnWall";
    object->SetActive(true);
    EXPECT_TRUE(trigger->IsBound());
    Click();
    Click();
    EXPECT_EQ(runs, 2);

    trigger->SetEnabled(false);
    Click();
    EXPECT_EQ(runs, 2) << "a disabled trigger drops its binding and stops listening";
    EXPECT_EQ(button->OnClick.ListenerCount(), 0u);
}

TEST_F(TriggerEventTestTest, UnregisteredNamesBindNothingAndAreLogged)
{
    int runs = 0;
    DeveloperActions::Registration registration =
        DeveloperActions::Register("RaceDebug", "SpawnWall", [&] { ++runs; });
    // Four near misses: wrong letter case, a name that was not registered, both parts joined in
    // the class field, and empty fields. Class and method must both match exactly to bind.
    const std::vector<std::pair<std::string, std::string>> names{
        {"RaceDebug", "spawnwall"}, {"System", "Exit"}, {"RaceDebug.SpawnWall", ""}, {"", ""}};
    for (const auto& [className, methodName] : names)
    {
        SCOPED_TRACE(className + "/" + methodName);
        trigger->class_name = className;
        trigger->methode_name = methodName;
        object->SetActive(true);
        EXPECT_FALSE(trigger->IsBound());
        Click();
        // Going inactive here makes the next SetActive(true) a new activation, which looks up the
        // next pair of names.
        object->SetActive(false);
    }
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(log.Contains("no developer action \"System.Exit\" is registered"));
}

TEST(DeveloperActions, RegistrationEndsWithItsTokenAndKeepsTheFirstOfAName)
{
    int first = 0;
    int second = 0;
    {
        // The name is already taken when the second call comes, so the first action stays in
        // place: one run leaves `first` at 1 and `second` at 0.
        DeveloperActions::Registration kept = DeveloperActions::Register("Tools", "Reset", [&] { ++first; });
        DeveloperActions::Registration ignored =
            DeveloperActions::Register("Tools", "Reset", [&] { ++second; });
        ASSERT_NE(DeveloperActions::Find("Tools", "Reset"), nullptr);
        (*DeveloperActions::Find("Tools", "Reset"))();
        // Moving a token carries the registration along, so the name must survive the move and
        // disappear only when the block destroys the tokens.
        DeveloperActions::Registration moved = std::move(kept);
        EXPECT_NE(DeveloperActions::Find("Tools", "Reset"), nullptr);
    }
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(DeveloperActions::Find("Tools", "Reset"), nullptr);
}

TEST(SpawnTable, SpawnsAtTheOriginAndLogsTheTimeTaken)
{
    Engine engine;
    LogRecorder log;
    std::shared_ptr<GameObject> prefab = GameObject::CreateTemplate("Missile");
    // The template sits away from the origin, so a copy found at zero proves that the position is
    // reset and not taken over.
    prefab->GetTransform().SetPosition({5.0f, 5.0f, 5.0f});
    SpawnTable table;
    // Slot 0 has no template and index 7 is past the end; both give null instead of throwing. Slot
    // 1 is the one entry that can spawn.
    table.items = {SpawnItem(), SpawnItem(prefab)};
    EXPECT_EQ(table.Spawn(0), nullptr) << "no template, nothing spawned";
    EXPECT_EQ(table.Spawn(7), nullptr);
    GameObject* spawned = table.Spawn(1);
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->GetTransform().Position(), Vector3::Zero());
    EXPECT_TRUE(log.Contains("Missile : "));
    table.PrewarmAll();
    EXPECT_TRUE(log.Contains("WarmupAllShaders : "));
}

TEST(AsyncTest, SpawnsItemOneAHundredTimesTenSecondsAfterStart)
{
    Engine engine;
    LogRecorder log;
    auto table = std::make_shared<SpawnTable>();
    // Item 0 is left empty, so "Mine : " lines can only come from spawns of item 1.
    table->items = {SpawnItem(), SpawnItem(std::shared_ptr<GameObject>(GameObject::CreateTemplate("Mine")))};
    auto& test = GameObject::Create("Driver")->AddComponent<AsyncTest>();
    test.table = table;
    engine.StepFrames(1);
    EXPECT_TRUE(log.Contains("Waiting 10 second..."));
    // A spawn logs a line with the template's name, so counting those lines counts spawns without
    // searching the scene.
    auto mines = [&] {
        int count = 0;
        for (const std::string& line : log.lines)
            if (line.find("Mine : ") != std::string::npos) ++count;
        return count;
    };
    // The wait is bracketed: 9.0 seconds after the first frame nothing has spawned, and 1.5 more
    // make 10.5, past the 10 second mark, when all SpawnCount spawns and the closing message must
    // be there.
    engine.AdvanceSeconds(9.0);
    EXPECT_EQ(mines(), 0);
    EXPECT_FALSE(log.Contains("Done!"));
    engine.AdvanceSeconds(1.5);
    EXPECT_TRUE(log.Contains("Done!"));
    EXPECT_EQ(mines(), AsyncTest::SpawnCount);
}

// The marker is activated only after its line renderer, child label and section are present, so
// the section starts with its partners in place. The three setters land on those components: two
// line positions, the label's text, and one colour for both ends of the line.
TEST(RaceTrackSection, DrawsItsLineLabelAndColour)
{
    Engine engine;
    GameObject* marker = GameObject::Create("Section");
    marker->SetActive(false);
    auto& line = marker->AddComponent<LineRenderer>();
    auto& label = GameObject::Create("Label", marker)->AddComponent<Text>();
    auto& section = marker->AddComponent<RaceTrackSection>();
    marker->SetActive(true);
    section.SetPoints({0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 12.0f});
    section.SetText("section 14");
    section.SetColor(Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(line.Positions(), (std::vector<Vector3>{{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 12.0f}}));
    EXPECT_EQ(label.GetText(), "section 14");
    EXPECT_EQ(line.StartColor(), Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(line.EndColor(), Color(1.0f, 0.0f, 0.0f, 1.0f));
}

}  // namespace
}  // namespace vexa::game::developer
