/*
 * Checks how the settings file is read and written, and then how the save signal connects it with
 * the live settings. The first tests call SettingsFile directly on a temporary folder and watch
 * the error log, because a failed read gives defaults and not an error to its caller. Settings are
 * compared as six booleans in a fixed order. The last test starts a context, binds its own
 * settings, paths and notification service, and dispatches the signal so that the whole chain
 * runs.
 */
#include "app/AppTestSupport.h"
#include "app/LoginTestContext.h"

#include "app/settings/SettingsFile.h"
#include "data/services/INotificationService.h"
#include "data/MainSignals.h"
#include "data/MainValueObjects.h"
#include "platform/device/ApplicationPaths.h"
#include "platform/device/AtomicFile.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace vexa::game
{
namespace
{
using Switches = std::array<bool, 6>;

// Expected values are read by position, in the order in which the file is written, so a leading
// false means that the music is off. A new switch has to be added here and to the array's size, or
// no test compares it.
Switches SwitchesOf(const SettingsVo& settings)
{
    return {settings.PlayMusic,
            settings.PlaySfx,
            settings.UseGameService,
            settings.AnimateCollection,
            settings.ReceiveNotifications,
            settings.ShowRaceRewardLimitations};
}

std::string ReadText(const std::filesystem::path& file)
{
    // A failed read becomes a marker text, so it shows up in the mismatch instead of throwing on
    // an empty optional.
    return vexa::platform::AtomicFile::ReadAll(file).value_or("<unreadable>");
}

constexpr Switches AllOn = {true, true, true, true, true, true};

TEST(SettingsFileTest, ReadingKeepsTheDefaultForWhatTheFileDoesNotSay)
{
    struct Case
    {
        std::string Name;
        // No value means that no file is made, which differs from empty text: the missing file is
        // silent, the empty one is logged.
        std::optional<std::string> Content;
        Switches Expected;
        bool Logged;
    };
    // Each key is judged on its own. "false" as a string and 0 are no booleans, so both switches
    // stay on and nothing is logged; only content that is not a JSON object counts as an error.
    const std::vector<Case> cases = {
        {"no file: all on", std::nullopt, AllOn, false},
        {"music off only", R"({"PlayMusic":false})", {false, true, true, true, true, true}, false},
        {"every switch off",
         R"({"PlayMusic":false,"PlaySfx":false,"UseGameService":false,"AnimateCollection":false,)"
         R"("ReceiveNotifications":false,"ShowRaceRewardLimitations":false})",
         {false, false, false, false, false, false},
         false},
        {"unknown keys are ignored",
         R"({"Volume":3,"PlaySfx":false})",
         {true, false, true, true, true, true},
         false},
        {"a value that is not a boolean keeps the default", R"({"PlayMusic":"false","PlaySfx":0})", AllOn,
         false},
        {"text that is not JSON", "{\"PlayMusic\":fal", AllOn, true},
        {"JSON that is not an object", "[false,false]", AllOn, true},
        {"an empty file", "", AllOn, true},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.Name);
        testing::TemporaryFolder folder("settings");
        const std::filesystem::path file = settings::SettingsFile::PathIn(folder.Path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before it is read. Binary mode keeps the bytes as given.
        if (testCase.Content) std::ofstream(file, std::ios::binary) << *testCase.Content;
        testing::ErrorLines errors;
        EXPECT_EQ(SwitchesOf(settings::SettingsFile::Read(file)), testCase.Expected);
        EXPECT_EQ(errors.Lines.empty(), !testCase.Logged);
        EXPECT_EQ(std::filesystem::exists(file), testCase.Content.has_value()) << "reading never writes";
    }
}

TEST(SettingsFileTest, AFileThatCannotBeReadGivesTheDefaults)
{
    testing::TemporaryFolder folder("settings");
    const std::filesystem::path file = settings::SettingsFile::PathIn(folder.Path());
    // A folder in the file's place exists but cannot be read as one. Unlike a missing file, this
    // has to be logged.
    std::filesystem::create_directories(file);
    testing::ErrorLines errors;
    EXPECT_EQ(SwitchesOf(settings::SettingsFile::Read(file)), AllOn);
    EXPECT_FALSE(errors.Lines.empty());
}

TEST(SettingsFileTest, WritingGivesCompactJsonInFieldOrderAndReadsBack)
{
    testing::TemporaryFolder folder("settings");
    const std::filesystem::path file = settings::SettingsFile::PathIn(folder.Path());
    EXPECT_EQ(file.filename(), "user_settings.json");
    SettingsVo settings;
    settings.PlaySfx = false;
    settings.ReceiveNotifications = false;
    ASSERT_TRUE(settings::SettingsFile::Write(file, settings));
    // The exact text is compared, which pins the key order and the lack of spaces. Switches still
    // at their default are written too.
    EXPECT_EQ(ReadText(file),
              R"({"PlayMusic":true,"PlaySfx":false,"UseGameService":true,"AnimateCollection":true,)"
              R"("ReceiveNotifications":false,"ShowRaceRewardLimitations":true})");
    EXPECT_EQ(SwitchesOf(settings::SettingsFile::Read(file)), SwitchesOf(settings));
}

TEST(SettingsFileTest, AWriteCutShortLeavesTheLastFileWhole)
{
    testing::TemporaryFolder folder("settings");
    const std::filesystem::path file = settings::SettingsFile::PathIn(folder.Path());
    SettingsVo before;
    before.PlayMusic = false;
    ASSERT_TRUE(settings::SettingsFile::Write(file, before));
    const std::string written = ReadText(file);

    // Stops the write before the new content replaces the old file. The switch is static and would
    // affect later writes, so it is turned off again before anything is checked.
    vexa::platform::AtomicFile::SimulateCrashBeforeRenameForTesting(true);
    SettingsVo after;
    // Music is off only in the first settings and sound effects only in the second, so a mixture
    // of the two would match neither.
    after.PlaySfx = false;
    const bool saved = settings::SettingsFile::Write(file, after);
    vexa::platform::AtomicFile::SimulateCrashBeforeRenameForTesting(false);

    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadText(file), written);
    EXPECT_EQ(SwitchesOf(settings::SettingsFile::Read(file)), SwitchesOf(before));
    // The next save goes through and takes the place of the torn attempt.
    ASSERT_TRUE(settings::SettingsFile::Write(file, after));
    EXPECT_EQ(SwitchesOf(settings::SettingsFile::Read(file)), SwitchesOf(after));
}

class SaveSettingsTest : public testing::ScannedContextFixture
{
protected:
    void SetUp() override
    {
        StartContext({"VEXA.Game.Main.Config"});
        // A fatal failure in StartContext leaves only that function, and the bindings below need a
        // started context.
        if (HasFatalFailure()) return;
        // Bound as the shared object itself, so what a test changes in settings is what the save
        // writes.
        Injector().Bind<SettingsVo>().ToValue(settings);
        Injector().Bind<vexa::platform::ApplicationPaths>().ToValue(
            std::make_shared<vexa::platform::ApplicationPaths>(
                vexa::platform::ApplicationPaths{folder.Path(), {}}));
    }

    testing::TemporaryFolder folder{"save-settings"};
    std::shared_ptr<SettingsVo> settings = std::make_shared<SettingsVo>();
};

TEST_F(SaveSettingsTest, EverySaveFollowsTheNotificationSwitchAndWritesTheSettingsWhole)
{
    const std::filesystem::path file = settings::SettingsFile::PathIn(folder.Path());
    ASSERT_FALSE(std::filesystem::exists(file));
    Injector().Bind<INotificationService>().ToValue(
        std::make_shared<testing::RecordingNotificationService>(journal));
    // The collection switch runs opposite to the notification switch, so each round changes two
    // values and a file left from the first round would not match in the second.
    for (const bool receive : {false, true})
    {
        SCOPED_TRACE(receive);
        journal.clear();
        settings->ReceiveNotifications = receive;
        settings->AnimateCollection = !receive;
        Injector().Get<SaveSettingsSignal>()->Dispatch();
        // The journal was cleared before the signal, so exactly one call is allowed for each save:
        // "unregister" in the first round and "register" in the second.
        EXPECT_EQ(journal, std::vector<std::string>{receive ? "register" : "unregister"});
        EXPECT_EQ(SwitchesOf(settings::SettingsFile::Read(file)), SwitchesOf(*settings));
    }
}

}  // namespace
}  // namespace vexa::game
