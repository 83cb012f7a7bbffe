#pragma once

#include <memory>
#include <string>

#include "engine/AudioPlayer.h"

namespace engine {

// Plays the player's sounds on the sound device through SDL2_mixer: one music track, effects on
// mixer channels of their own. Effects wait out their delay here; what ran out is found each
// frame. Clips are decoded from their bytes when they start, so any format the mixer reads plays.
class MixerAudioBackend final : public AudioBackend {
public:
    // Starts SDL audio and opens the device; null with the reason in error when the build has no
    // mixer, no device opens, or another mixer backend holds it.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    void PlayMusic(const AudioClip& clip, bool loop) override;
    void StopMusic() override;
    void PlayEffect(AudioSource source, const AudioClip& clip, bool loop, double delay) override;
    void StopEffect(AudioSource source) override;
    void SetMusicMuted(bool muted) override;
    void SetEffectsMuted(bool muted) override;
    void SetVolume(float volume) override;
    Ended Advance(double dt) override;

    // Effects on a channel now (past their delay).
    size_t SoundingEffects() const;
    struct Impl;

private:
    explicit MixerAudioBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The sound output of a front end that has a sound device: installs the mixer backend into the
// player, or keeps the headless one (which times the sounds and plays nothing) with one warning
// line when no device opens. True when the mixer plays.
bool UseDeviceAudio(AudioPlayer& player);

}  // namespace engine
