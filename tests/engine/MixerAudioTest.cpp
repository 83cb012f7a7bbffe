/*
 * Plays clips through the SDL mixer on its dummy driver, and through the headless output when no
 * device opens. AudioDriver has to be set before UseDeviceAudio or MixerAudioBackend::Open, since
 * the driver name is read from the environment. The mixer plays in real time while the engine
 * learns of it in its frames, so tests on the mixer sleep and step together through WaitFor; the
 * headless test only steps frames.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/AudioClip.h"
#include "engine/AudioPlayer.h"
#include "engine/Bundle.h"
#include "engine/MixerAudio.h"
#include "support/EngineFixture.h"
#include "support/SampleFiles.h"

using engine::AudioClip;
using engine::AudioPlayer;
using engine::AudioSource;
using engine::MixerAudioBackend;

namespace {

// Sets SDL's audio driver for the test and puts the old value back.
class AudioDriver final {
public:
    explicit AudioDriver(const char* name) {
        // Copied, because the pointer from getenv may not survive the setenv below.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) old_ = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        // An unset variable and one set to an empty string are different states, so the former is
        // removed again.
        if (old_)
            setenv("SDL_AUDIODRIVER", old_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

private:
    std::optional<std::string> old_;
};

class MixerAudioTest : public testsupport::EngineTest {
protected:
    AudioPlayer& Player() { return AudioPlayer::Current(); }
    // Steps frames on the real clock until done or the time is up; false when it timed out.
    bool WaitFor(const std::function<bool()>& done, double seconds = 5) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is asked before the clock, so one that already holds returns without
        // stepping a frame.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // Steps 0.01 s after sleeping 10 ms, which keeps engine time roughly level with the
            // mixer's.
            StepFrames(1, 0.01);
        }
        return true;
    }
    void RealSeconds(double seconds) {
        // The condition never holds, so this always runs to the time limit and the false result
        // means nothing.
        WaitFor([] { return false; }, seconds);
    }
    // A clip the build synthesised, from the shipped bundle.
    std::shared_ptr<AudioClip> ShippedClip(const std::string& bundle, const std::string& name) {
        auto b = engine::Bundle::Open(std::string(CHIPFALL_BINARY_DIR) + "/StreamingAssets/android/" + bundle);
        // A bundle that doesn't open gives null as well, which the caller has to check.
        return b ? b->Load<AudioClip>(name) : nullptr;
    }
};

#ifdef CHIPFALL_HAVE_MIXER

TEST_F(MixerAudioTest, TheDummyDeviceOpensPlaysASynthesisedClipAndReportsItsEnd) {
    AudioDriver dummy("dummy");
    auto click = ShippedClip("audio/sfx", "ui_click");
    ASSERT_NE(click, nullptr);
    ASSERT_GT(click->Length(), 0);

    ASSERT_TRUE(engine::UseDeviceAudio(Player())) << ::testing::PrintToString(log_->Texts());
    EXPECT_EQ(Player().Headless(), nullptr);
    // The cast fails unless UseDeviceAudio really replaced the headless backend.
    auto* mixer = dynamic_cast<MixerAudioBackend*>(&Player().Backend());
    ASSERT_NE(mixer, nullptr);

    AudioSource s = Player().PlayEffect(*click);
    StepFrames(1, 0.01);
    EXPECT_TRUE(Player().IsPlaying(s));
    EXPECT_EQ(mixer->SoundingEffects(), 1u);
    EXPECT_TRUE(WaitFor([&] { return !Player().IsPlaying(s); })) << "the end is reported";
    EXPECT_EQ(mixer->SoundingEffects(), 0u);
    EXPECT_EQ(log_->Count(engine::LogLevel::Warning), 0u) << ::testing::PrintToString(log_->Texts());
}

TEST_F(MixerAudioTest, MusicLoopsOrEndsAndEffectsWaitTheirDelayAndStop) {
    AudioDriver dummy("dummy");
    ASSERT_TRUE(engine::UseDeviceAudio(Player()));
    auto* mixer = dynamic_cast<MixerAudioBackend*>(&Player().Backend());
    ASSERT_NE(mixer, nullptr);
    // Short enough that 0.3 s of real time covers its length six times over.
    AudioClip shortClip("blip", testsupport::Wav(0.05));

    Player().PlayMusic(shortClip, true);
    RealSeconds(0.3);
    EXPECT_TRUE(Player().MusicPlaying()) << "a looping track goes on past its length";
    Player().PlayMusic(shortClip, false);
    EXPECT_TRUE(WaitFor([&] { return !Player().MusicPlaying(); })) << "a track without loop ends";

    AudioSource later = Player().PlayEffect(shortClip, false, 0.5);
    StepFrames(1, 0.1);
    EXPECT_TRUE(Player().IsPlaying(later));
    EXPECT_EQ(mixer->SoundingEffects(), 0u) << "waiting out its delay";
    // The delay runs on stepped time: 0.1 s leaves the effect waiting, and five more steps make
    // 0.6 s, past its 0.5 s.
    StepFrames(5, 0.1);
    EXPECT_EQ(mixer->SoundingEffects(), 1u);

    AudioSource looping = Player().PlayEffect(shortClip, true);
    RealSeconds(0.3);
    EXPECT_TRUE(Player().IsPlaying(looping));
    Player().StopEffect(looping);
    EXPECT_FALSE(Player().IsPlaying(looping));
    // The player forgets a stopped effect at once, but the mixer's count is polled until it falls
    // to 0. That needs the delayed effect to be over too.
    EXPECT_TRUE(WaitFor([&] { return mixer->SoundingEffects() == 0; }));
    EXPECT_FALSE(Player().IsPlaying(later));
}

TEST_F(MixerAudioTest, ABrokenClipEndsAtOnceWithOneLineEach) {
    AudioDriver dummy("dummy");
    ASSERT_TRUE(engine::UseDeviceAudio(Player()));
    AudioClip broken("broken", "not a sound");
    AudioClip empty("empty", "");
    AudioSource s = Player().PlayEffect(broken);
    // The delay doesn't put off the failure: the effect is over after a single frame, long before
    // 0.5 s.
    AudioSource e = Player().PlayEffect(empty, false, 0.5);
    Player().PlayMusic(broken, true);
    StepFrames(1);
    EXPECT_FALSE(Player().IsPlaying(s));
    EXPECT_FALSE(Player().IsPlaying(e));
    EXPECT_FALSE(Player().MusicPlaying());
    // One warning each for the broken effect, the empty effect and the broken music; the empty
    // music is played only after this count.
    EXPECT_EQ(log_->Count(engine::LogLevel::Warning), 3u) << ::testing::PrintToString(log_->Texts());
    Player().PlayMusic(empty, false);
    StepFrames(1);
    EXPECT_FALSE(Player().MusicPlaying());
}

TEST_F(MixerAudioTest, OneMixerAtATime) {
    AudioDriver dummy("dummy");
    std::string error;
    auto first = MixerAudioBackend::Open(error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_EQ(MixerAudioBackend::Open(error), nullptr);
    EXPECT_EQ(error, "the sound device is in use");
    // Closing the first backend is what frees the device. The error text was checked before, as
    // the next Open gets the same string.
    first.reset();
    EXPECT_NE(MixerAudioBackend::Open(error), nullptr) << "free again once closed";
}

#endif

// Outside the mixer condition, so it runs in builds without the mixer as well.
TEST_F(MixerAudioTest, WithoutADeviceTheGameRunsSilentOnTheHeadlessOutput) {
    AudioDriver none("no-such-driver");
    EXPECT_NE(Player().Headless(), nullptr) << "headless until a front end asks for sound";
    EXPECT_FALSE(engine::UseDeviceAudio(Player()));
    ASSERT_NE(Player().Headless(), nullptr);
    ASSERT_EQ(log_->Entries().size(), 1u);
    EXPECT_TRUE(log_->ContainsSubstring("the game runs silent"));
    EXPECT_EQ(log_->Count(engine::LogLevel::Warning), 1u);

    // Still timed: the game sees its sounds end as before.
    AudioClip click("click", testsupport::Wav(0.25));
    AudioSource s = Player().PlayEffect(click);
    // 20 steps make 0.2 s, short of the clip's 0.25 s; ten more make 0.3 s and pass it.
    StepFrames(20, 0.01);
    EXPECT_TRUE(Player().IsPlaying(s));
    StepFrames(10, 0.01);
    EXPECT_FALSE(Player().IsPlaying(s));
}

}  // namespace
