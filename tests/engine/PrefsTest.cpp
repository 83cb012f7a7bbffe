/*
 * Exercises the preference stores, from plain typed values up to recovery from damaged files. The
 * file tests work in their own temporary folders and often open the same path with a second store,
 * so the values checked have gone through the disk. Captured log entries show how many warnings or
 * errors a case gives, and the console is switched off meanwhile and on again at the end because
 * that setting outlives a test. The last two tests run a whole engine to see what it does with the
 * files at start and at the end of a frame.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/Files.h"
#include "engine/Prefs.h"
#include "support/EngineFixture.h"

using namespace engine;

TEST(PrefsStoreTest, TypedValuesDefaultsAndDeletes) {
    MemoryPrefsStore prefs;
    prefs.SetInt("i", 3);
    prefs.SetFloat("f", 2.5f);
    prefs.SetString("s", "text");
    EXPECT_EQ(prefs.GetInt("i"), 3);
    EXPECT_FLOAT_EQ(prefs.GetFloat("f"), 2.5f);
    EXPECT_EQ(prefs.GetString("s"), "text");
    EXPECT_EQ(prefs.GetInt("s", -1), -1) << "another type reads as the default";
    EXPECT_EQ(prefs.GetString("missing", "d"), "d");
    prefs.DeleteKey("i");
    EXPECT_FALSE(prefs.HasKey("i"));
    // "f" and "s" are still stored here, so the empty map shows that this clears what single
    // deletes left.
    prefs.DeleteAll();
    EXPECT_TRUE(prefs.Values().empty());
}

TEST(PrefsStoreTest, FileStoreRoundTripsAndSetsABrokenFileAside) {
    Log::SetConsoleEnabled(false);
    testsupport::TempDir dir;
    const std::string path = dir / "prefs.json";
    {
        // The scope ends this store before the next one opens the path, so the values read back
        // can come only from the file.
        FilePrefsStore prefs(path);
        prefs.SetInt("level", 12);
        // 30.0 has no fraction: if the file lost the type, it would read back as an int and
        // GetFloat would give its default, 0.
        prefs.SetFloat("size", 30.0f);
        prefs.SetString("name", "Ann \"the\" player");
        prefs.Save();
    }
    {
        FilePrefsStore prefs(path);
        EXPECT_EQ(prefs.GetInt("level"), 12);
        EXPECT_FLOAT_EQ(prefs.GetFloat("size", 0), 30.0f) << "a whole float stays a float";
        EXPECT_EQ(prefs.GetString("name"), "Ann \"the\" player");
    }
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // next store reads it.
    std::ofstream(path) << "{ not json";
    LogCapture capture;
    // Only one save was made before the damage, so there is no earlier save to fall back on and
    // the store starts empty.
    FilePrefsStore broken(path);
    EXPECT_TRUE(broken.Values().empty());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    bool keptAside = false;
    for (auto& f : Files::ListFiles(dir.Path()))
        if (f.find("prefs.json.broken-") != std::string::npos) keptAside = true;
    EXPECT_TRUE(keptAside) << "the unreadable file is renamed, not lost";
    Log::SetConsoleEnabled(true);
}

namespace {

// A file that can't be opened gives an empty string, not a failure.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Matches the marker anywhere in the name, so it finds the main file and its .bak copy alike.
// Entries come back as ListFiles gives them, and callers pass them straight to ReadAll.
std::vector<std::string> SetAsideFiles(const std::string& dir) {
    std::vector<std::string> found;
    for (auto& f : Files::ListFiles(dir))
        if (f.find(".broken-") != std::string::npos) found.push_back(f);
    return found;
}

// A pid above the kernel's limit: no live process has it.
const std::string kDeadPid = "4194305";

}  // namespace

TEST(PrefsStoreTest, StaleTempFilesOfInterruptedWritesAreRemoved) {
    Log::SetConsoleEnabled(false);
    testsupport::TempDir dir;
    // This process is alive, so a temporary file with its pid may still be in use and must stay.
    const std::string own = "prefs.json.tmp-" + std::to_string(::getpid()) + "-0";
    // The third name lies in a subfolder, so the sweep has to go below the folder it is given.
    const std::vector<std::string> stale = {"prefs.json.tmp-" + kDeadPid + "-0", "prefs.json.tmp-" + kDeadPid + "-17",
                                            "bundles/a.bundle.tmp-" + kDeadPid + "-3"};
    // The last four names each miss the pattern ".tmp-<pid>-<number>": no digits, no second
    // number, a letter after the number, and an empty pid.
    const std::vector<std::string> kept = {"prefs.json", own, "notes.tmp-x", "a.tmp-12", "b.tmp-1-2x", "c.tmp--1"};
    for (auto& name : stale) ASSERT_TRUE(Files::WriteTextAtomic(dir / name, "{}"));
    for (auto& name : kept) ASSERT_TRUE(Files::WriteTextAtomic(dir / name, "{}"));
    LogCapture capture;
    EXPECT_EQ(Files::RemoveStaleTempFiles(dir.Path()), 3);
    EXPECT_TRUE(capture.ContainsSubstring("removed 3 temporary file(s)"));
    for (auto& name : stale) EXPECT_FALSE(Files::FileExists(dir / name)) << name;
    for (auto& name : kept) EXPECT_TRUE(Files::FileExists(dir / name)) << "not ours or still being written: " << name;
    Log::SetConsoleEnabled(true);
}

TEST(PrefsStoreTest, UnreadableOrMissingFileFallsBackToTheLastGoodCopy) {
    Log::SetConsoleEnabled(false);
    // The damage functions capture nothing, so they convert to plain function pointers. setAside
    // is the number of renamed files expected: 1 when the main file exists but can't be read, 0
    // when it is gone.
    struct Case {
        const char* name;
        void (*damage)(const std::string& path);
        size_t setAside;
    };
    const Case cases[] = {
        {"one bad byte",
         [](const std::string& path) {
             // Opening for both reading and writing keeps the old content, so only the first byte
             // changes.
             std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(0);
             f.put('\x01');
         },
         1},
        {"killed between keeping the copy and writing", [](const std::string& path) { std::filesystem::remove(path); },
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        const std::string path = dir / "prefs.json";
        {
            FilePrefsStore prefs(path);
            // Two saves are needed to get a copy: the first writes 7, the second keeps that as the
            // copy and writes 8. Falling back therefore shows as 7.
            prefs.SetInt("level", 7);
            prefs.Save();
            prefs.SetInt("level", 8);
            prefs.Save();
            EXPECT_EQ(ReadAll(prefs.BackupPath()).find("8"), std::string::npos) << "the copy is the save before";
        }
        c.damage(path);
        LogCapture capture;
        FilePrefsStore prefs(path);
        EXPECT_EQ(prefs.GetInt("level"), 7) << "the last good copy is loaded";
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
        EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
        EXPECT_TRUE(capture.ContainsSubstring("loaded the last good copy " + path + ".bak"));
        EXPECT_EQ(SetAsideFiles(dir.Path()).size(), c.setAside);
        EXPECT_TRUE(prefs.Dirty()) << "the main file is written back";
        // Recovery alone leaves no main file in place. This save restores it, and the warning
        // count that stays at 1 shows the next store reads it without falling back.
        prefs.Save();
        FilePrefsStore again(path);
        EXPECT_EQ(again.GetInt("level"), 7);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    }
    Log::SetConsoleEnabled(true);
}

TEST(PrefsStoreTest, BrokenFileAndBrokenCopyStartEmptyWithOneError) {
    Log::SetConsoleEnabled(false);
    testsupport::TempDir dir;
    const std::string path = dir / "prefs.json";
    std::ofstream(path) << "{ not json";
    std::ofstream(path + ".bak") << "[1";
    LogCapture capture;
    FilePrefsStore prefs(path);
    EXPECT_TRUE(prefs.Values().empty());
    // A fallback that works is a warning; with both files unreadable it becomes one error, not one
    // for each file.
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    EXPECT_EQ(SetAsideFiles(dir.Path()).size(), 2u) << "both are kept aside";
    Log::SetConsoleEnabled(true);
}

TEST(PrefsStoreTest, FilesSetAsideInOneSecondKeepDistinctNames) {
    Log::SetConsoleEnabled(false);
    testsupport::TempDir dir;
    const std::string path = dir / "prefs.json";
    // The three rounds run in quick succession, so a name built from the second alone would
    // repeat. The index in each text makes an overwritten file show up as a missing text.
    for (int i = 0; i < 3; ++i) {
        std::ofstream(path) << "{ broken " << i;
        FilePrefsStore prefs(path);
    }
    auto aside = SetAsideFiles(dir.Path());
    ASSERT_EQ(aside.size(), 3u);
    std::set<std::string> contents;
    for (auto& f : aside) contents.insert(ReadAll(f));
    EXPECT_EQ(contents.size(), 3u) << "none overwrote another";
    Log::SetConsoleEnabled(true);
}

TEST(PrefsStoreTest, FailedSaveLogsOnceAndRetriesAtASlowPace) {
    Log::SetConsoleEnabled(false);
    testsupport::TempDir dir;
    const std::string path = dir / "prefs.json";
    FilePrefsStore prefs(path);
    // The store was created while the path was free; the folder now makes its writes fail.
    ASSERT_TRUE(Files::WriteTextAtomic(path + "/in-the-way", "x")) << "a folder where the file should be";
    LogCapture capture;
    prefs.SetInt("level", 3);
    for (int frame = 0; frame < 100; ++frame) prefs.Save();
    EXPECT_TRUE(prefs.SaveFailing());
    EXPECT_TRUE(prefs.Dirty());
    EXPECT_EQ(capture.Entries().size(), 1u) << "one line, not one per frame";
    EXPECT_TRUE(capture.ContainsSubstring("progress cannot be saved"));

    // A write would succeed from here on, so the file still being absent after Save proves that no
    // attempt was made.
    ASSERT_TRUE(Files::DeleteDirectory(path));
    prefs.Save();
    EXPECT_FALSE(Files::FileExists(path)) << "no retry before the interval";

    ASSERT_TRUE(Files::WriteTextAtomic(path + "/in-the-way", "x"));
    // With no waiting time these calls do retry, and the folder put back above makes them fail
    // again.
    prefs.SetRetryInterval(0);
    for (int frame = 0; frame < 10; ++frame) prefs.Save();
    EXPECT_EQ(capture.Entries().size(), 1u) << "retries that fail stay quiet";

    ASSERT_TRUE(Files::DeleteDirectory(path));
    prefs.Save();
    EXPECT_FALSE(prefs.SaveFailing());
    EXPECT_FALSE(prefs.Dirty());
    EXPECT_TRUE(capture.ContainsSubstring("written to " + path + " again"));
    // The value set before the first failure was kept in memory all along and reaches the disk
    // with the first save that works.
    EXPECT_EQ(FilePrefsStore(path).GetInt("level"), 3);
    Log::SetConsoleEnabled(true);
}

class EnginePrefsTest : public testsupport::EngineTest {};

TEST_F(EnginePrefsTest, StartRemovesStaleTempFilesFromThePersistentFolder) {
    auto options = Options();
    ASSERT_TRUE(Files::WriteTextAtomic(options.persistentPath + "/prefs.json.tmp-" + kDeadPid + "-4", "{"));
    // The leftover must be written before this call, since the sweep is part of starting.
    StartEngine(options);
    EXPECT_FALSE(Files::FileExists(options.persistentPath + "/prefs.json.tmp-" + kDeadPid + "-4"));
}

TEST_F(EnginePrefsTest, FileBackedPrefsAreWrittenAtTheEndOfAFrame) {
    auto options = Options();
    // Selects the file store, which is what carries the value over the restart below.
    options.memoryPrefs = false;
    StartEngine(options);
    Prefs::SetInt("k", 5);
    // Nothing here calls Save; stepping one frame is enough to clear the dirty flag.
    StepFrames(1);
    EXPECT_FALSE(GetEngine().Prefs().Dirty());
    StartEngine(options);
    EXPECT_EQ(Prefs::GetInt("k"), 5);
}
