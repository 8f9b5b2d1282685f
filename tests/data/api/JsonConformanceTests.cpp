// Every file of a public JSON parser conformance suite, given as the body of a status-200 reply: texts the
// suite rejects must end in the failure path, texts it accepts must parse, and none may crash or hang.

#include "data/RemoteTestFixture.h"

#include "data/api/ApiCalls.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace vexa::game::testing
{
namespace
{
// The first variable wins and is taken as the suite folder itself, while the second names a source
// tree whose sibling "shared" folder holds the suite: /w/game gives
// /w/game/../shared/testdata/json-test-suite. With neither set the path is empty, which makes the
// test skip.
std::filesystem::path SuiteFolder()
{
    if (const char* folder = std::getenv("VEXA_JSON_TEST_SUITE")) return folder;
    if (const char* source = std::getenv("VEXA_SOURCE_DIR"))
        return std::filesystem::path(source) / ".." / "shared" / "testdata" / "json-test-suite";
    return {};
}

// Binary mode and stream buffer iterators keep each byte, whitespace and line endings included, so
// the parser sees the exact text. A file that can't be opened yields an empty string.
std::string ReadBytes(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

using JsonConformanceTest = RemoteServiceFixture;

TEST_F(JsonConformanceTest, EveryFileOfTheSuiteEndsInExactlyOneOutcome)
{
    const std::filesystem::path suite = SuiteFolder();
    const std::filesystem::path parsing = suite / "test_parsing";
    // An empty suite path needs its own check, because "test_parsing" alone would be looked up in
    // the working directory.
    if (suite.empty() || !std::filesystem::is_directory(parsing))
        GTEST_SKIP() << "the JSON test suite is not at " << parsing
                     << "; set VEXA_JSON_TEST_SUITE or VEXA_SOURCE_DIR to run it";

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(parsing))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no specified order, so sorting keeps runs comparable.
    std::sort(files.begin(), files.end());
    ASSERT_GT(files.size(), 300u);

    std::size_t rejected = 0;
    std::size_t accepted = 0;
    for (const auto& file : files)
    {
        const std::string name = file.filename().string();
        SCOPED_TRACE(name);
        // One fixture serves the whole loop, so entries left from the previous file would upset
        // the counts below.
        journal.clear();
        Errors.clear();
        CallRecorded(ApiCalls::Tick);
        Reply(200, ReadBytes(file));

        // Both outcomes are counted together, so a missing callback (0) and a doubled one (2) both
        // fail.
        const auto callbacks = std::count_if(journal.begin(), journal.end(), [](const std::string& entry) {
            return entry.rfind("completed", 0) == 0 || entry.rfind("failed", 0) == 0;
        });
        EXPECT_EQ(callbacks, 1) << "exactly one callback";
        EXPECT_EQ(Service()->PendingCount(), 0u);
        const bool malformed = ErrorsContaining("Malformed reply") == 1;
        const bool notJson = ErrorsContaining("not JSON") > 0;

        // Names with neither prefix get only the checks above, so either outcome passes for them.
        if (name.rfind("n_", 0) == 0)
        {
            ++rejected;
            // Calling front() or back() on an empty journal is undefined, hence the assertion that
            // stops here.
            ASSERT_FALSE(journal.empty());
            EXPECT_EQ(journal.front(), "failed 0");
            EXPECT_TRUE(malformed && notJson) << "a rejected text is logged as not JSON";
            EXPECT_EQ(journal.back().rfind("dialog 26 Connection Lost", 0), 0u)
                << "then the connection is lost";
        }
        else if (name.rfind("y_", 0) == 0)
        {
            ++accepted;
            // Only the parse error is ruled out; valid JSON may still be logged as a malformed
            // reply.
            EXPECT_FALSE(notJson) << "an accepted text parses";
            // None of the accepted texts is a reply that reports success.
            EXPECT_TRUE(std::find(journal.begin(), journal.end(), "completed 0") == journal.end());
        }
    }
    // These floors keep the test from passing when few names match a prefix.
    EXPECT_GT(rejected, 100u);
    EXPECT_GT(accepted, 50u);
}

}  // namespace
}  // namespace vexa::game::testing
