/*
 * Drives AudioPlayer in short frames and checks what plays, what is heard and when sounds end. By
 * default the player has a headless output that records play calls along with the settings of that
 * moment, and most tests compare that record. The last test swaps in FakeBackend to see what the
 * player passes to another output and how ends reported by that output come back. Music is a
 * single track, while effects are told apart by the AudioSource returned when they start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/AudioPlayer.h"
#include "support/SampleFiles.h"
#include "support/EngineFixture.h"

using engine::AudioCall;
using engine::AudioClip;
using engine::AudioKind;
using engine::AudioPlayer;
using engine::AudioSource;

namespace {

using testsupport::Wav;

class AudioPlayerTest : public testsupport::EngineTest {
protected:
    // Looks up the player on each call instead of keeping it, because starting another engine puts
    // a new player in its place.
    AudioPlayer& Player() { return AudioPlayer::Current(); }
    // Usable only with the headless output: Headless() is null once another backend is set.
    const std::vector<AudioCall>& Calls() { return Player().Headless()->Calls(); }
    // Frames of 0.05 s.
    void Seconds(double s) { StepFrames(static_cast<int>(std::lround(s / 0.05)), 0.05); }

    // The lengths matter to the timings below: theme lasts 1 s and click 0.25 s. The third clip
    // isn't a WAV, so its length can't be read and it plays until stopped.
    AudioClip theme_{"theme", Wav(1.0)};
    AudioClip click_{"click", Wav(0.25)};
    AudioClip unknownLength_{"stream", "not a wav"};
};

TEST_F(AudioPlayerTest, OneMusicTrackAtATime) {
    Player().PlayMusic(theme_, true);
    Player().PlayMusic(click_, false);
    EXPECT_EQ(Player().MusicClip(), "click") << "the second track replaces the first";
    Player().StopMusic();
    EXPECT_FALSE(Player().MusicPlaying());
    EXPECT_EQ(Player().MusicClip(), "");

    // The fields are clip, kind, loop, delay, muted and volume. Stopping the music adds no entry,
    // so two entries remain after three calls.
    const std::vector<AudioCall> expected = {
        {"theme", AudioKind::Music, true, 0, false, 1},
        {"click", AudioKind::Music, false, 0, false, 1},
    };
    EXPECT_EQ(Calls(), expected);
}

TEST_F(AudioPlayerTest, StopOneEffectOrAllLeavesTheMusic) {
    Player().PlayMusic(theme_, true);
    // All three loop, so none can end on its own and blur the effect of the stops. Playing the
    // same clip twice gives two sources that are stopped independently.
    AudioSource a = Player().PlayEffect(click_, true);
    AudioSource b = Player().PlayEffect(click_, true);
    AudioSource c = Player().PlayEffect(theme_, true);
    ASSERT_TRUE(a && b && c);
    EXPECT_NE(a, b);
    EXPECT_EQ(Player().EffectClip(c), "theme");

    Player().StopEffect(b);
    EXPECT_TRUE(Player().IsPlaying(a));
    EXPECT_FALSE(Player().IsPlaying(b));
    EXPECT_TRUE(Player().IsPlaying(c));
    Player().StopEffect(b);
    Player().StopEffect(AudioSource());
    EXPECT_EQ(Player().PlayingEffectCount(), 2u) << "stopping a stopped or null source changes nothing";

    Player().StopAllEffects();
    EXPECT_EQ(Player().PlayingEffectCount(), 0u);
    EXPECT_EQ(Player().EffectClip(a), "");
    EXPECT_TRUE(Player().MusicPlaying());
}

TEST_F(AudioPlayerTest, SoundsEndAfterDelayAndLengthUnlessTheyLoop) {
    struct Case {
        const char* what;
        AudioClip* clip;
        bool loop;
        double delay;
        // Playing and audible at 0.1, 0.4, 0.6 and 0.9 s after the call.
        bool playing[4];
        bool audible[4];
    };
    // A delayed sound counts as playing from the call on but is audible only after its delay:
    // click starts at 0.5 s and ends at 0.75 s, so it is heard at 0.6 and gone at 0.9. Without a
    // delay it is gone by 0.4.
    const Case cases[] = {
        {"plain", &click_, false, 0, {true, false, false, false}, {true, false, false, false}},
        {"looping", &click_, true, 0, {true, true, true, true}, {true, true, true, true}},
        {"unknown length", &unknownLength_, false, 0, {true, true, true, true}, {true, true, true, true}},
        {"delayed", &click_, false, 0.5, {true, true, true, false}, {false, false, true, false}},
    };
    const double times[] = {0.1, 0.4, 0.6, 0.9};
    for (const auto& c : cases) {
        AudioSource s = Player().PlayEffect(*c.clip, c.loop, c.delay);
        double now = 0;
        for (int i = 0; i < 4; ++i) {
            // The times count from the start of the sound, so only the difference is stepped.
            // Rounding to whole frames keeps 0.4 - 0.1 at 6 frames despite floating-point error.
            Seconds(times[i] - now);
            now = times[i];
            EXPECT_EQ(Player().IsPlaying(s), c.playing[i]) << c.what << " at " << now;
            EXPECT_EQ(Player().Headless()->Audible(s), c.audible[i]) << c.what << " at " << now;
        }
        // Looping sounds and those of unknown length would otherwise go on into the next case.
        Player().StopAllEffects();
    }
}

TEST_F(AudioPlayerTest, EffectsRunOnRealTimeAndMusicEndsUnlessLooping) {
    // Game time stands still at scale 0, yet the 0.25 s clip must be over after 0.3 s of real
    // time, both as an effect and as music.
    GetEngine().SetTimeScale(0);
    AudioSource s = Player().PlayEffect(click_);
    Player().PlayMusic(click_, false);
    Seconds(0.3);
    EXPECT_FALSE(Player().IsPlaying(s)) << "a paused game still lets sounds end";
    EXPECT_FALSE(Player().MusicPlaying());

    Player().PlayMusic(click_, true);
    // One second is four passes of click, enough to show that looping music goes on past the
    // clip's end.
    Seconds(1);
    EXPECT_TRUE(Player().MusicPlaying());
}

TEST_F(AudioPlayerTest, MutesAreSeparateAndRecordedWithEachCall) {
    Player().SetMusicMuted(true);
    Player().PlayMusic(theme_, true);
    AudioSource s = Player().PlayEffect(click_, false, 0.5);
    Player().SetEffectsMuted(true);
    Player().SetMusicMuted(false);
    Player().PlayEffect(click_);
    EXPECT_TRUE(Player().MusicPlaying()) << "a mute does not stop";
    EXPECT_TRUE(Player().IsPlaying(s));
    EXPECT_FALSE(Player().MusicMuted());
    EXPECT_TRUE(Player().EffectsMuted());

    // The muted flag is the one for that kind of sound at the time of the call. The music keeps
    // true although it was unmuted later, and the first effect keeps false although effects were
    // muted afterwards.
    const std::vector<AudioCall> expected = {
        {"theme", AudioKind::Music, true, 0, true, 1},
        {"click", AudioKind::Effect, false, 0.5, false, 1},
        {"click", AudioKind::Effect, false, 0, true, 1},
    };
    EXPECT_EQ(Calls(), expected);
}

TEST_F(AudioPlayerTest, VolumeIsClampedToZeroToOne) {
    // NaN compares false with both bounds, so a plain range check could let it through; it has to
    // end up as 0.
    const std::pair<float, float> cases[] = {
        {0.3f, 0.3f}, {-0.5f, 0}, {1.7f, 1}, {0, 0}, {1, 1}, {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (auto [given, kept] : cases) {
        Player().SetVolume(given);
        EXPECT_EQ(Player().Volume(), kept) << given;
        // The volume is stored with the play call, so this shows that the clamped value and not
        // the given one reaches the output.
        Player().PlayEffect(click_);
        EXPECT_EQ(Calls().back().volume, kept) << given;
    }
}

TEST_F(AudioPlayerTest, EachEngineStartsWithAFreshPlayer) {
    Player().SetMusicMuted(true);
    Player().SetEffectsMuted(true);
    Player().SetVolume(0.2f);
    Player().PlayMusic(theme_, true);
    Player().PlayEffect(click_, true);

    // Every setting was moved away from its default above, so anything carried over from the old
    // player would show in the checks below.
    StartEngine(Options());
    EXPECT_FALSE(Player().MusicMuted());
    EXPECT_FALSE(Player().EffectsMuted());
    EXPECT_EQ(Player().Volume(), 1);
    EXPECT_FALSE(Player().MusicPlaying());
    EXPECT_EQ(Player().PlayingEffectCount(), 0u);
    EXPECT_TRUE(Calls().empty());
    AudioSource s = Player().PlayEffect(click_);
    Seconds(0.5);
    EXPECT_FALSE(Player().IsPlaying(s)) << "the new player is advanced by the new engine";
}

// Stands in for a front end's output.
class FakeBackend final : public engine::AudioBackend {
public:
    void PlayMusic(const AudioClip& clip, bool) override { log.push_back("music " + clip.Name()); }
    void StopMusic() override { log.push_back("stop music"); }
    // The id goes into the log so that a test can tell which source an entry belongs to; loop and
    // delay are left out.
    void PlayEffect(AudioSource s, const AudioClip& clip, bool, double) override {
        log.push_back("effect " + std::to_string(s.Id()) + " " + clip.Name());
    }
    void StopEffect(AudioSource s) override { log.push_back("stop " + std::to_string(s.Id())); }
    void SetMusicMuted(bool m) override { log.push_back(m ? "mute music" : "unmute music"); }
    void SetEffectsMuted(bool m) override { log.push_back(m ? "mute effects" : "unmute effects"); }
    void SetVolume(float v) override { log.push_back("volume " + std::to_string(v)); }
    // Hands over the planned ends and empties them in the same step, so an end is reported once
    // and not again on the next frame.
    Ended Advance(double) override { return std::exchange(ending, {}); }

    std::vector<std::string> log;
    // Set by the test before a frame; the player collects it through Advance.
    Ended ending;
};

TEST_F(AudioPlayerTest, BackendGetsTheSettingsAndReportsEnds) {
    Player().SetEffectsMuted(true);
    Player().SetVolume(0.5f);
    AudioSource old = Player().PlayEffect(click_, true);
    auto owned = std::make_unique<FakeBackend>();
    // SetBackend takes ownership, so this raw pointer is kept to reach the fake afterwards. It is
    // valid as long as the player holds that backend.
    FakeBackend* fake = owned.get();
    Player().SetBackend(std::move(owned));
    EXPECT_EQ(Player().Headless(), nullptr);
    EXPECT_FALSE(Player().IsPlaying(old)) << "what played on the old output is gone";

    AudioSource a = Player().PlayEffect(click_);
    AudioSource b = Player().PlayEffect(theme_);
    Player().PlayMusic(theme_, true);
    // The output decides when sounds are over. The player learns of it in the next frame and then
    // drops the music and source a, while b goes on.
    fake->ending.music = true;
    fake->ending.effects = {a};
    StepFrames(1);
    EXPECT_FALSE(Player().IsPlaying(a));
    EXPECT_TRUE(Player().IsPlaying(b));
    EXPECT_FALSE(Player().MusicPlaying());

    // The current settings come first, so the new output starts in step with the player. No stop
    // entry appears, neither for the sound of the old output nor for those that ended by
    // themselves.
    const std::vector<std::string> expected = {
        "unmute music", "mute effects", "volume 0.500000", "effect " + std::to_string(a.Id()) + " click",
        "effect " + std::to_string(b.Id()) + " theme", "music theme",
    };
    EXPECT_EQ(fake->log, expected);
}

}  // namespace
