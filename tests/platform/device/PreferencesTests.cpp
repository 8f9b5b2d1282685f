#include <gtest/gtest.h>

#include "platform/device/AtomicFile.h"
#include "platform/device/LogCapture.h"
#include "platform/device/Preferences.h"
#include "platform/device/TemporaryFolder.h"

namespace vexa::platform
{
namespace
{
using testing::TemporaryFolder;

TEST(PreferencesTest, ValuesAndTheirTypesSurviveSaveAndReload)
{
    TemporaryFolder folder;
    {
        Preferences preferences(folder.Path());
        preferences.SetString("uid", "3f2c-uuid");
        preferences.SetInt("graphics_hd", 1);
        preferences.SetFloat("volume", 0.1f);
        preferences.SetFloat("whole", 3.0f);  // must not come back as an int
        preferences.SetString("dropped", "x");
        preferences.DeleteKey("dropped");
        ASSERT_TRUE(preferences.Save());
    }

    Preferences reloaded(folder.Path());
    EXPECT_EQ(reloaded.GetString("uid", ""), "3f2c-uuid");
    EXPECT_EQ(reloaded.GetInt("graphics_hd", 0), 1);
    EXPECT_EQ(reloaded.GetFloat("volume", 0.0f), 0.1f);
    EXPECT_EQ(reloaded.GetFloat("whole", 0.0f), 3.0f);
    EXPECT_FALSE(reloaded.HasKey("dropped"));

    // A key read as another type than it holds gives the default.
    EXPECT_EQ(reloaded.GetInt("whole", -1), -1);
    EXPECT_EQ(reloaded.GetString("graphics_hd", "none"), "none");
    EXPECT_EQ(reloaded.GetFloat("uid", 2.5f), 2.5f);
    EXPECT_EQ(reloaded.GetInt("absent", 7), 7);

    reloaded.DeleteAll();
    ASSERT_TRUE(reloaded.Save());
    EXPECT_FALSE(Preferences(folder.Path()).HasKey("uid"));
}

TEST(PreferencesTest, UnreadableFileIsLoggedAndTreatedAsEmpty)
{
    const std::vector<std::string> contents = {
        "", "not json {", R"({"ltok": "secret-token-123)", R"(["secret-token-123"])", "\xff\xfe{}",
    };
    for (const auto& content : contents)
    {
        SCOPED_TRACE(content);
        TemporaryFolder folder;
        ASSERT_TRUE(AtomicFile::WriteAtomically(folder.Path() / Preferences::FileName, content));
        testing::LogCapture log;

        Preferences preferences(folder.Path());
        EXPECT_TRUE(preferences.Values().empty());
        EXPECT_EQ(preferences.GetString("ltok", "default"), "default");
        EXPECT_FALSE(log.Lines().empty());
        // The parser's message would quote the damaged text, which may be a credential.
        EXPECT_FALSE(log.Contains("secret-token"));

        preferences.SetInt("graphics_hd", 1);
        ASSERT_TRUE(preferences.Save());
        EXPECT_EQ(Preferences(folder.Path()).GetInt("graphics_hd", 0), 1);
    }
}

TEST(PreferencesTest, EntriesThatFitNoStoredTypeAreSkipped)
{
    TemporaryFolder folder;
    ASSERT_TRUE(AtomicFile::WriteAtomically(
        folder.Path() / Preferences::FileName,
        R"({"ok": 5, "negative": -5, "tooBig": 3000000000, "tooSmall": -3000000000, "huge": 1e300,)"
        R"( "nested": {"a": 1}, "flag": true, "nothing": null})"));
    testing::LogCapture log;

    Preferences preferences(folder.Path());
    EXPECT_EQ(preferences.GetInt("ok", 0), 5);
    EXPECT_EQ(preferences.GetInt("negative", 0), -5);
    for (const char* key : {"tooBig", "tooSmall", "huge", "nested", "flag", "nothing"})
    {
        SCOPED_TRACE(key);
        EXPECT_FALSE(preferences.HasKey(key));
        EXPECT_TRUE(log.Contains(key));
    }
}

}  // namespace
}  // namespace vexa::platform
