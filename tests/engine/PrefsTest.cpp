#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
    prefs.DeleteAll();
    EXPECT_TRUE(prefs.Values().empty());
}

TEST(PrefsStoreTest, FileStoreRoundTripsAndSetsABrokenFileAside) {
    Log::SetConsoleEnabled(false);
    testsupport::TempDir dir;
    const std::string path = dir / "prefs.json";
    {
        FilePrefsStore prefs(path);
        prefs.SetInt("level", 12);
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
    std::ofstream(path) << "{ not json";
    LogCapture capture;
    FilePrefsStore broken(path);
    EXPECT_TRUE(broken.Values().empty());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    bool keptAside = false;
    for (auto& f : Files::ListFiles(dir.Path()))
        if (f.find("prefs.json.broken-") != std::string::npos) keptAside = true;
    EXPECT_TRUE(keptAside) << "the unreadable file is renamed, not lost";
    Log::SetConsoleEnabled(true);
}

class EnginePrefsTest : public testsupport::EngineTest {};

TEST_F(EnginePrefsTest, FileBackedPrefsAreWrittenAtTheEndOfAFrame) {
    auto options = Options();
    options.memoryPrefs = false;
    StartEngine(options);
    Prefs::SetInt("k", 5);
    StepFrames(1);
    EXPECT_FALSE(GetEngine().Prefs().Dirty());
    StartEngine(options);
    EXPECT_EQ(Prefs::GetInt("k"), 5);
}
