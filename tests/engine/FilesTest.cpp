/*
 * Checks the file helpers against a real temporary folder: atomic writes, reads, listings, copies,
 * deletes and free space, and then the path rules that need no disk. Each fixture test works below
 * its own folder and records the log, because whether a call logs is part of what is checked: a
 * missing file reads as nothing in silence, while a failed write or copy leaves an error. The
 * free-space override and the sync counters are static and outlive a test, so the tests reset the
 * first and compare differences of the second.
 */
#include "engine/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Log.h"
#include "support/EngineFixture.h"

using engine::Files;

namespace {

class FilesTest : public ::testing::Test {
protected:
    // Creates a file, with any folders its path needs, and returns the full path. A failed write
    // is reported but does not stop the test.
    std::string Make(const std::string& relative, const std::string& content = "x") {
        std::string path = dir_ / relative;
        EXPECT_TRUE(Files::WriteBytesAtomic(path, content));
        return path;
    }

    testsupport::TempDir dir_;
    // Records from the start of each test, so an empty log means that no step so far has
    // complained.
    engine::LogCapture log_;
};

TEST_F(FilesTest, AtomicWriteReplacesContentAndLeavesNoTemporaryFile) {
    std::string path = dir_ / "save/profile.json";  // folder made on the way
    ASSERT_TRUE(Files::WriteTextAtomic(path, "first version, the longer one"));
    // The second text is shorter than the first, so a write that failed to drop the old content
    // would leave a tail.
    ASSERT_TRUE(Files::WriteTextAtomic(path, "second"));

    EXPECT_EQ(Files::ReadText(path), "second");
    // Comparing the whole folder listing, not just the target, is what catches a temporary file
    // left beside it.
    EXPECT_EQ(Files::ListFiles(dir_ / "save"), std::vector<std::string>{path});
    EXPECT_TRUE(log_.Entries().empty());
}

TEST_F(FilesTest, EachAtomicWriteFlushesOnceToTheDevice) {
    // The counters run on across tests, so only the difference is meaningful. The empty text still
    // costs one flush and the append none, which makes 2.
    const auto before = Files::DiskSyncStats();
    ASSERT_TRUE(Files::WriteBytesAtomic(dir_ / "a.bin", "abc"));
    ASSERT_TRUE(Files::WriteTextAtomic(dir_ / "b.txt", ""));
    ASSERT_TRUE(Files::AppendText(dir_ / "b.txt", "appended, not flushed"));
    const auto after = Files::DiskSyncStats();

    EXPECT_EQ(after.count - before.count, 2);
    // Not strictly greater, as a flush may be too short for the clock to measure.
    EXPECT_GE(after.seconds, before.seconds);
}

TEST_F(FilesTest, FailedWriteIsLoggedWithThePathAndKeepsNothing) {
    // A plain file under the folder's name makes creating the folder fail even for a user whom
    // file permissions would not stop.
    Make("blocker", "a file where a folder should be");
    std::string path = dir_ / "blocker/inside.txt";

    EXPECT_FALSE(Files::WriteTextAtomic(path, "text"));
    EXPECT_FALSE(Files::AppendText(path, "text"));

    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log_.ContainsSubstring(dir_ / "blocker"));
    // The recursive listing would also show a partial or temporary file left by either failed
    // call.
    EXPECT_EQ(Files::ListFiles(dir_.Path(), true), std::vector<std::string>{dir_ / "blocker"});
}

TEST_F(FilesTest, ListingSkipsMetaAndDsStore) {
    // The names are created out of order, while the listings below are compared in sorted order
    // with full paths.
    for (auto name : {"b.txt", "a.bin", "a.bin.meta", ".DS_Store", "sub/c.txt", "sub/c.txt.meta",
                      "sub/deep/d.txt", "sub/deep/.DS_Store", "sub.meta"})
        Make(name);

    EXPECT_EQ(Files::ListFiles(dir_.Path()), (std::vector<std::string>{dir_ / "a.bin", dir_ / "b.txt"}));
    EXPECT_EQ(Files::ListFiles(dir_.Path(), true),
              (std::vector<std::string>{dir_ / "a.bin", dir_ / "b.txt", dir_ / "sub/c.txt",
                                        dir_ / "sub/deep/d.txt"}));
    // Directories are listed one level deep: sub/deep does not appear.
    EXPECT_EQ(Files::ListDirectories(dir_.Path()), std::vector<std::string>{dir_ / "sub"});
    EXPECT_TRUE(Files::ListFiles(dir_ / "missing", true).empty());
    EXPECT_TRUE(log_.Entries().empty());
}

TEST_F(FilesTest, ReadingMissingFileGivesNothingQuietly) {
    // nullopt keeps a missing file apart from an empty one, which would read as an empty string.
    EXPECT_EQ(Files::ReadText(dir_ / "none.txt"), std::nullopt);
    EXPECT_EQ(Files::ReadBytes(dir_ / "none.txt"), std::nullopt);
    EXPECT_EQ(Files::FileSize(dir_ / "none.txt"), std::nullopt);
    EXPECT_TRUE(log_.Entries().empty());
    // A folder is not a readable file, and says so.
    EXPECT_EQ(Files::ReadText(dir_.Path()), std::nullopt);
    EXPECT_TRUE(log_.ContainsSubstring(dir_.Path()));
}

TEST_F(FilesTest, ReadTextStripsByteOrderMarkButBytesKeepIt) {
    // A hex escape runs on through any hex digits after it; the brace ends this one, but a letter
    // such as a would be swallowed.
    const std::string withBom = "\xEF\xBB\xBF{\"level\":1}";
    std::string path = Make("level.json", withBom);
    EXPECT_EQ(Files::ReadText(path), "{\"level\":1}");
    EXPECT_EQ(Files::ReadBytes(path), withBom);
    // Only a leading mark goes.
    std::string inner = Make("inner.txt", std::string("a\xEF\xBB\xBF"));
    EXPECT_EQ(Files::ReadText(inner), std::string("a\xEF\xBB\xBF"));
    // The explicit length is needed because the literal starts with NUL and would otherwise make
    // an empty string.
    std::string binary = Make("zeros.bin", std::string("\0\1\0", 3));
    EXPECT_EQ(Files::ReadBytes(binary), std::string("\0\1\0", 3));
}

TEST_F(FilesTest, CopyMoveAppendAndDeleteReplaceTargets) {
    std::string a = Make("a.txt", "alpha");
    std::string b = Make("b.txt", "beta, longer");

    ASSERT_TRUE(Files::Copy(a, dir_ / "copies/a.txt"));
    EXPECT_EQ(Files::ReadText(dir_ / "copies/a.txt"), "alpha");
    ASSERT_TRUE(Files::Copy(b, dir_ / "copies/a.txt"));
    EXPECT_EQ(Files::ReadText(dir_ / "copies/a.txt"), "beta, longer");

    // The moved text is shorter than the one it replaces, so leftovers of the old content would
    // show.
    ASSERT_TRUE(Files::Move(a, b));  // over an existing file
    EXPECT_FALSE(Files::FileExists(a));
    EXPECT_EQ(Files::ReadText(b), "alpha");

    ASSERT_TRUE(Files::AppendText(b, "+1"));
    // Appending creates both the missing folder and the file.
    ASSERT_TRUE(Files::AppendBytes(dir_ / "new/part.temp", "xyz"));
    EXPECT_EQ(Files::ReadText(b), "alpha+1");
    EXPECT_EQ(Files::FileSize(dir_ / "new/part.temp"), 3);

    EXPECT_TRUE(Files::DeleteFile(b));
    EXPECT_TRUE(Files::DeleteFile(b));  // already gone
    EXPECT_FALSE(Files::FileExists(b));
    // Checked before the failing calls, so the two errors counted below can only come from them.
    EXPECT_TRUE(log_.Entries().empty());

    EXPECT_FALSE(Files::Copy(dir_ / "missing", dir_ / "c.txt"));
    EXPECT_FALSE(Files::Move(dir_ / "missing", dir_ / "c.txt"));
    EXPECT_EQ(log_.Count(engine::LogLevel::Error), 2u);
}

TEST_F(FilesTest, EmptyDirectoryKeepsTheFolderAndDeleteDirectoryRemovesIt) {
    Make("bundles/a.ab");
    Make("bundles/sub/b.ab");

    ASSERT_TRUE(Files::EmptyDirectory(dir_ / "bundles"));
    EXPECT_TRUE(Files::DirectoryExists(dir_ / "bundles"));
    // Asks the standard library, since ListFiles hides .meta and .DS_Store files and could call a
    // folder empty that is not.
    EXPECT_TRUE(std::filesystem::is_empty(dir_ / "bundles"));
    // A folder that does not exist already counts as emptied, and below as deleted.
    EXPECT_TRUE(Files::EmptyDirectory(dir_ / "missing"));

    Make("bundles/c.ab");
    ASSERT_TRUE(Files::DeleteDirectory(dir_ / "bundles"));
    EXPECT_FALSE(Files::DirectoryExists(dir_ / "bundles"));
    EXPECT_TRUE(Files::DeleteDirectory(dir_ / "bundles"));
}

TEST_F(FilesTest, FreeSpaceAsksTheSystemUnlessOverridden) {
    EXPECT_GT(Files::FreeSpaceKiB(dir_.Path()), 0);
    Files::SetFreeSpaceOverride(512);
    EXPECT_EQ(Files::FreeSpaceKiB(dir_.Path()), 512);
    // The override has to be cleared, or it would also answer the next query and those of later
    // tests.
    Files::SetFreeSpaceOverride(std::nullopt);
    EXPECT_EQ(Files::FreeSpaceKiB(dir_ / "no/such/folder"), -1);
    EXPECT_TRUE(log_.ContainsSubstring("no/such/folder"));
}

TEST(FilesPathTest, SafeRelativePaths) {
    // Only components that are exactly one or two dots are refused; three dots, or dots joined to
    // a letter, are ordinary names.
    for (std::string good : {"a", "a/b", "bundles/ui/main.ab", "Version.txt", "x.y.z", "...", "..a", "a..",
                             "name with space", "ünïcode/ok"})
        EXPECT_TRUE(Files::IsSafeRelativePath(good)) << good;
    // The list holds std::string because the last entry contains NUL: as a C string it would end
    // after the a and become a valid path.
    for (const std::string& bad :
         std::vector<std::string>{"", "/", "/abs", "a/", "a//b", "..", "../a", "a/..", "a/../b", ".", "./a",
                                  "a/.", "a\\b", "..\\a", "c:", "C:/x", "a:b", std::string("a\0b", 3)})
        EXPECT_FALSE(Files::IsSafeRelativePath(bad)) << bad;
}

TEST(FilesPathTest, ResolveInsideRefusesEscapes) {
    engine::LogCapture log;
    EXPECT_EQ(Files::ResolveInside("/data/persistent", "bundles/a.ab"), "/data/persistent/bundles/a.ab");
    // A trailing slash on the root is not doubled.
    EXPECT_EQ(Files::ResolveInside("/data/persistent/", "a.ab"), "/data/persistent/a.ab");
    EXPECT_EQ(Files::ResolveInside("rel/root", "a/b"), "rel/root/a/b");
    EXPECT_TRUE(log.Entries().empty());

    for (std::string bad : {"../secret", "a/../../secret", "/etc/passwd", "", "a\\..\\..\\b"})
        EXPECT_EQ(Files::ResolveInside("/data/persistent", bad), std::nullopt) << bad;
    // An empty root is refused, even though the relative part is fine.
    EXPECT_EQ(Files::ResolveInside("", "a"), std::nullopt);
    EXPECT_TRUE(log.ContainsSubstring("../secret"));
}

}  // namespace
