/*
 * Tests the process-wide Translator with a small two-language file written to a temporary folder.
 * SetUp collects log lines in a vector and resets the translator; each test then calls Start,
 * which configures it and asks for the instance, and goes on to look-ups, formatting, cultures or
 * update listeners. A test that wants a stored language puts it into the preferences before Start.
 * Translator and log outlive the fixture, so TearDown puts both back.
 */
#include "framework/localisation/Translator.h"
#include "platform/core/Log.h"
#include "platform/device/MemoryPreferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

namespace vexa::game
{
namespace
{
using ::testing::ElementsAre;
using vexa::platform::Log;
using vexa::platform::LogLevel;

class TranslatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run side by side out of each other's folder.
        _folder = std::filesystem::temp_directory_path() / ("translator-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_folder);
        // label_ok is empty in German and label_settings is in neither table, which gives the
        // tests a key for each stage of the fall-back. The unnamed stream is closed at the end of
        // the statement, so the file is complete before a translator reads it.
        std::ofstream(_folder / "language") << R"({"languages": {"fallback": "en-US", "assets": [
            {"name": "en-US", "texts": {"label_race": "Race", "label_ok": "Ok"}},
            {"name": "de-DE", "texts": {"label_race": "Rennen", "label_ok": ""}}]}})";
        // The sink captures this, so it has to be replaced in TearDown, before the fixture and its
        // lines are gone.
        _previousSink = Log::SetSink([this](LogLevel level, std::string_view line) {
            lines.push_back(std::string(ToString(level)) + ": " + std::string(line));
        });
        Log::SetMinimumLevel(LogLevel::Debug);
        Translator::ResetForTests();
    }
    void TearDown() override
    {
        Translator::ResetForTests();
        // The preferences of this fixture go with it: later translators must not read them.
        Translator::Configure({});
        Log::SetSink(_previousSink);
        Log::SetMinimumLevel(LogLevel::Info);
        std::filesystem::remove_all(_folder);
    }
    void Start(std::string region = "US")
    {
        Translator::Configure({_folder / "language", &preferences, std::move(region), "en-US"});
        // Asking for the instance here puts its start-up log lines before the point where a test
        // clears lines.
        Translator::Instance();
    }

    vexa::platform::MemoryPreferences preferences;
    std::vector<std::string> lines;

private:
    std::filesystem::path _folder;
    Log::Sink _previousSink;
};

TEST_F(TranslatorTest, FirstStartIsEnglishAndUnknownStoredTagFallsBackOnce)
{
    Start();
    EXPECT_EQ(Translator::GetTranslation("label_race"), "Race");

    Translator::ResetForTests();
    lines.clear();
    preferences.SetString(Translator::PlayerPrefLanguage, "xx-XX");
    Start();
    EXPECT_EQ(Translator::GetTranslation("label_race"), "Race");
    // Start and look-up together may log just this one line, so the unknown tag is not reported
    // again for each text.
    EXPECT_THAT(lines, ElementsAre("info: xx-XX not found in Translator"));
}

TEST_F(TranslatorTest, LookUpsFallBackToEnglishButTheTableReadsRaw)
{
    preferences.SetString(Translator::PlayerPrefLanguage, "de-DE");
    Start();
    EXPECT_EQ(Translator::GetTranslation("label_race"), "Rennen");
    EXPECT_EQ(Translator::GetTranslation("label_ok"), "Ok");
    // Without a key the current table itself is returned, so the empty German text shows through
    // with no fall-back.
    EXPECT_EQ(Translator::GetTranslation().label_ok, "");
    EXPECT_EQ(Translator::GetTranslation("label_settings"), "Miss #label_settings") << "empty in both";
    // An undeclared key gives the same kind of text as one that is empty in both tables, and must
    // also log one error.
    lines.clear();
    EXPECT_EQ(Translator::GetTranslation("label_no_such_key"), "Miss #label_no_such_key");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], ::testing::StartsWith("error: [label_no_such_key] : "));
}

TEST_F(TranslatorTest, FormatErrorIsLoggedAndTheFormatReturned)
{
    Start();
    lines.clear();
    // There is no value for {1}, so the whole format comes back unfilled instead of half of it.
    EXPECT_EQ(Translator::Format("{0}/{1}", 3), "{0}/{1}");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], ::testing::StartsWith("error: Wrong string parameters: {0}/{1}:"));
    EXPECT_EQ(Translator::Format("{0}/{1}", 3, 10u), "3/10");
}

TEST_F(TranslatorTest, CultureFromLanguageAndDeviceRegion)
{
    // The language of the tag and the region of the device combine to fr-CA. ZZ gives no such
    // culture with fr, so the second half expects the tag's own fr-FR.
    Start("CA");
    Translator::SetupCulture("fr-FR");
    EXPECT_EQ(Translator::Culture().Name, "fr-CA");
    Translator::ResetForTests();
    Start("ZZ");
    Translator::SetupCulture("fr-FR");
    EXPECT_EQ(Translator::Culture().Name, "fr-FR");
    Translator::SetupCulture("de");
    EXPECT_EQ(Translator::Format("{0:n0}", 12345), "12.345");
}

TEST_F(TranslatorTest, SetLanguageRaisesUpdateEvenForTheSameLanguage)
{
    Start();
    std::vector<std::string> calls;
    // Declared ahead of the first listener, which captures it by reference. It is read only when
    // an update is raised, and by then it holds the token of the second listener.
    Translator::UpdateToken second = 0;
    Translator::AddOnUpdate([&] {
        calls.push_back("first");
        Translator::RemoveOnUpdate(second);
    });
    second = Translator::AddOnUpdate([&] { calls.push_back("second"); });
    Translator::Instance().SetLanguage("en-US");
    EXPECT_THAT(calls, ElementsAre("first")) << "a listener removed during the round is not called";
    // In this round the first listener removes the same token once more, which must not disturb
    // the change of language.
    Translator::Instance().SetLanguage("de-DE");
    EXPECT_EQ(Translator::GetTranslation("label_race"), "Rennen");
}

}  // namespace
}  // namespace vexa::game
