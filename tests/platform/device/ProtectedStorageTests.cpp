#include <gtest/gtest.h>

#include "platform/device/AtomicFile.h"
#include "platform/device/LogCapture.h"
#include "platform/device/ProtectedStorage.h"
#include "platform/device/TemporaryFolder.h"

namespace vexa::platform
{
namespace
{
using testing::ModeOf;
using testing::ScopedUmask;
using testing::TemporaryFolder;

constexpr const char* Secret = "ltok-7f3a9c1e55d0";

class ProtectedStorageTest : public ::testing::Test
{
protected:
    void TearDown() override { AtomicFile::SimulateCrashBeforeRenameForTesting(false); }

    TemporaryFolder _root;
    std::filesystem::path _folder = _root.Path() / "data" / "protected";
};

TEST_F(ProtectedStorageTest, FolderAndFileArePrivateFromCreation)
{
    // With no umask to narrow them, only the modes given at creation keep others out.
    ScopedUmask umask(0);
    ProtectedStorage storage(_folder);

    // A write that dies before the rename shows the file as it was while being written.
    AtomicFile::SimulateCrashBeforeRenameForTesting(true);
    EXPECT_FALSE(storage.Set("ltok", Secret));
    AtomicFile::SimulateCrashBeforeRenameForTesting(false);
    EXPECT_EQ(ModeOf(_folder), 0700u);
    EXPECT_EQ(ModeOf(AtomicFile::TemporaryPathFor(storage.FilePath())), 0600u);
    EXPECT_EQ(storage.Get("ltok"), std::nullopt);

    ASSERT_TRUE(storage.Set("ltok", Secret));
    EXPECT_EQ(ModeOf(storage.FilePath()), 0600u);
}

TEST_F(ProtectedStorageTest, ExistingOpenFolderIsClosedBeforeTheFirstCredential)
{
    ScopedUmask umask(022);
    std::filesystem::create_directories(_folder);
    ASSERT_EQ(ModeOf(_folder), 0755u);

    ProtectedStorage storage(_folder);
    ASSERT_TRUE(storage.Set("ltok", Secret));
    EXPECT_EQ(ModeOf(_folder), 0700u);
}

TEST_F(ProtectedStorageTest, ValuesSurviveReloadAndDeleteIsStored)
{
    {
        ProtectedStorage storage(_folder);
        ASSERT_TRUE(storage.Set("ltok", "first"));
        ASSERT_TRUE(storage.Set("ltok", Secret));
        ASSERT_TRUE(storage.Set("other", "kept"));
    }
    {
        ProtectedStorage storage(_folder);
        EXPECT_EQ(storage.Get("ltok"), Secret);
        ASSERT_TRUE(storage.Delete("ltok"));
        EXPECT_TRUE(storage.Delete("never-set"));
    }
    ProtectedStorage storage(_folder);
    EXPECT_EQ(storage.Get("ltok"), std::nullopt);
    EXPECT_EQ(storage.Get("other"), "kept");
}

TEST_F(ProtectedStorageTest, ValuesNeverReachTheLog)
{
    testing::LogCapture log;
    {
        ProtectedStorage storage(_folder);
        ASSERT_TRUE(storage.Set("ltok", Secret));
        EXPECT_EQ(storage.Get("ltok"), Secret);
        EXPECT_FALSE(storage.Set("bad", "\xff\xfe not utf-8"));
        ASSERT_TRUE(storage.Delete("ltok"));
    }

    // A damaged file: the parser's own message would quote the token.
    ASSERT_TRUE(AtomicFile::WriteAtomically(_folder / ProtectedStorage::FileName,
                                            std::string(R"({"ltok": ")") + Secret));
    ProtectedStorage damaged(_folder);
    EXPECT_EQ(damaged.Get("ltok"), std::nullopt);

    // A folder that cannot be created.
    ASSERT_TRUE(AtomicFile::WriteAtomically(_root.Path() / "blocker", "a file, not a folder"));
    ProtectedStorage blocked(_root.Path() / "blocker" / "protected");
    EXPECT_FALSE(blocked.Set("ltok", Secret));

    EXPECT_GE(log.Lines().size(), 3u);
    EXPECT_FALSE(log.Contains(Secret));
}

}  // namespace
}  // namespace vexa::platform
