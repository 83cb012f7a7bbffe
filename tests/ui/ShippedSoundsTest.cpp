/*
 * Plays the sounds named by the source tables through the bundles the build packed, using a
 * headless player whose state and calls can be inspected. The fixture starts the engine on the
 * built streaming folder, then the bundles, the tables and the sound system, in that order. One
 * test walks the tables and expects each clip to be found; the other asks for clips that do not
 * exist and checks that nothing plays and how the miss is logged. The debug switch in the game
 * config decides which form that log line takes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "assets/Res.h"
#include "core/GameConfig.h"
#include "engine/AudioClip.h"
#include "engine/AudioPlayer.h"
#include "engine/Files.h"
#include "support/BundleFixture.h"
#include "tables/Table.h"
#include "ui/SoundPlay.h"

using engine::AudioPlayer;
using Framework::Asset::Res;

namespace {

// A missing file gives a null value, and malformed text gives a discarded one because exceptions
// are turned off. Neither is an object or an array, so the type check at the start of the test
// catches both.
nlohmann::json ShippedTable(const std::string& name) {
    auto text = engine::Files::ReadText(std::string(CHIPFALL_SOURCE_DIR) + "/content/Export/Table/" + name + ".json");
    return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
}

// The bundles the build packed, as the game finds them beside the executable.
class ShippedSoundsTest : public testsupport::BundleTest {
protected:
    void SetUp() override {
        BundleTest::SetUp();
        auto o = Options();
        // The path must be set before the engine starts with these options, so that the bundles
        // come from the build's output folder.
        o.streamingPath = std::string(CHIPFALL_BINARY_DIR) + "/StreamingAssets";
        StartEngine(o);
        // With the switch on, a missing clip is logged as an error, which lets the error count in
        // the first test catch it. Setting it here also undoes the change the second test makes to
        // the shared config.
        GameConfig::Inst()->DebugEnable = true;
        StartBundles();
        Table::Init();
        SoundPlay::Init();
    }
    AudioPlayer& Player() { return AudioPlayer::Current(); }
};

}  // namespace

TEST_F(ShippedSoundsTest, EveryClipTheTablesNamePlaysFromTheBuiltBundles) {
    const auto named = ShippedTable("Sound");
    const auto rows = ShippedTable("Sounds");
    const auto effects = ShippedTable("EffectAndSound");
    ASSERT_TRUE(named.is_object() && rows.is_array() && effects.is_array());

    size_t music = 0;
    size_t sfx = 0;
    for (const auto& [key, path] : named.items()) {
        SCOPED_TRACE(key);
        const std::string p = path.get<std::string>();
        // The folder prefix separates music from effects. PlayMusic takes the name without the
        // prefix and the player reports that same short name, whereas PlaySFX takes the full path.
        if (p.starts_with(SoundPlay::MusicFolder)) {
            const std::string clip = p.substr(SoundPlay::MusicFolder.size());
            SoundPlay::PlayMusic(clip, true);
            EXPECT_EQ(Player().MusicClip(), clip);
            ++music;
        } else {
            EXPECT_TRUE(SoundPlay::PlaySFX(p));
            ++sfx;
        }
    }
    // The ids are collected while the rows play, so the effect table's references can be checked
    // against them afterwards.
    std::set<int> ids;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.dump());
        ids.insert(row.at("Id").get<int>());
        EXPECT_TRUE(SoundPlay::PlaySFX(row.at("Id").get<int>()));
    }
    for (const auto& effect : effects) {
        SCOPED_TRACE(effect.dump());
        EXPECT_TRUE(ids.count(effect.at("Sound_ID").get<int>())) << "names a row of the sounds table";
    }
    // Guards against nearly empty tables: there must be some music, and the effect paths and sound
    // rows together must exceed 100.
    EXPECT_GT(music, 0u);
    EXPECT_GT(sfx + rows.size(), 100u);
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0u) << ::testing::PrintToString(log_->Texts(engine::LogLevel::Error));
    // Each is a WAV of some length: the headless output times the sounds by it.
    for (const auto& row : rows) {
        auto* clip = Res::LoadResource<engine::AudioClip>(row.at("Sound_Res").get<std::string>(), true);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->Length(), 0.02) << clip->Name();
    }
}

TEST_F(ShippedSoundsTest, AMissingClipIsSilentWithOneLogLine) {
    // Errors come first and warnings after them, regardless of when they were logged. Each phase
    // below expects just one of the two levels, so the comparison stays exact.
    auto problems = [&] {
        auto lines = log_->Texts(engine::LogLevel::Error);
        for (auto& w : log_->Texts(engine::LogLevel::Warning)) lines.push_back(w);
        return lines;
    };
    auto playMissing = [] {
        EXPECT_FALSE(SoundPlay::PlaySFX("Audio/Sfx/no_such_clip"));
        SoundPlay::PlayMusic("no_such_track", true);
    };

    playMissing();
    EXPECT_FALSE(Player().MusicPlaying());
    // Silence is checked at the output: the headless player must not have received a single call.
    EXPECT_TRUE(Player().Headless()->Calls().empty());
    const std::vector<std::string> debugLines = {"[E]> Sound __Audio/Sfx/no_such_clip__ is not exist ",
                                                 "[E]> Music __no_such_track__ is not exist "};
    EXPECT_EQ(problems(), debugLines) << "the debug log: one line per miss";

    // Clearing the log keeps the lines of the debug phase out of the next comparison.
    log_->Clear();
    GameConfig::Inst()->DebugEnable = false;
    // Two rounds make four misses but only two warnings may appear. The same names were already
    // missed with the switch on, and that must not use up their single warning.
    playMissing();
    playMissing();
    const std::vector<std::string> warnings = {"Sound __Audio/Sfx/no_such_clip__ is not exist (it stays silent)",
                                               "Music __no_such_track__ is not exist (it stays silent)"};
    EXPECT_EQ(problems(), warnings) << "without it: one warning per clip and run";
    EXPECT_TRUE(Player().Headless()->Calls().empty());
}
