#pragma once

#include <optional>
#include <string>

#include "engine/AudioPlayer.h"

// All music and sound effects of the game: the player's two switches, kept in the preferences and
// applied to the engine's sound player, and clips loaded through the resource cache.
class SoundPlay final {
public:
    static inline const std::string MusicOpenKey = "MusicOpen";
    static inline const std::string SoundOpenKey = "SoundOpen";
    static inline const std::string MusicFolder = "Audio/Music/";

    // Once per run: applies the stored switches to the player (writing each back). Loads nothing.
    static void Init();
    static bool Inited() { return _inited; }

    // Stored as 1 or 0; absent counts as on. Setting mutes or unmutes, never starts or stops a track.
    static bool isMusicOpen();
    static void isMusicOpen(bool value);
    static bool isSoundOpen();
    static void isSoundOpen(bool value);

    // Plays "Audio/Music/" + clipName; nothing before Init or while music is off.
    static void PlayMusic(const std::string& clipName, bool looping);
    static void StopMusic();
    // The source that plays clipName, or a null one. The effects switch acts through the mute only.
    static engine::AudioSource PlaySFX(const std::optional<std::string>& clipName, bool looping = false,
                                       float delay = 0);
    // Plays the Sound_Res of the sounds-table row; an id without a row plays nothing.
    static engine::AudioSource PlaySFX(int soundId, bool looping = false, float delay = 0);
    // Music and all effects, at once.
    static void Stop();
    static void StopSFX();
    static void StopSFX(engine::AudioSource source);
    // Obsolete: logs and stops nothing.
    static void StopSFX(const std::string& clipName);
    static void SetVolume(float volume);

private:
    static inline bool _inited = false;
    static const bool resetRegistered_;
};
