#include <gtest/gtest.h>

#include "platform/device/AtomicFile.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/TemporaryFolder.h"

namespace vexa::platform
{
namespace
{

TEST(DeviceInfoTest, LocaleNamesGiveLanguageAndRegion)
{
    struct Case
    {
        const char* Locale;
        bool Applied;
        const char* Language;
        const char* Region;
        const char* LanguageName;
    };
    const std::vector<Case> cases = {
        {"de_AT.UTF-8", true, "de", "AT", "German"}, {"pt_BR@euro", true, "pt", "BR", "Portuguese"},
        {"en_gb", true, "en", "GB", "English"},      {"es_419", true, "es", "419", "Spanish"},
        {"fr", true, "fr", "US", "French"},  // no region: the previous one stays
        {"fil_PH", true, "fil", "PH", "Unknown"},    {"C.UTF-8", false, "en", "US", "English"},
        {"POSIX", false, "en", "US", "English"},     {"", false, "en", "US", "English"},
        {"1a_XX", false, "en", "US", "English"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Locale);
        DeviceInfo info;
        EXPECT_EQ(info.ApplyLocale(c.Locale), c.Applied);
        EXPECT_EQ(info.LanguageCode, c.Language);
        EXPECT_EQ(info.RegionCode, c.Region);
        EXPECT_EQ(info.SystemLanguage, c.LanguageName);
    }
}

TEST(DeviceInfoTest, UniqueIdentifierIsCreatedOnceAndMalformedOnesAreReplaced)
{
    testing::TemporaryFolder folder;
    const auto file = folder.Path() / "device" / "device_identifier";

    DeviceInfo first;
    const std::string created = first.LoadOrCreateUniqueIdentifier(file);
    EXPECT_EQ(created.size(), 32u);
    EXPECT_EQ(created.find_first_not_of("0123456789abcdef"), std::string::npos);

    DeviceInfo second;
    EXPECT_EQ(second.LoadOrCreateUniqueIdentifier(file), created);

    ASSERT_TRUE(AtomicFile::WriteAtomically(file, "not an id"));
    DeviceInfo third;
    const std::string replaced = third.LoadOrCreateUniqueIdentifier(file);
    EXPECT_NE(replaced, created);
    EXPECT_EQ(replaced.size(), 32u);
    EXPECT_EQ(AtomicFile::ReadAll(file), replaced);
}

}  // namespace
}  // namespace vexa::platform
