/*
 * Plays music and effects through SDL2_mixer when CHIPFALL_HAVE_MIXER is defined; otherwise Open
 * refuses and the other methods do nothing. Open starts SDL audio and the device, and the
 * destructor undoes both. An effect is decoded in PlayEffect, may wait out a delay, then holds a
 * channel until Advance finds it silent or it is stopped. Advance must therefore be called
 * regularly: it starts delayed effects and reports what has ended. Failures to decode or play are
 * logged and then reported as ended sounds, so the caller sees one path for both.
 */
#include "engine/MixerAudio.h"

#include "engine/Log.h"

#ifndef CHIPFALL_HAVE_MIXER

namespace engine {

// Open returns null in this build, but the class still needs a complete Impl for its destructor.
struct MixerAudioBackend::Impl {};

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    error = "built without SDL2_mixer";
    return nullptr;
}
MixerAudioBackend::MixerAudioBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
MixerAudioBackend::~MixerAudioBackend() = default;
void MixerAudioBackend::PlayMusic(const AudioClip&, bool) {}
void MixerAudioBackend::StopMusic() {}
void MixerAudioBackend::PlayEffect(AudioSource, const AudioClip&, bool, double) {}
void MixerAudioBackend::StopEffect(AudioSource) {}
void MixerAudioBackend::SetMusicMuted(bool) {}
void MixerAudioBackend::SetEffectsMuted(bool) {}
void MixerAudioBackend::SetVolume(float) {}
AudioBackend::Ended MixerAudioBackend::Advance(double) { return {}; }
size_t MixerAudioBackend::SoundingEffects() const { return 0; }

}  // namespace engine

#else

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/AudioClip.h"

namespace engine {

namespace {
constexpr int kFirstChannels = 16;
constexpr int kMostChannels = 256;
// Absorbs the rounding left by repeated subtraction of frame times, so a delay that is over by
// intent does not cost another frame.
constexpr double kTimeSlack = 1e-9;
// The mixer is one per process.
int openBackends = 0;

SDL_RWops* ReadBytes(const std::string& bytes) {
    // The reader points into the string without copying it, so the string must outlive the reader
    // and stay unchanged.
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}
}  // namespace

struct MixerAudioBackend::Impl {
    struct Effect {
        std::string clip;
        Mix_Chunk* chunk = nullptr;
        int channel = -1;  // -1 while it waits out its delay
        // Delay still to run, in the unit of the dt given to Advance.
        double wait = 0;
        bool loop = false;
        bool failed = false;  // could not start: reported as ended with the next frame
    };

    Mix_Music* music = nullptr;
    std::string musicBytes;  // the mixer streams the music from these
    SDL_RWops* musicReader = nullptr;
    bool musicFailed = false;
    std::map<uint64_t, Effect> effects;
    std::vector<bool> channelTaken;
    bool musicMuted = false;
    bool effectsMuted = false;
    float volume = 1;

    // Maps volume 0..1 to the mixer's 0..128: 0.5 gives 64. Muting leaves volume untouched, so
    // unmuting restores the level.
    int Level(bool muted) const { return muted ? 0 : static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

    // The order matters: playback stops and the music is freed before its reader closes, and the
    // bytes go last because both read from them.
    void FreeMusic() {
        if (music) {
            Mix_HaltMusic();
            Mix_FreeMusic(music);
        }
        if (musicReader) SDL_RWclose(musicReader);
        musicReader = nullptr;
        music = nullptr;
        musicBytes.clear();
        musicFailed = false;
    }

    // The channel is halted before its chunk is freed, as it would otherwise be playing from that
    // memory. Works for effects that are waiting or failed too, which hold no channel.
    void Release(Effect& e) {
        if (e.channel >= 0) {
            Mix_HaltChannel(e.channel);
            channelTaken[static_cast<size_t>(e.channel)] = false;
            e.channel = -1;
        }
        if (e.chunk) Mix_FreeChunk(e.chunk);
        e.chunk = nullptr;
    }

    // A channel no effect holds. Channels stay held until the frame that sees them silent, so a
    // channel that just went quiet is never handed to a new effect before its end is reported.
    int FreeChannel() {
        for (size_t i = 0; i < channelTaken.size(); ++i)
            if (!channelTaken[i]) return static_cast<int>(i);
        if (channelTaken.size() >= static_cast<size_t>(kMostChannels)) return -1;
        const size_t first = channelTaken.size();
        // Doubles the channels up to the limit: 16, 32, 64, 128, 256. The first new index is then
        // free, unless the mixer granted no more.
        const size_t more = std::min(std::max<size_t>(first * 2, 1), static_cast<size_t>(kMostChannels));
        channelTaken.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(more))), false);
        return channelTaken.size() > first ? static_cast<int>(first) : -1;
    }

    void Decode(const AudioClip& clip, Effect& e) {
        // The reader is closed here: the mixer does not close it when it refuses the bytes.
        SDL_RWops* reader = ReadBytes(clip.Bytes());
        e.chunk = Mix_LoadWAV_RW(reader, 0);
        if (reader) SDL_RWclose(reader);
        // On success the chunk holds its own samples, so neither the reader nor the clip is needed
        // afterwards.
        if (!e.chunk) {
            Log::Warning("audio: cannot decode the clip \"" + clip.Name() + "\": " + Mix_GetError());
            e.failed = true;
        }
    }

    void Begin(Effect& e) {
        if (e.failed) return;
        const int channel = FreeChannel();
        if (channel < 0) {
            Log::Warning("audio: no free channel for \"" + e.clip + "\"");
            e.failed = true;
            return;
        }
        // Set before playing, since a channel keeps the volume its last user left and the new
        // sound would start at that level.
        Mix_Volume(channel, Level(effectsMuted));
        // A loop count of -1 repeats without end; 0 plays once.
        if (Mix_PlayChannel(channel, e.chunk, e.loop ? -1 : 0) < 0) {
            Log::Warning("audio: cannot play \"" + e.clip + "\": " + Mix_GetError());
            e.failed = true;
            return;
        }
        e.channel = channel;
        // Marked after the mixer accepts the sound, so a failed start leaves the channel
        // available.
        channelTaken[static_cast<size_t>(channel)] = true;
    }
};

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (openBackends > 0) {
        error = "the sound device is in use";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("SDL audio cannot start: ") + SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = std::string("no sound device opens: ") + Mix_GetError();
        // Undoes the successful SDL start, since no backend will exist to do it in its destructor.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    ++openBackends;
    auto impl = std::make_unique<Impl>();
    // Sized by what the mixer reports, which keeps the indices here equal to its channel numbers.
    impl->channelTaken.assign(static_cast<size_t>(Mix_AllocateChannels(kFirstChannels)), false);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(std::move(impl)));
}

MixerAudioBackend::MixerAudioBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Music and chunks are released while the device is still open. Lowering the count last lets Open
// succeed again.
MixerAudioBackend::~MixerAudioBackend() {
    impl_->FreeMusic();
    for (auto& [id, e] : impl_->effects) impl_->Release(e);
    impl_->effects.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    --openBackends;
}

void MixerAudioBackend::PlayMusic(const AudioClip& clip, bool loop) {
    impl_->FreeMusic();
    // Copied because the music is streamed while it plays and the clip may not last that long.
    impl_->musicBytes = clip.Bytes();
    impl_->musicReader = ReadBytes(impl_->musicBytes);
    impl_->music = Mix_LoadMUS_RW(impl_->musicReader, 0);
    if (!impl_->music) {
        Log::Warning("audio: cannot decode the music \"" + clip.Name() + "\": " + Mix_GetError());
        // Kept as a flag so the next Advance reports the music as ended, rather than calling back
        // from inside PlayMusic.
        impl_->musicFailed = true;
        return;
    }
    Mix_VolumeMusic(impl_->Level(impl_->musicMuted));
    if (Mix_PlayMusic(impl_->music, loop ? -1 : 0) != 0) {
        Log::Warning("audio: cannot play the music \"" + clip.Name() + "\": " + Mix_GetError());
        impl_->musicFailed = true;
    }
}

void MixerAudioBackend::StopMusic() { impl_->FreeMusic(); }

void MixerAudioBackend::PlayEffect(AudioSource source, const AudioClip& clip, bool loop, double delay) {
    // A source has at most one effect, so starting a second replaces the first and frees its
    // channel.
    StopEffect(source);
    Impl::Effect& e = impl_->effects[source.Id()];
    e.clip = clip.Name();
    e.loop = loop;
    e.wait = delay;
    // Decoded now: the clip may be gone when a delay is over.
    impl_->Decode(clip, e);
    // Without a delay the sound starts at once; otherwise Advance counts the wait down.
    if (delay <= kTimeSlack) impl_->Begin(e);
}

void MixerAudioBackend::StopEffect(AudioSource source) {
    auto it = impl_->effects.find(source.Id());
    if (it == impl_->effects.end()) return;
    impl_->Release(it->second);
    impl_->effects.erase(it);
}

void MixerAudioBackend::SetMusicMuted(bool muted) {
    impl_->musicMuted = muted;
    Mix_VolumeMusic(impl_->Level(muted));
}

void MixerAudioBackend::SetEffectsMuted(bool muted) {
    impl_->effectsMuted = muted;
    // Effects still waiting have no channel to change; Begin reads the flag when they start.
    for (auto& [id, e] : impl_->effects)
        if (e.channel >= 0) Mix_Volume(e.channel, impl_->Level(muted));
}

void MixerAudioBackend::SetVolume(float volume) {
    // Clamps to 0..1. The comparison is false for NaN, which therefore becomes 0.
    impl_->volume = volume >= 0 ? std::min(volume, 1.0f) : 0.0f;
    // Passing the current mute flags back reapplies the new volume to the music and the sounding
    // effects.
    SetMusicMuted(impl_->musicMuted);
    SetEffectsMuted(impl_->effectsMuted);
}

AudioBackend::Ended MixerAudioBackend::Advance(double dt) {
    Ended ended;
    // FreeMusic clears both the pointer and the failure flag, so an ending is reported once.
    if (impl_->musicFailed || (impl_->music && !Mix_PlayingMusic())) {
        impl_->FreeMusic();
        ended.music = true;
    }
    for (auto it = impl_->effects.begin(); it != impl_->effects.end();) {
        Impl::Effect& e = it->second;
        if (!e.failed && e.channel < 0) {
            // With a wait of 0.05 and frames of 0.02, the wait runs 0.03, 0.01, -0.01 and the
            // effect starts on the third call. If Begin fails, the entry stays and is reported by
            // the next call.
            e.wait -= dt;
            if (e.wait <= kTimeSlack) impl_->Begin(e);
            ++it;
        } else if (e.failed || !Mix_Playing(e.channel)) {
            ended.effects.emplace_back(it->first);
            impl_->Release(e);
            // erase returns the following entry, which keeps the loop valid after removal.
            it = impl_->effects.erase(it);
        } else {
            ++it;
        }
    }
    return ended;
}

size_t MixerAudioBackend::SoundingEffects() const {
    return static_cast<size_t>(std::count_if(impl_->effects.begin(), impl_->effects.end(),
                                             [](const auto& kv) { return kv.second.channel >= 0; }));
}

}  // namespace engine

#endif

namespace engine {

bool UseDeviceAudio(AudioPlayer& player) {
    std::string error;
    auto backend = MixerAudioBackend::Open(error);
    if (!backend) {
        // The player is left untouched here, so it keeps the backend it already had.
        Log::Warning("audio: no sound (" + error + "); the game runs silent");
        return false;
    }
    player.SetBackend(std::move(backend));
    return true;
}

}  // namespace engine
