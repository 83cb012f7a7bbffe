#include "ui/SoundPlay.h"

#include "assets/Res.h"
#include "core/DebugUtil.h"
#include "engine/AudioClip.h"
#include "engine/Engine.h"
#include "engine/Prefs.h"
#include "ui/UiTables.h"

using Framework::Asset::Res;

namespace {
engine::AudioPlayer& Player() { return engine::AudioPlayer::Current(); }
}  // namespace

const bool SoundPlay::resetRegistered_ = [] {
    engine::Engine::AddResetHook([] { _inited = false; });
    return true;
}();

void SoundPlay::Init() {
    (void)resetRegistered_;
    if (_inited) return;
    _inited = true;
    isMusicOpen(isMusicOpen());
    isSoundOpen(isSoundOpen());
}

bool SoundPlay::isMusicOpen() { return engine::Prefs::GetInt(MusicOpenKey, 1) == 1; }

void SoundPlay::isMusicOpen(bool value) {
    engine::Prefs::SetInt(MusicOpenKey, value ? 1 : 0);
    Player().SetMusicMuted(!value);
}

bool SoundPlay::isSoundOpen() { return engine::Prefs::GetInt(SoundOpenKey, 1) == 1; }

void SoundPlay::isSoundOpen(bool value) {
    engine::Prefs::SetInt(SoundOpenKey, value ? 1 : 0);
    Player().SetEffectsMuted(!value);
}

void SoundPlay::PlayMusic(const std::string& clipName, bool looping) {
    if (!_inited || !isMusicOpen()) return;
    auto* clip = Res::LoadResource<engine::AudioClip>(MusicFolder + clipName, true);
    if (!clip) {
        DebugUtil::LogError("Music __{0}__ is not exist ", clipName);
        return;
    }
    Player().PlayMusic(*clip, looping);
}

void SoundPlay::StopMusic() { Player().StopMusic(); }

engine::AudioSource SoundPlay::PlaySFX(const std::optional<std::string>& clipName, bool looping, float delay) {
    if (!clipName || clipName->empty() || !_inited) return {};
    auto* clip = Res::LoadResource<engine::AudioClip>(*clipName, true);
    if (!clip) {
        DebugUtil::LogError("Sound __{0}__ is not exist ", *clipName);
        return {};
    }
    return Player().PlayEffect(*clip, looping, delay);
}

engine::AudioSource SoundPlay::PlaySFX(int soundId, bool looping, float delay) {
    auto row = UiTables::Sound(soundId);
    if (!row) {
        DebugUtil::Log("Sound id __{0}__ has no row in Table/Sounds ", soundId);
        return {};
    }
    return PlaySFX(row->Sound_Res, looping, delay);
}

void SoundPlay::Stop() {
    if (!_inited) return;
    Player().StopMusic();
    Player().StopAllEffects();
}

void SoundPlay::StopSFX() {
    if (_inited) Player().StopAllEffects();
}

void SoundPlay::StopSFX(engine::AudioSource source) {
    if (_inited && source) Player().StopEffect(source);
}

void SoundPlay::StopSFX(const std::string& clipName) {
    DebugUtil::LogError("SoundPlay.StopSFX(string clipName) is obsolete, use StopSFX(AudioSource) instead: {0}",
                        clipName);
}

void SoundPlay::SetVolume(float volume) { Player().SetVolume(volume); }
