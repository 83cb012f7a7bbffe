/*
 * Runs the asset path, file, digest and cipher helpers against real files in the fixture's
 * temporary folder. Most tests build a small tree through Files, call one or two helpers on it,
 * and then read the disk back through Files, so a helper's result is compared with what is really
 * there. The tests share only what the fixture provides, temp_ for the folder and log_ for
 * messages, and each builds the files it needs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "assets/AssetUtils.h"
#include "assets/EncryptDecrypt.h"
#include "assets/FilePathTools.h"
#include "assets/FileUtil.h"
#include "engine/Crypto.h"
#include "engine/Files.h"
#include "support/EngineFixture.h"

using namespace Framework::Asset;
using engine::Files;

class FileHelpersTest : public testsupport::EngineTest {};

TEST_F(FileHelpersTest, FoldersComeFromTheEngineAndThePlatformName) {
    EXPECT_EQ(FilePathTools::persistentDataPath_Platform(), temp_->Path() + "/persistent/DownLoad/android");
    EXPECT_EQ(FilePathTools::persistentDataPath_Platform_ForWWWLoad(),
              "file://" + FilePathTools::persistentDataPath_Platform());
    EXPECT_EQ(FilePathTools::streamingAssetsPath_Platform(), temp_->Path() + "/streaming/android");
    // Each backslash becomes one slash and runs are not collapsed. The literal holds two
    // backslashes after a and one after b, so the result has two slashes and then one.
    EXPECT_EQ(FilePathTools::NormalizePath("a\\\\b\\c/d"), "a//b/c/d");
    EXPECT_EQ(FilePathTools::NormalizePath("plain/path"), "plain/path");
    // Everything up to and including the Export folder is cut off, and the separators are turned
    // as well.
    EXPECT_EQ(FilePathTools::GetShortPathRelativeExport("x\\Export\\ui\\main"), "ui/main");
}

TEST_F(FileHelpersTest, SizesListingsAndCopies) {
    const std::string src = *temp_ / "src";
    Files::WriteBytesAtomic(src + "/k1023.bin", std::string(1023, 'x'));
    Files::WriteBytesAtomic(src + "/k2.bin", std::string(2048, 'x'));
    Files::WriteTextAtomic(src + "/skip.lab", "lab");
    Files::WriteTextAtomic(src + "/a.meta", "meta");
    Files::WriteTextAtomic(src + "/.DS_Store", "ds");
    Files::WriteTextAtomic(src + "/sub/deep.lab", "lab");
    Files::WriteTextAtomic(src + "/sub/keep.txt", "new");
    // Sizes are whole kilobytes, rounded down: 1023 / 1024 gives 0 and 2048 / 1024 gives 2. A
    // missing file also gives 0, so the result cannot tell a small file from an absent one.
    EXPECT_EQ(AssetUtils::FileSize(src + "/k1023.bin"), 0);
    EXPECT_EQ(AssetUtils::FileSize(src + "/k2.bin"), 2);
    EXPECT_EQ(AssetUtils::FileSize(src + "/none"), 0);

    // This listing drops .DS_Store as well as .meta, while FileUtil::GetFiles, used in the next
    // test, keeps .DS_Store.
    auto listed = FilePathTools::GetFilePaths(src);
    for (auto& f : listed) {
        EXPECT_EQ(f.find(".meta"), std::string::npos);
        EXPECT_EQ(f.find(".DS_Store"), std::string::npos);
    }

    const std::string dst = *temp_ / "dst";
    // The target must already hold a different text, otherwise the copy could not show that it
    // overwrites.
    Files::WriteTextAtomic(dst + "/sub/keep.txt", "old");
    EXPECT_TRUE(AssetUtils::CopyFiles(src, dst));
    EXPECT_FALSE(Files::FileExists(dst + "/skip.lab"));
    EXPECT_FALSE(Files::FileExists(dst + "/sub/deep.lab"));
    EXPECT_EQ(Files::ReadText(dst + "/sub/keep.txt"), "new") << "existing files are overwritten";

    // Empty clears the content but leaves the folder itself, and IsEmptyOrNotExit answers true
    // both for that empty folder and for one that was never made.
    AssetUtils::Empty(dst);
    EXPECT_TRUE(Files::DirectoryExists(dst));
    EXPECT_TRUE(Files::ListFiles(dst, true).empty());
    EXPECT_TRUE(FileUtil::IsEmptyOrNotExit(dst));
    EXPECT_TRUE(FileUtil::IsEmptyOrNotExit(*temp_ / "missing"));
}

TEST_F(FileHelpersTest, CopiesLeaveOutOnlyLabFilesAndListingsOnlyMetaFiles) {
    const std::string src = *temp_ / "src";
    // The special names appear at the top and deeper down, to show that the filters work at every
    // depth. ".lab" is the edge case of a name that is nothing but the extension.
    for (const char* name : {"a.txt", "a.meta", ".DS_Store", ".lab", "b.lab", "sub/c.meta", "sub/.DS_Store",
                             "sub/deep/d.txt", "sub/deep/e.lab"})
        ASSERT_TRUE(Files::WriteTextAtomic(src + "/" + name, name));

    const std::string dst = *temp_ / "dst";
    EXPECT_TRUE(AssetUtils::CopyFiles(src, dst));
    auto copied = Files::ListFiles(dst, true, Files::Listing::Everything);
    for (auto& f : copied) f = f.substr(dst.size() + 1);
    // Sorted so that the comparison does not depend on the order in which the copied files are
    // listed.
    std::sort(copied.begin(), copied.end());
    EXPECT_EQ(copied, (std::vector<std::string>{".DS_Store", "a.meta", "a.txt", "sub/.DS_Store", "sub/c.meta",
                                                "sub/deep/d.txt"}));

    auto listed = FileUtil::GetFiles(src);
    for (auto& f : listed) f = f.substr(src.size() + 1);
    // Left unsorted because the order is part of the result: sub/deep comes before sub's own file,
    // and sub comes before the files at the top. The two .meta files are missing.
    EXPECT_EQ(listed, (std::vector<std::string>{"sub/deep/d.txt", "sub/deep/e.lab", "sub/.DS_Store", ".DS_Store",
                                                ".lab", "a.txt", "b.lab"}))
        << "what each sub-folder holds first, then the folder's own files";

    ASSERT_TRUE(Files::WriteTextAtomic(src + "/onlyds/.DS_Store", "ds"));
    ASSERT_TRUE(Files::WriteTextAtomic(src + "/onlymeta/x.meta", "meta"));
    auto subs = FilePathTools::GetSubFoldPaths(src);
    for (auto& f : subs) f = f.substr(src.size() + 1);
    // A folder counts when it holds some file other than .meta, so onlyds stays and onlymeta goes.
    // sub/deep is absent because only direct children are returned.
    EXPECT_EQ(subs, (std::vector<std::string>{"onlyds", "sub"}));
}

TEST_F(FileHelpersTest, BundlePresenceNeedsTheRightDigestAndAPlainName) {
    const std::string folder = FilePathTools::persistentDataPath_Platform();
    Files::WriteBytesAtomic(folder + "/ui/main", "bundle bytes");
    std::string md5 = engine::Crypto::Md5Hex("bundle bytes");
    std::string upper = md5;
    // The digest is upper-cased to show that the comparison ignores case. The lambda takes
    // unsigned char because toupper is undefined for negative values.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    EXPECT_TRUE(FileUtil::IsFileExistsInPersistetntDataPath("ui/main", upper));
    EXPECT_FALSE(FileUtil::IsFileExistsInPersistetntDataPath("ui/main", engine::Crypto::Md5Hex("other")));
    EXPECT_FALSE(FileUtil::IsFileExistsInPersistetntDataPath("ui/none", md5));

    // This file exists and its digest matches, so the false result below can only come from the
    // ".." in the name, which would lead out of the platform folder.
    Files::WriteBytesAtomic(temp_->Path() + "/persistent/DownLoad/outside", "bundle bytes");
    EXPECT_FALSE(FileUtil::IsFileExistsInPersistetntDataPath("../outside", md5));
    EXPECT_TRUE(log_->ContainsSubstring("refused"));
}

TEST_F(FileHelpersTest, DigestsAndCipher) {
    EXPECT_EQ(AssetUtils::EncryptWithMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(AssetUtils::FormatMD5(AssetUtils::CreateMD5("abc")), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(AssetUtils::BuildFileMd5(*temp_ / "missing"), std::nullopt);

    // Empty input yields no value rather than an empty cipher text, so callers must test the
    // result before using it.
    EXPECT_EQ(EncryptDecrypt::Encrypt(std::string()), std::nullopt);
    auto sealed = EncryptDecrypt::Encrypt(std::string("lives=5;coins=900"));
    ASSERT_TRUE(sealed);
    EXPECT_NE(*sealed, "lives=5;coins=900");
    // Decrypt accepts the optional that Encrypt returned, so the two calls chain without
    // unwrapping.
    EXPECT_EQ(EncryptDecrypt::Decrypt(sealed), "lives=5;coins=900");
    EXPECT_EQ(EncryptDecrypt::Decrypt(std::string("not base64!")), std::nullopt);
}

TEST_F(FileHelpersTest, FileUtilWritesWithALineEndAndRenamesOverTheTarget) {
    const std::string dir = *temp_ / "f";
    // Nothing here makes the folder first, so CreateFile has to create it too. The line end it
    // adds turns "{}" into "{}\n".
    EXPECT_TRUE(FileUtil::CreateFile(dir, "Version.txt.temp", "{}"));
    EXPECT_EQ(Files::ReadText(dir + "/Version.txt.temp"), "{}\n");
    Files::WriteTextAtomic(dir + "/Version.txt", "old");
    EXPECT_TRUE(FileUtil::Rename(dir + "/Version.txt.temp", dir + "/Version.txt"));
    EXPECT_EQ(Files::ReadText(dir + "/Version.txt"), "{}\n");
    EXPECT_FALSE(Files::FileExists(dir + "/Version.txt.temp"));
}
