/*
 * Plays music and effects through a replaceable backend while keeping its own record of what is
 * running. AudioPlayer stores clip names, mutes and volume and forwards each request; a hook at
 * frame start passes the unscaled frame time to the backend and removes the sounds it reports as
 * ended. The headless backend makes no sound: it adds up time per voice and logs the play calls.
 * Both sides know an effect by its source id.
 */
#include "engine/AudioPlayer.h"

#include <algorithm>
#include <utility>

#include "engine/AudioClip.h"
#include "engine/Engine.h"
#include "engine/PerRun.h"

namespace engine {

namespace {
// Frame times add up with rounding; a sound due within this is over.
constexpr double kTimeSlack = 1e-9;
}  // namespace

bool HeadlessAudioBackend::Voice::Done() const {
    // With a delay of 0.5 and a length of 2, the sound is over at 2.5 seconds. A length of 0 means
    // unknown, so such a sound runs until it is stopped or replaced.
    return !loop && length > 0 && elapsed + kTimeSlack >= delay + length;
}

void HeadlessAudioBackend::PlayMusic(const AudioClip& clip, bool loop) {
    music_ = Voice{0, clip.Length(), loop};
    // Records the mute flag and volume as they are at this call; later changes don't alter the
    // entry.
    calls_.push_back({clip.Name(), AudioKind::Music, loop, 0, musicMuted_, volume_});
}

void HeadlessAudioBackend::StopMusic() { music_.reset(); }

void HeadlessAudioBackend::PlayEffect(AudioSource source, const AudioClip& clip, bool loop, double delay) {
    effects_[source.Id()] = Voice{delay, clip.Length(), loop};
    calls_.push_back({clip.Name(), AudioKind::Effect, loop, delay, effectsMuted_, volume_});
}

void HeadlessAudioBackend::StopEffect(AudioSource source) { effects_.erase(source.Id()); }

AudioBackend::Ended HeadlessAudioBackend::Advance(double dt) {
    Ended ended;
    if (music_) {
        music_->elapsed += dt;
        if (music_->Done()) {
            music_.reset();
            ended.music = true;
        }
    }
    for (auto it = effects_.begin(); it != effects_.end();) {
        it->second.elapsed += dt;
        if (it->second.Done()) {
            ended.effects.emplace_back(it->first);
            // erase returns the next element, so the loop goes on without touching the removed
            // one.
            it = effects_.erase(it);
        } else {
            ++it;
        }
    }
    return ended;
}

bool HeadlessAudioBackend::Audible(AudioSource source) const {
    auto it = effects_.find(source.Id());
    // An effect still waiting out its delay is held in effects_ but does not count as audible.
    return it != effects_.end() && it->second.elapsed + kTimeSlack >= it->second.delay;
}

AudioPlayer& AudioPlayer::Current() {
    static PerRun<std::unique_ptr<AudioPlayer>> player;
    return *player.Get([] { return std::make_unique<AudioPlayer>(Engine::Current()); });
}

AudioPlayer::AudioPlayer(Engine& engine)
    : engine_(engine), backend_(std::make_unique<HeadlessAudioBackend>()) {
    // The hook captures this, so it must not run after the player is destroyed.
    hookId_ = engine_.AddHook(FramePhase::FrameStart, [this] { Advance(); });
}

AudioPlayer::~AudioPlayer() {
    // engine_ may already be gone or replaced. Comparing addresses does not access it, and the
    // hook is removed only while it is still the current engine.
    if (Engine::HasCurrent() && &Engine::Current() == &engine_) engine_.RemoveHook(hookId_);
}

void AudioPlayer::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    // Stopping comes first so that the old backend gets the calls. The new one starts silent and
    // receives the mutes and volume from ApplySettings.
    StopMusic();
    StopAllEffects();
    backend_ = std::move(backend);
    ApplySettings();
}

HeadlessAudioBackend* AudioPlayer::Headless() { return dynamic_cast<HeadlessAudioBackend*>(backend_.get()); }

void AudioPlayer::PlayMusic(const AudioClip& clip, bool loop) {
    music_ = clip.Name();
    backend_->PlayMusic(clip, loop);
}

void AudioPlayer::StopMusic() {
    if (!music_) return;
    music_.reset();
    backend_->StopMusic();
}

AudioSource AudioPlayer::PlayEffect(const AudioClip& clip, bool loop, double delay) {
    // Each effect takes a new id, so a handle kept after its sound ended does not match a later
    // sound.
    AudioSource source(nextSource_++);
    effects_[source.Id()] = clip.Name();
    // A negative delay becomes 0, and so does NaN, because std::max returns its first argument
    // when the comparison fails.
    backend_->PlayEffect(source, clip, loop, std::max(0.0, delay));
    return source;
}

void AudioPlayer::StopEffect(AudioSource source) {
    if (effects_.erase(source.Id()) != 0) backend_->StopEffect(source);
}

void AudioPlayer::StopAllEffects() {
    auto all = std::move(effects_);
    // A moved-from map has no guaranteed content, so it is cleared explicitly. The loop then runs
    // over the local map, independent of effects_.
    effects_.clear();
    for (auto& [id, clip] : all) backend_->StopEffect(AudioSource(id));
}

std::string AudioPlayer::EffectClip(AudioSource source) const {
    auto it = effects_.find(source.Id());
    return it == effects_.end() ? std::string() : it->second;
}

void AudioPlayer::SetMusicMuted(bool muted) {
    musicMuted_ = muted;
    backend_->SetMusicMuted(muted);
}

void AudioPlayer::SetEffectsMuted(bool muted) {
    effectsMuted_ = muted;
    backend_->SetEffectsMuted(muted);
}

void AudioPlayer::SetVolume(float volume) {
    volume_ = volume >= 0 ? std::min(volume, 1.0f) : 0.0f;  // NaN fails the test too
    backend_->SetVolume(volume_);
}

void AudioPlayer::ApplySettings() {
    backend_->SetMusicMuted(musicMuted_);
    backend_->SetEffectsMuted(effectsMuted_);
    backend_->SetVolume(volume_);
}

void AudioPlayer::Advance() {
    auto ended = backend_->Advance(engine_.UnscaledDeltaTime());
    // Keeps the player's record in step with the backend, so a later StopMusic for music that has
    // ended does nothing.
    if (ended.music) music_.reset();
    for (AudioSource source : ended.effects) effects_.erase(source.Id());
}

}  // namespace engine
