/*
 * Plays music and effects through the engine's current audio player and keeps the two on/off
 * switches in the preferences. Init has to come first: until then the play calls start nothing and
 * Stop and StopSFX leave the player alone, while StopMusic and SetVolume reach it regardless.
 * Clips are loaded by name through Res, and a missing one is reported instead of played.
 */
#include "ui/SoundPlay.h"

#include <set>
#include <string>

#include "assets/Res.h"
#include "core/DebugUtil.h"
#include "engine/AudioClip.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "ui/UiTables.h"

using Framework::Asset::Res;

namespace {
engine::AudioPlayer& Player() { return engine::AudioPlayer::Current(); }

// Clips found missing this run while the debug log was off.
std::set<std::string>& MissingReported() {
    static std::set<std::string> names;
    return names;
}

// The debug log shows every miss; without it the first miss of each clip still gets one warning.
void ReportMissing(const char* line, const std::string& name) {
    // insert(...).second is false for a name already in the set, so a repeated miss stays quiet.
    // Music and effects share the set.
    if (DebugUtil::Enabled()) {
        DebugUtil::LogError(line, name);
    } else if (MissingReported().insert(name).second) {
        engine::Log::Warning(DebugUtil::GetLogString(line, name) + "(it stays silent)");
    }
}
}  // namespace

// Static initialization only adds the hook; its body runs at an engine reset. After that Init must
// run again, and missing clips are warned about anew.
const bool SoundPlay::resetRegistered_ = [] {
    engine::Engine::AddResetHook([] {
        _inited = false;
        MissingReported().clear();
    });
    return true;
}();

void SoundPlay::Init() {
    (void)resetRegistered_;
    if (_inited) return;
    _inited = true;
    // Reading each switch and setting it again carries the stored value to the player's mute. With
    // nothing stored yet, this writes 1.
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

// With music off this returns before loading, so switching music on later does not start the track
// requested here.
void SoundPlay::PlayMusic(const std::string& clipName, bool looping) {
    if (!_inited || !isMusicOpen()) return;
    auto* clip = Res::LoadResource<engine::AudioClip>(MusicFolder + clipName, true);
    if (!clip) {
        ReportMissing("Music __{0}__ is not exist ", clipName);
        return;
    }
    Player().PlayMusic(*clip, looping);
}

void SoundPlay::StopMusic() { Player().StopMusic(); }

engine::AudioSource SoundPlay::PlaySFX(const std::optional<std::string>& clipName, bool looping, float delay) {
    if (!clipName || clipName->empty() || !_inited) return {};
    // The name is the whole resource path here; no folder is put in front as for music.
    auto* clip = Res::LoadResource<engine::AudioClip>(*clipName, true);
    if (!clip) {
        ReportMissing("Sound __{0}__ is not exist ", *clipName);
        return {};
    }
    return Player().PlayEffect(*clip, looping, delay);
}

// An empty Sound_Res is caught by the name check of the overload called at the end.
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
