/*
 * Checks SoundPlay, which plays music and effects for the game, by acting through it and then
 * reading the outcome from AudioPlayer, the headless player's call list, Prefs or the log. The
 * fixture writes a few wav clips and two JSON tables first, and Ready() then boots the bundles and
 * loads the tables. SoundPlay::Init() has to follow before SoundPlay will play or stop anything.
 * Tests that only look at the stored switches skip Ready(), because they load no clip.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assets/Res.h"
#include "engine/AudioClip.h"
#include "engine/AudioPlayer.h"
#include "engine/Prefs.h"
#include "core/GameConfig.h"
#include "support/SampleFiles.h"
#include "support/BundleFixture.h"
#include "tables/Table.h"
#include "ui/SoundPlay.h"
#include "engine/Template.h"
#include "engine/ui/Toggle.h"

using engine::AudioCall;
using engine::AudioKind;
using engine::AudioPlayer;
using engine::AudioSource;
using engine::Prefs;
using Framework::Asset::Res;

namespace {

const std::string kBundles = testsupport::BaseBundleList({"Table", "Audio/Music", "Audio/Sfx"});

// The rows are picked so that a lookup by id can end in different ways: 100106 and 100107 lead to
// clips that SetUp writes, 100200 names a path with no file behind it, and 100300 has no Sound_Res
// at all.
const char* kSounds = R"([
  {"Id": 100106, "Sound_Res": "Audio/Sfx/click", "Sound_Name": "click"},
  {"Id": 100107, "Sound_Res": "Audio/Sfx/back"},
  {"Id": 100200, "Sound_Res": "Audio/Sfx/gone"},
  {"Id": 100300, "Sound_Name": "no clip"}
])";

using testsupport::Wav;

class SoundPlayTest : public testsupport::BundleTest {
protected:
    // Music is found by its bare name under Audio/Music, while effects are asked for by their full
    // path. Sounds.json holds rows by numeric id and Sound.json maps a key to a clip path, so the
    // two similar names feed different lookups. The 0.25 s effects are short enough to run out
    // within the timed test.
    void SetUp() override {
        BundleTest::SetUp();
        WriteBundleList(kBundles);
        WriteContent("Export/Table/Sounds.json", kSounds);
        WriteContent("Export/Table/Sound.json", R"({"sfx_common_btn": "Audio/Sfx/click"})");
        WriteContent("Export/Audio/Music/theme.wav", Wav(1.0));
        WriteContent("Export/Audio/Sfx/click.wav", Wav(0.25));
        WriteContent("Export/Audio/Sfx/back.wav", Wav(0.25));
        GameConfig::Inst()->DebugEnable = true;
    }
    // Bundles, resource cache and tables ready, as after start-up.
    void Ready() {
        Boot();
        Table::Init();
    }
    // Fetched anew on each use, because StartEngine brings in a new player and a reference kept
    // from before it would belong to the previous run.
    AudioPlayer& Player() { return AudioPlayer::Current(); }
    const std::vector<AudioCall>& Calls() { return Player().Headless()->Calls(); }
    // Turns seconds into steps of 0.05 s, so 0.4 gives 8 steps. Rounding matters because the
    // division may land just under a whole number, and a plain cast would then lose a step.
    void Seconds(double s) { StepFrames(static_cast<int>(std::lround(s / 0.05)), 0.05); }
    // With memoryPrefs off, stored values outlive a StartEngine call, which the test of
    // persistence relies on.
    engine::EngineOptions FilePrefs() {
        auto o = Options();
        o.memoryPrefs = false;
        return o;
    }
};

TEST_F(SoundPlayTest, InitAppliesAndWritesBackTheStoredSwitches) {
    struct Case {
        std::optional<int> music, sound;  // stored before Init; none for absent
        bool musicOn, soundOn;
        int musicAfter, soundAfter;
    };
    // Only a stored 1 counts as on, and an absent value also gives on. Other numbers such as 2 and
    // -1 give off and are written back as 0, so after Init the preference holds 0 or 1.
    const Case cases[] = {
        {std::nullopt, std::nullopt, true, true, 1, 1},
        {1, 0, true, false, 1, 0},
        {0, 1, false, true, 0, 1},
        {2, -1, false, false, 0, 0},
    };
    // Each case starts its own engine, since Init works once per run and would ignore the second
    // case otherwise.
    for (const auto& c : cases) {
        StartEngine(Options());
        if (c.music) Prefs::SetInt("MusicOpen", *c.music);
        if (c.sound) Prefs::SetInt("SoundOpen", *c.sound);
        SoundPlay::Init();
        // The fallback -9 appears in no case, so a failure message tells an absent preference from
        // a stored -1. Below, the same default makes a key that Init failed to write show up as a
        // mismatch.
        EXPECT_EQ(SoundPlay::isMusicOpen(), c.musicOn) << c.music.value_or(-9);
        EXPECT_EQ(SoundPlay::isSoundOpen(), c.soundOn) << c.sound.value_or(-9);
        EXPECT_EQ(Player().MusicMuted(), !c.musicOn);
        EXPECT_EQ(Player().EffectsMuted(), !c.soundOn);
        EXPECT_EQ(Prefs::GetInt("MusicOpen", -9), c.musicAfter);
        EXPECT_EQ(Prefs::GetInt("SoundOpen", -9), c.soundAfter);
    }
}

TEST_F(SoundPlayTest, InitRunsOncePerRun) {
    SoundPlay::Init();
    // Muting behind SoundPlay's back leaves a trace: with no stored value Init would unmute the
    // music, so a mute that survives proves the second call did nothing.
    Player().SetMusicMuted(true);
    SoundPlay::Init();
    EXPECT_TRUE(Player().MusicMuted()) << "a second Init applies nothing";
    StartEngine(Options());
    EXPECT_FALSE(SoundPlay::Inited());
}

TEST_F(SoundPlayTest, NothingPlaysOrStopsBeforeInit) {
    Ready();
    SoundPlay::PlayMusic("theme", true);
    EXPECT_FALSE(SoundPlay::PlaySFX("Audio/Sfx/click"));
    EXPECT_FALSE(SoundPlay::PlaySFX(100106));
    EXPECT_FALSE(SoundPlay::PlaySFX("Audio/Sfx/gone"));
    EXPECT_TRUE(Calls().empty());
    // The path without a file is not reported either, so the check for Init comes before the
    // attempt to load the clip.
    EXPECT_FALSE(log_->ContainsSubstring("is not exist"));

    auto* clip = Res::LoadResource<engine::AudioClip>("Audio/Sfx/click", true);
    ASSERT_NE(clip, nullptr);
    // Sound is started on the player directly, as SoundPlay refuses to before Init. Only with
    // something running can the three stop calls below be seen to have no effect.
    Player().PlayMusic(*clip, true);
    AudioSource s = Player().PlayEffect(*clip, true);
    SoundPlay::StopSFX(s);
    SoundPlay::StopSFX();
    SoundPlay::Stop();
    EXPECT_TRUE(Player().IsPlaying(s));
    EXPECT_TRUE(Player().MusicPlaying());
}

TEST_F(SoundPlayTest, MusicSwitchMutesButNeitherStartsNorStopsATrack) {
    Ready();
    SoundPlay::Init();
    SoundPlay::PlayMusic("theme", true);
    SoundPlay::isMusicOpen(false);
    EXPECT_TRUE(Player().MusicMuted());
    EXPECT_EQ(Player().MusicClip(), "theme") << "muted, still going";
    EXPECT_EQ(Prefs::GetInt("MusicOpen"), 0);

    SoundPlay::StopMusic();
    // Starting a track while music is off is dropped, not queued, which is why switching on
    // afterwards stays silent.
    SoundPlay::PlayMusic("theme", true);
    EXPECT_FALSE(Player().MusicPlaying()) << "music off starts nothing";
    SoundPlay::isMusicOpen(true);
    EXPECT_FALSE(Player().MusicMuted());
    EXPECT_FALSE(Player().MusicPlaying()) << "turning it on starts nothing by itself";
    EXPECT_FALSE(Player().EffectsMuted());

    SoundPlay::PlayMusic("theme", false);
    // Two entries for three PlayMusic calls: the first looping start and the last one without a
    // loop. The call made while music was off never reached the player.
    const std::vector<AudioCall> expected = {
        {"theme", AudioKind::Music, true, 0, false, 1},
        {"theme", AudioKind::Music, false, 0, false, 1},
    };
    EXPECT_EQ(Calls(), expected);
}

TEST_F(SoundPlayTest, EffectsSwitchActsThroughTheMuteOnly) {
    Ready();
    SoundPlay::Init();
    SoundPlay::isSoundOpen(false);
    EXPECT_TRUE(Player().EffectsMuted());
    EXPECT_FALSE(Player().MusicMuted());
    EXPECT_EQ(Prefs::GetInt("SoundOpen"), 0);
    // Effects differ from music here: with the switch off the clip still starts and returns a live
    // source, and only the player's mute keeps it quiet.
    AudioSource s = SoundPlay::PlaySFX("Audio/Sfx/click");
    EXPECT_TRUE(Player().IsPlaying(s)) << "played, but muted";
    SoundPlay::isSoundOpen(true);
    SoundPlay::PlaySFX(100107);

    // The fifth value records the mute at the moment of the call, so it is true for the click and
    // false for the effect played after the switch went back on.
    const std::vector<AudioCall> expected = {
        {"click", AudioKind::Effect, false, 0, true, 1},
        {"back", AudioKind::Effect, false, 0, false, 1},
    };
    EXPECT_EQ(Calls(), expected);
}

TEST_F(SoundPlayTest, SwitchesPersistIntoTheNextRun) {
    StartEngine(FilePrefs());
    SoundPlay::Init();
    SoundPlay::isMusicOpen(false);
    SoundPlay::isSoundOpen(false);

    StartEngine(FilePrefs());
    // The stored 0 has no effect on a fresh player until Init reads it, so Init has to run in each
    // new run.
    EXPECT_FALSE(Player().MusicMuted()) << "a new player, not yet told";
    SoundPlay::Init();
    EXPECT_FALSE(SoundPlay::isMusicOpen());
    EXPECT_FALSE(SoundPlay::isSoundOpen());
    EXPECT_TRUE(Player().MusicMuted());
    EXPECT_TRUE(Player().EffectsMuted());

    SoundPlay::isMusicOpen(true);
    StartEngine(FilePrefs());
    SoundPlay::Init();
    EXPECT_FALSE(Player().MusicMuted());
    EXPECT_TRUE(Player().EffectsMuted());
}

TEST_F(SoundPlayTest, MissingClipsAreLoggedAndPlayNothing) {
    Ready();
    SoundPlay::Init();
    SoundPlay::PlayMusic("nothere", true);
    EXPECT_FALSE(SoundPlay::PlaySFX("Audio/Sfx/gone"));
    EXPECT_FALSE(SoundPlay::PlaySFX(100200)) << "a row naming no clip";
    EXPECT_FALSE(SoundPlay::PlaySFX(""));
    EXPECT_FALSE(SoundPlay::PlaySFX(std::nullopt));
    EXPECT_FALSE(SoundPlay::PlaySFX(100300)) << "a row without a clip path";
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(log_->Contains("[E]> Music __nothere__ is not exist "));
    // Six requests give three errors. The empty path, the absent value and row 100300 offer no
    // clip name to report and fail silently.
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 3u) << "the music, the path and the row naming no clip";
    auto texts = log_->Texts();
    // The same text appears twice because row 100200 resolves to the very path that was also asked
    // for directly.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "[E]> Sound __Audio/Sfx/gone__ is not exist "), 2);
}

TEST_F(SoundPlayTest, UnknownSoundIdPlaysNothingWithADebugLine) {
    Ready();
    SoundPlay::Init();
    // An id without a row is reported at info level, unlike a missing clip, so the error count
    // stays at 0.
    EXPECT_FALSE(SoundPlay::PlaySFX(999));
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(log_->Contains("[I]> Sound id __999__ has no row in Table/Sounds "));
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0u);
}

TEST_F(SoundPlayTest, PlaysByPathRowIdAndNamedClipText) {
    Ready();
    SoundPlay::Init();
    AudioSource byPath = SoundPlay::PlaySFX("Audio/Sfx/back", true, 0.5f);
    AudioSource byId = SoundPlay::PlaySFX(100106);
    AudioSource byName = SoundPlay::PlaySFX(Table::Sound.sfx_common_btn());
    EXPECT_FALSE(SoundPlay::PlaySFX(Table::Sound.sfx_turntable02())) << "a key the file lacks";
    EXPECT_EQ(Player().EffectClip(byPath), "back");
    EXPECT_EQ(Player().EffectClip(byId), "click");
    EXPECT_EQ(Player().EffectClip(byName), "click");
    EXPECT_EQ(Calls().front(), (AudioCall{"back", AudioKind::Effect, true, 0.5, false, 1}));
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 0u);

    // 0.4 s is 8 steps and passes the 0.25 s length of both clips; the looping one has wrapped
    // round and goes on.
    Seconds(0.4);
    EXPECT_FALSE(Player().IsPlaying(byId)) << "ends after its length";
    EXPECT_TRUE(Player().IsPlaying(byPath)) << "looping";
}

TEST_F(SoundPlayTest, StopFormsAndVolume) {
    Ready();
    SoundPlay::Init();
    SoundPlay::PlayMusic("theme", true);
    AudioSource a = SoundPlay::PlaySFX("Audio/Sfx/click", true);
    AudioSource b = SoundPlay::PlaySFX("Audio/Sfx/back", true);
    AudioSource c = SoundPlay::PlaySFX("Audio/Sfx/back", true);

    SoundPlay::StopSFX(a);
    // A default-made source refers to no playing sound, so stopping it must leave the others
    // alone.
    SoundPlay::StopSFX(AudioSource());
    EXPECT_FALSE(Player().IsPlaying(a));
    EXPECT_TRUE(Player().IsPlaying(b));

    SoundPlay::StopSFX("Audio/Sfx/back");
    EXPECT_TRUE(Player().IsPlaying(b)) << "the clip-name form stops nothing";
    // The form taking a clip name only logs an error. Callers have to keep the returned source if
    // they want to stop one effect.
    EXPECT_EQ(log_->Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log_->ContainsSubstring("obsolete"));

    SoundPlay::StopSFX();
    EXPECT_FALSE(Player().IsPlaying(c));
    EXPECT_TRUE(Player().MusicPlaying());
    SoundPlay::PlaySFX("Audio/Sfx/click", true);
    SoundPlay::Stop();
    EXPECT_FALSE(Player().MusicPlaying());
    EXPECT_EQ(Player().PlayingEffectCount(), 0u);

    // Volume is capped at 1, so 3 becomes 1. The later 0.25 has an exact binary form, which is why
    // plain equality is enough.
    SoundPlay::SetVolume(3);
    EXPECT_EQ(Player().Volume(), 1);
    SoundPlay::SetVolume(0.25f);
    SoundPlay::PlaySFX(100106);
    EXPECT_EQ(Calls().back().volume, 0.25f);
}

}  // namespace

TEST_F(SoundPlayTest, ToggleWithClickAudioPlaysItsSwitchSoundsAlsoWhenCodeSwitchesIt) {
    Ready();
    SoundPlay::Init();
    std::string error;
    auto tpl = engine::Template::Parse(
        R"({"root": {"name": "MusicSwitch", "components": [{"type": "Toggle"}, {"type": "ButtonClickAudio"}]}})",
        "MusicSwitch", error);
    ASSERT_TRUE(tpl) << error;
    engine::Node* node = tpl->Instantiate();
    StepFrames(1);
    auto* toggle = node->GetComponent<engine::ui::Toggle>();
    ASSERT_NE(toggle, nullptr);
    // Puts the toggle in the off state first, so that both SetOn calls below are real changes. The
    // count is taken after this, which keeps any earlier sound out of the comparison.
    toggle->SetOnSilently(false);
    size_t before = Calls().size();
    toggle->SetOn(true);
    toggle->SetOn(false);
    ASSERT_EQ(Calls().size(), before + 2);
    EXPECT_EQ(Calls()[before].clip, "click") << "row 100106 when switched on";
    EXPECT_EQ(Calls()[before + 1].clip, "back") << "row 100107 when switched off";
}
