#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
class Engine;

// Handle of one effect the player started; a default one stands for "nothing played".
class AudioSource final {
public:
    AudioSource() = default;
    explicit AudioSource(uint64_t id) : id_(id) {}
    uint64_t Id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    bool operator==(const AudioSource&) const = default;

private:
    uint64_t id_ = 0;
};

enum class AudioKind { Music, Effect };

// The sound output behind the player. The player keeps the book of what plays and calls this to
// make it heard; a backend reports the sounds that ran out by themselves.
class AudioBackend {
public:
    struct Ended {
        bool music = false;
        std::vector<AudioSource> effects;
    };

    virtual ~AudioBackend() = default;

    // Replaces the track that plays, if any.
    virtual void PlayMusic(const AudioClip& clip, bool loop) = 0;
    virtual void StopMusic() = 0;
    // Effects play at full effect volume, pitch 1, unpositioned; delay is in seconds.
    virtual void PlayEffect(AudioSource source, const AudioClip& clip, bool loop, double delay) = 0;
    virtual void StopEffect(AudioSource source) = 0;
    // Mutes and the volume apply to what plays now and to what starts later.
    virtual void SetMusicMuted(bool muted) = 0;
    virtual void SetEffectsMuted(bool muted) = 0;
    virtual void SetVolume(float volume) = 0;
    // Once a frame, with the frame's real seconds.
    virtual Ended Advance(double dt) = 0;
};

// One play request as the headless output saw it.
struct AudioCall {
    std::string clip;
    AudioKind kind = AudioKind::Effect;
    bool loop = false;
    double delay = 0;
    bool muted = false;  // the mute of its kind at the time of the call
    float volume = 1;

    bool operator==(const AudioCall&) const = default;
};

// Plays nothing: it records the requests and times each sound by its clip's length. A sound
// without loop ends after its delay and length; one whose length is unknown plays until stopped.
class HeadlessAudioBackend final : public AudioBackend {
public:
    void PlayMusic(const AudioClip& clip, bool loop) override;
    void StopMusic() override;
    void PlayEffect(AudioSource source, const AudioClip& clip, bool loop, double delay) override;
    void StopEffect(AudioSource source) override;
    void SetMusicMuted(bool muted) override { musicMuted_ = muted; }
    void SetEffectsMuted(bool muted) override { effectsMuted_ = muted; }
    void SetVolume(float volume) override { volume_ = volume; }
    Ended Advance(double dt) override;

    const std::vector<AudioCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // Sounding: started and past its delay.
    bool Audible(AudioSource source) const;

private:
    struct Voice {
        double delay = 0;
        double length = 0;
        bool loop = false;
        double elapsed = 0;
        bool Done() const;
    };

    std::optional<Voice> music_;
    std::map<uint64_t, Voice> effects_;
    bool musicMuted_ = false;
    bool effectsMuted_ = false;
    float volume_ = 1;
    std::vector<AudioCall> calls_;
};

// The engine's sound player: one music track at a time and any number of effects, separate mutes
// for music and effects and one volume for both. Made on first use and dropped with the engine;
// it advances at the start of every frame on real time.
class AudioPlayer final {
public:
    static AudioPlayer& Current();

    explicit AudioPlayer(Engine& engine);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Headless until a front end installs its own; what plays is stopped and forgotten.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& Backend() { return *backend_; }
    // The headless output, or null while another backend is installed.
    HeadlessAudioBackend* Headless();

    void PlayMusic(const AudioClip& clip, bool loop);
    // At once, no fade.
    void StopMusic();
    bool MusicPlaying() const { return music_.has_value(); }
    // Name of the clip of the track that plays; empty when none.
    std::string MusicClip() const { return music_.value_or(""); }

    AudioSource PlayEffect(const AudioClip& clip, bool loop = false, double delay = 0);
    // A source that is not playing (ended, stopped, null) is ignored.
    void StopEffect(AudioSource source);
    void StopAllEffects();
    // From the call (its delay included) until it ends or is stopped.
    bool IsPlaying(AudioSource source) const { return effects_.count(source.Id()) != 0; }
    size_t PlayingEffectCount() const { return effects_.size(); }
    // Name of the clip the source plays; empty when it isn't playing.
    std::string EffectClip(AudioSource source) const;

    void SetMusicMuted(bool muted);
    bool MusicMuted() const { return musicMuted_; }
    void SetEffectsMuted(bool muted);
    bool EffectsMuted() const { return effectsMuted_; }
    // Clamped to 0..1; not a number counts as 0.
    void SetVolume(float volume);
    float Volume() const { return volume_; }

private:
    void Advance();
    void ApplySettings();

    Engine& engine_;
    int hookId_ = 0;
    std::unique_ptr<AudioBackend> backend_;
    std::optional<std::string> music_;
    std::map<uint64_t, std::string> effects_;
    uint64_t nextSource_ = 1;
    bool musicMuted_ = false;
    bool effectsMuted_ = false;
    float volume_ = 1;
};

}  // namespace engine
