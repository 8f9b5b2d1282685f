#include <gtest/gtest.h>

#include "platform/device/AtomicFile.h"
#include "platform/device/LogCapture.h"
#include "platform/device/TemporaryFolder.h"

namespace vexa::platform
{
namespace
{
using testing::ModeOf;
using testing::ScopedUmask;
using testing::TemporaryFolder;

class AtomicFileTest : public ::testing::Test
{
protected:
    void TearDown() override { AtomicFile::SimulateCrashBeforeRenameForTesting(false); }

    TemporaryFolder _folder;
    std::filesystem::path _file = _folder.Path() / "settings.json";
};

TEST_F(AtomicFileTest, CrashBetweenWriteAndRenameLeavesOldContentAndNextWriteCleansUp)
{
    ASSERT_TRUE(AtomicFile::WriteAtomically(_file, "old content"));

    AtomicFile::SimulateCrashBeforeRenameForTesting(true);
    EXPECT_FALSE(AtomicFile::WriteAtomically(_file, "new content that never lands"));
    AtomicFile::SimulateCrashBeforeRenameForTesting(false);

    EXPECT_EQ(AtomicFile::ReadAll(_file), "old content");
    const auto temporary = AtomicFile::TemporaryPathFor(_file);
    EXPECT_EQ(temporary.parent_path(), _file.parent_path());
    EXPECT_EQ(AtomicFile::ReadAll(temporary), "new content that never lands");

    ASSERT_TRUE(AtomicFile::WriteAtomically(_file, std::string("bytes\0with nul", 14)));
    EXPECT_EQ(AtomicFile::ReadAll(_file), std::string("bytes\0with nul", 14));
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

TEST_F(AtomicFileTest, NewFileGetsTheRequestedModeEvenOverAStaleTemporary)
{
    ScopedUmask umask(022);
    // A crashed write of a public file leaves a world-readable temporary behind.
    AtomicFile::SimulateCrashBeforeRenameForTesting(true);
    AtomicFile::WriteAtomically(_file, "public");
    AtomicFile::SimulateCrashBeforeRenameForTesting(false);
    ASSERT_EQ(ModeOf(AtomicFile::TemporaryPathFor(_file)), 0644u);

    ASSERT_TRUE(AtomicFile::WriteAtomically(
        _file, "private", std::filesystem::perms::owner_read | std::filesystem::perms::owner_write));
    EXPECT_EQ(ModeOf(_file), 0600u);
}

TEST_F(AtomicFileTest, FailedWriteIsReportedAndLeavesNothing)
{
    testing::LogCapture log;
    const auto missingFolder = _folder.Path() / "missing" / "file.json";
    EXPECT_FALSE(AtomicFile::WriteAtomically(missingFolder, "x"));
    EXPECT_FALSE(std::filesystem::exists(missingFolder.parent_path()));
    EXPECT_TRUE(log.Contains("missing"));
    EXPECT_EQ(AtomicFile::ReadAll(missingFolder), std::nullopt);
}

}  // namespace
}  // namespace vexa::platform
